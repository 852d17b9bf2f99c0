// The second scene of the salvage boss's defeat, oSalvageCloser_UpClose: made by the window scene. His
// face swoops up from below the screen and laughs through his long clip, heard doubled; its expression
// follows cues keyed to the clip's track position, and a burning vignette and sound grow over the last
// third. When the clip has played out the fight is over and the route's ending begins.
#pragma once

#include <string>
#include <vector>

#include "runtime/instance.h"

namespace game {

class oSalvageCloser_UpClose : public rt::Instance {
  NG_OBJECT(oSalvageCloser_UpClose, rt::Instance)

  int SoundPlaying = -1;  // the kept copy of the clip, which the scene follows
  int CurrentSubtitleLine = 0;
  int Frame = 0;  // steps since the face was placed
  // The face in the 640x360 UI space, its tilt and its speed up the screen.
  double OriginX = 0, JumpX = 640, JumpY = 720, JumpAngle = 0, JumpYSpeed = 90;
  double SizeBody = 0.01, SizeBodySpeed = 0.2, SizeHead = 0.01, SizeHeadSpeed = 0.2;
  double YOffset = 0, YOffsetSpeed = 0;  // the head's jolt at each cue
  double Alpha = 1;                      // of body and head
  int CutscenePosition = 0;              // the current cue
  NG_FIELDS(CurrentSubtitleLine, Frame, OriginX, JumpX, JumpY, JumpAngle, JumpYSpeed, SizeBody, SizeBodySpeed,
            SizeHead, SizeHeadSpeed, YOffset, YOffsetSpeed, Alpha, CutscenePosition)
  NG_READ_FIELDS(SoundPlaying)

  std::vector<std::string> SubtitleTexts;
  std::vector<double> SubtitleStarts;

  // Where the face comes from: side -1, 0 or 1 across, vertical 1 above or -1 below the screen; tiny,
  // tilted with the side.
  void jump_origin(double side, double vertical);

  // The stinger and the doubled clip; the night controller frozen.
  void on_create() override;
  void on_step() override;
  void on_draw() override {}
  // The darkness, the face, the music and the flames; the ending once the clip has played out.
  void on_post_draw() override;
  // The opening music stopped, its gain given back.
  void on_clean_up() override;

 private:
  int burning_ = -1;  // the burning sound once started
};

void register_salvage_closer_upclose();

}  // namespace game
