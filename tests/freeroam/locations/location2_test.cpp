// Location 2, the party restaurant, played through the frame loop: the night and the opening toward -x,
// BB and the locked parts-and-service door with his quiz, the view's lock on the spots, the mask taking
// both boards, a walk through the load zones, and the zone table checked against the layout's lines of
// sight.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "dialogue/box/text_box.h"
#include "foundation/input_slots.h"
#include "freeroam/camera/camera_3d_maze.h"
#include "freeroam/interaction/animatronic_spot.h"
#include "freeroam/location_globals.h"
#include "freeroam/interaction/interaction_point.h"
#include "freeroam/maze/doors.h"
#include "freeroam/maze/load_zones.h"
#include "freeroam/maze/maze_wall.h"
#include "freeroam/maze/upright_pictures.h"
#include "freeroam/maze/wall_blocks.h"
#include "freeroam/props/faced_boxes.h"
#include "freeroam/shop/interaction_shop.h"
#include "freeroam/maze_rig.h"
#include "runtime/collision.h"
#include "runtime/math.h"
#include "runtime/room.h"
#include "runtime/world.h"
#include "scenes/game_text.h"
#include "zone_sight.h"

namespace {

using game::oCamera3DMaze;
using game::oInteraction_Animatronic;
using game::oInteractionPoint;
using game::oLoadZone;
using game::oTextBox;
namespace slot = game::slot;

constexpr const char* kRoom = "MinigameMaze_2";
constexpr const char* kDoorKey = "FT_LockedParts&ServiceDoor";

class Location2 : public mazetest::MazeRig {
 protected:
  void SetUp() override {
    MazeRig::SetUp();
    global::Guard = 0;
    global::Night = 1;
    global::SalvagesCurrent.clear();
    global::SalvageQuota = 3;
    h.goto_room(kRoom);
  }

