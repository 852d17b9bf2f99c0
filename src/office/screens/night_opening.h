// The night title card: the night's name drops in letter by letter and bounces, a subtitle, the night's
// picture and a tip fade in, and after about five and a half seconds (or at once on confirm) the night
// begins. Its create resets the values every night starts from.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "runtime/instance.h"

namespace game {

class oNightOpening : public rt::Instance {
  NG_OBJECT(oNightOpening, rt::Instance)

  static constexpr int kHistory = 200;    // heights kept for the letters that follow the first
  static constexpr int kLetterDelay = 5;  // frames each letter trails the one before it
  static constexpr double kFloor = 163;   // where the title comes to rest
  static constexpr double kStartY = -96;  // above the screen

  int Frame = -30;
  double YSpeed = 5;                         // px per frame, positive downward
  std::array<double, kHistory> PositionY{};  // the last heights, newest first
  std::string Text;
  int FontNightOpening = -1;
  int Background = 0;  // frame of the night's picture
  std::string Tip;
  double TipOffset = 32;  // how far the tip still lies below its place
  NG_FIELDS(Text, Background, Tip, Frame, YSpeed, TipOffset)

  void on_create() override;
  void on_step() override;
  void on_draw() override;
  void on_clean_up() override;

  // The room the card leads to: the final boss's home on the ultimate route's boss night, else the office.
  static const char* next_room();
};

// The number of ordinary tips.
constexpr int kTipCount = 16;
// Reads the tips from office/screens/data/night_tips.json (once; start-up calls it before a night).
void load_night_tips();
// The tip at an index (taken modulo the list), tip 1 naming the keys of the four monitor systems.
std::string night_tip(int index);
// The tip a records file points to: ((tip_num + fun[0]) x fun[1]) mod 16, counted in whole numbers with a
// floored modulo so that any stored values give 0 to 15. A missing fun entry counts as 0 (offset) or 1
// (step).
int tip_index(long long tip_num, const std::vector<int>& fun);

// Registers the title card's type and its reflected fields.
void register_night_opening();

}  // namespace game
