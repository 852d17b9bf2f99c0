// The house in the woods' own layout rules, on the room as it is entered: the two floors and what stands
// on each (the stairs' ends and the floor beside them, the box and the place its figure comes out to, the
// Dazuvodezo and the exit), the papers at the notes, and the four load zones with what each hides while
// the guard stands in it.
#include <cmath>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "dialogue/box/text_box.h"
#include "freeroam/dazuvodezo/escape_point.h"
#include "freeroam/interaction/interaction_point.h"
#include "freeroam/interaction/reticle.h"
#include "freeroam/locations/location_checks.h"
#include "freeroam/maze/load_zones.h"
#include "freeroam/maze/upright_pictures.h"
#include "freeroam/maze_rig.h"
#include "runtime/collision.h"
#include "scenes/stairs_arcade_lock_scenes.h"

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
  static game::oInteractionPoint* point(const std::string& key) {
    for (game::oInteractionPoint* p : rt::instances_of<game::oInteractionPoint>())
      if (p->Text == key) return p;
    return nullptr;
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

TEST_F(HouseLayout, EachFloorHoldsWhatItsScenesNeedOnOpenFloor) {
  const game::oInteractionPoint* up = point("GoUpstairs");
  const game::oInteractionPoint* down = point("GoDownstairs");
  const game::oInteractionPoint* box = point("Box");
  const game::oInteractionPoint* daz = point("Dazuvodezo");
  const auto* exit_point = rt::instance_first<game::oInteraction_Escape>();
  const game::oMaze_Object* box_sign = picture("sMazeDecor_MarvaneBox");
  ASSERT_TRUE(up && down && box && daz && exit_point && box_sign);
  // The ground floor is what a walk from the start reaches, the upper floor what a walk from where the
  // stairs put the guard reaches.
  const locations::Floor ground(*camera);
  const double start_x = camera->x, start_y = camera->y;
  camera->x = down->x, camera->y = down->y + 96;
  const locations::Floor upper(*camera);
  camera->x = start_x, camera->y = start_y;
  struct Case {
    const char* what;
    double x, y;
    bool downstairs;
    bool open_floor;  // the guard's box fits exactly there
  };
  const Case cases[] = {
      {"96 along -y of \"GoUpstairs\"", up->x, up->y - 96, true, true},
      {"96 along +y of \"GoDownstairs\"", down->x, down->y + 96, false, true},
      {"the box figure's place", game::kBoxFigureX, game::kBoxFigureY, false, true},
      {"\"GoUpstairs\"", up->x, up->y, true, false},
      {"\"GoDownstairs\"", down->x, down->y, false, false},
      {"\"Box\"", box->x, box->y, false, false},
      {"the box picture", box_sign->x, box_sign->y, false, false},
      {"the Dazuvodezo", daz->xstart, daz->ystart, true, false},
      {"the exit", exit_point->OriginalX, exit_point->OriginalY, true, false},
  };
  const double near = game::oCamera3DMaze_Cursor::reach_steps(0);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    if (c.open_floor) {
      EXPECT_FALSE(rt::place_meeting<game::oMazeWallParent>(*camera, c.x, c.y)) << "open floor";
    }
    EXPECT_EQ(ground.stands_within(c.x, c.y, near), c.downstairs) << "on the ground floor";
    EXPECT_EQ(upper.stands_within(c.x, c.y, near), !c.downstairs) << "on the upper floor";
  }
}

TEST_F(HouseLayout, APapersPictureStandsAtEachNote) {
  const int papers = rt::sprite_find("sMazeDecor_Papers");
  ASSERT_GE(papers, 0);
  int notes = 0;
  for (const game::oInteractionPoint* p : rt::instances_of<game::oInteractionPoint>()) {
    if (p->Text.rfind("PaperTip_", 0) != 0 && p->Text != "Newspaper4" && p->Text != "Marvane_Box") continue;
    ++notes;
    bool beside = false;
    for (const game::oMazeSign* s : rt::instances_of<game::oMazeSign>())
      beside = beside || (s->Sprite == papers && std::hypot(s->x - p->x, s->y - p->y) <= 40);
    EXPECT_TRUE(beside) << p->Text;
  }
  EXPECT_EQ(notes, 11);
}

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
