/*
 * Turns bounding boxes into grids of blocked cells, searches those grids with A* and moves things
 * through the map. A grid is created free, has boxes blocked into it and is then read by the
 * planner, which treats cells off the grid as blocked. Grids built for a family are shared through
 * a mutex-guarded list of weak pointers, while the planner's working memory is kept per thread. A
 * planned path goes to a follower that is stepped repeatedly until it reports false. The steering
 * step at the end uses no grid and tests the instance's mask directly.
 */
#include "runtime/pathfinding.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <mutex>

#include "runtime/collision.h"
#include "runtime/math.h"
#include "runtime/world.h"

namespace rt {

double Path::length() const {
  double n = 0;
  for (size_t i = 1; i < points.size(); ++i)
    n += std::hypot(points[i][0] - points[i - 1][0], points[i][1] - points[i - 1][1]);
  return n;
}

PathGrid path_grid_create(double left, double top, int columns, int rows, double cell) {
  PathGrid g;
  g.left = left;
  g.top = top;
  // A cell size that is zero, negative or NaN becomes 1, because later code divides by it.
  g.cell = cell > 0 ? cell : 1;
  g.columns = std::max(0, columns);
  g.rows = std::max(0, rows);
  g.blocked.assign(static_cast<size_t>(g.columns) * static_cast<size_t>(g.rows), 0);
  return g;
}

void path_grid_block_box(PathGrid& g, double l, double t, double r, double b) {
  if (!(l <= r) || !(t <= b) || g.columns == 0 || g.rows == 0) return;  // NaN boxes block nothing
  // Cells [c, c + 1) whose open span meets the box's open span: a box ending on an edge leaves the next.
  auto first = [&](double lo, double origin, int count) {
    const double c = std::floor((lo - origin) / g.cell);
    return static_cast<int>(std::clamp(c, 0.0, static_cast<double>(count)));
  };
  auto last = [&](double hi, double origin, int count) {
    const double c = std::ceil((hi - origin) / g.cell) - 1;
    return static_cast<int>(std::clamp(c, -1.0, static_cast<double>(count - 1)));
  };
  // On a cell edge the span formulas give nothing: at 32 with cells of 16, first is 2 and last is
  // 1. Looking up the cells of the two corners avoids that.
  if (l == r || t == b) {
    // A box of no width or height still blocks the cells it runs through.
    int cx0, cy0, cx1, cy1;
    if (!path_grid_cell_of(g, l, t, cx0, cy0) || !path_grid_cell_of(g, r, b, cx1, cy1)) return;
    for (int y = cy0; y <= cy1; ++y)
      for (int x = cx0; x <= cx1; ++x) g.blocked[static_cast<size_t>(y) * g.columns + x] = 1;
    return;
  }
  const int x0 = first(l, g.left, g.columns), x1 = last(r, g.left, g.columns);
  const int y0 = first(t, g.top, g.rows), y1 = last(b, g.top, g.rows);
  for (int y = y0; y <= y1; ++y)
    for (int x = x0; x <= x1; ++x) g.blocked[static_cast<size_t>(y) * g.columns + x] = 1;
}

bool path_grid_cell_of(const PathGrid& g, double x, double y, int& cx, int& cy) {
  const double fx = std::floor((x - g.left) / g.cell), fy = std::floor((y - g.top) / g.cell);
  // Written as a negated conjunction so that NaN fails too; the casts below then only see values
  // that fit. On false, cx and cy are left unwritten.
  if (!(fx >= 0 && fy >= 0 && fx < g.columns && fy < g.rows)) return false;
  cx = static_cast<int>(fx);
  cy = static_cast<int>(fy);
  return true;
}

bool path_grid_blocked_at(const PathGrid& g, double x, double y) {
  int cx, cy;
  return !path_grid_cell_of(g, x, y, cx, cy) || g.blocked_cell(cx, cy);
}

namespace {

// Equality is exact and includes the order of the boxes, so a member that moved at all leads to a
// different grid.
struct GridKey {
  double left, top, cell;
  int columns, rows;
  const TypeInfo* family;
  std::vector<std::array<double, 4>> boxes;
  bool operator==(const GridKey&) const = default;
};

// The weak pointer lets a grid die with its last holder; this list never keeps one alive.
struct SharedGrid {
  GridKey key;
  std::weak_ptr<const PathGrid> grid;
};

std::mutex& shared_lock() {
  static std::mutex m;
  return m;
}
std::vector<SharedGrid>& shared_grids() {
  static std::vector<SharedGrid> v;
  return v;
}

}  // namespace

std::shared_ptr<const PathGrid> path_grid_for_family(double left, double top, int columns, int rows, double cell,
                                                     TypeInfo& family) {
  GridKey key{left, top, cell, columns, rows, &family, {}};
  for (Instance* inst : World::get().collect(family))
    key.boxes.push_back({bbox_left(*inst), bbox_top(*inst), bbox_right(*inst), bbox_bottom(*inst)});
  // Held through the build as well, so a second caller with the same key waits and then finds the
  // finished grid.
  std::lock_guard<std::mutex> hold(shared_lock());
  std::vector<SharedGrid>& kept = shared_grids();
  std::erase_if(kept, [](const SharedGrid& s) { return s.grid.expired(); });
  for (const SharedGrid& s : kept)
    if (s.key == key)
      if (auto g = s.grid.lock()) return g;
  auto grid = std::make_shared<PathGrid>(path_grid_create(left, top, columns, rows, cell));
  for (const auto& b : key.boxes) path_grid_block_box(*grid, b[0], b[1], b[2], b[3]);
  // The key is moved only now because the loop above still reads its boxes.
  kept.push_back({std::move(key), grid});
  return grid;
}

namespace {

// The planner's working state, one record a cell (kept together: a plan reads them all at once), kept
// between plans and cleared by a generation stamp.
struct Scratch {
  struct Cell {
    float g;
    int32_t parent;
    uint32_t seen;    // generation at which g and parent were set
    uint32_t closed;  // generation at which the cell was expanded
  };
  std::vector<Cell> cells;
  uint32_t generation = 0;
  struct Node {
    float f, g;
    int32_t cell;
  };
  std::vector<Node> heap;

