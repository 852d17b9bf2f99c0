#include "bosses/platformer/level/mtd_spike_block.h"

#include <cmath>

#include "bosses/platformer/level/level_space.h"
#include "bosses/platformer/level/mtd_spike.h"
#include "runtime/assets.h"
#include "runtime/math.h"
#include "runtime/world.h"

namespace game {

namespace {

const rt::SpriteRef sMTD_SpikeBlock{"sMTD_SpikeBlock"};

// A whole number of the settings, or the fallback when it is missing, not a number or out of reach.
int setting(const rt::Value& v, const char* key, int fallback, int least) {
  if (!v.is_struct()) return fallback;
  auto it = v.members().find(key);
  if (it == v.members().end() || !it->second.is_number()) return fallback;
  const double n = it->second.number();
  if (!std::isfinite(n) || n < least || n > 1e6) return fallback;
  return static_cast<int>(std::floor(n));
}

}  // namespace

int oMTD_SpikeBlock::spike_frames() const {
  return setting(Variables, "SpikeFrames", kSpikeFrames, 0);
}
int oMTD_SpikeBlock::safe_frames() const {
  return setting(Variables, "SafeFrames", kSafeFrames, 0);
}
int oMTD_SpikeBlock::base_timer() const {
  return setting(Variables, "BaseTimer", kBaseTimer, 0);
}

void oMTD_SpikeBlock::on_create() {
  oMTD_Wall::on_create();
  sprite_index = sMTD_SpikeBlock;
  CheckNeighbors = false;
  // Variables keeps its defaults, or what a layout room placed: a level file gives its own after
  // creation, so the first step reads it.
  Timer = kBaseTimer;
  GotSpikes = false;
  Spike = rt::noone;
}

void oMTD_SpikeBlock::on_step() {
  const int safe = safe_frames();
  const int cycle = std::max(1, spike_frames() + safe);
  if (!GotSpikes) {
    GotSpikes = true;
    if (rt::Instance* s = mtd::meeting<oMTD_Spike>(*this, x, y)) Spike = s->id();
    Timer = base_timer() % cycle;
  }
  if (Timer > safe)
    image_index = 1;
  else if (Timer > safe - kWarning)
    image_index = (Timer / kBlink) % 2 == 0 ? 1 : 2;
  else
    image_index = 0;

  if (rt::Instance* s = rt::World::get().find_by_id(Spike); s && s->alive()) {
    const double cx = x + kCentre, cy = y + kCentre;
    if (Timer > safe) {
      const double tx = cx + rt::lengthdir_x(kReach, image_angle + 90),
                   ty = cy + rt::lengthdir_y(kReach, image_angle + 90);
      s->x += (tx - s->x) / 4;
      s->y += (ty - s->y) / 4;
    } else {
      s->x += (cx - s->x) / 2;
      s->y += (cy - s->y) / 2;
    }
    s->depth = depth + 1;
  }
  Timer = (Timer + 1) % cycle;
}

}  // namespace game
