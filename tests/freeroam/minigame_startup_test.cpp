// The location intro screen: its phases and room change as a player sees them through the game binary,
// a wipe carried in, the stripes, the sounds by frame, the guard sprite's life, and, rendered through a
// real GL context, the greeting typed letter by letter, the location's name right of its label, and the
// buildings of the night in the night's palette row.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "foundation/fonts.h"
#include "foundation/palettes.h"
#include "foundation/save_data.h"
#include "freeroam/startup/art/minigame_startup_art.h"
#include "freeroam/startup/minigame_startup.h"
#include "freeroam/wipe/transition_minigame.h"
#include "game_binary.h"
#include "plain_room.h"
#include "rooms/game_boot.h"
#include "runtime/audio/audio.h"
#include "runtime/files.h"
#include "runtime/gfx/canvas.h"
#include "runtime/gfx/frame.h"
#include "runtime/gfx/sprite_registry.h"
#include "runtime/gfx/sprites.h"
#include "runtime/gfx/text.h"
#include "runtime/harness.h"
#include "runtime/world.h"
#include "screen_reader.h"

namespace {

using game::oMinigameStartup;
using game::oTransitionMinigame;

// A file that cannot be opened yields an empty string rather than an error, so a caller comparing
// two reads must first check that one of them holds something.
std::string read_bytes(const std::string& path) {
  std::ifstream f(path, std::ios::binary);
  std::stringstream s;
  s << f.rdbuf();
  return s.str();
}

// ---- as a player runs it ----

TEST(IntroBinary, TheStripesLast181FramesAndTheNightsLocationFollowsIn481stFrameWithoutASave) {
  const std::string dir = rt::make_temp_dir("ng-intro-");
  // A first launch writes the missing files; the run file then holds night 1.
  ASSERT_EQ(gametest::run_game("--headless --save-dir " + dir + " --frames 1").first, 0);
  const std::string run_path = dir + "/" + game::run_file_name();
  const std::string run_before = read_bytes(run_path);
  // Without this, a run file that was never written would read as empty both before and after, and
  // the comparisons in the loop below would pass for nothing.
  ASSERT_FALSE(run_before.empty());
  struct Case {
    const char* night;
    // Frames run before the dump. The stripes take 181 and the title phase 300, so 480 is still in
    // the intro; 485 is a few frames past the change at 481.
    int frames;
    const char* room;
    bool startup;  // the stripe phase (while the intro is there)
  };
  // An edited run file may hold any night: the nearest location is taken, and a custom night as night 1.
  for (const Case& c : {Case{"3", 180, "MinigameStartup", true}, Case{"3", 181, "MinigameStartup", false},
                        Case{"3", 480, "MinigameStartup", false}, Case{"3", 485, "MinigameMaze_3", false},
                        Case{"0", 485, "MinigameMaze_1", false}, Case{"-4", 485, "MinigameMaze_1", false},
                        Case{"9", 485, "MinigameMaze_5", false}, Case{"6", 485, "MinigameMaze_5", false},
                        Case{"\\\"Custom\\\"", 485, "MinigameMaze_1", false}}) {
    SCOPED_TRACE(std::string("night ") + c.night + ", " + std::to_string(c.frames) + " frames");
    // The value sits in double quotes on the command line, so the custom night carries escaped
    // quotes of its own and arrives as a JSON string, while the numbers arrive bare.
    const auto [rc, out] = gametest::run_game(
        "--headless --save-dir " + dir + " --frames " + std::to_string(c.frames) +
        " --room MinigameStartup --set \"Night=" + c.night + "\" --dump room,oMinigameStartup.Startup");
    ASSERT_EQ(rc, 0) << out;
    // Parsing with exceptions off turns bad output into a value that is not an object, so the next
    // check fails with the program's output shown instead of throwing.
    const nlohmann::json j = nlohmann::json::parse(out, nullptr, false);
    ASSERT_TRUE(j.is_object()) << out;
    EXPECT_EQ(j["room"], c.room);
    // The flag is looked up only while the room is still the intro: once the location has started,
    // the instance it belongs to is gone.
    if (std::string(c.room) == "MinigameStartup") {
      EXPECT_EQ(j["oMinigameStartup.Startup"], c.startup);
    }
    EXPECT_EQ(read_bytes(run_path), run_before) << "the intro writes no file";
  }
  rt::remove_tree(dir);
}

// ---- through the frame loop ----

class Intro : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(h.boot()) << h.error();
    h.goto_room(testkit::plain_room());
    h.run(1);
    global::Night = game::NightValue{2};
    global::Guard = 0;
    // Emptied last, so that the first entry a test finds in the trace comes from the intro and not
    // from booting or the plain room.
    rt::audio::clear_trace();
  }
  static oMinigameStartup* intro() { return rt::instance_first<oMinigameStartup>(); }
  rt::Harness h{game::boot()};
};

