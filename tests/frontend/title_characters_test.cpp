// The route characters of the title diorama: which stay for the stored run, how their upright quad faces
// the camera and squashes, and how they shrink away in the new-game cutscene while the camera moves.
#include <algorithm>
#include <cmath>

#include "foundation/block_script.h"
#include "runtime/gfx/shader.h"
#include "runtime/gfx/sprite_registry.h"
#include "runtime/gfx/vertex.h"
#include "runtime/room.h"
#include "title_support.h"

namespace {

using namespace titletest;

// These are ImageIndex values, the frame each character shows, so they can be compared directly
// with what standing() returns.
constexpr int kEvil = 0, kGood = 1, kMoney = 2;

// Sorted, so the result doesn't depend on the order of the instances; an expected list must
// therefore be in ascending order, as in {kEvil, kGood, kMoney}.
std::vector<int> standing() {
  std::vector<int> out;
  for (oTitle_SpecialCharacter* c : rt::instances_of<oTitle_SpecialCharacter>()) out.push_back(c->ImageIndex);
  std::sort(out.begin(), out.end());
  return out;
}

// A run on a night, resumed from a room, with its salvaged masks and scraps so far.
std::function<void()> run_on(int night, const char* room, std::vector<bool> masks, std::vector<bool> scraps,
                             int route = game::route::kSlacker, bool can_continue = true) {
  // Captures by value because the arguments are gone by the time enter() calls this. Only the
  // pointer of room is copied, so pass a string literal. The room's index is looked up at that
  // later call, after the boot.
  return [=] {
    global::Night = game::NightValue(night);
    global::StartRoom = rt::rooms::index_of(room);
    global::SalvagedMasks = masks;
    global::SalvagedScraps = scraps;
    global::Route = route;
    global::CanContinue = can_continue;
  };
}

// Several cases differ in a single input, to show that it decides: on night 3 the same two masks
// keep the good character at MinigameStartup but not in the Office, and a money-route run keeps
// its character only once CanContinue is false.
TEST_F(TitleScreen, TheRouteCharactersStandOnlyWhenTheStoredRunEarnedThem) {
  const std::vector<bool> none(4, false);
  struct Case {
    const char* what;
    std::function<void()> run;
    std::vector<int> stay;
  } cases[] = {
      {"a fresh save", {}, {}},
      {"night 3 resumed at the salvage start with the first two masks",
       run_on(3, "MinigameStartup", {true, true, false, false}, none),
       {kGood}},
      {"night 3 resumed in the office with the first two masks",
       run_on(3, "Office", {true, true, false, false}, none),
       {}},
      {"night 4 with three masks", run_on(4, "NightOpening", {true, true, true, false}, none), {kGood}},
      {"night 5 with a mask missing", run_on(5, "NightOpening", {true, false, true, true}, none), {}},
      {"an evil run on night 5 with all four scraps",
       run_on(5, "NightOpening", none, {true, true, true, true}),
       {kEvil}},
      {"the same on the money route", run_on(5, "NightOpening", none, {true, true, true, true}, 1), {}},
      {"a finished money-route run",
       run_on(6, "NightOpening", none, none, game::route::kMoney, false),
       {kMoney}},
      {"a money-route run still going", run_on(6, "NightOpening", none, none, game::route::kMoney, true), {}},
      {"a finished ultimate-route run",
       run_on(6, "NightOpening", none, none, game::route::kUltimate, false),
       {kEvil, kGood, kMoney}},
      {"final-route mode",
       run_on(6, "NightOpening", std::vector<bool>(4, true), std::vector<bool>(4, true),
              game::route::kUltimate, true),
       {}},
  };
  // All cases share the test's one save folder. The fresh save has to come first: its empty run
  // makes enter() write nothing, so a run saved by an earlier case would still be there.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    enter(c.run);
    EXPECT_EQ(standing(), c.stay) << "at once, before the first frame";
    run_to(2);
    EXPECT_EQ(standing(), c.stay);
  }
}

// The character's quad of the last frame: its two bottom corners and its top.
struct Quad {
  // The bounds start inverted so that the first vertex replaces both.
  double x1 = 0, y1 = 0, x2 = 0, y2 = 0, bottom = 1e9, top = -1e9;
  bool found = false;
};

