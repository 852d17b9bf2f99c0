// A composed frame on real pixels: the world reaches the screen only through the UI surface, painters pile
// up in their order whatever the compositor's depth, a start of the UI surface while it is the target
// changes nothing, a freed or lost UI surface comes back in the next frame, and the tint multiplies.
#include "compositing_support.h"

#include "runtime/gfx/shader.h"
#include "runtime/log.h"

using namespace composetest;

namespace {

constexpr int kRed = 0x0000FF, kGreen = 0x00FF00, kBlue = 0xFF0000, kGrey = 0x808080;

// A world picture with something different in every region: bands of colour, a gradient and an edge.
void draw_world() {
  rt::draw_clear(0x203040);
  for (int k = 0; k < 8; ++k) fill(0x102030 * (k + 1) & 0xFFFFFF, k * 80, 0, k * 80 + 79, 119);
  for (int x = 0; x < 640; x += 4) fill((x / 4) | ((255 - x / 4) << 8), x, 120, x + 3, 239);
  fill(0xFFFFFF, 100, 250, 539, 349);
}

}  // namespace

TEST_F(ComposeTest, TheScreenDrawerShowsExactlyTheWorldImage) {
  oHookPainter* world = painter(0);
  world->world = draw_world;
  frame();
  Screen reference = read_screen();  // the runtime drawing the world itself

  make<game::oScreenDrawer>(0);
  EXPECT_FALSE(rt::World::get().app_surface_auto_draw);
  frame();
  Screen composed = read_screen();
  ASSERT_EQ(composed.p.w, reference.p.w);
  ASSERT_EQ(composed.p.px.size(), reference.p.px.size());
  size_t differing = 0;
  for (size_t k = 0; k < composed.p.px.size(); ++k)
    differing += (composed.p.px[k] & 0xFFFFFF) != (reference.p.px[k] & 0xFFFFFF);
  EXPECT_EQ(differing, 0u);
  EXPECT_EQ(composed.colour(320, 300), 0xFFFFFF);

  // The UI surface holds the frame's whole picture, so a picture taken from it shows the world.
  Pixels ui = read_surface(global::UISurface);
  ASSERT_EQ(ui.w, game::kUiWidth);
  ASSERT_EQ(ui.h, game::kUiHeight);
  EXPECT_EQ(ui.colour(320, 300), 0xFFFFFF);
  EXPECT_EQ(ui.alpha(320, 300), 255);
  EXPECT_EQ(rt::surface_get_target(), -1) << "every target was released";
}

TEST_F(ComposeTest, PaintersPileUpInTheirOrderWhateverTheCompositorsDepth) {
  oHookPainter* world = painter(50);
  world->world = [] { rt::draw_clear(kGrey); };
  // Painters at depths 10 and 0: the one at 0 paints later, on top. The compositor stands below both,
  // where depth alone would run its post-draw last and wipe them.
  oHookPainter* first = painter(10);
  first->overlay = [] { fill(kRed, 0, 0, 99, 49); };
  oHookPainter* second = painter(0);
  second->overlay = [] { fill(kBlue, 50, 0, 149, 49); };
  game::oScreenDrawer* drawer = make<game::oScreenDrawer>(-1000);

  auto check = [&](const char* when) {
    Screen s = read_screen();
    EXPECT_EQ(s.colour(25, 25), kRed) << when;
    EXPECT_EQ(s.colour(75, 25), kBlue) << when << ": the later painter is on top";
    EXPECT_EQ(s.colour(125, 25), kBlue) << when;
    EXPECT_EQ(s.colour(200, 25), kGrey) << when << ": the world around the overlays";
  };
  frame();
  check("first frame");
  // Depths change during play: the compositor still starts the surface first.
  drawer->depth = 500;
  first->depth = -2000;
  second->depth = -3000;
  frame();
  check("after the depths changed");
  // Overlays last one frame: the next start clears them.
  first->overlay = nullptr;
  second->overlay = nullptr;
  frame();
  EXPECT_EQ(read_screen().colour(25, 25), kGrey);
}

TEST_F(ComposeTest, StartingTheUiSurfaceWhileItIsTheTargetClearsNothing) {
  painter(10)->world = [] { rt::draw_clear(kGrey); };
  make<game::oScreenDrawer>(0);
  int target_inside = -2, target_after = -2;
  painter(-10)->overlay = [&] {
    fill(kGreen, 10, 10, 19, 19);
    game::initialize_ui_surface();  // already the target: no clear, no copy, no second target
    target_inside = rt::surface_get_target();
    fill(kRed, 30, 10, 39, 19);
  };
  painter(-20)->gui = [&] { target_after = rt::surface_get_target(); };
  frame();
  EXPECT_EQ(target_inside, global::UISurface);
  EXPECT_EQ(target_after, -1) << "the painter's one release balanced its one making-the-target";
  Screen s = read_screen();
  EXPECT_EQ(s.colour(15, 15), kGreen);
  EXPECT_EQ(s.colour(35, 15), kRed);
  EXPECT_EQ(s.colour(60, 60), kGrey);
  for (const std::string& line : rt::debug_lines())
    EXPECT_EQ(line.find("surface_set_target without"), std::string::npos) << line;
}

