// The one-timers' activation times: their create values, the schedule's times handed to them on the
// first frame, and (through the game binary) the duel that waits for its drawn time.
#include <cmath>
#include <fstream>

#include "office/night/night_fixture.h"
#include "onetimers_support.h"
#include "roster/onetimers/coffee.h"
#include "roster/onetimers/doravel.h"
#include "roster/onetimers/pixbrat.h"

namespace rostertest {
namespace {

using game::oCoffee;
using game::oDoravel;
using game::oPixbrat;

class OnetimerTimes : public RosterNight {};

TEST_F(OnetimerTimes, EachGetsItsTimeInTheFirstFrameAfterItsCreateValue) {
  NightSetup s;
  s.night = game::NightValue(5);
  start(s);
  EXPECT_EQ(first<oDoravel>()->ActivationTime, 5);
  for (double t : {first<oCoffee>()->ActivationTime, first<oPixbrat>()->ActivationTime}) {
    EXPECT_GE(t, 5);
    EXPECT_LE(t, 270);
    EXPECT_EQ(t, std::floor(t)) << "a whole minute";
  }
  run(1);
  const std::vector<double>& times = cam()->OnetimerTimes;
  ASSERT_EQ(times.size(), 4u);
  EXPECT_EQ(first<oDoravel>()->ActivationTime, times[1]);
  EXPECT_EQ(first<oCoffee>()->ActivationTime, times[2]);
  EXPECT_EQ(first<oPixbrat>()->ActivationTime, times[3]);
}

// A custom night with Coffee at 10 through the binary: the duel waits until the clock passes the time
// the schedule drew for it.
TEST(OnetimerTimesBinary, TheDuelStartsAtTheTimeTheScheduleDrewNotBefore) {
  const std::string dir = rt::make_temp_dir("ng-onetimers-");
  std::vector<int> levels(48, 0);
  levels[game::anim::Coffee] = 10;
  const std::string script = dir + "/fan.txt";
  std::ofstream(script) << "# the fan, once, against the heat\n1 tap X\n";
  const std::string args = "--room Office --input " + script +
                           " --set 'Night=\"Custom\"' --set 'AILevels=" + nlohmann::json(levels).dump() + "'";
  const std::string kDump =
      "Timer,oCamera.OnetimerTimes,oCoffee.ActivationTime,oCoffee.Frame,oCoffee.SpriteDraw";
  nlohmann::json d = nighttest::run_binary(dir, args + " --frames 2", kDump);
  ASSERT_TRUE(d.contains("oCamera.OnetimerTimes")) << d.dump();
  const double time = d["oCamera.OnetimerTimes"][2].get<double>();
  EXPECT_EQ(d["oCoffee.ActivationTime"].get<double>(), time);
  const long at = static_cast<long>(std::ceil(time * 60));  // the clock runs a minute in 60 frames

  nlohmann::json before = nighttest::run_binary(dir, args + " --frames " + std::to_string(at - 2), kDump);
  ASSERT_TRUE(before.contains("Timer")) << before.dump();
  EXPECT_LT(before["Timer"].get<double>(), time);
  EXPECT_EQ(before["oCoffee.Frame"], -3);
  EXPECT_EQ(before["oCoffee.SpriteDraw"], 0);

  nlohmann::json after = nighttest::run_binary(dir, args + " --frames " + std::to_string(at + 60), kDump);
  ASSERT_TRUE(after.contains("Timer")) << after.dump();
  EXPECT_GT(after["oCoffee.Frame"].get<double>(), -3) << "the countdown runs";
  EXPECT_LT(after["oCoffee.Frame"].get<double>(), -1.5);
  EXPECT_GT(after["oCoffee.SpriteDraw"].get<double>(), 0.4);
  rt::remove_tree(dir);
}

}  // namespace
}  // namespace rostertest
