// The letter box lock of location 4: an on-screen keyboard of 26 letters and "Enter" painted over the
// location while its scene holds the view, with the typed word in a field above it. "Enter" compares the
// word with the answer and opens "Box_Cracked" or clears the field; the joke word restarts the game.
#pragma once

#include <array>
#include <string>

#include "runtime/instance.h"

namespace game {

class oKeyboardInput : public rt::Instance {
  NG_OBJECT(oKeyboardInput, rt::Instance)

 public:
  static constexpr int kKeys = 27, kEnter = 26;
  static constexpr double kBaseX = 160, kBaseY = 112;  // the keyboard's resting corner
  static constexpr double kKey = 32;
  // The joke word: typed into the field, it restarts the game at its last letter.
  static constexpr const char* kJokeWord = "QUIMBO";

  std::array<std::string, kKeys> KeysList{"Q", "W", "E", "R", "T", "Y", "U", "I", "O", "P", "A", "S", "D", "F",
                                          "G", "H", "J", "K", "L", "Z", "X", "C", "V", "B", "N", "M", "Enter"};
  std::array<double, kKeys> KeyOffset{};  // each key's press travel in pixels
  std::string String;        // letters typed since opening or the last wrong word
  double Offset = -360;      // the slide-in from above the screen
  NG_FIELDS(KeysList, KeyOffset, String, Offset)

  // Reads the click, paints the keyboard and the field on the UI surface, eases the keys and the slide;
  // restarts the game once the field holds the joke word.
  void on_post_draw() override;

  // A key's resting top-left corner.
  static double key_x(int k);
  static double key_y(int k);
};

}  // namespace game
