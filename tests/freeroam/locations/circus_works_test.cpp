// The circus rental works, the fifth salvage location, played through its own room: the opening turning
// to the guide, what the location lacks (no Dazuvodezo, exit, lock or stairs), the looks at each
// animatronic under the raised ceiling, a gift that only the shop keeper takes, and the six salvageable
// animatronics filling the largest quota with the guide's leave as the way out.
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "dialogue/box/scene_helpers.h"
#include "dialogue/box/text_box.h"
#include "foundation/animatronic_ids.h"
#include "foundation/input_slots.h"
#include "foundation/save_data.h"
#include "freeroam/camera/camera_3d_maze.h"
#include "freeroam/dazuvodezo/dazuvodezo_prop.h"
#include "freeroam/dazuvodezo/escape_point.h"
#include "freeroam/interaction/animatronic_spot.h"
#include "freeroam/interaction/interaction_point.h"
#include "freeroam/interaction/random_slot.h"
#include "freeroam/location_globals.h"
#include "freeroam/maze/doors.h"
#include "freeroam/maze/floors.h"
#include "freeroam/maze/load_zones.h"
#include "freeroam/props/stairs.h"
#include "freeroam/shop/interaction_shop.h"
#include "freeroam/wipe/transition_minigame.h"
#include "freeroam/maze_rig.h"
#include "roster/descriptions.h"
#include "roster/salvage_data.h"
#include "runtime/math.h"
#include "runtime/world.h"