TEST_F(Intro, AWipeCarriedInIsGoneInTheIntrosFirstFrame) {
  game::start_wipe();
  // The wipe changes rooms at its frame 120 and would normally live on to frame 149, so 200 frames
  // are ample, and without the intro removing it, it would still be there on arrival.
  ASSERT_TRUE(h.run_until([&] { return h.room() == "MinigameStartup"; }, 200));
  ASSERT_NE(intro(), nullptr);
  EXPECT_EQ(intro()->Frame, 0) << "the room has just started";
  EXPECT_FALSE(rt::instance_exists<oTransitionMinigame>()) << "its sweep-out is never seen over the intro";
  EXPECT_TRUE(rt::World::get().app_surface_auto_draw);
}

// BlockLengths holds the running bottom edges of the stripes, not their heights: edges 24, 88, 96
// mean stripes of 24, 64 and 8. The test compares the list after each draw with the one kept from
// the last rebuild.
TEST_F(Intro, TheStripesAreRebuiltEvery30FramesFromHeightsOf8To64CoveringTheScreen) {
  h.goto_room("MinigameStartup");
  // Read straight after the room change, before a frame has run, to catch the state from creation.
  std::vector<int> last = intro()->BlockLengths;
  EXPECT_EQ(last, std::vector<int>{640}) << "one stripe before the first draw";
  int rebuilds = 0;
  for (int drawn = 0; drawn <= oMinigameStartup::kStripeFrames; ++drawn) {
    h.run(1);
    const std::vector<int> now = intro()->BlockLengths;
    if (drawn % 30 != 0) {
      EXPECT_EQ(now, last) << "kept after frame " << drawn;
      continue;
    }
    ++rebuilds;
    ASSERT_FALSE(now.empty());
    int previous = 0;
    for (int edge : now) {
      const int height = edge - previous;
      // The opening list of one edge at 640 would fail here as a stripe of 640, so passing at
      // frame 0 shows that the first draw really rebuilt it.
      EXPECT_TRUE(height >= 8 && height <= 64 && height % 8 == 0) << "a stripe of " << height;
      previous = edge;
    }
    // The last stripe may overshoot. Edges are multiples of 8, so the one before it is at most 632
    // and the last lies between 640 and 696.
    EXPECT_GE(now.back(), 640);
    EXPECT_LT(now.size() > 1 ? now[now.size() - 2] : 0, 640) << "no stripe starts below the last edge";
    last = now;
  }
  EXPECT_EQ(rebuilds, 7) << "frames 0, 30, ... 180";
  EXPECT_FALSE(intro()->Startup);
}

