// A test level on the raised handheld, rendered: every kind of level piece and the guard in mid-jump, in
// the handheld's four colours, with the camera zones and the respawner left out.
#include <gtest/gtest.h>

#include "bosses/platformer/level/level_support.h"
#include "bosses/platformer/level/mtd_bridge.h"
#include "bosses/platformer/level/mtd_cam_zone.h"
#include "bosses/platformer/level/mtd_checkpoint.h"
#include "bosses/platformer/level/mtd_falling_platform.h"
#include "bosses/platformer/level/mtd_hoppail.h"
#include "bosses/platformer/level/mtd_moving_platform.h"
#include "bosses/platformer/level/mtd_moving_spike.h"
#include "bosses/platformer/level/mtd_puff.h"
#include "bosses/platformer/level/mtd_respawner.h"
#include "bosses/platformer/level/mtd_spike_block.h"
#include "bosses/platformer/level/mtd_spike_sb.h"
#include "bosses/platformer/level/mtd_sprocklet.h"
#include "bosses/platformer/level/mtd_wall.h"
#include "bosses/platformer/platformer_support.h"
#include "foundation/input_slots.h"
#include "foundation/save_data.h"
#include "screen_reader.h"

namespace platformertest {
namespace {

using namespace game;
using leveltest::kTile;
using testkit::grab;
using testkit::Screen;

template <class T>
T* at(double tx, double ty, bool centred = false) {
  const double o = centred ? kTile / 2 : 0;
  return rt::instance_create_depth<T>(tx * kTile + o, ty * kTile + o, 0);
}

// Level point (lx, ly) on the raised handheld, whose screen is drawn twice its size from (160, 36), with
// the camera centred on (80, 72) so that level and screen coordinates agree.
double sx(double lx) {
  return 160 + 2 * lx;
}
double sy(double ly) {
  return 36 + 2 * ly;
}

class LevelScreen : public PlatformerNight {};

TEST_F(LevelScreen, ATestLevelShowsEveryPieceAndTheGuardInMidJump) {
  start({"Custom", 1, 1}, {}, true);
  remove_cast();
  h->run(180);
  tap(slot::Monitor);
  h->run(40);
  ASSERT_TRUE(controller()->HandheldUp);
  oMerrytideDrawer* d = host();
  d->Screen = merrytide_screen::kLevel;
  d->FadeVal = 0;
  empty_level();

  // One screen of level: a floor, a wall on the left and a block on the right.
  for (int tx = 0; tx < 10; ++tx) at<oMTD_Wall>(tx, 8);
  for (int ty = 5; ty < 8; ++ty) at<oMTD_Wall>(0, ty);
  at<oMTD_Wall>(9, 6);
  at<oMTD_Wall>(9, 7);
  at<oMTD_Bridge>(3, 4);
  at<oMTD_Bridge>(4, 4);
  at<oMTD_Spike>(5, 7, true);
  // The spike made first: drawn in creation order, the block hides it while it is in.
  at<oMTD_SpikeSB>(7, 7, true);
  auto* block = at<oMTD_SpikeBlock>(7, 7);
  block->Variables = rt::ValueStruct{{"SpikeFrames", 60}, {"SafeFrames", 120}, {"BaseTimer", 140}};
  auto* ball = at<oMTD_MovingSpike>(8.5, 2, true);
  ball->MovementDirection = 90;
  ball->MovementRange = 8;
  auto* platform = at<oMTD_MovingPlatform>(5, 5);
  platform->MovementDirection = 90;
  platform->MovementRange = 4;
  at<oMTD_FallingPlatform>(1, 3);
  auto* enemy = at<oMTD_Sprocklet>(4, 7, true);
  enemy->Speed = 0;
  at<oMTD_Hoppail>(2, 7);
  at<oMTD_Checkpoint>(8, 7)->Active = true;
  oMTD_Respawner::leave(*enemy);
  auto* zone = at<oMTD_CamZone>(0, 0);
  zone->image_xscale = 10, zone->image_yscale = 9;
  auto* guard = at<oMTD_Guard>(1, 6, true);
  guard->LockFrames = 100;  // held in mid-air for the picture
  d->x = 80, d->y = 72;
  h->run(11);  // the spike comes out, the camera settles
  at<oMTD_Puff>(6.5, 3, true);
  h->run(1);
  ASSERT_EQ(d->LockZone, zone->id());
  ASSERT_EQ(guard->image_index, global::Guard * 4 + 3) << "the airborne picture";
  Screen s = grab("platformer_level.png");

  auto dark = [](int c) { return shade(c) >= 2; };
  auto lightest = [](int c) { return shade(c) == 0; };
  auto dark_in = [&](double lx, double ly, double w, double hgt) {
    return s.count(static_cast<int>(sx(lx)), static_cast<int>(sy(ly)), static_cast<int>(sx(lx + w)),
                   static_cast<int>(sy(ly + hgt)), dark);
  };
  EXPECT_GT(dark_in(0, 128, 160, 16), 160 * 16 * 4 * 3 / 4) << "the floor";
  EXPECT_GT(dark_in(18, 96, 12, 16), 40) << "the guard";
  EXPECT_GT(dark_in(48, 64, 32, 4), 150) << "the bridges";
  EXPECT_GT(dark_in(80, 117, 16, 11), 60) << "the floor spike";
  EXPECT_GT(dark_in(112, 112, 16, 16), 600) << "the spike block";
  EXPECT_GT(dark_in(112, 96, 16, 16), 60) << "its spike, out";
  EXPECT_GT(dark_in(58, 114, 12, 14), 150) << "the enemy";
  EXPECT_GT(dark_in(32, 116, 16, 12), 150) << "the spring pot";
  EXPECT_GT(dark_in(128, 112, 16, 16), 80) << "the checkpoint";
  EXPECT_GT(dark_in(124, 28, 40, 24), 100) << "the spiked ball";
  EXPECT_GT(dark_in(80, 80, 32, 8), 200) << "the moving platform";
  EXPECT_GT(s.count(static_cast<int>(sx(16)), static_cast<int>(sy(48)), static_cast<int>(sx(48)),
                    static_cast<int>(sy(56)), [](int c) { return shade(c) == 1 || shade(c) == 3; }),
            300)
      << "the falling platform";
  EXPECT_GT(s.count(static_cast<int>(sx(84)), static_cast<int>(sy(12)), static_cast<int>(sx(124)),
                    static_cast<int>(sy(36)), lightest),
            100)
      << "the sky round the puff";
  EXPECT_GT(dark_in(104, 48, 16, 16), 20) << "the puff";
}

}  // namespace
}  // namespace platformertest
