// The office TV's switch: the click zone on the right wall, what a click does (channel, swing, sounds, the
// static loop), the damped swing it starts, and the salvage boss's night without animatronic 44, when the
// TV is neither drawn nor clickable.
#include "named_ids.h"
#include "office/props/props_fixture.h"
#include "runtime/input.h"

namespace propstest {
namespace {

class TVTest : public PropsTest {
 protected:
  void click_tv_zone(double fx = 2080, double fy = 600) {
    hold_pointer(fx, fy);
    h->click(320, 180);
    h->run(1);
  }
  const rt::audio::TraceRecord* started(const std::string& name) {
    for (const auto& r : rt::audio::trace())
      if (r.start && r.name == name) {
        last_ = r;
        return &last_;
      }
    return nullptr;
  }
  rt::audio::TraceRecord last_;
};

TEST_F(TVTest, AClickInTheZoneSwitchesTheTVOnAndOff) {
  start();
  game::oOffice_TV* t = tv();
  ASSERT_NE(t, nullptr);
  EXPECT_FALSE(t->TVOn);
  EXPECT_EQ(t->Size, 2);
  EXPECT_EQ(t->BaseAngle, 310);
  h->run(60);
  rt::audio::clear_trace();
  click_tv_zone();
  EXPECT_TRUE(t->TVOn);
  EXPECT_EQ(t->OffsetSpeed, -5);
  EXPECT_EQ(t->Frame, 0);
  EXPECT_GE(t->CurrentAnimation, 0);
  EXPECT_LT(t->CurrentAnimation, game::oOffice_TV::channel_count());
  ASSERT_NE(started("sfxTV_SwitchOn"), nullptr);
  EXPECT_FALSE(rt::audio_sound_get_loop(last_.handle));
  ASSERT_NE(started("sfxTV_Static"), nullptr);
  EXPECT_TRUE(rt::audio_is_playing(game::sfxTV_Static));
  EXPECT_TRUE(rt::audio_sound_get_loop(last_.handle));
  h->run(200);
  EXPECT_TRUE(rt::audio_is_playing(game::sfxTV_Static)) << "the static loops while the TV is on";

  rt::audio::clear_trace();
  click_tv_zone();
  EXPECT_FALSE(t->TVOn);
  EXPECT_EQ(t->OffsetSpeed, -5);
  EXPECT_FALSE(rt::audio_is_playing(game::sfxTV_Static));
  ASSERT_NE(started("sfxTV_SwitchOff"), nullptr);
  EXPECT_EQ(started("sfxTV_Static"), nullptr);
}

TEST_F(TVTest, OnlyPressesRightOfAndAboveTheZonesEdgesCount) {
  start();
  struct Case {
    double fx, fy;
    bool switches;
  } cases[] = {
      {2011, 639, true}, {2010, 600, false}, {2080, 640, false}, {1856, 704, false}, {2140, 460, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.fx << ", " << c.fy);
    const bool before = tv()->TVOn;
    click_tv_zone(c.fx, c.fy);
    EXPECT_EQ(tv()->TVOn != before, c.switches);
  }
  // A held button is no new press.
  hold_pointer(2080, 600);
  h->button_down();
  h->run(1);
  const bool held = tv()->TVOn;
  h->run(5);
  EXPECT_EQ(tv()->TVOn, held);
  h->button_up();
}

TEST_F(TVTest, ThePointerOnTheWallBehindTheTVSwitchesItAndTheMonitorDoesNotMatter) {
  start();
  ASSERT_TRUE(aim_at_right_wall(2080, 600)) << "pointer at " << pointer()->x << ", " << pointer()->y;
  ASSERT_GT(pointer()->x, game::kTVClickX);
  ASSERT_LT(pointer()->y, game::kTVClickY);
  h->click(rt::mouse_gui_x(), rt::mouse_gui_y());
  h->run(1);
  EXPECT_TRUE(tv()->TVOn);
  // The monitor up, the view turns back to the front; a press with the pointer in the zone still counts.
  h->tap(game::setting(game::settings_page::kKeys, 6));
  ASSERT_TRUE(h->run_until([&] { return global::CamUp == 1 && cam()->CamAlpha == 0; }, 120));
  click_tv_zone();
  EXPECT_FALSE(tv()->TVOn);
}

TEST_F(TVTest, ASwitchDipsTheTVByAboutTenAndItSettlesWithinAboutThirtyFrames) {
  start();
  h->run(5);
  game::oOffice_TV* t = tv();
  EXPECT_EQ(t->depth, 330);
  click_tv_zone();
  double lowest = 0;
  for (int f = 1; f <= 30; ++f) {
    h->run(1);
    // The swing lifts and tips the drawn TV by the same offset.
    ASSERT_EQ(t->depth, 330 + t->HeightOffset);
    ASSERT_EQ(t->image_angle, t->BaseAngle + t->HeightOffset);
    if (f <= 5) lowest = std::min(lowest, t->HeightOffset);
  }
  EXPECT_NEAR(lowest, -10, 1);
  EXPECT_LT(std::abs(t->HeightOffset), 1);
  EXPECT_LT(std::abs(t->OffsetSpeed), 0.5);
  h->run(60);
  EXPECT_LT(std::abs(t->HeightOffset), 0.05);
}

TEST_F(TVTest, OnTheSalvageBossNightWithoutAnimatronic44TheTVIsGone) {
  struct Case {
    int route, night;
    bool with_44, disabled;
  } cases[] = {{3, 6, false, true}, {3, 6, true, false}, {3, 3, false, false}, {2, 6, false, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "route " << c.route << " night " << c.night << " 44 " << c.with_44);
    start([&] {
      global::Route = c.route;
      global::Night = game::NightValue(c.night);
      // Salvaged, 44 takes part in the night; the salvage boss's fight summons it.
      if (c.with_44) global::AllTimeSalvages = {anim::Zidav};
    });
    h->run(2);
    game::oOffice_TV* t = tv();
    EXPECT_EQ(t->TVDisabled, c.disabled);
    record_frame();
    EXPECT_EQ(submits_of(rt::sprite_get_texture(game::sTitleTex_TV, 0)).empty(), c.disabled);
    click_tv_zone();
    EXPECT_EQ(t->TVOn, !c.disabled);
  }
}

}  // namespace
}  // namespace propstest