// Finds the quad by the texture of the character's current frame and its six vertices, two
// triangles. An upright quad has just two positions in plan, so the first vertex gives one corner
// and a vertex away from it the other. The heights build up over every matching submit, so clear
// the record before the frame to be measured.
Quad quad_of(const oTitle_SpecialCharacter& c) {
  Quad q;
  const rt::Texture tex = rt::sprite_get_texture(c.Sprite, c.ImageIndex);
  for (const auto& s : rt::gfx::recorded_submits()) {
    if (s.tex != tex || s.vertices.size() != 6) continue;
    q.found = true;
    bool first = true;
    for (const auto& v : s.vertices) {
      q.bottom = std::min(q.bottom, v.z);
      q.top = std::max(q.top, v.z);
      if (first) {
        q.x1 = v.x;
        q.y1 = v.y;
        first = false;
      } else if (std::hypot(v.x - q.x1, v.y - q.y1) > 1e-6) {
        q.x2 = v.x;
        q.y2 = v.y;
      }
    }
  }
  return q;
}

TEST_F(TitleScreen, ACharacterStandsSquareToTheCameraAndStretchesUpAsItNarrows) {
  enter([] {
    // A finished ultimate-route run keeps all three characters; with none standing, the loop below
    // would check nothing.
    global::Route = game::route::kUltimate;
    global::CanContinue = false;
  });
  run_to(150);  // mid-glide: the camera moves and the beat runs
  rt::gfx::record_submits(true);
  for (oTitle_SpecialCharacter* c : rt::instances_of<oTitle_SpecialCharacter>()) {
    SCOPED_TRACE(c->ImageIndex);
    rt::gfx::clear_recorded_submits();
    const double squish = c->Squish;  // the draw comes before the stars move it on
    // Each character is measured on a frame of its own, so three of them take frames 151, 152 and
    // 153.
    run_to(frame + 1);
    const Quad q = quad_of(*c);
    ASSERT_TRUE(q.found);
    const oCameraTitleScreen* eye = cam();
    // Its width across the line of sight, centred on the character.
    const double w = std::hypot(q.x2 - q.x1, q.y2 - q.y1);
    // The vertices hold floats.
    EXPECT_NEAR(w, 32.0 * 128 / 128 / (2 * squish), 1e-3);
    EXPECT_NEAR((q.x1 + q.x2) / 2, c->x, 1e-3);
    EXPECT_NEAR((q.y1 + q.y2) / 2, c->y, 1e-3);
    // The camera's offset from the character projected on the quad's width direction, which is
    // zero when the quad faces it squarely. The camera is read after the frame while it glides,
    // hence the wide tolerance.
    const double along = ((q.x2 - q.x1) * (eye->x - c->x) + (q.y2 - q.y1) * (eye->y - c->y)) / w;
    EXPECT_NEAR(along, 0, 0.5) << "square to the camera of the draw";
    EXPECT_NEAR(q.bottom, c->Height, 1e-3);
    // Width is 16 / squish and height 32 * squish, so the area stays 512: 16 by 32 at a squish of
    // 1, about 15.53 by 32.96 at 1.03.
    EXPECT_NEAR(q.top, c->Height + 256 * squish / 8, 1e-3);
  }
  rt::gfx::record_submits(false);
}

TEST_F(TitleScreen, TheNewGameMoveTakesTheCameraDownTheStreetAndShrinksTheCharactersAway) {
  enter([] {
    global::Route = game::route::kUltimate;
    global::CanContinue = false;
  });
  run_to(400);
  cam()->TransitionToCutscene = true;
  // Set between frames, so room frame 401 runs as the cutscene's frame 2 and 410 as its frame 11.
  // That is ten shrinking steps of 0.9, leaving about 0.349.
  cam()->Frame = 1;
  run_to(410);  // frames 2 to 11
  for (oTitle_SpecialCharacter* c : rt::instances_of<oTitle_SpecialCharacter>())
    EXPECT_NEAR(c->TransitionSquish, std::pow(0.9, 10), 1e-9);
  run_to(700);
  EXPECT_NEAR(cam()->x, 320, 0.5);
  EXPECT_NEAR(cam()->y, 245, 0.5);
  EXPECT_NEAR(cam()->HeightOffset, 4, 0.5);
  EXPECT_NEAR(cam()->CameraRotationH, 270, 1.5);
  EXPECT_NEAR(cam()->CameraRotationV, -30, 1.5);
  EXPECT_EQ(global::Fog, 160);
  EXPECT_NEAR(cam()->Brightness, 0.5, 0.01);
}

}  // namespace