TEST_F(Intro, ItsSoundsComeInTheirFrames) {
  h.goto_room("MinigameStartup");
  // The intro's start-up sound plays at creation, so its tick serves as frame 0 for the times
  // below. It has to be taken before the frames are run.
  const long start = rt::audio::trace().empty() ? -1 : rt::audio::trace().front().tick;
  h.run(181 + 300);
  ASSERT_EQ(h.room(), "MinigameMaze_2");
  struct Heard {
    std::string name;
    rt::audio::TraceKind kind;
    long frame;
    double gain;
  };
  std::vector<Heard> heard;
  for (const auto& r : rt::audio::trace()) heard.push_back({r.name, r.kind, r.tick - start, r.gain});
  // Matches keep the order of the trace, which lets the footsteps below be checked by their index.
  auto find = [&](const std::string& name, rt::audio::TraceKind kind) {
    std::vector<Heard> out;
    for (const Heard& x : heard)
      if (x.name == name && x.kind == kind) out.push_back(x);
    return out;
  };
  using K = rt::audio::TraceKind;
  ASSERT_EQ(find("sfxMinigameStartup", K::Start).size(), 1u);
  EXPECT_EQ(find("sfxMinigameStartup", K::Start)[0].frame, 0) << "at the intro's creation";
  const auto boot_stop = find("sfxMinigameStartup", K::Stop);
  const auto bit = find("sfxBitCollect", K::Start);
  ASSERT_EQ(boot_stop.size(), 1u);
  ASSERT_EQ(bit.size(), 1u);
  EXPECT_EQ(boot_stop[0].frame, 180);
  EXPECT_EQ(bit[0].frame, 180) << "the stripes end with it";
  // The title phase's frame f is drawn 180 frames after the stripe phase's last.
  const auto jingle = find("sfxTrumblyIntermission", K::Start);
  ASSERT_EQ(jingle.size(), 1u);
  EXPECT_EQ(jingle[0].frame, 180 + 60);
  EXPECT_DOUBLE_EQ(jingle[0].gain, 0.75);
  const auto steps = find("sfxBump", K::Start);
  ASSERT_EQ(steps.size(), 9u) << "title frames 64, 80, ... 192";
  for (size_t k = 0; k < steps.size(); ++k) {
    // The ninth step, k = 8, falls on title frame 64 + 128 = 192, which is frame 372 of the intro.
    EXPECT_EQ(steps[k].frame, 180 + 64 + 16 * static_cast<long>(k));
    EXPECT_DOUBLE_EQ(steps[k].gain, 0.5);
  }
}

TEST_F(Intro, TheWalkingGuardsSpriteHasAGroupPerGuardAndGoesWithTheIntro) {
  h.goto_room("MinigameStartup");
  h.run(1);
  // The id is copied out because the intro itself no longer exists when the sprite's deletion is
  // checked after the room change.
  const int sprite = intro()->Sprite;
  ASSERT_TRUE(rt::sprite_exists(sprite));
  const rt::SpriteInfo* info = rt::sprite_info(sprite);
  ASSERT_NE(info, nullptr);
  EXPECT_EQ(info->frames, 4 * 4) << "four built-in guards, four frames each";
  EXPECT_EQ(info->xorigin, 8);
  EXPECT_EQ(info->yorigin, 8);
  h.run(181 + 300);
  ASSERT_EQ(h.room(), "MinigameMaze_2");
  EXPECT_FALSE(rt::sprite_exists(sprite)) << "deleted at clean-up";
}

// ---- on the screen ----

