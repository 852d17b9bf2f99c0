// The game-over screen's choice: confirm is taken from frame 121, up and down wrap around the three
// options, and the chosen option acts 59 frames after the confirm.
#include <sys/wait.h>

#include <cstdio>
#include <fstream>

#include <nlohmann/json.hpp>

#include "dialogue/quips/tips.h"
#include "foundation/sound_helpers.h"
#include "named_ids.h"
#include "office/screens/death_support.h"

namespace deathtest {
namespace {

using game::oGameOver;
namespace slot = game::slot;

// Drives the game-over screen by key taps, frame by frame, and checks the selection, the room it
// leads to and what is carried over or stopped. enter boots straight into the room, so the
// screen's Frame starts from zero and the sound trace is empty, and run counts can be read as
// frame numbers. press spends two frames, which the later waits allow for. The last test does the
// same through the game binary, with a script of keys and a JSON dump.
class Choice : public Death {
 protected:
  void enter(std::vector<std::pair<std::string, std::string>> sets = {}) {
    boot("GameOver", std::move(sets));
    ASSERT_NE(screen(), nullptr);
  }
  static oGameOver* screen() { return first<oGameOver>(); }
  // Taps a slot and runs the two frames of the tap.
  void press(int s) {
    tap_slot(s);
    // The slot acts on the first frame and the second passes with the key up, so pressing one slot
    // twice counts twice. After a confirm, one of its 59 frames is already used.
    h->run(2);
  }
  int clicks() {
    int n = 0;
    for (const std::string& s : started()) n += s == "sfxClick";
    return n;
  }
  int switches() {
    int n = 0;
    for (const std::string& s : started()) n += s == "sfxCamSwitch";
    return n;
  }
};

TEST_F(Choice, ConfirmDuringTheFirst120FramesDoesNothing) {
  for (long frame : {1L, 15L, 90L, 120L}) {
    SCOPED_TRACE(frame);
    enter();
    // A tap takes effect in the next frame: for 120, 119 frames are run first and the key lands on
    // frame 120, the last that must ignore it.
    h->run(frame - 1);
    tap_slot(slot::Confirm);
    h->run(1);
    EXPECT_EQ(screen()->Frame, frame);
    EXPECT_EQ(screen()->ExitFrame, 0);
    EXPECT_EQ(clicks(), 0);
  }
}

TEST_F(Choice, ConfirmAtFrame121IsTakenAndActs59FramesLater) {
  // A custom night: its levels survive a retry, so the summoned ones must be taken back.
  enter({{"Night", "\"Custom\""},
         {"BossPhase", "3"},
         {"SavedBossTime", "41.5"},
         {"SummonedAnimatronics", "[5, 12]"}});
  // Set after enter, because the boot starts with fresh globals. The first two are the summoned
  // pair; Skarvo was not summoned and must keep its level.
  global::AILevels[anim::Endoskeleton] = 20;
  global::AILevels[anim::WitheredVimsy] = 9;
  global::AILevels[anim::Skarvo] = 7;
  h->run(120);
  EXPECT_LT(screen()->Alpha, 0.05) << "the options are still fading in";
  tap_slot(slot::Confirm);
  h->run(1);
  EXPECT_NE(screen()->ExitFrame, 0);
  EXPECT_EQ(clicks(), 1);
  // Confirm came on frame 121, so this reaches 179, and the single frame run below is 121 + 59 =
  // 180.
  h->run(58);
  EXPECT_EQ(h->room(), "GameOver");
  EXPECT_GT(screen()->ExitDegree, 0.99) << "the bars have closed";
  h->run(1);
  EXPECT_EQ(h->room(), "Office") << "Retry Night: the same night again, without the title card";
  EXPECT_EQ(global::BossPhase, 3) << "a boss fight resumes at its phase";
  EXPECT_EQ(global::SavedBossTime, 41.5);
  EXPECT_EQ(global::AILevels[anim::Endoskeleton], 0) << "the summoned animatronics lose their levels";
  EXPECT_EQ(global::AILevels[anim::WitheredVimsy], 0);
  EXPECT_EQ(global::AILevels[anim::Skarvo], 7);
  EXPECT_TRUE(global::SummonedAnimatronics.empty());
}

TEST_F(Choice, UpAndDownWrapAroundTheOptions) {
  enter();
  press(slot::Down);
  EXPECT_EQ(screen()->SelectedOption, 0) << "not before the options show";
  EXPECT_EQ(switches(), 0);
  // The refused press used frames 1 and 2, so this ends on frame 122 and the next press comes late
  // enough to count.
  h->run(120);
  press(slot::Down);
  EXPECT_EQ(screen()->SelectedOption, 1);
  press(slot::Down);
  EXPECT_EQ(screen()->SelectedOption, 2);
  press(slot::Down);
  EXPECT_EQ(screen()->SelectedOption, 0) << "down from Quit Game selects Retry Night";
  press(slot::Up);
  EXPECT_EQ(screen()->SelectedOption, 2) << "up from Retry Night selects Quit Game";
  EXPECT_EQ(switches(), 4);
  h->run(30);
  EXPECT_NEAR(screen()->OptionOffset, -20, 0.05) << "the list scrolls to the selected option";

  press(slot::Confirm);
  press(slot::Up);
  EXPECT_EQ(screen()->SelectedOption, 2) << "the choice is made";
  EXPECT_EQ(switches(), 5) << "the press still clicks";
}

TEST_F(Choice, QuitToMenuGoesToTheTitleOrAfterACustomNightToItsMenu) {
  struct Case {
    const char* night;
    const char* room;
  };
  for (Case c : {Case{"4", "TitleScreenMap"}, Case{"\"Custom\"", "CustomNightMenu"}}) {
    SCOPED_TRACE(c.night);
    enter({{"Night", c.night}});
    h->run(120);
    press(slot::Down);
    press(slot::Confirm);
    // Down took frames 121 and 122, Confirm acted on 123 and its press ended on 124. 57 more reach
    // 181, one short of 123 + 59 = 182.
    h->run(57);
    EXPECT_EQ(h->room(), "GameOver");
    h->run(1);
    EXPECT_EQ(h->room(), c.room);
  }
}

TEST_F(Choice, QuitGameEndsTheGame) {
  enter();
  h->run(120);
  press(slot::Up);
  press(slot::Confirm);
  h->run(57);
  EXPECT_FALSE(rt::World::get().ended());
  h->run(1);
  EXPECT_TRUE(rt::World::get().ended());
}

TEST_F(Choice, ConfirmStopsTheQuipAndEverySoundPlayer) {
  enter({{"Jumpscare", "3"}});
  h->run(120);
  // A long quip still speaking when the choice is made.
  rt::SoundId voice = game::reverb_sound(rt::audio_get_index("sndTestLong"), 0, 0, false, 1.25);
  // Confirm stops the sound held in SoundPlaying, so the long one takes the place of the screen's
  // own quip.
  screen()->SoundPlaying = voice;
  game::reverb_sound(rt::audio_get_index("sndTestTone"), 0, 0);
  EXPECT_EQ(count<game::oSoundPlayer>(), 3) << "the quip's player and two more";
  tap_slot(slot::Confirm);
  h->run(1);
  EXPECT_FALSE(rt::audio_is_playing(voice));
  EXPECT_EQ(screen()->SoundPlaying, -1);
  EXPECT_EQ(count<game::oSoundPlayer>(), 0);
  EXPECT_TRUE(started("sfxClick"));
}

// Runs the game binary and returns its exit code and standard output.
std::pair<int, std::string> run_game(const std::string& args) {
  // Standard error is dropped so that it cannot mix with the dump, which is parsed as JSON.
  std::string cmd = std::string(NG_GAME_BINARY) + " " + args + " 2>/dev/null";
  FILE* p = popen(cmd.c_str(), "r");
  std::string out;
  char buf[4096];
  while (size_t n = fread(buf, 1, sizeof buf, p)) out.append(buf, n);
  int status = pclose(p);
  return {WEXITSTATUS(status), out};
}

TEST_F(Choice, TheBinaryPlaysTheScreenFromAScript) {
  std::string dir = rt::make_temp_dir("ng-gameover-");
  // Taps are two frames apart, as with press: S moves from 0 to 1 to 2, and Space confirms on
  // frame 125, the last one run. The keys are named directly, so the script relies on the default
  // bindings of a fresh save folder.
  std::ofstream(dir + "/input.txt") << "# two downs, then confirm\n121 tap S\n123 tap S\n125 tap Space\n";
  auto [code, out] =
      run_game("--headless --frames 125 --save-dir " + dir + " --room GameOver --set Jumpscare=0" +
               " --input " + dir + "/input.txt --dump room,oGameOver.SelectedOption," +
               "oGameOver.ExitFrame,oGameOver.Tip,oGameOver.Frame");
  rt::remove_tree(dir);
  ASSERT_EQ(code, 0) << out;
  nlohmann::json j = nlohmann::json::parse(out);
  EXPECT_EQ(j["room"], "GameOver");
  EXPECT_EQ(j["oGameOver.SelectedOption"], 2);
  EXPECT_EQ(j["oGameOver.ExitFrame"], 2) << "confirmed in the last frame";
  EXPECT_EQ(j["oGameOver.Frame"], 125);
  const auto& tips = game::tips_of(0);
  EXPECT_NE(std::find(tips.begin(), tips.end(), j["oGameOver.Tip"].get<std::string>()), tips.end());
}

}  // namespace
}  // namespace deathtest
