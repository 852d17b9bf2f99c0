// The salvage boss's wire in the vents: its moves, its turn, its tangle and its vanishing.
#include "bosses/salvage/threats/salvage_vent_crawler.h"

#include "bosses/salvage/salvage.h"
#include "bosses/salvage/threats/salvage_jumpscarer.h"
#include "foundation/ui_functions.h"
#include "runtime/assets.h"
#include "runtime/audio/audio.h"
#include "runtime/math.h"
#include "runtime/world.h"

namespace game {

namespace {

const rt::SoundRef sfxMetalImpact{"sfxMetalImpact"};

constexpr double kFrame = 1.0 / 60;
constexpr int kVanishFrames = 30;
constexpr int kTurned = -2;      // a shift row no wire reaches again
constexpr int kLastVentRow = 1;  // below it lies the office

}  // namespace

void oSalvage_VentCrawler::on_create() {
  YShiftPoint = static_cast<int>(rt::irandom_range(-1, 1));
  Path = {{VentX, -2}, {VentX, -1}};
  WaitTime = Speed;
}

void oSalvage_VentCrawler::set_wait_time() {
  WaitTime = Speed * rt::random_range(0.9, 1.1);
}

void oSalvage_VentCrawler::on_step() {
  // An ensnared wire stays where it was caught.
  if (WaitTime <= 0 && !Vanishing) {
    if (VentY == YShiftPoint) {
      VentX += VentX < 0 ? 1 : VentX > 0 ? -1 : random_sign();
      YShiftPoint = kTurned;
    } else {
      ++VentY;
    }
    if (VentY > kLastVentRow) start_salvage_tangle();
    Path.push_back({VentX, VentY});
    set_wait_time();
  }
  if (Vanishing) {
    if (++VanishFrame >= kVanishFrames) rt::instance_destroy(this);
  } else {
    WaitTime -= kFrame;
  }
}

void oSalvage_VentCrawler::destroy_crawler() {
  if (Vanishing) return;
  Vanishing = true;
  if (sfxMetalImpact >= 0) rt::audio_play_sound(sfxMetalImpact, 10, false, 0.75);
  if (oSalvage* b = salvage_boss()) b->lose_hp(1);
}

void register_salvage_vent_crawler() {
  rt::register_type<oSalvage_VentCrawler>();
}

}  // namespace game
