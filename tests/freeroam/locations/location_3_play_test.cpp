// Location 3, the horror attraction, played through the real frame loop from its own room file: the vault
// door that holds until the keypad's code and then swings, the keypad point's after-scene, the gag
// poster's one scare, the look heights at the raised and the special spots, the random slots each
// trading tier shows, and the mask that opens every boarded shortcut at once.
#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "freeroam/chaser/enemy_spawn_point.h"
#include "freeroam/chaser/maze_enemy.h"
#include "freeroam/dazuvodezo/dazuvodezo_prop.h"
#include "freeroam/figures/klonkle_jumpscare.h"
#include "freeroam/interaction/animatronic_spot.h"
#include "freeroam/interaction/random_slot.h"
#include "freeroam/lock_answers.h"
#include "freeroam/maze/doors.h"
#include "freeroam/maze/upright_pictures.h"
#include "location_3_rig.h"
#include "run/upgrade_ids.h"
#include "runtime/gfx/sprite_registry.h"

namespace {

using namespace location3test;
using game::oDazuvodezoProp;
using game::oEnemySpawnPoint;
using game::oInteraction_Animatronic;
using game::oInteraction_AnimatronicRandom;
using game::oKlonkleJumpscare;
using game::oMazeDoor;
using game::oMazeDoor_Unmoving;
using game::oMazeEnemy;
using game::oMazeWall_Flat;
using game::Upgrade;

using Location3 = Location3Rig;

TEST_F(Location3, TheVaultDoorHoldsUntilTheKeypadsCodeThenSwingsAndTheKeypadOpensItsAfterScene) {
  enter();
  ASSERT_EQ(rt::instances_of<oMazeDoor_Unmoving>().size(), 1u);
  // The id is kept, not the pointer, because the door later changes its type in place and has to
  // be looked up afresh.
  const rt::InstanceId door = rt::instances_of<oMazeDoor_Unmoving>()[0]->id();
  const double door_y = rt::instances_of<oMazeDoor_Unmoving>()[0]->y;
  oInteractionPoint* keypad = point_keyed("Keypad");
  ASSERT_NE(keypad, nullptr);
  EXPECT_EQ(keypad->Height, 16);

  // Shut: the guard walking south through the doorway stops at the door.
  EXPECT_LT(walk_south_from(176, 336, 120), door_y - 4);

  oTextBox* box = talk_to(*keypad, kLookSouth);
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(box->Text, scene_pages("Keypad"));
  // The loop confirms page by page until the keypad appears, and stops as well if the box closes
  // without it, so that the assertion below reports the failure.
  for (int f = 0; f < 600 && !rt::instance_exists<oKeypad>() && rt::instance_exists<oTextBox>(); ++f) {
    const oTextBox* b = rt::instance_first<oTextBox>();
    b->fully_typed() && b->current_delay() <= 0 ? confirm() : h.run(1);
  }
  ASSERT_TRUE(rt::instance_exists<oKeypad>()) << "the first choice takes a closer look";
  h.run(60);
  // key_in() turns a digit into a cell of three columns: '5' is index 4, column 1, row 1. The
  // wrong code comes first, while the keypad is open, and the right one follows without opening it
  // again.
  key_in("123456");
  EXPECT_TRUE(rt::instance_exists<oMazeDoor_Unmoving>()) << "a wrong code opens nothing";
  key_in(game::kKeypadAnswer);
  EXPECT_EQ(keypad->Text, "Keypad_After");
  h.run(2);
  // The cast gives null both when the id is gone and when the instance is still of another type,
  // so one assertion covers both.
  auto* swinging = dynamic_cast<oMazeDoor*>(rt::World::get().find_by_id(door));
  ASSERT_NE(swinging, nullptr) << "the vault door, changed in place, swings now";
  EXPECT_FALSE(rt::instance_exists<oMazeDoor_Unmoving>());
  // The scene has to be read to its end before the guard walks, and talk_to() below expects no box
  // to be open.
  ASSERT_TRUE(read_through());

  // Sixty frames are enough to pass the open door, half of the 120 given while it was shut, so the
  // earlier stop was the door and not a lack of time.
  EXPECT_GT(walk_south_from(176, 336, 60), door_y + 16) << "the guard walks into the vault";
  EXPECT_GT(swinging->image_angle, 45) << "the door swung open by the guard";

  box = talk_to(*keypad, kLookSouth);
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(box->Text, scene_pages("Keypad_After"));
  ASSERT_TRUE(read_through());
}

TEST_F(Location3, TheGagPostersScareComesSixtyFramesAfterItsPageAndOnlyOnce) {
  enter();
  oInteractionPoint* poster = point_keyed("FT_Klonkle");
  ASSERT_NE(poster, nullptr);
  EXPECT_EQ(poster->Height, 40);
  // screams() counts over the whole audio trace, so clearing it here makes the count start with
  // this poster.
  rt::audio::clear_trace();
  ASSERT_NE(talk_to(*poster, kLookWest), nullptr);
  EXPECT_EQ(poster->Text, "FT_KlonkleAlt") << "re-keyed as it opens";
  // Read to the last page; the gag is made by the closing page's action, which the box's end runs.
  // Frames that start with the gag made and end without its scream.
  int waited = 0;
  bool made = false, made_with_box_open = false;
  for (int f = 0; f < 2000 && screams() == 0; ++f) {
    // The key is tapped without confirm(), which would run a frame of its own that the count below
    // would miss.
    if (const oTextBox* b = rt::instance_first<oTextBox>(); b && b->fully_typed() && b->current_delay() <= 0)
      h.tap(game::input_binding(game::slot::Confirm));
    // had is read before the frame runs, so neither the frame that makes the gag nor the one that
    // screams is counted. Made in frame 100, it counts frames 101 to 160 and screams in frame 161.
    const bool had = rt::instance_exists<oKlonkleJumpscare>();
    h.run(1);
    if (!made && rt::instance_exists<oKlonkleJumpscare>()) {
      made = true;
      // A box still open on its last page is accepted; only a gag made while an earlier page shows
      // sets this.
      made_with_box_open = rt::instance_first<oTextBox>() && !rt::instance_first<oTextBox>()->on_last_page();
    }
    waited += had && screams() == 0;
  }
  ASSERT_TRUE(made);
  EXPECT_FALSE(made_with_box_open) << "made after its page";
  EXPECT_EQ(waited, 60);
  EXPECT_EQ(screams(), 1);
  h.run(30);
  EXPECT_FALSE(rt::instance_exists<oKlonkleJumpscare>());

  oTextBox* again = talk_to(*poster, kLookWest);
  ASSERT_NE(again, nullptr);
  EXPECT_EQ(again->Text, scene_pages("FT_KlonkleAlt"));
  ASSERT_TRUE(read_through());
  // 200 frames are well past the wait of 60, so a second gag would have had time to appear and
  // scream.
  h.run(200);
  EXPECT_FALSE(rt::instance_exists<oKlonkleJumpscare>());
  EXPECT_EQ(screams(), 1);
}

TEST_F(Location3, TheCameraLocksOnPippitAtSixtyFourAndOnJunkabelleAtEighty) {
  struct Case {
    const char* name;
    double heading;
    double look_height;
  };
  // The heading also decides the side on which talk_to() puts the guard, 72 from the point: south
  // of Pippit to look north, east of Junkabelle to look west.
  const Case cases[] = {{"Pippit", kLookNorth, 64}, {"Junkabelle", kLookWest, 80}};
  enter();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    oInteractionPoint* spot = point_keyed(c.name);
    ASSERT_NE(spot, nullptr);
    ASSERT_TRUE(spot->is<oInteraction_Animatronic>());
    EXPECT_EQ(spot->Height, c.look_height);
    ASSERT_NE(talk_to(*spot, c.heading), nullptr) << "within the reticle's reach from free floor";
    EXPECT_EQ(camera->LockOnTarget, spot->id());
    EXPECT_EQ(camera->LockZ, c.look_height);
    // The box is destroyed unread, since only the lock matters here, and it has to be gone before
    // the next talk_to().
    rt::instance_destroy_all<oTextBox>();
    h.run(2);
  }
}

