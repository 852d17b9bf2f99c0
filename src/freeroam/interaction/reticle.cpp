/*
 * Finds what the guard is looking at and offers to open it. on_draw places the reticle afresh from
 * the camera each frame and, on confirm, locks the camera and starts the scene; on_post_draw then
 * tests that same position to ease the prompt and marker in or out, so it relies on on_draw having
 * run first. LastObject links the frames: it names the point that carries the marker, even while
 * the marker shrinks after the reticle has left.
 */
#include "freeroam/interaction/reticle.h"

#include <cmath>

#include "dialogue/box/text_box.h"
#include "foundation/block_script.h"
#include "foundation/compositing.h"
#include "foundation/fonts.h"
#include "foundation/input_slots.h"
#include "foundation/palettes.h"
#include "freeroam/camera/camera_3d_maze.h"
#include "freeroam/dazuvodezo/escape_point.h"
#include "freeroam/interaction/animatronic_spot.h"
#include "freeroam/interaction/interaction_barrier.h"
#include "freeroam/interaction/interaction_point.h"
#include "runtime/assets.h"
#include "runtime/collision.h"
#include "runtime/gfx/draw.h"
#include "runtime/gfx/surface.h"
#include "runtime/gfx/text.h"
#include "runtime/math.h"
#include "runtime/world.h"
#include "scenes/game_text.h"

