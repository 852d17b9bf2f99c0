// TYPE!: a do-it turn of the boss's 3D room. The boss shows a word (a level's list of five is data,
// minigames/data/type_words.json) and a keyboard of 27 keys slides down; the guard clicks the letters and
// Enter. The right word wins, cracks the lock and takes the keyboard away; a wrong one clears the field.
// The hit areas stay at the keys' resting places while the keyboard slides in.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "minigames/micro/microgame.h"
#include "runtime/instance.h"

namespace game {

class oMicrogame_KeyboardInput : public rt::Instance {
  NG_OBJECT(oMicrogame_KeyboardInput, rt::Instance)
 public:
  static constexpr int kKeys = 27;
  static constexpr double kKeySide = 32;
  static constexpr double kKeyPress = 5;  // how far a clicked key goes in
  static constexpr double kSlideStart = -360;
  static constexpr const char* kEnter = "Enter";

  std::vector<std::string> KeysList;  // Q to P, A to L, Z to M, then Enter
  std::vector<double> KeyOffset;      // per key, how far it is pressed in
  std::string String;                 // the typed text
  double Offset = kSlideStart;        // the slide-in
  std::string Answer;
  NG_FIELDS(String, Answer)
  NG_READ_FIELDS(KeysList, KeyOffset, Offset)

  void on_create() override;
  void on_step() override;
  void on_post_draw() override;

  // Where key i rests (its square's top-left corner in interface space).
  static std::array<double, 2> key_place(int i);
  // The key whose square at rest holds an interface point, or -1.
  static int key_at(double gx, double gy);

 private:
  void press(int key);

  MicrogameTurn turn_;
  rt::InstanceId box_ = rt::noone;
};

// The word list of a level (0 to 2).
const std::vector<std::string>& type_words(int level);
void register_keyboard_input();

}  // namespace game