TEST_F(Location3, EachTradingTierShowsItsSlotsEachADifferentAnimatronicOfTheThirdPool) {
  struct Case {
    std::vector<int> upgrades;
    size_t shown;
  };
  // Each tier is given alone, so a higher one must show its full number of slots without the lower
  // ones being owned.
  const Case cases[] = {{{}, 0},
                        {{static_cast<int>(Upgrade::BackdoorTrading)}, 1},
                        {{static_cast<int>(Upgrade::BackdoorTradingPlus)}, 2},
                        {{static_cast<int>(Upgrade::BackdoorTradingPlusPlus)}, 3}};
  const std::vector<int> pool = game::random_pool(3);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.shown);
    // The upgrades are set before the room is entered anew, so that its fresh slots are laid out
    // for this tier.
    global::Upgrades = c.upgrades;
    enter();
    const auto slots = rt::instances_of<oInteraction_AnimatronicRandom>();
    ASSERT_EQ(slots.size(), 3u) << "the pool has an animatronic for every slot";
    // A set drops duplicates, so a size of three proves that no two slots drew the same
    // animatronic.
    std::set<int> ids;
    size_t shown = 0;
    for (const oInteraction_AnimatronicRandom* s : slots) {
      ids.insert(s->AnimatronicID);
      EXPECT_NE(std::find(pool.begin(), pool.end(), s->AnimatronicID), pool.end()) << s->AnimatronicID;
      // Every slot exists at every tier. One that is not shown is moved to the hidden place, and a
      // slot at neither position is an error.
      const bool in_place = s->x == s->OriginalX && s->y == s->OriginalY;
      EXPECT_TRUE(in_place || (s->x == game::kHiddenSlotX && s->y == game::kHiddenSlotY));
      shown += in_place;
    }
    EXPECT_EQ(ids.size(), 3u) << "three different animatronics";
    EXPECT_EQ(shown, c.shown);
  }
}

