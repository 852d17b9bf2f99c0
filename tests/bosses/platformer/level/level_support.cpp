/*
 * Boots the real game afresh for each test, moves it to a plain room and drops the audio trace of
 * the start, so that a test sees only the sounds it causes itself.
 */
#include "bosses/platformer/level/level_support.h"

#include "bosses/platformer/level/mtd_wall.h"
#include "foundation/input_slots.h"
#include "plain_room.h"
#include "rooms/game_boot.h"
#include "runtime/assets.h"
#include "runtime/audio/audio.h"
#include "runtime/collision.h"

namespace leveltest {

void PlatformerLevel::SetUp() {
  rt::Harness::Options o;
  h = std::make_unique<rt::Harness>(game::boot(), o);
  ASSERT_TRUE(h->boot()) << h->error();
  h->goto_room(testkit::plain_room());
  h->run(1);
  rt::audio::clear_trace();
}

void PlatformerLevel::TearDown() {
  h.reset();
}

void PlatformerLevel::walls(int tx, int ty, int w, int h) {
  for (int i = 0; i < w; ++i)
    for (int j = 0; j < h; ++j) make<game::oMTD_Wall>(tx + i, ty + j);
}

game::oMTD_Guard* PlatformerLevel::guard_on(double tx, int floor_ty) {
  auto* g = rt::instance_create_depth<game::oMTD_Guard>(tx * kTile + kTile / 2, 0, 0);
  // The guard is made at y 0, so bottom minus y is the distance from its origin to its feet.
  // Taking that off the row's top edge puts the feet exactly on it.
  g->y = floor_ty * kTile - (rt::bbox_bottom(*g) - g->y);
  g->RespawnX = g->x;
  g->RespawnY = g->y;
  return g;
}

double PlatformerLevel::feet(const rt::Instance& g) {
  return rt::bbox_bottom(g);
}

void PlatformerLevel::hold(int slot) {
  h->press(game::input_binding(slot));
}

void PlatformerLevel::let_go(int slot) {
  h->release(game::input_binding(slot));
}

game::oMTD_Guard* PlatformerLevel::the_guard() {
  return rt::instance_first<game::oMTD_Guard>();
}

}  // namespace leveltest
