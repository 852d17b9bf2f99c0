// The rig of the interaction tests: the location camera's rig with the camera placed level, facing
// west (toward -x), so that the reticle ends 72 units to its left; points, spots and barriers placed by
// map position; and the confirm action tapped through the frame loop.
#pragma once

#include <string>

#include "dialogue/box/text_box.h"
#include "freeroam/interaction/animatronic_spot.h"
#include "freeroam/interaction/interaction_barrier.h"
#include "freeroam/interaction/interaction_point.h"
#include "freeroam/interaction/reticle.h"
#include "freeroam/maze_rig.h"

namespace interactiontest {

using game::oCamera3DMaze_Cursor;
using game::oInteraction_Animatronic;
using game::oInteractionBarrier;
using game::oInteractionPoint;
using game::oTextBox;

class InteractionRig : public mazetest::MazeRig {
 protected:
  static constexpr double kX = 500, kY = 500;

  explicit InteractionRig(bool gl = false) : MazeRig(gl) {}
  void SetUp() override {
    MazeRig::SetUp();
    place_camera(kX, kY, 0);
    reticle = rt::instance_first<oCamera3DMaze_Cursor>();
    ASSERT_NE(reticle, nullptr) << "the camera carries a reticle";
  }
  // The camera's pitch, held (positive looks down).
  void pitch(double v) { camera->CameraRotationV = camera->CameraRotationVTarget = v; }
  oInteractionPoint* point(const std::string& key, double x, double y) {
    return rt::instance_create_depth<oInteractionPoint>(x, y, 0, [&](oInteractionPoint* p) { p->Text = key; });
  }
  oInteraction_Animatronic* spot(int id, double x, double y) {
    return rt::instance_create_depth<oInteraction_Animatronic>(x, y, 0,
                                                             [&](oInteraction_Animatronic* s) { s->AnimatronicID = id; });
  }
  // Confirm tapped, and the frame that reads it.
  void confirm() {
    h.tap(game::input_binding(game::slot::Confirm));
    h.run(1);
  }
  static int boxes() { return rt::instance_number<oTextBox>(); }

  oCamera3DMaze_Cursor* reticle = nullptr;
};

}  // namespace interactiontest
