// Location 1 played through the real frame loop with scripted input: the opening and the guide, the
// look heights of its spots, the hatchet and the boards, the BB figure, and the mask.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "dialogue/box/text_box.h"
#include "foundation/input_slots.h"
#include "foundation/save_data.h"
#include "freeroam/camera/camera_3d_maze.h"
#include "freeroam/dazuvodezo/dazuvodezo_prop.h"
#include "freeroam/dazuvodezo/escape_point.h"
#include "freeroam/interaction/animatronic_spot.h"
#include "freeroam/interaction/interaction_point.h"
#include "freeroam/interaction/reticle.h"
#include "freeroam/location_globals.h"
#include "freeroam/maze/floors.h"
#include "freeroam/maze/maze_wall.h"
#include "freeroam/maze/upright_pictures.h"
#include "rooms/game_boot.h"
#include "runtime/collision.h"
#include "runtime/gfx/sprite_registry.h"
#include "runtime/harness.h"
#include "runtime/platform.h"
#include "runtime/room.h"
#include "runtime/world.h"

namespace {

using game::oCamera3DMaze;
using game::oInteraction_Animatronic;
using game::oInteractionPoint;
using game::oTextBox;

// Each test boots its own game with its own save folder. camera stays null until enter(), or the
// test itself, fills it from the room, so face() needs a room entered first. The usual order is
// enter, through_opening, face, a few frames, then confirm: the opening's box has to be gone
// before a confirm can open a point's scene.
class Location1 : public ::testing::Test {
 protected:
  ~Location1() override { rt::remove_tree(dir); }
  void SetUp() override {
    // The forced system outlives the harness unless it is undone, so TearDown passes nullopt to
    // keep it from reaching the next test.
    rt::platform::force_system_type(rt::platform::System::Linux);
    ASSERT_TRUE(h.boot()) << h.error();
  }
  void TearDown() override {
    global::FreeRoamStart.clear();
    rt::platform::force_system_type(std::nullopt);
  }

  // Enters the location with the guard at (x, y) facing the heading, as the test aid puts him.
  void enter(double x, double y, double heading) {
    // The start is set before the room is entered and cleared straight after, so that a later room
    // entry in the same test is not placed by it.
    global::FreeRoamStart = {x, y, heading};
    h.goto_room("MinigameMaze_1");
    global::FreeRoamStart.clear();
    camera = rt::instance_first<oCamera3DMaze>();
    ASSERT_NE(camera, nullptr);
  }
  // Runs the opening scene to its end: the camera is free again.
  void through_opening() {
    h.run(1);
    ASSERT_TRUE(rt::instance_exists<oTextBox>()) << "the opening has begun";
    ASSERT_TRUE(confirm_through());
  }
  // Turns the guard to face the heading, level or looking down by pitch degrees.
  void face(double heading, double pitch = 0) {
    // The camera stores the opposite of the way it looks: facing 270, toward +y, is stored as 90,
    // and facing 180, toward -x, as 0. Value and target are set together so that the view is there
    // at once; with the target alone changed, the guard would still be turning when the reticle is
    // used.
    camera->CameraRotationH = camera->CameraRotationHTarget = heading - 180;
    camera->CameraRotationV = camera->CameraRotationVTarget = pitch;
  }
  void confirm() {
    h.tap(game::input_binding(game::slot::Confirm));
    h.run(1);
  }
  // Confirms each page once it is typed until no box is left; true when none is.
  bool confirm_through(int frames = 4000) {
    // The limit counts turns of the loop, not game frames, since a turn that confirms runs a
    // further frame. It ends the wait on a box that never closes, and the return value then
    // reports false.
    for (int f = 0; f < frames && rt::instance_exists<oTextBox>(); ++f) {
      h.run(1);
      // The box is looked up again after every frame because that frame may have closed it, which
      // is why it can be null here although the loop's condition held.
      const oTextBox* box = rt::instance_first<oTextBox>();
      if (box && box->fully_typed()) confirm();
    }
    return !rt::instance_exists<oTextBox>();
  }
  static oInteractionPoint* keyed(const std::string& text) {
    // The first match wins. The second search asks the world itself for the points, and null means
    // that neither search found the key, which the tests take as proof that a point is gone.
    for (oInteractionPoint* p : rt::instances_of<oInteractionPoint>())
      if (p->Text == text) return p;
    for (rt::Instance* i : rt::World::get().collect(oInteractionPoint::static_type()))
      if (static_cast<oInteractionPoint*>(i)->Text == text) return static_cast<oInteractionPoint*>(i);
    return nullptr;
  }
  static int board_flats() {
    const int boards = rt::sprite_find("sMazeDecor_Boards");
    int n = 0;
    for (const game::oMazeWall_Flat* f : rt::instances_of<game::oMazeWall_Flat>()) n += f->Sprite.id == boards;
    return n;
  }

