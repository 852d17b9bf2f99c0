// Carnivelle and her minions: as many minions as her level on distinct places, placed once on the first
// frame with a level (whenever that is) and never added to, the camera-7 counter's digits, a click on
// the raised monitor that hits a minion only where its picture shows something, and her strike at 6 AM
// while any minion is left.
#include <fstream>
#include <set>
#include <string>
#include <utility>

#include "foundation/input_slots.h"
#include "named_ids.h"
#include "office/monitor/monitor.h"
#include "office/night/night_fixture.h"
#include "roster/contract_fixture.h"
#include "roster/strikers/carnivelle.h"
#include "runtime/gfx/image.h"
#include "runtime/gfx/sprite_registry.h"
#include "runtime/gfx/sprites.h"

namespace rostertest {
namespace {

using game::oBaby;
using game::oWumbit;

// A point of frame f of the minions' sheet (in its 400x300 picture) nearest the middle of the minion's
// shape: on it, or (without on_shape) clear of it by more than the pointer's size.
std::pair<int, int> picture_point(int f, bool on_shape) {
  const rt::gfx::Image* px = rt::sprite_frame_pixels(rt::sprite_find("sWumbits"), f);
  EXPECT_NE(px, nullptr);
  if (!px) return {0, 0};
  auto opaque = [&](int x, int y) { return rt::gfx::pixel_alpha(px->get(x, y)) > 0; };
  long sx = 0, sy = 0, n = 0;
  for (int y = 0; y < px->h; ++y)
    for (int x = 0; x < px->w; ++x)
      if (opaque(x, y)) sx += x, sy += y, ++n;
  EXPECT_GT(n, 0) << "frame " << f << " shows nothing";
  if (!n) return {0, 0};
  const long cx = sx / n, cy = sy / n;
  long best = -1;
  int bx = 0, by = 0;
  for (int y = 0; y < px->h; ++y)
    for (int x = 0; x < px->w; ++x) {
      bool fits = on_shape ? opaque(x, y) : true;
      for (int dy = -4; dy <= 4 && !on_shape && fits; ++dy)
        for (int dx = -4; dx <= 4 && fits; ++dx) fits = !opaque(x + dx, y + dy);
      long d = (x - cx) * (x - cx) + (y - cy) * (y - cy);
      if (fits && (best < 0 || d < best)) best = d, bx = x, by = y;
    }
  return {bx, by};
}

class Carnivelle : public RosterNight {
 protected:
  void night_at(int level) {
    NightSetup s;
    s.levels = {{anim::Carnivelle, level}};
    start(s);
    run(1);
  }
  oBaby* baby() { return first<oBaby>(); }
  void use(int slot) {
    h->tap(game::input_binding(slot));
    run(2);
  }
  // The monitor up on a camera.
  void watch(int cam) {
    if (!global::CamUp) use(game::slot::Monitor);
    ASSERT_EQ(global::CamUp, 1);
    use(game::slot::Cam1 + cam - 1);
    ASSERT_EQ(global::Cam, cam);
    run(30);  // fully raised
  }
  // A GUI point on the minion's own picture nearest the middle of its shape; without on_shape the
  // nearest point that is clear of it by more than the pointer's size.
  std::pair<double, double> spot_of(const oWumbit& w, bool on_shape) {
    auto [x, y] = picture_point(w.frame(), on_shape);
    const game::oCameraUI* m = game::monitor();
    return {global::CamX - m->x + x, global::CamY - m->y + y};
  }
  void click_at(std::pair<double, double> p) {
    h->click(p.first, p.second);
    run(2);
  }
};

TEST_F(Carnivelle, AtLevel20TwentyMinionsOnDistinctPlacesAndTheCounterCountsDown) {
  night_at(20);
  ASSERT_EQ(count<oWumbit>(), 20);
  EXPECT_EQ(baby()->WumbitsLeft, 20);
  EXPECT_FALSE(baby()->Initialize);
  std::set<std::pair<int, int>> places;
  for (const oWumbit* w : rt::instances_of<oWumbit>()) {
    EXPECT_GE(w->Camera, 1);
    EXPECT_LE(w->Camera, 8);
    EXPECT_GE(w->BabID, 0);
    EXPECT_LE(w->BabID, 3);
    places.insert({w->Camera, w->BabID});
  }
  EXPECT_EQ(places.size(), 20u);
  EXPECT_EQ(game::wumbit_counter_frames(20), (std::vector<int>{0, 2, 3}));
  int left = 20;
  while (oWumbit* w = first<oWumbit>()) {
    SCOPED_TRACE(left);
    watch(w->Camera);
    const rt::InstanceId id = w->id();
    click_at(spot_of(*w, true));
    ASSERT_FALSE(rt::instance_exists(id)) << "clicked away";
    --left;
    EXPECT_EQ(baby()->WumbitsLeft, left);
    EXPECT_EQ(count<oWumbit>(), left);
  }
  EXPECT_FALSE(baby()->jumpscare_at_6AM()) << "none left";
}

TEST(CarnivelleCounter, ThePlateThenTheTensFromTenThenTheOnes) {
  EXPECT_EQ(game::wumbit_counter_frames(21), (std::vector<int>{0, 2, 4}));
  EXPECT_EQ(game::wumbit_counter_frames(12), (std::vector<int>{0, 1, 5}));
  EXPECT_EQ(game::wumbit_counter_frames(10), (std::vector<int>{0, 1, 3}));
  EXPECT_EQ(game::wumbit_counter_frames(9), (std::vector<int>{0, 12}));
  EXPECT_EQ(game::wumbit_counter_frames(1), (std::vector<int>{0, 4}));
}

TEST_F(Carnivelle, AClickHitsOnlyTheMinionsShapeOnItsCameraOnTheRaisedMonitor) {
  night_at(1);
  oWumbit* w = first<oWumbit>();
  ASSERT_NE(w, nullptr);
  auto on = spot_of(*w, true);
  // Monitor down: the pointer is parked away from every camera.
  click_at(on);
  EXPECT_EQ(count<oWumbit>(), 1);
  // Another camera shown.
  watch(w->Camera % 8 + 1);
  click_at(on);
  EXPECT_EQ(count<oWumbit>(), 1);
  // Its camera, but beside its shape inside the camera picture.
  watch(w->Camera);
  click_at(spot_of(*w, false));
  EXPECT_EQ(count<oWumbit>(), 1);
  EXPECT_EQ(baby()->WumbitsLeft, 1);
  click_at(on);
  EXPECT_EQ(count<oWumbit>(), 0);
  EXPECT_EQ(baby()->WumbitsLeft, 0);
}

TEST_F(Carnivelle, ALevelFirstGivenAt2AMPlacesThenAndNothingIsAddedLater) {
  night_at(0);
  run(30);
  EXPECT_EQ(count<oWumbit>(), 0);
  EXPECT_TRUE(baby()->Initialize);
  global::Timer = 120;
  global::AILevels[anim::Carnivelle] = 3;
  run(1);
  EXPECT_EQ(count<oWumbit>(), 3);
  EXPECT_EQ(baby()->WumbitsLeft, 3);
  global::AILevels[anim::Carnivelle] = 10;
  run(5);
  EXPECT_EQ(count<oWumbit>(), 3);
  EXPECT_EQ(baby()->WumbitsLeft, 3);
}

TEST_F(Carnivelle, GoneSheTakesHerMinionsAndOneCreatedAfter548LeavesAtOnce) {
  night_at(4);
  ASSERT_EQ(count<oWumbit>(), 4);
  rt::instance_destroy(baby());
  EXPECT_EQ(count<oWumbit>(), 0);
  global::Timer = 350;
  rt::instance_create_layer<oBaby>(0, 0, "Room");
  EXPECT_EQ(count<oBaby>(), 0);
}

// A custom night at speed 5 (72 seconds) with Carnivelle at 3, through the game binary: three minions
// from the second frame; left alone she kills at 6 AM, all clicked away the night is won.
TEST_F(Carnivelle, ThroughTheBinaryThreeMinionsKillAt6AMUnlessAllAreClickedAway) {
  const std::string night =
      "--room Office --set 'Night=\"Custom\"' --set NightSpeedup=5 --set 'AILevels[26]=3'";
  nlohmann::json placed = nighttest::run_binary(dir, night + " --frames 2", "CamX,CamY,fields");
  ASSERT_TRUE(placed.contains("fields")) << placed.dump();
  std::vector<std::pair<int, int>> minions;  // camera, spot
  for (const nlohmann::json& i : placed["fields"])
    if (i["type"] == "oWumbit") minions.emplace_back(i["Camera"].get<int>(), i["BabID"].get<int>());
  ASSERT_EQ(minions.size(), 3u);

  nlohmann::json alone = nighttest::run_binary(dir, night + " --frames 4400", "room,Jumpscare");
  EXPECT_EQ(alone["room"], "Office");
  EXPECT_EQ(alone["Jumpscare"], anim::Carnivelle);

  // The pictures' pixels from the game itself, then a script: the monitor up, each minion's camera by
  // its hotkey, a click on its shape, the monitor down.
  boot();
  const double cam_x = placed["CamX"].get<double>() - 640, cam_y = placed["CamY"].get<double>();
  std::string script = "10 tap S\n";
  long f = 40;
  for (auto [cam, spot] : minions) {
    auto [x, y] = picture_point((cam - 1) * 4 + spot, true);
    script += std::to_string(f) + " tap " + std::to_string(cam) + "\n";
    script += std::to_string(f + 10) + " click left " + std::to_string(cam_x + x) + " " +
              std::to_string(cam_y + y) + "\n";
    f += 30;
  }
  script += std::to_string(f) + " tap S\n";
  const std::string file = dir + "/clicks.txt";
  std::ofstream(file) << script;
  nlohmann::json cleared =
      nighttest::run_binary(dir, night + " --frames 300 --input " + file, "instances,oBaby.WumbitsLeft");
  EXPECT_EQ(cleared["instances"].value("oWumbit", 0), 0) << script;
  EXPECT_EQ(cleared["oBaby.WumbitsLeft"], 0);
  nlohmann::json won = nighttest::run_binary(dir, night + " --frames 4400 --input " + file, "room,Jumpscare");
  EXPECT_EQ(won["room"], "NightClear");
  EXPECT_EQ(won["Jumpscare"], 0);
}

}  // namespace
}  // namespace rostertest