namespace {

using game::oCamera3DMaze;
using game::oInteraction_Animatronic;
using game::oInteractionPoint;
using game::oTextBox;

// The tests below compare h.room() with this name, so a test that expects to stay in the location
// fails if a scene has sent the guard elsewhere.
constexpr const char* kRoom = "MinigameMaze_5";

// Enters the real room afresh for each test and offers helpers that act only through the guard's
// position, the view and tapped keys. The usual chain is stand_facing, confirm, to_options,
// choose, then close_boxes. The opening scene is still up when SetUp ends, so a test that wants to
// use a spot calls skip_opening first.
class CircusWorks : public mazetest::MazeRig {
 protected:
  void SetUp() override {
    MazeRig::SetUp();
    // Difficulty and the carried-over run state are set before the room is entered. The quota test
    // reads SalvageQuota after entry and expects the value for difficulty 3.
    global::Difficulty = 3;
    global::SalvagesCurrent.clear();
    global::HasGift = false;
    global::Guard = 0;
    h.goto_room(kRoom);
    h.run(1);
    ASSERT_EQ(h.room(), kRoom);
    // The camera can only be looked up once the room exists. A fatal failure here keeps the test
    // body from running, so the tests use the pointer without checking it again.
    camera = rt::instance_first<oCamera3DMaze>();
    ASSERT_NE(camera, nullptr) << "the room places the guard";
  }
  // Closes the opening scene at once, as if read to its end.
  void skip_opening() {
    // Destroying the box answers nothing and confirms no page. The guide already carries its
    // "PsychicFriendGrumwald_Leave" key afterwards, and the look height test finds it by that key.
    for (oTextBox* b : rt::instances_of<oTextBox>()) rt::instance_destroy(b);
    h.run(1);
  }
  // Matches the whole key and gives the first hit, or null once the spot is gone.
  oInteraction_Animatronic* spot(const std::string& key) {
    for (auto* s : rt::instances_of<oInteraction_Animatronic>())
      if (s->Text == key) return s;
    return nullptr;
  }
  // Searches by ID because the opening changes the guide's Text, so a lookup by key would depend
  // on when it is made.
  oInteraction_Animatronic* guide() {
    for (auto* s : rt::instances_of<oInteraction_Animatronic>())
      if (s->AnimatronicID == game::anim::Salvage) return s;
    return nullptr;
  }
  // Stands the guard level at (x, y), facing the instance.
  void stand_facing(const rt::Instance& at, double x, double y) {
    camera->x = x;
    camera->y = y;
    // The camera looks toward its rotation plus 180. Standing 68 along +x of a spot, the direction
    // to it is 180, so the rotation becomes 0. Standing 68 along -y of it, the direction is 270
    // and the rotation 90. Setting the target to the same value leaves no turn to ease through.
    camera->CameraRotationH = camera->CameraRotationHTarget = rt::point_direction(x, y, at.x, at.y) - 180;
    camera->CameraRotationV = camera->CameraRotationVTarget = 0;
    // The reticle has to catch up with the new place and heading before a confirm can reach the
    // spot.
    h.run(2);
  }
  void confirm() {
    h.tap(game::input_binding(game::slot::Confirm));
    h.run(1);
  }
  // Pages through the open box until its options show, confirming each typed page.
  oTextBox* to_options(int max_frames = 6000) {
    oTextBox* box = rt::instance_first<oTextBox>();
    for (int f = 0; f < max_frames && box && rt::instance_exists(box->id()); ++f) {
      // The options belong to page TextPageNumber - 2. With a TextPageNumber of 5, pages below 3
      // are confirmed and the box is handed back at page 3, once its text is fully typed.
      if (box->TextPage >= box->TextPageNumber - 2 && box->TextOptionNumber > 0 && box->fully_typed()) return box;
      h.run(1);
      // The page is tested again because the frame just run may have moved the box on. Confirming
      // on the options' page would take whichever option is selected.
      if (box->fully_typed() && box->TextPage < box->TextPageNumber - 2) confirm();
    }
    // Reached when the box closed or the frames ran out. A box returned from here need not show
    // options; choose then finds no link and returns false, which fails the caller's assertion.
    return rt::instance_exists<oTextBox>() ? rt::instance_first<oTextBox>() : nullptr;
  }
  // Confirms through every page until no box is open.
  void close_boxes(int max_frames = 6000) {
    for (int f = 0; f < max_frames && rt::instance_exists<oTextBox>(); ++f) {
      h.run(1);
      // The box is looked up again because the frame just run may have closed it. Options get no
      // special treatment: a confirm on them takes the current one, so choose must come first
      // where the answer matters.
      if (rt::instance_exists<oTextBox>() && rt::instance_first<oTextBox>()->fully_typed()) confirm();
    }
  }
  // Moves the box's choice to the option that leads to link and confirms it; false without one.
  bool choose(oTextBox* box, const std::string& link) {
    int at = -1;
    for (int i = 0; i < box->TextOptionNumber; ++i)
      if (box->TextOptionLink[i] == link) at = i;
    if (at < 0) return false;
    // Only Down is tapped, one step per round, and the position is read back each time, so the
    // starting option does not matter to the caller.
    while (box->TextOptionPosition != at) {
      h.tap(game::input_binding(game::slot::Down));
      h.run(1);
    }
    confirm();
    return true;
  }

