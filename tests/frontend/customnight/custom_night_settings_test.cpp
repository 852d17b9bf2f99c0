// The right column's settings of the custom-night menu: the bulk level buttons, the list toggle, the
// cheat toggles, the night-length and music selectors, and "START NIGHT" with its test for the two
// hidden challenges.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "custom_night_support.h"
#include "foundation/animatronic_ids.h"
#include "foundation/input_slots.h"
#include "foundation/run_predicates.h"
#include "frontend/customnight/custom_night_cheat_button.h"
#include "frontend/customnight/custom_night_layout.h"
#include "office/night/office_actions.h"
#include "runtime/audio/audio.h"

namespace {

using cntest::CustomNight;
using game::Cheat;
namespace anim = game::anim;
namespace cn = game::custom_night;

// Fills IDs 0 to 46, one for each of the 47 tiles, and leaves slot 47 as it was. It writes the
// globals directly, so the new levels stand at once, without a button press or a frame in between.
void all_levels(int v) {
  for (int id = 0; id < 47; ++id) global::AILevels[static_cast<size_t>(id)] = v;
}

// One press of a bulk button adds or sets and then caps at 20. With "add 5", 3 becomes 8 and 18
// becomes 20, not 23. The cap is 20 for SP characters too: a level of 21 drops to 20 under "add
// 1", although the SP cheat is on and would let the tile itself hold 21.
TEST_F(CustomNight, TheBulkButtonsChangeEveryUnlockedIdAndNoLockedOne) {
  struct Case {
    int role;
    int sp_at_21, plain_at_3, plain_at_18, no_tile;  // after the click
  };
  for (Case c : {Case{cn::SetAll0, 0, 0, 0, 0}, Case{cn::AddAll1, 20, 4, 19, 8},
                 Case{cn::AddAll5, 20, 8, 20, 12}, Case{cn::SetAll20, 20, 20, 20, 20}}) {
    // Entering anew for each case boots the game again and clears the sound trace, so the click
    // count below starts from zero for each button.
    enter({anim::Skrindle}, [] {
      set_cheat(Cheat::SPCharacters, true);
      global::UnlockedAnimatronics[anim::JollockVimsy] = true;  // no tile, but a level
    });
    // The levels are set after the entry, because entering the menu puts a locked ID back to zero.
    set_level(anim::ShadowTobbin, 21);
    set_level(anim::Tobbin, 3);
    set_level(anim::Zibbet, 18);
    set_level(anim::JollockVimsy, 7);
    set_level(anim::Skrindle, 0);
    press_button(c.role);
    EXPECT_EQ(level(anim::ShadowTobbin), c.sp_at_21) << button(c.role)->label();
    EXPECT_EQ(level(anim::Tobbin), c.plain_at_3) << button(c.role)->label();
    EXPECT_EQ(level(anim::Zibbet), c.plain_at_18) << button(c.role)->label();
    EXPECT_EQ(level(anim::JollockVimsy), c.no_tile) << button(c.role)->label();
    EXPECT_EQ(level(anim::Skrindle), 0) << "locked: " << button(c.role)->label();
    EXPECT_EQ(starts_of("sfxClick"), 1);
  }
}

// The extras are raised although their cheat is off on a new save. The start then takes them out
// of the line-up, so a level that the player cannot see on a tile does not reach the night.
TEST_F(CustomNight, SetAllTwentyRaisesTheHiddenExtrasAndTheStartPutsThemBackToZero) {
  enter();
  press_button(cn::SetAll20);
  EXPECT_EQ(level(anim::Coffee), 20);
  EXPECT_EQ(level(anim::Quillon), 20);
  // With all forty visible characters at 20 the start would find hidden challenge 20. One of them
  // at zero keeps Challenge empty for the last check.
  set_level(anim::Tobbin, 0);  // no hidden challenge
  h->tap(game::input_binding(game::slot::Confirm));
  h->run(1);
  EXPECT_EQ(level(anim::Coffee), 0);
  EXPECT_EQ(level(anim::Quillon), 0);
  EXPECT_FALSE(global::Challenge.has_value());
}

// Opening and closing the list works as a full reset. Levels, cheats and a chosen challenge are
// all given a value beforehand, so that each of them has something to lose.
TEST_F(CustomNight, ChallengesTwiceLeavesEveryLevelZeroNoCheatAndNoChallenge) {
  // All ten slots are switched on, though the menu has just seven toggles, so the reset must also
  // reach the slots without a toggle.
  enter({}, [] {
    for (int slot = 0; slot < 10; ++slot) global::Cheats[static_cast<size_t>(slot)] = true;
  });
  all_levels(12);
  press_button(cn::Challenges);
  EXPECT_TRUE(menu()->ChallengesOpen);
  // A row has to be picked in between. Otherwise Challenge would be empty and the title "None"
  // before the second press, and the checks after it would prove nothing.
  click(row(0)->x + 20, row(0)->y + 10);
  ASSERT_EQ(global::ChallengeTitle, "Rabbit Season");
  press_button(cn::Challenges);
  EXPECT_FALSE(menu()->ChallengesOpen);
  EXPECT_FALSE(global::Challenge.has_value());
  EXPECT_EQ(global::ChallengeTitle, "None");
  EXPECT_TRUE(cheats_on().empty());
  // Goes one slot further than all_levels, to ID 47, which has no tile.
  for (int id = 0; id < 48; ++id) EXPECT_EQ(level(id), 0) << id;
}

TEST_F(CustomNight, WhileTheListIsOpenOnlyTheToggleAndTheStartShow) {
  enter();
  press_button(cn::Challenges);
  // Visibility has to follow the role of the button: the toggle stays so that the list can be
  // closed again, and the start stays so that a picked challenge can be played.
  for (const auto* b : rt::instances_of<game::oCustomNightSetButton>())
    EXPECT_EQ(b->visible, b->ButtonVal == cn::Challenges || b->ButtonVal == cn::StartNight) << b->label();
  for (const auto* c : rt::instances_of<game::oCustomNightCheatButton>()) EXPECT_FALSE(c->visible) << c->Text;
  EXPECT_FALSE(lengths()->visible);
  EXPECT_FALSE(music()->visible);
  // Where "SET ALL 20" stood lies the list's first row: a click there picks the row, no level goes to 20.
  click(560 + 40, 48);
  EXPECT_EQ(global::ChallengeTitle, "Rabbit Season");
  EXPECT_EQ(level(anim::Tobbin), 0);
  // This level comes from the picked challenge. Tobbin at zero beside it shows that the bulk
  // button, which would have raised both, did not take the click.
  EXPECT_EQ(level(anim::Zibbet), 20);
  // With every row locked, the places of the cheats and the selectors take no click either.
  for (auto* r : rt::instances_of<game::oCustomNightChallengeButton>()) r->Locked = true;
  // The picked challenge may have set cheats of its own, so the clicks are measured against the
  // state after the pick and not against an empty list.
  const std::vector<int> cheats = cheats_on();
  // The toggles stand 17 apart, so two steps down and 8 further in is the middle of the third box.
  // The next two clicks fall on the minus of the length selector and the plus of the music
  // selector, where a step would be possible if they were listening.
  click(cn::kCheatX + 8, cn::kCheatY + 17 * 2 + 8);
  click(cn::kSelectorX + 8, cn::kLengthSelectorY + 10);
  click(cn::kSelectorX + 96, cn::kMusicSelectorY + 10);
  EXPECT_EQ(cheats_on(), cheats);
  EXPECT_EQ(lengths()->Text, "2 Min.") << "Rabbit Season's length";
  EXPECT_EQ(music()->TimeSetting, 0);
  EXPECT_EQ(starts_of("sfxBump"), 1) << "the row's only";
}

// The box is 16 by 16 with its first pixel counted and its end not: offsets 0 and 15 flip the
// cheat, while 16 and -1 do not. A press 40 to the right, past the box, does nothing either.
TEST_F(CustomNight, ACheatToggleFlipsItsSlotOnlyForAPressInsideItsBox) {
  enter();
  const auto cheats = rt::instances_of<game::oCustomNightCheatButton>();
  ASSERT_EQ(cheats.size(), 7u);
  for (size_t i = 0; i < cheats.size(); ++i) {
    EXPECT_EQ(cheats[i]->x, 490);
    EXPECT_EQ(cheats[i]->y, 106 + 17 * static_cast<double>(i));
  }
  const std::vector<std::string> labels = {
      "Enable Extra Characters", "Enable SP Characters", "Infinite Power", "Unlimited Items",
      "Freeze Temperature",      "Jumpscare Immunity",   "Cam Radar"};
  for (size_t i = 0; i < labels.size(); ++i) EXPECT_EQ(cheats[i]->Text, labels[i]);
  struct Case {
    double dx, dy;
    bool flips;
  };
  // Infinite Power's box at (490, 140).
  for (Case c : {Case{0, 0, true}, Case{15, 15, true}, Case{8, 8, true}, Case{16, 8, false},
                 Case{8, 16, false}, Case{-1, 8, false}, Case{8, -1, false}, Case{40, 2, false}}) {
    // Each case compares with the state just before its click, because the cheat carries over from
    // case to case. The three hits take it from off to on, off and on again, which is why it is on
    // at the end.
    const bool before = cheat_is_on(Cheat::InfinitePower);
    const int bumps = starts_of("sfxBump");
    click(490 + c.dx, 140 + c.dy);
    EXPECT_EQ(cheat_is_on(Cheat::InfinitePower), c.flips ? !before : before) << c.dx << "," << c.dy;
    EXPECT_EQ(starts_of("sfxBump") - bumps, c.flips ? 1 : 0) << c.dx << "," << c.dy;
    EXPECT_EQ(cheats[2]->image_index, cheat_is_on(Cheat::InfinitePower) ? 1 : 0);
  }
  EXPECT_EQ(cheats_on(), std::vector<int>{static_cast<int>(Cheat::InfinitePower)}) << "three flips";
}

// The speedup is six divided by the minutes shown: 5 minutes give 1.2, 4 give 1.5 and 1 gives 6.
// The value 3 set before the entry would mean two minutes, so reading 1 afterwards shows that the
// entry resets it.
TEST_F(CustomNight, TheNightLengthStepsWithoutWrapFromSixMinutesDown) {
  enter({}, [] { global::NightSpeedup = 3; });
  EXPECT_EQ(lengths()->Text, "6 Min.") << "every entry starts at six minutes";
  EXPECT_EQ(global::NightSpeedup, 1);
  EXPECT_EQ(lengths()->x, 484);
  EXPECT_EQ(lengths()->y, 271);
  const double minus = 484 + 8, plus = 484 + 96, sy = 271 + 11;
  struct Step {
    double x;
    const char* label;
    double speedup;
    // Image 2 marks the upper end at six minutes, image 1 the lower end at one minute, and 0 a
    // length that can still go both ways.
    int frame;  // the image on the frame after the click
    int bumps;
  };
  // The first step and the second press at one minute run into the ends: label and speedup stay
  // and no sound plays. The last step hits the space between minus and plus and changes nothing.
  const std::vector<Step> steps = {
      {plus, "6 Min.", 1, 2, 0},  {minus, "5 Min.", 1.2, 0, 1}, {minus, "4 Min.", 1.5, 0, 1},
      {minus, "3 Min.", 2, 0, 1}, {minus, "2 Min.", 3, 0, 1},   {minus, "1 Min.", 6, 1, 1},
      {minus, "1 Min.", 6, 1, 0}, {plus, "2 Min.", 3, 0, 1},    {484 + 50, "2 Min.", 3, 0, 0},
  };
  for (const Step& s : steps) {
    const int bumps = starts_of("sfxBump");
    click(s.x, sy);
    EXPECT_EQ(lengths()->Text, s.label);
    EXPECT_DOUBLE_EQ(global::NightSpeedup, s.speedup) << s.label;
    EXPECT_EQ(lengths()->image_index, s.frame) << s.label;
    EXPECT_EQ(starts_of("sfxBump") - bumps, s.bumps) << s.label;
  }
  // On the frame of a press the pressed side shows lit.
  h->mouse(minus, sy);
  // The button is kept down while the image is read. click() releases it and runs another frame,
  // by which time the image of the press is gone.
  h->button_down();
  h->run(1);
  EXPECT_EQ(lengths()->image_index, 1);
  h->button_up();
  h->run(1);
}

// Twelve entries are fixed, from "Default" at index 0 to "Night 5" at index 11, and the finished
// routes follow from index 12. The last case names Grumwald's flag first and still expects it
// last, so the order belongs to the list and not to the flags.
TEST_F(CustomNight, TheMusicListGrowsWithTheFinishedRoutesInItsOwnOrder) {
  struct Case {
    std::vector<int> flags;
    std::vector<std::string> after_night5;
  };
  for (const Case& c : {Case{{}, {}}, Case{{anim::PsychoFoeGrumwald}, {"Grumwald"}},
                        Case{{anim::PsychoFoeGrumwald, anim::Salvage, anim::Nightmare, anim::TheBoss},
                             {"Night 6", "Salvage", "Nightmare", "Grumwald"}}}) {
    enter({}, [&] {
      for (int f : c.flags) global::UnlockedAnimatronics[static_cast<size_t>(f)] = true;
    });
    const rt::ValueArray& entries = music()->SettingsArray;
    // Stops the test on a wrong size, since the loop below indexes past the twelve fixed entries.
    ASSERT_EQ(entries.size(), 12 + c.after_night5.size());
    EXPECT_EQ(entries[0].array()[0].str(), "Default");
    EXPECT_TRUE(entries[0].array()[1].is_undefined());
    EXPECT_EQ(entries[1].array()[0].str(), "Custom A");
    EXPECT_EQ(entries[11].array()[0].str(), "Night 5");
    for (size_t i = 0; i < c.after_night5.size(); ++i)
      EXPECT_EQ(entries[12 + i].array()[0].str(), c.after_night5[i]);
    // Each entry is a pair of label and track name. The default has no track, so there is nothing
    // to look up; a name that is present must lead to an existing sound.
    for (const rt::Value& e : entries) {
      if (!e.array()[1].is_undefined()) {
        EXPECT_GE(rt::audio_get_index(e.array()[1].str()), 0) << e.array()[1].str();
      }
    }
  }
}

// What is remembered is the sound index of the track, not the position in the list, because
// positions shift as routes are finished. "Default" is stored as an empty value.
TEST_F(CustomNight, TheMusicChoiceIsRememberedAcrossEntriesUnlessItsEntryIsGone) {
  enter({}, [] {
    global::CustomNightMusic.reset();
    global::UnlockedAnimatronics[anim::PsychoFoeGrumwald] = true;
  });
  EXPECT_EQ(music()->Text, "Default");
  EXPECT_EQ(music()->image_index, 4) << "the first entry";
  const double minus = 484 + 8, plus = 484 + 96, sy = 299 + 11;
  click(minus, sy);
  EXPECT_EQ(music()->Text, "Default") << "no wrap";
  // With one route finished the list has 13 entries, so twelve steps lead from index 0 to the last
  // one at index 12.
  for (int i = 0; i < 12; ++i) click(plus, sy);
  EXPECT_EQ(music()->Text, "Grumwald");
  EXPECT_EQ(music()->image_index, 5) << "the last entry";
  ASSERT_TRUE(global::CustomNightMusic.has_value());
  EXPECT_EQ(*global::CustomNightMusic, rt::audio_get_index("mus_BossGrumwald"));
  click(minus, sy);
  EXPECT_EQ(music()->Text, "Night 5");
  EXPECT_EQ(music()->image_index, 3);
  EXPECT_EQ(*global::CustomNightMusic, rt::audio_get_index("musNight5"));

  // A remembered track is looked up among the entries that exist at this entry to the menu.
  // Grumwald's track is found while its flag is set and falls back to "Default" without it, as
  // does a sound that was never in the list.
  struct Case {
    const char* track;
    bool boss_flag;
    const char* label;
  };
  for (Case c : {Case{"musNightCustom3", false, "Custom C"}, Case{"mus_BossGrumwald", true, "Grumwald"},
                 Case{"mus_BossGrumwald", false, "Default"}, Case{"sfxBump", false, "Default"}}) {
    enter({}, [&] {
      global::CustomNightMusic = rt::audio_get_index(c.track);
      global::UnlockedAnimatronics[anim::PsychoFoeGrumwald] = c.boss_flag;
    });
    EXPECT_EQ(music()->Text, c.label) << c.track;
    // Falling back also empties the remembered value, so the lost choice does not return by itself
    // once the route is finished.
    if (std::string(c.label) == "Default") {
      EXPECT_FALSE(global::CustomNightMusic.has_value()) << c.track;
    } else {
      ASSERT_TRUE(global::CustomNightMusic.has_value()) << c.track;
      EXPECT_EQ(*global::CustomNightMusic, rt::audio_get_index(c.track));
    }
  }
}

// Challenge 21 needs all 47 at 20 with the extras on; challenge 20 needs just the forty. One extra
// at 19 therefore lowers the result from 21 to 20, while one of the forty at 19 leaves none. Each
// further cheat tried here rules out both.
TEST_F(CustomNight, TheStartFindsTheHiddenChallengesOnlyInAFullLineUpWithoutOtherCheats) {
  struct Case {
    const char* what;
    int below_20;  // one ID left at 19 (-1: none)
    bool extras;
    Cheat other;    // another cheat on (ExtraCharacters: none)
    int challenge;  // -1: none
  };
  const std::vector<Case> cases = {
      {"all 47, extras", -1, true, Cheat::ExtraCharacters, 21},
      {"one extra at 19", anim::Fizzlewick, true, Cheat::ExtraCharacters, 20},
      {"extras off", -1, false, Cheat::ExtraCharacters, 20},
      {"one of the forty at 19", anim::Hexlark, true, Cheat::ExtraCharacters, -1},
      {"Cam Radar", -1, true, Cheat::CamRadar, -1},
      {"SP characters", -1, false, Cheat::SPCharacters, -1},
      {"Jumpscare Immunity", -1, true, Cheat::JumpscareImmunity, -1},
  };
  for (const Case& c : cases) {
    enter({}, [&] {
      global::Cheats.assign(10, false);
      set_cheat(Cheat::ExtraCharacters, c.extras);
      // Where no other cheat is wanted, this writes the extras' own value a second time and so
      // changes nothing.
      set_cheat(c.other, c.other == Cheat::ExtraCharacters ? c.extras : true);
      // Leftovers of an earlier night, set so that the checks after the start can show that they
      // are cleared.
      global::Route = 3;
      global::SummonedAnimatronics = {anim::Tobbin};
    });
    all_levels(20);
    if (c.below_20 >= 0) set_level(c.below_20, 19);
    h->tap(game::input_binding(game::slot::Confirm));
    h->run(1);
    if (c.challenge < 0) {
      EXPECT_FALSE(global::Challenge.has_value()) << c.what;
      EXPECT_EQ(global::ChallengeTitle, "None") << c.what;
    } else {
      ASSERT_TRUE(global::Challenge.has_value()) << c.what;
      EXPECT_EQ(*global::Challenge, c.challenge) << c.what;
      EXPECT_EQ(global::ChallengeTitle, c.challenge == 21 ? "Infernal 47" : "The Brumbleby Forty") << c.what;
    }
    EXPECT_EQ(level(anim::Quillon), c.extras ? 20 : 0) << c.what;
    EXPECT_EQ(starts_of("sfxClick"), 1) << c.what;
    // The start settles challenge and levels in the frame of the key, and the room changes in the
    // one after. The second frame is needed before the room can be checked.
    h->run(1);
    EXPECT_EQ(h->room(), "NightOpening") << c.what;
    EXPECT_TRUE(global::Night.is_custom()) << c.what;
    EXPECT_EQ(global::Route, 0) << c.what;
    EXPECT_TRUE(global::SummonedAnimatronics.empty()) << c.what;
  }
}

TEST_F(CustomNight, TheStartGoesByTheButtonHeldOverItOrTheConfirmKeyWithTheListOpenOrNot) {
  struct Case {
    const char* what;
    bool list_open;
    bool by_mouse;
  };
  for (Case c : {Case{"key, list closed", false, false}, Case{"key, list open", true, false},
                 Case{"mouse, list open", true, true}, Case{"mouse, list closed", false, true}}) {
    enter();
    if (c.list_open) press_button(cn::Challenges);
    if (c.by_mouse) {
      h->mouse(560, 344);
      h->button_down();
    } else {
      // The pointer is parked away from the start button, so that the key alone can be what starts
      // the night.
      h->mouse(100, 100);
      h->tap(game::input_binding(game::slot::Confirm));
    }
    h->run(2);
    EXPECT_EQ(h->room(), "NightOpening") << c.what;
    bool stopped = false;
    // The menu's music has to be stopped explicitly on the way out, so the trace is searched for
    // its stop record.
    for (const auto& r : rt::audio::trace())
      stopped = stopped || (r.kind == rt::audio::TraceKind::Stop && r.name == "musCustomNight");
    EXPECT_TRUE(stopped) << c.what;
    h->button_up();
  }
  // Held elsewhere and brought over it, the button still starts the night.
  enter();
  // The start button looks at whether the mouse button is held, not at the moment of the press.
  // Three frames held at y 200 leave the menu open; moving to y 344 without a new press is enough.
  h->mouse(560, 200);
  h->button_down();
  h->run(3);
  EXPECT_EQ(h->room(), "CustomNightMenu");
  h->mouse(560, 344);
  h->run(2);
  EXPECT_EQ(h->room(), "NightOpening");
}

}  // namespace
