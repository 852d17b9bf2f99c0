// The salvage boss's wire tangle: its strands, the tool locks, the retreat, the strike and the end.
#include "bosses/salvage/threats/salvage_jumpscarer.h"

#include "bosses/salvage/salvage.h"
#include "bosses/salvage/threats/salvage_tangler.h"
#include "office/night/night_controller.h"
#include "office/night/night_state.h"
#include "runtime/assets.h"
#include "runtime/audio/audio.h"
#include "runtime/math.h"
#include "runtime/world.h"

namespace game {

namespace {

const rt::SoundRef sfxSalvage_WireDrop{"sfxSalvage_WireDrop"};
const rt::SoundRef sfxSalvage_Pull{"sfxSalvage_Pull"};

constexpr int kStrandEvery = 5;      // steps between strands
constexpr double kStrandsEnd = 360;  // no strand starts at or below this y
constexpr int kRetreatFrame = 25, kStrikeFrame = 30, kEndFrame = 120;
constexpr double kLocked = 0.1;  // a lock of a tenth of a frame: the tool cannot be toggled this step

void add_strand(int side, double height) {
  const oCamera* guard = rt::instance_first<oCamera>();
  const double depth = (guard ? guard->depth : 0) - 1;
  auto* strand = rt::instance_create_depth<oSalvage_Tangler>(320 - 320 * side, height, depth);
  strand->image_angle = rt::random_range(-10, 2) * side + 90 - 90 * side;
  if (sfxSalvage_WireDrop >= 0)
    rt::audio_play_sound(sfxSalvage_WireDrop, 10, false, 1, side > 0 ? side / 2.0 : 0,
                         rt::random_range(0.9, 1.1));
}

}  // namespace

bool salvage_tangle_running() {
  return rt::instance_exists<oSalvage_Jumpscarer>();
}

void start_salvage_tangle() {
  if (!salvage_tangle_running()) rt::instance_create_depth<oSalvage_Jumpscarer>(0, 0, 0);
}

void oSalvage_Jumpscarer::on_step() {
  if (Frame >= kStrandEvery && Height < kStrandsEnd) {
    add_strand(Side, Height);
    Side = -Side;
    Height += static_cast<double>(rt::irandom_range(32, 40));
    Frame = 0;
  }
  ++Frame;
  if (Frame == kRetreatFrame) {
    for (oSalvage_Tangler* t : rt::instances_of<oSalvage_Tangler>()) {
      t->Retreating = true;
      t->DistSpeed = 15;
    }
    if (sfxSalvage_Pull >= 0) rt::audio_play_sound(sfxSalvage_Pull, 10, false);
  }
  if (Frame == kStrikeFrame)
    if (oSalvage* b = salvage_boss()) b->salvage_jumpscare(0);
  if (Frame <= kStrikeFrame) {
    // The fan stays free, and a raised monitor stays up.
    global::Tools.Doors = {kLocked, kLocked};
    global::Tools.Camera = kLocked;
    global::Tools.Mask = kLocked;
    global::Tools.Flashlight = kLocked;
  }
  if (Frame > kEndFrame) {
    rt::instance_destroy_all<oSalvage_Tangler>();
    rt::instance_destroy(this);
  }
}

void register_salvage_jumpscarer() {
  rt::register_type<oSalvage_Jumpscarer>();
}

}  // namespace game
