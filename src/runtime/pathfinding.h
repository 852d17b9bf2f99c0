// Path finding on a grid of square cells: grids blocked by a family's bounding boxes (shared between the
// callers that build one from the same boxes), shortest paths of straight and diagonal steps from an
// exact start to an exact end, a follower that walks a path at a set speed and stops on its end, and a
// local step toward a point that steers round a family's masks. Map space is the rooms' (y down).
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "runtime/instance.h"

namespace rt {

// A grid of columns x rows square cells of `cell` units from (left, top); a cell is blocked or free.
struct PathGrid {
  double left = 0, top = 0, cell = 1;
  int columns = 0, rows = 0;
  std::vector<uint8_t> blocked;  // row after row, 1 where blocked

  bool inside(int cx, int cy) const { return cx >= 0 && cy >= 0 && cx < columns && cy < rows; }
  // True for a blocked cell, and for every cell off the grid.
  bool blocked_cell(int cx, int cy) const {
    return !inside(cx, cy) || blocked[static_cast<size_t>(cy) * columns + cx] != 0;
  }
};

// A path: the points it passes, first the start and last the end.
struct Path {
  std::vector<std::array<double, 2>> points;
  bool empty() const { return points.empty(); }
  // The length of the path's segments added up.
  double length() const;
};

// A grid with every cell free.
PathGrid path_grid_create(double left, double top, int columns, int rows, double cell);
// Blocks every cell the box (l, t)-(r, b) overlaps (a box only touching a cell's edge leaves it free).
void path_grid_block_box(PathGrid& grid, double l, double t, double r, double b);
// The cell that holds a map point, written to (cx, cy); false when the point lies off the grid.
bool path_grid_cell_of(const PathGrid& grid, double x, double y, int& cx, int& cy);
// True when the map point lies in a blocked cell or off the grid.
bool path_grid_blocked_at(const PathGrid& grid, double x, double y);
// A grid with every cell blocked that the bounding box of a member of the family (the type and its
// children, as they stand now) overlaps. Callers asking for the same grid over the same boxes share one
// grid, built once while any of them holds it.
std::shared_ptr<const PathGrid> path_grid_for_family(double left, double top, int columns, int rows, double cell,
                                                     TypeInfo& family);

// The shortest path from (x1, y1) to (x2, y2) through free cells, stepping to the eight neighbours; a
// diagonal step passes a corner only when both cells beside it are free. Its points are the exact start,
// the centres of the cells where it turns and the exact end. False, and an empty path, when the start or
// the end lies in a blocked cell or off the grid, or no route joins them.
bool path_plan(const PathGrid& grid, double x1, double y1, double x2, double y2, bool diagonal, Path& out);

// Walks a point along a path at a set speed.
struct PathFollower {
  Path path;
  double speed = 0;
  size_t next = 0;       // the point being walked toward
  bool moving = false;   // false before a start, after the end and on an empty path
};
// Starts the follower at the path's first point; an empty path leaves it standing.
void path_follow_start(PathFollower& f, Path path, double speed);
// Stops the follower where it is, dropping its path.
void path_follow_stop(PathFollower& f);
// Moves (x, y) speed units along the path, turning at its points; on reaching the end it stands exactly
// there and stops. Returns true while it still moves.
bool path_follow_step(PathFollower& f, double& x, double& y);

// The side a walker turned to round an obstacle, kept by the walker between its steps so that it follows
// a wall along one side rather than swinging from one side to the other.
struct SteerMemory {
  int side = 0;  // 1 counter-clockwise, -1 clockwise, 0 while the way ahead was free
};
// One step of `step` units of the instance toward (tx, ty) that its mask takes into no member of the
// family: straight on when that place is free, else the free heading nearest to the straight one, tried
// every 15 degrees up to straight back, on the side it turned to last before the other; with none free it
// stands. A point nearer than the step is reached when it is free. Returns true when the instance stands
// on the point.
bool step_toward_avoiding(Instance& inst, double tx, double ty, double step, TypeInfo& family,
                          SteerMemory& memory);

}  // namespace rt
