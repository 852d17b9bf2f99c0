// The monologue's reveal.
#include "bosses/grumwald/scary_grumwald_reveal.h"

#include <algorithm>

#include "foundation/run_ids.h"
#include "foundation/save_data.h"
#include "runtime/assets.h"
#include "runtime/audio/audio.h"
#include "runtime/room.h"
#include "runtime/world.h"

namespace game {

namespace {

// Steps a fractional frame counter through two pictures, then sets up the run and changes room.
// The turn to the second picture comes from outside, through sprite_index, and is noticed by
// comparing it each step.
const rt::SpriteRef sGrumwald_Reveal{"sGrumwald_Reveal"};
const rt::SpriteRef sGrumwald_Reveal2{"sGrumwald_Reveal2"};
constexpr const char* kNextRoom = "NightOpening";
constexpr double kFirstLast = 10, kSecondLast = 11;          // the last frame of each picture
constexpr double kFirstRate = 15.0 / 60, kSecondRate = 10.0 / 60;  // frames a step
constexpr double kLeaveAt = 13;  // on the second picture
constexpr double kTolerance = 1e-9;

}  // namespace

void oScaryGrumwald_Reveal::on_create() {
  sprite_index = sGrumwald_Reveal;
  image_index = 0;
  image_speed = 0;
}

void oScaryGrumwald_Reveal::on_step() {
  const bool second = sprite_index == static_cast<int>(sGrumwald_Reveal2);
  // second_ limits the restart to the first step after the turn.
  if (second && !second_) {
    second_ = true;
    Frame = 0;
  }
  // Only the shown frame is clamped; Frame runs on, so the second picture holds at 11 until 13.
  image_index = std::clamp(Frame, 0.0, second ? kSecondLast : kFirstLast);
  Frame += second ? kSecondRate : kFirstRate;
  // 78 steps of 1/6 make 13, and the tolerance absorbs a sum that lands just below it.
  if (!second || done_ || Frame + kTolerance < kLeaveAt) return;
  // Set first so that a further step cannot send the run on again.
  done_ = true;
  auto& flags = global::UnlockFlags;
  if (std::find(flags.begin(), flags.end(), kUnlockFlag) == flags.end()) flags.emplace_back(kUnlockFlag);
  rt::audio_stop_all();
  global::Route = route::kUltimate;
  global::Night = kLastNight;
  global::StartRoom = rt::rooms::index_of(kNextRoom);
  rt::room_goto(kNextRoom);
}

void register_scary_grumwald_reveal() {
  rt::register_type<oScaryGrumwald_Reveal>();
}

}  // namespace game
