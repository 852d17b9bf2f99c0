// CLOSE!'s pop-ups: where they start and how they move by level, their close boxes, their bounces at the
// screen's edges and the dance.
#include "minigames/screen/close_popups.h"

#include "roster/nuisances/pippit.h"
#include "runtime/assets.h"
#include "runtime/audio/audio.h"
#include "runtime/gfx/draw.h"
#include "runtime/gfx/sprite_registry.h"
#include "runtime/input.h"
#include "runtime/math.h"
#include "runtime/world.h"

namespace game {

namespace {

const rt::SoundRef sfxClick{"sfxClick"};
const rt::SoundRef sfxBitCollect{"sfxBitCollect"};

constexpr double kScreenW = 640, kScreenH = 360;
// The dance counter runs 0 to 59 and each picture holds for 30 frames, so a loop shows two
// pictures.
constexpr int kDanceWrap = 60, kDanceStep = 30;

void play(int sound) {
  if (sound >= 0) rt::audio_play_sound(sound, 15, false);
}

// A negative sprite index means no window picture, and the fixed size then keeps the bounce
// working.
double window_w() {
  return sPippitWindow >= 0 ? rt::sprite_get_width(sPippitWindow) : 204;
}
double window_h() {
  return sPippitWindow >= 0 ? rt::sprite_get_height(sPippitWindow) : 128;
}

}  // namespace

// ---- the turn ----

void oMicrogame_Pippit::on_create() {
  turn_.begin(object_name());
  const int level = turn_.level();
  for (int i = 0; i < kPopups; ++i) {
    const double px = static_cast<double>(rt::irandom_range(0, kMaxStartX));
    const double py = static_cast<double>(rt::irandom_range(0, kMaxStartY));
    auto* p = rt::instance_create_depth<oPopupGrumwald>(px, py, depth - 1 - i);
    if (level == 0) continue;
    // Level 0 has already skipped this, so its pop-ups get no speed here; level 1 moves along one
    // axis, higher levels diagonally.
    p->Direction =
        level == 1 ? rt::choose({0.0, 90.0, 180.0, 270.0}) : rt::choose({-45.0, 45.0, 135.0, 225.0});
    p->XSpeed = rt::lengthdir_x(pace::velocity(kSpeed), p->Direction);
    p->YSpeed = rt::lengthdir_y(pace::velocity(kSpeed), p->Direction);
  }
}

void oMicrogame_Pippit::on_step() {
  // The count stays at zero after the last pop-up closes, so the decided check keeps the win and
  // its sound to a single step.
  if (!turn_.decided() && rt::instance_number<oPopupGrumwald>() == 0) {
    turn_.decide(true);
    play(sfxBitCollect);
  }
}

// ---- a pop-up ----

void oPopupGrumwald::on_create() {
  // With no ad sprite the count falls back to 1, which leaves 0 as the only pick.
  const int ads = sPippitAd >= 0 ? rt::sprite_get_number(sPippitAd) : 1;
  Ad = static_cast<int>(rt::irandom_range(0, ads - 1));
  PippitAnimation = static_cast<int>(rt::irandom_range(0, 1));
}

bool oPopupGrumwald::on_close_box(double gx, double gy) const {
  return gx >= x + kCloseLeft && gx < x + kCloseRight && gy >= y + kCloseTop && gy < y + kCloseBottom;
}

// Handles each axis on its own, changing position and speed in place. A step that would reach an
// edge puts the window flush against it and reverses the speed instead of moving. With w 204, x
// 434 and xspeed 3, 641 passes 640, so x becomes 436 and xspeed -3; the next step gives 433.
void bounce_in_screen(double& x, double& y, double& xspeed, double& yspeed, double w, double h) {
  if (x + xspeed + w >= kScreenW || x + xspeed < 0) {
    x = x + xspeed < 0 ? 0 : kScreenW - w;
    xspeed = -xspeed;
  } else {
    x += xspeed;
  }
  if (y + yspeed + h >= kScreenH || y + yspeed < 0) {
    y = y + yspeed < 0 ? 0 : kScreenH - h;
    yspeed = -yspeed;
  } else {
    y += yspeed;
  }
}

void oPopupGrumwald::move() {
  bounce_in_screen(x, y, XSpeed, YSpeed, window_w(), window_h());
}

void oPopupGrumwald::on_step() {
  // Tested before the move, so the press is matched against the position the last step left.
  if (rt::mouse_check_button_pressed(rt::mb::left) && on_close_box(rt::mouse_gui_x(), rt::mouse_gui_y())) {
    play(sfxClick);
    rt::instance_destroy(this);
    return;
  }
  if (XSpeed != 0 || YSpeed != 0) move();
  PippitFrame = static_cast<double>((static_cast<int>(PippitFrame) + 1) % kDanceWrap);
}

void oPopupGrumwald::on_draw() {
  rt::draw_sprite(sPippitWindow, 0, x, y);
  rt::draw_sprite(sPippitAd, Ad, x + kPippitAdX, y + kPippitAdY);
  // PippitAnimation picks the pair of frames, 0 and 1 or 2 and 3, and the counter picks within it:
  // at PippitFrame 45 with PippitAnimation 1, 45 / 30 % 2 + 2 gives frame 3.
  const int dance = static_cast<int>(PippitFrame) / kDanceStep % 2 + 2 * PippitAnimation;
  rt::draw_sprite(sPippitDance, dance, x + kPippitDanceX, y + window_h() - kPippitDanceFromBottom);
}

void register_close_popups() {
  rt::register_type<oMicrogame_Pippit>();
  rt::register_type<oPopupGrumwald>();
}

}  // namespace game