class IntroRender : public ::testing::Test {
 protected:
  void SetUp() override {
    rt::Harness::Options o;
    o.gl = true;
    h = std::make_unique<rt::Harness>(game::boot(), o);
    ASSERT_TRUE(h->boot()) << h->error();
    ASSERT_TRUE(rt::gfx::using_gl()) << "no GL context on the offscreen driver";
    global::Guard = 0;
  }
  void TearDown() override {
    // Put the intro's own buildings back for the tests after.
    game::register_minigame_startup_art();
    // Pixels already painted from a test's replacement art are dropped too; restoring the painters
    // alone would leave those in use.
    rt::gfx::forget_sprite_pixels();
  }
  static oMinigameStartup* intro() { return rt::instance_first<oMinigameStartup>(); }
  // Enters the intro on a night, with the name of its location replaced when one is given.
  void enter(int night, const std::string* name = nullptr) {
    global::Night = game::NightValue{night};
    // Passing through the plain room makes a new intro each time, so a test can enter repeatedly
    // without keeping the frame count or a replaced name from the previous visit.
    h->goto_room(testkit::plain_room());
    h->run(1);
    h->goto_room("MinigameStartup");
    h->run(1);
    // Set during the stripe phase, well before the title phase shows the name. Nights count from 1
    // and the list from 0.
    if (name) intro()->LocationNames[static_cast<size_t>(night - 1)] = *name;
  }
  // Runs until the title phase's frame f is on the screen.
  testkit::Screen title_frame(int f, const std::string& keep_as) {
    // The counter has already moved on once frame f is drawn, hence f + 1. Within one visit,
    // frames must be asked for in rising order, as the intro does not go back. EXPECT is used
    // because gtest's ASSERT cannot stand in a function that returns a value.
    EXPECT_TRUE(h->run_until([&] { return !intro()->Startup && intro()->Frame == f + 1; }, 500));
    return testkit::grab(keep_as);
  }
  // The label's drawn width for a night, as the screen measures it.
  static double label_width(int night) {
    // string_width measures in the current font, so the font is set first, and it stays set
    // afterwards. The result is doubled for text drawn at twice its size.
    rt::draw_set_font(global::FontHanddrawn);
    return 2 * rt::string_width(" LOCATION " + std::to_string(night) + " :");
  }
  std::unique_ptr<rt::Harness> h;
};

// Lit pixels are compared between frames rather than with fixed numbers, so the font's shapes do
// not matter. The last letter at 196 = 68 + 16 * 8 makes it the 17th character.
TEST_F(IntroRender, TheGreetingTypesALetterEvery8FramesFromFrame68) {
  enter(2);
  const int light = game::kPalettes[1][0];
  auto letters_lit = [&](int f) {
    return title_frame(f, "intro_greeting_" + std::to_string(f) + ".png")
        .count(60, 296, 580, 334, [&](int c) { return c == light; });
  };
  EXPECT_EQ(letters_lit(67), 0) << "no letter before frame 68";
  const int one = letters_lit(68);
  EXPECT_GT(one, 0) << "the first letter";
  EXPECT_EQ(letters_lit(75), one) << "still one letter";
  const int most = letters_lit(195);
  const int whole = letters_lit(196);
  EXPECT_GT(whole, most) << "the last letter comes at 196";
  EXPECT_EQ(letters_lit(250), whole) << "the line is whole";
}

// The pixels that differ between two screens, as a box; empty when none differ.
struct Box {
  // The box starts inside out, so the first differing pixel sets all four sides. Both ends are
  // inclusive once set.
  int x0 = 640, y0 = 360, x1 = -1, y1 = -1;
  bool empty() const { return x1 < 0; }
};
// Rows run from y_from up to but not including y_to; columns cover the full 640.
Box changed(const testkit::Screen& a, const testkit::Screen& b, int y_from, int y_to) {
  Box box;
  for (int y = y_from; y < y_to; ++y)
    for (int x = 0; x < 640; ++x)
      if (a.colour(x, y) != b.colour(x, y)) {
        box.x0 = std::min(box.x0, x), box.x1 = std::max(box.x1, x);
        box.y0 = std::min(box.y0, y), box.y1 = std::max(box.y1, y);
      }
  return box;
}

