// The house in the woods played through the real room and its scenes, with scripted input: the opening's
// look, the stairs up and straight back down, the box's word releasing the cast figure beside it, what
// the mask leaves, and the heights the camera locks at.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "dialogue/box/text_box.h"
#include "foundation/animatronic_ids.h"
#include "foundation/input_slots.h"
#include "freeroam/dazuvodezo/dazuvodezo_prop.h"
#include "freeroam/interaction/animatronic_spot.h"
#include "freeroam/interaction/interaction_barrier.h"
#include "freeroam/interaction/interaction_point.h"
#include "freeroam/interaction/reticle.h"
#include "freeroam/location_globals.h"
#include "freeroam/lock_answers.h"
#include "freeroam/locks/keyboard_input.h"
#include "freeroam/maze/upright_pictures.h"
#include "freeroam/maze_rig.h"
#include "runtime/collision.h"
#include "runtime/math.h"
#include "scenes/stairs_arcade_lock_scenes.h"

namespace {

using game::oCamera3DMaze_Cursor;
using game::oInteraction_Animatronic;
using game::oInteractionPoint;
using game::oTextBox;

class House : public mazetest::MazeRig {
 protected:
  void SetUp() override {
    MazeRig::SetUp();
    global::Difficulty = 2;
    global::SalvagesCurrent.clear();
    h.goto_room("MinigameMaze_4");
    h.run(1);
    camera = rt::instance_first<mazetest::oCamera3DMaze>();
    ASSERT_NE(camera, nullptr) << "the room places the location camera";
  }

  // The one live point carrying the key.
  static oInteractionPoint* point(const std::string& key) {
    oInteractionPoint* found = nullptr;
    for (oInteractionPoint* p : rt::instances_of<oInteractionPoint>())
      if (p->Text == key) {
        EXPECT_EQ(found, nullptr) << "two points carry \"" << key << "\"";
        found = p;
      }
    return found;
  }
  static oTextBox* box() { return rt::instance_first<oTextBox>(); }
  void confirm() {
    h.tap(game::input_binding(game::slot::Confirm));
    h.run(1);
  }
  // Confirms each page once it is typed until no box is left; true when none is.
  bool close_boxes(int frames = 6000) {
    for (int f = 0; f < frames && box(); ++f) {
      h.run(1);
      if (box() && box()->fully_typed() && box()->current_delay() <= 0) confirm();
    }
    return !box();
  }
  // Reads the open box up to its question and takes its first answer.
  void answer_first(int frames = 4000) {
    for (int f = 0; f < frames; ++f) {
      oTextBox* b = box();
      ASSERT_NE(b, nullptr) << "the box closed before its question";
      h.run(1);
      if (!b->fully_typed() || b->current_delay() > 0) continue;
      const bool at_question = b->TextPage >= b->TextPageNumber - 2 && b->TextOptionNumber > 0;
      confirm();
      if (at_question) return;
    }
    FAIL() << "no question came";
  }
  // The heading that faces the map point from where the guard stands (it looks toward heading + 180).
  double heading_to(double x, double y) const {
    return std::atan2(-(y - camera->y), x - camera->x) * 180 / rt::kPi - 180;
  }
  void face(double heading) {
    camera->CameraRotationH = camera->CameraRotationHTarget = heading;
    camera->CameraRotationV = camera->CameraRotationVTarget = 0;
  }
  // Puts the guard on free floor the reticle's reach from the point (or a little nearer), facing it, and
  // waits for the reticle to rest on it; true when it does.
  bool stand_before(const rt::Instance& p) {
    const double dirs[4][2] = {{0, 1}, {0, -1}, {1, 0}, {-1, 0}};
    const double reach = oCamera3DMaze_Cursor::reach_steps(0);
    for (double d : {reach, reach - 8, reach - 16, reach - 24})
      for (const auto& dir : dirs) {
        const double x = p.x + dir[0] * d, y = p.y + dir[1] * d;
        if (rt::place_meeting<game::oMazeWallParent>(*camera, x, y) ||
            rt::collision_line(x, y, p.x, p.y, game::oInteractionBarrier::static_type()))
          continue;
        camera->x = x, camera->y = y;
        camera->LockOnTarget = rt::noone;
        face(heading_to(p.x, p.y));
        h.run(3);
        auto* reticle = rt::instance_first<oCamera3DMaze_Cursor>();
        if (reticle && reticle->nearest_point() == &p && reticle->overlaps(p)) return true;
      }
    return false;
  }
  // The guard's scene at a point, as confirm opens it there.
  oTextBox* use(const std::string& key) {
    oInteractionPoint* p = point(key);
    if (!p) {
      ADD_FAILURE() << "no point \"" << key << "\"";
      return nullptr;
    }
    if (!stand_before(*p)) {
      ADD_FAILURE() << "the reticle cannot rest on \"" << key << "\"";
      return nullptr;
    }
    confirm();
    return box();
  }
  // Walks forward (toward the heading + 180) until within d of the point or the frames run out.
  void walk_to(const rt::Instance& p, double d, int frames = 900) {
    const int key = game::input_binding(game::slot::Up);
    h.press(key);
    for (int f = 0; f < frames && std::hypot(camera->x - p.x, camera->y - p.y) > d; ++f) h.run(1);
    h.release(key);
    h.run(1);
  }
  // The headings in the frames before and after the stairs move the guard (who then stands there once
  // every box has closed).
  struct Move {
    double heading_before = 0, heading_after = 0;
  };
  Move ride_stairs(int frames = 2000) {
    Move m;
    bool moved = false;
    for (int f = 0; f < frames && box(); ++f) {
      const double x = camera->x, y = camera->y, heading = camera->CameraRotationH;
      if (box()->fully_typed() && box()->current_delay() <= 0)
        confirm();
      else
        h.run(1);
      if (!moved && std::hypot(camera->x - x, camera->y - y) > 32) {
        moved = true;
        m.heading_before = heading;
        m.heading_after = camera->CameraRotationH;
      }
    }
    EXPECT_TRUE(moved) << "the stairs moved the guard";
    EXPECT_FALSE(box()) << "every box closed";
    h.run(1);
    return m;
  }
  // How far the view may ease toward a held lock in one frame.
  static constexpr double kEase = 1;

