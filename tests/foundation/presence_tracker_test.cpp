// The presence tracker in play, against a fake chat service: what it shows in each room and when, the
// ready event, one tracker and one connection for the whole game, and a game without presence.
#include <gmock/gmock.h>

#include <ctime>

#include "fake_presence_service.h"
#include "foundation/discord_tracker.h"
#include "foundation/game_manager.h"
#include "foundation/ui_functions.h"
#include "runtime/log.h"
#include "runtime/room.h"
#include "startup_test_support.h"

using nlohmann::json;
using presencetest::FakeService;

namespace {

constexpr const char* kAppId = "1234567890123456789";

// The first and the second line of an activity.
using Lines = std::pair<std::string, std::string>;

// The variable of the application identifier, set for one test and put back after it.
class AppIdVariable {
 public:
  // The old value is copied into a string before the variable is changed, because the pointer from
  // getenv may not outlive the change. An unset variable leaves old_ empty, which keeps it apart
  // from one set to an empty text.
  explicit AppIdVariable(const char* value) {
    if (const char* old = std::getenv(game::kPresenceAppIdVariable)) old_ = old;
    set(value);
  }
  ~AppIdVariable() { set(old_ ? old_->c_str() : nullptr); }
  // Null removes the variable and "" sets it to an empty text, two states the tests tell apart.
  // Being static, it lets a test change the value midway while the fixture's object still restores
  // the original.
  static void set(const char* value) {
    if (value) {
      setenv(game::kPresenceAppIdVariable, value, 1);
    } else {
      unsetenv(game::kPresenceAppIdVariable);
    }
  }

 private:
  std::optional<std::string> old_;
};

// Deactivated trackers are counted too, so a second one cannot hide behind a pause.
int trackers() {
  return static_cast<int>(rt::World::get().collect(game::oDiscordTracker::static_type(), true).size());
}

// A test launches first and then advances with run() instead of the harness's own run when it
// needs the pushes, because run() is what collects them.
class Tracker : public ::testing::Test {
 protected:
  struct Push {
    long frame;
    json activity;
  };

  // Launches the game with the service running.
  rt::Harness& launch() {
    // The old game is destroyed before the next is built, as they share one world. Clearing the
    // pushes makes counts start again with each launch.
    game_.reset();
    pushes.clear();
    rt::Harness::Options o;
    o.date = "2026-10-31";
    game_ = std::make_unique<rt::Harness>(game::boot(), o);
    EXPECT_TRUE(game_->boot()) << game_->error();
    return *game_;
  }
  // Launches, answers the handshake with READY and runs past the warning screen's restart.
  rt::Harness& launch_ready() {
    // The checks here do not stop the test on failure, because gtest's fatal ones cannot be used
    // in a function that returns a value.
    rt::Harness& h = launch();
    EXPECT_TRUE(service.accept());
    EXPECT_TRUE(service.greet());
    run(10);
    EXPECT_EQ(pushes.size(), 1u) << "the ready event pushes";
    return h;
  }
  // Runs frames, keeping every activity the service receives with the frame it came in.
  void run(long frames) {
    // Frames run one at a time and the service is read after each, so a push carries the frame it
    // arrived in. A single long run would stamp them all with the last frame.
    for (long i = 0; i < frames; ++i) {
      game_->run(1);
      for (const presencetest::Frame& f : service.read_all())
        if (f.body().value("cmd", "") == "SET_ACTIVITY")
          pushes.push_back({game_->frame(), f.body()["args"]["activity"]});
    }
  }
  // The two lines of a pushed activity ("" for one left out).
  static Lines lines(const Push& p) {
    // A missing line and an empty one look the same here; a test that cares must ask the activity
    // itself with contains.
    return {p.activity.value("details", ""), p.activity.value("state", "")};
  }
  static game::oDiscordTracker* tracker() { return rt::instance_first<game::oDiscordTracker>(); }

