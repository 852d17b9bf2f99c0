// The title camera: the intro's timeline frame by frame, the rest it glides to, the skip and the logo
// flight that opens the menu, the title music's pitch in final-route mode, and its view coming before
// every prop's draw whatever the depths.
#include <cmath>

#include "foundation/game_manager.h"
#include "runtime/gfx/matrix.h"
#include "title_support.h"

namespace {

using namespace titletest;

// The run that stands before the final boss: night 6 of the ultimate route, still to be played.
void final_route_run() {
  global::Night = game::NightValue(6);
  global::Route = game::route::kUltimate;
  global::CanContinue = true;
}

TEST_F(TitleScreen, TheIntroRunsFromBlackThroughTheLightningToTheGlideAndItsRest) {
  enter();
  run_to(1);
  EXPECT_EQ(cam()->Frame, -89);
  run_to(20);
  EXPECT_EQ(cam()->Frame, -70);
  EXPECT_EQ(global::FogStart, 0);
  EXPECT_EQ(global::Fog, 200);
  EXPECT_EQ(cam()->Brightness, 0) << "black until the lightning";
  EXPECT_TRUE(starts_of("sfxLightning").empty());
  run_to(29);  // Frame -61
  EXPECT_TRUE(starts_of("sfxLightning").empty());
  run_to(30);  // Frame -60: the flash shows the whole street
  EXPECT_EQ(starts_of("sfxLightning").size(), 1u);
  EXPECT_NEAR(cam()->Brightness, 1, 1e-9);
  EXPECT_EQ(cam()->x, 320);
  EXPECT_EQ(cam()->y, 236);
  EXPECT_EQ(cam()->HeightOffset, 48);
  EXPECT_EQ(cam()->CameraRotationH, 270);
  EXPECT_FALSE(rt::audio_is_playing(rt::audio_get_index("musTitleScreen")));
  run_to(89);  // Frame -1
  EXPECT_NEAR(cam()->Brightness, std::sin(45 * 59 * M_PI / 180) / 60 + 0.5 + 1.0 / 120, 1e-9);
  run_to(90);  // Frame 0: the music starts with the glide
  ASSERT_EQ(starts_of("musTitleScreen").size(), 1u);
  EXPECT_EQ(starts_of("musTitleScreen")[0].pitch, 1);
  run_to(100);
  EXPECT_EQ(cam()->Frame, 10);
  EXPECT_EQ(global::FogStart, 0);
  EXPECT_EQ(global::Fog, 160);
  EXPECT_NEAR(cam()->Brightness, std::sin(45 * 70 * M_PI / 180) / 81 + 0.5, 1e-9);
  EXPECT_EQ(cam()->TitleAlpha, 0) << "the logo waits for frame 151";
  EXPECT_FALSE(stars()->Show);
  run_to(240);  // Frame 150
  EXPECT_TRUE(stars()->Show);
  EXPECT_EQ(cam()->TitleAlpha, 0);
  run_to(241);
  EXPECT_NEAR(cam()->TitleAlpha, 0.1, 1e-9);
  run_to(400);
  EXPECT_NEAR(cam()->x, 305, 0.5);
  EXPECT_NEAR(cam()->y, 260, 0.5);
  EXPECT_NEAR(cam()->HeightOffset, 0, 0.5);
  EXPECT_NEAR(cam()->CameraRotationH, 230, 1.5);
  EXPECT_NEAR(cam()->CameraRotationV, -35, 1.5);
  EXPECT_NEAR(cam()->TitleAlpha, 1, 1e-6);
  EXPECT_NEAR(cam()->Brightness, 0.5, 0.01) << "the veil settles at about half";
  EXPECT_EQ(starts_of("musTitleScreen").size(), 1u);
}

TEST_F(TitleScreen, TheSwayKeepsTheRestingCameraMovingByAboutADegree) {
  enter();
  run_to(400);
  double lowest = 1e9, highest = -1e9;
  for (long f = 401; f <= 760; ++f) {  // a whole turn of the sway
    run_to(f);
    lowest = std::min(lowest, cam()->CameraRotationH);
    highest = std::max(highest, cam()->CameraRotationH);
  }
  EXPECT_GT(highest - lowest, 1.0);
  EXPECT_LT(highest - lowest, 3.0);
}

TEST_F(TitleScreen, AConfirmPressBeforeTheLogoSkipsToFrame150WithTheMusicAndNoThunder) {
  enter();
  run_to(3);
  EXPECT_FALSE(rt::audio_is_playing(rt::audio_get_index("musTitleScreen")));
  confirm_in(4);
  EXPECT_EQ(cam()->Frame, 150);
  EXPECT_TRUE(stars()->Show);
  ASSERT_EQ(starts_of("musTitleScreen").size(), 1u);
  EXPECT_EQ(starts_of("musTitleScreen")[0].pitch, 1);
  EXPECT_FALSE(cam()->SpacePressed);
  EXPECT_EQ(cam()->TitleAlpha, 0);
  // The glide starts from the street: at frame 150 the blend weight is about 0.07.
  EXPECT_NEAR(cam()->x, 320 + (0.067 * 320 + 0.933 * 305 - 320) / 10, 0.01);
  run_to(5);
  EXPECT_GT(cam()->TitleAlpha, 0) << "the logo fades in from the next frame";
  run_to(9);
  EXPECT_EQ(cam()->Frame, 155);
  run_to(200);
  EXPECT_TRUE(starts_of("sfxLightning").empty());
  EXPECT_EQ(starts_of("musTitleScreen").size(), 1u) << "frame 0 never came, and the music was playing";
}

TEST_F(TitleScreen, AConfirmPressAtFrame150WithTheLogoStillInvisibleIsASkipTo150Again) {
  enter();
  confirm_in(240);  // Frame 150 in the step; the logo fades in from 151
  EXPECT_EQ(cam()->Frame, 150);
  EXPECT_FALSE(cam()->SpacePressed);
  EXPECT_EQ(starts_of("musTitleScreen").size(), 1u) << "the music was playing since frame 0";
  EXPECT_TRUE(starts_of("sfxMeleeConfirm").empty());
  run_to(241);
  EXPECT_EQ(cam()->Frame, 151);
  EXPECT_NEAR(cam()->TitleAlpha, 0.1, 1e-9);
}

TEST_F(TitleScreen, ThePressOnceTheLogoShowsFlashesItAndFliesItOffAndTheMenuOpens25FramesLater) {
  enter();
  confirm_in(4);
  run_to(60);
  ASSERT_GT(cam()->TitleAlpha, 0.9);
  EXPECT_TRUE(starts_of("sfxMeleeConfirm").empty());
  confirm_in(61);
  EXPECT_TRUE(cam()->SpacePressed);
  EXPECT_EQ(starts_of("sfxMeleeConfirm").size(), 1u);
  EXPECT_NEAR(cam()->TitleBrightness, 1 - 1.0 / 60, 1e-9) << "the flash starts fading in the same frame";
  EXPECT_EQ(cam()->TitleFlyY, -2) << "the logo first dips";
  run_to(85);
  EXPECT_FALSE(rt::instance_exists<oTitleMenu>());
  run_to(86);
  ASSERT_TRUE(rt::instance_exists<oTitleMenu>());
  EXPECT_EQ(rt::instance_first<oTitleMenu>()->CurMenu, "Title");
  EXPECT_EQ(rt::instance_number<oTitleMenu>(), 1);
  EXPECT_LT(cam()->TitleFlyY, 360);
  run_to(102);
  EXPECT_LT(cam()->TitleFlyY, 360);
  run_to(103);  // 42 frames after the press
  EXPECT_EQ(cam()->TitleFlyY, 360);
  run_to(119);
  EXPECT_GT(cam()->TitleBrightness, 0.01);
  run_to(120);  // the flash has faded over 60 frames
  EXPECT_NEAR(cam()->TitleBrightness, 0, 1e-9);
  // Further presses change nothing here.
  const double frame_before = cam()->Frame;
  confirm_in(121);
  EXPECT_EQ(cam()->Frame, frame_before + 1);
  EXPECT_EQ(starts_of("sfxMeleeConfirm").size(), 1u);
  EXPECT_EQ(rt::instance_number<oTitleMenu>(), 1) << "the title form stays on a press";
}

TEST_F(TitleScreen, InFinalRouteModeTheTitleMusicPlaysLowerAndLessSoWhenASkipStartsIt) {
  struct Case {
    const char* what;
    std::function<void()> run;
    long skip_at;  // 0: no skip
    bool final_route;
    double pitch;
  } cases[] = {
      {"final route, from the intro", final_route_run, 0, true, 0.9},
      {"final route, by a skip", final_route_run, 4, true, 0.98},
      {"a run already won",
       [] {
         final_route_run();
         global::CanContinue = false;
       },
       4, false, 1},
      {"night 6 of the evil route",
       [] {
         final_route_run();
         global::Route = game::route::kEvil;
       },
       0, false, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    enter(c.run);
    if (c.skip_at) confirm_in(c.skip_at);
    run_to(90);
    EXPECT_EQ(global::GrumwaldMode, c.final_route);
    ASSERT_EQ(starts_of("musTitleScreen").size(), 1u);
    EXPECT_EQ(starts_of("musTitleScreen")[0].pitch, c.pitch);
  }
}

TEST_F(TitleScreen, EnteringTheRoomDropsARunChangeThatWasNeverSaved) {
  enter([] { global::Night = game::NightValue(4); });
  h->goto_room("Office");
  global::Night = game::NightValue(2);  // changed in play, never saved
  h->goto_room("TitleScreenMap");
  frame = 0;
  run_to(1);
  EXPECT_EQ(global::Night, 4);
  EXPECT_EQ(cam()->Frame, -89) << "every entry starts the intro again";
}

// A prop at either side of the camera's depth: the view it drew with, and the view of this frame's eye
// as the camera's fields held it in the same draw.
class ViewProbe : public rt::Instance {
  NG_OBJECT(ViewProbe, rt::Instance)
  rt::Matrix seen{}, of_this_frame{};
  void on_draw() override {
    seen = rt::matrix_get(rt::matrix_view);
    if (const oCameraTitleScreen* c = rt::instance_first<oCameraTitleScreen>())
      of_this_frame =
          rt::matrix_build_lookat(c->x, c->y, c->HeightOffset, c->LookX, c->LookY, c->LookZ, 0, 0, -1);
  }
};

TEST_F(TitleScreen, EveryPropDrawsWithThisFramesViewWhateverItsDepth) {
  rt::register_type<ViewProbe>();
  enter();
  run_to(99);
  std::vector<ViewProbe*> probes;
  for (double depth : {-1000.0, 1000.0}) probes.push_back(rt::instance_create_depth<ViewProbe>(0, 0, depth));
  for (ViewProbe* p : probes) p->depth = -p->depth;  // props change their depths as they go
  run_to(100);                                       // mid-glide: the eye moves every frame
  for (ViewProbe* p : probes) {
    SCOPED_TRACE(p->depth);
    for (int i = 0; i < 16; ++i) EXPECT_NEAR(p->seen[i], p->of_this_frame[i], 1e-9) << "entry " << i;
  }
}

}  // namespace