  // dir has to stay declared above h: members are initialised in declaration order, and the
  // harness's options read dir.
  std::string dir = rt::make_temp_dir("ng-location1-");
  rt::Harness h{game::boot(), [this] {
                  rt::Harness::Options o;
                  o.save_dir = dir;
                  return o;
                }()};
  oCamera3DMaze* camera = nullptr;
};

TEST_F(Location1, TheRoomStartsOnNightOneAndTheOpeningRekeysTheGuideAndEndsLookingAtIt) {
  // Any night but the first would do: the check after goto_room then proves that entering the room
  // sets the night, not that it was one already.
  global::Night = 3;
  h.goto_room("MinigameMaze_1");
  EXPECT_EQ(global::Night, game::NightValue(1)) << "before the camera's first step";
  camera = rt::instance_first<oCamera3DMaze>();
  rt::Instance* guide = nullptr;
  // The guide is found by its number, not its key, because the first frame changes the key.
  for (oInteraction_Animatronic* s : rt::instances_of<oInteraction_Animatronic>())
    if (s->AnimatronicID == 49) guide = s;
  ASSERT_NE(guide, nullptr);
  h.run(1);
  EXPECT_EQ(static_cast<oInteractionPoint*>(guide)->Text, "PsychicFriendGrumwald_Leave");
  EXPECT_EQ(camera->LockY, camera->y + 128) << "the opening first looks ahead, toward +y";
  bool on_guide = false;
  // This is confirm_through() written out, so that the lock can be sampled after the frame of each
  // turn. on_guide latches: target and height must agree in the same frame, but one such frame is
  // enough, as other pages may look elsewhere.
  for (int f = 0; f < 4000 && rt::instance_exists<oTextBox>(); ++f) {
    h.run(1);
    on_guide = on_guide || (camera->LockOnTarget == guide->id() && camera->LockZ == 24);
    const oTextBox* box = rt::instance_first<oTextBox>();
    if (box && box->fully_typed()) confirm();
  }
  EXPECT_TRUE(on_guide) << "a page of the opening locks the view on the guide at its height";
  EXPECT_FALSE(rt::instance_exists<oTextBox>());
}

TEST_F(Location1, EachSpotLooksAtTheHeightOfItsAnimatronic) {
  // No frame is run before the points are read. The first frame of the opening would re-key the
  // guide from its Intro key to its Leave key, and the last case would find nothing.
  h.goto_room("MinigameMaze_1");
  struct Case {
    const char* key;
    double height;
  } cases[] = {{"Withered Tobbin", 96}, {"Withered Skarvo", 96}, {"Endoskeleton", 96}, {"Coilwick", 40},
               {"BB_1-1", 40},          {"Withered Zibbet", 64}, {"Withered Vimsy", 64}, {"Golden Tobbin", 48},
               {"PsychicFriendGrumwald_Intro", 24}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key);
    const oInteractionPoint* p = keyed(c.key);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->Height, c.height);
  }
}

TEST_F(Location1, FromBeyondSixtyFourTheHatchetStaysAndTheBoardsOnlyTalk) {
  // The hatchet's point lies at x 400, so 476 is near enough for the reticle but beyond the 64 at
  // which the hatchet can be taken.
  enter(476, 248, 180);  // 76 east of the hatchet's point, facing it
  through_opening();
  face(180);
  h.run(3);
  confirm();
  ASSERT_TRUE(rt::instance_exists<oTextBox>()) << "the reticle reached the point";
  ASSERT_TRUE(confirm_through());
  // The extra frames give a removal time to happen, so that the checks do not pass merely by
  // looking too early.
  h.run(2);
  EXPECT_TRUE(rt::instance_exists<game::oMazeFloorDecoration_Hatchet>());
  ASSERT_NE(keyed("FT_Hatchet"), nullptr);

  // The guard is moved within the same room instead of entering it again, so what happened at the
  // hatchet still holds at the boards.
  camera->x = 1768;  // in the corridor, 72 east of the boards' point, facing it
  camera->y = 528;
  face(180);
  h.run(3);
  confirm();
  ASSERT_TRUE(rt::instance_exists<oTextBox>()) << "the reticle reached the boards";
  ASSERT_TRUE(confirm_through());
  h.run(2);
  EXPECT_EQ(board_flats(), 1);
  EXPECT_NE(keyed("FT_SafeRoomBoards"), nullptr);
}