TEST_F(ComposeTest, AFreedOrLostUiSurfaceIsMadeAgainAndShowsTheWorldInTheNextFrame) {
  painter(10)->world = [] { rt::draw_clear(kGrey); };
  make<game::oScreenDrawer>(0);
  frame();
  int before = global::UISurface;
  ASSERT_TRUE(rt::surface_exists(before));

  // A pause object frees it right after taking its picture (in its GUI draw).
  bool freed = false;
  painter(-50)->gui = [&] {
    if (!freed) rt::surface_free(global::UISurface);
    freed = true;
  };
  frame();
  EXPECT_FALSE(rt::surface_exists(before));
  frame();
  EXPECT_TRUE(rt::surface_exists(global::UISurface));
  EXPECT_EQ(read_screen().colour(320, 180), kGrey);

  // The graphics device drops every surface (a window change).
  rt::gfx::lose_surfaces();
  EXPECT_FALSE(rt::surface_exists(global::UISurface));
  frame();
  EXPECT_TRUE(rt::surface_exists(global::UISurface));
  EXPECT_EQ(read_screen().colour(320, 180), kGrey);
}

TEST_F(ComposeTest, APainterAloneMakesTheSurfaceWithoutClearingAndTheTintMultiplies) {
  // No compositor starts the surface: what a painter finds is the new surface, transparent, not the world.
  rt::World::get().app_surface_auto_draw = false;
  painter(10)->world = [] { rt::draw_clear(kGrey); };
  painter(0)->overlay = [] { fill(0xFFFFFF, 0, 0, 9, 9); };
  painter(-10)->gui = [] { game::draw_filtered_screen(0x4080FF); };
  frame();
  Pixels ui = read_surface(global::UISurface);
  EXPECT_EQ(ui.alpha(100, 100), 0);
  EXPECT_EQ(ui.colour(5, 5), 0xFFFFFF);
  Screen s = read_screen();
  EXPECT_EQ(s.colour(5, 5), 0x4080FF) << "white times the tint";
  EXPECT_EQ(s.colour(100, 100), 0) << "the transparent rest leaves the cleared screen";

  // Without a UI surface nothing is drawn.
  rt::surface_free(global::UISurface);
  painter(-20)->gui = [] {
    EXPECT_FALSE(rt::surface_exists(global::UISurface));
    game::draw_filtered_screen();
  };
  rt::World::get().for_each(oHookPainter::static_type(),
                            [](rt::Instance* i) { static_cast<oHookPainter*>(i)->overlay = nullptr; });
  frame();
  EXPECT_EQ(read_screen().colour(5, 5), 0);
}

TEST_F(HeadlessComposeTest, TheCompositorKeepsTheTargetStackBalancedWithoutAGpu) {
  EXPECT_EQ(global::UISurface, -1) << "no surface before the first use";
  EXPECT_EQ(global::Fog, 512);
  make<game::oScreenDrawer>(0);
  int seen = -2;
  painter(-5)->overlay = [&] { seen = rt::surface_get_target(); };
  frame();
  EXPECT_EQ(seen, global::UISurface);
  EXPECT_EQ(rt::surface_get_width(global::UISurface), game::kUiWidth);
  EXPECT_EQ(rt::surface_get_height(global::UISurface), game::kUiHeight);
  EXPECT_EQ(rt::surface_get_target(), -1);
  int first = global::UISurface;
  frame();
  EXPECT_EQ(global::UISurface, first) << "one surface serves every frame";
}

TEST_F(HeadlessComposeTest, AStaleHandleIsNotTakenForTheUiSurface) {
  // A handle that names some other surface (a run-time surface of another size) is replaced, not drawn on.
  int other = rt::surface_create(32, 32);
  global::UISurface = other;
  game::set_target_to_ui();
  EXPECT_NE(global::UISurface, other);
  EXPECT_EQ(rt::surface_get_target(), global::UISurface);
  rt::surface_reset_target();
  global::UISurface = rt::application_surface();
  game::initialize_ui_surface();
  EXPECT_NE(global::UISurface, rt::application_surface());
  rt::surface_reset_target();
}
