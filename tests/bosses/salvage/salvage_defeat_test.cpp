// The salvage boss's defeat through the real frame loop: the window scene's darkness, last clip and
// score (a rematch ends there through the night's win), its head cue, the creak, the punch and the
// flicker with the mask kept off; then the close-up's swoop, its cues, its burn and the way into the
// route's ending.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "bosses/salvage/salvage_scene_tables.h"
#include "bosses/salvage/salvage_support.h"
#include "bosses/salvage/test_object.h"
#include "foundation/game_manager.h"
#include "foundation/input_slots.h"
#include "foundation/run_ids.h"
#include "foundation/save_data.h"
#include "office/night/night_controller.h"
#include "office/night/night_state.h"
#include "office/view/office_box.h"
#include "runtime/assets.h"
#include "runtime/audio/audio.h"
#include "runtime/gfx/sprite_registry.h"
#include "runtime/world.h"

namespace salvagetest {
namespace {

// Beats the boss, by a single blow or by the developer's keys, and then steps the game draw by
// draw to check when each part of the two defeat scenes happens. The window scene waits in the
// dark, plays its clip, counts draws in PostVoiceTimer once the clip is over and hands over to the
// close-up, which follows its own clip to the SalvageEnding room; a rematch leaves for NightClear
// instead. Sounds are checked through the audio trace, which tests clear so that counts begin at a
// known moment. Scene objects vanish on the way, so loops test for null after a step.
constexpr double kFrame = 1.0 / 60;

// Counts starts since the trace was last cleared, so the result depends on where the test cleared
// it. Records that are not starts are passed over.
int started(const std::string& name) {
  int n = 0;
  for (const auto& r : rt::audio::trace()) n += r.start && r.name == name;
  return n;
}

// The handle of the latest start of a sound.
rt::SoundId last_started(const std::string& name) {
  // Later starts overwrite earlier ones, and -1 is left when there was none. The handle names one
  // playing of the sound, which matters for a sound that is started twice.
  rt::SoundId out = -1;
  for (const auto& r : rt::audio::trace())
    if (r.start && r.name == name) out = r.handle;
  return out;
}

// Null before the scene begins and after it has handed over, so callers fetch it afresh instead of
// trusting a kept pointer across the change.
oSalvageCloser_Window* window() {
  return rt::instance_first<oSalvageCloser_Window>();
}
oSalvageCloser_UpClose* closeup() {
  return rt::instance_first<oSalvageCloser_UpClose>();
}

// The office sprites showing one of the figure's pictures.
int figure_sprites(const char* sprite) {
  // Goes by the picture shown, not by who made the sprite, so a picture drawn twice counts as 2
  // and a cleared figure as 0.
  const int s = rt::sprite_find(sprite);
  int n = 0;
  for (const game::oOfficeSprite* o : rt::instances_of<game::oOfficeSprite>()) n += o->sprite_index == s;
  return n;
}

const game::oOfficeSprite* sprite_showing(const char* sprite) {
  const int s = rt::sprite_find(sprite);
  for (const game::oOfficeSprite* o : rt::instances_of<game::oOfficeSprite>())
    if (o->sprite_index == s) return o;
  return nullptr;
}

// start() has to come before these helpers, since beat() uses the boss it makes. A failed ASSERT
// inside a helper ends that helper and not the calling test.
class SalvageDefeat : public SalvageFight {
 public:
  // Beats the boss in this frame: the window scene begins.
  void beat() {
    boss()->lose_hp(200);
    ASSERT_NE(window(), nullptr);
  }
  // Runs until the window scene's clip has been over for n draws.
  void run_to_after_clip(int n) {
    // The limit of 1200 draws is 20 seconds, enough for the dark wait and the clip. The null test
    // comes first because the window may already be gone.
    ASSERT_TRUE(h->run_until([&] { return window() && window()->PostVoiceTimer >= n; }, 1200))
        << "the last clip ends";
  }
  // Runs until the close-up exists.
  void run_to_closeup() {
    ASSERT_TRUE(h->run_until([] { return closeup() != nullptr; }, 1400));
  }
};

TEST_F(SalvageDefeat, TwoDarkSecondsThenTheLastClipAndTheScoreAndARematchEndsThere) {
  for (bool rematch : {false, true}) {
    SCOPED_TRACE(rematch ? "rematch" : "story night");
    start([&] {
      global::Difficulty = 2;
      if (rematch) global::Night = game::NightValue::Custom();
    });
    const int start_room = global::StartRoom;
    // Indexed by boss and difficulty, 2 as set above. Zeroed so that a time found here later comes
    // from this fight.
    global::BossHiScores[game::boss_record::kSalvageBoss][2] = 0;
    beat();
    rt::audio::clear_trace();
    EXPECT_EQ(global::MaskDown, 0);
    // 120 draws are the two seconds. Every one is checked, so a clip that starts a draw early or a
    // flicker of light in the wait fails with its draw number.
    for (int draw = 1; draw <= 120; ++draw) {
      h->run(1);
      ASSERT_NE(window(), nullptr);
      ASSERT_DOUBLE_EQ(global::Brightness, 1) << "draw " << draw;
      ASSERT_EQ(window()->SoundPlaying, -1) << "draw " << draw;
      ASSERT_DOUBLE_EQ(global::Temperature, 0);
    }
    EXPECT_EQ(started("voc_Salvage_Ending1"), 0);
    // Read one draw before the clip starts; the two-frame tolerance below covers the step in which
    // the timer may still move.
    const double timer = rt::instance_first<game::oCamera>()->BossTimer;
    h->run(1);  // draw 121
    EXPECT_EQ(started("voc_Salvage_Ending1"), 1);
    EXPECT_NEAR(global::BossHiScores[game::boss_record::kSalvageBoss][2], timer, 2 * kFrame)
        << "the fight's time is recorded as the clip starts";
    // In a rematch the win comes in the same draw as the clip's start: the clip is started, then
    // cut. The checks after this block belong to the story night alone.
    if (rematch) {
      EXPECT_EQ(started("sfx6AM"), 1);
      EXPECT_FALSE(rt::audio_is_playing(rt::audio_get_index("voc_Salvage_Ending1")))
          << "the night's win cut it";
      ASSERT_TRUE(h->run_until([&] { return h->room() == "NightClear"; }, 3));
      EXPECT_EQ(global::BossPhase, 6) << "left as the fight left it";
      EXPECT_EQ(closeup(), nullptr);
      continue;
    }
    // The first clip draw already stands at 60/90 of the way above normal, 0.8333.
    EXPECT_NEAR(global::Brightness, 0.5 + 0.5 * 60 / 90, 1e-9);
    EXPECT_TRUE(rt::audio_is_playing(window()->SoundPlaying));
    // Darkness falls toward normal over the next 59 draws, then is left alone.
    h->run(59);
    // Each draw takes off 0.5/90, so 59 draws go from 60/90 down to 1/90, or about 0.5056. It
    // stops there, one step above 0.5, and the next 30 draws show that nothing goes on lowering
    // it.
    EXPECT_NEAR(global::Brightness, 0.5 + 0.5 / 90, 1e-9);
    h->run(30);
    EXPECT_NEAR(global::Brightness, 0.5 + 0.5 / 90, 1e-9);
    // The story night never wins the night: the scenes play on to the route's ending.
    run_to_closeup();
    ASSERT_TRUE(h->run_until([&] { return h->room() == "SalvageEnding"; }, 60 * 45));
    EXPECT_EQ(started("sfx6AM"), 0);
    EXPECT_EQ(global::StartRoom, start_room);
    // The story night clears the phase on its way to the ending, while the rematch above leaves it
    // at 6.
    EXPECT_EQ(global::BossPhase, 0);
  }
}

TEST_F(SalvageDefeat, TheHeadCueFiresOnceAsTheClipPasses9Point8Seconds) {
  start();
  beat();
  ASSERT_TRUE(h->run_until([] { return window()->SoundPlaying >= 0; }, 130));
  std::vector<double> changed_at;
  int head = window()->CurrentHeadImage;
  EXPECT_EQ(head, 4);
  // PostVoiceTimer stays 0 while the clip plays, so this loop covers the clip and no more.
  while (window() && window()->PostVoiceTimer == 0) {
    // Taken before the step, so a change is noted at the position just before it showed. That is
    // why the check allows one frame to either side of 9.8.
    const double position = rt::audio_sound_get_track_position(window()->SoundPlaying);
    h->run(1);
    if (!window()) break;
    if (window()->CurrentHeadImage != head) {
      changed_at.push_back(position);
      head = window()->CurrentHeadImage;
      EXPECT_DOUBLE_EQ(window()->HeadYTarget, 16);
      // The clip is over in less than 20 seconds, so a next point of 99 cannot be reached and the
      // cue cannot fire again.
      EXPECT_DOUBLE_EQ(window()->NextPoint, 99);
    }
  }
  ASSERT_EQ(changed_at.size(), 1u);
  EXPECT_EQ(head, 5) << "head frame 7 becomes 8";
  EXPECT_GT(changed_at[0], 9.8 - kFrame);
  EXPECT_LT(changed_at[0], 9.8 + kFrame);
}

TEST_F(SalvageDefeat, TheCreakThePunchAndTheFlickerFollowTheClipsEndOnTime) {
  start();
  beat();
  run_to_after_clip(1);
  rt::audio::clear_trace();
  oSalvageCloser_Window* w = window();
  // The draw after the clip ended: the creak, the tilt and the fist on its way up.
  EXPECT_EQ(w->PostVoiceTimer, 1);
  EXPECT_DOUBLE_EQ(w->FistYTarget, 192);
  EXPECT_EQ(w->CurrentBodyImage, 1);
  h->run(1);
  EXPECT_EQ(started("sfxJumpscare_Funny_OurTable"), 0);
  rt::audio::clear_trace();
  // Layer ids are looked up by name in the running room. The fist's move from the layer behind the
  // wall to the one in front is what shows it coming through.
  const int behind = rt::World::get().layer_id(game::kLayerBehindWall);
  const int front = rt::World::get().layer_id(game::kLayerInFrontOfWall);
  const int on_wall = rt::World::get().layer_id(game::kLayerOnWall);
  for (int t = 3; t <= 29; ++t) {
    h->run(1);
    ASSERT_EQ(figure_sprites("sBrokenGlass"), 0) << "no glass before the punch, draw " << t;
    ASSERT_EQ(sprite_showing("sBossSalvage_CutsceneFist")->layer, behind);
  }
  // Screen y grows downward, so a FistY above the target of 192 means the fist is still below it
  // when the punch lands.
  EXPECT_GT(window()->FistY, 192) << "still rising";
  h->run(1);  // clip end + 30: the punch
  ASSERT_EQ(window()->PostVoiceTimer, 30);
  EXPECT_EQ(started("sfxJumpscare_Funny_OurTable"), 1);
  const game::oOfficeSprite* glass = sprite_showing("sBrokenGlass");
  ASSERT_NE(glass, nullptr);
  // The id outlives the pointer, so the end of the test can ask whether the glass is still there
  // after the window scene is gone.
  const rt::InstanceId glass_id = glass->id();
  EXPECT_EQ(glass->layer, on_wall);
  EXPECT_DOUBLE_EQ(glass->x, 1411);
  EXPECT_DOUBLE_EQ(glass->y, 659);
  EXPECT_EQ(figure_sprites("sBossSalvage_CutsceneFist"), 1) << "the fist made again, not twice";
  EXPECT_EQ(sprite_showing("sBossSalvage_CutsceneFist")->layer, front);
  EXPECT_EQ(window()->CurrentBodyImage, -1);

  // No flicker until the 61st draw after the clip; then it rises from [0.5, 1] to [1, 2].
  h->run(30);
  // 60 draws after the clip, the flicker counter has yet to move; its draw 1 is the clip's end +
  // 61.
  EXPECT_EQ(window()->FistTimer, 0);
  EXPECT_EQ(started("sfxPowerOn"), 0);
  for (int f = 1; f <= 59; ++f) {
    h->run(1);
    ASSERT_NE(window(), nullptr) << "flicker draw " << f;
    ASSERT_EQ(window()->FistTimer, f);
    // b is the flicker's floor and 2 * b its ceiling, with the brightness free between them. At
    // draw 1 b is 0.5, at draw 16 it is 0.75 for a range of 0.75 to 1.5, and from draw 31 it stays
    // at 1.
    const double b = 0.5 + 0.5 * std::min(f - 1, 30) / 30.0;
    ASSERT_GE(global::Brightness, b);
    ASSERT_LE(global::Brightness, 2 * b);
  }
  EXPECT_EQ(started("sfxPowerOn"), 1);
  EXPECT_EQ(closeup(), nullptr);
  h->run(1);  // clip end + 120
  // The window scene removes itself and makes the close-up in the same draw, so there is no draw
  // with neither or both.
  EXPECT_EQ(window(), nullptr);
  ASSERT_NE(closeup(), nullptr);
  EXPECT_EQ(figure_sprites("sBossSalvage_CutsceneBody") + figure_sprites("sBossSalvage_CutsceneHead") +
                figure_sprites("sBossSalvage_CutsceneFist"),
            0)
      << "the figure goes with the scene";
  EXPECT_TRUE(rt::instance_exists(glass_id)) << "the broken glass stays on the wall";
}

TEST_F(SalvageDefeat, TheMaskCannotBeWornDuringTheFlicker) {
  start();
  beat();
  run_to_after_clip(60);
  for (int f = 0; f < 59 && window(); ++f) {
    // Forces the mask on before each step and, every tenth draw, presses its key as well, so both
    // ways of wearing it must be undone within that step. The 59 draws end just before the
    // close-up takes over.
    global::MaskDown = 1;
    if (f % 10 == 0) h->tap(game::input_binding(game::slot::Mask));
    h->run(1);
    ASSERT_EQ(global::MaskDown, 0) << "flicker draw " << f + 1;
  }
}

TEST_F(SalvageDefeat, TheCloseUpSwoopsUpFrozeTheOfficeAndTakesEachCueOnceOnTime) {
  start();
  beat();
  run_to_closeup();
  EXPECT_TRUE(rt::instance_first<game::oCamera>()->Freeze);
  oSalvageCloser_UpClose* c = closeup();
  EXPECT_EQ(c->Frame, 0);
  const std::vector<game::salvage::CloseUpCue>& cues = game::salvage::closeup_cues();
  ASSERT_EQ(cues.size(), 30u);
  h->run(1);
  // jump_origin(0, -1), then the first spring step: the face sinks a little before it rises.
  EXPECT_DOUBLE_EQ(c->JumpX, 320);
  EXPECT_DOUBLE_EQ(c->JumpAngle, 0);
  // 720 is twice the settled height of 180 and lies below the screen's edge; the first step sinks
  // the face 40.5 further, to 760.5.
  EXPECT_NEAR(c->JumpY, 720 + 40.5, 1e-9);
  EXPECT_EQ(c->Frame, 1);
  // Lowest is the smallest y, which is the highest point on the screen: 124 is 56 px above where
  // the face settles. The peaks are gathered from the start so that they are complete by frame 40.
  double lowest = c->JumpY, body_peak = 0, head_peak = 0;
  int fired = 0;
  while (closeup()) {
    body_peak = std::max(body_peak, c->SizeBody);
    head_peak = std::max(head_peak, c->SizeHead);
    if (c->Frame == 40) {
      EXPECT_NEAR(c->JumpY, 180, 3) << "settled";
      EXPECT_NEAR(c->SizeBody, 1, 0.02);
      EXPECT_NEAR(body_peak, 1.16, 0.01) << "the body swells past its size";
      EXPECT_NEAR(head_peak, 1.07, 0.01) << "the head, driven by the body's speed, less";
    }
    // The cue index and the clip position are both read before the step, so a cue is matched with
    // the position that set it off, give or take a frame.
    const int before = c->CutscenePosition;
    const double position = rt::audio_sound_get_track_position(c->SoundPlaying);
    h->run(1);
    if (!closeup()) break;
    lowest = std::min(lowest, c->JumpY);
    const int step = c->CutscenePosition - before;
    ASSERT_GE(step, 0);
    ASSERT_LE(step, 1) << "at most one cue a step";
    if (step == 0) {
      // No cue fired, so the next one must not be overdue by more than a frame. After the last cue
      // there is no next one, and the size test keeps the index inside the table.
      if (static_cast<size_t>(before + 1) < cues.size()) {
        ASSERT_LE(position, cues[static_cast<size_t>(before) + 1].time + kFrame)
            << "cue " << before + 1 << " is late";
      }
      continue;
    }
    ++fired;
    const game::salvage::CloseUpCue& cue = cues[static_cast<size_t>(c->CutscenePosition)];
    EXPECT_GT(position, cue.time - kFrame) << "cue " << c->CutscenePosition << " is early";
    // Checked in the very step the cue fires, while the speed is still exactly the kick.
    EXPECT_DOUBLE_EQ(c->YOffsetSpeed, cue.kick) << "the head jolts";
  }
  // The table has 30 entries and the scene begins on the first, which leaves 29 to fire.
  EXPECT_EQ(fired, 29) << "every cue but the starting state";
  EXPECT_NEAR(lowest, 124, 4) << "the face overshoots the centre on its way up";
}

TEST_F(SalvageDefeat, TheBurningIsSilentUntilTwoThirdsInAndStartsAgainWhenItEndsEarly) {
  start();
  beat();
  run_to_closeup();
  rt::audio::clear_trace();
  oSalvageCloser_UpClose* c = closeup();
  const rt::SoundId clip = rt::audio_get_index("voc_Salvage_Ending2");
  const rt::SoundId burning = rt::audio_get_index("sfxSalvageBurning");
  const rt::SoundId music = rt::audio_get_index("mus_BossSalvage_Opening");
  const double length = rt::audio_sound_length(clip);
  ASSERT_GT(length, 30);
  int burns = 0, off = 0;
  bool music_started = false;
  while (closeup()) {
    h->run(1);
    if (!closeup()) break;
    if (c->Frame == 61) {
      EXPECT_TRUE(rt::audio_is_playing(music)) << "the opening music from frame 60";
      music_started = true;
    }
    if (!rt::audio_is_playing(c->SoundPlaying)) break;  // played out: the ending follows in its draw
    const double position = rt::audio_sound_get_track_position(c->SoundPlaying);
    const bool on = rt::audio_is_playing(burning);
    // The burning belongs to the clip's last 15 seconds. Two frames on either side of that moment
    // are left unchecked, because the position is read after the step and may lie just across it.
    if (length - position > 15 + 2 * kFrame) {
      ASSERT_FALSE(on) << "at " << position;
      continue;
    }
    // Once started it plays on, or is started again in the very next draw when it ended.
    off = on ? 0 : off + 1;
    // off counts draws in a row without the burning, so at most one silent draw may separate its
    // end from its new start.
    if (length - position < 15 - 2 * kFrame) {
      ASSERT_LE(off, 1) << "at " << position;
    }
    if (!on) continue;
    // Asked of the latest start, because the restarted burning has a handle and a gain of its own.
    const double gain = rt::audio_sound_get_gain(last_started("sfxSalvageBurning"));
    // p runs from 0 at two thirds of the clip to 1 at its end, and the gain is its fourth power.
    // In a clip of 36 seconds, say, the burning starts unheard at 21, stays silent to 24 and at 30
    // has p = 0.5 and a gain of 0.0625.
    const double p = std::max((position - 2 * length / 3) / (length / 3), 0.0);
    if (position < 2 * length / 3 - 2 * kFrame) {
      ASSERT_DOUBLE_EQ(gain, 0) << "silent until two thirds at " << position;
    } else {
      ASSERT_NEAR(gain, std::pow(p, 4), 0.02) << "at " << position;
    }
    burns = started("sfxSalvageBurning");
  }
  EXPECT_TRUE(music_started);
  EXPECT_EQ(burns, 2) << "the burning ends before the clip does and starts again";
  ASSERT_TRUE(h->run_until([&] { return h->room() == "SalvageEnding"; }, 3));
  EXPECT_EQ(global::BossPhase, 0);
  h->run(1);
  // One step into the ending room the music has stopped. The gain is asked of the sound itself, so
  // a value left low would carry over to its next playing.
  EXPECT_FALSE(rt::audio_is_playing(music));
  EXPECT_DOUBLE_EQ(rt::audio_sound_get_gain(music), 1) << "its gain given back";
}

// The way a tester reaches the defeat: a retry of the story night on Hard, the developer's hit key held
// down until he falls.
TEST_F(SalvageDefeat, OnAHardRetryTheDevelopersHitsLeadThroughBothScenesToTheEndingWithoutTheNightsWin) {
  start([] {
    global::Difficulty = 2;
    global::DevMode = true;
  });
  const int start_room = global::StartRoom;
  rt::audio::clear_trace();
  h->press('F');
  // F stays down while B is tapped, with three draws between taps for a hit to take effect. Twenty
  // taps are the limit, and the loop ends as soon as the window scene exists.
  for (int taps = 0; taps < 20 && !window(); ++taps) {
    h->tap('B');
    h->run(3);
  }
  h->release('F');
  ASSERT_NE(window(), nullptr);
  // Stops on draw 119 to show that the close-up is not there yet; the next draw must bring it.
  ASSERT_TRUE(h->run_until([] { return window()->PostVoiceTimer == 119; }, 1200));
  EXPECT_EQ(closeup(), nullptr);
  h->run(1);
  EXPECT_NE(closeup(), nullptr) << "120 draws after the last clip ended";
  EXPECT_EQ(window(), nullptr);
  ASSERT_TRUE(h->run_until([&] { return h->room() == "SalvageEnding"; }, 60 * 41));
  EXPECT_EQ(global::BossPhase, 0);
  EXPECT_EQ(started("sfx6AM"), 0);
  EXPECT_EQ(global::StartRoom, start_room);
}

// The leftover fists: holding exactly one mouse button punches with one fist.
TEST_F(SalvageDefeat, TheLeftoverFistsPunchOneAtATimeWithTheMouseButtons) {
  start();
  auto* fists = rt::instance_create_depth<game::oTestObject>(0, 0, 0);
  struct Case {
    bool left, right;
    // The right button drives fist 0 and the left one fist 1. Punch counts draws, so ten draws
    // give 10, and holding both buttons leaves both at 0.
    int right_fist, left_fist;  // draws of punching after ten
  } cases[] = {{false, false, 0, 0}, {false, true, 10, 0}, {true, false, 0, 10}, {true, true, 0, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "left " << c.left << " right " << c.right);
    if (c.left) h->button_down(rt::mb::left);
    if (c.right) h->button_down(rt::mb::right);
    h->run(10);
    EXPECT_EQ(fists->Punch[0], c.right_fist);
    EXPECT_EQ(fists->Punch[1], c.left_fist);
    if (c.right_fist) {
      EXPECT_NEAR(fists->GlideX[0], -16, 2) << "gliding up and in";
    }
    if (c.left_fist) {
      EXPECT_NEAR(fists->GlideX[1], 16, 2) << "mirrored";
    }
    // Both buttons go up whichever were down, and one draw passes, so the next case counts its ten
    // draws from nothing.
    h->button_up(rt::mb::left);
    h->button_up(rt::mb::right);
    h->run(1);
  }
}

}  // namespace
}  // namespace salvagetest
