// Sinnet.
#include "roster/vents/sinnet.h"

#include <cmath>
#include <vector>

#include "foundation/animatronic_ids.h"
#include "office/monitor/vents.h"
#include "runtime/math.h"

namespace game {

namespace {

constexpr VentStep kRight{1, 0}, kLeft{-1, 0}, kUp{0, -1}, kDown{0, 1};

// The two openings lie under columns -1 and 1 of the bottom row.
bool into_office(int vx, int vy, const VentStep& s) {
  return s == kDown && vy == kVentMaxY && (vx == -1 || vx == 1);
}

// The office step is tested first because it leaves the grid and would fail the bounds check. The
// lure's own cell is refused as a target.
bool possible(int vx, int vy, int lure_x, int lure_y, const VentStep& s) {
  if (into_office(vx, vy, s)) return true;
  int nx = vx + s.dx, ny = vy + s.dy;
  if (nx < kVentMinX || nx > kVentMaxX || ny < kVentMinY || ny > kVentMaxY) return false;
  return nx != lure_x || ny != lure_y;
}

double score(int vx, int vy, int lure_x, int lure_y, const VentStep& s) {
  // The distance to the lure after the step, so a higher score means fleeing further from it.
  double d = std::hypot(vx + s.dx - lure_x, vy + s.dy - lure_y);
  // Heading for the office counts for a little more, unless along an outer column.
  if (s == kDown && vx != kVentMinX && vx != kVentMaxX) d += 1;
  return d;
}

}  // namespace

// With the lure two cells straight above on an inner column and all ways open, right and left each
// score about 2.24 and down scores 3 + 1 = 4, so it goes down.
VentStep sinnet_step(int vx, int vy, int lure_x, int lure_y) {
  auto can = [&](const VentStep& s) { return possible(vx, vy, lure_x, lure_y, s); };
  // On the lure itself no direction leads away better than another, so an open one is picked at
  // random.
  if (vx == lure_x && vy == lure_y) {
    std::vector<VentStep> ways;
    for (const VentStep& s : {kLeft, kRight, kUp, kDown})
      if (can(s)) ways.push_back(s);
    return ways.empty() ? VentStep{} : rt::choose(ways);
  }
  if (into_office(vx, vy, kDown)) return kDown;
  const VentStep* chosen = nullptr;
  double best = 0;
  if (can(kRight)) {
    chosen = &kRight;
    best = score(vx, vy, lure_x, lure_y, kRight);
  }
  if (can(kLeft)) {
    double s = score(vx, vy, lure_x, lure_y, kLeft);
    // On a tie, left wins from the middle or the right half; from the left half the step right
    // stands.
    if (!chosen || s > best || (s == best && vx >= 0)) {
      chosen = &kLeft;
      best = s;
    }
  }
  if (can(kDown)) {
    double s = score(vx, vy, lure_x, lure_y, kDown);
    // Down also wins a tie.
    if (!chosen || s >= best) chosen = &kDown;
  }
  if (chosen) return *chosen;
  // Up is not scored: it is taken only when right, left and down are all closed.
  return can(kUp) ? kUp : VentStep{};
}

oSinnet::oSinnet() : VentCrawler(anim::Sinnet) {}

void oSinnet::set_up() {
  VentX = static_cast<int>(rt::irandom_range(-1, 1));
  VentY = kVentMinY;
}

void oSinnet::move() {
  VentStep s = sinnet_step(VentX, VentY, global::AudioLureX, global::AudioLureY);
  VentX += s.dx;
  VentY += s.dy;
}

}  // namespace game
