// The taxi cutscene after a new game, counted from the choice: when the taxi, the silhouette and the
// intro box appear, how the taxi drives, how the guard rises, and how the cutscene ends in the first
// night, also when the intro's box goes without releasing the menu.
#include <gtest/gtest.h>

#include "dialogue/talk/talksprite.h"
#include "new_game_support.h"
#include "runtime/gfx/sprite_registry.h"
#include "runtime/gfx/sprites.h"

namespace newgametest {
namespace {

TEST_F(NewGame, TheTaxiTheGuardAndTheIntroArriveOnTheirFrames) {
  struct Arrival {
    const char* what;
    // Counted with the choice as frame 1, so frame 30 is 29 frames after it.
    long frame;  // the first frame of the cutscene that ends with it present
    std::function<bool()> present;
  };
  // The entries stay in rising order, because one playthrough serves them all and each is checked
  // on the frame before its arrival and then on the arrival itself.
  const Arrival arrivals[] = {
      {"the taxi", 30, [] { return rt::instance_exists<oTitleTaxi>(); }},
      {"the silhouette", 171, [] { return rt::instance_exists<oTitleGuardSilhouette>(); }},
      {"the intro box", 301, [] { return rt::instance_exists<oTextBox>(); }},
  };
  reach_menu();
  start({"Tavik"});
  for (const Arrival& a : arrivals) {
    run_to_cutscene(a.frame - 1);
    EXPECT_FALSE(a.present()) << a.what << " is not there on frame " << a.frame - 1;
    run_to_cutscene(a.frame);
    EXPECT_TRUE(a.present()) << a.what << " is there on frame " << a.frame;
  }
  EXPECT_EQ(starts_of("sfxTaxiArrives").size(), 1u);
  const oTextBox* box = rt::instance_first<oTextBox>();
  EXPECT_EQ(box->TextPageNumber, 8 + 2) << "Tavik's pages between the empty opening and closing pages";
  // Page 0 is the empty opening page, so the guard's first spoken page is page 1.
  EXPECT_EQ(box->CharacterSpeaking[1], "Tavik");
}

TEST_F(NewGame, TheTaxiEasesToTheKerbThenSpeedsOffAndWaitsAtTheEdge) {
  reach_menu();
  start({"Odalie"});
  run_to_cutscene(31);
  const oTitleTaxi* taxi = rt::instance_first<oTitleTaxi>();
  ASSERT_NE(taxi, nullptr);
  std::vector<double> xs;  // x after each drawn taxi frame
  // The position is stored before the game advances, so xs[i] belongs to cutscene frame 31 + i.
  // Thus xs[140] is frame 171, when the silhouette appears, and the last sample is frame 330.
  for (int f = 0; f < 300; ++f) {
    xs.push_back(taxi->x);
    run_to(frame + 1);
  }
  EXPECT_NEAR(xs[0], 478, 1e-9) << "it drives in at two units a frame";
  EXPECT_NEAR(xs[140], 320, 0.5) << "at the kerb when the guard gets out";
  EXPECT_LT(std::abs(xs[179] - 320), std::abs(xs[140] - 320)) << "still closing in until it leaves";
  for (int f = 1; f < 300; ++f)
    EXPECT_LE(xs[f], xs[f - 1]) << "it only ever drives one way (frame " << f << ")";
  EXPECT_GT(xs[181] - xs[182], 0) << "it is leaving";
  // Each difference is the distance covered in one frame, so a larger one ten frames later means
  // the taxi is accelerating.
  EXPECT_GT(xs[200] - xs[201], xs[190] - xs[191]) << "and speeding up";
  // The exact comparison works only because the taxi ends at precisely 0; a value merely close to
  // it would not be found.
  const auto gone = std::find(xs.begin(), xs.end(), 0.0);
  ASSERT_NE(gone, xs.end());
  // The first zero may lie anywhere from index 260 to 280, which leaves at least 20 samples to
  // show that the taxi stays there.
  EXPECT_NEAR(gone - xs.begin(), 180 + 90, 10) << "out of view about 90 frames after it left";
  EXPECT_TRUE(std::all_of(gone, xs.end(), [](double x) { return x == 0; })) << "and it stays at 0";
}

TEST_F(NewGame, TheGuardsSilhouetteRisesBesideTheTaxiAndGoesWithTheRoom) {
  // With a single addon folder Ana is guard 4, and the sprite has five frames, 0 to 4.
  addon_folder("Ana");
  reach_menu();
  start({"Ana", "Normal"});
  run_to_cutscene(171);
  const oTitleGuardSilhouette* s = rt::instance_first<oTitleGuardSilhouette>();
  ASSERT_NE(s, nullptr);
  const oTitleTaxi* taxi = rt::instance_first<oTitleTaxi>();
  EXPECT_EQ(s->ImageIndex, 4) << "the chosen guard's frame";
  EXPECT_EQ(rt::sprite_get_number(s->Sprite), 5) << "the built-in four, then one per addon guard";
  EXPECT_NEAR(s->x, 320, 0.5);
  EXPECT_EQ(s->y, taxi->y - 4) << "just behind the taxi";
  // The sprite's number is copied now because the silhouette goes with the room, and s must not be
  // read after that.
  const int sprite = s->Sprite;
  double before = s->VerticalStretch;
  for (int i = 0; i < 40; ++i) {
    run_to(frame + 1);
    // The stretch has to grow in each of the 40 frames, yet never pass 1, so the rise must
    // approach full height without reaching it early or overshooting.
    EXPECT_GT(s->VerticalStretch, before);
    before = s->VerticalStretch;
  }
  EXPECT_NEAR(s->VerticalStretch, 1, 0.02) << "risen in well under a second";
  EXPECT_LE(s->VerticalStretch, 1);
  h->goto_room("NightOpening");
  h->run(1);
  EXPECT_FALSE(rt::sprite_exists(sprite)) << "its picture is freed with it";
}

TEST_F(NewGame, ConfirmingThroughTheIntroLeadsToTheFirstNight) {
  reach_menu();
  start({"Jorvel"});
  run_to_cutscene(301);
  // Clearing the log here limits the later count to what is written while the intro is confirmed
  // through.
  rt::clear_logs();
  // The helper gives up after about 4000 frames, so an intro that never ends shows up as a wrong
  // room in the next check and not as a hang.
  const long frames = confirm_until_room_changes();
  EXPECT_EQ(h->room(), "NightOpening");
  EXPECT_GT(frames, 60) << "the bars close for 60 frames after the last page";
  EXPECT_EQ(debug_with("leaving anyway"), 0) << "the intro's own end released the menu";
}

TEST_F(NewGame, AnIntroBoxThatGoesWithoutReleasingTheMenuStillLeadsToTheNight) {
  reach_menu();
  start({"Tavik"});
  // By frame 310 the box, which comes on frame 301, is there to be destroyed.
  run_to_cutscene(310);
  rt::clear_logs();
  // As when an addon intro's choice led into a scene that closed without the release.
  rt::instance_destroy_all<oTextBox>();
  // The menu gets one frame to notice that the box is gone and to start leaving by itself.
  run_to(frame + 1);
  ASSERT_NE(menu(), nullptr);
  EXPECT_TRUE(menu()->Transitioning);
  EXPECT_EQ(debug_with("leaving anyway"), 1);
  EXPECT_FALSE(rt::audio_is_playing(rt::audio_get_index("musGuardOpening"))) << "the theme ended with it";
  // The wait covers the 60 frames in which the bars close and one more for the room change.
  run_to(frame + 61);
  EXPECT_EQ(h->room(), "NightOpening");
}

}  // namespace
}  // namespace newgametest
