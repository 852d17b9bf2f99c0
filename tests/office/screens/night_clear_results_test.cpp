// The night results: the bonus pop-ups, the result lines and their formats, the timing of the screen,
// the room that follows, the freeze frame's end, and the sounds it plays.
#include "foundation/save_data.h"
#include "named_ids.h"
#include "office/night/night_state.h"
#include "office/night/office_actions.h"
#include "office/screens/night_clear.h"
#include "office/screens/night_flow_support.h"
#include "roster/animatronic_table.h"
#include "runtime/gfx/sprite_registry.h"
#include "runtime/gfx/sprites.h"
#include "runtime/input.h"

namespace nightflow {
namespace {

using game::oNightClear;
using game::oScorePopup;
using Lines = std::vector<std::pair<std::string, std::string>>;

// Enters the results room with a chosen night, route, power and token count, then steps to exact
// frames and checks what is shown, heard and left behind. At 60 frames a second the screen lasts
// 900 frames, and the 901st changes the room. Many tests therefore stop one frame before an event
// and then step once more, which catches it coming early as well as late. The result lines and
// bonuses are computed from globals, so their tests set those directly and need no running screen.
oNightClear* screen() {
  return rt::instance_first<oNightClear>();
}

Lines shown_lines() {
  Lines out;
  // result_lines is called on the class, not on an instance, so the lines can be read in any room
  // once the globals are set.
  for (const auto& l : oNightClear::result_lines()) out.emplace_back(l.label, l.value);
  return out;
}

TEST(NightClearBinary, ShowsTheBonusesAndLeavesForTheConversationAfterFifteenSeconds) {
  const std::string sets = "--room NightClear --set Night=2 --set Power=37.456 --set Tokens=12";
  BinaryRun r =
      run_binary(sets + " --frames 900 --dump room,oNightClear.Bonus_Power,oNightClear.Bonus_Tokens");
  ASSERT_EQ(r.code, 0);
  EXPECT_EQ(r.dump["room"], "NightClear");
  // 37.456 / 10 = 3.7456, rounded to the cent. Tokens round to the tenth of a dollar instead.
  EXPECT_DOUBLE_EQ(r.dump["oNightClear.Bonus_Power"].get<double>(), 3.75);
  EXPECT_DOUBLE_EQ(r.dump["oNightClear.Bonus_Tokens"].get<double>(), 1.2);
  // A second process starts the room from scratch, so this is the same run taken one frame
  // further.
  r = run_binary(sets + " --frames 901 --dump room");
  ASSERT_EQ(r.code, 0);
  EXPECT_EQ(r.dump["room"], "MidnightCutscnes");
}

// The whole way: the title card, the night in the office, the win at 6 AM, the results, the conversation.
TEST(NightClear, AWonNightFlowsFromTheCardThroughTheResultsToTheConversation) {
  auto h = enter("NightOpening", {{"Night", "3"}});
  h->tap(rt::vk::space);
  h->run(1);
  ASSERT_EQ(h->room(), "Office");
  h->run(30);
  // Set after the 30 office frames and right before the win, so that nothing the office does to
  // power or tokens in those frames can alter the expected bonuses.
  global::Power = 52.5;
  global::Tokens = 7;
  rt::audio::clear_trace();
  game::win_night();
  h->run(1);
  ASSERT_EQ(h->room(), "NightClear");
  EXPECT_DOUBLE_EQ(screen()->Bonus_Power, 5.25);
  EXPECT_DOUBLE_EQ(screen()->Bonus_Tokens, 0.7);
  EXPECT_EQ(starts_of("sfx6AM").size(), 1u);
  h->run(240);
  EXPECT_EQ(starts_of("sfxVevozWin").size(), 1u);
  // 240 + 660 = 900 frames, the last ones spent in this room.
  h->run(660);
  EXPECT_EQ(h->room(), "NightClear");
  h->run(1);  // the 901st frame of the results
  EXPECT_EQ(h->room(), "MidnightCutscnes");
}

TEST(NightClear, TwoPopupsShowTheMoneyForThePowerAndTheTokensLeft) {
  auto h = enter("NightClear", {{"Night", "2"}, {"Power", "37.456"}, {"Tokens", "12"}});
  std::vector<oScorePopup*> popups = rt::instances_of<oScorePopup>();
  ASSERT_EQ(popups.size(), 2u);
  struct Want {
    double x, y, target, amount;
    const char* text;
  } want[] = {{89, 347, -32, 3.75, "+$3.75"}, {576, 13, 32, 1.2, "+$1.20"}};
  // The order matters: the power pop-up comes first and the tokens' second. Y grows downwards, so
  // the power's, near the bottom edge, moves up by 32 and the tokens', near the top, moves down by
  // 32.
  for (size_t k = 0; k < 2; ++k) {
    EXPECT_EQ(popups[k]->x, want[k].x);
    EXPECT_EQ(popups[k]->y, want[k].y);
    EXPECT_EQ(popups[k]->depth, -1);
    EXPECT_EQ(popups[k]->TargetOffset, want[k].target);
    EXPECT_DOUBLE_EQ(popups[k]->DollarAmount, want[k].amount);
    EXPECT_EQ(game::dollar_text(popups[k]->DollarAmount), want[k].text);
  }
  h->run(89);
  // Fetched again instead of reusing the earlier pointers, which also shows that both are still
  // there one frame before their end.
  popups = rt::instances_of<oScorePopup>();
  ASSERT_EQ(popups.size(), 2u);
  EXPECT_NEAR(popups[0]->YOffset, -32, 0.01);  // risen into place
  EXPECT_NEAR(popups[1]->YOffset, 32, 0.01);   // fallen into place
  EXPECT_NEAR(popups[0]->Size, 1, 0.01);
  h->run(1);
  EXPECT_EQ(rt::instance_number<oScorePopup>(), 0);
}

TEST(NightClear, ThePowerPopupIsNeverNegative) {
  struct Case {
    double power, bonus;
  } cases[] = {{-999, 0},    {-0.04, 0},    {0, 0},    {0.04, 0},
               {0.06, 0.01}, {12.34, 1.23}, {100, 10}, {137.5, 13.75}};
  for (const Case& c : cases) {
    EXPECT_DOUBLE_EQ(game::power_bonus(c.power), c.bonus) << c.power;
    // The text is checked as well because -0.0 equals 0 in the comparison above, yet could still
    // print with a minus sign. Power of -0.04 is such a case: -0.004 rounds to zero from below.
    EXPECT_EQ(game::dollar_text(game::power_bonus(c.power)).find('-'), std::string::npos) << c.power;
  }
  EXPECT_DOUBLE_EQ(game::token_bonus(12), 1.2);
  EXPECT_DOUBLE_EQ(game::token_bonus(12.5), 1.2);  // 1.25 to the tenth: the even neighbour
  EXPECT_DOUBLE_EQ(game::token_bonus(37), 3.7);
}

TEST(NightClear, ResultLinesAndTheirFormats) {
  auto h = enter("Init");
  // Deaths are looked up at the night's number less one: night 2 with {0, 3} shows 3. The bonus
  // line adds power and tokens before rounding, so 37.456 + 12 gives 4.9456 and shows $4.95. Power
  // is rounded to two decimals, but a fight's time is cut off: 83.456 seconds is 1:23.45, not
  // 1:23.46. Hours appear once they are needed, as 3725.5 = 3600 + 2 x 60 + 5.5 shows.
  struct Case {
    const char* night;
    int route;
    double power, tokens, boss;
    std::vector<int> deaths;
    Lines lines;
  } cases[] = {
      {"2",
       0,
       37.456,
       12,
       0,
       {0, 3},
       {{"Power Saved:", "37.46%"},
        {"Tokens Saved:", "12"},
        {"Deaths:", "3"},
        {"Performance Bonus:", "$4.95"}}},
      // Battery packs take the power past 100.
      {"3",
       1,
       150.5,
       3,
       0,
       {0, 0, 0},
       {{"Power Saved:", "150.50%"},
        {"Tokens Saved:", "3"},
        {"Deaths:", "0"},
        {"Performance Bonus:", "$15.35"}}},
      // The power out counts nothing.
      {"4",
       0,
       -999,
       7,
       0,
       {0, 0, 0, 2},
       {{"Power Saved:", "0.00%"},
        {"Tokens Saved:", "7"},
        {"Deaths:", "2"},
        {"Performance Bonus:", "$0.70"}}},
      // A run file whose death list is short shows no deaths rather than reading past it.
      {"5",
       0,
       10,
       0,
       0,
       {1},
       {{"Power Saved:", "10.00%"},
        {"Tokens Saved:", "0"},
        {"Deaths:", "0"},
        {"Performance Bonus:", "$1.00"}}},
      // A custom night without a route: the first two lines only.
      {"\"Custom\"", 0, 64.2, 15, 99, {}, {{"Power Saved:", "64.20%"}, {"Tokens Saved:", "15"}}},
      // Boss rematches: the fight's time, or the final stage's score.
      {"\"Custom\"",
       2,
       50,
       0,
       83.456,
       {},
       {{"Power Saved:", "50.00%"}, {"Tokens Saved:", "0"}, {"Time: ", "1:23.45"}}},
      {"\"Custom\"",
       3,
       50,
       0,
       3725.5,
       {},
       {{"Power Saved:", "50.00%"}, {"Tokens Saved:", "0"}, {"Time: ", "1:02:05.50"}}},
      {"\"Custom\"",
       4,
       50,
       0,
       12345,
       {},
       {{"Power Saved:", "50.00%"}, {"Tokens Saved:", "0"}, {"Score: ", "12345"}}},
  };
  for (const Case& c : cases) {
    // The value is given as text to be parsed, which is why the custom night carries its own
    // quotes while the numbered nights are bare digits.
    ASSERT_TRUE(h->set("Night", c.night));
    global::Route = c.route;
    global::Power = c.power;
    global::Tokens = c.tokens;
    // One global serves both as the fight's time in seconds and as the final stage's score; the
    // route decides how it is shown. In the custom night without a route it is set to 99 and must
    // not appear.
    global::ThisBossHiScore = c.boss;
    global::Deaths = c.deaths;
    EXPECT_EQ(shown_lines(), c.lines) << c.night << " route " << c.route;
  }
}

// The bonus shown is (tokens + power) / 10; the money win_night pays takes the tokens to the tenth of a
// dollar, so with fractional tokens the two differ by cents.
TEST(NightClear, PerformanceBonusIsTheTenthOfTokensAndPowerNotThePaidMoney) {
  auto h = enter("Init");
  global::Night = game::NightValue(1);
  global::Power = 37.456;
  global::Tokens = 12.5;
  Lines lines = shown_lines();
  ASSERT_EQ(lines.size(), 4u);
  // The sum is rounded once: 49.956 / 10 = 4.9956, shown as $5.00. The earnings below round each
  // part first, 3.75 + 1.2 = 4.95.
  EXPECT_EQ(lines[3].second, "$5.00");
  EXPECT_DOUBLE_EQ(game::night_earnings(global::Power, global::Tokens), 4.95);
}

TEST(NightClear, TheRoomAfterTheResults) {
  // The route matters in the custom night alone: there 0 and 1 lead back to its menu, while 2 and
  // 4 lead to the extras. On night 6 even route 4 goes on to the conversation.
  struct Case {
    const char* night;
    int route;
    const char* room;
  } cases[] = {
      {"1", 0, "MidnightCutscnes"},         {"6", 1, "MidnightCutscnes"},
      {"6", 4, "MidnightCutscnes"},         {"\"Custom\"", 0, "CustomNightMenu"},
      {"\"Custom\"", 1, "CustomNightMenu"}, {"\"Custom\"", 2, "Extras"},
      {"\"Custom\"", 4, "Extras"},
  };
  for (const Case& c : cases) {
    auto h = enter("NightClear", {{"Night", c.night}, {"Route", std::to_string(c.route)}});
    h->run(900);
    EXPECT_EQ(h->room(), "NightClear") << c.night << " route " << c.route;
    h->run(1);
    EXPECT_EQ(h->room(), c.room) << c.night << " route " << c.route;
  }
}

TEST(NightClear, TheCardFadesInTheLinesSlideUpAndTheScreenFadesToBlack) {
  auto h = enter("NightClear", {{"Night", "1"}});
  h->run(120);  // 2 seconds
  EXPECT_NEAR(screen()->Alpha, 1, 1e-9);
  // 120 + 162 = 282 frames, which is 4.7 x 60. The first line moves on the next one.
  h->run(162);  // the last frame before 4.7 seconds
  EXPECT_EQ(screen()->LineOffsets[0], 180);
  h->run(1);
  // One step takes off a fifth of the distance: 180 - 36 = 144. The second line is still at rest,
  // so the lines start one after another.
  EXPECT_DOUBLE_EQ(screen()->LineOffsets[0], 144);
  EXPECT_EQ(screen()->LineOffsets[1], 180);
  h->run(450 - 283);  // 7.5 seconds: every line has started, the rising layer is in place
  EXPECT_NEAR(screen()->Alpha, 2, 1e-9);
  for (double offset : screen()->LineOffsets) EXPECT_LT(offset, 180);
  EXPECT_EQ(screen()->FadeoutAlpha, 0);
  h->run(300);  // 12.5 seconds
  EXPECT_NEAR(screen()->FadeoutAlpha, 1, 1.0 / 60);
  // If a line keeps losing a fifth each frame, 180 falls below 0.01 after 44 frames, well within
  // the 300 just run.
  for (double offset : screen()->LineOffsets) EXPECT_LT(offset, 0.01);
}

TEST(NightClear, TheFreezeFrameIsDeletedWhenTheScreenEndsAndWhenItIsLeftEarly) {
  for (bool early : {false, true}) {
    auto h = enter("Init", {{"Night", "2"}});
    // A copy, because the screen deletes whatever picture the global holds and the registered art
    // has to survive for the next pass.
    int picture = rt::sprite_duplicate(rt::sprite_find("s6AM"));
    ASSERT_TRUE(rt::sprite_exists(picture));
    // Set before the room is entered, so the screen finds the picture waiting when it starts.
    global::Freezeframe = picture;
    h->goto_room("NightClear");
    h->run(early ? 100 : 900);
    EXPECT_TRUE(rt::sprite_exists(picture));
    if (early) {
      h->goto_room("TitleScreenMap");
    } else {
      h->run(1);
    }
    EXPECT_FALSE(rt::sprite_exists(picture)) << early;
    // The global is reset along with the deletion, so it does not keep the index of a sprite that
    // is gone.
    EXPECT_EQ(global::Freezeframe, -1);
  }
}

TEST(NightClear, TheMasksMufflerComesOffTheMainBus) {
  auto h = enter("Init");
  rt::audio_bus_set_effect(rt::audio_bus_main, 0, rt::AudioEffect::lowpass(600));
  h->goto_room("NightClear");
  EXPECT_FALSE(rt::audio_bus_get_effect(rt::audio_bus_main, 0));
}

TEST(NightClear, TheCommentatorHasAWinLineWhenHeTookPart) {
  auto h = enter("Init");
  for (int level : {0, 1}) {
    // Both passes share one session, so the trace is cleared before the room is entered again;
    // otherwise sounds from the first pass would count in the second.
    global::AILevels[anim::Quillon] = level;
    rt::audio::clear_trace();
    h->goto_room("NightClear");
    // Matches by the start of the name, so whichever of the win lines is picked counts. No frames
    // are run after the room change: the line starts on entry.
    std::vector<rt::audio::TraceRecord> lines;
    for (const auto& r : rt::audio::trace())
      if (r.start && r.name.rfind("voc_Quillon_Win_", 0) == 0) lines.push_back(r);
    ASSERT_EQ(lines.size(), level > 0 ? 1u : 0u);
    if (lines.empty()) continue;
    bool reverb = false, gain = false;
    // The flags gather over the whole list, so the two effects may sit in any order or slot.
    for (const auto& e : lines[0].effects) {
      reverb = reverb ||
               (e.params.type == rt::AudioEffectType::Reverb && e.params.size == 1 && e.params.mix == 0.05);
      gain = gain || (e.params.type == rt::AudioEffectType::Gain && e.params.gain == 3);
    }
    EXPECT_TRUE(reverb);
    EXPECT_TRUE(gain);
  }
}

TEST(NightClear, TheVictoryThemeOfTheNightPlaysAtFourSeconds) {
  // The night alone picks the theme in these cases: 5 and 6 have their own at half gain, and the
  // rest, custom night included, share one at 0.75. The routes vary to show that they make no
  // difference here.
  struct Case {
    const char* night;
    int route;
    const char* theme;
    double gain;
  } cases[] = {
      {"1", 0, "sfxVevozWin", 0.75},          {"2", 1, "sfxVevozWin", 0.75},
      {"3", 2, "sfxVevozWin", 0.75},          {"4", 3, "sfxVevozWin", 0.75},
      {"5", 0, "sfxVevozWinDeluxe", 0.5},     {"6", 1, "sfxVevozWinUltimate", 0.5},
      {"\"Custom\"", 0, "sfxVevozWin", 0.75}, {"\"Custom\"", 2, "sfxVevozWin", 0.75},
  };
  // Includes the final boss's music, which must stay out of these nights too.
  const std::vector<std::string> themes = {"sfxVevozWin", "sfxVevozWinDeluxe", "sfxVevozWinUltimate",
                                           "mus_BossGrumwald_End"};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.night) + " route " + std::to_string(c.route));
    auto h = enter("NightClear", {{"Night", c.night}, {"Route", std::to_string(c.route)}});
    rt::audio::clear_trace();
    h->run(239);
    for (const std::string& t : themes) EXPECT_TRUE(starts_of(t).empty()) << t;
    h->run(1);
    std::vector<rt::audio::TraceRecord> started = starts_of(c.theme);
    ASSERT_EQ(started.size(), 1u);
    EXPECT_EQ(started[0].priority, 99);
    EXPECT_DOUBLE_EQ(started[0].gain, c.gain);
    // Runs on to frame 900, the last in this room, to show that the theme starts once and no other
    // joins it.
    h->run(660);
    for (const std::string& t : themes) EXPECT_EQ(starts_of(t).size(), t == c.theme ? 1u : 0u) << t;
  }
}

