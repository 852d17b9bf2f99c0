// Numbers the game shares: rounding half to even, degree trigonometry with y down, 24-bit colours with
// red in the low byte, and the one seedable random engine behind every random call.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <random>
#include <vector>

#include "runtime/whole_number.h"

namespace rt {

// round: an exact half goes to the even neighbour (0.5 -> 0, 1.5 -> 2, 2.5 -> 2, -0.5 -> 0).
double round_even(double v);
// iround: round_even clamped into int's range (NaN gives 0).
inline int iround(double v) {
  return saturate<int>(round_even(v));
}

constexpr double kPi = 3.14159265358979323846;
inline double degtorad(double d) {
  return d * kPi / 180.0;
}
inline double radtodeg(double r) {
  return r * 180.0 / kPi;
}
double dsin(double deg);
double dcos(double deg);
double dtan(double deg);
double darctan2(double y, double x);
// Direction from (x1, y1) to (x2, y2) in degrees 0..360, counter-clockwise on a y-down screen.
double point_direction(double x1, double y1, double x2, double y2);
double point_distance(double x1, double y1, double x2, double y2);
double point_distance_3d(double x1, double y1, double z1, double x2, double y2, double z2);
// The offset of a point at distance len in direction dir: (len cos dir, -len sin dir).
double lengthdir_x(double len, double dir);
double lengthdir_y(double len, double dir);
// Signed difference from angle a to angle b, in -180..180.
double angle_difference(double a, double b);
inline double lerp(double a, double b, double t) {
  return a + (b - a) * t;
}
inline double clamp(double v, double lo, double hi) {
  return std::min(std::max(v, lo), hi);
}
inline double sign(double v) {
  return (v > 0) - (v < 0);
}
// Remainder with the sign of the divisor (always in [0, m) for m > 0).
double fmod_floor(double v, double m);
long long imod_floor(long long v, long long m);

// Colours: r | g << 8 | b << 16.
constexpr int make_colour_rgb(int r, int g, int b) {
  return (r & 255) | ((g & 255) << 8) | ((b & 255) << 16);
}
constexpr int colour_get_red(int c) {
  return c & 255;
}
constexpr int colour_get_green(int c) {
  return (c >> 8) & 255;
}
constexpr int colour_get_blue(int c) {
  return (c >> 16) & 255;
}
// #RRGGBB written as a number 0xRRGGBB, turned into the game's colour form.
constexpr int hex_colour(int rrggbb) {
  return make_colour_rgb((rrggbb >> 16) & 255, (rrggbb >> 8) & 255, rrggbb & 255);
}
int make_colour_hsv(double h, double s, double v);  // each 0..255
int merge_colour(int a, int b, double t);

constexpr int c_white = 0xFFFFFF, c_black = 0, c_red = 0x0000FF, c_lime = 0x00FF00, c_blue = 0xFF0000;
constexpr int c_yellow = 0x00FFFF, c_aqua = 0xFFFF00, c_fuchsia = 0xFF00FF, c_gray = 0x808080;
constexpr int c_dkgray = 0x404040, c_ltgray = 0xC0C0C0, c_silver = 0xC0C0C0, c_orange = 0x40A0FF;

// The game's random engine.
namespace rng {
void seed(uint64_t s);
uint64_t current_seed();
// Seeds a session's start: given is true when the seed came from the command line (a repeatable run).
void seed_session(uint64_t s, bool given);
// Reseeds from the clock; in a repeatable run, from the start seed and the number of reseeds so far.
void randomize();
std::mt19937_64& engine();
}  // namespace rng

double random(double n);                            // real in [0, n)
double random_range(double a, double b);            // real in [a, b)
long long irandom(long long n);                     // integer in [0, n] inclusive
long long irandom_range(long long a, long long b);  // integer in [a, b] inclusive
template <class T>
const T& choose(const std::vector<T>& options) {
  return options[static_cast<size_t>(irandom(static_cast<long long>(options.size()) - 1))];
}
template <class T>
T choose(std::initializer_list<T> options) {
  return *(options.begin() + irandom(static_cast<long long>(options.size()) - 1));
}
template <class T>
void shuffle(std::vector<T>& v) {
  for (size_t i = v.size(); i > 1; --i)
    std::swap(v[i - 1], v[static_cast<size_t>(irandom(static_cast<long long>(i) - 1))]);
}

}  // namespace rt
