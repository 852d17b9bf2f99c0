// The wall painter on real pixels (offscreen GL), read from the wall surfaces: painting order within a
// layer by DrawDepth on every wall, an office sprite across a shared edge on both walls, the layers below
// and above the wall sprite (seen through the window, hidden behind the desk), changes showing in the next
// painting, the cleared challenges' stickers on the cabinet, and wall surfaces lost and made again; a
// wall kept from frame to frame is painted again for every change of what shows on it.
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

// A wall keeps its picture from frame to frame; each kind of change of an office sprite on it shows in
// the next frame's picture.
TEST_F(OfficeGlTest, EveryChangeOfAnOfficeSpriteShowsOnItsWallInTheNextFrame) {
  start();
  int white = solid_sprite("white", 0xFFFFFF), blue = solid_sprite("blue", kBlue);
  rt::gfx::Image strip(24, 12, rt::gfx::rgba(kRed));
  for (int y = 0; y < 12; ++y)
    for (int x = 12; x < 24; ++x) strip.at(x, y) = rt::gfx::rgba(kGreen);
  ASSERT_TRUE(rt::gfx::save_png(dir + "/two.png", strip));
  const int two = rt::sprite_add(dir + "/two.png", 2, 6, 6);
  struct Case {
    const char* change;
    std::function<void(game::oOfficeSprite&)> fn;
    int sprite, expected;  // the colour at its place after the change
  };
  const Case cases[] = {
      {"another sprite", [&](game::oOfficeSprite& p) { p.sprite_index = blue; }, white, kBlue},
      {"another frame", [](game::oOfficeSprite& p) { p.image_index = 1; }, two, kGreen},
      {"tinted", [](game::oOfficeSprite& p) { p.image_blend = kBlue; }, white, kBlue},
      {"moved away", [](game::oOfficeSprite& p) { p.x += 100; }, white, -1},
      {"shrunk", [](game::oOfficeSprite& p) { p.image_xscale = p.image_yscale = 0.1; }, white, -1},
      {"turned", [](game::oOfficeSprite& p) { p.image_angle = 45; }, white, -1},
      {"faded", [](game::oOfficeSprite& p) { p.image_alpha = 0; }, white, -1},
      {"destroyed", [](game::oOfficeSprite& p) { rt::instance_destroy(&p); }, white, -1},
  };
  const WallOf& front = kWalls[0];
  // The corner point is covered by the sprite whole and uncovered by every change marked -1.
  const double fx = front.centre_x + 5, fy = front.centre_y + 5;
  for (const Case& c : cases) {
    game::oOfficeSprite* p = part(game::kLayerInFrontOfWall, front.centre_x, front.centre_y, c.sprite, 50);
    p->image_speed = 0;
    const rt::InstanceId id = p->id();  // p is gone once "destroyed" has run
    h->run(1);
    const int before = at(front, fx, fy);
    EXPECT_EQ(before, c.sprite == two ? kRed : 0xFFFFFF) << c.change;
    h->run(1);
    EXPECT_EQ(at(front, fx, fy), before) << c.change << ": kept with nothing changed";
    c.fn(*p);
    h->run(1);
    if (c.expected >= 0)
      EXPECT_EQ(at(front, fx, fy), c.expected) << c.change;
    else
      EXPECT_NE(at(front, fx, fy), before) << c.change;
    if (rt::Instance* still = rt::World::get().find_by_id(id)) rt::instance_destroy(still);
    h->run(1);
  }
}

// Nothing is painted on the walls while the raised monitor fills the screen; what changed meanwhile
// shows as soon as the office can be seen again.
TEST_F(OfficeGlTest, AChangeUnderTheRaisedMonitorShowsWhenItIsLowered) {
  start();
  int red = solid_sprite("red", kRed);
  const WallOf& front = kWalls[0];
  h->run(1);
  const int bare = at(front, front.centre_x, front.centre_y);
  ASSERT_NE(bare, kRed);
  raise_monitor();
  part(game::kLayerInFrontOfWall, front.centre_x, front.centre_y, red, 50);
  h->run(2);
  EXPECT_EQ(at(front, front.centre_x, front.centre_y), bare) << "not painted under the monitor";
  h->tap(viewtest::monitor_key());
  ASSERT_TRUE(h->run_until([&] { return !game::monitor_covers_view(); }, 120));
  h->run(1);
  EXPECT_EQ(at(front, front.centre_x, front.centre_y), kRed);
}

}  // namespace
