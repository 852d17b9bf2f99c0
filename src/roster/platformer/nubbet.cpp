// The Nubbet's rise, screech, scare and retreat, the latch of one that timed out, and the large Nubbet
// that hangs over a corner of the screen.
#include "roster/platformer/nubbet.h"

#include <cmath>

#include "foundation/compositing.h"
#include "foundation/sound_helpers.h"
#include "office/night/night_state.h"
#include "office/night/office_actions.h"
#include "office/view/office_box.h"
#include "office/view/office_pointer.h"
#include "roster/platformer/cast.h"
#include "roster/platformer/nightmare_tobbin.h"
#include "runtime/assets.h"
#include "runtime/gfx/draw.h"
#include "runtime/gfx/surface.h"
#include "runtime/math.h"
#include "runtime/world.h"

namespace game {

namespace {

const rt::SpriteRef sNightmareTobbin_NubbetBody{"sNightmareTobbin_NubbetBody"};
const rt::SpriteRef sNightmareTobbin_NubbetHead{"sNightmareTobbin_NubbetHead"};
const rt::SpriteRef sNightmareTobbin_NubbetBody_Big{"sNightmareTobbin_NubbetBody_Big"};
const rt::SpriteRef sNightmareTobbin_NubbetHead_Big{"sNightmareTobbin_NubbetHead_Big"};
const rt::SoundRef sfxNubbetScreech{"sfxNubbetScreech"};
const rt::SoundRef sfxCartoonPop{"sfxCartoonPop"};
const rt::SoundRef sfxNubbetScare{"sfxNubbetScare"};

constexpr double kSoundReach = 512;
constexpr double kRetreatDepth = 256;  // past this the retreat is over
// The latched ones: the first over the top right corner, the second over the top left.
constexpr double kFirstLatchX = 720, kSecondLatchX = -80, kLatchY = -80;
constexpr double kFirstLatchAngle = 135, kSecondLatchAngle = -135;
constexpr double kBigScale = 3;

double jitter() {
  // Whole degrees, one of -1, 0 or 1, drawn anew on each call, so the head shakes without
  // HeadAngle itself changing.
  return static_cast<double>(rt::irandom_range(-1, 1));
}

oOfficeSprite* part_of(rt::InstanceId id) {
  // The cast is unchecked, so pass only ids of parts made by make_cast_part; callers test the
  // result for null.
  return static_cast<oOfficeSprite*>(rt::World::get().find_any_by_id(id));
}

}  // namespace

// ---- the Nubbet ----

void oNubbet::on_create() {
  HeadSprite = static_cast<int>(rt::irandom_range(0, 2));
  Body = make_cast_part(sNightmareTobbin_NubbetBody, 100)->id();
  Head = make_cast_part(sNightmareTobbin_NubbetHead, 101)->id();
}

void oNubbet::place_parts() {
  // A larger HeightOffset lies further out along the direction. At rest, with the offset near 0,
  // the head point sits 56 px past the anchor on the opposite side.
  const double d = direction();
  const double cx = rt::lengthdir_x(1, d), cy = rt::lengthdir_y(1, d);
  HeadX = x + (HeightOffset - kHeadDrop) * cx;
  HeadY = y + (HeightOffset - kHeadDrop) * cy;
  if (oOfficeSprite* body = part_of(Body)) {
    body->x = x + HeightOffset * cx;
    body->y = y + HeightOffset * cy;
    body->image_angle = -(BodyAngle + image_angle);
  }
  if (oOfficeSprite* head = part_of(Head)) {
    head->x = HeadX;
    head->y = HeadY;
    head->image_index = HeadSprite;
    head->image_angle = -(BodyAngle + image_angle + HeadAngle + jitter());
  }
}

// The caller must zero both offsets first, since one of them is left untouched. An x exactly on
// either wall bound counts as the front.
void nubbet_heard_from(double x, double& dx, double& dy) {
  if (x < kWallFrontX) {
    dx = -kSoundReach;
  } else if (x > kWallRightX) {
    dx = kSoundReach;
  } else {
    dy = -kSoundReach;
  }
}

rt::SoundId play_nubbet_screech(double dx, double dy) {
  const rt::SoundId screech = simple_sound(sfxNubbetScreech, dx, dy, true, 0.75);
  simple_sound(sfxCartoonPop, dx, dy, false, 0.25);
  return screech;
}

void oNubbet::start_screech() {
  nubbet_heard_from(x, sound_dx_, sound_dy_);
  Sound = play_nubbet_screech(sound_dx_, sound_dy_);
}

void oNubbet::scare() {
  if (Sound >= 0) rt::audio_stop_sound(Sound);
  // The negative speed makes a short hop before the fall: with 0.75 added before each move, the
  // steps run -4.25, -3.5 and so on to -0.5, 14.25 px over six frames.
  OffsetSpeed = -5;
  HeadAngleSpeed = 20;
  HeadAngleTarget = 0;
  Flashed = true;
  simple_sound(sfxNubbetScare, sound_dx_, sound_dy_, false, 1);
  // The slot is given back as the retreat starts, not when the Nubbet is removed. With no Tobbin
  // present the loop does nothing.
  for (oNightmareTobbin* t : rt::instances_of<oNightmareTobbin>()) t->free_slot(SlotID);
}

bool oNubbet::latch() {
  const int latched = rt::instance_number<oFacehuggerNubbet>();
  if (latched >= 2) {
    // The third: his attack, which takes every Nubbet with him, this one too.
    oNightmareTobbin* tobbin = rt::instance_first<oNightmareTobbin>();
    if (tobbin)
      tobbin->strike();
    else
      jumpscare(anim::NightmareTobbin, 0);
    // A blocked attack leaves this Nubbet alive, and the caller then removes it in the usual way.
    return alive();
  }
  auto* big = rt::instance_create_depth<oFacehuggerNubbet>(latched == 0 ? kFirstLatchX : kSecondLatchX,
                                                           kLatchY, depth);
  big->image_angle = latched == 0 ? kFirstLatchAngle : kSecondLatchAngle;
  // The second latched one keeps this Nubbet's face; the first stays on the default head frame 0.
  if (latched == 1) big->HeadSprite = HeadSprite;
  return true;
}

void oNubbet::on_draw() {
  // Placing comes before moving, so the light test below uses the head point the parts were given
  // this frame, not the moved one.
  place_parts();
  if (!started_) {
    started_ = true;
    start_screech();
  }
  if (!Flashed) {
    rise_and_tilt();
    TimeToKill -= 1.0 / 60;
  } else {
    // TimeToKill no longer runs down here, so its sign still tells at the end of the retreat
    // whether the time had run out. One lit on the very frame it reaches zero latches too.
    OffsetSpeed += 0.75;
    // The body leans a quarter as far the other way: a head at 20 degrees puts it at -5. This also
    // turns the direction of the fall.
    BodyAngle = HeadAngle / -4;
    if (HeightOffset > kRetreatDepth) {
      if (TimeToKill <= 0 && !latch()) return;  // the attack removed it and its parts
      rt::instance_destroy(this);
      return;
    }
  }
  move();
  // Keeps scare() to one call per Nubbet; a second would restart the hop and free the slot again.
  if (Flashed) return;
  const o3DMouse* pointer = rt::instance_first<o3DMouse>();
  const bool lit = global::Flashlight && !global::CamUp && pointer &&
                   rt::point_distance(pointer->x, pointer->y, HeadX, HeadY) < kScareRadius;
  // Timing out takes the same retreat as being lit, and the latch follows at its end.
  if (lit || TimeToKill <= 0) scare();
}

void oNubbet::on_clean_up() {
  // scare() stops the screech but keeps its handle, hence the check that it is still playing.
  // Without this stop the loop would outlast a Nubbet removed before it was scared.
  if (Sound >= 0 && rt::audio_is_playing(Sound)) rt::audio_stop_sound(Sound);
  for (rt::InstanceId id : {Head, Body})
    if (oOfficeSprite* part = part_of(id)) rt::instance_destroy(part, false);
  Head = Body = rt::noone;
}

// ---- the latched one ----

void oFacehuggerNubbet::on_post_draw() {
  const double d = direction();
  const double cx = rt::lengthdir_x(1, d), cy = rt::lengthdir_y(1, d);
  const double angle = BodyAngle + image_angle;
  set_target_to_ui();
  rt::draw_sprite_ext(sNightmareTobbin_NubbetBody_Big, 0, x + kBigScale * HeightOffset * cx,
                      y + kBigScale * HeightOffset * cy, 1, 1, angle, rt::c_white, 1);
  // At rest this is 3 * (0 - 56) = -168. For the first latched one, at (720, -80) with direction
  // 45, that puts the head near (601, 39), inside the corner.
  const double head = kBigScale * (HeightOffset - oNubbet::kHeadDrop);
  rt::draw_sprite_ext(sNightmareTobbin_NubbetHead_Big, HeadSprite, x + head * cx, y + head * cy, 1, 1,
                      angle + HeadAngle + jitter(), rt::c_white, 1);
  // Must follow the two draws, or later drawing would still go to the UI surface.
  rt::surface_reset_target();
  rise_and_tilt();
  move();
}

void register_nubbets() {
  rt::register_type<oNubbet>();
  rt::register_type<oFacehuggerNubbet>();
}

}  // namespace game