  // Cells stamped by earlier plans never equal the new generation, so nothing needs clearing
  // between plans. Stamp 0 is kept to mean never, which is why a wrapped counter restarts at 1.
  void prepare(size_t count) {
    if (cells.size() < count) {
      cells.assign(count, Cell{0, -1, 0, 0});
      generation = 0;
    }
    if (++generation == 0) {  // wrapped: every old stamp must go
      for (Cell& c : cells) c.seen = c.closed = 0;
      generation = 1;
    }
    heap.clear();
  }
};

// Lowest f first; of equal f the one further along (larger g), which keeps open ground from fanning out.
bool heap_after(const Scratch::Node& a, const Scratch::Node& b) {
  return a.f > b.f || (a.f == b.f && a.g < b.g);
}

constexpr float kDiagonal = 1.41421356f;

// Cost of the way over open ground with diagonal steps: for 5 and 2 it is 3 + 2 * 1.414, about
// 5.83. It does not overestimate four-way movement either, where the same offset costs 7.
float octile(int dx, int dy) {
  dx = std::abs(dx);
  dy = std::abs(dy);
  return static_cast<float>(std::max(dx, dy) - std::min(dx, dy)) + kDiagonal * static_cast<float>(std::min(dx, dy));
}

}  // namespace

bool path_plan(const PathGrid& grid, double x1, double y1, double x2, double y2, bool diagonal, Path& out) {
  out.points.clear();
  int sx, sy, ex, ey;
  if (!path_grid_cell_of(grid, x1, y1, sx, sy) || !path_grid_cell_of(grid, x2, y2, ex, ey)) return false;
  if (grid.blocked_cell(sx, sy) || grid.blocked_cell(ex, ey)) return false;
  const int cols = grid.columns;
  const int32_t start = sy * cols + sx, goal = ey * cols + ex;
  if (start != goal) {
    // One per thread, so plans on different threads do not disturb each other and memory is
    // reused.
    thread_local Scratch s;
    s.prepare(grid.blocked.size());
    const uint32_t gen = s.generation;
    s.cells[start] = {0, -1, gen, 0};
    s.heap.push_back({octile(ex - sx, ey - sy), 0, start});
    bool found = false;
    // The four straight steps come first; the loop bound and the k >= 4 tests depend on this
    // order.
    static constexpr int kDx[8] = {1, -1, 0, 0, 1, 1, -1, -1};
    static constexpr int kDy[8] = {0, 0, 1, -1, 1, -1, 1, -1};
    while (!s.heap.empty()) {
      std::pop_heap(s.heap.begin(), s.heap.end(), heap_after);
      const Scratch::Node n = s.heap.back();
      s.heap.pop_back();
      // A cell reached again more cheaply is pushed a second time, and its older entry is dropped
      // here.
      if (s.cells[n.cell].closed == gen) continue;
      s.cells[n.cell].closed = gen;
      // The goal counts only once popped, as a cheaper route to it may still be in the heap when
      // it is first reached.
      if (n.cell == goal) {
        found = true;
        break;
      }
      const int cx = n.cell % cols, cy = n.cell / cols;
      for (int k = 0; k < (diagonal ? 8 : 4); ++k) {
        const int nx = cx + kDx[k], ny = cy + kDy[k];
        if (grid.blocked_cell(nx, ny)) continue;
        // No corner is cut: both cells beside a diagonal step are free.
        if (k >= 4 && (grid.blocked_cell(nx, cy) || grid.blocked_cell(cx, ny))) continue;
        const int32_t next = ny * cols + nx;
        Scratch::Cell& c = s.cells[next];
        if (c.closed == gen) continue;
        const float g = n.g + (k >= 4 ? kDiagonal : 1.0f);
        // The stored g means something only under the current stamp, so the stamp is compared
        // first.
        if (c.seen == gen && c.g <= g) continue;
        c.seen = gen;
        c.g = g;
        c.parent = n.cell;
        s.heap.push_back({g + octile(ex - nx, ey - ny), g, next});
        std::push_heap(s.heap.begin(), s.heap.end(), heap_after);
      }
    }
    if (!found) return false;
    // The cells back from the goal, then only the turning cells between the two ends.
    std::vector<int32_t> cells;
    for (int32_t c = goal; c != -1; c = s.cells[c].parent) cells.push_back(c);
    std::reverse(cells.begin(), cells.end());
    out.points.push_back({x1, y1});
    // For five cells in a row, i = 1 and i = 3 are kept as neighbours of the ends and i = 2 is
    // dropped as straight.
    for (size_t i = 1; i + 1 < cells.size(); ++i) {
      const int32_t a = cells[i - 1], b = cells[i], c = cells[i + 1];
      const int d1x = b % cols - a % cols, d1y = b / cols - a / cols;
      const int d2x = c % cols - b % cols, d2y = c / cols - b / cols;
      // The first and last cells' centres are left out for the exact ends; a cell next to them is kept
      // so that the step out of an end cell goes where the grid allows.
      if (d1x == d2x && d1y == d2y && i != 1 && i + 2 != cells.size()) continue;
      out.points.push_back({grid.left + (b % cols + 0.5) * grid.cell, grid.top + (b / cols + 0.5) * grid.cell});
    }
  } else {
    out.points.push_back({x1, y1});
  }
  out.points.push_back({x2, y2});
  return true;
}

void path_follow_start(PathFollower& f, Path path, double speed) {
  f.path = std::move(path);
  f.speed = speed;
  // Point 0 is taken as where the walker already stands; the position is not set to it.
  f.next = 1;
  f.moving = !f.path.empty();
}

void path_follow_stop(PathFollower& f) {
  f.path.points.clear();
  f.moving = false;
  f.next = 0;
}

bool path_follow_step(PathFollower& f, double& x, double& y) {
  if (!f.moving) return false;
  double left = f.speed;
  // Distance left over at a point is spent on the next segment: with speed 5 and 3 units to a
  // turn, 2 go beyond it.
  while (left > 0 && f.next < f.path.points.size()) {
    const double tx = f.path.points[f.next][0], ty = f.path.points[f.next][1];
    const double d = std::hypot(tx - x, ty - y);
    if (d <= left) {
      x = tx;
      y = ty;
      left -= d;
      ++f.next;
      continue;
    }
    // Here d is greater than left, which is above zero, so the division is sound.
    x += (tx - x) / d * left;
    y += (ty - y) / d * left;
    left = 0;
  }
  if (f.next >= f.path.points.size()) f.moving = false;
  return f.moving;
}

bool step_toward_avoiding(Instance& inst, double tx, double ty, double step, TypeInfo& family,
                          SteerMemory& memory) {
  const double d = point_distance(inst.x, inst.y, tx, ty);
  if (d == 0) return true;
  if (!(step > 0) || !(d > 0)) return false;  // no step, or a point that is not a number
  if (d <= step && !place_meeting(inst, tx, ty, family)) {
    inst.x = tx;
    inst.y = ty;
    memory.side = 0;
    return true;
  }
  const double straight = point_direction(inst.x, inst.y, tx, ty);
  // Capped at the distance, so a step does not overshoot a near point that is itself occupied.
  const double len = std::min(step, d);
  auto try_heading = [&](double dir) {
    const double nx = inst.x + lengthdir_x(len, dir), ny = inst.y + lengthdir_y(len, dir);
    if (place_meeting(inst, nx, ny, family)) return false;
    inst.x = nx;
    inst.y = ny;
    return true;
  };
  if (try_heading(straight)) {
    memory.side = 0;
    return false;
  }
  // All twelve turns on the remembered side are tried before the other side, so a free turn of 150
  // degrees there wins over 15 degrees on the other.
  const int first = memory.side != 0 ? memory.side : 1;
  for (int side : {first, -first})
    for (int turn = 15; turn <= 180; turn += 15)
      if (try_heading(straight + side * turn)) {
        memory.side = side;
        return false;
      }
  return false;
}

}  // namespace rt
