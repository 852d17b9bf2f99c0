// YANK!'s danglers: where they hang and when they drop, the spring and its bob, the grab through the
// office view's projection, the pull toward the pointer, the yank and the wire flying off.
#include "minigames/stage/wire_pull.h"

#include <algorithm>
#include <cmath>

#include "foundation/block_script.h"
#include "foundation/compositing.h"
#include "foundation/sound_helpers.h"
#include "foundation/ui_functions.h"
#include "office/night/night_controller.h"
#include "office/night/night_state.h"
#include "runtime/assets.h"
#include "runtime/audio/audio.h"
#include "runtime/gfx/draw.h"
#include "runtime/gfx/sprite_registry.h"
#include "runtime/gfx/surface.h"
#include "runtime/input.h"
#include "runtime/math.h"
#include "runtime/world.h"

namespace game {

namespace {

// A turn hangs level + 1 wires and is won once none is left. A wire bobs on a spring until
// grabbed, follows the pointer's height while held, and when let go low enough flies up and
// destroys itself, which is what the turn counts. Its Frame clock starts below 0 to delay the
// drop, then drives the bob and the pictures. Grabbing and drawing use the same camera projection,
// so the wire is caught where it is seen.
const rt::SpriteRef sBossSalvage_OfficeWire{"sBossSalvage_OfficeWire"};
const rt::SoundRef sfxSalvage_WireDrop{"sfxSalvage_WireDrop"};
const rt::SoundRef sfxSalvage_Pull{"sfxSalvage_Pull"};
const rt::SoundRef sfxSalvage_WireShoot{"sfxSalvage_WireShoot"};
const rt::SoundRef sfxMetalImpact{"sfxMetalImpact"};

// The wire's quad: 32 units wide, from 16 below its height to 240 above.
constexpr double kQuadWidth = 32, kBelow = 16, kAbove = 240;
// The pull: the height a held wire eases toward for a pointer height, and the ease of the held and the
// yanked wire a frame.
constexpr double kPullPerPixel = 0.4, kPullCentre = 180, kHeldEase = 0.2, kYankEase = 1.0 / 15;
constexpr double kSpringPull = 0.25, kSpringDamp = 0.2;
constexpr double kBobDegreesPerSecond = 90;

const oCamera* controller() {
  return rt::instance_first<oCamera>();
}

}  // namespace

// ---- the turn ----

void oMicrogame_SalvageWirePull::on_create() {
  turn_.begin(object_name());
  double angle = static_cast<double>(rt::irandom_range(-90, 90));
  double clock = 0;
  for (int i = 0; i <= turn_.level(); ++i) {
    if (i > 0) {
      // Turns 30 to 90 degrees on from the last wire and wraps within -90 to 90, so neighbours in
      // the sequence stay at least 30 apart. From 50 with a draw of 60, the sum 200 wraps to 20
      // and gives -70.
      angle = std::fmod(angle + 90 + static_cast<double>(rt::irandom_range(30, 90)), 180.0) - 90;
      // Each further wire drops a quarter to half a second after the one before.
      clock -= static_cast<double>(rt::irandom_range(15, 30)) / 60;
    }
    auto* d = rt::instance_create_depth<oSalvageDangler_Grumwald>(0, 0, depth - 1,
                                                                  [&](oSalvageDangler_Grumwald* w) {
                                                                    w->Angle = angle;
                                                                    w->Frame = clock;
                                                                  });
    d->place();
  }
}

void oMicrogame_SalvageWirePull::on_step() {
  // The wires are made in on_create, so the count is not 0 before play has begun.
  if (!turn_.decided() && rt::instance_number<oSalvageDangler_Grumwald>() == 0) turn_.decide(true);
}

void oMicrogame_SalvageWirePull::on_clean_up() {
  rt::instance_destroy_all<oSalvageDangler_Grumwald>();
}

// ---- a dangler ----

void oSalvageDangler_Grumwald::place() {
  const oCamera* c = controller();
  const double cx = c ? c->x : 0, cy = c ? c->y : 0;
  // Angle 0 hangs the wire straight above the controller on the room's plane and 90 puts it to the
  // right. Repeated every step, this keeps the wire with a moving controller.
  x = cx + kRadius * rt::dsin(Angle);
  y = cy - kRadius * rt::dcos(Angle);
}

std::array<double, 2> oSalvageDangler_Grumwald::grab_point() const {
  const oCamera* c = controller();
  if (!c) return {-1, -1};
  return world_to_screen(x, y, Height, c->ViewMat, c->ProjMat);
}

double oSalvageDangler_Grumwald::rest() const {
  // At 90 degrees a second a full bob takes four seconds, with its peak at a Frame of 1.
  return kRest + kBob * rt::dsin(Frame * kBobDegreesPerSecond);
}

void oSalvageDangler_Grumwald::spring() {
  // The speed moves a fifth of the way toward the pull each step instead of jumping to it, which
  // lets the wire swing past its rest height before it settles.
  HeightSpeed =
      rt::lerp(HeightSpeed, (rest() - Height) * approach_factor(kSpringPull, pace::speed()), kSpringDamp);
  Height += HeightSpeed;
}

void oSalvageDangler_Grumwald::hold() {
  // A pointer at height 180 aims for kRest, one at 280 for 40 units lower; the wire covers a fifth
  // of the remaining distance per step.
  Height += (kRest + kPullPerPixel * (kPullCentre - rt::mouse_gui_y()) - Height) * kHeldEase;
  if (rt::mouse_check_button(rt::mb::left)) return;
  // The test is on the wire's own height, which lags behind the pointer, so a quick flick down and
  // release may only set it free.
  if (Height < kYankBelow) {
    Mode = "Yanked";
    simple_sound(sfxSalvage_WireShoot, 0, 0, false);
  } else {
    Mode = "Free";
  }
}

void oSalvageDangler_Grumwald::on_step() {
  place();
  if (Mode == "Yanked") {
    Height += (kOutOfSight - Height) * kYankEase;
    // Easing nears its target without landing on it, so the end is judged by the rounded height.
    if (std::round(Height) >= kGoneAt) {
      simple_sound(sfxMetalImpact, 0, 0, false, 0.75);
      rt::instance_destroy(this);
    }
    // A yanked wire leaves here, so it can no longer be grabbed and its clock stops.
    return;
  }
  if (Frame >= 0 && !Dropped) {
    Dropped = true;
    simple_sound(sfxSalvage_WireDrop, x - (controller() ? controller()->x : 0),
                 y - (controller() ? controller()->y : 0), false);
  }
  if (Mode == "Held") {
    hold();
  } else if (Frame >= 0) {
    spring();
    const std::array<double, 2> at = grab_point();
    // This asks for the button being down, not freshly pressed, so sweeping a held pointer onto a
    // wire catches it. Each wire tests for itself, and two within reach can be caught together.
    if (!global::CamUp && rt::mouse_check_button(rt::mb::left) &&
        rt::point_distance(rt::mouse_gui_x(), rt::mouse_gui_y(), at[0], at[1]) <= kReach) {
      Mode = "Held";
      const oCamera* c = controller();
      const double dx = c ? x - c->x : 0, dy = c ? y - c->y : 0;
      simple_sound(sfxSalvage_Pull, 2 * dx, 2 * dy, false);
    }
  }
  Frame += pace::seconds();
}

int oSalvageDangler_Grumwald::sheet_frame() const {
  if (Mode == "Held") return 4;
  if (Mode == "Yanked") return 5;
  // Two pictures a second from the first four: a Frame of 1.6 gives picture 3.
  return static_cast<int>(std::floor(Frame * 2)) % 4;
}

void oSalvageDangler_Grumwald::on_post_draw() {
  const oCamera* c = controller();
  if (!c || global::CamUp || Frame < 0) return;
  const std::array<double, 2> bottom = world_to_screen(x, y, Height - kBelow, c->ViewMat, c->ProjMat);
  const std::array<double, 2> top = world_to_screen(x, y, Height + kAbove, c->ViewMat, c->ProjMat);
  const double length = std::hypot(top[0] - bottom[0], top[1] - bottom[1]);
  // Avoids dividing by a length near 0 below.
  if (length < 1) return;
  // Camera-facing: the quad's width lies across the screen's line from its foot to its top, scaled as
  // its length is; the sheet holds its six frames side by side in one picture.
  const double ux = (bottom[0] - top[0]) / length, uy = (bottom[1] - top[1]) / length;
  // Keeps the proportions under perspective: a wire 256 pixels long is 32 wide, one 128 long is
  // 16.
  const double half = kQuadWidth / 2 * length / (kBelow + kAbove);
  const double sheet_h = std::max(1, rt::sprite_get_height(sBossSalvage_OfficeWire));
  // An upright wire has ux 0 and uy 1, which gives an angle of 0.
  const double angle = rt::radtodeg(std::atan2(ux, uy));
  set_target_to_ui();
  // The position is the quad's top left corner, half a width sideways from the projected top.
  rt::draw_sprite_general(sBossSalvage_OfficeWire, 0, kQuadWidth * sheet_frame(), 0, kQuadWidth, sheet_h,
                          top[0] - half * uy, top[1] + half * ux, 2 * half / kQuadWidth, length / sheet_h,
                          angle, rt::c_white, rt::c_white, rt::c_white, rt::c_white, 1);
  rt::surface_reset_target();
}

void register_wire_pull() {
  rt::register_type<oMicrogame_SalvageWirePull>();
  rt::register_type<oSalvageDangler_Grumwald>();
}

}  // namespace game