  // Declared first so that the variable is set before a game is launched. Members are destroyed in
  // reverse, so the game goes first, then the service, and the variable is restored last.
  AppIdVariable app_id{kAppId};
  FakeService service;
  std::vector<Push> pushes;
  std::unique_ptr<rt::Harness> game_;
};

TEST_F(Tracker, TheReadyEventWritesTheDateSetsTheStartAndTheImageTexts) {
  // The start stamp comes from the real clock and not from the harness's fixed date, so it is
  // bracketed by two readings around the launch.
  int64_t before = std::time(nullptr);
  launch_ready();
  int64_t after = std::time(nullptr);
  ASSERT_EQ(pushes.size(), 1u);
  const json& a = pushes[0].activity;
  EXPECT_EQ(a.value("details", ""), "In Menu");
  EXPECT_FALSE(a.contains("state")) << "the second line is empty";
  EXPECT_THAT(a["timestamps"]["start"].get<int64_t>(),
              testing::AllOf(testing::Ge(before), testing::Le(after)));
  EXPECT_EQ(a["assets"], json({{"large_image", "velkaicon"},
                               {"large_text", "Large image text"},
                               {"small_text", "Small image text"}}));
  std::vector<std::string> dated;
  // Searching backwards from position 0 can match only at the start of the line, so this is a
  // prefix test.
  for (const std::string& line : rt::debug_lines())
    if (line.rfind("date: ", 0) == 0) dated.push_back(line);
  ASSERT_EQ(dated.size(), 1u);
  EXPECT_THAT(dated[0], testing::StartsWith("date: " + game::get_current_date() + " "));
  EXPECT_THAT(dated[0], testing::HasSubstr("October 31, 2026"));
}

TEST_F(Tracker, TitleToNightOneAndBackPushesEachNoSoonerThan600FramesAfterTheLast) {
  rt::Harness& h = launch_ready();
  h.goto_room("TitleScreenMap");
  // The ready push does not hold back the next one: the night's lines go out within the 40 frames
  // spent in NightOpening. The return to the title comes soon after that push and has to wait, and
  // 700 frames are enough to cover the wait of 600.
  run(100);
  EXPECT_EQ(pushes.size(), 1u) << "the title shows the lines the tracker started with";
  ASSERT_TRUE(h.set("Night", "1"));
  h.goto_room("NightOpening");
  run(40);
  h.goto_room("TitleScreenMap");
  run(700);
  ASSERT_EQ(pushes.size(), 3u);
  EXPECT_EQ(lines(pushes[1]), Lines("Night 1", "In Office"));
  EXPECT_EQ(lines(pushes[2]), Lines("In Menu", ""));
  EXPECT_GE(pushes[2].frame - pushes[1].frame, 600);
  EXPECT_LE(pushes[2].frame - pushes[1].frame, 601) << "and at the first check after that";
}

TEST_F(Tracker, ARoomWithoutTextsLeavesTheLinesAndLooksAgainEvery30Frames) {
  rt::Harness& h = launch_ready();
  ASSERT_TRUE(h.set("Night", "2"));
  h.goto_room("Office");
  run(40);
  ASSERT_EQ(pushes.size(), 2u);
  h.goto_room("NightClear");
  // Longer than the 600-frame spacing, so the missing push cannot be put down to waiting.
  // CurrentRoom still names the office, as a room without texts is not recorded.
  run(700);
  EXPECT_EQ(pushes.size(), 2u);
  ASSERT_NE(tracker(), nullptr);
  EXPECT_EQ(tracker()->LineTop, "Night 2");
  EXPECT_EQ(tracker()->LineBottom, "In Office");
  EXPECT_EQ(tracker()->CurrentRoom, rt::rooms::index_of("Office"));
  EXPECT_LE(tracker()->UpdateDelay, 30);
}

TEST_F(Tracker, EachKindOfRoomShowsItsLines) {
  struct Case {
    // Night is passed on as text to be parsed, which is why Custom carries its own quotes.
    const char* night;
    int route;
    const char* challenge;
    const char* room;
    const char* top;
    const char* bottom;
  } cases[] = {
      {"6", 2, "None", "NightOpening", "Night 6", "Fighting Boss"},
      {"6", 4, "None", "Office", "Night 6", "Fighting Boss"},
      {"6", 1, "None", "Office", "Night 6", "In Office"},  // the money route has no boss
      {"\"Custom\"", 0, "None", "Office", "Custom Night", ""},
      {"\"Custom\"", 0, "Blackout", "Office", "Custom Night", "Blackout"},
      {"\"Custom\"", 3, "None", "Office", "Custom Night", "Fighting Boss"},  // a boss rematch
      {"2", 0, "None", "MinigameMaze_2", "Night 2", "Salvaging"},
      {"4", 0, "None", "Extras", "Browsing Extras", ""},
  };
  // A fresh launch per row keeps the 600-frame wait after one row's push from delaying the next.
  // Each row then expects two pushes, the ready one and its own.
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.room) + " on night " + c.night + ", route " + std::to_string(c.route));
    rt::Harness& h = launch_ready();
    ASSERT_TRUE(h.set("Night", c.night));
    ASSERT_TRUE(h.set("Route", std::to_string(c.route)));
    // Dumping through json adds the quotes and escapes that a text value needs.
    ASSERT_TRUE(h.set("ChallengeTitle", json(c.challenge).dump()));
    h.goto_room(c.room);
    run(40);
    ASSERT_EQ(pushes.size(), 2u);
    EXPECT_EQ(lines(pushes[1]), Lines(c.top, c.bottom));
    EXPECT_EQ(pushes[1].activity["assets"]["large_image"], "velkaicon");
  }
}