  static oCamera3DMaze* cam() { return rt::instance_first<oCamera3DMaze>(); }
  // The first step opens the guide's scene; it is read to its end.
  void through_opening() {
    h.run(1);
    ASSERT_TRUE(confirm_through()) << "the opening closes";
  }
  void confirm() {
    h.tap(game::input_binding(slot::Confirm));
    h.run(1);
  }
  // Confirms each typed page until no box is left; true when none is.
  bool confirm_through(int frames = 6000) {
    for (int f = 0; f < frames && rt::instance_exists<oTextBox>(); ++f) {
      const oTextBox* b = rt::instance_first<oTextBox>();
      if (b->fully_typed())
        confirm();
      else
        h.run(1);
    }
    return !rt::instance_exists<oTextBox>();
  }
  static oInteractionPoint* point(const std::string& key) {
    for (oInteractionPoint* p : rt::instances_of<oInteractionPoint>())
      if (p->Text == key) return p;
    return nullptr;
  }
  // Stands the guard level, 70 units from the point toward the direction given (degrees, 0 toward +x,
  // 90 toward -y), looking at it, and lets the reticle settle on it.
  void stand_before(const oInteractionPoint& p, double from) {
    oCamera3DMaze* c = cam();
    c->x = p.x + 70 * rt::dcos(from);
    c->y = p.y - 70 * rt::dsin(from);
    c->CameraRotationH = c->CameraRotationHTarget = from;  // it looks toward heading + 180
    c->CameraRotationV = c->CameraRotationVTarget = 0;
    c->LockOnTarget = rt::noone;
    h.run(2);
  }
  // Confirms at the point from the direction given; the box opened, null when none did.
  oTextBox* talk(const std::string& key, double from) {
    oInteractionPoint* p = point(key);
    if (!p) {
      ADD_FAILURE() << "no point keyed " << key;
      return nullptr;
    }
    stand_before(*p, from);
    confirm();
    return rt::instance_first<oTextBox>();
  }
  // Plays a box through, taking at each choice the option that leads to one of the keys given.
  bool play_through_choosing(const std::set<std::string>& wanted, int frames = 20000) {
    for (int f = 0; f < frames && rt::instance_exists<oTextBox>(); ++f) {
      oTextBox* b = rt::instance_first<oTextBox>();
      if (!b->fully_typed()) {
        h.run(1);
        continue;
      }
      if (b->TextOptionNumber > 0 && b->TextPage >= b->TextPageNumber - 2) {
        int pick = -1;
        for (int i = 0; i < b->TextOptionNumber; ++i)
          if (wanted.count(b->TextOptionLink[static_cast<size_t>(i)])) pick = i;
        if (pick < 0) {
          ADD_FAILURE() << "no wanted choice among the options";
          return false;
        }
        b->TextOptionPosition = pick;
      }
      confirm();
    }
    return !rt::instance_exists<oTextBox>();
  }
  // Walks the guard through the frame loop along the waypoints (map cells' centres), turning toward the
  // next one each frame; false when a waypoint is not reached in time.
  bool walk(const std::vector<std::pair<int, int>>& cells) {
    hold(slot::Up);
    for (const auto& [c, r] : cells) {
      const double tx = 32.0 * c + 16, ty = 32.0 * r + 16;
      int f = 0;
      for (; f < 600 && std::hypot(cam()->x - tx, cam()->y - ty) > 6; ++f) {
        const double toward = rt::point_direction(cam()->x, cam()->y, tx, ty);
        cam()->CameraRotationH = cam()->CameraRotationHTarget = toward - 180;
        h.run(1);
      }
      if (f == 600) {
        hold(slot::Up, false);
        ADD_FAILURE() << "waypoint " << c << "," << r << " not reached; the guard is at " << cam()->x << ","
                      << cam()->y;
        return false;
      }
    }
    hold(slot::Up, false);
    h.run(1);
    return true;
  }
  static oLoadZone* zone(int id) {
    for (oLoadZone* z : rt::instances_of<oLoadZone>())
      if (z->ZoneID == id) return z;
    return nullptr;
  }
  // The number of the zone under the guard, -1 outside every zone.
  static int load_zone_at_guard() {
    const oLoadZone* z = game::load_zone_at(cam()->x, cam()->y);
    return z ? z->ZoneID : -1;
  }
  static std::vector<int> zones_holding(const game::oMaze_Object& o) {
    std::vector<int> out;
    for (oLoadZone* z : rt::instances_of<oLoadZone>())
      for (const auto& m : z->members())
        if (m.get() == &o) out.push_back(z->ZoneID);
    std::sort(out.begin(), out.end());
    return out;
  }
};

TEST_F(Location2, TheRoomIsOnNightTwoBeforeAnyStepAndOpensTowardMinusXOnTheGuide) {
  oCamera3DMaze* c = cam();
  ASSERT_NE(c, nullptr);
  EXPECT_EQ(global::Night.number, 2) << "the room's creation code, before the camera's first step";
  EXPECT_TRUE(c->PlayOpening) << "the camera has not stepped yet";
  const double sx = c->x, sy = c->y;
  h.run(1);
  EXPECT_DOUBLE_EQ(c->LockX, sx - 128);
  EXPECT_DOUBLE_EQ(c->LockY, sy);
  EXPECT_DOUBLE_EQ(c->LockZ, 48);
  ASSERT_TRUE(rt::instance_exists<oTextBox>()) << "the guide's opening";
  ASSERT_TRUE(confirm_through());
  const auto* guide = rt::instance_nearest<oInteraction_Animatronic>(sx, sy);
  ASSERT_NE(guide, nullptr);
  EXPECT_EQ(guide->AnimatronicID, 49) << "the nearest spot to the start is the guide";
  EXPECT_EQ(guide->Text, "PsychicFriendGrumwald_Leave");
  EXPECT_LT(guide->x, sx) << "ahead, toward -x";
}

TEST_F(Location2, TheValuelessShopKeeperStandsUnderItsSign) {
  const auto* keeper = rt::instance_first<game::oInteraction_Shop>();
  ASSERT_NE(keeper, nullptr);
  EXPECT_EQ(keeper->Text, "Shop") << "its own default key";
  const int sign = rt::sprite_find("sMazeDecor_ShopSign");
  const game::oMazeSign* under = nullptr;
  for (const game::oMazeSign* s : rt::instances_of<game::oMazeSign>())
    if (s->Sprite == sign && std::hypot(s->x - keeper->x, s->y - keeper->y) <= 48) under = s;
  EXPECT_NE(under, nullptr) << "the shop sign hangs within 48 of the keeper";
}

TEST_F(Location2, BBOnlyGreetsUntilTheDoorIsTriedAndTryingTheDoorChangesNothingButBBsKey) {
  through_opening();
  const size_t locked = rt::instances_of<game::oMazeDoor_Unmoving>().size();
  const size_t swinging = rt::instances_of<game::oMazeDoor>().size();
  ASSERT_EQ(locked, 1u);

  oTextBox* box = talk("BB_Normal", 270);  // from the south, along the corridor
  ASSERT_NE(box, nullptr) << "BB's greeting opened";
  EXPECT_EQ(box->TextOptionNumber, 0) << "no quiz offered";
  ASSERT_TRUE(confirm_through());
  EXPECT_NE(point("BB_Normal"), nullptr) << "BB keeps his greeting";

  box = talk(kDoorKey, 300);
  ASSERT_NE(box, nullptr) << "the door's pages";
  ASSERT_TRUE(confirm_through());
  EXPECT_EQ(point("BB_Normal"), nullptr);
  EXPECT_NE(point("BB_Quiz"), nullptr) << "BB now offers his quiz";
  EXPECT_NE(point(kDoorKey), nullptr) << "the door point is unchanged";
  EXPECT_EQ(rt::instances_of<game::oMazeDoor_Unmoving>().size(), locked);
  EXPECT_EQ(rt::instances_of<game::oMazeDoor>().size(), swinging);
}

TEST_F(Location2, AWonQuizTurnsTheLockedDoorIntoASwingingDoorThatLetsTheGuardIntoThePartsRoom) {
  through_opening();
  ASSERT_NE(talk(kDoorKey, 300), nullptr);
  ASSERT_TRUE(confirm_through());
  ASSERT_NE(talk("BB_Quiz", 270), nullptr);
  ASSERT_TRUE(play_through_choosing({"BB_Quiz_1", "BB_Quiz_2", "BB_Quiz_3", "BB_Quiz_Win"}));
  EXPECT_NE(point("BB_Quiz_Cleared"), nullptr);
  const std::string unlocked = std::string(kDoorKey) + "_Unlocked";
  ASSERT_NE(point(unlocked), nullptr);
  const game::oMazeDoor_Unmoving* locked = rt::instance_first<game::oMazeDoor_Unmoving>();
  ASSERT_NE(locked, nullptr);
  const double dx = locked->x, dy = locked->y;

  ASSERT_NE(talk(unlocked, 300), nullptr);
  ASSERT_TRUE(confirm_through());
  h.run(2);
  EXPECT_EQ(rt::instance_number<game::oMazeDoor_Unmoving>(), 0);
  EXPECT_EQ(point(unlocked), nullptr) << "the door point went";
  EXPECT_EQ(point("Destroy"), nullptr);
  const game::oMazeDoor* door = nullptr;
  for (const game::oMazeDoor* d : rt::instances_of<game::oMazeDoor>())
    if (d->x == dx && d->y == dy) door = d;
  ASSERT_NE(door, nullptr) << "a swinging door where the locked one stood";
  // Through it into parts and service (the corridor's cell beside the door, then the room's).
  ASSERT_TRUE(walk({{14, 13}, {12, 13}, {10, 14}}));
  EXPECT_EQ(load_zone_at_guard(), 2);
}

TEST_F(Location2, TheViewLocksOnEachSpotAtItsFiguresHeight) {
  through_opening();
  struct Case {
    const char* key;
    double from;
    double height;
  };
  const Case cases[] = {
      {"Skrindle", 270, 24},   // figure 16 lifted by 8
      {"Toy Tobbin", 270, 96},  // on the stage, 64 lifted by 32
      {"Toy Zibbet", 270, 64},
      {"BB_Normal", 270, 40},
      {"JJ", 90, 40},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key);
    const oInteractionPoint* p = point(c.key);
    ASSERT_NE(p, nullptr);
    ASSERT_NE(talk(c.key, c.from), nullptr);
    EXPECT_EQ(cam()->LockOnTarget, p->id());
    EXPECT_DOUBLE_EQ(cam()->LockZ, c.height);
    rt::instance_destroy(rt::instance_first<oTextBox>());
    h.run(1);
  }
}