// Three visits are grabbed at the same title frame with only the name changed, so whatever differs
// from the bare screen is the name's own pixels.
TEST_F(IntroRender, TheNameStandsCentredRightOfTheLabelAndALongOneWrapsWithinThatSpace) {
  const std::string none;
  const std::string long_name =
      "The Grand Reopening of the Extremely Long Named Family Fun Centre & Arcade & Party Hall";
  enter(4, &none);
  const testkit::Screen bare = title_frame(120, "intro_name_bare.png");
  enter(4);
  // Also shows that the replacement made on the visit before did not carry over into this new
  // intro.
  EXPECT_EQ(intro()->LocationNames[3], "Marvane's Woods");
  const testkit::Screen named = title_frame(120, "intro_name_night4.png");
  enter(4, &long_name);
  const testkit::Screen wrapped = title_frame(120, "intro_name_long.png");

  // The middle of the space between the label's end and the right edge: a label 240 wide would
  // give 240 + 200 = 440.
  const double w = label_width(4), centre = w + (640 - w) / 2;
  const Box name = changed(bare, named, 0, 240);
  ASSERT_FALSE(name.empty());
  EXPECT_NEAR((name.x0 + name.x1) / 2.0, centre, 4) << "centred in the space right of the label";
  EXPECT_GE(name.y0, 32);
  EXPECT_LT(name.y1 - name.y0, 24) << "one line";

  const Box lines = changed(bare, wrapped, 0, 240);
  ASSERT_FALSE(lines.empty());
  EXPECT_GT(lines.x0, w) << "clear of the label";
  EXPECT_LE(lines.x1, 620);
  // The wrap width is 600 - w about the centre, which leaves 20 pixels on both sides: with w = 240
  // the lines lie between 260 and 620. The extra 1 allows for rounding.
  EXPECT_GE(lines.x0, centre - (600 - w) / 2 - 1);
  // Three lines put the first and last 44 pixels apart before the height of the letters is added.
  EXPECT_GT(lines.y1 - lines.y0, 2 * 22) << "three lines or more, 22 pixels apart";
}

TEST_F(IntroRender, TheNightsBuildingStandsMirroredAtTheRightInTheNightsPalette) {
  // Buildings that tell their frame: a light band across the top, 8 pixels wide per frame number + 1.
  using namespace rt::gfx::paint;
  use_as_generated_art({{"sMinigameStartupBuilding", [](const rt::SpriteInfo& info) {
                           return paint_frames(info, [](Canvas& c, int frame) {
                             c.fill(0, 0, c.img.w - 1, c.img.h - 1, game::base_shade::kDark);
                             // The fill's ends are inclusive, hence the - 1: frame 0 covers
                             // columns 0 to 7, frame 4 columns 0 to 39.
                             c.fill(0, 0, 8 * (frame + 1) - 1, 9, game::base_shade::kLightest);
                           });
                         }}});
  // Makes the next draw use the painter just registered instead of pixels kept from the real
  // buildings.
  rt::gfx::forget_sprite_pixels();
  for (int night : {1, 4, 5}) {
    SCOPED_TRACE("night " + std::to_string(night));
    enter(night);
    const testkit::Screen s = title_frame(120, "intro_buildings_" + std::to_string(night) + ".png");
    const game::PaletteRow& row = game::kPalettes[static_cast<size_t>(night - 1)];
    auto light = [&](int c) { return c == row[0]; };
    // One row of the right half is counted. Buildings show at twice their size, so night 4 takes
    // frame 4, whose band of 40 pixels becomes 80.
    EXPECT_EQ(s.count(320, 90, 640, 91, light), 16 * (night + 1)) << "frame night, from the right edge";
    // The band begins at the image's left, so finding it against the screen's right edge proves
    // the mirroring.
    EXPECT_TRUE(light(s.colour(639, 90)));
    EXPECT_EQ(s.count(0, 90, 320, 91, light), 16) << "frame 0 at the left";
    EXPECT_TRUE(light(s.colour(0, 90)));
    // Row 240 is below the band, so it shows the dark fill as the night's palette row recolours
    // it.
    EXPECT_EQ(s.colour(560, 240), row[2]) << "the third base colour, recoloured";
    EXPECT_EQ(s.colour(80, 240), row[2]);
  }
}

}  // namespace
