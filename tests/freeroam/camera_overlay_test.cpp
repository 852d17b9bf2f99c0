// The location overlay through the real frame loop: the earnings counter's ticks, the salvage faces
// dropping in and sliding away under a wipe, the gift's drop, the opening letterbox, the developer's
// palette key, and the visit state the camera resets.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "dialogue/box/text_box.h"
#include "foundation/game_manager.h"
#include "foundation/palettes.h"
#include "foundation/pause.h"
#include "foundation/save_data.h"
#include "freeroam/location_globals.h"
#include "freeroam/wipe/transition_minigame.h"
#include "maze_rig.h"
#include "minigames/minigame_parent.h"
#include "runtime/input.h"

namespace {

using namespace mazetest;

using CameraOverlay = MazeRig;

// Counts the starts of the tally sound at gain 0.5 in the audio trace. The trace keeps growing
// until it is cleared, so a caller clears it before the frames it wants to measure.
int tally_ticks() {
  int n = 0;
  for (const auto& r : rt::audio::trace()) n += r.start && r.name == "sfxTally" && r.gain == 0.5;
  return n;
}

TEST_F(CameraOverlay, TheCounterTicksHalfADollarAFrameAndSnapsWithinHalf) {
  global::RunEarnings = 10;
  place_camera(1000, 1000);
  EXPECT_EQ(camera->DisplayedEarnings, 10) << "it starts at the run's earnings";
  h.run(1);
  struct Case {
    double earnings;
    int ticks;  // frames that move it by 0.5, each with its tally sound
  };
  // Up by 1.3: two ticks and a snap; down by 2: four ticks; within 0.5: a snap without a sound.
  for (const Case c : {Case{11.3, 2}, Case{9.3, 4}, Case{9.05, 0}}) {
    // The cases run in a chain, each from the amount the last one settled on: 10 goes to 10.5, 11
    // and then 11.3; 11.3 falls by halves to 9.3; 9.3 to 9.05 is only 0.25, so it snaps at once.
    // Reordering them changes the expected ticks.
    SCOPED_TRACE(c.earnings);
    global::RunEarnings = c.earnings;
    rt::audio::clear_trace();
    const double start = camera->DisplayedEarnings;
    for (int t = 1; t <= c.ticks; ++t) {
      h.run(1);
      EXPECT_NEAR(camera->DisplayedEarnings, start + (c.earnings > start ? 0.5 : -0.5) * t, 1e-9);
    }
    // One more frame for the snap, which lands on the exact amount; hence the exact comparison
    // here and the tolerance above.
    h.run(1);
    EXPECT_EQ(camera->DisplayedEarnings, c.earnings);
    // Idle frames after arrival must add no sound to the count.
    h.run(3);
    EXPECT_EQ(tally_ticks(), c.ticks);
  }
}

TEST_F(CameraOverlay, EachNewSalvageFaceDropsInAndAWipeSlidesThemAllAway) {
  place_camera(1000, 1000);
  h.run(60);
  EXPECT_LT(camera->SalvageIconOffset, 0.2) << "eased away with no faces";
  // Set only after the camera is placed, since placing it empties this list.
  global::SalvagesCurrent = {4, 9};
  h.run(1);
  EXPECT_EQ(camera->SalvageAmount, 1) << "one new face a frame";
  h.run(1);
  EXPECT_EQ(camera->SalvageAmount, 2);
  EXPECT_NEAR(camera->SalvageIconOffset, 48 * 0.9, 1e-9) << "the newest starts 48 above and falls a tenth";
  // From 43.2, losing a tenth a frame, 60 frames leave about 0.08.
  h.run(60);
  EXPECT_LT(camera->SalvageIconOffset, 0.2);
  game::start_wipe("");
  h.run(30);
  EXPECT_GT(camera->SalvageIconOffset, 45) << "every face slides up off the screen";
}

TEST_F(CameraOverlay, TheLetterboxStaysShutThirtyFramesThenOpensByAFifth) {
  place_camera(1000, 1000);
  // An assert, so a letterbox that opens early stops the test at the first wrong frame.
  for (int f = 0; f < 30; ++f) {
    h.run(1);
    ASSERT_EQ(camera->TransitionPercent, 1) << "frame " << f;
  }
  // Frame 31 is the first to move; each frame takes a fifth of what is left, so 1 becomes 0.8 and
  // then 0.64.
  h.run(1);
  EXPECT_NEAR(camera->TransitionPercent, 0.8, 1e-9);
  h.run(1);
  EXPECT_NEAR(camera->TransitionPercent, 0.64, 1e-9);
}

TEST_F(CameraOverlay, TheGiftDropsInFrom32Above) {
  place_camera(1000, 1000);
  h.run(5);
  EXPECT_EQ(camera->GiftOffset, -32) << "no gift held";
  global::HasGift = true;
  h.run(1);
  EXPECT_NEAR(camera->GiftOffset, -32 * 0.9, 1e-9);
  // 28.8 x 0.9^80 is about 0.006, so the offset ends just short of 0.
  h.run(80);
  EXPECT_GT(camera->GiftOffset, -0.01);
}

TEST_F(CameraOverlay, AltCyclesThePaletteRowsInDeveloperModeOnly) {
  place_camera(1000, 1000);
  h.run(1);
  h.tap(rt::vk::alt);
  h.run(3);
  EXPECT_EQ(camera->CurrentPalette, 0) << "not without developer mode";
  global::DevMode = true;
  std::vector<int> rows;
  for (int i = 0; i < 21; ++i) {
    h.tap(rt::vk::alt);
    h.run(3);
    rows.push_back(camera->CurrentPalette);
  }
  std::vector<int> want;
  // The 21 taps give 1 to 19, then 0, then 1: one tap past the wrap shows that the cycle goes on.
  for (int i = 1; i <= 21; ++i) want.push_back(i % 20);
  EXPECT_EQ(rows, want) << "after row 19 comes row 0";
  global::DevMode = false;
}

TEST_F(CameraOverlay, ANewVisitResetsItsRunStateAndHidesTheCursor) {
  // Values a fresh visit would not have, set before the camera exists. The checks follow with no
  // frame run between, so the reset has to happen as the camera is placed.
  global::Difficulty = 2;
  global::SalvagesCurrent = {1, 2};
  global::SalvageQuota = 9;
  global::MinigameCleared = 2;
  global::HasGift = true;
  place_camera(1000, 1000);
  EXPECT_TRUE(global::SalvagesCurrent.empty());
  EXPECT_EQ(global::SalvageQuota, 3);
  EXPECT_EQ(global::MinigameCleared, 0);
  EXPECT_FALSE(global::HasGift);
  EXPECT_EQ(camera->Palettes.size(), 20u);
  EXPECT_EQ(camera->Palettes[14], std::vector<int>(game::kPalettes[14].begin(), game::kPalettes[14].end()));
  EXPECT_TRUE(rt::instance_exists<game::oPauser>());
  EXPECT_EQ(rt::platform::window_get_cursor(), rt::platform::Cursor::None);
  rt::instance_destroy(camera);
  h.run(1);
  EXPECT_EQ(rt::platform::window_get_cursor(), rt::platform::Cursor::Default) << "shown again at its clean-up";
}

TEST_F(CameraOverlay, EachLocationPlaysItsMusicInItsRowAndOpensItsScene) {
  struct Case {
    int location;
    const char* music;
    double lock_dx, lock_dy;  // where the opening looks
  };
  const Case cases[] = {{1, "musMinigameA", 0, 128}, {2, "musMinigameB", -128, 0}, {5, "musMinigameE", 0, 128}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.location);
    const testkit::BareRoom bare("MinigameMaze_" + std::to_string(c.location));  // the test places the guard
    h.goto_room("MinigameMaze_" + std::to_string(c.location));
    // A location that places its own guard: this test's guard stands in for it.
    rt::instance_destroy_all<oCamera3DMaze>();
    // The room's own guard must be gone before the next is placed, because a second camera
    // destroys itself while a first one lives.
    h.run(1);
    // Drops whatever the room has started so far, so that only music started by this test's guard
    // counts.
    rt::audio::clear_trace();
    place_camera(500, 500);
    // Palette rows count from 0 and locations from 1: location 5 uses row 4.
    EXPECT_EQ(camera->CurrentPalette, c.location - 1);
    EXPECT_EQ(global::Night, game::NightValue{c.location});
    bool playing = false;
    for (const auto& r : rt::audio::trace()) playing = playing || (r.start && r.name == c.music);
    EXPECT_TRUE(playing);
    // Palette, night and music are in place on creation, but the opening scene needs this first
    // frame.
    h.run(1);
    EXPECT_FALSE(camera->PlayOpening);
    EXPECT_TRUE(rt::instance_exists<game::oTextBox>()) << "the opening scene";
    EXPECT_TRUE(camera->locked()) << "the opening holds the guard";
    // The look point is relative to the guard: location 2 gives (372, 500), the other two (500,
    // 628).
    EXPECT_EQ(camera->LockX, 500 + c.lock_dx);
    EXPECT_EQ(camera->LockY, 500 + c.lock_dy);
    EXPECT_EQ(camera->LockZ, 48);
    rt::instance_destroy_all<game::oTextBox>();
    rt::instance_destroy(camera);
    h.run(1);
  }
}

}  // namespace
