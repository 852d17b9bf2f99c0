// The night results: the frozen last office frame under the 6 AM card, then the results of the night
// (power and tokens left, deaths and the bonus, or a boss rematch's time or score) with two floating
// bonus pop-ups and the victory theme, and after 15 seconds the room that follows the night.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "dialogue/addons/guard_music.h"
#include "runtime/audio/audio.h"
#include "runtime/instance.h"

namespace game {

class oNightClear : public rt::Instance {
  NG_OBJECT(oNightClear, rt::Instance)

  static constexpr double kLeaveAt = 15;  // seconds

  double Frame = 0;  // seconds since the room began
  double Alpha = 0;  // fade of the card and the results, 0 to 2
  double FadeoutAlpha = 0;
  double Bonus_Power = 0;
  double Bonus_Tokens = 0;
  NG_FIELDS(Frame, Alpha, FadeoutAlpha, Bonus_Power, Bonus_Tokens)
  std::array<double, 4> LineOffsets{180, 180, 180, 180};
  std::vector<GuardTheme> VictoryThemes;  // streamed ones are this screen's to free

  void on_create() override;
  void on_post_draw() override;
  void on_gui() override;
  void on_clean_up() override;

  // The result lines as shown: label and value text of each row (two or four rows).
  struct Line {
    std::string label, value;
  };
  static std::vector<Line> result_lines();
  // The room that follows the night.
  static const char* next_room();

 private:
  void draw_results();
  void play_music();
};

// A bonus pop-up: "+$" and the amount, rising (or falling) and growing, solid for 45 frames, then fading
// out over 45 more.
class oScorePopup : public rt::Instance {
  NG_OBJECT(oScorePopup, rt::Instance)

  static constexpr int kLife = 90;

  int Frame = 0;
  double YOffset = 0;
  double Size = 0;
  double TargetOffset = -64;
  double DollarAmount = 10;
  NG_FIELDS(Frame, YOffset, Size, TargetOffset, DollarAmount)

  void on_post_draw() override;
};

// The money for the power left (never below 0) and for the tokens left, as the pop-ups show them.
double power_bonus(double power);
double token_bonus(double tokens);
// "+$" and an amount with two decimals.
std::string dollar_text(double amount);

// Registers the results screen's types and their reflected fields.
void register_night_clear();

}  // namespace game
