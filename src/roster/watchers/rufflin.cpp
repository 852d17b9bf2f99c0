// Rufflin's wait, cue, barks on camera switches, the hunt, its shock and its picture sliding in.
#include "roster/watchers/rufflin.h"

#include <algorithm>

#include "foundation/animatronic_ids.h"
#include "foundation/sound_helpers.h"
#include "office/monitor/monitor.h"
#include "office/night/night_state.h"
#include "roster/watchers/skrindle.h"
#include "roster/watchers/watcher_kit.h"
#include "runtime/gfx/draw.h"
#include "runtime/math.h"
#include "runtime/world.h"

namespace game {

namespace {

// Runs a cycle of waiting, hunting and being shocked, steered by three seconds counters. WaitTime
// counts down to come_out, which sets it to exactly 0; that 0 is what lets KillTimer run, and an
// empty KillTimer attacks. ShockTimer above 0 silences the barks, slides the picture in and, when
// it ends, starts a new wait. bark_and_sway runs before the counters in tick, so a bark's lost
// second counts in the same frame.
const rt::SpriteRef sRufflin{"sRufflin"};
const rt::SoundRef sfxBark{"sfxBark"};
const rt::SoundRef sfxRufflinCue{"sfxRufflinCue"};

constexpr double kDepth = 2;
constexpr double kSlideDirection = -120, kTilt = -30;

}  // namespace

oRufflin::oRufflin() : RosterObject(anim::Rufflin) {}

// Loudest at 2.5 for buttons up to 25 apart, 1.0 at 100, and never down to 0.5, so even a far bark
// can be heard.
double oRufflin::bark_gain(double distance) {
  return 0.5 + 50 / std::max(distance, 25.0);
}

// WaitTime keeps its starting 999 here; the first tick cuts it to the spawn time.
void oRufflin::reset() {
  depth = kDepth;
  CurrentCam = static_cast<int>(rt::irandom_range(1, 8));
  Randomizer = rt::random_range(0.8, 1.2);
}

void oRufflin::bark(int shown) {
  MapSpot its = camera_button_spot(CurrentCam), clicked = camera_button_spot(shown);
  CurrentCamX = its.x;
  CurrentCamY = its.y;
  ClickedCamX = clicked.x;
  ClickedCamY = clicked.y;
  double v = bark_gain(rt::point_distance(CurrentCamX, CurrentCamY, ClickedCamX, ClickedCamY));
  reverb_sound(sfxBark, 10 * (CurrentCamX - ClickedCamX), 10 * (CurrentCamY - ClickedCamY), false, v, 1,
               1 - v / 3);
  KillTimer -= 1;
}

void oRufflin::come_out() {
  reverb_sound(sfxRufflinCue, 0, -400, false, 2, 1, 0.2);
  Active = true;
  CurrentCam = static_cast<int>(rt::irandom_range(1, 8));
  // Steps to the next camera if Skrindle is on the one drawn, wrapping round: 3 becomes 4 and 8
  // becomes 1.
  if (oSkrindle* sk = rt::instance_first<oSkrindle>(); sk && sk->CurrentCam == CurrentCam)
    CurrentCam = CurrentCam % 8 + 1;
  LastCam = global::Cam;
  KillTimer = find_time(AI);
  WaitTime = 0;
}

void oRufflin::bark_and_sway(bool shocked) {
  // While it waits or is shocked LastCam just follows, so a switch made then does not bark later.
  if (!Active || shocked) LastCam = global::Cam;
  if (global::Cam != LastCam) {
    int from = LastCam;
    LastCam = global::Cam;
    if (from != 0 && global::Cam != 0) bark(global::Cam);
  }
  // A damped spring towards 0 when shocked and 1 otherwise. From rest at 1, the first shocked
  // frame gives a speed of -0.1 and an Offset of 0.9, the second -0.17 and 0.73.
  OffsetSpeed += (((shocked ? 0 : 1) - Offset) * 0.5 - OffsetSpeed) * 0.2;
  Offset += OffsetSpeed;
  Shake += ShakeSpeed;
  ShakeSpeed -= ShakeSpeed / 25;
}

void oRufflin::tick() {
  double spawn = spawn_time(AI, Randomizer);
  depth = kDepth;
  WaitTime = std::min(WaitTime, spawn);
  bool shocked = ShockTimer > 0;

  bark_and_sway(shocked);

  // Resetting KillTimer on each such frame keeps the countdown below from killing, as WaitTime is
  // still 0 during the first second of the shock.
  if (shocked && global::Cam == CurrentCam) {
    Active = false;
    KillTimer = 999;
    watchers::shock_flash(ShockTimer);
    if (ShockTimer < watchers::kShockSeconds - 1) WaitTime = 360;
  }
  if (shocked) {
    ShockTimer -= watchers::kStep;
    if (watchers::run_out(ShockTimer)) {
      ShockTimer = 0;
      Randomizer = rt::random_range(0.8, 1.2);
      // spawn still holds the old Randomizer, while the next tick caps the wait with the new one:
      // at level 20, 36 x 1.1 = 39.6 seconds is cut to 24 if the new factor is 0.8.
      WaitTime = spawn * rt::random_range(0.9, 1.1);
    }
  }

  if (WaitTime > 0 && AI > 0) {
    WaitTime -= watchers::kStep;
    if (watchers::run_out(WaitTime)) come_out();
  }
  // Time runs twice as fast while the guard searches the cameras.
  if (WaitTime == 0) {
    KillTimer -= watchers::kStep;
    if (watchers::cameras_up()) KillTimer -= watchers::kStep;
    if (watchers::run_out(KillTimer)) {
      attack();
      return;
    }
  }
}

void oRufflin::draw_art() {
  // Seen only in the first second of a shock, on its camera.
  if (ShockTimer <= watchers::kShockSeconds - 1 || global::Cam != CurrentCam) return;
  double cx = global::CamX + 128, cy = global::CamY + 160;
  // The back piece trails the front by 0.35 x 400 = 140 pixels along the slide, even when the
  // picture is in place.
  double back = 400 * (Offset + 0.35), front = 400 * Offset;
  double bx = cx + rt::lengthdir_x(back, kSlideDirection), by = cy + rt::lengthdir_y(back, kSlideDirection);
  double fx = cx + rt::lengthdir_x(front, kSlideDirection), fy = cy + rt::lengthdir_y(front, kSlideDirection);
  rt::draw_sprite_ext(sRufflin, 1, bx, by, 1, 1, kTilt, rt::c_white, 1);
  double angle = kTilt + 5 * rt::dsin(Shake);
  rt::draw_sprite_ext(sRufflin, 0, fx, fy, 1, 1, angle, rt::c_white, 1);
  // The glow fades over the last quarter of that second.
  double glow = std::clamp((ShockTimer - (watchers::kShockSeconds - 1)) * 4, 0.0, 1.0);
  rt::draw_sprite_ext(sRufflin, 2, fx, fy, 1, 1, angle, rt::c_white, glow);
}

}  // namespace game
