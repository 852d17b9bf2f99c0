// What the game-over screen says: the time lasted or the boss phase, the tip about the killer, and the
// killer's death quip with its subtitles from frame 15.
#include "dialogue/quips/tips.h"
#include "dialogue/quips/voice_lines.h"
#include "dialogue/subtitles/subtitle_table.h"
#include "foundation/sound_helpers.h"
#include "named_ids.h"
#include "office/screens/death_support.h"
#include "runtime/gfx/sprite_registry.h"
#include "runtime/gfx/sprites.h"

namespace deathtest {
namespace {

using game::oGameOver;

// Checks the texts and the voice of the game-over screen against the globals that a death leaves
// behind. enter passes the killer in as Jumpscare; the screen has its tip as soon as it is created
// and starts its quip on frame 15. Tests that fix FunValue and the killer's death count can work
// out which entry is picked. Subtitles then follow the position of the playing quip, so those
// tests count frames from the boot.
class Screen : public Death {
 protected:
  void enter(int killer, std::vector<std::pair<std::string, std::string>> sets = {}) {
    sets.emplace_back("Jumpscare", std::to_string(killer));
    boot("GameOver", std::move(sets));
    ASSERT_NE(screen(), nullptr);
  }
  static oGameOver* screen() { return first<oGameOver>(); }
};

TEST_F(Screen, TheTimeLineReadsTheTimeLastedOrTheBossPhase) {
  boot("GameOver");
  struct Case {
    double time;
    game::NightValue night;
    int route, phase;
    const char* line;
  };
  // Hundredths are cut, not rounded: 359.995 would round to 6:00.00. Times are held between
  // 0:00.00 and 5:59.99, as the rows for 360 and -3.25 show. A phase above zero is not enough for
  // the boss line: rows with the same night and phase differ only in the route.
  const Case cases[] = {
      {359.995, 3, 0, 0, "Time Lasted: 5:59.99"},
      {360, 5, 2, 0, "Time Lasted: 5:59.99"},
      {75.5, 2, 1, 0, "Time Lasted: 1:15.50"},
      {0, 1, 0, 0, "Time Lasted: 0:00.00"},
      {-3.25, 1, 0, 0, "Time Lasted: 0:00.00"},  // a Rewind Clock bought before 1 AM
      {12, 6, 2, 2, "Died on phase 2"},
      {12, 6, 1, 2, "Time Lasted: 0:12.00"},  // the money route's night 6 has no boss
      {12, game::NightValue::Custom(), 3, 4, "Died on phase 4"},
      {12, game::NightValue::Custom(), 0, 4, "Time Lasted: 0:12.00"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    rt::reflect::set_global("TimeOfDeath", rt::Value(c.time));
    global::Night = c.night;
    global::Route = c.route;
    global::BossPhase = c.phase;
    EXPECT_EQ(oGameOver::time_line(), c.line);
  }
}

TEST_F(Screen, TheTimeOfTheDeathShowsOnTheScreen) {
  boot("Office");
  global::Timer = 359.995;
  // Nothing sets TimeOfDeath by hand here: the jumpscare has to take it from Timer, and it has to
  // outlast the change of room.
  game::jumpscare(anim::Vimsy);
  h->goto_room("GameOver");
  EXPECT_EQ(oGameOver::time_line(), "Time Lasted: 5:59.99");
}

TEST_F(Screen, TheHeatDeathShowsItsLineAndPlaysNoQuip) {
  enter(-1);
  EXPECT_EQ(screen()->Tip, "You passed out.");
  h->run(40);
  EXPECT_EQ(screen()->Sound, -1);
  EXPECT_EQ(count<game::oSoundPlayer>(), 0);
}

TEST_F(Screen, TheTipFollowsTheKillersDeathCount) {
  enter(anim::ShadowTobbin, {{"FunValue", "[10, 179]"}, {"DeathRecord[17]", "3"}});
  // (3 + 10) * 179 = 2327, and 2327 % 20 = 7. One more death gives 2506 % 20 = 6, so with these
  // numbers the index steps back by one with each death and all twenty tips come up before one
  // repeats.
  EXPECT_EQ(screen()->Tip, game::tips_of(anim::ShadowTobbin)[(3 + 10) * 179 % 20]);
}

TEST_F(Screen, TheSalvageBossHasThreeTipsOfItsOwn) {
  const std::vector<std::string> own = {
      "The flashlight will force Salvage to move faster.",
      "Salvage will always go for the doors after being zapped, and will typically go for the breakers after "
      "that.",
      "Wires in the vents will squeak when they first appear. Listen out for them.",
  };
  enter(49);
  std::vector<std::string> seen;
  // Each new screen draws its own tip when created. With even odds, twelve draws would all agree
  // only once in 3^11 = 177147 tries.
  for (int i = 0; i < 12; ++i) {
    auto* another = rt::instance_create_depth<oGameOver>(0, 0, 0);
    ASSERT_NE(std::find(own.begin(), own.end(), another->Tip), own.end()) << another->Tip;
    if (std::find(seen.begin(), seen.end(), another->Tip) == seen.end()) seen.push_back(another->Tip);
    rt::instance_destroy(another);
  }
  EXPECT_GT(seen.size(), 1u) << "drawn at random";
}

TEST_F(Screen, TheQuipStartsAtFrame15WithReverbAndItsSubtitles) {
  enter(anim::JJ);
  h->run(14);
  EXPECT_EQ(screen()->SoundPlaying, -1);
  EXPECT_FALSE(started("sfxNOTHING"));
  h->run(1);
  EXPECT_EQ(screen()->Sound, rt::audio_get_index("sfxNOTHING"));
  ASSERT_TRUE(rt::audio_is_playing(screen()->SoundPlaying));
  EXPECT_EQ(count<game::oSoundPlayer>(), 1) << "through reverb_sound";
  const rt::audio::TraceRecord* r = start_of("sfxNOTHING");
  ASSERT_NE(r, nullptr);
  ASSERT_GE(r->effects.size(), 2u);
  EXPECT_EQ(r->effects[1].params.gain, 1.25);
  EXPECT_EQ(screen()->SubtitleList, std::vector<std::string>{"Voice clip not found."});
  EXPECT_EQ(screen()->ShownSubtitle, "");
  h->run(1);
  EXPECT_EQ(screen()->ShownSubtitle, "") << "from frame 17, when the frame count has passed 15";
  h->run(1);
  EXPECT_EQ(screen()->ShownSubtitle, "Voice clip not found.");
  h->run(40);
  EXPECT_FALSE(rt::audio_is_playing(screen()->SoundPlaying));
  EXPECT_EQ(screen()->ShownSubtitle, "") << "nothing once the quip has stopped";
}

TEST_F(Screen, ABuiltInKillerSpeaksTheQuipOfItsDeathCountWithItsTrack) {
  enter(anim::Skarvo, {{"FunValue", "[3, 283]"}, {"DeathRecord[3]", "2"}});
  const std::vector<int> quips = game::deathquips_of(anim::Skarvo);
  ASSERT_EQ(quips.size(), 8u);
  h->run(15);
  // (2 + 3) * 283 = 1415, and 1415 % 8 = 7, the last quip. The size is asserted first because the
  // 8 is written out here.
  EXPECT_EQ(screen()->Sound, quips[(2 + 3) * 283 % 8]);
  EXPECT_TRUE(started(rt::audio_get_name(screen()->Sound)));
  EXPECT_EQ(screen()->SubtitleList, game::subtitle(screen()->Sound).texts);
  EXPECT_NE(screen()->SubtitleList, std::vector<std::string>{"Voice clip not found."});
  EXPECT_EQ(screen()->SkinPicture, -1) << "no skin: the built-in death picture";
}

// Two deaths in a row, each heard on the death screen: the started sounds and the engine's next draw.
std::pair<std::vector<std::string>, long long> two_deaths(rt::Harness& h) {
  std::vector<std::string> heard;
  for (int death = 0; death < 2; ++death) {
    h.goto_room("Office");
    h.run(2);
    game::jumpscare(anim::Skarvo);
    // Cleared after the jumpscare, so that sounds started by then are not counted. The 20 frames
    // below go past frame 15, when the quip starts.
    rt::audio::clear_trace();
    h.goto_room("GameOver");
    h.run(20);
    for (const auto& r : rt::audio::trace())
      if (r.start) heard.push_back(r.name);
  }
  // A draw from so wide a range stands for the state of the generator: two runs that had drifted
  // apart would hardly give the same number.
  return {heard, rt::irandom(1'000'000'000)};
}

TEST_F(Screen, TwoRunsWithOneSeedHearTheSameQuipsAndDrawTheSameAfterwards) {
  boot("Office");
  auto first_run = two_deaths(*h);
  // boot leaves the seed option at its default both times, which is what makes the two runs
  // comparable.
  boot("Office");
  auto second_run = two_deaths(*h);
  EXPECT_EQ(first_run.first, second_run.first);
  EXPECT_EQ(first_run.second, second_run.second) << "the quip's reseed follows the seed";
  const std::vector<int> quips = game::deathquips_of(anim::Skarvo);
  int spoken = 0;
  for (const std::string& n : first_run.first)
    spoken += std::find_if(quips.begin(), quips.end(), [&](int q) { return rt::audio_get_name(q) == n; }) !=
              quips.end();
  EXPECT_EQ(spoken, 2) << "one quip on each death screen";
}

TEST_F(Screen, WithSubtitlesOffTheQuipPlaysWithoutText) {
  enter(anim::JJ);
  // Set after enter, since the boot starts with fresh globals, and before the text would be due on
  // frame 17.
  set_audio(game::kSubtitles, 1);
  h->run(20);
  EXPECT_TRUE(rt::audio_is_playing(screen()->SoundPlaying));
  EXPECT_EQ(screen()->ShownSubtitle, "");
}

TEST_F(Screen, TheSubtitlesFollowThePlayPosition) {
  enter(anim::JJ);
  h->run(15);
  // Replaces the quip's own track once it is playing. Each time is the second of the quip at which
  // the text of the same index takes over.
  screen()->SubtitleList = {"First.", "Second.", "Third."};
  screen()->SubtitleTimingList = {0, 0.11, 0.31};
  int second = 0;
  std::vector<std::string> shown;
  for (int i = 0; i < 40; ++i) {
    h->run(1);
    // Only changes are kept, so the first entry is the empty text before subtitles begin and the
    // last one the end of the quip.
    if (shown.empty() || shown.back() != screen()->ShownSubtitle) shown.push_back(screen()->ShownSubtitle);
    if (screen()->ShownSubtitle == "Second.") ++second;
  }
  EXPECT_EQ(shown, (std::vector<std::string>{"", "First.", "Second.", "Third.", ""}))
      << "in order, the last one to the end of the quip, nothing after it";
  // 0.31 - 0.11 = 0.2 s, which is 12 frames at 60 frames a second.
  EXPECT_EQ(second, 12) << "from 0.11 s to 0.31 s of the quip";
}

TEST_F(Screen, TheDeathScreenTestRestartsOnRAndDeletesItsSprite) {
  boot("GameOver");
  auto* test = rt::instance_create_depth<game::oDeathscreenTest>(0, 0, 0);
  // A copy, because the sprite given to the test object is deleted on the restart and the
  // registered sheet must survive.
  int sheet = rt::sprite_duplicate(rt::sprite_find("sJumpscareDeathscreen"));
  test->Sprites = sheet;
  h->run(1);
  EXPECT_TRUE(rt::sprite_exists(sheet));
  h->tap('R');
  h->run(1);
  EXPECT_EQ(count<game::oDeathscreenTest>(), 0) << "the room started again";
  EXPECT_EQ(count<oGameOver>(), 1);
  EXPECT_EQ(screen()->Frame, 0);
  EXPECT_FALSE(rt::sprite_exists(sheet));
}

}  // namespace
}  // namespace deathtest
