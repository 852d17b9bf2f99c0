// The evil route's ending, in room SalvageEnding after the salvage boss: sixteen seconds in a burning
// room with three spoken lines, then the credits. The first line has a second wording for a run that
// also salvaged the first location's special mask. Not skippable.
//
// Each frame (ordinary draw pass): the camera shift from ShiftTimer, the timeline (the room from second 1
// to 7 panning right as the back layer slides in, the close-up sliding down from 7 to 11, the clips at
// 4, 7.5 and 11.5, silence at 11, the credits at 16), then the subtitles, shown whatever the subtitle
// setting: white letters outlined in black, centred on x 320 with their bottom at y 326.
#pragma once

#include <string>

#include "runtime/instance.h"

namespace game {

class oSalvageEndscene : public rt::Instance {
  NG_OBJECT(oSalvageEndscene, rt::Instance)

 public:
  static constexpr double kEndSecond = 16;

  double Timer = 0;       // scene seconds
  double ShiftTimer = 0;  // degrees driving the camera shift
  double CamShift = 0;    // 0 to 1: (1 - cos ShiftTimer) / 2
  bool FailedUltimate = false;  // the first location's special mask was salvaged
  NG_FIELDS(Timer, ShiftTimer, CamShift, FailedUltimate)

  // The clip of the first line: the second wording with the first mask, else the first.
  int first_clip() const;
  // The subtitle on the screen now ("" for none).
  std::string subtitle_now() const;

  void on_create() override;
  void on_draw() override;
  void on_clean_up() override;
};

void register_salvage_endscene();

}  // namespace game
