// Jollock Skarvo: the first showtime taken from the clock when its level first rises, the delay rounded
// to quarter hours within 15 to 405, the right door at the showtime, and the cutout's frames.
#include <cmath>
#include <set>

#include "named_ids.h"
#include "office/night/night_state.h"
#include "roster/contract_fixture.h"
#include "roster/door_attackers/jollock_skarvo.h"

namespace rostertest {
namespace {

using game::oJollockSkarvo;

class JollockSkarvo : public RosterNight {
 protected:
  void start_at(int level, double timer = -1) {
    NightSetup s;
    s.levels[anim::JollockSkarvo] = level;
    start(s);
    if (timer >= 0) global::Timer = timer;
    ASSERT_NE(js(), nullptr);
  }
  oJollockSkarvo* js() { return first<oJollockSkarvo>(); }
  static bool on_a_quarter(double t) { return std::fmod(t, 15) == 0; }
};

TEST_F(JollockSkarvo, TheFirstShowtimeCountsFromTheClockWhenItsLevelFirstRises) {
  // The clock at that moment and the level; the showtime lies 1440 / (level + 10) x 0.75 to 1.25 minutes
  // later, to the nearest quarter hour.
  struct Case {
    double timer;
    int level;
  } cases[] = {{0, 20}, {200, 20}, {90, 1}, {300, 5}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.timer);
    start_at(0, c.timer);
    run(120);  // two game minutes at level 0: nothing is set
    EXPECT_TRUE(js()->Initialize);
    global::AILevels[anim::JollockSkarvo] = c.level;
    double rise = global::Timer;
    run(1);
    EXPECT_FALSE(js()->Initialize);
    double delay = 1440.0 / (c.level + 10);
    double low = std::round((rise + 0.75 * delay) / 15) * 15,
           high = std::round((rise + 1.25 * delay) / 15) * 15;
    EXPECT_TRUE(on_a_quarter(js()->Showtime)) << js()->Showtime;
    EXPECT_GE(js()->Showtime, std::min(low, 405.0));
    EXPECT_LE(js()->Showtime, std::min(high, 405.0));
    EXPECT_GT(js()->Showtime, rise);
  }
}

TEST_F(JollockSkarvo, DelaysLandOnQuarterHoursBetweenFifteenAndFourOhFive) {
  start_at(20);
  run(1);
  oJollockSkarvo* s = js();
  std::set<double> from_midnight;
  for (int i = 0; i < 300; ++i) {
    s->Showtime = 0;
    s->delay_showtime();
    from_midnight.insert(s->Showtime);
  }
  // 48 x 0.75 to 1.25 = 36 to 60 minutes.
  EXPECT_EQ(from_midnight, (std::set<double>{30, 45, 60}));
  for (double start : {-200.0, 390.0, 1000.0}) {
    s->Showtime = start;
    s->delay_showtime();
    EXPECT_EQ(s->Showtime, start < 0 ? 15 : 405) << start;
  }
}

TEST_F(JollockSkarvo, AtTheShowtimeTheRightDoorBlocksAndAnOpenOneKills) {
  for (bool shut : {true, false}) {
    SCOPED_TRACE(shut ? "shut" : "open");
    start_at(20);
    run(1);
    global::Timer = js()->Showtime - 2.0 / 60;
    global::Doors = {0, shut ? 1 : 0};
    double tokens = global::Tokens, old_show = js()->Showtime;
    run(1);
    EXPECT_TRUE(attacks().empty()) << "a frame early";
    run(1);
    if (shut) {
      EXPECT_TRUE(attacks().empty());
      EXPECT_DOUBLE_EQ(global::Tokens, tokens + 1);
      // The next show is a delay on from the old one.
      EXPECT_GE(js()->Showtime, old_show + 30);
      EXPECT_LE(js()->Showtime, old_show + 60);
    } else {
      EXPECT_EQ(first_attack(), (Outcome{anim::JollockSkarvo, 1, frame(), false}));
    }
  }
  // The left door does not help.
  start_at(20);
  run(1);
  global::Timer = js()->Showtime;
  global::Doors = {1, 0};
  run(1);
  EXPECT_EQ(attacks().size(), 1u);
}

TEST_F(JollockSkarvo, AShowtimeOfSixFortyFiveIsNeverReached) {
  start_at(1, 340);
  run(1);
  EXPECT_EQ(js()->Showtime, 405) << "340 + 98 or more, held at 6:45";
  run(20 * 60 + 60);  // past 6 AM
  EXPECT_TRUE(attacks().empty());
  EXPECT_NE(rt::room_name(), "Office") << "the night was won";
}

TEST_F(JollockSkarvo, TheCutoutShowsTheBoardTheHourAndTheQuarter) {
  start_at(20);
  run(1);
  struct Case {
    double showtime;
    std::array<int, 3> frames;
  } cases[] = {{15, {0, 5, 2}}, {45, {0, 5, 4}}, {60, {0, 6, 1}}, {135, {0, 7, 2}}, {405, {0, 11, 4}}};
  for (const Case& c : cases) {
    js()->Showtime = c.showtime;
    EXPECT_EQ(js()->cutout_frames(), c.frames) << c.showtime;
  }
}

}  // namespace
}  // namespace rostertest
