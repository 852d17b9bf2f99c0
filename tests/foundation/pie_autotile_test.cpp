// The pie on real pixels (nothing at 0 or within one section, a half from 12 o'clock counter-clockwise, a
// full disc at the maximum and past it, the drawing colour left white), and the blob autotiler on placed
// blocks (lone, interior, runs, corners that count only with both edges, scaled blocks, other types).
#include "compositing_support.h"

#include <set>

#include "foundation/pie_autotile.h"
#include "runtime/gfx/sprite_registry.h"

using namespace composetest;

namespace {

constexpr int kGreen = 0x00FF00;

struct PieCase {
  double value, max;
  std::vector<std::pair<int, int>> filled, empty;  // offsets from the centre
};

}  // namespace

TEST_F(ComposeTest, PieFillsWholeSectionsFromTwelveOClockCounterClockwise) {
  const std::vector<std::pair<int, int>> everywhere = {{0, -30},   {-30, 0},  {0, 30},   {30, 0},
                                                       {-20, -20}, {20, -20}, {-20, 20}, {20, 20}};
  const std::vector<std::pair<int, int>> outside = {{0, -45}, {45, 0}, {-33, -33}, {33, 33}};
  auto with_outside = [&](std::vector<std::pair<int, int>> v) {
    v.insert(v.end(), outside.begin(), outside.end());
    return v;
  };
  const PieCase cases[] = {
      {0, 60, {}, with_outside(everywhere)},
      {1, 60, {}, with_outside(everywhere)},  // one section: nothing yet
      {60, 60, everywhere, outside},
      {90, 60, everywhere, outside},  // past the maximum: the fan overlaps itself
      {1e9, 1, everywhere, outside},  // far past it: still a disc, and no endless fan
      {30,
       60,
       {{-30, 0}, {-20, -20}, {-20, 20}, {-3, -30}, {-3, 30}},
       with_outside({{30, 0}, {20, -20}, {20, 20}})},
      {15, 60, {{-20, -20}, {-5, -30}, {-30, -5}}, with_outside({{20, -20}, {-20, 20}, {20, 20}})},
      {5, 0, {}, with_outside(everywhere)},  // no maximum: no share
  };
  for (const PieCase& c : cases) {
    int before_colour = -1;
    double before_alpha = -1;
    painter(0)->world = [&] {
      rt::draw_clear(0);
      rt::draw_set_colour(0x0000FF);
      rt::draw_set_alpha(0.5);
      game::draw_pie(100, 100, c.value, c.max, kGreen, 40, 1);
      before_colour = rt::draw_get_colour();
      before_alpha = rt::draw_get_alpha();
      rt::draw_set_alpha(1);
    };
    frame();
    rt::instance_destroy_all<oHookPainter>();
    Pixels p = read_surface(rt::application_surface());
    std::string what = "value " + std::to_string(c.value) + " of " + std::to_string(c.max);
    for (auto [dx, dy] : c.filled)
      EXPECT_EQ(p.colour(100 + dx, 100 + dy), kGreen) << what << " at " << dx << "," << dy;
    for (auto [dx, dy] : c.empty)
      EXPECT_EQ(p.colour(100 + dx, 100 + dy), 0) << what << " at " << dx << "," << dy;
    if (c.value > 0) {
      EXPECT_EQ(before_colour, 0xFFFFFF) << what;
      EXPECT_EQ(before_alpha, 1) << what;
    } else {
      EXPECT_EQ(before_colour, 0x0000FF) << "nothing drawn, nothing changed";
      EXPECT_EQ(before_alpha, 0.5);
    }
  }
}

TEST_F(ComposeTest, PieAlphaBlendsOverWhatIsBelow) {
  painter(0)->world = [] {
    rt::draw_clear(0);
    game::draw_pie(100, 100, 60, 60, kGreen, 40, 0.5);
  };
  frame();
  int g = (read_surface(rt::application_surface()).colour(100, 90) >> 8) & 0xFF;
  EXPECT_NEAR(g, 128, 1);
}