  oCamera3DMaze* camera = nullptr;
};

TEST_F(CircusWorks, TheOpeningIsTheFifthLocationsAndItsFirstPageTurnsTheViewToTheGuide) {
  EXPECT_EQ(global::Night.number, 5);
  EXPECT_EQ(camera->location(), 5);
  // Palette rows count from 0, so location 5 uses row 4.
  EXPECT_EQ(camera->CurrentPalette, 4);
  EXPECT_EQ(camera->LockX, camera->x) << "the view first looks ahead along +y";
  EXPECT_EQ(camera->LockY, camera->y + 128);
  oTextBox* box = rt::instance_first<oTextBox>();
  ASSERT_NE(box, nullptr) << "the opening scene opened at the first step";
  oInteraction_Animatronic* g = guide();
  ASSERT_NE(g, nullptr);
  EXPECT_EQ(g->Text, "PsychicFriendGrumwald_Leave") << "the opening re-keys the guide";
  // The loop stops as soon as page 2 is reached, while the box is still open, because the lock on
  // the guide is checked during the scene.
  for (int f = 0; f < 2000 && box->TextPage < 2; ++f) {
    h.run(1);
    if (box->fully_typed()) confirm();
  }
  EXPECT_EQ(camera->LockOnTarget, g->id());
  EXPECT_EQ(camera->LockX, g->x);
  EXPECT_EQ(camera->LockY, g->y);
  EXPECT_EQ(camera->LockZ, 24) << "the guide's look height";
}

TEST_F(CircusWorks, TheLocationHasNoDazuvodezoExitLockStairsOrRandomSlots) {
  EXPECT_EQ(rt::instance_number<game::oDazuvodezoProp>(), 0);
  EXPECT_EQ(rt::instance_number<game::oInteraction_Escape>(), 0);
  EXPECT_EQ(rt::instance_number<game::oMazeDoor_Unmoving>(), 0) << "no locked door";
  EXPECT_EQ(rt::instance_number<game::oMazeProp_Stairs>(), 0);
  EXPECT_EQ(rt::instance_number<game::oInteraction_AnimatronicRandom>(), 0);
  EXPECT_EQ(rt::instance_number<game::oInteraction_Shop>(), 1);
  const std::set<std::string> absent = {"Dazuvodezo", "Escape", "GoUpstairs", "GoDownstairs", "Box"};
  for (auto* p : rt::instances_of<oInteractionPoint>()) {
    EXPECT_EQ(absent.count(p->Text), 0u) << p->Text;
    // rfind with position 0 can match only at the start, so this rejects every key beginning with
    // "Lock", whatever follows. The set above catches whole keys only.
    EXPECT_EQ(p->Text.rfind("Lock", 0), std::string::npos) << "no lock point: " << p->Text;
  }
  // One floor: every floor piece lies at 0, or at 128 as a low room's ceiling, under the raised one.
  EXPECT_EQ(game::maze_ceiling_height(), 192);
  for (auto* f : rt::instances_of<game::oMazeFloor>()) EXPECT_TRUE(f->Height == 0 || f->Height == 128) << f->Height;
  // The zones, if a room places any, hide nothing: no table names this room.
  for (auto* z : rt::instances_of<game::oLoadZone>()) EXPECT_TRUE(z->UnloadZones.empty());
}

TEST_F(CircusWorks, EachAnimatronicLocksTheViewAtItsLookHeightBelowTheRaisedCeiling) {
  skip_opening();
  struct Case {
    const char* key;
    double dx, dy;  // where the guard stands, from the spot
    double height;
  };
  // The offsets pick the side the guard looks from. Snerkle's (0, 68) puts the guard on the +y
  // side looking along -y, while Hexlark's (-68, 0) looks along +x.
  const Case cases[] = {
      {"Doravel", 0, -68, 120},        {"Jollock Tobbin", 0, -68, 112}, {"Jollock Skarvo", -68, 0, 104},
      {"Carnivelle", 0, -68, 88},      {"Hexlark", -68, 0, 80},         {"Snerkle", 0, 68, 56},
      {"PsychicFriendGrumwald_Leave", 0, -68, 24},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key);
    oInteraction_Animatronic* s = spot(c.key);
    ASSERT_NE(s, nullptr);
    stand_facing(*s, s->x + c.dx, s->y + c.dy);
    // stand_facing has run two frames since placing the guard, so an x that still matches shows
    // that nothing pushed the guard sideways.
    EXPECT_EQ(camera->x, s->x + c.dx) << "the guard stands on free floor there";
    confirm();
    ASSERT_TRUE(rt::instance_exists<oTextBox>()) << "the reticle reached the spot";
    EXPECT_EQ(camera->LockOnTarget, s->id());
    EXPECT_EQ(camera->LockZ, c.height);
    EXPECT_LT(camera->LockZ, game::maze_ceiling_height());
    // The box is destroyed, not answered, so no salvage is made and the remaining spots are still
    // there for the next cases.
    for (oTextBox* b : rt::instances_of<oTextBox>()) rt::instance_destroy(b);
    h.run(2);
  }
}

