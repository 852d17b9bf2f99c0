// The level editor: placed in a layout room among level objects, a guard and camera zones, it shows the
// level on the handheld screen with the host's camera and lets it be played with the guard. The digit
// keys 1 to 5 replace the room's level objects by that level file (a debug line per record, then the
// punishing sound); the number-pad keys 1 to 5 write the room's level objects as that level file in the
// save folder (never over the shipped copy), after asking for the room's restart, so that the room comes
// back as placed once the file is written, and play the boost sound. Nothing creates it but a room.
#pragma once

#include "runtime/instance.h"

namespace game {

class oMerrytideDrawer_TEST : public rt::Instance {
  NG_OBJECT(oMerrytideDrawer_TEST, rt::Instance)
 public:
  static constexpr int kLevels = 5;
  rt::InstanceId LockZone = rt::noone;  // the camera zone bounding the camera; x, y is the camera centre
  NG_FIELDS(LockZone)

  // Replaces the room's level objects by level n's file and puts the camera on the guard.
  void load_level(int n);
  // Writes the room's level objects as level n in the save folder; the room restarts after this frame.
  void save_level(int n);

  void on_create() override;
  void on_pre_draw() override;
  void on_draw() override {}
  void on_draw_end() override;
};

void register_level_editor();

}  // namespace game
