// Numbers, colours and the random engine.
#include "runtime/math.h"

#include <chrono>

namespace rt {

// Provides rounding, degree trigonometry on a y-down screen, colour mixing and random numbers. The
// trigonometric helpers convert to radians and snap sine and cosine near 0, 1 and -1, and the
// length helpers build on those. Random calls share one engine, so each draw shifts the results of
// later ones, and a repeatable run needs the same calls in the same order after seeding.
double round_even(double v) {
  if (!std::isfinite(v)) return v;
  return std::nearbyint(v);  // the default rounding mode is to nearest, ties to even
}

namespace {
// Exact values at the multiples of 90 degrees, so that turned corners land on whole numbers.
double snap(double v) {
  // Pi is not exact in a double, so the cosine of 90 degrees comes out near 6e-17; this turns it
  // into 0.
  if (std::fabs(v) < 1e-15) return 0.0;
  if (std::fabs(v - 1.0) < 1e-15) return 1.0;
  if (std::fabs(v + 1.0) < 1e-15) return -1.0;
  return v;
}
}  // namespace

// Most instances never turn: an angle of 0 skips the library call (the snapped results are these).
double dsin(double deg) {
  if (deg == 0) return 0.0;
  return snap(std::sin(degtorad(deg)));
}
double dcos(double deg) {
  if (deg == 0) return 1.0;
  return snap(std::cos(degtorad(deg)));
}
double dtan(double deg) {
  return std::tan(degtorad(deg));
}
double darctan2(double y, double x) {
  return radtodeg(std::atan2(y, x));
}

double point_direction(double x1, double y1, double x2, double y2) {
  double d = radtodeg(std::atan2(-(y2 - y1), x2 - x1));
  // atan2 gives -180..180: a target straight below yields -90, returned as 270.
  return d < 0 ? d + 360.0 : d;
}

double point_distance(double x1, double y1, double x2, double y2) {
  return std::hypot(x2 - x1, y2 - y1);
}

double point_distance_3d(double x1, double y1, double z1, double x2, double y2, double z2) {
  return std::sqrt((x2 - x1) * (x2 - x1) + (y2 - y1) * (y2 - y1) + (z2 - z1) * (z2 - z1));
}

double lengthdir_x(double len, double dir) {
  return len * dcos(dir);
}
double lengthdir_y(double len, double dir) {
  return -len * dsin(dir);
}

double angle_difference(double a, double b) {
  // Shifting by 180 before the wrap picks the short way round: for 10 and 350, -160 wraps to 200
  // and the result is 20.
  double d = fmod_floor(a - b + 180.0, 360.0) - 180.0;
  return d;
}

double fmod_floor(double v, double m) {
  if (m == 0) return 0;
  double r = std::fmod(v, m);
  // std::fmod takes the sign of v, so -30 by 360 leaves -30 and becomes 330 here.
  if (r != 0 && ((r < 0) != (m < 0))) r += m;
  return r;
}

long long imod_floor(long long v, long long m) {
  if (m == 0) return 0;
  long long r = v % m;
  if (r != 0 && ((r < 0) != (m < 0))) r += m;
  return r;
}

int make_colour_hsv(double h, double s, double v) {
  double hh = fmod_floor(h, 256.0) / 255.0 * 6.0, ss = clamp(s, 0, 255) / 255.0,
         vv = clamp(v, 0, 255) / 255.0;
  // Hue 255 gives hh = 6, which the remainder folds back to sector 0, the same red as hue 0.
  int i = static_cast<int>(std::floor(hh)) % 6;
  double f = hh - std::floor(hh);
  double p = vv * (1 - ss), q = vv * (1 - ss * f), t = vv * (1 - ss * (1 - f));
  double r = 0, g = 0, b = 0;
  switch (i) {
    case 0:
      r = vv, g = t, b = p;
      break;
    case 1:
      r = q, g = vv, b = p;
      break;
    case 2:
      r = p, g = vv, b = t;
      break;
    case 3:
      r = p, g = q, b = vv;
      break;
    case 4:
      r = t, g = p, b = vv;
      break;
    default:
      r = vv, g = p, b = q;
      break;
  }
  return make_colour_rgb(static_cast<int>(r * 255 + 0.5), static_cast<int>(g * 255 + 0.5),
                         static_cast<int>(b * 255 + 0.5));
}

int merge_colour(int a, int b, double t) {
  // Channels are mixed one by one so that none carries into its neighbour; t outside 0..1 gives an
  // end colour.
  auto mix = [t](int x, int y) { return static_cast<int>(std::lround(x + (y - x) * clamp(t, 0, 1))); };
  return make_colour_rgb(mix(colour_get_red(a), colour_get_red(b)),
                         mix(colour_get_green(a), colour_get_green(b)),
                         mix(colour_get_blue(a), colour_get_blue(b)));
}

namespace rng {
namespace {
uint64_t g_seed = 0x6e6967687447ULL;
bool g_given = false;
// Only a run with a given seed reads these two; seed_session restarts the count, so the same
// reseeds follow again.
uint64_t g_start = 0, g_reseeds = 0;
std::mt19937_64& eng() {
  static std::mt19937_64 e(g_seed);
  return e;
}
}  // namespace
void seed(uint64_t s) {
  g_seed = s;
  eng().seed(s);
}
uint64_t current_seed() {
  return g_seed;
}
void seed_session(uint64_t s, bool given) {
  g_given = given;
  g_start = s;
  g_reseeds = 0;
  seed(s);
}
void randomize() {
  if (!g_given) {
    seed(static_cast<uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count()));
    return;
  }
  // A splitmix step of the start seed and the count: each reseed of a seeded run differs, repeatably.
  uint64_t z = g_start + 0x9e3779b97f4a7c15ULL * ++g_reseeds;
  z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
  z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
  seed(z ^ (z >> 31));
}
std::mt19937_64& engine() {
  return eng();
}
}  // namespace rng

namespace {
// 53 random bits as a real in [0, 1).
double unit() {
  // The largest 53-bit value is one less than the divisor, so the result stays below 1.
  return static_cast<double>(rng::engine()() >> 11) * (1.0 / 9007199254740992.0);
}
}  // namespace

double random(double n) {
  return unit() * n;
}
double random_range(double a, double b) {
  return a + unit() * (b - a);
}

long long irandom(long long n) {
  if (n <= 0) {
    // Zero returns without a draw, leaving the engine where it was; a negative n mirrors the
    // range, so -3 gives -3..0.
    if (n == 0) return 0;
    return -irandom(-n);
  }
  std::uniform_int_distribution<long long> d(0, n);
  return d(rng::engine());
}

long long irandom_range(long long a, long long b) {
  // The distribution requires its lower bound first.
  if (a > b) std::swap(a, b);
  std::uniform_int_distribution<long long> d(a, b);
  return d(rng::engine());
}

}  // namespace rt
