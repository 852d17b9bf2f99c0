// The custom-night menu's controller: it builds the screen at each entry (the roster tiles, the right
// column's controls, the two face sheets), drops the challenge while its list is closed, draws the panels,
// the description window and the list's scroll bar, fades the screen in from black through the UI
// surface and leaves for the title screen on the back action.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "runtime/instance.h"

namespace game {

class oCustomNightMenu : public rt::Instance {
  NG_OBJECT(oCustomNightMenu, rt::Instance)
 public:
  // [title, description] of each challenge, in ID order.
  std::vector<std::array<std::string, 2>> CNChallenges;
  // The challenge list stands in the right column in place of the settings; its scroll and thumb drag.
  bool ChallengesOpen = false;
  double ChallengesOffset = 0;
  bool ChallengesDrag = false;
  // The description window's top edge, and the opacity of the black the screen fades in from.
  double WindowY = 256;
  double TransitionAlpha = 1;
  NG_FIELDS(ChallengesOpen, ChallengesOffset, ChallengesDrag, WindowY, TransitionAlpha)
  // The faces by ID, coloured (level above 0) and grey; built at creation, freed at clean-up.
  int SPRITE_FaceActive = -1;
  int SPRITE_FaceInactive = -1;
  NG_READ_FIELDS(SPRITE_FaceActive, SPRITE_FaceInactive)

  void on_create() override;
  void on_begin_step() override;
  void on_step() override;
  void on_draw() override;
  void on_post_draw() override;
  void on_gui() override;
  void on_clean_up() override;

  // The depth of the tiles (behind the controller), of the controls (in front of its panels) and of a
  // hovered tile (in front of everything, so its text lies on the window).
  double tile_depth() const { return depth + 10; }
  double control_depth() const { return depth - 10; }
  double hover_depth() const { return depth - 20; }
};

// True while a custom-night controller shows its challenge list.
bool custom_night_list_open();
// The top the description window eases toward: lower while the extra characters are enabled.
double custom_night_window_target();

// Registers the menu's types and tables (once per process).
void register_custom_night();

}  // namespace game
