// The roster tiles of the custom-night menu: where they stand, the face click, minus and plus with the
// held repeat, the locked and hidden tiles, the SP characters' level 21 and the hover texts.
#include <gtest/gtest.h>

#include <string>

#include "custom_night_support.h"
#include "foundation/animatronic_ids.h"
#include "frontend/custom_night_ids.h"
#include "roster/descriptions.h"

namespace {

using cntest::CustomNight;
using game::Cheat;
namespace anim = game::anim;

// A change counts at once for a tile's limit(), but a level that is now above the limit falls back
// when the next frame runs.
void cheat(Cheat c, bool on) {
  global::Cheats[static_cast<size_t>(c)] = on;
}

// Tiles stand in rows of ten, 48 apart across and 64 apart down. ID 12 is column 2 of row 1, so x
// is 96 and y is 64 + 48 = 112. The reference point lies between the face above it and the minus
// and plus strip below it.
TEST_F(CustomNight, EveryTileStandsFortyEightBelowItsSlotCorner) {
  enter();
  ASSERT_EQ(rt::instance_number<game::oCustomNightTile>(), 47);
  struct Case {
    int id;
    double x, y;
  };
  for (Case c :
       {Case{0, 0, 48}, Case{9, 432, 48}, Case{12, 96, 112}, Case{39, 432, 240}, Case{46, 288, 304}}) {
    ASSERT_NE(tile(c.id), nullptr) << c.id;
    EXPECT_EQ(tile(c.id)->x, c.x) << c.id;
    EXPECT_EQ(tile(c.id)->y, c.y) << c.id;
  }
}

// The face looks at zero or not zero: 7 goes to 0, and 0 goes to 20. Level 21 can be reached with
// the plus alone, even while the SP cheat is on.
TEST_F(CustomNight, AFaceClickSwitchesBetweenZeroAndTwentyEvenForAnSpCharacter) {
  enter({}, [] {
    cheat(Cheat::SPCharacters, true);
    set_level(anim::ShadowTobbin, 0);
    set_level(anim::WitheredVimsy, 7);
  });
  click(face_x(anim::ShadowTobbin), face_y(anim::ShadowTobbin));
  EXPECT_EQ(level(anim::ShadowTobbin), 20) << "never 21 from the face";
  click(face_x(anim::WitheredVimsy), face_y(anim::WitheredVimsy));
  EXPECT_EQ(level(anim::WitheredVimsy), 0);
  EXPECT_EQ(starts_of("sfxBump"), 2);
  click(face_x(anim::WitheredVimsy), face_y(anim::WitheredVimsy));
  EXPECT_EQ(level(anim::WitheredVimsy), 20);
}

// Counting the press as frame 0, steps fall on frame 0 and then on the even frames from 16. By
// frame 51 that makes 1 + 18 steps, so the level is 19, and frame 52 brings it to 20.
TEST_F(CustomNight, HoldingPlusStepsAtThePressThenEverySecondFrameFromTheSixteenth) {
  enter({}, [] { set_level(anim::Vimsy, 0); });
  h->mouse(plus_x(anim::Vimsy), strip_y(anim::Vimsy));
  h->button_down();
  h->run(1);  // the frame of the press
  EXPECT_EQ(level(anim::Vimsy), 1);
  EXPECT_EQ(tile(anim::Vimsy)->image_index, 2) << "the plus held";
  h->run(15);  // frame 15 after the press: still waiting
  EXPECT_EQ(level(anim::Vimsy), 1);
  h->run(1);  // frame 16
  EXPECT_EQ(level(anim::Vimsy), 2);
  h->run(1);  // 17: odd frames do not step
  EXPECT_EQ(level(anim::Vimsy), 2);
  h->run(34);  // frame 51
  EXPECT_EQ(level(anim::Vimsy), 19);
  h->run(1);  // 52
  EXPECT_EQ(level(anim::Vimsy), 20);
  // The count is taken once the limit is reached, so that 30 more frames of holding must add no
  // tick.
  const int ticks = starts_of("sfxTick");
  h->run(30);
  EXPECT_EQ(level(anim::Vimsy), 20) << "plus stops at the limit";
  EXPECT_EQ(starts_of("sfxTick"), ticks) << "a step that changes nothing plays nothing";
  h->button_up();
  h->run(1);
  // The hold counter has to return to zero on release, or the next press would begin in the middle
  // of the repeat.
  EXPECT_EQ(tile(anim::Vimsy)->ClickFrame, 0);
  EXPECT_EQ(tile(anim::Vimsy)->image_index, 0);
}

TEST_F(CustomNight, MinusAtZeroChangesNothingAndPlaysNothing) {
  enter({}, [] { set_level(anim::Vimsy, 0); });
  click(minus_x(anim::Vimsy), strip_y(anim::Vimsy));
  EXPECT_EQ(level(anim::Vimsy), 0);
  EXPECT_EQ(starts_of("sfxTick"), 0);
}

// A locked ID loses its saved level when the menu is entered, so 15 has become 0 by the end of the
// first frame. Image 3 is the tile without a face.
TEST_F(CustomNight, ALockedIdEntersAtZeroShowsNoFaceAndIgnoresClicks) {
  enter({anim::Mossby}, [] { set_level(anim::Mossby, 15); });
  EXPECT_EQ(level(anim::Mossby), 0) << "from the first frame";
  EXPECT_FALSE(tile(anim::Mossby)->usable());
  EXPECT_EQ(tile(anim::Mossby)->image_index, 3);
  click(face_x(anim::Mossby), face_y(anim::Mossby));
  click(plus_x(anim::Mossby), strip_y(anim::Mossby));
  EXPECT_EQ(level(anim::Mossby), 0);
  EXPECT_EQ(starts_of("sfxBump") + starts_of("sfxTick"), 0);
  // The clamp runs on a tile that is not usable too.
  set_level(anim::Mossby, 30);
  // A level written later is merely clamped: 30 becomes 20 and not 0. The zeroing of locked IDs
  // belongs to the entry and is not repeated in each frame.
  h->run(1);
  EXPECT_EQ(level(anim::Mossby), 20);
}

// The extras are unlocked here, and it is the cheat alone that makes them unusable. They then look
// like a locked tile, with image 3, and take neither a click nor a hover.
TEST_F(CustomNight, TheExtraCharactersIgnoreClicksAndHoversUntilTheirCheatIsOn) {
  enter({}, [] {
    cheat(Cheat::ExtraCharacters, false);
    set_level(anim::Rufflin, 0);
  });
  // Tile 43's face lies under the description window while the cheat is off.
  click(face_x(anim::Rufflin), face_y(anim::Rufflin));
  EXPECT_EQ(level(anim::Rufflin), 0);
  EXPECT_FALSE(tile(anim::Rufflin)->hovered());
  EXPECT_EQ(tile(anim::Rufflin)->image_index, 3);
  cheat(Cheat::ExtraCharacters, true);
  // The tile needs a frame to notice the cheat before the click is tried.
  h->run(1);
  click(face_x(anim::Rufflin), face_y(anim::Rufflin));
  EXPECT_EQ(level(anim::Rufflin), 20);
  h->run(1);
  EXPECT_TRUE(tile(anim::Rufflin)->hovered());
}

// Level 21 needs both the cheat and a place in the SP list. The plus takes ShadowTobbin from 20 to
// 21 and no further, while WitheredVimsy stays at 20 under the same cheat.
TEST_F(CustomNight, AnSpCharacterGoesTo21OnlyWithItsCheatAndFallsBackWhenItGoesOff) {
  enter({}, [] {
    cheat(Cheat::SPCharacters, true);
    set_level(anim::ShadowTobbin, 20);
    set_level(anim::WitheredVimsy, 20);
  });
  click(plus_x(anim::ShadowTobbin), strip_y(anim::ShadowTobbin));
  EXPECT_EQ(level(anim::ShadowTobbin), 21);
  click(plus_x(anim::ShadowTobbin), strip_y(anim::ShadowTobbin));
  EXPECT_EQ(level(anim::ShadowTobbin), 21) << "21 is the top";
  click(plus_x(anim::WitheredVimsy), strip_y(anim::WitheredVimsy));
  EXPECT_EQ(level(anim::WitheredVimsy), 20) << "not an SP character";
  cheat(Cheat::SPCharacters, false);
  h->run(1);
  EXPECT_EQ(level(anim::ShadowTobbin), 20) << "the next frame";
}

// Asks limit() directly, with no frame between the switch and the question, so the answer has to
// come from the cheat as it stands and not from a stored value.
TEST_F(CustomNight, TheLimitFollowsTheSpListAndTheCheat) {
  enter();
  struct Case {
    int id;
    bool sp_cheat;
    int limit;
  };
  for (Case c :
       {Case{anim::ToyTobbin, true, 21}, Case{anim::Gnawley, true, 21}, Case{anim::Hexlark, true, 21},
        Case{anim::ToyTobbin, false, 20}, Case{anim::Tobbin, true, 20}, Case{anim::Quillon, true, 20}}) {
    cheat(Cheat::SPCharacters, c.sp_cheat);
    EXPECT_EQ(tile(c.id)->limit(), c.limit) << c.id << " cheat " << c.sp_cheat;
  }
}

// Both other IDs are locked in the same way, yet they give different reasons, so the text depends
// on the ID as well as on the lock.
TEST_F(CustomNight, AHoveredTileShowsItsNameAndMechanicsOrWhyItIsLocked) {
  enter({anim::Skrindle, anim::Coilwick});
  struct Case {
    int id;
    std::string text;
  };
  const auto& d = global::Descriptions[anim::Vimsy];
  for (const Case& c : {Case{anim::Vimsy, d[0] + ": " + d[1]},
                        Case{anim::Skrindle, "This animatronic has yet to be unlocked."},
                        Case{anim::Coilwick, "This animatronic is unavailable."}}) {
    h->mouse(face_x(c.id), face_y(c.id));
    h->run(1);
    EXPECT_TRUE(tile(c.id)->hovered()) << c.id;
    EXPECT_EQ(tile(c.id)->hover_text(), c.text);
    // A lower depth is drawn in front. The hovered tile comes before the menu so that its text is
    // not covered, and Tobbin, which is not hovered, stays behind it.
    EXPECT_LT(tile(c.id)->depth, menu()->depth) << "in front of the panels";
    EXPECT_GT(tile(anim::Tobbin)->depth, menu()->depth) << "the others behind them";
  }
  // The strip counts as the tile too; the gap of the next row does not.
  h->mouse(minus_x(anim::Vimsy), strip_y(anim::Vimsy));
  h->run(1);
  EXPECT_TRUE(tile(anim::Vimsy)->hovered());
  // The strip is still hit 8 below the reference point, but 17 below it is already past its end.
  h->mouse(minus_x(anim::Vimsy), tile(anim::Vimsy)->y + 17);
  h->run(1);
  EXPECT_FALSE(tile(anim::Vimsy)->hovered());
}

TEST_F(CustomNight, WithTheChallengeListOpenTilesIgnoreClicksButStillShowTextAndClamp) {
  enter({}, [] { set_level(anim::Vimsy, 5); });
  // Sets the flag directly instead of pressing the toggle, so that no button gets to change the
  // levels before the tiles are tried.
  menu()->ChallengesOpen = true;
  click(face_x(anim::Vimsy), face_y(anim::Vimsy));
  click(plus_x(anim::Vimsy), strip_y(anim::Vimsy));
  EXPECT_EQ(level(anim::Vimsy), 5);
  h->mouse(face_x(anim::Vimsy), face_y(anim::Vimsy));
  h->run(1);
  EXPECT_TRUE(tile(anim::Vimsy)->hovered());
  // The clamp must go on working while clicks are ignored, since the levels can also be changed
  // from outside the tiles: 25 has to come back to 20.
  set_level(anim::Vimsy, 25);
  h->run(1);
  EXPECT_EQ(level(anim::Vimsy), 20);
}

}  // namespace