TEST_F(Location2, TakingTheMaskTakesBothBoardsInTheSameFrame) {
  through_opening();
  const int boards = rt::sprite_find("sMazeDecor_Boards");
  const auto count = [boards] {
    int n = 0;
    for (const game::oMazeWall_Flat* f : rt::instances_of<game::oMazeWall_Flat>()) n += f->Sprite == boards;
    return n;
  };
  ASSERT_EQ(count(), 2);
  auto* box = rt::instance_create_depth<oTextBox>(0, 0, 0);
  game::game_text(*box, "TakeMask");
  std::set<int> seen;
  for (int f = 0; f < 6000 && rt::instance_exists<oTextBox>(); ++f) {
    seen.insert(count());
    if (rt::instance_first<oTextBox>()->fully_typed())
      confirm();
    else
      h.run(1);
  }
  seen.insert(count());
  EXPECT_EQ(count(), 0);
  EXPECT_EQ(seen, (std::set<int>{0, 2})) << "never one board left";
}

TEST_F(Location2, WalkingFromZoneZeroToThreeHidesZonesZeroTwoAndFourAndKeepsAPropOfZonesZeroAndOneDrawn) {
  through_opening();
  // The speaker in the wall between the dining hall and the party room lies in both their zones.
  const auto* speaker = rt::instance_first<game::oMazeProp_Speaker>();
  ASSERT_NE(speaker, nullptr);
  ASSERT_EQ(zones_holding(*speaker), (std::vector<int>{0, 1}));
  EXPECT_EQ(load_zone_at_guard(), 0);
  // Out of the dining hall, across the party room, down the corridor and into the prize rooms.
  ASSERT_TRUE(walk({{40, 9}, {40, 11}, {40, 15}, {31, 21}, {22, 22}, {22, 24}, {30, 24}, {30, 26}, {30, 28}}));
  ASSERT_EQ(load_zone_at_guard(), 3);
  for (int id = 0; id < 5; ++id) {
    SCOPED_TRACE("zone " + std::to_string(id));
    const oLoadZone* z = zone(id);
    ASSERT_NE(z, nullptr);
    const bool shown = id == 1 || id == 3;
    int hidden = 0;
    for (const auto& m : z->members()) {
      const game::oMaze_Object* o = m.get();
      if (!o) continue;
      const std::vector<int> in = zones_holding(*o);
      // A member that a shown zone shares stays drawn; the rest are hidden.
      const bool drawn = std::any_of(in.begin(), in.end(), [](int k) { return k == 1 || k == 3; });
      hidden += !drawn;
      EXPECT_EQ(o->InZone, drawn) << o->object_name() << " at " << o->x << "," << o->y;
      if (o->InZone != drawn) break;
    }
    if (!shown) {
      EXPECT_GT(hidden, 50) << "the zone's own drawables are hidden";
    }
  }
  EXPECT_TRUE(speaker->InZone);
  EXPECT_TRUE(speaker->visible);
}

