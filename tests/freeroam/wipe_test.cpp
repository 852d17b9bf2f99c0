// The wipe transition through the real frame loop: its sweep by frame, the room change under cover,
// its save on a numbered night (and none on a custom one), a destination set by its creator, and the
// band as it covers the screen.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "foundation/input_slots.h"
#include "foundation/pause.h"
#include "foundation/save_data.h"
#include "freeroam/wipe/transition_minigame.h"
#include "plain_room.h"
#include "rooms/game_boot.h"
#include "runtime/files.h"
#include "runtime/gfx/draw.h"
#include "runtime/gfx/frame.h"
#include "runtime/harness.h"
#include "runtime/math.h"
#include "runtime/room.h"
#include "runtime/world.h"
#include "screen_reader.h"

namespace {

using game::oTransitionMinigame;

// The room under the band, white so that the band shows.
class oWhiteBackdrop : public rt::Instance {
  NG_OBJECT(oWhiteBackdrop, rt::Instance)
  void on_draw() override {
    rt::draw_set_colour(rt::c_white);
    rt::draw_rectangle(0, 0, 640, 360, false);
  }
};

class Wipe : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(h.boot()) << h.error();
    h.goto_room(testkit::plain_room());
    h.run(1);
    global::Night = game::NightValue{2};
    std::filesystem::remove(run_path());
  }
  std::string run_path() const { return h.save_dir() + "/" + game::run_file_name(); }
  std::optional<nlohmann::json> run_file() const {
    std::optional<std::string> b = rt::files::read_file(run_path());
    if (!b) return std::nullopt;
    return nlohmann::json::parse(b->substr(0, b->find('\0')), nullptr, false);
  }
  // The wipe by its id: it may have destroyed itself.
  oTransitionMinigame* wipe() const {
    return static_cast<oTransitionMinigame*>(rt::World::get().find_by_id(id_));
  }
  oTransitionMinigame* start(const std::string& destination = "") {
    auto* w = game::start_wipe(destination);
    id_ = w->id();
    return w;
  }

  rt::Harness h{game::boot()};
  rt::InstanceId id_ = rt::noone;
};

// Frame n of the wipe is its (n+1)th GUI draw; the band's edge after it, the room, and whether it is
// still there.
TEST_F(Wipe, TheBandEntersCoversChangesRoomAtFrame120AndLeaves) {
  start("SalvageResults");
  struct Step {
    int after_frame;
    bool x_below_0, x_below_minus_600;
  };
  int frame = -1;
  auto run_to = [&](int f) {
    h.run(f - frame);
    frame = f;
  };
  for (const Step& s :
       {Step{5, false, false}, Step{6, true, false}, Step{31, true, false}, Step{32, true, true}}) {
    run_to(s.after_frame);
    ASSERT_NE(wipe(), nullptr);
    EXPECT_EQ(wipe()->Frame, s.after_frame + 1);
    EXPECT_EQ(wipe()->XPosition < 0, s.x_below_0)
        << "after frame " << s.after_frame << ": " << wipe()->XPosition;
    EXPECT_EQ(wipe()->XPosition < -600, s.x_below_minus_600) << "after frame " << s.after_frame;
  }
  run_to(119);
  EXPECT_NEAR(wipe()->XPosition, -638, 1) << "it stands still while it covers";
  EXPECT_EQ(h.room(), testkit::plain_room());
  run_to(120);
  // SalvageResults passes straight on to the night's opening, and the wipe goes along.
  EXPECT_NE(h.room(), testkit::plain_room());
  ASSERT_NE(wipe(), nullptr) << "it survives the room change";
  run_to(148);
  EXPECT_NE(wipe(), nullptr) << "still leaving";
  run_to(149);
  EXPECT_EQ(wipe(), nullptr) << "gone once past -1920";
}

TEST_F(Wipe, ItSavesOnANumberedNightWhateverTheDestinationAndADestinationSetAfterwardsWins) {
  for (const char* destination : {"", "SalvageResults", "Credits"}) {
    std::filesystem::remove(run_path());
    global::StartRoom = rt::rooms::index_of("NightOpening");
    auto* w = start();
    EXPECT_EQ(w->Destination, "MinigameStartup") << "its default";
    const std::optional<nlohmann::json> run = run_file();
    ASSERT_TRUE(run && run->is_object()) << "written at creation, before the creator names a room";
    EXPECT_EQ((*run)["_StartRoom"], rt::rooms::index_of("MinigameStartup"));
    if (*destination) w->Destination = destination;
    h.run(122);
    const std::string named = destination;
    // The salvage results pass straight on to the night's opening.
    EXPECT_EQ(h.room(), named == "SalvageResults" ? "NightOpening"
                        : named.empty()           ? "MinigameStartup"
                                                  : named);
    rt::instance_destroy_all<oTransitionMinigame>();
    h.goto_room(testkit::plain_room());
    h.run(1);
  }
}

TEST_F(Wipe, OnACustomNightItGoesToTheMenuAndWritesNothing) {
  global::Night = game::NightValue::Custom();
  const int start_room = global::StartRoom;
  auto* w = start();
  EXPECT_EQ(w->Destination, "CustomNightMenu");
  EXPECT_FALSE(std::filesystem::exists(run_path()));
  EXPECT_EQ(global::StartRoom, start_room);
  h.run(121);
  EXPECT_EQ(h.room(), "CustomNightMenu");
}

TEST_F(Wipe, ARoomTheTableLacksLeadsToTheIntroScreenNotNowhere) {
  auto* w = start();
  w->Destination = "NoSuchRoom";
  h.run(121);
  EXPECT_EQ(h.room(), "MinigameStartup");
}

TEST_F(Wipe, NothingPausesWhileItRuns) {
  auto* pauser = rt::instance_create_depth<game::oPauser>(0, 0, 0);
  start();
  h.tap(game::input_binding(game::slot::Back));
  h.run(3);
  EXPECT_FALSE(pauser->Paused);
}

// The screen at the wipe's frame 90: black from edge to edge over a white room.
TEST(WipeRendered, AtFrame90TheBandCoversTheWholeScreen) {
  rt::Harness::Options o;
  o.gl = true;
  rt::Harness h(game::boot(), o);
  ASSERT_TRUE(h.boot()) << h.error();
  ASSERT_TRUE(rt::gfx::using_gl()) << "no GL context on the offscreen driver";
  rt::register_type<oWhiteBackdrop>();
  h.goto_room(testkit::plain_room());
  rt::instance_create_depth<oWhiteBackdrop>(0, 0, 1000);
  h.run(1);
  global::Night = game::NightValue{3};
  game::start_wipe();
  h.run(7);
  testkit::Screen entering = testkit::grab("wipe_frame_6.png");
  h.run(84);
  testkit::Screen s = testkit::grab("wipe_frame_90.png");
  const auto black = [](int c) {
    return testkit::red(c) < 16 && testkit::green(c) < 16 && testkit::blue(c) < 16;
  };
  EXPECT_EQ(s.count(0, 0, 640, 360, black), 640 * 360);
  // On its way in the band has covered the right of the screen but not yet the left.
  EXPECT_TRUE(black(entering.colour(630, 180)));
  EXPECT_FALSE(black(entering.colour(10, 180)));
}

}  // namespace
