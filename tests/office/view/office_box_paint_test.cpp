// The wall painter on real pixels (offscreen GL), read from the wall surfaces: painting order within a
// layer by DrawDepth on every wall, an office sprite across a shared edge on both walls, the layers below
// and above the wall sprite (seen through the window, hidden behind the desk), changes showing in the next
// painting, the cleared challenges' stickers on the cabinet, and wall surfaces lost and made again.
#include "office/view/art/office_art.h"
#include "office/view/office_view_fixture.h"

namespace {

using viewtest::OfficeGlTest;
using viewtest::Pixels;

constexpr int kRed = 0x0000FF, kGreen = 0x00FF00, kBlue = 0xFF0000;

struct WallOf {
  const char* name;
  int* surface;
  double origin_x, origin_y, centre_x, centre_y;
};
const WallOf kWalls[] = {
    {"front", &global::SurfaceF, game::kWallFrontX, game::kWallTopY, game::kFrontCentreX, game::kWallCentreY},
    {"left", &global::SurfaceL, game::kWallLeftX, game::kWallTopY, game::kLeftCentreX, game::kWallCentreY},
    {"right", &global::SurfaceR, game::kWallRightX, game::kWallTopY, game::kRightCentreX, game::kWallCentreY},
    {"back", &global::SurfaceB, game::kWallBackX, game::kWallBackY, game::kFrontCentreX, game::kBackCentreY},
};

// The colour a wall surface shows at a flat point.
int at(const WallOf& w, double fx, double fy) {
  Pixels p = viewtest::read(*w.surface);
  return p.colour(static_cast<int>(fx - w.origin_x + game::kWallMargin), static_cast<int>(fy - w.origin_y));
}

TEST_F(OfficeGlTest, HigherDrawDepthIsPaintedOverOnEveryWall) {
  start();
  int red = solid_sprite("red", kRed), green = solid_sprite("green", kGreen);
  std::vector<std::pair<game::oOfficeSprite*, game::oOfficeSprite*>> pairs;
  for (const WallOf& w : kWalls) {
    // The higher one is created first, so creation order alone would put it below.
    game::oOfficeSprite* high = part(game::kLayerInFrontOfWall, w.centre_x, w.centre_y, green, 10);
    game::oOfficeSprite* low = part(game::kLayerInFrontOfWall, w.centre_x, w.centre_y, red, 0);
    pairs.push_back({high, low});
  }
  h->run(1);
  for (const WallOf& w : kWalls) EXPECT_EQ(at(w, w.centre_x, w.centre_y), kGreen) << w.name;
  // A new DrawDepth shows in the next painting, with nothing to invalidate.
  for (auto& [high, low] : pairs) low->DrawDepth = 20;
  h->run(1);
  for (const WallOf& w : kWalls) EXPECT_EQ(at(w, w.centre_x, w.centre_y), kRed) << w.name;
}

TEST_F(OfficeGlTest, ASpriteOnASharedEdgeIsPaintedOnBothWalls) {
  start();
  int blue = solid_sprite("blue", kBlue, 40, 20);
  part(game::kLayerOnWall, game::kWallRightX, 704, blue);
  h->run(1);
  EXPECT_EQ(at(kWalls[0], game::kWallRightX - 4, 704), kBlue) << "on the front wall's right end";
  EXPECT_EQ(at(kWalls[2], game::kWallRightX + 4, 704), kBlue) << "and the right wall's front end";
  EXPECT_NE(at(kWalls[1], game::kLeftCentreX, 704), kBlue);
}

TEST_F(OfficeGlTest, BehindTheWallShowsOnlyThroughItsOpenings) {
  start();
  int red = solid_sprite("red", kRed), green = solid_sprite("green", kGreen);
  h->run(1);
  const WallOf& front = kWalls[0];
  const double window_y = (game::office_art::kWindowTop + game::office_art::kWindowBottom) / 2.0;
  const double desk_y = game::office_art::kDeskTop + 60;
  // Created between two frames, painted by the next painting.
  part(game::kLayerBehindWall, 1344, window_y, red);
  part(game::kLayerBehindWall, 1344, desk_y, red);
  part(game::kLayerOnWall, 1400, desk_y, green);
  h->run(1);
  EXPECT_EQ(at(front, 1344, window_y), kRed) << "seen through the window";
  EXPECT_NE(at(front, 1344, desk_y), kRed) << "hidden by the desk";
  EXPECT_EQ(at(front, 1400, desk_y), kGreen) << "on the wall, over the desk";
  const WallOf& left = kWalls[1];
  part(game::kLayerBehindWall, game::kLeftCentreX, 800, green);
  h->run(1);
  EXPECT_EQ(at(left, game::kLeftCentreX, 800), kGreen) << "in the left doorway";
}

TEST_F(OfficeGlTest, ClearedChallengesShowTheirStickersOnTheCabinet) {
  start([] {
    global::ClearedChallenges.assign(30, 0);
    global::ClearedChallenges[3] = 2;
    for (int k = 20; k < 30; ++k) global::ClearedChallenges[static_cast<size_t>(k)] = 1;
  });
  h->run(1);
  Pixels left = viewtest::read(global::SurfaceL);
  int stickers = rt::sprite_find("sCabinetStickers");
  auto shows = [&](int k) {
    const rt::gfx::Image* f = rt::sprite_frame_pixels(stickers, k);
    int same = 0, inked = 0;
    for (int y = 0; y < f->h; ++y)
      for (int x = 0; x < f->w; ++x) {
        if (rt::gfx::pixel_alpha(f->at(x, y)) < 255) continue;
        ++inked;
        int sx = static_cast<int>(game::kStickersX - game::kWallLeftX + game::kWallMargin) + x;
        int sy = static_cast<int>(game::kStickersY - game::kWallTopY) + y;
        same += left.colour(sx, sy) == rt::gfx::pixel_colour(f->at(x, y));
      }
    return inked > 0 && same == inked;
  };
  EXPECT_TRUE(shows(3)) << "a cleared challenge, whatever its grade";
  // Challenges 20 and above are cleared too but have no sticker (frames 20 to 29 would wrap to 0 to 9).
  for (int k : {0, 1, 2, 4, 9, 19}) EXPECT_FALSE(shows(k)) << "challenge " << k << " is not cleared";
}

TEST_F(OfficeGlTest, LostWallSurfacesAreMadeAgainBeforeThePainting) {
  start();
  h->run(1);
  int before = global::SurfaceF;
  rt::gfx::lose_surfaces();
  EXPECT_FALSE(rt::surface_exists(before));
  h->run(1);
  for (const WallOf& w : kWalls) {
    ASSERT_TRUE(rt::surface_exists(*w.surface)) << w.name;
    EXPECT_EQ(rt::surface_get_width(*w.surface), game::kWallWidth);
    EXPECT_EQ(rt::surface_get_height(*w.surface), game::kWallHeight);
    Pixels p = viewtest::read(*w.surface);
    EXPECT_EQ(p.alpha(10, 100), 255) << w.name << ": painted in the same frame";
  }
}

}  // namespace
