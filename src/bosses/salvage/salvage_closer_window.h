// The first scene of the salvage boss's defeat, oSalvageCloser_Window: made by the fight controller once
// he is beaten. He stands lit in the office window; after the final-hit sounds and two seconds of
// darkness he says his last clip (the fight's score is recorded then, and a rematch ends there through
// win_night), then a fist rises in the window and punches through the glass while the lights flicker,
// and the close-up follows. All its motion runs in the world draw, one step per draw.
#pragma once

#include <string>
#include <vector>

#include "office/view/office_box.h"
#include "runtime/instance.h"

namespace game {

class oSalvageCloser_Window : public rt::Instance {
  NG_OBJECT(oSalvageCloser_Window, rt::Instance)

  // Springs of the figure: pixels below the rest line and degrees of tilt.
  double BodyY = 8, BodyYSpeed = 0, BodyYTarget = 8, BodyYSnappiness = 0.5, BodyYBounce = 0.2;
  double BodyAngle = 0, BodyAngleSpeed = 0, BodyAngleTarget = 0, BodyAngleSnappiness = 0.8,
         BodyAngleBounce = 0.2;
  double HeadY = 24, HeadYSpeed = 0, HeadYTarget = 24, HeadYSnappiness = 0.5, HeadYBounce = 0.2;
  double HeadAngle = 0, HeadAngleSpeed = 0, HeadAngleTarget = 0, HeadAngleSnappiness = 0.8,
         HeadAngleBounce = 0.2;
  int BodyImage = 0, CurrentBodyImage = 0;  // body frame CurrentBodyImage + 1, taken while it moves up
  int HeadImage = 4, CurrentHeadImage = 4;  // head frame CurrentHeadImage + 3, changed only by the cue
  double NextPoint = 9.8;                   // track position of the one head cue; 99 once it fired
  int SoundPlaying = -1;                    // the last clip once started
  int CurrentSubtitleLine = 0;
  int Frame = 0;           // draws since creation: the breathing
  int Delay = 180;         // counts down by one a draw; the clip starts at 60
  int PostVoiceTimer = 0;  // draws since the clip ended
  // The fist, relative to the front wall's corner (1088, 448), and its scale spring.
  double FistX = 352, FistXTarget = 352, FistY = 350, FistYTarget = 350;
  double FistSize = 0.9, FistSizeTarget = 0.75, FistSizeSpeed = 0;
  double FistSnappiness = 0.15;  // share of the distance the fist moves a draw
  int FistTimer = 0;             // draws of the closing flicker
  NG_FIELDS(BodyY, BodyYSpeed, BodyYTarget, BodyYSnappiness, BodyYBounce, BodyAngle, BodyAngleSpeed,
            BodyAngleTarget, BodyAngleSnappiness, BodyAngleBounce, HeadY, HeadYSpeed, HeadYTarget,
            HeadYSnappiness, HeadYBounce, HeadAngle, HeadAngleSpeed, HeadAngleTarget, HeadAngleSnappiness,
            HeadAngleBounce, BodyImage, CurrentBodyImage, HeadImage, CurrentHeadImage, NextPoint,
            CurrentSubtitleLine, Frame, Delay, PostVoiceTimer, FistX, FistXTarget, FistY, FistYTarget,
            FistSize, FistSizeTarget, FistSizeSpeed, FistSnappiness, FistTimer)
  NG_READ_FIELDS(SoundPlaying)

  // The figure's wall sprites (the fist moves in front of the wall at the punch) and the broken glass.
  rt::Ref<oOfficeSprite> Fist, Head, Body, Glass;
  std::vector<std::string> SubtitleTexts;  // the clip's track
  std::vector<double> SubtitleStarts;

  // Voice lines loaded, sound stopped, the mask off, the final-hit sounds, every animatronic removed.
  void on_create() override;
  // The tools locked for a moment, renewed every step, and the office cold.
  void on_step() override;
  void on_draw() override;
  void on_post_draw() override;  // the last clip's subtitles
  // The figure goes; the broken glass stays on the wall.
  void on_destroy() override;

 private:
  void after_clip();
  void dress();
};

void register_salvage_closer_window();

}  // namespace game
