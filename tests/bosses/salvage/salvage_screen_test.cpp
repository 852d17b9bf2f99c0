// What the player sees of the salvage fight, rendered: the boss on the camera he stands on, the breaker of
// a siphon, and the HP bar with its segments, its flash and its warning; and the fight as the game binary
// runs it from the command line.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <cstdio>

#include <nlohmann/json.hpp>

#include "bosses/salvage/salvage_support.h"
#include "foundation/animatronic_ids.h"
#include "foundation/input_slots.h"
#include "office/night/night_state.h"
#include "roster/animatronic_table.h"
#include "runtime/files.h"
#include "runtime/world.h"
#include "screen_reader.h"

namespace salvagetest {
namespace {

namespace anim = game::anim;

using game::oSalvage;
using testkit::blue;
using testkit::grab;
using testkit::green;
using testkit::red;
using testkit::Screen;

bool dark(int c) {
  return red(c) + green(c) + blue(c) < 90;
}
bool light(int c) {
  return red(c) > 170 && green(c) > 170 && blue(c) > 150;
}
bool reddish(int c) {
  return red(c) > 180 && green(c) < 80 && blue(c) < 80;
}
// His green as the camera feed shows it, darkened by the feed: green well above red and blue.
bool boss_green(int c) {
  return green(c) > red(c) + 45 && green(c) > blue(c) + 60;
}

// The middle of HP bar segment b, at a fraction of its width.
int segment(const Screen& s, int b, double along = 0.5) {
  return s.colour(231 + 39 * b + 37 * along, 321 + 25.5);
}

class SalvageScreen : public SalvageFight {
 public:
  // The monitor raised on a camera, its slide over.
  void look_at(int cam) {
    watch(cam);
    h->run(40);
  }
  // Pixels of the boss's colour in the camera feed.
  static int boss_pixels(const Screen& s) { return s.count(250, 40, 630, 300, boss_green); }
};

TEST_F(SalvageScreen, TheBossShowsOnHisCameraAndTheBarShowsHisHitPoints) {
  start({}, true);
  oSalvage* b = boss();
  b->MoveTimer = 1e9;  // he stays where he is put
  b->CurrentCam = 1;
  look_at(1);
  Screen on = grab("salvage_cam1.png");
  b->CurrentCam = 2;
  h->run(1);
  Screen off = grab("salvage_cam1_empty.png");
  EXPECT_GT(boss_pixels(on), 2000) << "his figure in the feed";
  EXPECT_LT(boss_pixels(off), boss_pixels(on) / 10) << "gone with him";
  for (int seg = 0; seg < 5; ++seg) EXPECT_TRUE(dark(segment(on, seg))) << "segment " << seg << " full";

  struct Case {
    double hp;
    int full;  // whole segments; the next is filled to the fraction
    double part;
  } cases[] = {{50, 2, 0.5}, {95, 4, 0.75}, {10, 0, 0.5}, {130, 5, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.hp);
    b->HP = c.hp;
    h->run(1);
    Screen s = grab("salvage_bar.png");
    for (int seg = 0; seg < 5; ++seg) {
      if (seg < c.full) {
        EXPECT_TRUE(dark(segment(s, seg, 0.9))) << seg;
      } else if (seg == c.full) {
        EXPECT_TRUE(dark(segment(s, seg, c.part - 0.15))) << seg;
        EXPECT_TRUE(light(segment(s, seg, c.part + 0.15))) << seg;
      } else {
        EXPECT_TRUE(light(segment(s, seg, 0.1))) << seg;
      }
    }
  }
}

TEST_F(SalvageScreen, ASiphonShowsItsBreakerAndFlashesTheBar) {
  start({}, true);
  oSalvage* b = boss();
  enter_phase(2);
  b->CurrentCam = b->TargetCam = 6;
  b->SiphonCooldown = 0;
  move_now();
  h->run(1);
  ASSERT_EQ(b->SiphonCam, 6);
  look_at(6);
  // The lights have gone out and stay as they are: lit again, to look at the feed.
  b->PoweroutTimer = 100;
  global::Brightness = 0;
  h->run(1);
  Screen s = grab("salvage_siphon.png");
  // The breaker's yellow as the darkened feed shows it.
  auto bolt = [](int c) { return red(c) > 140 && green(c) > 110 && blue(c) < 70 && red(c) - blue(c) > 100; };
  auto bolts = [&](const Screen& on) { return on.count(250, 40, 630, 300, bolt); };
  EXPECT_GT(bolts(s), 300) << "the breaker, its bolt and its name";
  for (int seg = 0; seg < 4; ++seg) EXPECT_TRUE(reddish(segment(s, seg))) << "segment " << seg;
  auto warning = [](int c) { return red(c) > 200 && green(c) > 160 && blue(c) < 80; };
  EXPECT_GT(s.count(214, 330, 226, 342, warning), 10) << "the warning beside the bar";

  // Zapped, the siphon ends: the breaker goes and the bar is black again.
  b->when_zapped();
  b->MoveTimer = 1e9;
  b->PoweroutTimer = 100;  // past the lights' flicker back
  global::Brightness = 0;
  h->run(1);
  Screen after = grab("salvage_zapped.png");
  EXPECT_LT(bolts(after), bolts(s) / 10);
  EXPECT_TRUE(dark(segment(after, 0)));
}

// Runs the game binary with the arguments and returns its dump.
nlohmann::json run_game(const std::string& args) {
  const std::string dir = rt::make_temp_dir("ng-salvage-run-");
  const std::string cmd =
      std::string(NG_GAME_BINARY) + " --headless --save-dir " + dir + " " + args + " 2>/dev/null";
  FILE* p = popen(cmd.c_str(), "r");
  std::string out;
  char buf[4096];
  while (size_t n = fread(buf, 1, sizeof buf, p)) out.append(buf, n);
  const int status = pclose(p);
  rt::remove_tree(dir);
  EXPECT_EQ(WEXITSTATUS(status), 0) << out;
  const size_t start = out.rfind("\n{");
  return nlohmann::json::parse(start == std::string::npos ? out : out.substr(start + 1));
}

TEST(SalvageRun, ARetryOnHardSummonsTheSalvagedButTheScrapsAndARematchAllOfThem) {
  const std::string night =
      "--room Office --frames 10 --set Route=3 --set Difficulty=2 --set BossPhase=1 "
      "--set 'AllTimeSalvages=[20,33,35,34,0,1,2,3,16,5]' "
      "--dump AILevels,oSalvage.SummonQueue,oSalvage.CurrentCharacter,oSalvage.MoveTimer ";
  struct Case {
    const char* night;
    std::vector<int> raised, queue;
  } cases[] = {{"--set Night=6", {0, 1, 2, 3, 16}, {0, 1, 2, 3, 16, 5}},
               {"--set 'Night=\"Custom\"'", {20, 33, 35, 34, 0}, {20, 33, 35, 34, 0, 1, 2, 3, 16, 5}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.night);
    nlohmann::json j = run_game(night + c.night);
    std::vector<int> levels = j["AILevels"].get<std::vector<int>>();
    ASSERT_EQ(levels.size(), 48u);
    for (int id = 0; id < 48; ++id) {
      const bool raised = std::find(c.raised.begin(), c.raised.end(), id) != c.raised.end();
      EXPECT_EQ(levels[id], raised ? 13 : 0) << id;
    }
    EXPECT_EQ(j["oSalvage.SummonQueue"].get<std::vector<int>>(), c.queue);
    EXPECT_EQ(j["oSalvage.CurrentCharacter"], 5);
    EXPECT_TRUE(j["oSalvage.MoveTimer"].is_number());
  }
}

}  // namespace
}  // namespace salvagetest
