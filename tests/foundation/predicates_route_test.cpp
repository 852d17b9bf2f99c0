// Run and route predicates and the shared one-line actions, on the real run values of a booted game.
#include "bosses/grumwald/grumwald_manager.h"
#include "dialogue/guards.h"
#include "foundation/run_ids.h"
#include "foundation/run_predicates.h"
#include "foundation/save_data.h"
#include "foundation/settings.h"
#include "runtime/audio/audio.h"
#include "runtime/files.h"
#include "runtime/reflect.h"
#include "runtime/room.h"
#include "shared_probe.h"

namespace sharedtest {
namespace {

using game::NightValue;

// Swaps in the salvage flag lists whole. Entry 0 belongs to location 1, and a test also picks the
// length, so a list may be shorter than the four locations.
class Predicates : public Game {
 protected:
  void masks(std::vector<bool> m) { global::SalvagedMasks = std::move(m); }
  void scraps(std::vector<bool> s) { global::SalvagedScraps = std::move(s); }
};

TEST_F(Predicates, NumberedAndBossNights) {
  // The two answers are independent: night 6 on route 2 is both numbered and a boss night, a
  // custom night on route 2 is a boss night without a number, and night 5 on route 3 is numbered
  // without a boss.
  struct Case {
    NightValue night;
    int route;
    bool numbered, boss;
  } cases[] = {
      {1, 0, true, false},
      {5, 3, true, false},
      {6, 0, true, false},
      {6, 1, true, false},
      {6, 2, true, true},
      {6, 3, true, true},
      {6, 4, true, true},
      {NightValue::Custom(), 0, false, false},  // an ordinary custom night
      {NightValue::Custom(), 1, false, false},
      {NightValue::Custom(), 2, false, true},  // boss rematches
      {NightValue::Custom(), 4, false, true},
  };
  for (const Case& c : cases) {
    global::Night = c.night;
    global::Route = c.route;
    SCOPED_TRACE(testing::Message() << (c.night.is_custom() ? "Custom" : std::to_string(c.night.number))
                                    << " route " << c.route);
    EXPECT_EQ(game::numbered_night(), c.numbered);
    EXPECT_EQ(game::boss_fight_night(), c.boss);
  }
}

// On night N the latest location is N - 1. The has_been predicates ask for the flags before it,
// the currently ones for its own. Night 5 makes location 4 the latest, so has_been_good reads
// entries 0 to 2 and currently_good entry 3; night 3 reads entry 0 and entry 1.
TEST_F(Predicates, RouteFlagsLookAtTheLocationsVisitedSoFar) {
  masks({true, true, true, false});
  global::Night = 5;
  EXPECT_TRUE(game::has_been_good()) << "locations 1 to 3 gave their masks";
  EXPECT_FALSE(game::currently_good()) << "location 4 is the latest";

  masks({true, false, false, false});
  global::Night = 3;
  EXPECT_TRUE(game::has_been_good()) << "only location 1 counts";
  EXPECT_FALSE(game::currently_good()) << "location 2 is the current one";
  masks({false, true, false, false});
  EXPECT_FALSE(game::has_been_good());
  EXPECT_TRUE(game::currently_good());

  // With no earlier location there is nothing to fail, so has_been_good holds even when all the
  // flags are false.
  masks({false, false, false, false});
  for (int night : {1, 2}) {
    global::Night = night;
    EXPECT_TRUE(game::has_been_good()) << "nothing visited before night " << night;
  }
  // N - 1 would give location 0 here, so the latest location is held at the first and entry 0 is
  // read.
  global::Night = 1;
  masks({true, false, false, false});
  EXPECT_TRUE(game::currently_good()) << "night 1 looks at the first location's flag";

  // From night 6 on the latest location stays the fourth.
  global::Night = 6;
  // N - 1 would give a fifth location, past the end of these lists, and a missing entry counts as
  // not salvaged. Held at the fourth, entry 3 stays the current flag and entries 0 to 2 the
  // earlier ones.
  masks({true, true, true, true});
  EXPECT_TRUE(game::has_been_good());
  EXPECT_TRUE(game::currently_good());
  masks({true, true, false, true});
  EXPECT_FALSE(game::has_been_good());
  EXPECT_TRUE(game::currently_good());
}

// Night 4 puts entries 0 and 1 in the past and makes entry 2 the current one. Ultimate needs mask
// and scrap together; the masks are complete up to there, so the scraps decide.
TEST_F(Predicates, EvilAndUltimateCombineTheScrapFlags) {
  global::Night = 4;
  masks({true, true, true, false});
  scraps({true, true, false, false});
  EXPECT_TRUE(game::has_been_good());
  EXPECT_TRUE(game::currently_good());
  EXPECT_TRUE(game::has_been_evil());
  EXPECT_FALSE(game::currently_evil());
  EXPECT_TRUE(game::has_been_ultimate());
  EXPECT_FALSE(game::currently_ultimate());
  scraps({true, true, true, false});
  EXPECT_TRUE(game::currently_ultimate());
  scraps({false, true, true, false});
  EXPECT_FALSE(game::has_been_ultimate());
}

// All the flags are true, so a no can only come from the night being custom.
TEST_F(Predicates, ACustomNightAnswersNoToEveryRouteQuestion) {
  masks({true, true, true, true});
  scraps({true, true, true, true});
  global::Night = NightValue::Custom();
  // The global route is itself the loop variable, so the predicates see it change, and it is left
  // past 4 afterwards.
  for (global::Route = game::route::kSlacker; global::Route <= 4; ++global::Route) {
    EXPECT_FALSE(game::has_been_good());
    EXPECT_FALSE(game::currently_good());
    EXPECT_FALSE(game::has_been_evil());
    EXPECT_FALSE(game::currently_evil());
    EXPECT_FALSE(game::has_been_ultimate());
    EXPECT_FALSE(game::currently_ultimate());
  }
}

// A missing entry reads as false. On night 5 a one-entry list lacks entries 1 to 3, so both
// answers are no. On night 2 has_been_good has no earlier entry to ask for and passes even on an
// empty list.
TEST_F(Predicates, ShortFlagListsCountAsNotSalvaged) {
  masks({true});
  global::Night = 5;
  EXPECT_FALSE(game::has_been_good());
  EXPECT_FALSE(game::currently_good());
  masks({});
  global::Night = 2;
  EXPECT_TRUE(game::has_been_good());
  EXPECT_FALSE(game::currently_good());
}

TEST_F(Predicates, UltimateRouteNeedsTheFourEndingTrophies) {
  EXPECT_FALSE(game::ultimate_route_unlocked());
  // The flags are written by index up to 31, so the booted game must already have a list that
  // long.
  for (int t : {30, 29, 31}) global::UnlockedTrophies[static_cast<size_t>(t)] = true;
  EXPECT_FALSE(game::ultimate_route_unlocked()) << "the slacker ending is missing";
  global::UnlockedTrophies[15] = true;
  EXPECT_TRUE(game::ultimate_route_unlocked());
  // Taking one trophy back shows that the answer is worked out from the flags on each call and not
  // remembered.
  global::UnlockedTrophies[29] = false;
  EXPECT_FALSE(game::ultimate_route_unlocked());
}

TEST_F(Predicates, SalvageLocationsAreTheFiveMazeRooms) {
  for (const char* room : {"MinigameMaze_1", "MinigameMaze_3", "MinigameMaze_5"}) {
    // The predicate takes no argument and goes by the current room, so the room has to be entered
    // before asking.
    h->goto_room(room);
    EXPECT_TRUE(game::in_salvage_location()) << room;
  }
  for (const char* room : {"Office", "MinigameStartup", "SalvageResults", "Init"}) {
    h->goto_room(room);
    EXPECT_FALSE(game::in_salvage_location()) << room;
  }
}

TEST_F(Predicates, SubtitlesFollowTheAudioSetting) {
  EXPECT_TRUE(game::subtitles_enabled()) << "on by default";
  // The stored value is inverted: 0 means subtitles on, 1 means off.
  global::Settings[game::settings_page::kAudio][game::kSubtitles] = 1;
  EXPECT_FALSE(game::subtitles_enabled());
  global::Settings[game::settings_page::kAudio][game::kSubtitles] = 0;
  EXPECT_TRUE(game::subtitles_enabled());
  EXPECT_FALSE(game::skip_cutscenes());
}

TEST_F(Predicates, AddFlagKeepsOneEntryPerText) {
  // Cleared first because the whole list is compared below, including its order of first adding.
  global::UnlockFlags.clear();
  game::add_flag("MetBrevin");
  game::add_flag("MetBrevin");
  game::add_flag("SawTheBasement");
  EXPECT_EQ(global::UnlockFlags, (std::vector<std::string>{"MetBrevin", "SawTheBasement"}));
}

TEST_F(Predicates, GuardNamesAreClampedToTheList) {
  std::vector<std::string> names = game::guard_names();
  // Fatal on failure, since the next check takes an iterator four names in.
  ASSERT_GE(names.size(), 4u);
  EXPECT_EQ(std::vector<std::string>(names.begin(), names.begin() + 4),
            (std::vector<std::string>{"Jorvel", "Tavik", "Odalie", "Kasimo"}));
  EXPECT_EQ(game::guard_name(0), "Jorvel");
  EXPECT_EQ(game::guard_name(2), "Odalie");
  EXPECT_EQ(game::guard_name(-1), "Jorvel");
  EXPECT_EQ(game::guard_name(99), names.back());
  global::Guard = 1;
  EXPECT_EQ(game::guard_name(), "Tavik");
  EXPECT_EQ(game::guard_nickname(), "Tavik");
}

TEST_F(Predicates, AddonGuardsFollowTheBuiltInOnes) {
  // The folder has to exist before get_folders runs, as that call is what brings it into the list.
  // It becomes index 4, after the four built-in names.
  ASSERT_TRUE(rt::files::create_directory(h->save_dir() + "/addons/Sam (the New Guy)"));
  game::get_folders();  // as the game manager does at start
  EXPECT_EQ(game::guard_names().size(), 5u);
  EXPECT_EQ(game::guard_name(4), "Sam (the New Guy)");
  EXPECT_EQ(game::guard_name(7), "Sam (the New Guy)") << "clamped to the fifth";
  global::Guard = 4;
  EXPECT_EQ(game::guard_nickname(), "Sam");
}

// The cut is at the first blank followed by a bracket, so "Two (a) (b)" loses both brackets.
TEST(GuardNickname, DropsTheBracketedPart) {
  struct Case {
    const char* name;
    const char* nickname;
  } cases[] = {
      {"Sam (the New Guy)", "Sam"},
      {"Jorvel", "Jorvel"},
      {"Mary Ann (Night Shift)", "Mary Ann"},
      {"Odd(name)", "Odd(name)"},  // no blank before the bracket
      {"Two (a) (b)", "Two"},
      {"", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(game::without_brackets(c.name), c.nickname) << c.name;
}

using game::oGrumwaldManager;

TEST_F(Predicates, EndMicrogameCutsTheBossTimerToOneSecond) {
  game::end_microgame();  // no manager: nothing happens
  auto* m = rt::instance_create_depth<oGrumwaldManager>(0, 0, 0);
  m->MicrogameTimer = 4.5;
  game::end_microgame();
  EXPECT_EQ(m->MicrogameTimer, 1);
  // The call takes the smaller of the timer and 1, so 4.5 drops to 1 while 0.25 stays.
  m->MicrogameTimer = 0.25;
  game::end_microgame();
  EXPECT_EQ(m->MicrogameTimer, 0.25) << "never raised";
}

TEST_F(Predicates, CustomNightAndMicrogameStartValues) {
  EXPECT_TRUE(h->global("Challenge").is_undefined());
  EXPECT_EQ(h->global("ChallengeTitle").str(), "None");
  EXPECT_EQ(h->global("NightSpeedup").number(), 1);
  EXPECT_TRUE(h->global("CustomNightMusic").is_undefined());
  EXPECT_EQ(h->global("MicrogameSpeed").number(), 1);
  EXPECT_EQ(h->global("MicrogameLevel").number(), 0);
  EXPECT_TRUE(h->global("MicrogameWin").truthy());
  // Values are set as text: a number fills the optional and null empties it.
  ASSERT_TRUE(h->set("Challenge", "7"));
  EXPECT_EQ(global::Challenge, 7);
  ASSERT_TRUE(h->set("Challenge", "null"));
  EXPECT_FALSE(global::Challenge.has_value());

  // The custom night's track is set and read by its name.
  ASSERT_TRUE(h->set("CustomNightMusic", "\"musNight5\""));
  EXPECT_EQ(global::CustomNightMusic, rt::audio_get_index("musNight5"));
  EXPECT_EQ(h->global("CustomNightMusic").str(), "musNight5");
  // An unknown track name and a negative number are both refused with false. Clearing the track
  // takes an explicit null.
  EXPECT_FALSE(h->set("CustomNightMusic", "\"musNoSuchTrack\""));
  EXPECT_FALSE(h->set("CustomNightMusic", "-3"));
  EXPECT_EQ(global::CustomNightMusic, rt::audio_get_index("musNight5")) << "a refused value changes nothing";
  ASSERT_TRUE(h->set("CustomNightMusic", "null"));
  EXPECT_FALSE(global::CustomNightMusic.has_value());
}

}  // namespace
}  // namespace sharedtest
