// The opening's manager and its first part on a story night's first try: the dark pause, the power coming
// back and her clip at their frames, the dip and the pose of every cue, her subtitles, the locked tools,
// the cold office and the four animatronics cleared out, and the Skip button.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "bosses/salvage/opener_kit.h"
#include "bosses/salvage/opener_rig.h"
#include "dialogue/subtitles/subtitle_table.h"
#include "foundation/input_slots.h"
#include "foundation/settings.h"
#include "office/night/night_state.h"
#include "roster/door_attackers/molten_tobbin.h"
#include "roster/stage/coilwick.h"
#include "roster/vents/sinnet.h"
#include "roster/watchers/junkabelle.h"
#include "runtime/audio/audio.h"

namespace openertest {
namespace {

using MarritAtTheWindow = OpenerNight;

// The scene frame at which her clock, stepped from -8.5 by 1/60, reaches a second of her timeline.
long frame_at(double seconds) {
  // Her clock needs 8.5 * 60 = 510 steps to reach zero, so second 0 is frame 510 and second 30.7
  // is 510 + 1842 = 2352. Rounding gives a whole frame for times that fall between two steps.
  return 510 + std::lround(seconds * 60);
}

TEST_F(MarritAtTheWindow, TheDarkPauseThePowerAndHerClipKeepTheirFrames) {
  enter();
  std::set<double> flicker;
  long part2_at = -1, gone_at = -1;
  // enter sets the scene count back to zero and the frame runs before the checks, so f is the
  // number of the scene frame just run.
  for (long f = 0; f <= 2353; ++f) {
    run(1);
    ASSERT_NE(manager(), nullptr);
    if (f < 420) {
      if (f <= 390) {
        ASSERT_EQ(global::Brightness, 1) << "dark until the power comes back, frame " << f;
      } else {
        ASSERT_GE(global::Brightness, 0.5) << f;
        ASSERT_LE(global::Brightness, 2) << f;
        // A set drops equal values, so its size of 29 at the end proves that no two of the 29
        // flickering frames had the same brightness.
        flicker.insert(global::Brightness);
      }
    } else if (f <= 2352) {
      ASSERT_EQ(global::Brightness, global::BaseBrightness) << f;
    }
    // The -1 marks an event not yet seen, so both variables keep the first frame in which the
    // change showed.
    if (part2_at < 0 && dead()) part2_at = f;
    if (gone_at < 0 && !marrit()) gone_at = f;
  }
  EXPECT_EQ(flicker.size(), 29u) << "a new darkness in every frame from 391 to 419";
  EXPECT_EQ(part2_at, 2352);
  EXPECT_EQ(gone_at, 2353) << "she leaves the step after her timeline ends";
  EXPECT_EQ(fight_starts(), 0);

  EXPECT_EQ(starts_of("sfxMarritOpener"), (std::vector<long>{0}));
  EXPECT_EQ(stops_of("sfxAmbience"), (std::vector<long>{0})) << "every sound stops as she begins";
  EXPECT_EQ(start_of("sfxMarritOpener")->priority, 10);
  EXPECT_EQ(starts_of("sfxPowerOn"), (std::vector<long>{390}));
  EXPECT_EQ(start_of("sfxPowerOn")->gain, 0.5);
  EXPECT_EQ(start_of("sfxPowerOn")->priority, 15);

  // Her clip, once, on an emitter of its own through a reverb of size 0.5 and mix 0.25 at gain 1.
  ASSERT_EQ(starts_of("voc_Marrit_Opener"), (std::vector<long>{510}));
  const rt::audio::TraceRecord* clip = start_of("voc_Marrit_Opener");
  EXPECT_GE(clip->emitter, 0);
  // Stops the test here when an effect is missing, since the lines below index the first two.
  ASSERT_GE(clip->effects.size(), 2u);
  EXPECT_EQ(clip->effects[0].params.type, rt::AudioEffectType::Reverb);
  EXPECT_DOUBLE_EQ(clip->effects[0].params.size, 0.5);
  EXPECT_DOUBLE_EQ(clip->effects[0].params.mix, 0.25);
  EXPECT_EQ(clip->effects[1].params.type, rt::AudioEffectType::Gain);
  EXPECT_DOUBLE_EQ(clip->effects[1].params.gain, 1);
}

TEST_F(MarritAtTheWindow, EveryCueDipsHerAndShowsItsPoseFourStepsLater) {
  enter();
  const std::vector<game::salvage::MarritCue>& cues = game::salvage::marrit_cues();
  ASSERT_EQ(cues.size(), 20u);
  struct Sample {
    int position, image;
    double y;
  };
  // Holds one sample per scene frame from frame 0 on, so an index into it is a scene frame number.
  // It ends at 2351, and the checks below read up to 29 frames past a cue, so a cue must fire by
  // frame 2322, second 30.2 of her timeline.
  std::vector<Sample> at;
  for (long f = 0; f < 2352; ++f) {
    run(1);
    ASSERT_NE(marrit(), nullptr);
    at.push_back({marrit()->CutscenePosition, marrit()->Image, marrit()->YOffset});
  }
  for (size_t f = 0; f < static_cast<size_t>(frame_at(0)); ++f)
    ASSERT_EQ(at[f].image, 0) << "no pose before her clip, frame " << f;
  // Starts at 1 because each round compares with the cue before it, and cue 0 has none.
  for (int k = 1; k < 20; ++k) {
    SCOPED_TRACE("cue " + std::to_string(k));
    const long fired = frame_at(cues[static_cast<size_t>(k)].time);
    ASSERT_EQ(at[static_cast<size_t>(fired)].position, k) << "fires on the step her clock reaches its time";
    // Together with the check above this pins the exact step: the position is still the old one a
    // frame earlier.
    ASSERT_EQ(at[static_cast<size_t>(fired) - 1].position, k - 1);
    const int before = cues[static_cast<size_t>(k) - 1].pose, pose = cues[static_cast<size_t>(k)].pose;
    // For a cue that fires on frame 600, frames 600 to 603 must still show the old pose and frame
    // 604 the new one, so the image changes while she is dipped.
    for (long d = 0; d < 4; ++d) EXPECT_EQ(at[static_cast<size_t>(fired + d)].image, before) << "+" << d;
    EXPECT_EQ(at[static_cast<size_t>(fired + 4)].image, pose);
    // The dip: about 14 pixels down, then a slight overshoot above her rest line.
    double deepest = 0, highest = 0;
    // A positive offset is down. Both extremes start from 0, so a cue without a dip would leave
    // them there and fail the checks below.
    for (long d = 1; d < 30; ++d) {
      deepest = std::max(deepest, at[static_cast<size_t>(fired + d)].y);
      highest = std::min(highest, at[static_cast<size_t>(fired + d)].y);
    }
    EXPECT_NEAR(deepest, 13.6, 0.1);
    EXPECT_LT(highest, -2);
    EXPECT_GT(highest, -4);
  }
  EXPECT_EQ(at.back().image, 8) << "the last pose holds to the end";
}

TEST_F(MarritAtTheWindow, HerLinesShowUnderTheWindowWhileHerClipPlaysAndOnlyWithSubtitlesOn) {
  const game::SubtitleTrack track = game::subtitle(rt::audio_get_index("voc_Marrit_Opener"));
  // Two lines are needed because the test follows the change from the first to the second.
  ASSERT_GE(track.texts.size(), 2u);
  for (bool shown : {true, false}) {
    SCOPED_TRACE(shown ? "subtitles on" : "subtitles off");
    enter();
    // The setting is stored the other way round from the flag: 0 shows subtitles and 1 hides them.
    // It is written after enter, which boots a new game for each pass.
    global::Settings[game::settings_page::kAudio][game::kSubtitles] = shown ? 0 : 1;
    // Stops one frame short of 510, the frame in which her clip starts.
    run_to(509);
    EXPECT_EQ(marrit()->ShownSubtitle, "") << "nothing before her clip";
    run(1);
    EXPECT_EQ(marrit()->ShownSubtitle, shown ? "MARRIT: " + track.texts[0] : "");
    // The lines follow the clip, shown or not: the next one once the clip has played past its start, drawn
    // from the frame after.
    ASSERT_TRUE(run_until([] { return marrit()->CurrentSubtitleLine == 1; }, 400));
    // The margin of one frame allows for the rounding in frame_at and for the line changing only
    // after the clip has passed its start.
    EXPECT_NEAR(now(), frame_at(track.starts[1]), 1);
    EXPECT_EQ(marrit()->ShownSubtitle, shown ? "MARRIT: " + track.texts[0] : "");
    run(1);
    EXPECT_EQ(marrit()->ShownSubtitle, shown ? "MARRIT: " + track.texts[1] : "");
  }
}

TEST_F(MarritAtTheWindow, WhileItPlaysTheToolsAreLockedButTheMaskTheOfficeIsColdAndFourAnimatronicsAreGone) {
  enter();
  run(1);
  EXPECT_EQ(rt::instance_number<game::oCoilwick>() + rt::instance_number<game::oSinnet>() +
                rt::instance_number<game::oJunkabelle>() + rt::instance_number<game::oMoltenTobbin>(),
            0)
      << "the room placed them; the manager's first step took them";
  // Heat and an animatronic are put back in the middle of the scene to show that the clearing
  // repeats and was not done just once in the first step.
  global::Temperature = 30;
  rt::instance_create_layer<game::oJunkabelle>(0, 0, "Room");
  // Both keys go down together, so the refused door and the accepted mask are judged under the
  // same locks.
  h->tap(game::input_binding(game::slot::LeftDoor));
  h->tap(game::input_binding(game::slot::Mask));
  run(2);
  EXPECT_EQ(rt::instance_number<game::oJunkabelle>(), 0) << "removed again on the next step";
  EXPECT_EQ(global::Temperature, 0);
  EXPECT_EQ(global::Doors[0], 0) << "the door key is refused";
  EXPECT_EQ(global::MaskDown, 1) << "the mask is free";
  // A count above 0 means that the tool is locked, and 0, as for the mask, that it is free.
  EXPECT_GT(global::Tools.Camera, 0);
  EXPECT_GT(global::Tools.Doors[0], 0);
  EXPECT_GT(global::Tools.Doors[1], 0);
  EXPECT_GT(global::Tools.Fan, 0);
  EXPECT_GT(global::Tools.Flashlight, 0);
  EXPECT_EQ(global::Tools.Mask, 0);
  // The locks last a tenth of a second past the scene: they are renewed every step.
  EXPECT_LE(global::Tools.Camera, 6);
}

TEST_F(MarritAtTheWindow, TheSkipButtonSlidesUpToItsPlaceAndOnlyAClickOnItSkips) {
  enter();
  run(1);
  // The button starts at 360 and rests at 336, so the first step covers a tenth of 24: 360 - 2.4 =
  // 357.6.
  EXPECT_NEAR(manager()->PhoneButtonY, 357.6, 1e-9) << "from the bottom edge, a tenth of the way a frame";
  run(60);
  // After 61 steps 24 * 0.9^61, about 0.04, is left of the way.
  EXPECT_NEAR(manager()->PhoneButtonY, 336, 0.1) << "in place after about a second";
  struct Click {
    double x, y;
    bool skips;
  } misses[] = {
      {279, 340, false}, {360, 340, false}, {320, 335, false}, {320, 300, false}, {100, 350, false}};
  // The first three points lie just outside the left, right and top edges of the button. They can
  // share one scene because none of them may end it.
  for (const Click& c : misses) {
    SCOPED_TRACE(std::to_string(c.x) + ", " + std::to_string(c.y));
    click(c.x, c.y);
    run(2);
    EXPECT_EQ(fight_starts(), 0);
    EXPECT_NE(marrit(), nullptr);
  }
  // These two points lie just inside opposite corners, and the top is then at about 336.04, so
  // 336.5 is on the button. A hit ends the scene, so each click gets a newly entered night.
  for (const Click& c : {Click{280, 336.5, true}, Click{359, 359, true}}) {
    SCOPED_TRACE(std::to_string(c.x) + ", " + std::to_string(c.y));
    enter();
    run(61);
    click(c.x, c.y);
    run(1);
    EXPECT_EQ(fight_starts(), 1);
    EXPECT_EQ(marrit(), nullptr);
  }
}

TEST_F(MarritAtTheWindow, AClickWhileTheButtonStillSlidesUpSkipsToo) {
  enter();
  run(5);
  const double top = manager()->PhoneButtonY;
  ASSERT_GT(top, 345);
  // After five steps the top is at about 350.17, and it moves up to about 348.75 in the frame that
  // takes the click. The point at 350.67 is below both, so it hits whichever of the two is tested.
  click(300, top + 0.5);
  run(1);
  EXPECT_EQ(fight_starts(), 1);
}

}  // namespace
}  // namespace openertest
