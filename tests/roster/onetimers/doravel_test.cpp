// Doravel's hunt: the time limit by level and its warning, the Teenels clicked against their own shapes
// on the camera pictures, the kill, and the four new Teenels of a beartrap reset.
#include <cmath>
#include <optional>

#include "foundation/input_slots.h"
#include "office/monitor/monitor.h"
#include "office/shop/items/passive_items.h"
#include "onetimers_support.h"
#include "roster/onetimers/doravel.h"
#include "runtime/assets.h"
#include "runtime/gfx/sprites.h"

namespace rostertest {
namespace {

// Kept for the process: a reference stays registered once made.
const rt::SpriteRef sTeenels{"sTeenels"};
const rt::SoundRef sfxDoravelMusicBox{"sfxDoravelMusicBox"};

using game::oDoravel;

class Doravel : public RosterNight {
 protected:
  // A custom night with Doravel at the level, its Teenels out from the second frame.
  oDoravel* hunt(int level) {
    NightSetup s;
    s.levels = {{game::anim::Doravel, level}};
    start(s);
    run(1);  // the schedule hands out the times
    oDoravel* d = first<oDoravel>();
    d->ActivationTime = -1;
    game::monitor()->FuzzDegree = 0;
    rt::audio::clear_trace();
    run(1);
    return d;
  }
  // The GUI point over a pixel of camera cam's Teenel picture, with the monitor up on that camera.
  void point_at(int cam, int px, int py) {
    global::Cam = cam;
    const game::oCameraUI* m = game::monitor();
    h->mouse(global::CamX + px - m->x, global::CamY + py - m->y);
  }
  // A pixel of the picture whose 9x9 neighbourhood is all opaque (on the Teenel), or all clear while
  // inside the Teenel's own bounding box (beside its shape).
  static std::optional<std::pair<int, int>> spot(int cam, bool opaque) {
    const rt::gfx::Image* img = rt::sprite_frame_pixels(sTeenels, cam - 1);
    if (!img) return std::nullopt;
    int x0 = img->w, y0 = img->h, x1 = -1, y1 = -1;
    for (int y = 0; y < img->h; ++y)
      for (int x = 0; x < img->w; ++x)
        if (rt::gfx::pixel_alpha(img->at(x, y)) > 0)
          x0 = std::min(x0, x), y0 = std::min(y0, y), x1 = std::max(x1, x), y1 = std::max(y1, y);
    for (int y = y0 + 4; y <= y1 - 4; ++y)
      for (int x = x0 + 4; x <= x1 - 4; ++x) {
        bool all = true;
        for (int dy = -4; dy <= 4 && all; ++dy)
          for (int dx = -4; dx <= 4 && all; ++dx)
            all = (rt::gfx::pixel_alpha(img->at(x + dx, y + dy)) > 0) == opaque;
        if (all) return std::make_pair(x, y);
      }
    return std::nullopt;
  }
  void raise_monitor() {
    h->tap(game::setting(game::settings_page::kKeys, game::slot::Monitor));
    run(30);
    ASSERT_EQ(global::CamUp, 1);
  }
  // Clicks camera cam's Teenel (or beside it) and runs the click's frames.
  void click_on(int cam, bool on_it) {
    auto s = spot(cam, on_it);
    ASSERT_TRUE(s) << "camera " << cam << " has no such spot";
    point_at(cam, s->first, s->second);
    run(1);
    point_at(cam, s->first, s->second);
    h->click(global::CamX + s->first - game::monitor()->x, global::CamY + s->second - game::monitor()->y);
    run(2);
  }
  static std::vector<int> teenel_cams(const oDoravel* d) {
    std::vector<int> cams;
    for (int c = 1; c <= 8; ++c)
      if (d->holds(c)) cams.push_back(c);
    return cams;
  }
};

TEST_F(Doravel, FourTeenelsOnFourCamerasWithTheMusicBoxAndFullStatic) {
  oDoravel* d = hunt(10);
  EXPECT_TRUE(d->Active);
  EXPECT_EQ(teenel_cams(d).size(), 4u);
  EXPECT_FALSE(d->SliceLocations[0]) << "entry 0 is no camera";
  EXPECT_EQ(started("sfxDoravelMusicBox"), 1);
  EXPECT_GT(game::monitor()->FuzzDegree, 0.5) << "full static";
  run(120);
  EXPECT_EQ(started("sfxDoravelMusicBox"), 1) << "sent out once";
}

TEST_F(Doravel, NothingBeforeItsTimeNorAtLevelZero) {
  NightSetup s;
  s.levels = {{game::anim::Doravel, 10}};
  start(s);
  run(1);
  oDoravel* d = first<oDoravel>();
  ASSERT_GT(d->ActivationTime, 30) << "the schedule's time, well into the night";
  run(60);
  EXPECT_FALSE(d->Active);
  global::AILevels[game::anim::Doravel] = 0;
  d->ActivationTime = -1;
  run(60);
  EXPECT_FALSE(d->Active);
}

// The limit is 90 -> 45 seconds by level; the warning plays once, 10 seconds before the end.
TEST_F(Doravel, TheTimeLimitByLevelWarnsTenSecondsBeforeTheKill) {
  for (auto [level, limit] : {std::pair{20, 45.0}, std::pair{10, 67.5}}) {
    SCOPED_TRACE(level);
    oDoravel* d = hunt(level);
    EXPECT_EQ(d->max_time(), limit);
    const long out = frame();
    long warned = -1;
    rt::Ref<oDoravel> ref(d);
    while (ref && !first_attack() && frame() - out < 6000) {
      run(1);
      if (warned < 0 && started("sfxDoravelWarning") == 1) warned = frame() - out;
    }
    ASSERT_TRUE(first_attack());
    EXPECT_EQ(first_attack()->id, game::anim::Doravel);
    EXPECT_NEAR(static_cast<double>(first_attack()->frame - out), limit * 60, 2);
    EXPECT_NEAR(static_cast<double>(warned), (limit - 10) * 60, 1) << "at " << limit - 10 << " seconds";
    EXPECT_EQ(started("sfxDoravelWarning"), 1);
    EXPECT_TRUE(died());
    EXPECT_EQ(attacks().size(), 1u) << "one kill; the handler ends with it";
  }
}

TEST_F(Doravel, AClickBesideATeenelsShapeFindsNothingAndOneOnItFindsIt) {
  oDoravel* d = hunt(5);
  raise_monitor();
  const int cam = teenel_cams(d).front();
  click_on(cam, false);
  EXPECT_EQ(d->SlicesFound, 0) << "inside its box, off its shape";
  EXPECT_TRUE(d->holds(cam));
  click_on(cam, true);
  EXPECT_EQ(d->SlicesFound, 1);
  EXPECT_FALSE(d->holds(cam));
  EXPECT_EQ(started("sfxTeenel1"), 1);
}

TEST_F(Doravel, FindingAllFourDefeatsItSilencesItAndRewardsEachFind) {
  oDoravel* d = hunt(20);
  raise_monitor();
  const double tokens = global::Tokens;
  rt::audio::clear_trace();
  for (int cam : teenel_cams(d)) click_on(cam, true);
  EXPECT_EQ(d->SlicesFound, 4);
  EXPECT_EQ(d->Defeated, 1);
  EXPECT_GT(global::Tokens, tokens) << "a block reward for each";
  std::vector<std::string> finds;
  for (const std::string& n : started_sounds())
    if (n.rfind("sfxTeenel", 0) == 0) finds.push_back(n);
  EXPECT_EQ(finds, (std::vector<std::string>{"sfxTeenel1", "sfxTeenel2", "sfxTeenel3", "sfxTeenel4"}));
  EXPECT_FALSE(rt::audio_is_playing(sfxDoravelMusicBox));
  const double timer = d->Timer;
  run(60 * 50);
  EXPECT_EQ(d->Timer, timer) << "the clock stops";
  EXPECT_FALSE(first_attack());
}

TEST_F(Doravel, ABeartrapResetSendsOutFourNewTeenelsAtOnce) {
  oDoravel* d = hunt(20);
  global::Timer = 100;  // past the fresh instance's create time
  rt::instance_create_depth<game::oShopItem_Beartrap>(0, 0, 0);
  d->Timer = 44.9;
  d->SliceLocations = {false, true, false, false, false, false, false, false, false};
  d->SlicesFound = 3;
  run(10);
  ASSERT_TRUE(first_attack());
  EXPECT_TRUE(first_attack()->blocked);
  oDoravel* fresh = first<oDoravel>();
  ASSERT_NE(fresh, nullptr);
  EXPECT_EQ(fresh->ActivationTime, 5) << "its create time; the schedule is done for the night";
  EXPECT_TRUE(fresh->Active);
  EXPECT_EQ(fresh->SlicesFound, 0);
  EXPECT_EQ(teenel_cams(fresh).size(), 4u);
  EXPECT_LT(fresh->Timer, 0.2);
}

}  // namespace
}  // namespace rostertest
