// The final boss's route opening: the monologue bear's entrance and its music, the reveal that fixes the
// run on the boss's night, and the hub's pre-fight dialoguer.
#include <algorithm>
#include <string>
#include <vector>

#include "bosses/grumwald/prefight_dialoguer.h"
#include "bosses/grumwald/scary_grumwald.h"
#include "bosses/grumwald/scary_grumwald_reveal.h"
#include "dialogue/box/text_box.h"
#include "foundation/run_ids.h"
#include "foundation/save_data.h"
#include "grumwald_support.h"
#include "run/folder/tillwick_cutscene.h"
#include "runtime/audio/audio.h"
#include "runtime/gfx/sprite_registry.h"
#include "runtime/input.h"
#include "runtime/room.h"
#include "runtime/world.h"

namespace grumtest {
namespace {

using game::oScaryGrumwald;
using game::oScaryGrumwald_Reveal;

// Adds to the booted game a bear that only the test moves and a wait for its music. The tests set
// FadeIn or tap shift and then read the bear's fields after exact numbers of frames, at 60 a
// second.
class RouteOpening : public GrumwaldTest {
 protected:
  // The bear alone in the folder's room: its monologue box is taken away so that only the test moves it.
  oScaryGrumwald* bear() {
    boot();
    h->goto_room("TillwickRoom");
    rt::instance_destroy_all<game::oTillwickCutscene>();  // the folder has been closed
    rt::instance_destroy_all<game::oTextBox>();
    auto* b = rt::instance_create_depth<oScaryGrumwald>(0, 0, 0);
    // Swept a second time because the bear brings a box of its own; the first sweep took those
    // already in the room.
    rt::instance_destroy_all<game::oTextBox>();
    rt::audio::clear_trace();
    return b;
  }
  // The frames of sliding in after which the intro music has started, at most limit.
  long frames_to_music(long limit) {
    for (long i = 0; i < limit; ++i) {
      // Looked up before each frame, so the result is the number of frames run when the start was
      // first seen.
      if (starts("musGrumwaldIntro") > 0) return i;
      h->run(1);
    }
    return starts("musGrumwaldIntro") > 0 ? limit : limit + 1;
  }
};

TEST_F(RouteOpening, TheIntroMusicStartsOnceAfterFourSecondsOfSlidingIn) {
  oScaryGrumwald* b = bear();
  h->run(100);
  EXPECT_EQ(starts("musGrumwaldIntro"), 0) << "no clock while the bear waits off-screen";
  EXPECT_EQ(b->EntranceFrame, 0);
  EXPECT_EQ(b->Eyes, 4);
  b->FadeIn = true;
  // Four seconds are 240 frames; the music starts in the one after.
  EXPECT_EQ(frames_to_music(400), 241);
  EXPECT_EQ(b->Eyes, 2);
  // Ten more seconds, so that a second start would show in the trace.
  h->run(600);
  EXPECT_EQ(starts("musGrumwaldIntro"), 1) << "once";
  for (const auto& r : rt::audio::trace()) {
    if (r.name == "musGrumwaldIntro") {
      EXPECT_EQ(r.priority, 10);
    }
  }
  EXPECT_NEAR(b->FadeOffset, 0, 1) << "slid in to the centre";
}

TEST_F(RouteOpening, ShiftStopsTheEntranceClockWhileTheBearSlidesOut) {
  oScaryGrumwald* b = bear();
  b->FadeIn = true;
  h->run(120);
  h->tap(rt::vk::shift);
  h->run(1);
  EXPECT_FALSE(b->FadeIn);
  EXPECT_EQ(b->FadeSpeed, 5);
  // Kept for an exact comparison: during the 90 frames of sliding out the clock must neither run
  // nor go back to 0.
  const double clock = b->EntranceFrame;
  h->run(90);
  EXPECT_EQ(b->EntranceFrame, clock) << "the clock holds";
  EXPECT_EQ(b->FadeOffset, 450) << "slid out to the edge";
  EXPECT_EQ(starts("musGrumwaldIntro"), 0);
  h->tap(rt::vk::shift);
  const long more = frames_to_music(400);
  // The clock goes on from where it stopped: about 121 of the 241 frames are spent, so 120 remain.
  // A restarted clock would need the full 241.
  EXPECT_NEAR(more, 241 - 121, 1) << "the rest of the four seconds";
}

TEST_F(RouteOpening, TheEntranceOpensTheEyesWithANodAtTwoSecondsAndBlinks) {
  oScaryGrumwald* b = bear();
  b->FadeIn = true;
  // Set to a value other than the closed 4, so the next frame has to overwrite it.
  b->Eyes = 1;  // a page's eyes do not count during the entrance
  h->run(1);
  EXPECT_EQ(b->Eyes, 4);
  h->run(119);
  EXPECT_EQ(b->Eyes, 4) << "still closed just before two seconds";
  // Frame 121 counted from the start of the entrance; the 120 before it make the two seconds. The
  // eyes now show the 1 that was set above.
  h->run(1);
  EXPECT_EQ(b->Eyes, 1);
  EXPECT_GT(b->EyeOffset, 0) << "the nod starts";
  // 121 + 49 is frame 170, or 2.83 s, inside the blink; six more make 176, or 2.93 s, just past
  // it.
  h->run(49);  // 2.8 s to 2.9 s
  EXPECT_EQ(b->Eyes, 0);
  h->run(6);  // 2.9 s to 3 s
  EXPECT_EQ(b->Eyes, 1);
}

TEST_F(RouteOpening, TheRevealFixesTheRunOnTheBossNightAndAddsItsFlagOnlyOnce) {
  struct Case {
    // The flag is added to an empty list, not doubled when present, and other flags keep their
    // place.
    std::vector<std::string> before, after;
  } cases[] = {{{}, {"GrumwaldMode"}},
               {{"GrumwaldMode"}, {"GrumwaldMode"}},
               {{"Other", "GrumwaldMode"}, {"Other", "GrumwaldMode"}}};
  for (const Case& c : cases) {
    boot();
    h->goto_room("TillwickRoom");
    global::UnlockFlags = c.before;
    // Route and night start on values other than the expected ones, so the checks at the end prove
    // that the reveal itself sets them.
    global::Route = game::route::kGood;
    global::Night = 5;
    auto* r = rt::instance_create_depth<oScaryGrumwald_Reveal>(0, 0, 0);
    h->run(60);
    EXPECT_EQ(r->image_index, 10) << "its own picture plays to frame 10 and holds";
    EXPECT_EQ(h->room(), "TillwickRoom");
    // The test swaps the picture itself, and the count of 78 frames runs from here; the 77 run
    // next must still leave the room unchanged.
    r->sprite_index = rt::sprite_find("sGrumwald_Reveal2");
    h->run(77);
    EXPECT_EQ(h->room(), "TillwickRoom");
    EXPECT_EQ(r->image_index, 11);
    h->run(1);
    EXPECT_EQ(h->room(), "NightOpening") << "78 frames after the second picture";
    EXPECT_EQ(global::UnlockFlags, c.after);
    EXPECT_EQ(global::Route, game::route::kUltimate);
    EXPECT_EQ(global::Night, 6);
    EXPECT_EQ(global::StartRoom, rt::rooms::index_of("NightOpening"));
    // Without this, the next boot() would construct its new harness while the old one still lived
    // on the same save folder, as the old one is released only on assignment.
    h.reset();
  }
}

TEST_F(RouteOpening, TheDialoguerOpensTheFightOpenerOnceAndLeavesAtOnceWhenTheManagerExists) {
  boot();
  // Several frames, so that a dialoguer opening a box every frame would be caught by the count.
  h->run(5);
  ASSERT_EQ(rt::instance_number<game::oTextBox>(), 1) << "one box, however many frames";
  EXPECT_EQ(rt::instance_number<game::oGrumwaldPrefightDialoguer>(), 1);
  EXPECT_TRUE(rt::World::get().app_surface_auto_draw);
  start_fight();
  rt::instance_destroy_all<game::oTextBox>();
  // The hub is entered anew with the manager already made. It has to survive the room change for
  // the dialoguer to find it and leave without opening a box.
  h->goto_room("GrumwaldHome");
  h->run(1);
  EXPECT_EQ(rt::instance_number<game::oGrumwaldPrefightDialoguer>(), 0);
  EXPECT_FALSE(rt::instance_exists<game::oTextBox>());
  EXPECT_FALSE(rt::World::get().app_surface_auto_draw) << "the manager composes the screen";
}

}  // namespace
}  // namespace grumtest