TEST_F(Location1, WithinSixtyFourTheHatchetIsTakenThenTheBoardsBreakAndTheirPointGoes) {
  // 440 - 400 = 40, inside the 64 that the previous test stays out of.
  enter(440, 248, 180);  // 40 east of the hatchet's point
  through_opening();
  face(180, 56);  // looking down, so that the reticle's march ends on the point
  h.run(3);
  confirm();
  ASSERT_TRUE(rt::instance_exists<oTextBox>());
  ASSERT_TRUE(confirm_through());
  h.run(2);
  EXPECT_FALSE(rt::instance_exists<game::oMazeFloorDecoration_Hatchet>());
  EXPECT_EQ(keyed("FT_Hatchet"), nullptr);

  // This is the very place from which the boards only talked in the previous test. The distance of
  // 72 is unchanged, so it is the taken hatchet that makes them break, and the hatchet has to come
  // first.
  camera->x = 1768;  // in the corridor, 72 east of the boards' point, facing it
  camera->y = 528;
  face(180);
  h.run(3);
  confirm();
  ASSERT_TRUE(rt::instance_exists<oTextBox>());
  ASSERT_TRUE(confirm_through());
  h.run(2);
  EXPECT_EQ(board_flats(), 0) << "the boards broke";
  EXPECT_EQ(keyed("FT_SafeRoomBoards"), nullptr);
}

TEST_F(Location1, TheBBFigureReadsTalkAndItsBoxClosesAtOnce) {
  enter(272, 330, 270);  // north of the figure, facing it
  through_opening();
  face(270);
  h.run(20);
  const auto* reticle = rt::instance_first<game::oCamera3DMaze_Cursor>();
  ASSERT_NE(reticle, nullptr);
  EXPECT_EQ(reticle->Text, "Talk");
  confirm();
  const oTextBox* box = rt::instance_first<oTextBox>();
  ASSERT_NE(box, nullptr) << "a box opens";
  // A page passes when it is empty or holds spaces alone, since find_first_not_of returns npos for
  // both.
  for (const std::string& page : box->Text)
    EXPECT_EQ(page.find_first_not_of(' '), std::string::npos) << "it shows nothing: " << page;
  int frames = 0;
  // No input is sent here. The cap of 600 lets a box that stays open fail the check below instead
  // of hanging the test.
  for (; frames < 600 && rt::instance_exists<oTextBox>(); ++frames) h.run(1);
  EXPECT_LT(frames, 30) << "and closes at once, with no input, as its empty last page fades";
  // The point survives its scene with the same key.
  EXPECT_NE(keyed("BB_1-1"), nullptr);
}

TEST_F(Location1, WithTheMaskTakenOnlyTheDazuvodezoAndTheExitRemainAndTheBoardsAreGone) {
  enter(976, 1000, 270);  // in the backstage, before the Dazuvodezo
  through_opening();
  // The question is built by hand to reach the TakeMask scene without the salvages that would lead
  // to it. It has a single option, so a plain confirm picks it.
  auto* box = rt::instance_create_depth<oTextBox>(0, 0, 0);
  box->add_page("", "");
  box->add_page("Well?", "");
  box->add_option("Take it", "TakeMask");
  box->add_page("", "");
  h.run(1);
  // 99 lies past the five characters of "Well?", so the page counts as typed and the confirm goes
  // to the choice.
  box->TextDrawChar = 99;
  confirm();
  h.run(2);
  std::vector<std::string> left;
  // Collecting by the base type also brings in the derived points, and alive() drops those already
  // destroyed. The names are sorted below because the order of collection is no part of what is
  // tested.
  for (rt::Instance* i : rt::World::get().collect(oInteractionPoint::static_type()))
    if (i->alive()) left.push_back(i->object_name());
  std::sort(left.begin(), left.end());
  EXPECT_EQ(left, (std::vector<std::string>{"oDazuvodezoProp", "oInteraction_Escape"}));
  // The hatchet was never taken in this test, so the boards went because of the mask.
  EXPECT_EQ(board_flats(), 0);
}

