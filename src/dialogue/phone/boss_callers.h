// The phone calls of two boss nights. On the platformer-boss night Brevin calls when the night opens
// (ring, pick-up, message) and again at the opening of the platformer's levels 2 to 5, with a "Skip"
// button; on the salvage-boss night a queue of clips (rings, pick-ups, Brevin's calls and the boss's
// taunts) plays one after another. Both show their subtitles whatever the subtitles setting says.
#pragma once

#include <string>
#include <vector>

#include "runtime/instance.h"

namespace game {

class oZeduzAdi_Nightmare : public rt::Instance {
  NG_OBJECT(oZeduzAdi_Nightmare, rt::Instance)
  static constexpr int kOpeningCountdown = 180, kRingAt = 120, kPickUpAt = 60;
  int CallTimer = kOpeningCountdown;  // frames before the next call's clip starts; 0 with none pending
  int VoiceClip = -1;                 // the next (or current) call
  int CurrentSound = -1;              // the clip on the air, sfxNOTHING for none
  int SoundPlaying = -1;
  std::vector<std::string> SubtitleList;
  std::vector<double> SubtitleTimingList;
  int SubtitleEntry = 0;
  double PhoneButtonY = 360;  // the Skip panel's top edge
  NG_FIELDS(CallTimer, VoiceClip, CurrentSound, SoundPlaying, SubtitleList, SubtitleTimingList, SubtitleEntry,
            PhoneButtonY)
  std::string ShownSubtitle;  // the text drawn in the last frame, "" for none

  // Puts a call on the air: its subtitle track from the first piece, the clip played once.
  void set_soundclip(int sound);
  // True while a clip is on the air.
  bool talking() const;

  void on_create() override;
  void on_post_draw() override;

 private:
  void skip();
};

class oZeduzAdi_Salvage : public rt::Instance {
  NG_OBJECT(oZeduzAdi_Salvage, rt::Instance)
  std::vector<int> SoundQueue;    // clips waiting, oldest first
  std::vector<bool> ReverbQueue;  // per queued clip: through the reverb player
  int CurrentSound = -1;          // the clip on the air, sfxNOTHING for none
  int SoundPlaying = -1;
  std::vector<std::string> SubtitleList;
  std::vector<double> SubtitleTimingList;
  int SubtitleEntry = 0;
  std::string BrevinName;  // Brevin's label: "???: " until he is known
  NG_FIELDS(SoundQueue, ReverbQueue, CurrentSound, SoundPlaying, SubtitleList, SubtitleTimingList,
            SubtitleEntry, BrevinName)
  std::string ShownSubtitle;  // the text drawn in the last frame, "" for none

  // Queues a clip, through the reverb player when reverb is set.
  void add_soundclip(int sound, bool reverb = false);
  // Stops the clip on the air and empties the queue, as a phase change of the boss does.
  void cut();
  // The number of clips waiting.
  int queue_length() const { return static_cast<int>(SoundQueue.size()); }
  // The gain a clip plays at, and the label its subtitles show under ("" for none).
  static double gain_of(int sound);
  std::string label_of(int sound) const;

  void on_create() override;
  void on_post_draw() override;

 private:
  void start_next();
  bool clip_over() const;
};

// The boss nights' "Skip" button (a window strip with its label) with its top-left at (left, top), drawn
// on the current target; the caller resets the target.
void draw_skip_button(double left, double top, double width, double height);

// Registers both callers and the salvage caller's queue length.
void register_boss_callers();

}  // namespace game
