// The salvage boss's dangling wire: the grab and the shot, the timeout, its motion around the guard, its
// quad in the office's 3D view, and the tutorial bubble of the fight's first one.
#include "bosses/salvage/threats/salvage_dangler.h"

#include <cmath>

#include "bosses/salvage/salvage.h"
#include "bosses/salvage/threats/salvage_jumpscarer.h"
#include "foundation/block_script.h"
#include "foundation/compositing.h"
#include "foundation/sound_helpers.h"
#include "office/night/night_controller.h"
#include "office/night/night_state.h"
#include "runtime/assets.h"
#include "runtime/audio/audio.h"
#include "runtime/gfx/draw.h"
#include "runtime/gfx/shader.h"
#include "runtime/gfx/surface.h"
#include "runtime/gfx/vertex.h"
#include "runtime/input.h"
#include "runtime/math.h"
#include "runtime/world.h"

namespace game {

namespace {

const rt::SpriteRef sBossSalvage_OfficeWire{"sBossSalvage_OfficeWire"};
const rt::SpriteRef sDanglerTutorial{"sDanglerTutorial"};
const rt::SoundRef sfxSalvage_Pull{"sfxSalvage_Pull"};
const rt::SoundRef sfxSalvage_WireShoot{"sfxSalvage_WireShoot"};
const rt::SoundRef sfxSalvage_WireDrop{"sfxSalvage_WireDrop"};
const rt::SoundRef sfxMetalImpact{"sfxMetalImpact"};

constexpr double kFrame = 1.0 / 60;
constexpr double kReach = 48;                // px around its end's screen point that grab it
constexpr double kShootBelow = 240;          // let go with its end lower than this, it shoots away
constexpr double kRest = 256;                // the height it hangs at
constexpr double kGone = 400;                // shot or jerked this high, it is out of reach
constexpr double kDistance = 128;            // from the guard
constexpr double kHalfWidth = 16;            // of its quad
constexpr double kBelow = 16, kAbove = 240;  // its quad's reach under and over its end
constexpr int kPictures = 6;                 // side by side in the office wire sheet
constexpr double kBubbleTurn = 13;           // the bubble stands this many degrees round from the wire

}  // namespace

double dangler_view_angle(double camera_rotation, double a) {
  return -rt::angle_difference(camera_rotation, 90 - a);
}

bool dangler_bubble_shown(double view_angle) {
  return view_angle <= 120;
}

void oSalvage_Dangler::on_draw() {
  const oCamera* guard = rt::instance_first<oCamera>();
  if (!guard) return;
  Image = static_cast<int>(rt::imod_floor(static_cast<long long>(std::floor(Frame * 2)), 4));
  if (!grab_and_move(*guard)) return;

  const double a = image_angle;
  x = guard->x + kDistance * rt::dsin(a);
  y = guard->y - kDistance * rt::dcos(a);
  if (std::abs(Frame) < kFrame / 2 && sfxSalvage_WireDrop >= 0)
    simple_sound(sfxSalvage_WireDrop, 3 * (x - guard->x), 3 * (y - guard->y), false);
  draw_wire();
  HeightTarget = kRest + 16 * rt::dsin(90 * Frame);
  Frame += kFrame;
}

bool oSalvage_Dangler::grab_and_move(const oCamera& guard) {
  const std::array<double, 2> eye = world_to_screen(x, y, Height, guard.ViewMat, guard.ProjMat);
  const double mx = rt::mouse_gui_x(), my = rt::mouse_gui_y();
  const double dx = 2 * (x - guard.x), dy = 2 * (y - guard.y);
  if (rt::point_distance(mx, my, eye[0], eye[1]) <= kReach && rt::mouse_check_button(rt::mb::left) &&
      Grabbed == dangler::kFree && !global::CamUp) {
    Grabbed = dangler::kHeld;
    if (sfxSalvage_Pull >= 0) simple_sound(sfxSalvage_Pull, dx, dy, false);
  } else if (rt::mouse_check_button_released(rt::mb::left) && Grabbed == dangler::kHeld) {
    if (Height < kShootBelow) {
      Grabbed = dangler::kShot;
      if (sfxSalvage_WireShoot >= 0) simple_sound(sfxSalvage_WireShoot, dx, dy, false);
    } else {
      Grabbed = dangler::kFree;
    }
  }

  // Left too long: it jerks out of reach, whatever the guard was doing, and the tangle follows.
  if (Frame > Timer) {
    HeightTarget = kGone;
    if (Grabbed != dangler::kTimedOut) {
      Grabbed = dangler::kTimedOut;
      HeightSpeed = -25;
    }
    if (Frame - Timer > 0.25) start_salvage_tangle();
  }

  if (Grabbed == dangler::kHeld) {
    Height += ((180 - my) * 0.4 + kRest - Height) / 5;
    Image = 4;
  } else if (Grabbed == dangler::kShot) {
    Height += (512 - Height) / 15;
    Image = 5;
    if (std::round(Height) >= kGone) {
      if (sfxMetalImpact >= 0) rt::audio_play_sound(sfxMetalImpact, 10, false, 0.75);
      if (oSalvage* b = salvage_boss()) b->lose_hp(1, false);
      rt::instance_destroy(this);
      return false;
    }
  } else if (Frame >= 0) {
    HeightSpeed = rt::lerp(HeightSpeed, (HeightTarget - Height) * 0.25, 0.2);
    Height += HeightSpeed;
  }
  return true;
}

void oSalvage_Dangler::draw_wire() const {
  if (!rt::vertex_data_used()) return;
  const double a = image_angle;
  const double ex = kHalfWidth * rt::dcos(a), ey = kHalfWidth * rt::dsin(a);
  const double top = Height + kAbove, bottom = Height - kBelow;
  const double u0 = static_cast<double>(Image) / kPictures, u1 = u0 + 1.0 / kPictures;
  struct Corner {
    double x, y, z, u, v;
  };
  // A and D opposite: the triangles A-B-C and B-C-D.
  const Corner c[4] = {{x - ex, y - ey, top, u0, 0},
                       {x + ex, y + ey, top, u1, 0},
                       {x - ex, y - ey, bottom, u0, 1},
                       {x + ex, y + ey, bottom, u1, 1}};
  rt::shader_set(TransparencyShader);
  const int buffer = rt::vertex_create_buffer();
  rt::vertex_begin(buffer, global::VertexFormat);
  for (int k : {0, 1, 2, 1, 2, 3}) vertex_set_point(buffer, c[k].x, c[k].y, c[k].z, c[k].u, c[k].v);
  rt::vertex_end(buffer);
  rt::vertex_submit(buffer, rt::pr_trianglelist, rt::sprite_get_texture(sBossSalvage_OfficeWire, 0));
  rt::vertex_delete_buffer(buffer);
  rt::shader_reset();
}

void oSalvage_Dangler::on_post_draw() {
  const oCamera* guard = rt::instance_first<oCamera>();
  if (!guard || !Tutorialize) return;
  const double a = image_angle;
  const double view = dangler_view_angle(guard->CameraRotation, a);
  if (!dangler_bubble_shown(view)) return;
  const double b = a + kBubbleTurn;
  const std::array<double, 2> anchor =
      world_to_screen(guard->x + kDistance * rt::dsin(b), guard->y - kDistance * rt::dcos(b), Height,
                      guard->ViewMat, guard->ProjMat);
  const bool letting_go = Height < kShootBelow && (Grabbed == dangler::kHeld || Grabbed == dangler::kShot);
  set_target_to_ui();
  rt::draw_sprite_ext(sDanglerTutorial, letting_go ? 1 : 0, anchor[0], anchor[1], TutorialSize, TutorialSize,
                      0, rt::c_white, 1);
  rt::surface_reset_target();
  TutorialSize += ((view < 45 ? 1 : 0) - TutorialSize) / 5;
}

void register_salvage_dangler() {
  rt::register_type<oSalvage_Dangler>();
}

}  // namespace game
