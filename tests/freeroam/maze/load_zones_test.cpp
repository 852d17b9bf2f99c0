// Load zones through the real frame loop: members collected once, zone 0 shown first, the set re-applied
// as the guard (the camera, whose Step ends with the culling step) walks from zone to zone in test layouts of
// the two rooms that list their zones, a room without lists, leaving every zone, and the 99 marker.
#include <map>
#include <string>
#include <vector>

#include "freeroam/maze/load_zones.h"
#include "freeroam/maze/maze_wall.h"
#include "maze_fixture.h"
#include "runtime/room.h"

namespace mazetest {

namespace {

using game::oLoadZone;
using game::oMazeWall;

// Five zones side by side, each 320 wide, 0 to 4 from the west; a wall block in the middle of each, and one
// lying across the border of zones 0 and 1.
class Zones : public MazeTest {
 protected:
  void lay_out(const std::string& room) {
    rt::RoomDef def;
    def.name = room;
    def.width = 1600;
    def.height = 320;
    def.defined = true;
    for (int z = 0; z < 5; ++z) {
      rt::PlacedInstance zone;
      zone.type = "oLoadZone";
      zone.x = 320 * z;
      zone.image_xscale = zone.image_yscale = 10;
      zone.image_index = z;
      def.instances.push_back(zone);
      rt::PlacedInstance wall;
      wall.type = "oMazeWall";
      wall.x = 320 * z + 160;
      wall.y = 160;
      def.instances.push_back(wall);
    }
    rt::PlacedInstance across;
    across.type = "oMazeWall";
    across.x = 320;
    across.y = 100;
    def.instances.push_back(across);
    rt::PlacedInstance guard;
    guard.type = "oCamera3DMaze";
    guard.x = 160;
    guard.y = 40;
    def.instances.push_back(guard);
    rt::rooms::define(def);
    h.goto_room(room);
    for (oMazeWall* w : rt::instances_of<oMazeWall>()) walls_.emplace_back(w);
    h.run(1);
  }
  oCamera3DMaze* guard() { return rt::instance_first<oCamera3DMaze>(); }
  // The wall in the middle of zone z (the last one: across zones 0 and 1).
  oMazeWall* wall(int z) { return walls_.at(static_cast<size_t>(z)).get(); }
  oLoadZone* zone(int z) {
    for (oLoadZone* l : rt::instances_of<oLoadZone>())
      if (l->ZoneID == z) return l;
    return nullptr;
  }
  // Which of the six walls are visible, as a string of 1s and 0s ('-' for one destroyed).
  std::string shown() {
    std::string s;
    for (const rt::Ref<oMazeWall>& w : walls_) s += !w ? '-' : w->visible ? '1' : '0';
    return s;
  }
  std::vector<rt::Ref<oMazeWall>> walls_;
  void walk_into(int z) {
    guard()->x = 320 * z + 100;
    h.run(1);
  }
};

TEST_F(Zones, AZonesNumberIsTheFrameItWasPlacedWithAndItsMembersAreCollectedOnce) {
  lay_out("MinigameMaze_2");
  for (int z = 0; z < 5; ++z) {
    SCOPED_TRACE(z);
    ASSERT_NE(zone(z), nullptr);
    EXPECT_TRUE(zone(z)->ZoneSet);
    EXPECT_EQ(zone(z)->Instances, z < 2 ? 2 : 1);
  }
  EXPECT_EQ(zone(3)->UnloadZones, (std::vector<int>{0, 2, 4}));
  // Made after set-up, a drawable belongs to no zone and stays shown.
  auto* late = place<oMazeWall>(1300, 160);
  walk_into(2);
  EXPECT_TRUE(late->visible);
  EXPECT_EQ(zone(4)->Instances, 1);
}

TEST_F(Zones, WalkingTheSecondLocationsZonesShowsAndHidesWhatEachListsAndLeavingKeepsTheState) {
  lay_out("MinigameMaze_2");
  // The first frame: zone 0's set-up, then the zone under the guard (0, which hides 2 and 3).
  EXPECT_EQ(shown(), "110011");
  walk_into(3);
  EXPECT_EQ(shown(), "010101") << "zone 3 hides 0, 2 and 4; the wall in zones 0 and 1 stays";
  EXPECT_EQ(static_cast<rt::InstanceId>(guard()->CurrentLoadZone), zone(3)->id());
  walk_into(4);
  EXPECT_EQ(shown(), "100011");
  // Outside every zone nothing changes.
  guard()->y = 900;
  h.run(3);
  EXPECT_EQ(shown(), "100011");
  EXPECT_EQ(static_cast<rt::InstanceId>(guard()->CurrentLoadZone), rt::noone);
  // A destroyed member is skipped.
  rt::instance_destroy(wall(2));
  guard()->y = 40;
  walk_into(1);
  EXPECT_EQ(shown(), "11-101") << "zone 1 hides 4";
}

TEST_F(Zones, TheFourthLocationsZoneOneHidesOnlyZoneTwo) {
  lay_out("MinigameMaze_4");
  walk_into(1);
  EXPECT_EQ(shown(), "110111");
  walk_into(2);
  EXPECT_EQ(shown(), "001010");
}

TEST_F(Zones, InARoomWithoutListsEveryZonesMembersAreShown) {
  lay_out("MinigameMaze_1");
  EXPECT_TRUE(zone(2)->UnloadZones.empty());
  for (int z : {3, 1, 4}) {
    walk_into(z);
    EXPECT_EQ(shown(), "111111");
  }
}

TEST_F(Zones, AMarkerThatIsNoZoneReappliesTheZoneUnderTheGuardInTheNextStep) {
  lay_out("MinigameMaze_2");
  walk_into(3);
  ASSERT_EQ(shown(), "010101");
  // Something shows a hidden member behind the zones' back; staying put changes nothing...
  wall(0)->InZone = true;
  h.run(2);
  EXPECT_EQ(shown(), "110101");
  // ...until the scene's marker makes the zone count as newly entered.
  guard()->CurrentLoadZone = 99;
  h.run(1);
  EXPECT_EQ(shown(), "010101");
  EXPECT_EQ(static_cast<rt::InstanceId>(guard()->CurrentLoadZone), zone(3)->id());
}

TEST_F(Zones, VisibilityIsInViewAndInZone) {
  lay_out("MinigameMaze_1");
  wall(1)->InView = false;
  h.run(1);
  EXPECT_FALSE(wall(1)->visible);
  EXPECT_TRUE(wall(1)->InZone);
}

}  // namespace
}  // namespace mazetest