namespace game {

namespace {

// The reticle's box: 8 units square about its position, turned across the view; small enough that it
// picks one of two points a shelf apart, large enough that a point's box is met without pixel aim.
const rt::SpriteRef sMazeReticleMask{"sMazeReticleMask"};
const rt::SpriteRef sMazeReticle{"sMazeReticle"};
const rt::SpriteRef sTextBox{"sTextBox"};

constexpr double kReach = 72;          // units looking level
constexpr double kDepth = 4;
constexpr double kHiddenOffset = 96;   // the prompt below the screen
constexpr double kSpinPerFrame = 3;    // degrees
constexpr double kBoxX = 224, kBoxY = 264, kBoxXScale = 3, kBoxYScale = 1.5;
constexpr double kTextX = 320, kTextY = 296;

}  // namespace

// One step is one unit: level gives 72, a pitch of 60 degrees up or down gives 36. At 90 degrees
// or more no step is left and the reticle stays on the guard.
int oCamera3DMaze_Cursor::reach_steps(double pitch) {
  return static_cast<int>(rt::round_even(kReach * rt::dcos(pitch)));
}

oInteractionPoint* oCamera3DMaze_Cursor::nearest_point() const {
  return rt::instance_nearest<oInteractionPoint>(x, y);
}

bool oCamera3DMaze_Cursor::overlaps(const rt::Instance& point) const {
  return rt::masks_overlap(rt::instance_mask(*this), rt::instance_mask(point));
}

void oCamera3DMaze_Cursor::on_create() {
  mask_index = sMazeReticleMask;
  depth = kDepth;
  // With no point in the room LastObject stays noone.
  if (const oInteractionPoint* p = nearest_point()) LastObject = p->id();
}

void oCamera3DMaze_Cursor::on_draw() {
  oCamera3DMaze* cam = rt::instance_first<oCamera3DMaze>();
  if (!cam) return;
  x = cam->x;
  y = cam->y;
  // The box lies across the view before the march, so that the march tests the box it ends with.
  image_angle = cam->CameraRotationH + 90;
  // CameraRotationH points backwards from the view, hence the half turn: at 0 the march runs
  // towards smaller x. The sine is negated because y grows down the map while angles turn
  // counter-clockwise.
  const double facing = cam->CameraRotationH + 180;
  const double dx = rt::dcos(facing), dy = -rt::dsin(facing);
  const int steps = reach_steps(cam->CameraRotationV);
  for (int i = 0; i < steps; ++i) {
    // Tests the next position before moving there, so the reticle rests just short of the barrier.
    // Steps of one unit keep it from jumping over a thin one.
    if (rt::place_meeting(*this, x + dx, y + dy, oInteractionBarrier::static_type())) break;
    x += dx;
    y += dy;
  }
  oInteractionPoint* point = nearest_point();
  // Only the nearest point can be opened; a farther one whose box is also met must wait until it
  // is the nearest.
  if (!point || !overlaps(*point)) return;
  // An open dialogue box blocks confirm, so a second one is never stacked on it here.
  if (!input_check_pressed(slot::Confirm) || rt::instance_exists<oTextBox>()) return;
  auto* box = rt::instance_create_depth<oTextBox>(0, 0, 0);
  // The scene may act on the lock as it is built (a salvage marks the locked spot), so it is taken first.
  cam->LockOnTarget = point->id();
  cam->LockX = point->x;
  cam->LockY = point->y;
  cam->LockZ = point->Height;
  game_text(*box, point->Text);
}

void oCamera3DMaze_Cursor::on_post_draw() {
  const oCamera3DMaze* cam = rt::instance_first<oCamera3DMaze>();
  marker_shown_ = false;
  const rt::Instance* kept = rt::World::get().find_by_id(LastObject);
  // The ID can outlive its point, for instance after "Destroy"; the marker then passes to the
  // nearest point left, or to none.
  if (!kept || !kept->is<oInteractionPoint>()) {
    const oInteractionPoint* p = nearest_point();
    LastObject = p ? p->id() : rt::noone;
  }
  const bool on_point = rt::instance_exists<oInteractionPoint>() &&
                        rt::place_meeting(*this, x, y, oInteractionPoint::static_type());
  if (on_point && !rt::instance_exists<oTextBox>()) {
    if (const oInteractionPoint* p = nearest_point()) LastObject = p->id();
    // Each frame covers a share of what remains: the offset goes 96, 86.4, 77.76 and the size 0,
    // 0.2, 0.36.
    NotificationOffset += (0 - NotificationOffset) / 10;
    ReticleSize += (1 - ReticleSize) / 5;
    // The order decides when several boxes are met: an animatronic wins over the escape, and both
    // over a plain point.
    if (rt::place_meeting(*this, x, y, oInteraction_Animatronic::static_type()))
      Text = "Talk";
    else if (rt::place_meeting(*this, x, y, oInteraction_Escape::static_type()))
      Text = "ESCAPE!";
    else
      Text = "Investigate";
    // At 3 degrees a frame the marker turns once in 120 frames.
    Frame += 1;
  } else {
    // Leaving is faster for the prompt, a fifth a frame, and slower for the marker, which loses a
    // tenth of its size.
    NotificationOffset += (kHiddenOffset - NotificationOffset) / 5;
    ReticleSize -= ReticleSize / 10;
    Frame = 0;
  }

  set_target_to_ui();
  // Looked up again because LastObject may have changed above; the type check is what makes the
  // cast valid.
  const rt::Instance* found = rt::World::get().find_by_id(LastObject);
  const auto* last = found && found->is<oInteractionPoint>() ? static_cast<const oInteractionPoint*>(found) : nullptr;
  if (cam && last) {
    const double toward_guard = rt::point_direction(last->x, last->y, cam->x, cam->y);
    // Looking straight at the point gives a difference of 0, having it directly behind gives 180.
    // Without this test a point behind the eye could still project onto the screen.
    if (std::abs(rt::angle_difference(cam->CameraRotationH, toward_guard)) < 90) {
      const auto at = world_to_screen(last->x, last->y, last->Height, cam->ViewMat, cam->ProjMat);
      rt::draw_sprite_ext(sMazeReticle, 0, at[0], at[1], ReticleSize, ReticleSize, Frame * kSpinPerFrame,
                          rt::c_white, 1);
      marker_shown_ = true;
      marker_x_ = at[0];
      marker_y_ = at[1];
    }
  }
  // Drawn every frame; only the offset takes the prompt out of view.
  rt::draw_sprite_ext(sTextBox, 1, kBoxX, kBoxY + NotificationOffset, kBoxXScale, kBoxYScale, 0, rt::c_white, 1);
  rt::draw_set_font(global::FontHanddrawn);
  rt::draw_set_halign(rt::fa_center);
  rt::draw_set_colour(base_shade::kLightest);
  rt::draw_text(kTextX, kTextY + NotificationOffset, Text);
  // Colour and alignment are shared drawing state, so they are put back before the target is
  // released.
  rt::draw_set_colour(rt::c_white);
  rt::draw_set_halign(rt::fa_left);
  rt::surface_reset_target();
}

}  // namespace game