// ---- autotile ----

namespace {

class oTestWall : public rt::Instance {
  NG_OBJECT(oTestWall, rt::Instance)
};
class oOtherWall : public rt::Instance {
  NG_OBJECT(oOtherWall, rt::Instance)
};

int wall_sprite() {
  static int id = [] {
    rt::SpriteInfo s;
    s.name = "sAutotileTestBlock";
    s.width = 16;
    s.height = 16;
    s.bbox_right = 15;
    s.bbox_bottom = 15;
    return rt::sprites::add(s);
  }();
  return id;
}

// Places a map: '#' a wall block, 'o' a block of another type, '@' the wall block whose tile is asked.
// Cells are 16 pixels times the scale.
oTestWall* place(const std::vector<std::string>& map, double scale = 1) {
  oTestWall* asked = nullptr;
  double cell = 16 * scale;
  for (size_t r = 0; r < map.size(); ++r) {
    for (size_t c = 0; c < map[r].size(); ++c) {
      char ch = map[r][c];
      if (ch == '.') continue;
      double x = 200 + static_cast<double>(c) * cell, y = 200 + static_cast<double>(r) * cell;
      rt::Instance* i = ch == 'o' ? static_cast<rt::Instance*>(rt::instance_create_depth<oOtherWall>(x, y, 0))
                                  : rt::instance_create_depth<oTestWall>(x, y, 0);
      i->sprite_index = wall_sprite();
      i->image_xscale = i->image_yscale = scale;
      if (ch == '@') asked = static_cast<oTestWall*>(i);
    }
  }
  return asked;
}

}  // namespace

TEST(AutotileTable, EveryTileOnceAndCornersOnlyWithBothEdges) {
  std::set<int> tiles;
  for (const game::AutotileEntry& e : game::kAutotileTable) {
    tiles.insert(e.tile);
    EXPECT_EQ(game::autotile_index(e.edges | e.corners), e.tile);
  }
  EXPECT_EQ(tiles.size(), 47u);
  EXPECT_EQ(*tiles.begin(), 0);
  EXPECT_EQ(*tiles.rbegin(), 46);
  using namespace game::tile_dir;
  // Every one of the 256 neighbour sets resolves to a tile.
  for (int n = 0; n < 256; ++n) EXPECT_GE(game::autotile_index(n), 0) << n;
  EXPECT_EQ(game::autotile_index(UpLeft | UpRight | DownLeft | DownRight), 44) << "corners alone";
  EXPECT_EQ(game::autotile_index(Up | Left | UpRight | DownLeft), 7) << "corners without both edges";
  EXPECT_EQ(game::autotile_index(Up | Left | UpLeft | UpRight), 11);
}

TEST_F(HeadlessComposeTest, AutotileReadsTheEightNeighboursOfItsOwnType) {
  struct Case {
    std::vector<std::string> map;
    int tile;
    double scale = 1;
  } cases[] = {
      {{"@"}, 44},
      {{"###", "#@#", "###"}, 43},
      {{"#@#"}, 46},
      {{"#", "@", "#"}, 45},
      {{"##.", "#@#", ".#."}, 32},     // all four edges, only the up-left corner
      {{"#.#", ".@.", "#.#"}, 44},     // corners without edges do not count
      {{".#.", "#@#", ".##"}, 30},     // the down-right corner
      {{"@#", "##"}, 9},               // right, down and the down-right corner
      {{"o@o"}, 44},                   // blocks of another type are not neighbours
      {{"##.", "#@#", ".#."}, 32, 2},  // scaled blocks look one scaled width away
      {{"#@#"}, 46, 0.5},
  };
  for (const Case& c : cases) {
    oTestWall* asked = place(c.map, c.scale);
    ASSERT_NE(asked, nullptr);
    EXPECT_EQ(game::autotile(*asked), c.tile) << ::testing::PrintToString(c.map) << " at scale " << c.scale;
    rt::instance_destroy_all<oTestWall>();
    rt::instance_destroy_all<oOtherWall>();
    frame();
  }
}
