// Numbers from outside that become integers or enums: the one checked conversion, each way in that uses
// it (the registry, instance fields, the input script), the clamp for arithmetic, and the sanitizer that
// would catch an unchecked cast.
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <limits>

#include "core_objects.h"
#include "runtime/game.h"
#include "runtime/math.h"
#include "runtime/reflect.h"
#include "runtime/whole_number.h"

using namespace rt;
using namespace coretest;

namespace {

// NaN compares false with every number, so a check written as "below the minimum or above the
// maximum" would let it through. That is why it stands beside the infinities in the tables below.
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

// The numbers that have no int: each must be refused with its own text and the range.
struct Bad {
  // The number handed in. Each row is either outside int or has a fraction.
  double v;
  // The number as the error message must print it; it also labels the row when a check fails.
  const char* shown;
};
// 2147483648 and -2147483649 lie one step outside int and are exact as doubles, so they test the
// limits themselves. 2.5 and -0.25 are inside the range and fail only for their fraction; a plain
// cast would turn them into 2 and 0.
const Bad kNoInt[] = {{kNaN, "nan"},
                      {kInf, "inf"},
                      {-kInf, "-inf"},
                      {1e300, "1e+300"},
                      {-1e300, "-1e+300"},
                      {2147483648.0, "2147483648"},
                      {-2147483649.0, "-2147483649"},
                      {2.5, "2.5"},
                      {-0.25, "-0.25"}};

TEST(WholeNumber, RefusesWhatAnIntCannotHoldNamingTheValueAndTheRange) {
  for (const Bad& b : kNoInt) {
    SCOPED_TRACE(b.shown);
    // 77 matches no row, even truncated, so a write before the refusal would show.
    int out = 77;
    std::string err;
    EXPECT_FALSE(whole_number(b.v, out, err, "Difficulty"));
    EXPECT_EQ(out, 77) << "a refused number leaves the target alone";
    EXPECT_EQ(
        err, std::string("Difficulty: ") + b.shown + " is not a whole number from -2147483648 to 2147483647");
  }
}

// Both limits are inclusive, and the accepted range follows the type of the target, not always
// int.
TEST(WholeNumber, TakesEveryWholeNumberUpToTheLimitsOfItsType) {
  int i = 0;
  std::string err;
  // The name and the limits are left to their defaults here.
  ASSERT_TRUE(whole_number(2147483647.0, i, err));
  EXPECT_EQ(i, INT_MAX);
  ASSERT_TRUE(whole_number(-2147483648.0, i, err));
  EXPECT_EQ(i, INT_MIN);
  // Negative zero equals zero, so it counts as whole and must not be refused for its sign.
  ASSERT_TRUE(whole_number(-0.0, i, err));
  EXPECT_EQ(i, 0);
  // The 64-bit limits have no exact double: 2^63 is one past the largest long long and must be refused.
  long long ll = 0;
  EXPECT_FALSE(whole_number(9223372036854775808.0, ll, err));
  ASSERT_TRUE(whole_number(-9223372036854775808.0, ll, err));
  EXPECT_EQ(ll, LLONG_MIN);
  // Doubles just below 2^63 are 1024 apart, so this is 2^63 - 1024. LLONG_MAX itself rounds up to
  // 2^63 as a double, so comparing with "at most the maximum" would wrongly accept 2^63.
  ASSERT_TRUE(whole_number(9223372036854774784.0, ll, err)) << "the largest double below 2^63";
  unsigned long long ull = 0;
  // This is 2^64, one past the largest unsigned value; -1 below must be refused rather than wrap
  // round to that largest value.
  EXPECT_FALSE(whole_number(18446744073709551616.0, ull, err));
  EXPECT_FALSE(whole_number(-1.0, ull, err));
  unsigned char byte = 0;
  // 256 would wrap to 0 in an unsigned char of eight bits.
  EXPECT_FALSE(whole_number(256.0, byte, err));
  ASSERT_TRUE(whole_number(255.0, byte, err));
  EXPECT_EQ(byte, 255);
}

enum class Shade : int { Black = 0, Grey = 1, White = 2 };

// The underlying int could hold 3, so the caller passes the first and last enumerator as the
// limits, and the message names those instead of the limits of int.
TEST(WholeNumber, AnEnumTakesOnlyItsOwnRange) {
  Shade s = Shade::Grey;
  std::string err;
  ASSERT_TRUE(whole_number(2.0, s, err, "Shade", 0, 2));
  EXPECT_EQ(s, Shade::White);
  EXPECT_FALSE(whole_number(3.0, s, err, "Shade", 0, 2));
  EXPECT_EQ(err, "Shade: 3 is not a whole number from 0 to 2");
  EXPECT_FALSE(whole_number(kNaN, s, err, "Shade", 0, 2));
  // White comes from the accepted 2; neither the 3 nor the NaN after it has changed the target.
  EXPECT_EQ(s, Shade::White);
}

// Unlike whole_number, saturate has no failure result: it drops the fraction toward zero and
// clamps. So -7.9 gives -7, not -8, and 9.3e18, just above 2^63, gives LLONG_MAX. NaN lies at
// neither end and becomes 0.
TEST(Saturate, ClampsArithmeticIntoTheTypeAndSendsNaNToZero) {
  struct Case {
    double in;
    long long as_int, as_long_long;
  } cases[] = {{kNaN, 0, 0},
               {kInf, INT_MAX, LLONG_MAX},
               {-kInf, INT_MIN, LLONG_MIN},
               {1e300, INT_MAX, LLONG_MAX},
               {-1e300, INT_MIN, LLONG_MIN},
               {2147483647.9, INT_MAX, 2147483647},
               {-2147483648.5, INT_MIN, -2147483648LL},
               {9.3e18, INT_MAX, LLONG_MAX},
               {-7.9, -7, -7},
               {41.99, 41, 41}};
  for (const Case& c : cases) {
    EXPECT_EQ(saturate<int>(c.in), c.as_int) << c.in;
    EXPECT_EQ(saturate<long long>(c.in), c.as_long_long) << c.in;
  }
  // iround rounds instead of truncating, but an out-of-range result must still end at the limit of
  // int.
  EXPECT_EQ(iround(1e300), INT_MAX);
  EXPECT_EQ(iround(kNaN), 0);
  EXPECT_EQ(iround(2.5), 2) << "in range, still half to even";
}

// ---- the registry ----

int g_count = 3;
long long g_big = 4;
double g_speed = 1;

// The tests write by name through the registry and then read the variables directly, which shows
// whether a refused write touched them. Registering again before each test does not reset their
// values.
class Registry : public ::testing::Test {
 protected:
  void SetUp() override {
    reflect::global("TestCount", g_count);
    reflect::global("TestBig", g_big);
    reflect::global("TestSpeed", g_speed);
  }
};

TEST_F(Registry, AnIntegerGlobalRefusesEveryNumberWithoutAnIntAndKeepsItsValue) {
  for (const Bad& b : kNoInt) {
    SCOPED_TRACE(b.shown);
    // Set back for each row, so that one wrong write does not fail the rows after it.
    g_count = 3;
    std::string err;
    EXPECT_FALSE(reflect::set_global("TestCount", Value(b.v), &err));
    EXPECT_EQ(g_count, 3);
    // The registry puts the global's name in front; the rest is whole_number's message.
    EXPECT_EQ(err, std::string("global \"TestCount\": ") + b.shown +
                       " is not a whole number from -2147483648 to 2147483647");
  }
  std::string err;
  ASSERT_TRUE(reflect::set_global("TestCount", Value(-2147483648.0), &err)) << err;
  EXPECT_EQ(g_count, INT_MIN);
  ASSERT_TRUE(reflect::set_global("TestCount", Value(true), &err)) << "a bool still reads as 1";
  EXPECT_EQ(g_count, 1);
  EXPECT_FALSE(reflect::set_global("TestBig", Value(9223372036854775808.0), &err));
  // Still the initial 4, as this is the only write to it.
  EXPECT_EQ(g_big, 4);
}

TEST_F(Registry, ARealGlobalTakesAnyFiniteNumberButNoInfinityOrNaN) {
  std::string err;
  ASSERT_TRUE(reflect::set_global("TestSpeed", Value(1e300), &err)) << err;
  EXPECT_EQ(g_speed, 1e300);
  // -0.125 is exact in binary, so the loop can compare with == to see that each refusal keeps it.
  ASSERT_TRUE(reflect::set_global("TestSpeed", Value(-0.125), &err)) << err;
  for (double v : {kNaN, kInf, -kInf}) {
    EXPECT_FALSE(reflect::set_global("TestSpeed", Value(v), &err)) << v;
    EXPECT_EQ(g_speed, -0.125);
    EXPECT_NE(err.find("not a finite number"), std::string::npos) << err;
  }
}

TEST_F(Registry, AnArrayOfIntegersNamesTheEntryThatHasNoInt) {
  // Static because the registered name is not removed when the test ends, and a local vector would
  // be gone by then.
  static std::vector<int> levels = {1, 2, 3};
  reflect::global("TestLevels", levels);
  std::string err;
  // Entries count from 0, so the bad one is entry 1. The 5 before it is valid, yet the list must
  // stay whole: the change is all or nothing.
  EXPECT_FALSE(reflect::set_global("TestLevels", Value(ValueArray{Value(5), Value(1e300)}), &err));
  EXPECT_EQ(err,
            "global \"TestLevels\": entry 1: 1e+300 is not a whole number from -2147483648 to 2147483647");
  EXPECT_EQ(levels, (std::vector<int>{1, 2, 3}));
}

// ---- the built-in fields of an instance ----

class Fields : public ::testing::Test {
 protected:
  void SetUp() override {
    h = std::make_unique<Harness>(core_boot());
    // A fatal failure in SetUp keeps the test body from running, so the body can count on a booted
    // game.
    ASSERT_TRUE(h->boot()) << h->error();
  }
  std::unique_ptr<Harness> h;
};

// Which numbers a field takes depends on its type: sprite_index and image_blend want whole
// numbers, while x takes any finite one, even -1e300.
TEST_F(Fields, BuiltInNumberFieldsRefuseNumbersTheirTypeCannotHold) {
  auto* l = instance_create_depth<oLogger>(10, 20, 0);
  std::string err;
  EXPECT_FALSE(l->set_field("sprite_index", Value(1e300), &err));
  EXPECT_NE(err.find("1e+300 is not a whole number"), std::string::npos) << err;
  EXPECT_FALSE(l->set_field("image_blend", Value(kNaN), &err));
  EXPECT_FALSE(l->set_field("image_blend", Value(0.5), &err));
  EXPECT_FALSE(l->set_field("x", Value(kInf), &err));
  EXPECT_EQ(l->x, 10);
  ASSERT_TRUE(l->set_field("x", Value(-1e300), &err)) << err;
  EXPECT_EQ(l->x, -1e300);
  ASSERT_TRUE(l->set_field("image_blend", Value(255.0), &err)) << err;
  EXPECT_EQ(l->image_blend, 255);
}

// ---- the input script ----

TEST(InputScriptNumbers, FramesFingersAndPositionsWithoutASafeValueAreRefused) {
  struct Case {
    const char* line;
    // A part of the message that must appear; some rows stop before the upper limit.
    const char* says;
  } cases[] = {
      {"1e300 tap A", "frame: 1e+300 is not a whole number from 1 to 9223372036854775807"},
      {"nan tap A", "frame: nan is not a whole number from 1"},
      {"inf tap A", "frame: inf is not a whole number"},
      {"-inf tap A", "frame: -inf is not a whole number"},
      {"2.5 tap A", "frame: 2.5 is not a whole number"},
      {"0 tap A", "frame: 0 is not a whole number from 1"},
      {"9223372036854775808 tap A", "frame: 9.223372036854776e+18 is not a whole number"},
      {"1 touch nan 5 5", "finger: nan is not a whole number from 0 to 4"},
      {"1 touch 1e300 5 5", "finger: 1e+300 is not a whole number from 0 to 4"},
      {"1 touch 1.5 5 5", "finger: 1.5 is not a whole number from 0 to 4"},
      {"1 touch -2147483649 5 5", "finger: -2147483649 is not a whole number from 0 to 4"},
      {"1 lift inf", "finger: inf is not a whole number from 0 to 4"},
      {"1 touch 1 nan 5", "X must be a finite number"},
      {"1 mouse 5 inf", "Y must be a finite number"},
      {"1 click left -inf 3", "X must be a finite number"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    InputScript s;
    std::string err;
    // A valid line goes first, so the error must count lines and point at the second.
    EXPECT_FALSE(parse_input_script(std::string("1 press A\n") + c.line + "\n", s, err));
    EXPECT_NE(err.find("line 2: "), std::string::npos) << err;
    EXPECT_NE(err.find(c.says), std::string::npos) << err;
  }
  InputScript s;
  std::string err;
  // The late frame is written first, yet the script comes out ordered by frame number. 4 is the
  // highest finger, and huge but finite positions are allowed.
  ASSERT_TRUE(parse_input_script("9223372036854774784 tap A\n3 touch 4 -1e300 1e300\n", s, err)) << err;
  EXPECT_EQ(s.begin()->first, 3);
  EXPECT_EQ(s.rbegin()->first, 9223372036854774784L);
  EXPECT_EQ(s[3][0].finger, 4);
}

// ---- the sanitizer build ----

#ifdef NG_SANITIZE_BUILD
// Through a volatile, so that the compiler cannot fold the cast away.
int unchecked_cast(double v) {
  volatile double d = v;
  return static_cast<int>(d);
}
#endif

TEST(SanitizerBuild, AnOutOfRangeCastEndsTheProcessWithTheSanitizersReport) {
#ifdef NG_SANITIZE_BUILD
  // This style runs the test program anew for the child instead of only forking, which matters if
  // other threads are running.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  // The cast runs in a child process, so the check after it still runs here. The text is a regular
  // expression, hence the escaped plus.
  EXPECT_DEATH(unchecked_cast(1e300), "1e\\+300 is outside the range of representable values of type 'int'");
  EXPECT_EQ(unchecked_cast(12.75), 12) << "a cast in range is no report";
#else
  // Elsewhere the out-of-range cast is undefined behaviour, so there is no result to test.
  GTEST_SKIP() << "only the sanitizer build checks casts";
#endif
}

}  // namespace
