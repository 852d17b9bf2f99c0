// Skarvo's wait behind the curtain, his run and the blocks at the left door.
#include "roster/stage/skarvo.h"

#include <algorithm>
#include <cmath>

#include "foundation/sound_helpers.h"
#include "office/night/night_state.h"
#include "office/night/office_actions.h"
#include "office/props/doors.h"
#include "roster/monitor_costs/dazuvodezo.h"
#include "roster/stage/stage_data.h"
#include "runtime/assets.h"
#include "runtime/audio/audio.h"
#include "runtime/math.h"
#include "runtime/world.h"

namespace game {

namespace {

const rt::SoundRef sfxSkarvoRun{"sfxSkarvoRun"};
const rt::SoundRef sfxBlock{"sfxBlock"};
const rt::SoundRef voc_Skarvo_CamCheese{"voc_Skarvo_CamCheese"};

constexpr int kCove = 3;
constexpr double kRunFrames = 90;  // from the cove to the left door
constexpr int kMostDrain = 5;      // power percent a block takes at most
constexpr double kWarnAfter = 55;  // seconds of a monitor kept down before the warning line
constexpr double kRunAfter = 60;   // ... and before he runs
constexpr double kArtDepth = 50;
constexpr int kFirstCurtainFrame = 12;  // four frames of the curtain opening, then the empty cove

// Not exactly 1/60 summed: a wait reached within rounding of its end is reached.
constexpr double kReached = 1e-6;

void play_blocked_line() {
  const std::vector<WeightedLine>& lines = skarvo_blocked_lines();
  double total = 0;
  for (const WeightedLine& l : lines) total += l.weight;
  double roll = rt::random_range(0, total);
  for (const WeightedLine& l : lines) {
    if (roll < l.weight) {
      simple_sound(rt::audio_get_index(l.sound), -300, 0, false, 1);
      return;
    }
    roll -= l.weight;
  }
}

}  // namespace

void oSkarvo::reset() {
  Side = -1;
  depth = kArtDepth;
}

void oSkarvo::tick() {
  if (AI == 0) Phase = 0;
  WaitTime = 360 - 15 * AI;
  // Decided now for the whole frame. The music box's presence turns the rule off.
  const bool stalling =
      Mode == "Wait" && rt::instance_number<oDazuvodezo>() == 0 && TimeSinceFlipped > kWarnAfter;

  if (Mode == "Wait") {
    const bool on_cove = global::Cam == kCove;
    const bool up = global::CamUp != 0;
    // Full speed unwatched, frozen while his cove is watched, half speed otherwise.
    if (!up && !on_cove)
      Phase += 1.0 / 60;
    else if (!(up && on_cove))
      Phase += 1.0 / 120;
    Phase = std::max(0.0, Phase);
    if (Phase >= WaitTime - kReached) {
      simple_sound(sfxSkarvoRun, -400, -400, false, 1.5, 50);
      Mode = "Run";
      Phase = 0;
    }
  } else if (Mode == "Run") {
    Phase += 1;
    if (Phase == kRunFrames) {
      if (!door_closed(-1)) {
        attack(-1);
        return;
      }
      block();
    }
  }

  if (global::CamUp == 0) {
    TimeSinceFlipped += 1.0 / 60;
  } else {
    TimeSinceFlipped = 0;
    Anticheese = false;
  }

  // The frame the monitor goes up starts the count afresh: no warning then.
  if (stalling && global::CamUp == 0) {
    if (!Anticheese) {
      simple_sound(voc_Skarvo_CamCheese, -300, 300, false, 1);
      Anticheese = true;
    }
    if (TimeSinceFlipped > kRunAfter) Phase = WaitTime;  // the run starts next frame
  }
}

void oSkarvo::block() {
  play_blocked_line();
  simple_sound(sfxBlock, -300, 0, false, 1);
  block_tokens();
  // The laser doors hold him back for free; a power already out has nothing left to take.
  if (rt::instance_number<oLaserDoor>() == 0 && global::Power > 0) global::Power -= PowerDrain;
  PowerDrain = std::min(PowerDrain + 1, kMostDrain);
  Phase = 0;
  Mode = "Wait";
}

int oSkarvo::curtain_frame() const {
  if (Mode != "Wait") return kFirstCurtainFrame + 4;
  int k = WaitTime > 0 ? static_cast<int>(std::floor(4 * Phase / WaitTime)) : 3;
  return kFirstCurtainFrame + std::clamp(k, 0, 3);
}

void oSkarvo::draw_art() {
  draw_on_cam(curtain_frame(), kCove);
}

}  // namespace game
