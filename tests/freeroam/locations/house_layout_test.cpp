// The house in the woods' own layout rules, on the room as it is entered: the four load zones and what
// each hides while the guard stands in it.
#include <map>
#include <set>
#include <string>
#include <vector>

#include "dialogue/box/text_box.h"
#include "freeroam/maze/load_zones.h"
#include "freeroam/maze/upright_pictures.h"
#include "freeroam/maze_rig.h"

namespace {

class HouseLayout : public mazetest::MazeRig {
 protected:
  void SetUp() override {
    MazeRig::SetUp();
    h.goto_room("MinigameMaze_4");
    h.run(1);
    camera = rt::instance_first<mazetest::oCamera3DMaze>();
    ASSERT_NE(camera, nullptr);
    rt::instance_destroy_all<game::oTextBox>();  // the opening
    h.run(1);
  }
  // The first picture (sign or flat) showing the sprite.
  static game::oMaze_Object* picture(const std::string& sprite) {
    const int id = rt::sprite_find(sprite);
    for (game::oMazeSign* s : rt::instances_of<game::oMazeSign>())
      if (s->Sprite == id) return s;
    for (game::oMazeWall_Flat* f : rt::instances_of<game::oMazeWall_Flat>())
      if (f->Sprite == id) return f;
    return nullptr;
  }
};

TEST_F(HouseLayout, FourZonesNumberedZeroToThreeHideWhatTheirTableSays) {
  std::map<int, int> zones;
  for (const game::oLoadZone* z : rt::instances_of<game::oLoadZone>()) ++zones[z->ZoneID];
  EXPECT_EQ(zones, (std::map<int, int>{{0, 1}, {1, 1}, {2, 1}, {3, 1}}));
  const std::map<int, std::vector<int>> hides = {{0, {2, 3}}, {1, {2}}, {2, {0, 1, 3}}, {3, {0, 2}}};
  for (const auto& [zone, hidden] : hides) {
    SCOPED_TRACE(zone);
    EXPECT_EQ(game::unload_zones_of("MinigameMaze_4", zone), hidden);
  }
  const game::oLoadZone* start = game::load_zone_at(camera->xstart, camera->ystart);
  ASSERT_NE(start, nullptr);
  EXPECT_EQ(start->ZoneID, 0) << "the guard starts in the zone shown first";
}

TEST_F(HouseLayout, StandingInEachZoneShowsTheRoomsOfTheZonesItDoesNotHide) {
  // A picture of each zone: the woods' trees, the living room's clock, the children's toys upstairs, the
  // standee of the back bedroom.
  const char* of_zone[4] = {"sMazeDecor_Tree", "sMazeDecor_SunClock", "sMazeDecor_BedroomToys",
                            "sMazeDecor_StandeeTobbin"};
  std::vector<rt::InstanceId> probe;
  for (int z = 0; z < 4; ++z) {
    game::oMaze_Object* p = picture(of_zone[z]);
    ASSERT_NE(p, nullptr) << of_zone[z];
    const game::oLoadZone* in = game::load_zone_at(p->x, p->y);
    ASSERT_NE(in, nullptr) << of_zone[z];
    EXPECT_EQ(in->ZoneID, z) << of_zone[z];
    probe.push_back(p->id());
  }
  struct Case {
    double x, y;
    std::set<int> shown;
  };
  const Case cases[] = {{736, 96, {0, 1}}, {736, 500, {0, 1, 3}}, {2200, 352, {2}}, {1000, 1000, {1, 3}}};
  for (const Case& c : cases) {
    camera->x = c.x, camera->y = c.y;
    h.run(2);
    const game::oLoadZone* here = game::load_zone_at(c.x, c.y);
    ASSERT_NE(here, nullptr);
    SCOPED_TRACE("standing in zone " + std::to_string(here->ZoneID));
    for (int z = 0; z < 4; ++z) {
      const auto* p = static_cast<const rt::Instance*>(rt::World::get().find_by_id(probe[static_cast<size_t>(z)]));
      ASSERT_NE(p, nullptr);
      EXPECT_EQ(p->visible, c.shown.count(z) == 1) << of_zone[z] << " of zone " << z;
    }
  }
}

}  // namespace