TEST_F(Tracker, OneTrackerAndOneConnectionLastTheWholeGame) {
  rt::Harness& h = launch_ready();
  EXPECT_EQ(trackers(), 1) << "the restart re-created it";
  ASSERT_NE(tracker(), nullptr);
  // The id is kept because a count of one would also fit a newcomer replacing the old tracker; the
  // same id shows that the first one survived.
  rt::InstanceId id = tracker()->id();
  // Entering the first room again (as the console's room command does) places another tracker.
  h.goto_room("Init");
  run(5);
  EXPECT_EQ(trackers(), 1);
  ASSERT_NE(tracker(), nullptr);
  EXPECT_EQ(tracker()->id(), id);
  // The console's own way there.
  h.goto_room("CheatRoom");
  run(2);
  h.type("room Init");
  run(1);
  h.tap(rt::vk::enter);
  run(5);
  EXPECT_EQ(h.room(), "Init");
  EXPECT_EQ(trackers(), 1);
  ASSERT_NE(tracker(), nullptr);
  EXPECT_EQ(tracker()->id(), id);
  EXPECT_FALSE(service.accept(50)) << "no second connection, also not after the restart";
  EXPECT_EQ(service.accepted(), 1);
}

TEST_F(Tracker, APauseDoesNotStopIt) {
  rt::Harness& h = launch_ready();
  ASSERT_TRUE(h.set("Night", "5"));
  h.goto_room("Office");
  // This takes the tracker down as well, so it must become active again by itself to push within
  // the 40 frames.
  rt::instance_deactivate_all(rt::instance_first<game::oSuperGameManager>());
  run(40);
  ASSERT_NE(tracker(), nullptr) << "active again";
  ASSERT_EQ(pushes.size(), 2u);
  EXPECT_EQ(lines(pushes[1]), Lines("Night 5", "In Office"));
}

TEST_F(Tracker, WithoutAnIdentifierOrAServiceItIsGoneAtOnce) {
  struct Case {
    const char* what;
    const char* app_id;  // null: the variable unset, so the build's (empty) identifier
    bool service;
  } cases[] = {
      {"no identifier", nullptr, true}, {"an empty identifier", "", true}, {"no service", kAppId, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    AppIdVariable::set(c.app_id);
    if (c.service) {
      service.listen();
    } else {
      service.stop_listening();
    }
    rt::Harness& h = launch();
    // Checked before a frame is run, so the tracker must already be gone when boot returns. The
    // second check shows that the first frames do not bring it back.
    EXPECT_EQ(trackers(), 0);
    h.run(2);
    EXPECT_EQ(trackers(), 0);
    EXPECT_FALSE(service.accept(20));
  }
}

TEST_F(Tracker, WithoutPresenceAHeadlessRunIsTheSameWithOrWithoutAnIdentifier) {
  service.stop_listening();
  std::string args =
      "--headless --frames 300 --seed 3 --date 2026-10-31 --room Office --dump room,instances,fields,globals";
  // Each run gets an empty save folder of its own, so the second cannot pick up what the first one
  // saved.
  std::string a = rt::make_temp_dir("ng-presence-run-"), b = rt::make_temp_dir("ng-presence-run-");
  int rc_without = -1, rc_no_service = -1;
  AppIdVariable::set(nullptr);
  std::string without = startuptest::run_binary(args + " --save-dir " + a, rc_without);
  AppIdVariable::set(kAppId);
  std::string no_service = startuptest::run_binary(args + " --save-dir " + b, rc_no_service);
  // Removed before the fatal checks, which would leave the folders behind if they ended the test
  // early.
  rt::remove_tree(a);
  rt::remove_tree(b);
  ASSERT_EQ(rc_without, 0);
  ASSERT_EQ(rc_no_service, 0);
  EXPECT_EQ(json::parse(without)["instances"].count("oDiscordTracker"), 0u);
  // Seed, date and frame count are equal, so the dumps must match as text, fields and globals
  // included.
  EXPECT_EQ(without, no_service);
}

}  // namespace
