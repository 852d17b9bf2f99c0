// The platformer boss night as the player meets it: the host asleep until the handheld is first raised,
// its screens from the splash to the level, the resumed night starting at its level, the heat and its
// jaw, the flicker windows, the cooling between levels, the music pairs and their crossfades, and the
// end of the fight.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <cmath>
#include <string>
#include <vector>

#include "bosses/platformer/platformer_support.h"
#include "game_binary.h"
#include "dialogue/phone/boss_callers.h"
#include "foundation/animatronic_ids.h"
#include "foundation/input_slots.h"
#include "foundation/palettes.h"
#include "foundation/pause.h"
#include "foundation/save_data.h"
#include "office/night/night_state.h"
#include "office/screens/jumpscare.h"
#include "roster/platformer/nightmare_skarvo.h"
#include "roster/platformer/nightmare_tobbin.h"
#include "roster/platformer/nightmare_vimsy.h"
#include "roster/platformer/nightmare_zibbet.h"
#include "runtime/audio/audio.h"
#include "runtime/files.h"
#include "runtime/world.h"

namespace platformertest {
namespace {

namespace screen = game::merrytide_screen;
using game::oMerrytideDrawer;
using game::oNightmare;
namespace slot = game::slot;

TEST_F(PlatformerNight, TheFirstRaiseAfterTheCallStartsTheSplashThenTheStoryTypesOnlyWithTheHandheldUp) {
  start({"6", 1, 0});
  // host() finds the instance even while it sleeps and instance_first passes it over, so the two
  // checks together tell asleep from never made.
  ASSERT_NE(host(), nullptr) << "made asleep with the night";
  EXPECT_EQ(rt::instance_first<oMerrytideDrawer>(), nullptr) << "asleep until the first raise";
  // The opening call keeps the handheld down until its clip is over.
  ASSERT_TRUE(h->run_until([] { return global::Tools.Camera == 0; }, 4000));
  EXPECT_EQ(rt::instance_first<oMerrytideDrawer>(), nullptr);

  tap(slot::Monitor);
  ASSERT_TRUE(controller()->HandheldUp);
  oMerrytideDrawer* d = rt::instance_first<oMerrytideDrawer>();
  ASSERT_NE(d, nullptr) << "woken by the raise";
  EXPECT_EQ(d->Screen, screen::kSplash);
  // Stopping one frame short and then running one more pins the change of screen to a single
  // frame; a splash a frame too short or too long fails here.
  h->run(239);
  EXPECT_EQ(d->Screen, screen::kSplash);
  EXPECT_EQ(starts_of("sfxBitCollect").size(), 1u) << "the splash's sound at frame 80";
  h->run(1);
  EXPECT_EQ(d->Screen, screen::kStory) << "240 frames after the raise";
  EXPECT_EQ(d->CurrentGameSong, rt::audio_get_index("mus_BossNightmare_Cutscene"));

  // Typing starts after 60 frames, one character every two frames, a blip each.
  h->run(60);
  EXPECT_EQ(d->TextType, 0);
  // Cleared so that the count below holds only the blips of the next 20 frames: at two frames a
  // character that is 10 characters and 10 blips.
  rt::audio::clear_trace();
  h->run(20);
  EXPECT_EQ(d->TextType, 10);
  EXPECT_EQ(starts_of("sfxBump").size(), 10u);
  const double length = static_cast<double>(d->TextStorage.at(0).size());
  tap(slot::Confirm);
  EXPECT_EQ(d->TextType, length) << "a confirm shows the line whole";
  h->run(2);
  rt::audio::clear_trace();
  tap(slot::Confirm);
  EXPECT_EQ(d->TextNum, 1) << "and the next one advances";
  EXPECT_EQ(d->TextType, 0);
  EXPECT_EQ(starts_of("sfxBitCrunch").size(), 1u);

  // Lowered, the story takes no confirm, and its screens go on.
  tap(slot::Monitor);
  ASSERT_FALSE(controller()->HandheldUp);
  // The new line waits 60 frames before it types, so 70 leave it only a few characters in. A
  // confirm that still worked would then show as a jump to the full length.
  h->run(70);
  const double typed = d->TextType;
  tap(slot::Confirm);
  EXPECT_EQ(d->TextNum, 1);
  // The tap itself takes a frame, and a frame types half a character.
  EXPECT_EQ(d->TextType, typed + 0.5) << "typing on, no jump to the whole line";

  // After the last line the screen fades to light, then the title, which takes confirm lowered.
  d->TextNum = static_cast<int>(d->TextStorage.size());
  h->run(60);
  // At -3 each of the four shades shows base shade 0, the end of the fade.
  EXPECT_EQ(d->FadeVal, -3);
  EXPECT_EQ(d->Screen, screen::kTitle);
  h->run(5);
  rt::audio::clear_trace();
  tap(slot::Confirm);
  EXPECT_EQ(d->Screen, screen::kTitleStart);
  EXPECT_EQ(starts_of("sfxBitBoost").size(), 1u);
  h->run(120);
  EXPECT_EQ(d->Screen, screen::kLevelOpen);
  EXPECT_EQ(d->Level, 1);
  EXPECT_EQ(heat(), nullptr) << "no heat before the first level";
  // The heat is made with the level and not with its card, so it is looked for only after the card
  // has run out.
  h->run(181);
  EXPECT_EQ(d->Screen, screen::kLevel);
  ASSERT_NE(heat(), nullptr);
  EXPECT_EQ(global::BossPhase, 1);
  EXPECT_EQ(d->CurrentGameSong, rt::audio_get_index("mus_BossNightmare_Opening"));
}

TEST_F(PlatformerNight, ANightResumedAtLevelFourStartsThereInTheFirstFrameWithoutACall) {
  // The numbers are the difficulty and the boss phase; a phase above 0 resumes at that level,
  // where 0 begins with the call and the splash.
  start({"6", 2, 4});
  oMerrytideDrawer* d = rt::instance_first<oMerrytideDrawer>();
  ASSERT_NE(d, nullptr) << "awake from the start";
  EXPECT_EQ(d->Screen, screen::kLevel);
  EXPECT_EQ(d->Level, 4);
  EXPECT_EQ(global::BossPhase, 4);
  EXPECT_TRUE(starts_of("sfxPhoneRing").empty());
  const auto* caller = rt::instance_first<game::oZeduzAdi_Nightmare>();
  ASSERT_NE(caller, nullptr);
  EXPECT_EQ(caller->CallTimer, 0) << "no call on a resumed night";

  const auto* zibbet = rt::instance_first<game::oNightmareZibbet>();
  const auto* vimsy = rt::instance_first<game::oNightmareVimsy>();
  const auto* tobbin = rt::instance_first<game::oNightmareTobbin>();
  const auto* skarvo = rt::instance_first<game::oNightmareSkarvo>();
  // Checked together before the reads below, since a missing one would be a null pointer there.
  ASSERT_TRUE(zibbet && vimsy && tobbin && skarvo);
  EXPECT_EQ(zibbet->AI, 15);
  EXPECT_EQ(zibbet->WaitTime, 2) << "woken past its level";
  EXPECT_EQ(vimsy->AI, 15);
  EXPECT_EQ(vimsy->WaitTime, 8) << "woken on its own level";
  EXPECT_EQ(tobbin->AI, 15);
  EXPECT_EQ(skarvo->AI, 10) << "the controller's, until level 5";
  EXPECT_FALSE(zibbet->Frozen || vimsy->Frozen || tobbin->Frozen);
  EXPECT_EQ(global::Brightness, 0.5) << "past level 1 the office is at its base darkness";
}

// Repeats the resumed start through the real program, where the values come from the command line
// and not from the fixture's start.
TEST(PlatformerNightBinary, ANightSetFromTheCommandLineAtLevelFourStartsThereAtOnce) {
  const std::string dir = rt::make_temp_dir("ng-platformer-run-");
  const auto [code, out] = gametest::run_game(
      "--headless --save-dir " + dir +
      " --frames 1 --room Office --set Night=6 --set Route=2 --set Difficulty=2 --set BossPhase=4 --dump "
      "BossPhase,oMerrytideDrawer.Screen,oMerrytideDrawer.Level,oNightmareZibbet.AI,oNightmareZibbet.WaitTime,"
      "oNightmareVimsy.AI,oNightmareVimsy.WaitTime,oZeduzAdi_Nightmare.CallTimer");
  // Removed before the exit code is asserted, so a failed run leaves no directory behind.
  rt::remove_tree(dir);
  ASSERT_EQ(code, 0) << out;
  // The dump is taken from the last line that opens with a brace, which skips whatever was printed
  // before it. For "log\n{...}" the match is at 3 and parsing begins at 4; with no such line the
  // whole output is parsed.
  const nlohmann::json j = nlohmann::json::parse(out.substr(out.rfind("\n{") == std::string::npos ? 0 : out.rfind("\n{") + 1));
  EXPECT_EQ(j["BossPhase"], 4);
  EXPECT_EQ(j["oMerrytideDrawer.Screen"], "Level");
  EXPECT_EQ(j["oMerrytideDrawer.Level"], 4);
  EXPECT_EQ(j["oNightmareZibbet.AI"], 15);
  EXPECT_EQ(j["oNightmareZibbet.WaitTime"], 2);
  EXPECT_EQ(j["oNightmareVimsy.AI"], 15);
  EXPECT_EQ(j["oNightmareVimsy.WaitTime"], 8);
  EXPECT_EQ(j["oZeduzAdi_Nightmare.CallTimer"], 0) << "no call";
}

TEST_F(PlatformerNight, TheHeatKillsAfterItsTimeByDifficultyWithTheJawShutExactlyAt40) {
  struct Case {
    int difficulty;
    double seconds;
  };
  // The times are 40 degrees divided by the rise per second: at difficulty 3 that is 40 / 0.7, or
  // about 57.1 seconds.
  for (Case c : {Case{0, 133.3}, Case{1, 92.3}, Case{2, 70.6}, Case{3, 57.1}}) {
    SCOPED_TRACE(c.difficulty);
    start({"Custom", c.difficulty, 1});
    ASSERT_NE(heat(), nullptr) << "the rematch's level 1 starts in the first frame";
    // With the cast gone and the temperature at 0, the time measured is that of the heat alone
    // over the full 40 degrees.
    remove_cast();
    global::Temperature = 0;
    const long from = h->frame();
    // Begins at -1, a level the check below rejects, so the test can't pass without having read
    // the jaw below 35 at least once.
    double jaw_below_35 = -1;
    // The condition also records the jaw as it goes, keeping the last reading from below 35. The
    // limit of 9000 frames is 150 seconds, more than the slowest case needs.
    ASSERT_TRUE(h->run_until(
        [&] {
          if (global::Temperature < 35) jaw_below_35 = controller()->JawLevel;
          return global::Temperature >= 40;
        },
        9000));
    // The tolerance of 0.05 seconds is three frames.
    EXPECT_NEAR((h->frame() - from) / 60.0, c.seconds, 0.05);
    EXPECT_EQ(jaw_below_35, 0) << "the jaw stays open below 35";
    EXPECT_NEAR(controller()->JawLevel, 1, 1e-9) << "shut at the moment of the kill";
    h->run(1);
    EXPECT_TRUE(game::jumpscare_showing());
    ASSERT_NE(rt::instance_first<game::oJumpscare>(), nullptr);
    EXPECT_EQ(rt::instance_first<game::oJumpscare>()->BodyImage, 2 * game::anim::Nightmare) << "the heat scare";
  }
  // The rematch's peaceful difficulty: no heat.
  start({"Custom", 4, 1});
  ASSERT_NE(heat(), nullptr);
  EXPECT_EQ(heat()->RiseRate, 0);
  EXPECT_EQ(heat()->DeathPenalty, 0);
  global::Temperature = 0;
  h->run(600);
  EXPECT_EQ(global::Temperature, 0);
}

TEST_F(PlatformerNight, TheJawOpensAgainBelow35AtAHundredAndTwentiethAFrame) {
  start({"Custom", 3, 1});
  remove_cast();
  global::Temperature = 38;
  // Above 35 the jaw closes in step with the heat, over the 5 degrees up to 40. At 0.7 degrees a
  // second, 60 frames add 0.7 degrees, and 0.7 / 5 is the 0.14 expected below.
  h->run(60);
  const double closed = heat()->GrumwaldLevel;
  EXPECT_NEAR(closed, 60 * 0.7 / 300, 1e-9);
  // The checkpoint drops the temperature to 0, and so below 35, where the jaw starts to open.
  heat()->checkpoint_reached();
  EXPECT_EQ(global::Temperature, 0);
  h->run(12);
  // 12 frames take off 0.1, leaving 0.04 of the 0.14.
  EXPECT_NEAR(heat()->GrumwaldLevel, closed - 12.0 / 120, 1e-9);
  // Far more frames than the remaining 0.04 needs, to show that the level stops at 0 and does not
  // go negative.
  h->run(120);
  EXPECT_EQ(heat()->GrumwaldLevel, 0);
}

TEST_F(PlatformerNight, EachFlickerWindowLastsThirtyFramesAndTheLastLeadsToTheEndingRoom) {
  start({"6", 1, 2});  // resumed at level 2: the heat is made after its flicker would start
  remove_cast();
  ASSERT_NE(heat(), nullptr);
  EXPECT_EQ(heat()->Timer, oNightmare::kIdle) << "no flicker on a night resumed at level 2";
  // The opening flicker, as level 2 opens after level 1 on the same night.
  start_level(2);
  h->run(1);
  EXPECT_EQ(heat()->Timer, 0);
  rt::audio::clear_trace();
  h->run(29);
  // The timer falls a sixtieth a frame, so it stands near -0.483 after 29 frames and at -0.5 after
  // 30. The small margin keeps rounding from deciding the check.
  EXPECT_GT(heat()->Timer, -0.5 + 1e-6);
  h->run(1);
  EXPECT_NEAR(heat()->Timer, -0.5, 1e-9);
  EXPECT_EQ(starts_of("sfxPowerOn").size(), 1u);
  h->run(1);
  EXPECT_EQ(global::Brightness, global::BaseBrightness);

  // The end of the fight: once, while the cast is there.
  start({"6", 1, 5});
  oMerrytideDrawer* d = rt::instance_first<oMerrytideDrawer>();
  ASSERT_NE(d, nullptr);
  global::Temperature = 30;
  // The temperature and the cast are checked before another frame runs: both must be cleared by
  // the call itself, not by a later step.
  d->end_fight();
  EXPECT_EQ(global::Temperature, 0);
  EXPECT_EQ(rt::instance_number<game::oNightmareTobbin>() + rt::instance_number<game::oNightmareZibbet>() +
                rt::instance_number<game::oNightmareVimsy>() + rt::instance_number<game::oNightmareSkarvo>(),
            0);
  rt::audio::clear_trace();
  h->run(30);
  // Still the office after 30 frames: the room changes only once the window is over.
  EXPECT_EQ(h->room(), "Office");
  EXPECT_EQ(starts_of("sfxPowerOn").size(), 1u);
  // Called inside the closing frames on purpose. If it began a new window, the room would still be
  // the office two frames later.
  d->end_fight();  // the cast is gone: nothing again
  h->run(2);
  EXPECT_EQ(h->room(), "NightmareEnding");
}

TEST_F(PlatformerNight, ARematchWonAtTheLastGoalWinsTheNightAtOnce) {
  start({"Custom", 1, 5});
  oMerrytideDrawer* d = rt::instance_first<oMerrytideDrawer>();
  ASSERT_NE(d, nullptr);
  d->end_fight();
  // Two frames are too few for a flicker window of 30, so this also shows that a rematch skips it.
  h->run(2);
  EXPECT_EQ(h->room(), "NightClear");
}

TEST_F(PlatformerNight, BetweenLevelsTheOfficeCoolsHalfADegreeAFrameToZero) {
  start({"Custom", 4, 1});  // peaceful: the heat adds nothing of its own
  remove_cast();
  start_level(2);
  h->run(1);
  // The card is forced back by hand because start_level goes straight into the level; with the
  // timer at 0 it won't run out during the eight frames below.
  host()->Timer = 0;  // back on the card of level 2 for a while
  host()->Screen = screen::kLevelOpen;
  global::Temperature = 3;
  h->run(4);
  // Four frames at half a degree take 3 to 1. Four more would reach -1, so the next check also
  // proves the stop at 0.
  EXPECT_DOUBLE_EQ(global::Temperature, 1);
  h->run(4);
  EXPECT_EQ(global::Temperature, 0);
  // In a level it does not cool.
  start_level(2);
  h->run(1);
  // At this difficulty the heat doesn't rise, so a change here could come only from the cooling.
  global::Temperature = 3;
  h->run(4);
  EXPECT_EQ(global::Temperature, 3);
}

TEST_F(PlatformerNight, TheHandheldCrossfadesItsPairInHalfASecondAndLevelsThreeAndFourKeepLevelTwosPair) {
  start({"6", 1, 2});
  oMerrytideDrawer* d = rt::instance_first<oMerrytideDrawer>();
  ASSERT_NE(d, nullptr);
  // The sound ids are kept because a restarted song would get a new one; comparing the lists later
  // shows that levels 3 and 4 started nothing.
  const std::vector<rt::SoundId> game = starts_of("mus_BossNightmare_MainAlt");
  const std::vector<rt::SoundId> office = starts_of("mus_BossNightmare_Main");
  ASSERT_EQ(game.size(), 1u);
  ASSERT_EQ(office.size(), 1u);
  // Both songs play from the start and only their gains differ, so raising the handheld moves
  // volume from one to the other without starting a song.
  EXPECT_EQ(rt::audio_sound_get_gain(game[0]), 0) << "lowered: the office's mix";
  EXPECT_EQ(rt::audio_sound_get_gain(office[0]), 0.5);

  tap(slot::Monitor);
  // With the frame of the tap this makes 15, half of the 30-frame crossfade, so both gains pass
  // 0.25.
  h->run(14);  // 250 ms after the raise
  EXPECT_NEAR(rt::audio_sound_get_gain(game[0]), 0.25, 0.02);
  EXPECT_NEAR(rt::audio_sound_get_gain(office[0]), 0.25, 0.02);
  h->run(16);
  EXPECT_NEAR(rt::audio_sound_get_gain(game[0]), 0.5, 1e-6);
  EXPECT_NEAR(rt::audio_sound_get_gain(office[0]), 0, 1e-6);

  for (int level : {3, 4}) {
    start_level(level);
    h->run(1);
    EXPECT_EQ(d->Level, level);
  }
  EXPECT_EQ(starts_of("mus_BossNightmare_MainAlt"), game) << "the same pair plays on";
  EXPECT_TRUE(rt::audio_is_playing(game[0]));
  EXPECT_TRUE(rt::audio_is_playing(office[0]));

  // Level 5's card fades both out over two seconds from its 30th frame; its level starts the final pair.
  d->Level = 5;
  d->Screen = screen::kLevelOpen;
  d->Timer = 0;
  h->run(31);
  EXPECT_EQ(d->MusicVolume, 0);
  // 60 of the fade's 120 frames, so the gain is halfway from 0.5 to 0.
  h->run(60);
  EXPECT_NEAR(rt::audio_sound_get_gain(game[0]), 0.25, 0.02);
  // 191 frames since the card began, enough for the fade to end and the level to open.
  h->run(100);
  EXPECT_EQ(d->Screen, screen::kLevel);
  EXPECT_FALSE(rt::audio_is_playing(game[0]));
  ASSERT_EQ(starts_of("mus_BossNightmare_FinalAlt").size(), 1u);
  // The handheld is still up from the tap above, so the final pair begins with the game's song at
  // full gain and needs no new raise.
  EXPECT_EQ(rt::audio_sound_get_gain(starts_of("mus_BossNightmare_FinalAlt")[0]), 0.5);
}

TEST_F(PlatformerNight, TheFadeShowsFourStepsOfThePalette) {
  start({"Custom", 1, 1});
  oMerrytideDrawer* d = rt::instance_first<oMerrytideDrawer>();
  ASSERT_NE(d, nullptr);
  const game::PaletteRow& p = game::kBaseColours;
  struct Case {
    double fade;
    std::vector<int> shades;  // the base shade each of the four shows
  };
  // Each row is the shade's index plus the fade rounded to a whole number, held within 0 to 3. A
  // fade of 1.6 rounds to 2, so shades 0 to 3 show 2, 3, 3, 3; -2.2 rounds to -2 and gives 0, 0,
  // 0, 1.
  for (const Case& c : {Case{0, {0, 1, 2, 3}}, Case{0.4, {0, 1, 2, 3}}, Case{1, {1, 2, 3, 3}},
                        Case{1.6, {2, 3, 3, 3}}, Case{3, {3, 3, 3, 3}}, Case{-1, {0, 0, 1, 2}},
                        Case{-2.2, {0, 0, 0, 1}}, Case{-3, {0, 0, 0, 0}}}) {
    SCOPED_TRACE(c.fade);
    d->FadeVal = c.fade;
    for (int i = 0; i < 4; ++i) EXPECT_EQ(d->col(i), p[static_cast<size_t>(c.shades[static_cast<size_t>(i)])]);
  }
}

TEST_F(PlatformerNight, APauseAndResumeBeforeTheFirstRaiseLeaveTheHostAsleep) {
  start({"6", 1, 0});
  ASSERT_EQ(rt::instance_first<oMerrytideDrawer>(), nullptr);
  tap(slot::Back);
  h->run(2);
  const auto* pauser = rt::instance_first<game::oPauser>();
  ASSERT_TRUE(pauser && pauser->Paused);
  // Resuming must bring back only what the pause put to sleep; waking every instance would wake
  // the host too and start the splash before the first raise.
  tap(slot::Back);
  h->run(5);
  EXPECT_EQ(rt::instance_first<oMerrytideDrawer>(), nullptr);
  // The host's own fields are read as well: had it run at all during these frames, its timer would
  // have left 0.
  EXPECT_EQ(host()->Screen, screen::kSplash);
  EXPECT_EQ(host()->Timer, 0);
}

}  // namespace
}  // namespace platformertest
