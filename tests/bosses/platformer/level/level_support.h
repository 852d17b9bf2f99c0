// Shared rig of the platformer level's tests: the real game booted into a plain room (no host, no office)
// where a test builds a level in code, tile by tile, and plays it with scripted keys.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "bosses/platformer/level/merrytide_object.h"
#include "bosses/platformer/level/mtd_guard.h"
#include "runtime/harness.h"
#include "runtime/instance.h"
#include "runtime/world.h"

namespace leveltest {

constexpr double kTile = 16;

class PlatformerLevel : public ::testing::Test {
 public:
  void SetUp() override;
  void TearDown() override;

  // A block of plain walls covering tiles (tx, ty) to (tx + w - 1, ty + h - 1).
  static void walls(int tx, int ty, int w = 1, int h = 1);
  // A level object at tile (tx, ty)'s top left corner (its position; types drawn about their centre get
  // the tile's centre through `centred`).
  template <class T>
  static T* make(double tx, double ty, bool centred = false) {
    const double o = centred ? kTile / 2 : 0;
    return rt::instance_create_depth<T>(tx * kTile + o, ty * kTile + o, 0);
  }
  // The guard standing with its feet on the top of tile row `floor_ty`, centred on tile column tx.
  static game::oMTD_Guard* guard_on(double tx, int floor_ty);
  // The guard's feet (the bottom of its collision box).
  static double feet(const rt::Instance& g);

  // Keys by action slot, held from the next frame on.
  void hold(int slot);
  void let_go(int slot);
  // Keeps the guard (by id) and reads it back, null once gone.
  static game::oMTD_Guard* the_guard();

  std::unique_ptr<rt::Harness> h;
};

}  // namespace leveltest
