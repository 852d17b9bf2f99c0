// The final boss's lost fight through the real frame loop: the last life's jumpscare and its count, and
// the game-over room's start, reveal, sounds, slide, choices and where each choice leads.
#include <cmath>
#include <string>
#include <vector>

#include "bosses/grumwald/grumwald_game_over.h"
#include "foundation/animatronic_ids.h"
#include "foundation/input_slots.h"
#include "foundation/pause.h"
#include "foundation/save_data.h"
#include "grumwald_support.h"
#include "office/screens/jumpscare.h"
#include "runtime/audio/audio.h"
#include "runtime/gfx/sprite_registry.h"
#include "runtime/world.h"

namespace grumtest {
namespace {

using game::oGrumwaldGameOverSequence;
using game::oJumpscare_Grumwald;
namespace slot = game::slot;

constexpr double kFrame = 1.0 / 60;

class GrumwaldGameOver : public GrumwaldTest {
 protected:
  // The game booted in the hub, then the game-over room entered with the run's values as given.
  void enter(game::NightValue night, std::vector<int> deaths) {
    // Booting comes first and the run's values after it, but before the room, because the sequence
    // reads them as it starts. Clearing the trace makes starts() count from the entry into the
    // room.
    boot();
    global::Night = night;
    global::Deaths = std::move(deaths);
    rt::audio::clear_trace();
    h->goto_room("Grumwald_GameOver");
    ASSERT_NE(sequence(), nullptr);
  }
  static oGrumwaldGameOverSequence* sequence() { return rt::instance_find<oGrumwaldGameOverSequence>(0); }
  // Frames run until the timer has reached that many seconds (the next draw sees it).
  void run_to(double seconds) {
    while (sequence() && sequence()->Timer < seconds - 1e-6) h->run(1);
  }
  // Presses the key bound to the slot instead of a fixed key, then runs a frame so that the
  // sequence has handled it before the caller checks.
  void press(int s) {
    h->tap(game::input_binding(s));
    h->run(1);
  }
};

// ---- the jumpscare ----

TEST_F(GrumwaldGameOver, TheJumpscareShowsEachOfItsPicturesForTwoFramesThenOpensTheGameOverRoom) {
  boot();
  global::Deaths = std::vector<int>(6, 0);
  const int before = global::DeathRecord[game::anim::PsychoFoeGrumwald];
  auto* j = rt::instance_create_depth<oJumpscare_Grumwald>(0, 0, -10);
  EXPECT_EQ(global::DeathRecord[game::anim::PsychoFoeGrumwald], before + 1) << "the death is counted";
  EXPECT_EQ(global::Deaths[5], 1) << "on night 6";
  EXPECT_EQ(starts("sfxGrumwaldGrowl2"), 1);
  std::vector<int> shown;
  // With two frames for each picture this makes 94 frames. The picture is read only while the hub
  // is still the room, because the jumpscare goes with it on the last frame.
  for (int i = 0; i < 2 * oJumpscare_Grumwald::kPictures; ++i) {
    ASSERT_EQ(h->room(), "GrumwaldHome") << "frame " << i;
    h->run(1);
    if (h->room() == "GrumwaldHome") shown.push_back(static_cast<int>(j->image_index));
  }
  std::vector<int> expected;
  // Builds 0, 0, 1, 1 and so on. The last picture is added once, not twice, since its second frame
  // is the one that changes the room: 93 values for 94 frames.
  for (int p = 0; p + 1 < oJumpscare_Grumwald::kPictures; ++p) expected.insert(expected.end(), {p, p});
  expected.push_back(oJumpscare_Grumwald::kPictures - 1);
  EXPECT_EQ(shown, expected);
  EXPECT_EQ(h->room(), "Grumwald_GameOver") << "after the 94th frame";
  EXPECT_FALSE(rt::audio_is_playing(rt::audio_get_index("sfxGrumwaldGrowl2")));
}

TEST_F(GrumwaldGameOver, ALostLastLifeGoesThroughTheJumpscareToTheBoardWithTheFightGone) {
  boot();
  global::Deaths = std::vector<int>(6, 0);
  start_fight();
  rt::instance_create_depth<game::oPersistentPauser>(0, 0, 0);
  manager->Lives = 1;
  ASSERT_LE(play_turn(false), 6000);
  ASSERT_LE(run_until_room("Grumwald_GameOver", 400), 400);
  EXPECT_FALSE(rt::instance_exists<game::oGrumwaldManager>());
  EXPECT_FALSE(rt::instance_exists<game::oPersistentPauser>());
  EXPECT_TRUE(rt::World::get().app_surface_auto_draw);
  ASSERT_NE(rt::instance_find<oGrumwaldGameOverSequence>(0), nullptr);
  EXPECT_EQ(global::Deaths[5], 1);
  // A first entry of 20 tells the fight's own board from the sample, whose first entry is 25.
  EXPECT_EQ(global::GrumwaldScoreboard->front(), (game::ScoreboardEntry{"KVZ", 20})) << "the fight's board";
}

// ---- the start ----

TEST_F(GrumwaldGameOver, OnlyTheFirstDeathOfANumberedNightPlaysTheFirstTwoSeconds) {
  // Night 6 starts at 0 with one death and at 2 with two. A custom night starts at 2 whatever the
  // deaths say, even with the same list that gives 0 on night 6.
  struct Case {
    game::NightValue night;
    std::vector<int> deaths;
    double timer;
  } cases[] = {
      {6, {0, 0, 0, 0, 0, 1}, 0},
      {6, {0, 0, 0, 0, 0, 2}, 2},
      {6, {}, 0},  // a run file without deaths is read as none
      {game::NightValue::Custom(), {}, 2},
      {game::NightValue::Custom(), {0, 0, 0, 0, 0, 1}, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "custom " << c.night.is_custom() << ", " << c.deaths.size()
                                    << " nights");
    enter(c.night, c.deaths);
    EXPECT_DOUBLE_EQ(sequence()->Timer, c.timer);
    EXPECT_DOUBLE_EQ(sequence()->Offset, 360);
    EXPECT_FALSE(sequence()->QuitSelected);
    // Stays -1 if no start of the sound was traced, which the assertion below catches before the
    // handle is used.
    int handle = -1;
    for (const auto& r : rt::audio::trace())
      if (r.kind == rt::audio::TraceKind::Start && r.name == "sfxGrumwaldDeath1") handle = r.handle;
    ASSERT_GE(handle, 0) << "the death sound starts";
    // The margin is a little more than one frame of 1/60 s.
    EXPECT_NEAR(rt::audio_sound_get_track_position(handle), c.timer, 0.02) << "as far in as the picture";
    h.reset();
  }
}

TEST_F(GrumwaldGameOver, WithoutABoardTheSampleOneIsShownAndARealOneIsKept) {
  boot();
  global::GrumwaldScoreboard.reset();
  h->goto_room("Grumwald_GameOver");
  EXPECT_EQ(*global::GrumwaldScoreboard,
            (std::vector<game::ScoreboardEntry>{{"KVZ", 25}, {"---", 0}, {"YOU", 5}}));
  // Two entries against the sample's three, so the size alone shows which board the room kept.
  global::GrumwaldScoreboard = std::vector<game::ScoreboardEntry>{{"KVZ", 20}, {"YOU", 7}};
  h->goto_room("Grumwald_GameOver");
  EXPECT_EQ(global::GrumwaldScoreboard->size(), 2u);
  EXPECT_EQ(oGrumwaldGameOverSequence::board_line("KVZ", 25), "KVZ --------------- 25");
}

// ---- the board ----

TEST_F(GrumwaldGameOver, TheBoardsSoundsComeAtThreeAndEightSecondsAndItSlidesUpFromFourPointThree) {
  enter(6, {0, 0, 0, 0, 0, 1});
  // The timer has reached 3 but the sequence hasn't acted on it yet, so the sound is still missing
  // here and comes on the next frame. The same one-frame step applies at 4.3 and 8 seconds below.
  run_to(3);
  EXPECT_EQ(starts("sfxGrumwaldDeath2"), 0);
  h->run(1);
  EXPECT_EQ(starts("sfxGrumwaldDeath2"), 1);
  EXPECT_FALSE(rt::audio_is_playing(rt::audio_get_index("sfxGrumwaldDeath1"))) << "stopped with the board";
  run_to(4.3);
  h->run(1);
  EXPECT_DOUBLE_EQ(sequence()->Offset, 360) << "still below at 4.3 s";
  h->run(1);
  EXPECT_DOUBLE_EQ(sequence()->Offset, 350) << "at most 10 px a frame";
  run_to(8);
  // The two bounds together show that the slide has all but finished and hasn't overshot its
  // resting place at 0.
  EXPECT_LT(sequence()->Offset, 0.1);
  EXPECT_GE(sequence()->Offset, 0);
  EXPECT_EQ(starts("musNight1"), 0);
  h->run(1);
  ASSERT_EQ(starts("musNight1"), 1);
  for (const auto& r : rt::audio::trace()) {
    if (r.name == "musNight1") {
      EXPECT_DOUBLE_EQ(r.pitch, 0.25);
    }
  }
  EXPECT_EQ(starts("sfxGrumwaldDeath2"), 1) << "once";
}

// ---- the choices ----

TEST_F(GrumwaldGameOver, NoInputIsTakenBeforeTheChoicesShowAtEightSeconds) {
  enter(6, {0, 0, 0, 0, 0, 1});
  // At 7.9 there are six frames left before the choices open, enough for both presses to fall
  // inside the closed time.
  for (double at : {1.0, 5.0, 7.9}) {
    run_to(at);
    press(slot::Right);
    press(slot::Confirm);
    EXPECT_FALSE(sequence()->QuitSelected) << at;
    EXPECT_FALSE(sequence()->Transitioning) << at;
    EXPECT_EQ(sequence()->alarm[0], -1) << at;
  }
  EXPECT_EQ(starts("sfxBump"), 0);
  run_to(8);
  press(slot::Confirm);
  EXPECT_TRUE(sequence()->Transitioning);
  EXPECT_EQ(sequence()->alarm[0], 90);
  EXPECT_EQ(starts("sfxCreepyKidLaugh"), 1);
  EXPECT_EQ(starts("sfxCamSwitch"), 1);
}

TEST_F(GrumwaldGameOver, LeftAndRightBumpOnlyWhenTheyChangeTheChoice) {
  enter(6, {0, 0, 0, 0, 0, 1});
  run_to(8);
  // The bump counts are running totals. The second Right leaves the choice on quit, so the count
  // stays at 1, and the Left after it makes 2.
  struct Step {
    int slot;
    bool quit;
    int bumps;
  } steps[] = {
      {slot::Left, false, 0}, {slot::Right, true, 1}, {slot::Right, true, 1}, {slot::Left, false, 2}};
  for (const Step& s : steps) {
    press(s.slot);
    EXPECT_EQ(sequence()->QuitSelected, s.quit);
    EXPECT_EQ(starts("sfxBump"), s.bumps);
  }
}

TEST_F(GrumwaldGameOver, EachChoiceLeadsWhereItSays90FramesAfterTheConfirm) {
  // Trying again leads to the hub on either kind of night. Quitting depends on it: a custom night
  // goes back to the extras, and a numbered one ends the program.
  struct Case {
    game::NightValue night;
    bool quit;
    std::string room;  // "" for the end of the program
  } cases[] = {
      {6, false, "GrumwaldHome"},
      {game::NightValue::Custom(), false, "GrumwaldHome"},
      {game::NightValue::Custom(), true, "Extras"},
      {6, true, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "custom " << c.night.is_custom() << ", quit " << c.quit);
    enter(c.night, {0, 0, 0, 0, 0, 1});
    run_to(8);
    // The room opens with trying again selected, so a move is needed just for quitting.
    if (c.quit) press(slot::Right);
    press(slot::Confirm);
    // One frame short of the alarm's 90, to show that nothing happens early; the single frame
    // after it makes the change.
    h->run(89);
    EXPECT_EQ(h->room(), "Grumwald_GameOver");
    EXPECT_FALSE(rt::World::get().ended());
    h->run(1);
    if (c.room.empty()) {
      EXPECT_TRUE(rt::World::get().ended());
    } else {
      EXPECT_EQ(h->room(), c.room);
      EXPECT_FALSE(rt::World::get().ended());
    }
    h.reset();
  }
}

TEST_F(GrumwaldGameOver, TheRemainsHoldAPictureForEveryGuardAndGoWithTheRoom) {
  enter(6, {0, 0, 0, 0, 0, 1});
  // The id is copied because the sequence is gone after the room change, and the last check has to
  // ask about the same sprite.
  const int sprites = sequence()->GuardSprites;
  ASSERT_TRUE(rt::sprite_exists(sprites));
  EXPECT_GE(rt::sprite_get_number(sprites), 4) << "one frame per built-in guard at least";
  h->goto_room("GrumwaldHome");
  EXPECT_FALSE(rt::sprite_exists(sprites));
}

TEST_F(GrumwaldGameOver, TheTestObjectPutsTheSampleBoardInPlaceOfTheRealOne) {
  boot();
  global::GrumwaldScoreboard = std::vector<game::ScoreboardEntry>{{"KVZ", 20}, {"YOU", 3}};
  auto* t = rt::instance_create_depth<game::oTestObject3>(0, 0, 0);
  EXPECT_EQ(global::GrumwaldScoreboard->front(), (game::ScoreboardEntry{"KVZ", 25}));
  // Sets the alarm by hand so that the room change comes at once, without running out the object's
  // own delay.
  t->alarm[0] = 1;
  h->run(2);
  EXPECT_EQ(h->room(), "NightOpening");
}

}  // namespace
}  // namespace grumtest
