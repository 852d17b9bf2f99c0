// The shared library's number and text helpers: the timer text, easing, array sums, signs, the menu order
// of the animatronics, and the date and time texts (the date through the game binary's --date too).
#include <cmath>
#include <cstdio>
#include <set>

#include <nlohmann/json.hpp>

#include "foundation/ui_functions.h"
#include "runtime/math.h"
#include "shared_probe.h"

namespace sharedtest {
namespace {

// Times are cut down, not rounded: 59.999 stays 0:59 or 0:59.99. Minutes gain a leading zero once
// an hour shows (3725 is 1:02:05), and a negative time puts its sign in front. 0.29 is the
// delicate row: 0.29 * 100 falls slightly under 29 in a double, so a bare floor would print .28.
TEST(FormatAsTimer, MinutesSecondsHoursAndHundredths) {
  struct Case {
    double t;
    bool decimals;
    const char* text;
  } cases[] = {
      {0, false, "0:00"},
      {5, false, "0:05"},
      {59.999, false, "0:59"},
      {60, false, "1:00"},
      {75.5, true, "1:15.50"},
      {59.999, true, "0:59.99"},
      {3599.99, false, "59:59"},
      {3600, false, "1:00:00"},
      {3725, false, "1:02:05"},
      {3725, true, "1:02:05.00"},
      {36000 + 61, false, "10:01:01"},
      {0.29, true, "0:00.29"},
      {12.07, true, "0:12.07"},
      {600.5, false, "10:00"},
      {-5, false, "-0:05"},
  };
  for (const Case& c : cases) EXPECT_EQ(game::format_as_timer(c.t, c.decimals), c.text) << c.t;
}

TEST(FormatAsTimer, AFrameClockKeepsItsHundredthsInStep) {
  // A clock stepped by 1/60 reads the floor of its hundredths, never one ahead.
  double t = 0;
  for (int frame = 1; frame <= 600; ++frame) {
    // t is summed step by step so that it gathers rounding error as a running clock does, while
    // the expected digits come from the whole frame number.
    t += 1.0 / 60;
    // The 1e-9 lifts quotients that should be whole but land just below, and % 100 drops the
    // seconds. Frame 61 gives 101.67, floored to 101, so ".01".
    int hundredths = static_cast<int>(std::floor(frame * 100.0 / 60 + 1e-9)) % 100;
    char want[8];
    std::snprintf(want, sizeof want, ".%02d", hundredths);
    std::string text = game::format_as_timer(t, true);
    ASSERT_EQ(text.substr(text.size() - 3), want) << "frame " << frame;
  }
}

// The factor is 1 - (1 - speed)^steps: speed 0.2 for two steps gives 1 - 0.64 = 0.36, and no steps
// give 0.
TEST(ApproachFactor, IsTheShareCoveredAfterNSteps) {
  EXPECT_DOUBLE_EQ(game::approach_factor(0.2, 1), 0.2);
  EXPECT_DOUBLE_EQ(game::approach_factor(0.2, 2), 1 - 0.8 * 0.8);
  EXPECT_DOUBLE_EQ(game::approach_factor(0.5, 0), 0);
  EXPECT_DOUBLE_EQ(game::approach_factor(1, 3), 1);
  // Two steps at speed 1 cover what one step at speed 2 covers.
  double a = 100;
  // 100 goes to 75 and then 56.25; the single move below uses 1 - 0.75 * 0.75 = 0.4375 and also
  // lands on 56.25.
  for (int i = 0; i < 2; ++i) a += (0 - a) * game::approach_factor(0.25, 1);
  double b = 100;
  b += (0 - b) * game::approach_factor(0.25, 2);
  EXPECT_NEAR(a, b, 1e-12);
  EXPECT_NEAR(game::approach_factor(0.2, 1.5), 1 - std::pow(0.8, 1.5), 1e-15) << "fractional speeds";
}

// After the flag choice come a length and then a start index, in that order: (mixed, false, 99, 3)
// begins at index 3 and finds just the 5.
TEST(CountUp, SumsPartOfAnArray) {
  std::vector<double> mixed = {2, 0, 1 /* true */, 5};
  EXPECT_EQ(game::count_up(mixed), 8);
  EXPECT_EQ(game::count_up(mixed, true), 3) << "each nonzero entry counts once";
  EXPECT_EQ(game::count_up(mixed, true, 1, 2), 1);
  EXPECT_EQ(game::count_up(mixed, false, 2, 2), 6);
  EXPECT_EQ(game::count_up(mixed, false, 99, 3), 5) << "the length stops at the end";
  // Index 4 equals the size, the first start with nothing left to add.
  EXPECT_EQ(game::count_up(mixed, false, 9999, 4), 0);
  EXPECT_EQ(game::count_up(mixed, false, 9999, 10), 0) << "a start past the end";
  EXPECT_EQ(game::count_up(mixed, false, 0, 0), 0);
  EXPECT_EQ(game::count_up(std::vector<bool>{true, false, true, true}, true), 3) << "flags";
  EXPECT_EQ(game::count_up(std::vector<int>{}), 0);
}

TEST(Signs, ConvertBetweenFlagsAndDirections) {
  EXPECT_EQ(game::binary_to_sign(0), -1);
  EXPECT_EQ(game::binary_to_sign(1), 1);
  EXPECT_EQ(game::sign_to_binary(-1), 0);
  EXPECT_EQ(game::sign_to_binary(1), 1);
  for (double b : {0.0, 1.0}) EXPECT_EQ(game::sign_to_binary(game::binary_to_sign(b)), b);

  rt::rng::seed(7);
  int plus = 0, minus = 0;
  for (int i = 0; i < 2000; ++i) {
    int s = game::random_sign();
    ASSERT_TRUE(s == 1 || s == -1);
    (s > 0 ? plus : minus)++;
  }
  // An even split is 1000 with a spread of about 22, so 900 leaves ample room, and the fixed seed
  // keeps the outcome the same from run to run.
  EXPECT_GT(plus, 900);
  EXPECT_GT(minus, 900);
}

// location_order lists ids by position and get_location goes from id to position. 48 distinct
// entries plus a match for ids 0 to 47 show that the two are inverses.
TEST(LocationSort, PutsIdsInTheMenuOrder) {
  const std::vector<int>& order = game::location_order();
  ASSERT_EQ(order.size(), 48u);
  EXPECT_EQ(std::set<int>(order.begin(), order.end()).size(), 48u);
  for (int id = 0; id < 48; ++id) {
    int at = game::get_location(id);
    // Stops before a -1 is cast to size_t and used as an index.
    ASSERT_GE(at, 0) << id;
    EXPECT_EQ(order[static_cast<size_t>(at)], id);
  }
  EXPECT_EQ(game::get_location(16), 4);
  EXPECT_EQ(game::get_location(47), 47);
  EXPECT_EQ(game::get_location(48), -1);
  EXPECT_LT(global::SortByLocation(16, 4), 0) << "16 is listed before 4";
  EXPECT_GT(global::SortByLocation(4, 16), 0);
  EXPECT_EQ(global::SortByLocation(9, 9), 0);

  // Sorted in place by menu position, not by number, so 16 moves ahead of 4.
  std::vector<int> ids = {47, 4, 16, 0, 33, 18};
  game::sort_ids_by_location(ids);
  EXPECT_EQ(ids, (std::vector<int>{0, 16, 4, 18, 33, 47}));
}

TEST(Dates, MonthNameDayInTwoCharactersAndYear) {
  EXPECT_EQ(game::format_date({2025, 3, 5}), "March  5, 2025");
  EXPECT_EQ(game::format_date({2025, 12, 25}), "December 25, 2025");
  EXPECT_EQ(game::format_date({1999, 1, 1}), "January  1, 1999");
  EXPECT_EQ(game::format_date({2024, 2, 29}), "February 29, 2024");
}

// Hours 0 and 12 both read 12, and 15 becomes 3 without padding.
TEST(Times, TwelveHourClock) {
  EXPECT_EQ(game::format_time(0, 5), "12:05 AM");
  EXPECT_EQ(game::format_time(11, 59), "11:59 AM");
  EXPECT_EQ(game::format_time(12, 0), "12:00 PM");
  EXPECT_EQ(game::format_time(15, 40), "3:40 PM");
  std::string now = game::get_current_time();
  EXPECT_TRUE(now.ends_with(" AM") || now.ends_with(" PM")) << now;
}

class DateOverride : public Game {
  void options(rt::Harness::Options& o) override { o.date = "2025-03-05"; }
};

TEST_F(DateOverride, TheHarnessFixesToday) {
  EXPECT_EQ(game::get_current_date(), "March  5, 2025");
  // A first launch keeps that date in the records.
  EXPECT_EQ(h->global("GameFirstOpened").str(), "March  5, 2025");
}

TEST(DateOverrideBinary, TheCommandLineFixesToday) {
  // A new folder makes this a first launch; with an older save, GameFirstOpened could hold an
  // earlier date.
  std::string dir = rt::make_temp_dir("ng-date-");
  std::string cmd = std::string(NG_GAME_BINARY) + " --headless --frames 1 --save-dir " + dir +
                    " --date 2025-03-05 --dump GameFirstOpened 2>/dev/null";
  FILE* p = popen(cmd.c_str(), "r");
  ASSERT_NE(p, nullptr);
  std::string out;
  char buf[512];
  while (size_t n = fread(buf, 1, sizeof buf, p)) out.append(buf, n);
  EXPECT_EQ(pclose(p), 0);
  rt::remove_tree(dir);
  // With exceptions turned off, bad text yields a discarded value, so the assert below can print
  // what the game wrote.
  auto j = nlohmann::json::parse(out, nullptr, false);
  ASSERT_FALSE(j.is_discarded()) << out;
  EXPECT_EQ(j["GameFirstOpened"], "March  5, 2025");
}

}  // namespace
}  // namespace sharedtest
