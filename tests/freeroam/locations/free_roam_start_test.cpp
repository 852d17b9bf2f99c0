// The test aid FreeRoamStart: set, it puts the location camera at [x, y] facing the heading when the
// camera is created; unset or malformed, the camera stays where its room placed it.
#include <gtest/gtest.h>

#include <vector>

#include "freeroam/camera/camera_3d_maze.h"
#include "freeroam/location_globals.h"
#include "rooms/game_boot.h"
#include "runtime/harness.h"
#include "runtime/log.h"
#include "runtime/room.h"
#include "runtime/world.h"

namespace {

TEST(FreeRoamStart, PutsTheCameraAtItsPlaceAndHeadingAndOnlyWhenSetAndWellFormed) {
  rt::Harness h(game::boot());
  ASSERT_TRUE(h.boot()) << h.error();
  ASSERT_GE(rt::rooms::define_from_text("FreeRoamStartProbe", R"({"instances": [
    {"type": "oCamera3DMaze", "x": 48, "y": 64, "fields": {"CameraRotationH": 10, "CameraRotationHTarget": 10}}]})"),
            0);
  struct Case {
    std::vector<double> start;
    double x, y, rotation;
    bool complains;
  } cases[] = {
      {{}, 48, 64, 10, false},
      {{300, 400, 270}, 300, 400, 90, false},  // facing +y on the map
      {{300, 400}, 48, 64, 10, true},
      {{300, 400, 1, 2}, 48, 64, 10, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.start.size());
    global::FreeRoamStart = c.start;
    rt::clear_logs();
    h.goto_room("FreeRoamStartProbe");
    const game::oCamera3DMaze* cam = rt::instance_first<game::oCamera3DMaze>();
    ASSERT_TRUE(cam);
    EXPECT_EQ(cam->x, c.x);
    EXPECT_EQ(cam->y, c.y);
    EXPECT_EQ(cam->xstart, c.x);
    EXPECT_EQ(cam->CameraRotationH, c.rotation);
    EXPECT_EQ(cam->CameraRotationHTarget, c.rotation);
    EXPECT_EQ(cam->CameraX, c.x);
    bool complained = false;
    for (const std::string& l : rt::debug_lines()) complained = complained || l.find("FreeRoamStart") != std::string::npos;
    EXPECT_EQ(complained, c.complains);
  }
  global::FreeRoamStart.clear();
}

}  // namespace