// The layout's lines of sight: the full walls' plan, every drawable's box, every spot where a crouching
// guard fits, and the zones as the room places them.
struct Sight {
  zonesight::Plan plan;
  std::vector<zonesight::Zone> zones;
  std::vector<zonesight::Drawable> drawables;
  std::vector<std::pair<double, double>> stands;
};

zonesight::Box box_of(const rt::Instance& i) {
  const rt::Mask m = rt::instance_mask(i);
  return {m.left, m.top, m.right, m.bottom};
}

Sight read_sight() {
  Sight s;
  const rt::RoomDef& room = rt::World::get().room();
  s.plan.w = static_cast<int>(std::ceil(room.width / zonesight::Plan::kCell));
  s.plan.h = static_cast<int>(std::ceil(room.height / zonesight::Plan::kCell));
  s.plan.wall.assign(static_cast<size_t>(s.plan.w * s.plan.h), 0);
  // Only full-height blocks stop a look: the plain and the dark wall (their children are lower, open or
  // removable).
  for (game::oMazeWall* w : rt::instances_of<game::oMazeWall>()) {
    if (&w->type() != &game::oMazeWall::static_type() && &w->type() != &game::oMazeWall_Dark::static_type()) continue;
    // A long block covers every cell of its run.
    const rt::Mask m = rt::instance_mask(*w);
    for (int r = static_cast<int>(std::floor(m.top / 32)); r * 32 < m.bottom; ++r)
      for (int c = static_cast<int>(std::floor(m.left / 32)); c * 32 < m.right; ++c)
        if (c >= 0 && r >= 0 && c < s.plan.w && r < s.plan.h) s.plan.wall[static_cast<size_t>(r * s.plan.w + c)] = 1;
  }
  for (oLoadZone* z : rt::instances_of<oLoadZone>()) s.zones.push_back({z->ZoneID, box_of(*z), z->UnloadZones});
  for (game::oMaze_Object* o : rt::instances_of<game::oMaze_Object>()) {
    const rt::Mask m = rt::instance_mask(*o);
    if (!m.valid) continue;
    const bool wall = &o->type() == &game::oMazeWall::static_type();
    s.drawables.push_back({o->object_name() + " at " + std::to_string(static_cast<int>(o->x)) + "," +
                               std::to_string(static_cast<int>(o->y)),
                           {m.left, m.top, m.right, m.bottom},
                           wall});
  }
  // The floor the guard can reach from the start, crouching, on a lattice of 16 units: every point whose
  // 16-unit box (the guard's) meets no plain wall or its children, but for the locked door and the flats,
  // which open or go during the visit.
  const int gw = static_cast<int>(room.width / 16), gh = static_cast<int>(room.height / 16);
  std::vector<char> seen(static_cast<size_t>(gw * gh), 0), shut(static_cast<size_t>(gw * gh), 0);
  for (game::oMazeWall* w : rt::instances_of<game::oMazeWall>()) {
    if (w->is<game::oMazeDoor_Unmoving>() || w->is<game::oMazeWall_Flat>()) continue;
    const rt::Mask m = rt::instance_mask(*w);
    if (!m.valid) continue;
    // The lattice points whose box overlaps the wall's bounds.
    for (int j = std::max(0, static_cast<int>(std::floor((m.top - 16) / 16)));
         j < gh && j * 16 + 8 - 8 < m.bottom; ++j)
      for (int i = std::max(0, static_cast<int>(std::floor((m.left - 16) / 16)));
           i < gw && i * 16 + 8 - 8 < m.right; ++i)
        if (i * 16 + 16 > m.left && j * 16 + 16 > m.top) shut[static_cast<size_t>(j * gw + i)] = 1;
  }
  std::vector<std::pair<int, int>> todo;
  const oCamera3DMaze* c = rt::instance_first<oCamera3DMaze>();
  todo.emplace_back(static_cast<int>(c->x / 16), static_cast<int>(c->y / 16));
  seen[static_cast<size_t>(todo[0].second * gw + todo[0].first)] = 1;
  while (!todo.empty()) {
    const auto [i, j] = todo.back();
    todo.pop_back();
    const double x = i * 16 + 8, y = j * 16 + 8;
    if (shut[static_cast<size_t>(j * gw + i)]) continue;
    s.stands.emplace_back(x, y);
    for (const auto& [di, dj] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}}) {
      const int ni = i + di, nj = j + dj;
      if (ni < 0 || nj < 0 || ni >= gw || nj >= gh || seen[static_cast<size_t>(nj * gw + ni)]) continue;
      seen[static_cast<size_t>(nj * gw + ni)] = 1;
      todo.emplace_back(ni, nj);
    }
  }
  return s;
}

TEST_F(Location2, NoZoneHidesADrawableThatTheGuardCanSeeFromInsideIt) {
  h.run(1);  // the zones collect their members
  Sight s = read_sight();
  ASSERT_EQ(s.zones.size(), 5u);
  ASSERT_GT(s.stands.size(), 500u);
  // The room's own table, then the same with one zone hiding a neighbour it looks into: the check must
  // find the faults it is there for.
  for (const bool planted : {false, true}) {
    SCOPED_TRACE(planted ? "zone 0 also hiding zone 1" : "the room's table");
    std::vector<zonesight::Zone> zones = s.zones;
    if (planted)
      for (auto& z : zones)
        if (z.id == 0) z.hides.push_back(1);
    const auto leaks = zonesight::leaks(s.plan, zones, s.drawables, s.stands);
    if (planted) {
      EXPECT_FALSE(leaks.empty());
      continue;
    }
    for (const auto& l : leaks)
      ADD_FAILURE() << "from zone " << l.zone << " at " << l.from_x << "," << l.from_y << " the guard sees " << l.what
                    << ", which that zone hides";
  }
}

}  // namespace