TEST(NightClear, AfterTheFinalBossItsEndingMusicPlaysInPlaceOfTheTheme) {
  auto h = enter("NightClear", {{"Night", "6"}, {"Route", "4"}});
  rt::audio::clear_trace();
  h->run(269);
  EXPECT_TRUE(starts_of("mus_BossGrumwald_End").empty());
  h->run(1);  // 4.5 seconds
  std::vector<rt::audio::TraceRecord> started = starts_of("mus_BossGrumwald_End");
  ASSERT_EQ(started.size(), 1u);
  EXPECT_EQ(started[0].priority, 99);
  EXPECT_DOUBLE_EQ(started[0].gain, 1);
  // Reaches frame 870, far past frame 240 where a theme would have started.
  h->run(600);
  for (const char* t : {"sfxVevozWin", "sfxVevozWinDeluxe", "sfxVevozWinUltimate"})
    EXPECT_TRUE(starts_of(t).empty()) << t;
  EXPECT_EQ(starts_of("mus_BossGrumwald_End").size(), 1u);
}

TEST(NightClear, AfterTheFinalBossTheChimeFadesOutFromOneSecond) {
  // Both passes are night 6 and differ by route alone; route 1 is the control whose chime must
  // keep its full gain.
  for (int route : {4, 1}) {
    SCOPED_TRACE(route);
    auto h = enter("Init", {{"Night", "6"}, {"Route", std::to_string(route)}});
    const rt::SoundId chime = rt::audio_get_index("sfx6AM");
    ASSERT_GE(chime, 0);
    // Started before the room change, since the screen has to fade a sound that is already
    // playing.
    rt::audio_play_sound(chime, 999, false);  // as win_night leaves it
    h->goto_room("NightClear");
    h->run(59);
    EXPECT_DOUBLE_EQ(rt::audio_sound_get_gain(chime), 1);
    // This reaches frame 180. The fade runs from frame 60 to 300, so 120 of its 240 frames are
    // done and the gain is about 0.5.
    h->run(1 + 120);  // 1 second, then halfway through the 4-second fade
    if (route == 4) {
      EXPECT_NEAR(rt::audio_sound_get_gain(chime), 0.5, 0.02);
    } else {
      EXPECT_DOUBLE_EQ(rt::audio_sound_get_gain(chime), 1);
    }
    h->run(120);
    EXPECT_NEAR(rt::audio_sound_get_gain(chime), route == 4 ? 0 : 1, 0.01);
  }
}

}  // namespace
}  // namespace nightflow