  // Clicks the letter keyboard's keys of the word, then "Enter", a few frames each.
  void type_word(const std::string& word) {
    static const std::string order = "QWERTYUIOPASDFGHJKLZXCVBNM";
    std::vector<int> keys;
    for (char ch : word) keys.push_back(static_cast<int>(order.find(ch)));
    keys.push_back(game::oKeyboardInput::kEnter);
    for (int k : keys) {
      h.click(game::oKeyboardInput::key_x(k) + 16, game::oKeyboardInput::key_y(k) + 16);
      h.run(3);
    }
  }
};

TEST_F(House, TheOpeningLooksAlongPlusYOfTheStartThenTurnsToTheGuideAfterItsFirstPage) {
  EXPECT_EQ(global::Night, 4);
  ASSERT_NE(box(), nullptr) << "the opening opened at the camera's first step";
  EXPECT_EQ(camera->LockX, camera->xstart);
  EXPECT_EQ(camera->LockY, camera->ystart + 128);
  EXPECT_EQ(camera->LockZ, 48);
  oInteraction_Animatronic* guide = nullptr;
  for (oInteraction_Animatronic* s : rt::instances_of<oInteraction_Animatronic>())
    if (s->AnimatronicID == game::kGuideFigure) guide = s;
  ASSERT_NE(guide, nullptr);
  EXPECT_EQ(guide->Text, "PsychicFriendGrumwald_Leave") << "the opening re-keys the guide";
  const rt::InstanceId id = box()->id();
  for (int f = 0; f < 2000 && box() && box()->id() == id && box()->TextPage < 2; ++f) {
    h.run(1);
    if (box() && box()->fully_typed() && box()->current_delay() <= 0) confirm();
  }
  h.run(1);
  EXPECT_EQ(camera->LockOnTarget, guide->id()) << "the guide, not another spot";
  EXPECT_EQ(camera->LockX, guide->x);
  EXPECT_EQ(camera->LockY, guide->y);
  EXPECT_EQ(camera->LockZ, 24);
}

TEST_F(House, UpAndStraightBackDownLeavesTheGuard96AlongMinusYOfTheFootOfTheStairsFacingAsBefore) {
  ASSERT_TRUE(close_boxes()) << "the opening";
  oInteractionPoint* up = point("GoUpstairs");
  oInteractionPoint* down = point("GoDownstairs");
  ASSERT_NE(up, nullptr);
  ASSERT_NE(down, nullptr);
  const double up_x = up->x, up_y = up->y, down_x = down->x, down_y = down->y;
  ASSERT_NE(use("GoUpstairs"), nullptr);
  const double climb_x = camera->x, climb_y = camera->y;
  answer_first();
  const Move up_move = ride_stairs();
  EXPECT_EQ(camera->x, down_x);
  EXPECT_EQ(camera->y, down_y + 96);
  EXPECT_NEAR(up_move.heading_after, up_move.heading_before, kEase) << "the view stays as it was";
  // Turn round and walk to the point at the head of the stairs.
  face(heading_to(down_x, down_y));
  walk_to(*down, oCamera3DMaze_Cursor::reach_steps(0));
  h.run(3);
  confirm();
  ASSERT_NE(box(), nullptr) << "the reticle rests on the stairs' head";
  answer_first();
  const Move down_move = ride_stairs();
  // The walk's last sliver of momentum may still carry the guard a hair after the move.
  EXPECT_NEAR(camera->x, up_x, 1e-6);
  EXPECT_NEAR(camera->y, up_y - 96, 1e-6);
  EXPECT_FALSE(camera->x == climb_x && camera->y == climb_y) << "not where the climb started";
  EXPECT_NEAR(down_move.heading_after, down_move.heading_before, kEase);
}

TEST_F(House, TheBoxWordReleasesTheCastFigureBesideTheBoxSalvageableWithTheQuotaMet) {
  ASSERT_TRUE(close_boxes()) << "the opening";
  oInteraction_Animatronic* figure = nullptr;
  for (oInteraction_Animatronic* s : rt::instances_of<oInteraction_Animatronic>())
    if (s->AnimatronicID == game::kBoxFigure) figure = s;
  ASSERT_NE(figure, nullptr);
  const rt::InstanceId figure_id = figure->id();
  game::oMazeSign* sign = nullptr;
  for (game::oMazeSign* s : rt::instances_of<game::oMazeSign>())
    if (s->Sprite == rt::sprite_find("sMazeDecor_MarvaneBox")) sign = s;
  ASSERT_NE(sign, nullptr);
  EXPECT_EQ(sign->ImageIndex, 0) << "shut";
  ASSERT_NE(use("Box"), nullptr);
  answer_first();
  h.run(60);
  ASSERT_TRUE(rt::instance_exists<game::oKeyboardInput>()) << "the letter keyboard is up";
  type_word(game::kBoxAnswer);
  ASSERT_TRUE(close_boxes());
  h.run(2);
  EXPECT_EQ(point("Box"), nullptr) << "the box cannot be opened twice";
  EXPECT_EQ(sign->ImageIndex, 1) << "open";
  ASSERT_TRUE(rt::instance_exists(figure_id));
  EXPECT_EQ(figure->x, 1712);
  EXPECT_EQ(figure->y, 32);
  // The quota is met, yet the scrap is offered.
  global::SalvagesCurrent.clear();
  for (int i = 0; i < global::SalvageQuota; ++i) global::SalvagesCurrent.push_back(game::anim::Tobbin + i);
  const int quota = global::SalvageQuota;
  ASSERT_NE(use("Molten Tobbin"), nullptr);
  ASSERT_GT(box()->TextOptionNumber, 0);
  EXPECT_EQ(box()->TextOptionLink[0], "Salvage_Yes_Special");
  answer_first();
  EXPECT_EQ(global::SalvageQuota, quota + 1) << "the scrap raises the quota";
  EXPECT_NE(std::find(global::SalvagesCurrent.begin(), global::SalvagesCurrent.end(), game::kBoxFigure),
            global::SalvagesCurrent.end());
}

TEST_F(House, WithTheMaskTakenOnlyTheDazuvodezoAndTheExitRemain) {
  ASSERT_TRUE(close_boxes()) << "the opening";
  auto* prop = rt::instance_first<game::oDazuvodezoProp>();
  ASSERT_NE(prop, nullptr);
  prop->Holding = game::oDazuvodezoProp::kHoldingMask;
  ASSERT_NE(use("Dazuvodezo"), nullptr);
  answer_first();
  h.run(3);
  std::vector<std::string> keys;
  for (oInteractionPoint* p : rt::instances_of<oInteractionPoint>()) keys.push_back(p->Text);
  std::sort(keys.begin(), keys.end());
  EXPECT_EQ(keys, (std::vector<std::string>{"Dazuvodezo_Active", "Escape"}))
      << "no stairs, box, note or spot is left";
}

TEST_F(House, TheCameraLocksOnEachSpotAtItsLookHeight) {
  ASSERT_TRUE(close_boxes()) << "the opening";
  struct Case {
    const char* key;
    double height;
  };
  for (const Case& c : {Case{"Vespereen", 112}, Case{"Nightmare BB", 72}, Case{"PsychicFriendGrumwald_Leave", 24}}) {
    SCOPED_TRACE(c.key);
    oInteractionPoint* p = point(c.key);
    ASSERT_NE(p, nullptr);
    const rt::InstanceId id = p->id();
    ASSERT_NE(use(c.key), nullptr);
    EXPECT_EQ(camera->LockOnTarget, id);
    EXPECT_EQ(camera->LockZ, c.height);
    rt::instance_destroy_all<oTextBox>();
    h.run(1);
  }
}

}  // namespace