TEST_F(Location3, TakingTheMaskOpensTheFourBoardedShortcutsAtOnceAndLeavesOnlyTheDazuvodezoAndTheExit) {
  enter();
  const int boards = rt::sprite_find("sMazeDecor_Boards");
  auto boarded = [&] {
    int n = 0;
    for (const oMazeWall_Flat* f : rt::instances_of<oMazeWall_Flat>()) n += f->Sprite == boards;
    return n;
  };
  ASSERT_EQ(boarded(), 4);
  // The count of all flats is taken beforehand, so that exactly four fewer afterwards proves that
  // nothing but the boards went.
  const size_t flats = rt::instances_of<oMazeWall_Flat>().size();
  // The arcade's shortcut to the pipe hall is boarded at y 272.
  EXPECT_LT(walk_south_from(896, 200, 60), 272 - 4);

  auto* dazuvodezo = rt::instance_first<oDazuvodezoProp>();
  ASSERT_NE(dazuvodezo, nullptr);
  // The mask is put into its hold by hand, and the scene is opened in a box made here, so the test
  // needs no salvages first.
  dazuvodezo->Holding = oDazuvodezoProp::kHoldingMask;
  auto* box = rt::instance_create_depth<oTextBox>(0, 0, 0);
  game::game_text(*box, "TakeMask");
  h.run(2);
  EXPECT_EQ(boarded(), 0) << "every boards flat in the same frame";
  EXPECT_EQ(rt::instances_of<oMazeWall_Flat>().size(), flats - 4) << "the fences stand";
  // Taking the mask brings out one enemy for each spawn point.
  EXPECT_EQ(rt::instance_number<oMazeEnemy>(), rt::instance_number<oEnemySpawnPoint>());
  ASSERT_TRUE(read_through());
  h.run(2);
  std::vector<std::string> keys;
  for (const oInteractionPoint* p : rt::instances_of<oInteractionPoint>()) keys.push_back(p->Text);
  std::sort(keys.begin(), keys.end());
  EXPECT_EQ(keys, (std::vector<std::string>{"Dazuvodezo_Active", "Escape"}));
  // The same walk as before, from y 200 for 60 frames, ended short of 268 when boarded and must
  // now pass 288.
  EXPECT_GT(walk_south_from(896, 200, 60), 272 + 16) << "through the arcade's shortcut";
}

}  // namespace
