// Path finding: grids blocked by boxes and by a family's boxes (shared while the boxes are the same),
// shortest paths that cut no blocked corner from exact start to exact end, the follower, the local step
// round walls, and the segment test against a family's bounding boxes.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "core_objects.h"
#include "runtime/collision.h"
#include "runtime/gfx/sprite_registry.h"
#include "runtime/pathfinding.h"

using namespace rt;
using namespace coretest;

namespace {

// Every point along the path, a tenth of a unit apart, lies in a free cell.
void expect_path_in_free_cells(const PathGrid& g, const Path& p) {
  // A path of fewer than two points skips the loop and passes unchecked, so callers first assert
  // that planning succeeded. The ASSERT below leaves only this helper; the calling test runs on
  // after a failure.
  for (size_t i = 1; i < p.points.size(); ++i) {
    const auto a = p.points[i - 1], b = p.points[i];
    const double len = std::hypot(b[0] - a[0], b[1] - a[1]);
    // At least one interval, so two equal points don't make k / n divide by zero. Both ends are
    // sampled, since k runs from 0 to n.
    const int n = std::max(1, static_cast<int>(len * 10));
    for (int k = 0; k <= n; ++k) {
      const double x = a[0] + (b[0] - a[0]) * k / n, y = a[1] + (b[1] - a[1]) * k / n;
      ASSERT_FALSE(path_grid_blocked_at(g, x, y)) << "segment " << i << " passes a blocked cell at " << x << ", " << y;
    }
  }
}

// A 12 x 12 grid of 8-unit cells with a wall of cells from (5, 2) down to (5, 8) and along to (9, 8).
PathGrid corner_grid() {
  // The grid spans 0 to 96 both ways. The first box fills column 5, rows 2 to 8, the second row 8,
  // columns 5 to 9; they share cell (5, 8), which leaves no gap at the bend.
  PathGrid g = path_grid_create(0, 0, 12, 12, 8);
  path_grid_block_box(g, 40, 16, 48, 72);
  path_grid_block_box(g, 40, 64, 80, 72);
  return g;
}

TEST(PathGrid, ABoxBlocksTheCellsItOverlapsAndNotTheOnesItOnlyTouches) {
  struct Case {
    const char* what;
    double l, t, r, b;
    int blocked_from, blocked_to;  // the columns (and rows) blocked
  };
  // The boxes are square and lie on the grid's diagonal, so one range serves columns and rows. A
  // right edge at 32 only touches column 4 and blocks up to 3; one at 36 reaches into column 4.
  // The box of no size at 17 still blocks the cell it lies in, 16 to 24.
  const Case cases[] = {
      {"a block on the cell lines", 0, 0, 32, 32, 0, 3},
      {"a block half a cell off the lines", 4, 4, 36, 36, 0, 4},
      {"a sliver inside one cell", 9, 9, 10, 10, 1, 1},
      {"a box of no size", 17, 17, 17, 17, 2, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    PathGrid g = path_grid_create(0, 0, 8, 8, 8);
    path_grid_block_box(g, c.l, c.t, c.r, c.b);
    for (int y = 0; y < 8; ++y)
      for (int x = 0; x < 8; ++x) {
        const bool want = x >= c.blocked_from && x <= c.blocked_to && y >= c.blocked_from && y <= c.blocked_to;
        EXPECT_EQ(g.blocked_cell(x, y), want) << x << ", " << y;
      }
  }
  PathGrid g = path_grid_create(0, 0, 4, 4, 8);
  // Two ways a box could go wrong on conversion to cell indices: wholly negative coordinates,
  // which must not be clamped onto cell (0, 0), and a NaN edge, which has no integer value.
  path_grid_block_box(g, -100, -100, -50, -50);
  path_grid_block_box(g, std::nan(""), 0, 8, 8);
  for (uint8_t b : g.blocked) EXPECT_EQ(b, 0) << "boxes off the grid and boxes that are not numbers block nothing";
}

TEST(PathPlan, APathRoundAWallCornerCutsNoBlockedCellAndRunsFromTheExactStartToTheExactEnd) {
  const PathGrid g = corner_grid();
  Path p;
  // The start is in cell (7, 3), the end in cell (8, 10). The straight line between them is about
  // 56 long and runs into the wall's lower arm in row 8, so a detour is forced.
  ASSERT_TRUE(path_plan(g, 61.5, 30.25, 70.75, 85.5, true, p));
  EXPECT_EQ(p.points.front()[0], 61.5);
  EXPECT_EQ(p.points.front()[1], 30.25);
  EXPECT_EQ(p.points.back()[0], 70.75);
  EXPECT_EQ(p.points.back()[1], 85.5);
  expect_path_in_free_cells(g, p);
  // Round the wall's lower end: far shorter than going round the top, longer than the straight line.
  EXPECT_GT(p.length(), std::hypot(70.75 - 61.5, 85.5 - 30.25));
  EXPECT_LT(p.length(), 120);

  Path straight_only;
  ASSERT_TRUE(path_plan(g, 61.5, 30.25, 70.75, 85.5, false, straight_only));
  expect_path_in_free_cells(g, straight_only);
  // A route of straight steps is also open to a planner that may step diagonally, so allowing
  // diagonals can't give a longer result.
  EXPECT_GE(straight_only.length(), p.length()) << "diagonal steps make it no longer";
}

TEST(PathPlan, OnOpenGroundThePathIsAsShortAsEightNeighbourStepsAllow) {
  const PathGrid g = path_grid_create(0, 0, 40, 40, 8);
  Path p;
  // From the centre of cell (2, 3) to the centre of cell (12, 7): 4 diagonal and 6 straight steps.
  ASSERT_TRUE(path_plan(g, 20, 28, 100, 60, true, p));
  // About 93.25. Starting and ending on cell centres adds no extra stretch at the ends. The direct
  // line would be about 86.2, so this also pins the path to steps between neighbouring cells.
  EXPECT_NEAR(p.length(), 8 * (6 + 4 * std::sqrt(2.0)), 1e-9);
  Path same_cell;
  ASSERT_TRUE(path_plan(g, 17, 25, 22, 30, true, same_cell));
  EXPECT_EQ(same_cell.points.size(), 2u) << "within one cell the path is the straight step";
}

TEST(PathPlan, NoPathWhenAnEndIsBlockedOffTheGridOrWalledOff) {
  PathGrid walled = path_grid_create(0, 0, 12, 12, 8);
  path_grid_block_box(walled, 40, 0, 48, 96);  // a wall of cells right across
  const PathGrid corner = corner_grid();
  struct Case {
    const char* what;
    const PathGrid* grid;
    double x1, y1, x2, y2;
  };
  // The start at x = -1 is a rounding trap: -1 / 8 truncated towards zero is 0, which would pass
  // for the free first column.
  const Case cases[] = {
      {"the start in a blocked cell", &corner, 44, 30, 20, 20},
      {"the end in a blocked cell", &corner, 20, 20, 44, 30},
      {"the end off the grid", &corner, 20, 20, 200, 20},
      {"the start off the grid", &corner, -1, 20, 20, 20},
      {"the start not a number", &corner, std::nan(""), 20, 20, 20},
      {"the two sides of a wall", &walled, 20, 20, 70, 20},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Path p;
    // A leftover point goes in first, so the check for an empty path shows that a failed plan
    // clears its output and doesn't merely leave it alone.
    p.points.push_back({1, 1});
    EXPECT_FALSE(path_plan(*c.grid, c.x1, c.y1, c.x2, c.y2, true, p));
    EXPECT_TRUE(p.empty());
  }
}

TEST(PathFollow, TheFollowerWalksAtItsSpeedAndStopsOnTheExactEnd) {
  const PathGrid g = corner_grid();
  Path p;
  ASSERT_TRUE(path_plan(g, 61.5, 30.25, 70.75, 85.5, true, p));
  const double length = p.length();
  PathFollower f;
  path_follow_start(f, p, 0.7);
  double x = 61.5, y = 30.25;
  int steps = 0;
  double walked = 0;
  // The step count is capped so that a follower that never arrives fails the checks below instead
  // of hanging the run.
  while (f.moving && steps < 10000) {
    const double ox = x, oy = y;
    path_follow_step(f, x, y);
    walked += std::hypot(x - ox, y - oy);
    // Measured as the crow flies: a step that turns a corner covers less than 0.7 this way, so
    // this is an upper bound; the tolerance is for rounding.
    ASSERT_LE(std::hypot(x - ox, y - oy), 0.7 + 1e-9);
    ASSERT_FALSE(path_grid_blocked_at(g, x, y));
    ++steps;
  }
  EXPECT_EQ(x, 70.75);
  EXPECT_EQ(y, 85.5);
  // Holds only if distance left over at a corner carries into the next segment and just the last
  // step is cut short. A path 100 long would take 143 steps; stopping at each corner would take
  // more.
  EXPECT_EQ(steps, static_cast<int>(std::ceil(length / 0.7)));
  EXPECT_FALSE(path_follow_step(f, x, y));
  EXPECT_EQ(x, 70.75) << "once stopped it stays";

  PathFollower still;
  path_follow_start(still, Path{}, 5);
  x = 3, y = 4;
  EXPECT_FALSE(path_follow_step(still, x, y));
  EXPECT_EQ(x, 3) << "an empty path leaves it standing";
  path_follow_start(still, p, 0);
  x = 61.5, y = 30.25;
  path_follow_step(still, x, y);
  EXPECT_EQ(x, 61.5) << "at speed 0 it walks nowhere";
}

class FamilyPaths : public ::testing::Test {
 protected:
  void SetUp() override {
    h = std::make_unique<Harness>(core_boot());
    ASSERT_TRUE(h->boot()) << h->error();
    SpriteInfo box;
    box.name = "path_block_32";
    box.width = box.height = 32;
    box.xorigin = box.yorigin = 16;
    // The right and bottom bounds are the last pixel, inclusive. With the origin at 16, a wall at
    // 48 covers 32 to 64.
    box.bbox_right = box.bbox_bottom = 31;
    block_ = sprites::add(box);
  }
  Instance* wall(TypeInfo& type, double x, double y) {
    Instance* i = World::get().create(type, x, y, 0);
    i->sprite_index = block_;
    return i;
  }
  std::unique_ptr<Harness> h;
  int block_ = -1;
};

TEST_F(FamilyPaths, AFamilysGridBlocksItsMembersBoxesAndIsSharedWhileTheBoxesStayTheSame) {
  wall(oLogger::static_type(), 48, 48);       // the box 32..64
  wall(oChildLogger::static_type(), 112, 48);  // a child's box 96..128
  wall(oPlain::static_type(), 176, 48);        // not of the family
  auto a = path_grid_for_family(0, 0, 32, 32, 8, oLogger::static_type());
  auto b = path_grid_for_family(0, 0, 32, 32, 8, oLogger::static_type());
  // Comparing addresses is meaningful because the test still holds the first grid, so a later one
  // can't be given its memory.
  EXPECT_EQ(a.get(), b.get()) << "the same walls give the same grid";
  for (int cx = 0; cx < 32; ++cx) {
    // 32 to 64 is columns 4 to 7 and 96 to 128 is columns 12 to 15. Columns 20 to 23, under the
    // object outside the family, must stay free.
    const bool want = (cx >= 4 && cx <= 7) || (cx >= 12 && cx <= 15);
    EXPECT_EQ(a->blocked_cell(cx, 5), want) << "column " << cx;
  }
  EXPECT_FALSE(a->blocked_cell(4, 3)) << "above the boxes";
  auto other_size = path_grid_for_family(0, 0, 16, 16, 8, oLogger::static_type());
  EXPECT_NE(other_size.get(), a.get());
  wall(oLogger::static_type(), 240, 240);
  auto c = path_grid_for_family(0, 0, 32, 32, 8, oLogger::static_type());
  EXPECT_NE(c.get(), a.get()) << "another wall set gives another grid";
  EXPECT_TRUE(c->blocked_cell(29, 29));
  EXPECT_FALSE(a->blocked_cell(29, 29)) << "a grid made before stays as it was made";
}

TEST_F(FamilyPaths, TheSegmentTestMeetsBoundingBoxesEdgesIncluded) {
  Instance* turned = wall(oLogger::static_type(), 100, 100);  // turned 45 degrees: its box is 77..123
  turned->image_angle = 45;
  wall(oLogger::static_type(), 200, 100);  // the box 184..216 x 84..116
  struct Case {
    const char* what;
    double x1, y1, x2, y2;
    bool meets_box, meets_mask;
  };
  // The last case tells the two tests apart. The turned square reaches about 22.6 from its centre
  // along the axes, so its box starts near 77.4 and takes in y = 78, while the square itself has
  // only its tip near there, at x = 100.
  const Case cases[] = {
      {"across a box", 150, 100, 250, 100, true, true},
      {"along a box's edge", 184, 60, 184, 140, true, true},
      {"ending inside a box", 150, 90, 190, 90, true, true},
      {"beside every box", 150, 60, 250, 60, false, false},
      {"through the corner of a turned box its mask leaves out", 78, 78, 84, 78, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(collision_line_bounds(c.x1, c.y1, c.x2, c.y2, oLogger::static_type()) != nullptr, c.meets_box);
    EXPECT_EQ(collision_line(c.x1, c.y1, c.x2, c.y2, oLogger::static_type()) != nullptr, c.meets_mask);
  }
}

TEST_F(FamilyPaths, TheLocalStepSteersRoundAWallWithoutEnteringItAndReachesThePoint) {
  for (int k = 0; k < 3; ++k) wall(oLogger::static_type(), 100, 68 + 32 * k);  // a wall 84..116 x 52..148
  Instance* walker = wall(oPlain::static_type(), 40, 100);
  walker->image_xscale = walker->image_yscale = 0.25;  // an 8-unit box
  // One memory serves the whole walk and must outlive each call, as the step is handed it again
  // every time.
  SteerMemory memory;
  bool reached = false;
  int steps = 0;
  for (; steps < 2000 && !reached; ++steps) {
    reached = step_toward_avoiding(*walker, 160, 100, 1, oLogger::static_type(), memory);
    ASSERT_FALSE(place_meeting(*walker, walker->x, walker->y, oLogger::static_type()))
        << "inside the wall at " << walker->x << ", " << walker->y;
  }
  EXPECT_TRUE(reached);
  // Straight ahead would be 120 steps. The shortest way round an end, keeping the walker's 4-unit
  // half-width clear, is about 171, so 400 leaves room for hugging the wall but not for much
  // wandering.
  EXPECT_LT(steps, 400) << "along one side of the wall, without swinging between its two sides";
  EXPECT_EQ(walker->x, 160);
  EXPECT_EQ(walker->y, 100);

  // Boxed in on every side it stands.
  for (int dx : {-32, 0, 32})
    for (int dy : {-32, 0, 32})
      if (dx || dy) wall(oLogger::static_type(), 400 + dx, 400 + dy);
  walker->x = walker->y = 400;
  // The hole is 32 wide and the walker 8, so it could shift up to 12 units along an axis. A full
  // step of 20 in any direction moves at least 14 along one axis and ends in a wall.
  EXPECT_FALSE(step_toward_avoiding(*walker, 500, 400, 20, oLogger::static_type(), memory));
  EXPECT_EQ(walker->x, 400);
}

}  // namespace
