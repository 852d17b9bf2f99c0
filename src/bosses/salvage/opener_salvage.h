// The opening's third part, oSalvageOpener_Salvage: the boss rises into the front window as a silhouette
// and speaks five clips back to back (the second a greeting for the guard, or for a joke nickname); his
// body and head spring between the poses each clip's table gives at points of its track. After the last
// clip the lights flicker out and the fight starts in full darkness.
#pragma once

#include <string>
#include <vector>

#include "bosses/salvage/opener_kit.h"
#include "dialogue/subtitles/subtitle_table.h"
#include "office/view/office_box.h"
#include "runtime/audio/audio.h"
#include "runtime/instance.h"

namespace game {

class oSalvageOpener_Salvage : public rt::Instance {
  NG_OBJECT(oSalvageOpener_Salvage, rt::Instance)

  // Where his body stands on the front wall's plan at rest, and his head above it.
  static constexpr double kStandX = 1344, kStandY = 736, kHeadAbove = 80;
  static constexpr int kClips = 5, kFadeSteps = 30;

  double BodyY = 160, BodyYSpeed = 0, BodyYTarget = 160, BodyYSnappiness = 0.5, BodyYBounce = 0.2;
  double BodyAngle = 75, BodyAngleSpeed = 0, BodyAngleTarget = 75, BodyAngleSnappiness = 0.5,
         BodyAngleBounce = 0.2;
  double HeadY = 0, HeadYSpeed = 0, HeadYTarget = 0, HeadYSnappiness = 0.5, HeadYBounce = 0.2;
  double HeadAngle = 90, HeadAngleSpeed = 0, HeadAngleTarget = 90, HeadAngleSnappiness = 0.5,
         HeadAngleBounce = 0.2;
  int BodyImage = -1, CurrentBodyImage = -1;  // the body sprite's frame is CurrentBodyImage + 1
  int HeadImage = -2, CurrentHeadImage = -2;  // the head sprite's frame is CurrentHeadImage + 3
  std::vector<rt::SoundId> SoundQueue;        // the five clips in order
  int SoundQueuePos = 0;
  rt::SoundId SoundPlaying = -1;
  int SequenceStep = 0;
  double NextPoint = 0;  // the track position the next pose step waits for (0: at once)
  SubtitleTrack SubtitleQueue;
  int CurrentSubtitleLine = 0;
  std::string ShownSubtitle;  // the line drawn last, "" for none
  int Frame = 0;
  int FadingOut = 0;  // steps left of the closing flicker
  rt::Ref<oOfficeSprite> Head, Body;
  NG_FIELDS(SoundQueuePos, SequenceStep, FadingOut)

  void on_create() override;  // the clips, the first of them, the two wall sprites
  void on_step() override;
  void on_post_draw() override;  // his subtitles
  void on_destroy() override;    // the wall sprites go with it
  void on_draw() override {}

  // The five clips for the current guard and nickname.
  static std::vector<rt::SoundId> clips_for_guard();
  // The pose table of the clip at a place of the queue (0 to 4) for the current guard.
  static std::string pose_table(int queue_pos);

 private:
  void start_clip(int queue_pos);
  // The closing's steps; true once the fight has started and this part is gone.
  bool fade_out();
  void apply(const salvage::PoseStep& step);
};

void register_salvage_opener_salvage();

}  // namespace game