TEST_F(CircusWorks, AWonGiftGoesOnlyToTheShopKeeperAndTheGuideWillNotLeaveWithIt) {
  skip_opening();
  global::HasGift = true;
  // The guide keeps the guard while the gift is held.
  oInteraction_Animatronic* g = guide();
  ASSERT_NE(g, nullptr);
  stand_facing(*g, g->x, g->y - 68);
  confirm();
  oTextBox* box = rt::instance_first<oTextBox>();
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(box->TextOptionNumber, 0) << "no way to leave with the gift";
  // With no options in this scene, confirming through to the end cannot pick an answer.
  close_boxes();
  EXPECT_EQ(h.room(), kRoom);
  EXPECT_TRUE(global::HasGift);
  // The keeper buys it.
  auto* keeper = rt::instance_first<game::oInteraction_Shop>();
  ASSERT_NE(keeper, nullptr);
  stand_facing(*keeper, keeper->x + 68, keeper->y);
  const double earnings = global::RunEarnings;
  confirm();
  box = to_options();
  ASSERT_NE(box, nullptr) << "the keeper's scene opened";
  ASSERT_TRUE(choose(box, "Shop_Gift")) << "the keeper asks for the gift";
  // The first choice leads on to a second question, so the box is fetched again before accepting.
  box = to_options();
  ASSERT_NE(box, nullptr);
  ASSERT_TRUE(choose(box, "Shop_GiftAccept"));
  h.run(2);
  close_boxes();
  EXPECT_FALSE(global::HasGift);
  EXPECT_GT(global::RunEarnings, earnings) << "the gift was paid for";
}

TEST_F(CircusWorks, TheSixSalvageableAnimatronicsMeetTheLunaticQuotaAndTheGuideLetsTheGuardGo) {
  skip_opening();
  EXPECT_EQ(global::SalvageQuota, 4) << "difficulty 3's quota";
  std::vector<oInteraction_Animatronic*> salvageable;
  for (auto* s : rt::instances_of<oInteraction_Animatronic>())
    if (!s->is<game::oInteraction_Shop>() && s->AnimatronicID != game::anim::Salvage) salvageable.push_back(s);
  ASSERT_EQ(salvageable.size(), 6u);
  for (auto* s : salvageable) {
    EXPECT_EQ(s->Text, game::display_name(s->AnimatronicID)) << "keyed by its display name";
    EXPECT_FALSE(game::is_scrap_animatronic(s->AnimatronicID)) << s->Text;
  }
  struct Approach {
    const char* key;
    double dx, dy;
  };
  // Four of the six are enough for the quota of 4; Jollock Tobbin and Hexlark stay. Each is
  // approached from the same side as in the look height test.
  const Approach order[] = {{"Doravel", 0, -68}, {"Jollock Skarvo", -68, 0}, {"Carnivelle", 0, -68},
                            {"Snerkle", 0, 68}};
  for (const Approach& a : order) {
    SCOPED_TRACE(a.key);
    oInteraction_Animatronic* s = spot(a.key);
    ASSERT_NE(s, nullptr);
    // The id is kept because the spot is gone by the end of the round, when only the id can still
    // be asked about.
    const rt::InstanceId id = s->id();
    stand_facing(*s, s->x + a.dx, s->y + a.dy);
    confirm();
    oTextBox* box = to_options();
    ASSERT_NE(box, nullptr);
    ASSERT_TRUE(choose(box, "Salvage_Yes"));
    close_boxes();
    h.run(2);
    EXPECT_FALSE(rt::instance_exists(id)) << "a salvaged spot goes";
  }
  EXPECT_EQ(global::SalvagesCurrent.size(), 4u);
  oInteraction_Animatronic* g = guide();
  ASSERT_NE(g, nullptr);
  stand_facing(*g, g->x, g->y - 68);
  confirm();
  oTextBox* box = to_options();
  ASSERT_NE(box, nullptr);
  ASSERT_TRUE(choose(box, "PsychicFriendGrumwald_Quit")) << "with the quota met the guide offers the way out";
  close_boxes();
  // The room change is not immediate, so up to 600 frames are allowed for it.
  EXPECT_TRUE(h.run_until([&] { return h.room() == "SalvageResults"; }, 600));
}

}  // namespace
