// Rader Avo in a real office: the pace of its fake cues, each cut at its length by the scratch and the
// chuckle with the head springing down and back, and level 21's mute of three groups until it goes.
#include <gtest/gtest.h>

#include "foundation/audio_groups.h"
#include "foundation/settings.h"
#include "roster/nuisances/music_man.h"
#include "roster/nuisances/nuisance_night.h"
#include "runtime/audio/audio.h"

namespace {

using game::oMusicMan;

// Runs office nights with one oMusicMan and checks its cycle: the cue table, the wait between
// cues, the cut, the head and the muting at level 21. The tests step the night frame by frame and
// read the instance's fields between steps. Where a test needs a certain cue, it narrows
// SoundLibrary with only() and then sets Frame so that the cue falls due in the next frame; both
// must happen before that frame runs.
class MusicMan : public nuisancetest::NuisanceNight<game::oMusicMan> {
 protected:
  using NuisanceNight::night;
  oMusicMan* night(int level) { return night(game::anim::RaderAvo, level); }
  // Keeps only the named cue in its library.
  static void only(oMusicMan* m, const std::string& sound) {
    // Built aside and swapped in after the size check: ASSERT_EQ leaves this helper when the name
    // matches none or several, and the library then stays as it was.
    std::vector<game::MusicCue> kept;
    for (const game::MusicCue& c : m->SoundLibrary)
      if (c.ChosenSound >= 0 && rt::audio_get_name(c.ChosenSound) == sound) kept.push_back(c);
    ASSERT_EQ(kept.size(), 1u) << sound;
    m->SoundLibrary = kept;
  }
};

TEST_F(MusicMan, EveryCueOfTheTableIsASoundLongerThanItsCut) {
  oMusicMan* m = night(0);
  ASSERT_EQ(m->SoundLibrary.size(), 17u);
  for (const game::MusicCue& c : m->SoundLibrary) {
    ASSERT_GE(c.ChosenSound, 0);
    SCOPED_TRACE(rt::audio_get_name(c.ChosenSound));
    EXPECT_GT(rt::audio_sound_length(c.ChosenSound), c.AudioLength) << "so the scratch always cuts it";
  }
}

TEST_F(MusicMan, AtTenACueComesEveryNineteenToTwentyOneSeconds) {
  oMusicMan* m = night(10);
  std::vector<long> starts;
  int last = -1;
  for (long f = 0; f < 60 * 130; ++f) {
    run(1);
    // A cue sounds over many frames, so only a change to a new non-negative handle counts as a
    // start.
    if (m->PlayingSound >= 0 && m->PlayingSound != last) starts.push_back(frame());
    last = m->PlayingSound;
  }
  // 130 s hold at least five cues even at the slowest pace allowed: 20 s to the first and four
  // gaps of 21 s make 104 s.
  ASSERT_GE(starts.size(), 5u);
  EXPECT_GE(starts[0], 20 * 60) << "the first after 30 - level seconds from 0";
  EXPECT_LE(starts[0], 20 * 60 + 1);
  for (size_t i = 1; i < starts.size(); ++i) {
    EXPECT_GE(starts[i] - starts[i - 1], 19 * 60) << i;
    EXPECT_LE(starts[i] - starts[i - 1], 21 * 60 + 1) << i;
  }
}

TEST_F(MusicMan, ACueIsScratchedOnceItHasPlayedItsCutLength) {
  struct Case {
    const char* sound;
    double cut;
  };
  for (const Case c : {Case{"sfxFan", 3}, Case{"sfxBlock", 0.5}}) {
    SCOPED_TRACE(c.sound);
    oMusicMan* m = night(10);
    only(m, c.sound);
    m->Frame = 20;  // due now
    run(1);
    ASSERT_GE(m->PlayingSound, 0);
    EXPECT_EQ(m->AudioLength, c.cut);
    // Kept because PlayingSound turns negative at the cut, while the checks below still ask about
    // this cue.
    int cue = m->PlayingSound;
    // The positions each tick saw: the cut comes at the first past the cut length.
    std::vector<double> seen;
    while (m->PlayingSound >= 0 && frame() < 600) {
      // Read before the frame runs, so the last entry is the position that brought the cut and the
      // one before it a position the frame let pass.
      seen.push_back(rt::audio_sound_get_track_position(cue));
      run(1);
    }
    ASSERT_GE(seen.size(), 2u);
    EXPECT_LE(seen[seen.size() - 2], c.cut) << "not cut before its length";
    EXPECT_GT(seen.back(), c.cut) << "cut as soon as it is past it";
    EXPECT_FALSE(rt::audio_is_playing(cue));
    EXPECT_TRUE(rt::audio_is_playing(rt::audio_get_index("sfxRecordScratch")));
    EXPECT_TRUE(rt::audio_is_playing(rt::audio_get_index("voc_MusicMan_Chuckle")));
    EXPECT_TRUE(m->HeadDown);
  }
}

TEST_F(MusicMan, TheHeadSpringsDownUpsideDownAtTheScratchAndBackUpAfterTheChuckle) {
  oMusicMan* m = night(10);
  only(m, "sfxBlock");
  ASSERT_TRUE(m->Head);
  EXPECT_EQ(m->Head->image_angle, 180);
  EXPECT_EQ(m->Head->DrawDepth, game::kMusicManHeadDepth);
  double rest = m->HeadYOffset;
  m->Frame = 20;
  run(1);
  while (!m->HeadDown && frame() < 300) run(1);
  ASSERT_TRUE(m->HeadDown);
  double lowest = m->HeadYOffset;
  while (m->HeadDown && frame() < 900) {
    run(1);
    // y grows downwards, so the lowest point of the head is the largest offset.
    lowest = std::max(lowest, m->HeadYOffset);
    EXPECT_EQ(m->Head->y, game::kMusicManHeadY + m->HeadYOffset);
  }
  EXPECT_FALSE(m->HeadDown) << "the chuckle ends";
  EXPECT_GT(lowest, 120) << "hung into view";
  run(180);
  EXPECT_NEAR(m->HeadYOffset, rest, 8) << "back out of view";
}

TEST_F(MusicMan, AtTwentyOneThreeGroupsStayMutedThroughAPauseUntilItIsDestroyed) {
  oMusicMan* m = night(21);
  run(2);
  const game::GroupGains& settings = game::applied_group_gains();
  for (int g : game::kMusicManMutedGroups) EXPECT_EQ(rt::audio_group_get_gain(g), 0) << g;
  EXPECT_EQ(rt::audio_group_get_gain(game::agMusic), settings[game::agMusic]) << "the music plays on";
  game::set_audio_volumes();  // as a pause does
  EXPECT_GT(rt::audio_group_get_gain(game::agEffects), 0);
  run(1);
  for (int g : game::kMusicManMutedGroups) EXPECT_EQ(rt::audio_group_get_gain(g), 0) << g;
  // No cue and no head all the while.
  run(60 * 35);
  // The 35 s just run outlast even the 30 s wait that 30 - level gives at level 0.
  EXPECT_EQ(m->PlayingSound, -1);
  EXPECT_FALSE(m->HeadDown);
  rt::InstanceId head = m->Head.id;
  rt::instance_destroy_all<oMusicMan>();
  // Checked without running a frame, so the gains must come back in the destruction itself.
  for (int g : game::kMusicManMutedGroups) EXPECT_EQ(rt::audio_group_get_gain(g), settings[g]) << g;
  EXPECT_FALSE(rt::instance_exists(head)) << "its head goes with it";
}

}  // namespace
