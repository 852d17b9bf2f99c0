// The opening's first part, oSalvageOpener_Marrit: after a dark pause and the lights flickering back on,
// Marrit stands behind the front window and speaks her clip; at each cue of her timeline she dips and
// comes back up in a new pose. She is herself a wall sprite behind the wall, seen through the window.
#pragma once

#include <string>
#include <vector>

#include "bosses/salvage/opener_kit.h"
#include "dialogue/subtitles/subtitle_table.h"
#include "office/view/office_box.h"
#include "runtime/audio/audio.h"

namespace game {

class oSalvageOpener_Marrit : public oOfficeSprite {
  NG_OBJECT(oSalvageOpener_Marrit, oOfficeSprite)

  // Where she stands on the front wall's plan; her dip moves her down from there.
  static constexpr double kStandX = 1344, kStandY = 736;
  // Her clock at the power coming back, the flicker's end, and the second part's start.
  static constexpr double kPowerOnAt = -2, kLightsAt = -1.5, kEndAt = 30.7;
  static constexpr double kCueKick = 8;

  double Timer = -8.5;  // seconds; 0 is the start of her clip
  int Image = 0;        // the pose frame shown
  double YOffset = 0, YSpeed = 0;
  double YTarget = 0, YSnap = 0.5, YBounce = 0.3;
  rt::SoundId Audio = -1;
  std::vector<salvage::MarritCue> CutsceneQueue;
  int CutscenePosition = 0;
  SubtitleTrack SubtitleQueue;  // her clip's track
  int CurrentSubtitleLine = 0;
  std::string ShownSubtitle;  // the line drawn last, "" for none
  NG_FIELDS(Timer, Image, CutscenePosition)

  void on_create() override;
  void on_step() override;
  // Her subtitles, the work of her post-draw. Her layer is painted onto the walls and gets no draw events
  // of its own, so the manager, which draws over the office, runs it first thing in its post-draw.
  void post_draw_subtitles();
};

void register_salvage_opener_marrit();

}  // namespace game
