// The warning screen: shown once at every launch after one game restart, it warns of flashing lights, loud
// noises and jumpscares (or, before the final boss, threatens) and leads to the title room on Confirm.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "runtime/instance.h"

namespace game {

class oWarningScreen : public rt::Instance {
  NG_OBJECT(oWarningScreen, rt::Instance)

  // How far below its resting place the whole screen stands; it slides up from 480 and settles.
  double YOffset = 480;
  NG_FIELDS(YOffset)

  void on_create() override;
  void on_draw() override;

 private:
  bool restarting_ = false;  // this visit only requests the game restart and shows nothing
};

// The warning's texts, in drawing order: [y, text, wrapped]. The final-route variant when grumwald.
struct WarningLine {
  double y;
  const char* text;
  bool wrapped;
};
const std::vector<WarningLine>& warning_lines(bool grumwald);
constexpr double kWarningWrapWidth = 224, kWarningLineSeparation = 16;

void register_warning_screen();
// A new launch: the once-per-launch game restart is still to come.
void warning_screen_launch();

}  // namespace game

namespace global {

// Set (true) by the warning screen when it makes the once-per-launch restart; the restart keeps it.
extern std::optional<bool> GameRestarted;

}  // namespace global