// Two salvages, then the guide lets the guard go: the results, then the next night's opening.
TEST_F(Location1, TwoSalvagesThenTheGuideLeadsToTheResultsAndTheSecondNight) {
  // The difficulty is set before the room is entered, as the quota is expected to be in place once
  // the opening has been read.
  global::Difficulty = 1;  // a quota of two
  enter(208, 940, 270);    // before Withered Zibbet in the parts room
  through_opening();
  EXPECT_EQ(global::SalvageQuota, 2);
  struct Stop {
    const char* key;
    double x, y, heading;
  } stops[] = {{"Withered Zibbet", 208, 940, 270}, {"Withered Vimsy", 272, 650, 270}};
  for (const Stop& s : stops) {
    SCOPED_TRACE(s.key);
    camera->x = s.x;
    camera->y = s.y;
    face(s.heading);
    h.run(3);
    confirm();
    ASSERT_TRUE(rt::instance_exists<oTextBox>());
    ASSERT_TRUE(confirm_through());  // "Yes" is the first choice
    h.run(2);
    EXPECT_EQ(keyed(s.key), nullptr) << "the salvaged animatronic's spot went";
  }
  // Two salvages meet the quota of two, which is what the talk with the guide below depends on.
  EXPECT_EQ(global::SalvagesCurrent.size(), 2u);
  camera->x = 976;
  camera->y = 110;
  face(270);
  h.run(3);
  confirm();
  ASSERT_TRUE(rt::instance_exists<oTextBox>()) << "the guide talks";
  bool results = false;
  // The loop watches for the results on the way, since that room has been left again by the time
  // NightOpening ends it. Text boxes are confirmed once typed; the results room also gets a press
  // every 30 turns, box or no box, so that it moves on.
  for (int f = 0; f < 6000 && rt::room_name() != "NightOpening"; ++f) {
    h.run(1);
    results = results || rt::room_name() == "SalvageResults";
    const oTextBox* box = rt::instance_first<oTextBox>();
    if ((box && box->fully_typed()) || (rt::room_name() == "SalvageResults" && f % 30 == 0))
      h.tap(game::input_binding(game::slot::Confirm));
  }
  EXPECT_TRUE(results) << "the visit ended in the results";
  EXPECT_EQ(rt::room_name(), "NightOpening");
  EXPECT_EQ(global::Night, game::NightValue(2));
  EXPECT_EQ(global::StartRoom, rt::rooms::index_of("NightOpening")) << "saved so that Continue opens it";
}

// The guard walks, turning, through each room of the location, crouching through the vents: the walls
// keep him inside the map and out of every wall block.
TEST_F(Location1, TheGuardWalksThroughEveryRoomAndNeverIntoAWall) {
  enter(976, 80, 270);
  through_opening();
  struct Room {
    const char* name;
    double x, y;
    bool crouch;
  } rooms[] = {{"lobby", 976, 120, false},     {"hall", 960, 400, false},      {"arcade", 180, 320, false},
               {"men's room", 90, 700, false},  {"west vent", 80, 790, true},  {"parts room", 180, 960, false},
               {"backstage", 900, 960, false}, {"east vent", 1520, 790, true}, {"kitchen", 1700, 1000, false},
               {"office", 1700, 330, false},    {"corridor", 1650, 500, false}, {"boarded room", 1700, 680, false}};
  const int up = game::input_binding(game::slot::Up), sneak = game::input_binding(game::slot::Sneak);
  for (const Room& r : rooms) {
    SCOPED_TRACE(r.name);
    camera->x = r.x;
    camera->y = r.y;
    // Sneak is held before the first frame at the new place, so the guard is never upright inside
    // a vent.
    if (r.crouch) h.press(sneak);
    h.press(up);
    for (int f = 0; f < 120; ++f) {
      // Only the target moves, 3 degrees a frame: 120 frames make 360, so the guard is steered
      // through a full circle while walking and pushes toward every side of the room.
      camera->CameraRotationHTarget += 3;
      h.run(1);
      // The overlap is tested at the guard's own position after each frame, so even a single frame
      // inside a wall fails and its number is printed.
      ASSERT_FALSE(rt::place_meeting<game::oMazeWall>(*camera, camera->x, camera->y)) << f;
      // The map is 1920 by 1152, and the guard has to stay more than 32 inside each edge: x
      // between 32 and 1888, y between 32 and 1120.
      ASSERT_GT(camera->x, 32);
      ASSERT_LT(camera->x, 1920 - 32);
      ASSERT_GT(camera->y, 32);
      ASSERT_LT(camera->y, 1152 - 32);
    }
    // Both keys are let go before the next room, or a crouch from a vent would carry over into a
    // room meant to be walked upright.
    h.release(up);
    if (r.crouch) h.release(sneak);
    h.run(10);
  }
}

}  // namespace
