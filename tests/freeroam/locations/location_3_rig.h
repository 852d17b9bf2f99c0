// The rig of location 3's tests: the booted game entering the location's own room file as the intro
// screen does, the guide's opening read, and the guard stood, turned and walked by map position with the
// reticle opening the points it reaches.
#pragma once

#include <string>
#include <vector>

#include "dialogue/box/text_box.h"
#include "foundation/input_slots.h"
#include "foundation/save_data.h"
#include "freeroam/interaction/interaction_point.h"
#include "freeroam/locks/keypad.h"
#include "freeroam/maze_rig.h"
#include "runtime/audio/audio.h"
#include "runtime/math.h"
#include "scenes/game_text.h"

namespace location3test {

using game::oCamera3DMaze;
using game::oInteractionPoint;
using game::oKeypad;
using game::oTextBox;

// Headings of the guard (it looks toward the heading + 180).
constexpr double kLookSouth = 90, kLookWest = 0, kLookNorth = 270, kLookEast = 180;

class Location3Rig : public mazetest::MazeRig {
 protected:
  explicit Location3Rig(bool gl = false) : MazeRig(gl) {}
  void SetUp() override {
    MazeRig::SetUp();
    global::Upgrades.clear();
    global::AllTimeSalvages.clear();
    global::SalvagedMasks.assign(5, false);
    global::SalvagedScraps.assign(5, false);
  }

  // Enters the location as the intro screen does and reads the guide's opening to its end.
  void enter() {
    h.goto_room("MinigameMaze_3");
    h.run(1);
    camera = rt::instance_first<oCamera3DMaze>();
    ASSERT_NE(camera, nullptr) << "the room places the guard";
    ASSERT_TRUE(rt::instance_exists<oTextBox>()) << "the opening scene runs";
    ASSERT_TRUE(read_through());
  }
  // Confirms each page once it is typed out until no box is left; true when none is left.
  bool read_through(int frames = 4000) {
    for (int f = 0; f < frames && rt::instance_exists<oTextBox>(); ++f) {
      const oTextBox* b = rt::instance_first<oTextBox>();
      if (b->fully_typed() && b->current_delay() <= 0)
        confirm();
      else
        h.run(1);
    }
    return !rt::instance_exists<oTextBox>();
  }
  void confirm() {
    h.tap(game::input_binding(game::slot::Confirm));
    h.run(1);
  }
  // The one point of the room keyed so.
  static oInteractionPoint* point_keyed(const std::string& key) {
    oInteractionPoint* found = nullptr;
    for (oInteractionPoint* p : rt::instances_of<oInteractionPoint>())
      if (p->Text == key) {
        EXPECT_EQ(found, nullptr) << "two points keyed " << key;
        found = p;
      }
    return found;
  }
  // The guard stands level at the reticle's reach from the point, looking at it along the heading, for a
  // frame.
  void stand_before(const rt::Instance& p, double heading) {
    const double facing = heading + 180;
    camera->x = p.x - 72 * rt::dcos(facing);
    camera->y = p.y + 72 * rt::dsin(facing);
    camera->CameraRotationH = camera->CameraRotationHTarget = heading;
    camera->CameraRotationV = camera->CameraRotationVTarget = 0;
    h.run(1);
  }
  // Opens the point's scene with the reticle; the box it opened.
  oTextBox* talk_to(const rt::Instance& p, double heading) {
    stand_before(p, heading);
    EXPECT_FALSE(rt::instance_exists<oTextBox>());
    confirm();
    return rt::instance_first<oTextBox>();
  }
  // The guard walks forward from a place for some frames; where it ends.
  double walk_south_from(double x, double y, int frames) {
    camera->x = x;
    camera->y = y;
    camera->CameraRotationH = camera->CameraRotationHTarget = kLookSouth;
    h.run(1);
    hold(game::slot::Up);
    h.run(frames);
    hold(game::slot::Up, false);
    h.run(1);
    return camera->y;
  }
  // Clicks the keypad's cells of the digits.
  void key_in(const std::string& digits) {
    for (char d : digits) {
      const int i = d - '1';
      h.click(oKeypad::kGridX + oKeypad::kCell * (i % 3) + 32, oKeypad::kGridY + oKeypad::kCell * (i / 3) + 32);
      h.run(3);  // the button is let go two frames after the click
    }
  }
  // The pages of a scene, built aside.
  static std::vector<std::string> scene_pages(const std::string& key) {
    auto* b = rt::instance_create_depth<oTextBox>(0, 0, 0);
    game::game_text(*b, key);
    std::vector<std::string> pages = b->Text;
    rt::instance_destroy(b);
    return pages;
  }
  static int screams() {
    int n = 0;
    for (const auto& r : rt::audio::trace())
      n += r.kind == rt::audio::TraceKind::Start && r.name == "sfxJumpscare_Funny_Plimp";
    return n;
  }
};

}  // namespace location3test
