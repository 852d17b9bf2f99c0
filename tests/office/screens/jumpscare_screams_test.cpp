// The scream of a jumpscare by the "Jumpscare Screams" setting: started at full, no or a quarter of the
// effects volume, or swapped for a joke sound, never for the final boss's growl.
#include <algorithm>

#include "named_ids.h"
#include "office/screens/death_support.h"

namespace deathtest {
namespace {

// Requests a jumpscare in a booted session, runs one step and reads two things back from the audio
// runtime: which sounds the trace lists as started, and the gain of the screams group. The order
// matters. The setting goes in first, then the jumpscare is requested, the trace is cleared and
// the step runs, so the trace holds just what that step started. The setting acts either through
// the group's gain or by swapping the sound, and the boss's growl is exempt from the swap alone.
class Screams : public Death {
 protected:
  // The sounds the jumpscare of id started on its first step, and the screams' group gain then.
  std::vector<std::string> scream_of(int id, int screams, double* gain = nullptr) {
    boot();
    set_audio(game::kJumpscareScreams, screams);
    game::jumpscare(id, 1);
    rt::audio::clear_trace();
    h->run(1);
    if (gain) *gain = rt::audio_group_get_gain(game::agScreams);
    return started();
  }
  static bool is_joke(const std::string& name) {
    for (int s : game::funny_scream_sounds())
      if (rt::audio_get_name(s) == name) return true;
    return false;
  }
};

TEST_F(Screams, TheSettingScalesTheScreamsGroup) {
  struct Case {
    int setting, master, effects;
    double gain;
  };
  // The gain is master x effects / 100 times the setting's share. For the last case 8 x 5 / 100 =
  // 0.4, and a quarter of it is 0.1.
  for (Case c : {Case{kOn, 10, 10, 1}, Case{kOn, 10, 5, 0.5}, Case{kOff, 10, 10, 0},
                 Case{kQuiet, 10, 10, 0.25}, Case{kQuiet, 8, 5, 0.1}}) {
    SCOPED_TRACE(testing::Message() << "setting " << c.setting << ", volumes " << c.master << " "
                                    << c.effects);
    // Boots for the first case alone. The later cases change the settings in a running session, so
    // the gain has to follow them there.
    if (!h) boot();
    rt::instance_destroy_all<game::oJumpscare>();  // the next death
    set_audio(game::kMasterVolume, c.master);
    set_audio(game::kSfxVolume, c.effects);
    set_audio(game::kJumpscareScreams, c.setting);
    game::jumpscare(anim::Zibbet, -1);
    rt::audio::clear_trace();
    h->run(1);
    EXPECT_NEAR(rt::audio_group_get_gain(game::agScreams), c.gain, 1e-9);
    const rt::audio::TraceRecord* r = start_of("sfxJumpscareNormal");
    ASSERT_NE(r, nullptr) << "the scream starts even when it cannot be heard";
    EXPECT_EQ(r->priority, 99);
    EXPECT_TRUE(rt::audio_is_playing(r->handle));
  }
}

TEST_F(Screams, AnOffScreamIsSilentInTheMix) {
  boot();
  set_audio(game::kJumpscareScreams, kOff);
  game::jumpscare(anim::Zibbet, 0);
  h->run(1);
  // The comparison is exact, so any other audible sound in the session would fail this too.
  std::vector<float> mix = rt::audio::render_offline(4800);
  EXPECT_TRUE(std::all_of(mix.begin(), mix.end(), [](float s) { return s == 0; }));
}

TEST_F(Screams, FunnyPicksJokeSoundsAtFullEffectsVolume) {
  boot();
  set_audio(game::kJumpscareScreams, kFunny);
  set_audio(game::kSfxVolume, 7);
  std::vector<std::string> heard;
  for (int id : {0, 3, 6, 9, 20, 36, 49, 1, 2, 5, 7, 11}) {
    SCOPED_TRACE(id);
    rt::instance_destroy_all<game::oJumpscare>();  // the next death, in the same session
    game::jumpscare(id, 1);
    rt::audio::clear_trace();
    h->run(1);
    std::vector<std::string> s = started();
    ASSERT_EQ(s.size(), 1u);
    EXPECT_TRUE(is_joke(s[0])) << s[0];
    EXPECT_NEAR(rt::audio_group_get_gain(game::agScreams), 0.7, 1e-9) << "master x effects / 100";
    heard.push_back(s[0]);
  }
  std::sort(heard.begin(), heard.end());
  heard.erase(std::unique(heard.begin(), heard.end()), heard.end());
  // If the 12 draws from 14 sounds are uniform and independent, three or fewer different ones come
  // up less than once in 100,000 runs.
  EXPECT_GT(heard.size(), 3u) << "chosen at random";
  EXPECT_EQ(game::funny_scream_sounds().size(), 14u);
}

TEST_F(Screams, TheFinalBossGrowlsWhateverTheSetting) {
  for (int setting : {kOn, kFunny}) {
    SCOPED_TRACE(setting);
    double gain = -1;
    EXPECT_EQ(scream_of(55, setting, &gain), std::vector<std::string>{"sfxGrumwaldGrowl2"});
    EXPECT_EQ(gain, 1);
  }
  double gain = -1;
  EXPECT_EQ(scream_of(55, kQuiet, &gain), std::vector<std::string>{"sfxGrumwaldGrowl2"});
  EXPECT_EQ(gain, 0.25);
}

}  // namespace
}  // namespace deathtest
