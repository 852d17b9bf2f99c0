// Audio groups added by the game: ids in the order added, manifest sounds that join a group added after
// the manifests loaded, the placeholder a group gives, the sounds of groups never added, and gains.
#include <sstream>

#include "audio_test_util.h"

using namespace rt;
using namespace audio_test;

namespace {

// What a group test found wrong, one line each; empty when all held.
class Findings {
 public:
  template <class A, class B>
  void equal(const A& got, const B& want, const char* what) {
    if (!(got == want)) out_ << what << ": got " << got << ", want " << want << "\n";
  }
  void check(bool ok, const char* what) {
    if (!ok) out_ << what << "\n";
  }
  // Ends the process: 0 when every check held, else 1 with the findings on stderr.
  [[noreturn]] void exit() {
    std::fputs(out_.str().c_str(), stderr);
    std::_Exit(out_.str().empty() ? 0 : 1);
  }

 private:
  std::ostringstream out_;
};

bool listed(const std::vector<std::string>& lines, const std::string& part) {
  for (const std::string& l : lines)
    if (l.find(part) != std::string::npos) return true;
  return false;
}

double level_of(SoundId asset) {
  audio::reset();
  audio_play_sound(asset, 10, false);
  return rms(audio::render_offline(frames_of(0.3)), 0);
}

// Each check runs in a fresh process, where the manifests load before any group exists, as in the game.
TEST(AudioGroups, SoundsJoinTheirGroupWhenItIsAddedAndTakeItsPlaceholder) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(
      {
        Findings f;
        SoundId voice = audio_get_index("sndTestVoice");  // loads the manifests
        SoundId blip = audio_get_index("sndTestBlip");    // agEffects, no kind of its own
        SoundId click = audio_get_index("sndTestClick");  // agEffects, kind "noise"
        f.equal(audio_group_count(), 0, "groups before the game adds any");
        f.equal(audio_sound_get_audio_group(voice), -1, "the group of a sound whose group is not added");
        f.check(listed(audio::unknown_groups(),
                       "sound \"sndTestVoice\" has an unknown group \"agEssentialLines\""),
                "an unknown group is reported with the sound and the group");
        f.check(listed(audio::unknown_groups(), "test_sounds.json"), "the report names the manifest");
        f.check(level_of(blip) > 0.01, "a sound in no added group plays at full group gain");

        f.equal(audio_group_add("agEffects", AudioPlaceholder::Silent), 0, "the first group's id");
        f.equal(audio_group_add("agEssentialLines", AudioPlaceholder::Babble), 1, "the second group's id");
        f.equal(audio_group_add("agEffects", AudioPlaceholder::Tone), 0, "a group added again keeps its id");
        f.equal(audio_group_count(), 2, "groups after adding two");
        f.equal(audio_group_find("agEssentialLines"), 1, "a group found by name");
        f.equal(audio_group_find("agMusic"), -1, "a group never added");

        f.equal(audio_sound_get_audio_group(voice), 1, "a loaded sound joins its group when it is added");
        f.equal(audio_sound_get_audio_group(blip), 0, "the group of another loaded sound");
        f.check(!listed(audio::unknown_groups(), "sndTestVoice"), "a joined sound is no longer reported");
        f.check(listed(audio::unknown_groups(), "sndTestMusic"), "a sound of a group never added still is");

        f.equal(level_of(blip), 0.0, "the group's silent placeholder for a sound that names no kind");
        f.check(level_of(click) > 0.01, "a sound that names its kind keeps it");
        f.check(level_of(voice) > 0.01, "the other group's placeholder");

        audio_group_set_gain(1, 0.25, 0);
        f.equal(audio_group_get_gain(1), 0.25, "a group's gain");
        f.equal(audio_group_get_gain(0), 1.0, "the other group's gain");
        audio_group_set_gain(5, 0.5, 0);
        f.equal(audio_group_get_gain(5), 0.0, "the gain of a group never added");
        f.check(!audio_group_load(5), "loading a group never added");
        f.exit();
      },
      ::testing::ExitedWithCode(0), "");
}

}  // namespace
