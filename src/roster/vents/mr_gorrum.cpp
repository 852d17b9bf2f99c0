// Mr. Gorrum.
#include "roster/vents/mr_gorrum.h"

#include "foundation/animatronic_ids.h"
#include "runtime/audio/audio.h"
#include "runtime/math.h"

namespace game {

namespace {

const rt::SpriteRef sMrGorrumOffice{"sMrGorrumOffice"};

// The special bus its ramble keeps to itself.
constexpr int kRambleBus = 2;
constexpr double kResumeMs = 1000;

}  // namespace

oMrGorrum::oMrGorrum() : OfficeVisitor(anim::MrGorrum, {-110, 96, &sMrGorrumOffice}) {}

void oMrGorrum::set_up() {
  OfficeVisitor::set_up();
  // Forgets the joke's sound of an earlier run, so its old id is not asked about again.
  fake_line_ = -1;
}

bool oMrGorrum::office_attack() {
  Frame = 0;
  Mode = "InOffice";
  const std::string& ramble =
      rt::choose<std::string>({"voc_MrGorrum_Ramble_Magic", "voc_MrGorrum_Ramble_Toys",
                               "voc_MrGorrum_Ramble_VideoGames", "voc_MrGorrum_Ramble_Snaplin"});
  // The id is kept because the ramble's end is what ends the visit.
  GorrumSound = own_sound(say(ramble, 500, 0, 3, 0.75, 0.1, kRambleBus));
  return false;
}

bool oMrGorrum::in_office() {
  // A paused ramble still plays; one never started (level 21 comes straight in) never ends.
  if (GorrumSound >= 0 && !rt::audio_is_playing(GorrumSound)) {
    GorrumSound = -1;
    // Drops a joke still asked for when the ramble ends, so it does not carry over into the next
    // visit.
    Funny = 0;
    back_to_vents();
    return false;
  }
  // Funny is 0 with no joke, 1 when one is asked for and 2 while it plays.
  if (Funny == 1) {
    Funny = 2;
    // The gain goes to 0 before the pause, so that on resuming the ramble rises from silence over
    // a second.
    if (GorrumSound >= 0) rt::audio_sound_gain(GorrumSound, 0, 0);
    fake_line_ = own_sound(say("voc_MrGorrum_FakeDeathcoin", 0, 0, 1.75, 1, 0.1));
    if (GorrumSound >= 0) rt::audio_pause_sound(GorrumSound);
  } else if (Funny == 2 && (fake_line_ < 0 || !rt::audio_is_playing(fake_line_))) {
    // A joke line that never started counts as finished; otherwise the ramble would stay paused
    // and the visit would not end.
    Funny = 0;
    fake_line_ = -1;
    if (GorrumSound >= 0) {
      rt::audio_resume_sound(GorrumSound);
      rt::audio_sound_gain(GorrumSound, 1, kResumeMs);
    }
  }
  return false;
}

}  // namespace game
