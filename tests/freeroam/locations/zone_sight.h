// Lines of sight over a location's plan, for checking a room's load zones against its layout: only the
// full-height wall blocks stop a look (everything lower, the doors, the boards and the pictures may be
// seen past or opened), so a drawable that no straight line from a spot where the guard may stand reaches
// without crossing a full wall cannot be on screen there. The plan is the 32-unit grid of the walls.
#pragma once

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace zonesight {

struct Box {
  double x0 = 0, y0 = 0, x1 = 0, y1 = 0;  // left, top, right, bottom
  bool overlaps(const Box& o) const { return x0 < o.x1 && o.x0 < x1 && y0 < o.y1 && o.y0 < y1; }
  bool holds(double x, double y) const { return x >= x0 && x < x1 && y >= y0 && y < y1; }
};

// The cells of the plan that stop a look.
struct Plan {
  static constexpr double kCell = 32;
  int w = 0, h = 0;
  std::vector<char> wall;  // w * h, row by row

  bool blocks(int c, int r) const { return c >= 0 && r >= 0 && c < w && r < h && wall[r * w + c]; }
  bool blocks_at(double x, double y) const {
    return blocks(static_cast<int>(std::floor(x / kCell)), static_cast<int>(std::floor(y / kCell)));
  }

  // Whether the segment from (ax, ay) reaches the cell holding (bx, by) without crossing a wall cell on
  // the way (the cell of the end itself does not count, so a wall's face is seen when its cell is reached).
  // Every cell the segment crosses is visited; a look exactly through a corner passes unless both cells
  // beside the corner are walls.
  bool sees(double ax, double ay, double bx, double by) const {
    int c = static_cast<int>(std::floor(ax / kCell)), r = static_cast<int>(std::floor(ay / kCell));
    const int ec = static_cast<int>(std::floor(bx / kCell)), er = static_cast<int>(std::floor(by / kCell));
    const double dx = bx - ax, dy = by - ay;
    const int sc = dx > 0 ? 1 : -1, sr = dy > 0 ? 1 : -1;
    const double inf = 1e30;
    double tdx = dx != 0 ? kCell / std::fabs(dx) : inf, tdy = dy != 0 ? kCell / std::fabs(dy) : inf;
    double tx = dx != 0 ? ((sc > 0 ? (c + 1) * kCell - ax : ax - c * kCell) / std::fabs(dx)) : inf;
    double ty = dy != 0 ? ((sr > 0 ? (r + 1) * kCell - ay : ay - r * kCell) / std::fabs(dy)) : inf;
    for (;;) {
      if (c == ec && r == er) return true;
      if (blocks(c, r)) return false;
      if (std::min(tx, ty) > 1) return true;  // the end lies in this cell after all (rounding)
      if (std::fabs(tx - ty) < 1e-9) {
        // Exactly through a corner: stopped only when both cells beside it are walls.
        if (blocks(c + sc, r) && blocks(c, r + sr)) return false;
        c += sc, r += sr;
        tx += tdx, ty += tdy;
      } else if (tx < ty) {
        c += sc;
        tx += tdx;
      } else {
        r += sr;
        ty += tdy;
      }
    }
  }
};

struct Zone {
  int id = 0;
  Box box;
  std::vector<int> hides;
};

struct Drawable {
  std::string name;  // for the message: type and position
  Box box;
  bool wall = false;  // a full wall: its own cells are its faces
};

// A drawable that a hidden zone hides while it can be seen from a spot of the zone the guard is in.
struct Leak {
  int zone = 0;
  double from_x = 0, from_y = 0;
  std::string what;
};

// The zones that hold the box (the members' rule: the boxes overlap).
inline std::vector<int> zones_of(const Box& b, const std::vector<Zone>& zones) {
  std::vector<int> out;
  for (const Zone& z : zones)
    if (z.box.overlaps(b)) out.push_back(z.id);
  return out;
}

// The points of a drawable that a look may reach: a lattice over its box, inset a unit, leaving out the
// points under a wall unless it is the wall.
inline std::vector<std::pair<double, double>> sample_points(const Drawable& d, const Plan& plan) {
  std::vector<std::pair<double, double>> out;
  const double step = 16;
  const double x0 = d.box.x0 + 1, x1 = d.box.x1 - 1, y0 = d.box.y0 + 1, y1 = d.box.y1 - 1;
  const int nx = std::max(1, static_cast<int>(std::ceil((x1 - x0) / step))), ny = std::max(1, static_cast<int>(std::ceil((y1 - y0) / step)));
  for (int i = 0; i <= nx; ++i)
    for (int j = 0; j <= ny; ++j) {
      const double x = x1 > x0 ? x0 + (x1 - x0) * i / nx : (d.box.x0 + d.box.x1) / 2;
      const double y = y1 > y0 ? y0 + (y1 - y0) * j / ny : (d.box.y0 + d.box.y1) / 2;
      if (!d.wall && plan.blocks_at(x, y)) continue;
      out.emplace_back(x, y);
    }
  return out;
}

// Every drawable that the zone table hides from a spot where the guard may stand (given as points, each
// counted in every zone that holds it) while a line of sight reaches it. A drawable held by a zone that
// stays shown, or by no zone, is always drawn and so never leaks.
inline std::vector<Leak> leaks(const Plan& plan, const std::vector<Zone>& zones, const std::vector<Drawable>& drawables,
                               const std::vector<std::pair<double, double>>& stands) {
  std::vector<Leak> out;
  std::vector<std::vector<int>> member(drawables.size());
  for (size_t i = 0; i < drawables.size(); ++i) member[i] = zones_of(drawables[i].box, zones);
  std::vector<std::vector<std::pair<double, double>>> points(drawables.size());
  for (size_t i = 0; i < drawables.size(); ++i) points[i] = sample_points(drawables[i], plan);
  for (const Zone& z : zones) {
    std::vector<std::pair<double, double>> from;
    for (const auto& p : stands)
      if (z.box.holds(p.first, p.second)) from.push_back(p);
    const auto hidden = [&](int id) {
      for (int hz : z.hides)
        if (hz == id) return true;
      return false;
    };
    for (size_t i = 0; i < drawables.size(); ++i) {
      if (member[i].empty()) continue;
      bool shown = false;
      for (int id : member[i]) shown = shown || !hidden(id);
      if (shown) continue;
      bool found = false;
      for (const auto& f : from) {
        for (const auto& p : points[i])
          if (plan.sees(f.first, f.second, p.first, p.second)) {
            out.push_back({z.id, f.first, f.second, drawables[i].name});
            found = true;
            break;
          }
        if (found) break;
      }
    }
  }
  return out;
}

}  // namespace zonesight
