// Nightmare BB's roll on each raise and camera switch, the punches, its flight out and the kill.
#include "roster/watchers/nightmare_bb.h"

#include <algorithm>

#include "foundation/animatronic_ids.h"
#include "office/night/night_controller.h"
#include "office/night/night_state.h"
#include "office/night/office_actions.h"
#include "roster/animatronic_table.h"
#include "roster/watchers/phantoms.h"
#include "roster/watchers/skrindle.h"
#include "roster/watchers/watcher_kit.h"
#include "runtime/gfx/draw.h"
#include "runtime/input.h"
#include "runtime/math.h"
#include "runtime/world.h"

namespace game {

namespace {

const rt::SpriteRef sCameras_NightmareBB{"sCameras_NightmareBB"};
const rt::SpriteRef sCameras_NightmareBBEye{"sCameras_NightmareBBEye"};
const rt::SoundRef sfxWindowScare{"sfxWindowScare"};
const rt::SoundRef sfxCartoonHitSlip{"sfxCartoonHitSlip"};
const rt::SoundRef sfxPunch1{"sfxPunch1"}, sfxPunch2{"sfxPunch2"}, sfxPunch3{"sfxPunch3"};
const rt::SoundRef voc_NightmareBB_Laugh1{"voc_NightmareBB_Laugh1"},
    voc_NightmareBB_Laugh2{"voc_NightmareBB_Laugh2"}, voc_NightmareBB_Laugh3{"voc_NightmareBB_Laugh3"};
const rt::SoundRef voc_NightmareBB_Hurt1{"voc_NightmareBB_Hurt1"},
    voc_NightmareBB_Hurt2{"voc_NightmareBB_Hurt2"}, voc_NightmareBB_Hurt3{"voc_NightmareBB_Hurt3"},
    voc_NightmareBB_Hurt4{"voc_NightmareBB_Hurt4"}, voc_NightmareBB_Hurt5{"voc_NightmareBB_Hurt5"};
const rt::SoundRef voc_NightmareBB_Leave1{"voc_NightmareBB_Leave1"},
    voc_NightmareBB_Leave2{"voc_NightmareBB_Leave2"}, voc_NightmareBB_Leave3{"voc_NightmareBB_Leave3"};

constexpr double kDepth = 6;
constexpr double kPriority = 15;
constexpr double kTilt = -30;
constexpr double kOut = -400;  // the height below which it has left the picture

}  // namespace

oNightmareBB::oNightmareBB() : RosterObject(anim::NightmareBB) {}

int oNightmareBB::hits_at(int ai) {
  // Whole hits from 3 at level 0 to 8 at level 20; level 4 gives 4.
  return static_cast<int>(rt::round_even(3 + (8.0 - 3) * ai / 20));
}

void oNightmareBB::reset() {
  depth = kDepth;
}

bool oNightmareBB::on_its_camera() const {
  return watchers::watching(Camera);
}

void oNightmareBB::show_up() {
  watchers::play(sfxWindowScare, kPriority);
  watchers::play_one_of({&voc_NightmareBB_Laugh1, &voc_NightmareBB_Laugh2, &voc_NightmareBB_Laugh3},
                        kPriority);
  // Frame is the kill clock, so it starts afresh here. CanSpawn stays false until tick sees the
  // cameras down with it gone, which allows at most one appearance per raise.
  Frame = 0;
  HitsLeft = hits_at(AI);
  Camera = global::Cam;
  Height = HeightSpeed = 0;
  Active = true;
  CanSpawn = false;
}

// Rolls once per raise or switch. irandom includes its upper end, so a by_level value of 5 is a
// chance of 1 in 6 and a value of 1 is 1 in 2.
void oNightmareBB::check() {
  oCamera* c = rt::instance_first<oCamera>();
  // WaitForFlip is set while the cameras are down, so this holds only as the picture fades in
  // after a raise.
  bool raised = WaitForFlip && c && c->CamAlpha < 1;
  bool switched = global::Cam != PreviousCamera && watchers::cameras_up();
  if (!CanSpawn || !global::CamUp || !(raised || switched)) return;
  // The roll is spent even when Skrindle's camera blocks it.
  bool roll = rt::irandom(static_cast<long long>(rt::round_even(by_level(5, 1)))) == 0;
  oSkrindle* sk = rt::instance_first<oSkrindle>();
  bool blocked = sk && ai_level(anim::Skrindle) > 0 && sk->CurrentCam == global::Cam;
  if (roll && !blocked) show_up();
  // Spends the raise and the switch whether or not it appeared; otherwise each frame of the fade
  // would roll again.
  WaitForFlip = false;
  PreviousCamera = global::Cam;
}

void oNightmareBB::punch() {
  Shakiness += 10;
  HitsLeft -= 1;
  // Each hit also wins back a second before the kill, but never more than has passed.
  Frame = std::max(Frame - 1, 0.0);
  // Old laughs and cries are cut first so that voices do not pile up under fast punches.
  watchers::stop_all_of({&voc_NightmareBB_Laugh1, &voc_NightmareBB_Laugh2, &voc_NightmareBB_Laugh3,
                         &voc_NightmareBB_Hurt1, &voc_NightmareBB_Hurt2, &voc_NightmareBB_Hurt3,
                         &voc_NightmareBB_Hurt4, &voc_NightmareBB_Hurt5});
  watchers::play_one_of({&sfxPunch1, &sfxPunch2, &sfxPunch3}, kPriority);
  watchers::play_one_of({&voc_NightmareBB_Hurt1, &voc_NightmareBB_Hurt2, &voc_NightmareBB_Hurt3,
                         &voc_NightmareBB_Hurt4, &voc_NightmareBB_Hurt5},
                        kPriority);
  // The last hit only sets the upward speed; tick does the rest in the same frame, as it tests
  // HitsLeft after the punch.
  if (HitsLeft == 0) {
    HeightSpeed = 10;
    block_tokens();
  }
}

void oNightmareBB::tick() {
  if (AI <= 0) return;
  if (!global::CamUp && !Active) WaitForFlip = CanSpawn = true;
  check();

  if (on_its_camera()) {
    depth = kDepth;
    double gx = rt::mouse_gui_x(), gy = rt::mouse_gui_y();
    bool in_picture = gx >= kPictureLeft && gx < kPictureRight && gy >= kPictureTop && gy < kPictureBottom;
    if (rt::mouse_check_button_pressed(rt::mb::left) && in_picture && HitsLeft > 0 && Active) punch();
  }
  if (Active)
    if (oPhantoms* ph = rt::instance_first<oPhantoms>()) ph->Aggro = 0;

  if (HitsLeft == 0) {
    // Active is still true in the first frame of the flight only, so the parting sounds play once.
    if (Active) {
      watchers::play(sfxCartoonHitSlip, kPriority);
      watchers::play_one_of({&voc_NightmareBB_Leave1, &voc_NightmareBB_Leave2, &voc_NightmareBB_Leave3},
                            kPriority);
    }
    if (Height > kOut) {
      // From a speed of 10 losing 2 a frame, Height runs 10, 18, 24, peaks at 30 and is past -400
      // on the 27th step.
      Height += HeightSpeed;
      HeightSpeed -= 2;
    }
    Active = false;
  }
  // Comes after the flight, so a last hit in the frame the time runs out still saves the guard.
  if (Active && Frame > time_at(AI)) {
    attack();
    return;
  }
  Shakiness -= Shakiness / 10;
  Frame += watchers::kStep;
}

void oNightmareBB::draw_art() {
  if (AI <= 0 || !on_its_camera() || (!Active && Height <= kOut)) return;
  // Everything tilted by -30 degrees round the picture's centre.
  double cx = global::CamX + 200, cy = global::CamY + 150;
  // 60 is kTilt plus 90, so Height moves it along the picture's own upright, not the screen's.
  double fx = cx + rt::random_range(-Shakiness, Shakiness) + rt::lengthdir_x(Height, 60);
  double fy = cy + rt::random_range(-Shakiness, Shakiness) + rt::lengthdir_y(Height, 60);
  double scale = 1 - Shakiness / 100;
  // At rest the jaw hangs 48 below the body; a Shakiness of 10 drops it to 168 and shrinks both to
  // 0.9.
  double jaw = Height - 12 * Shakiness - 48;
  rt::draw_sprite_ext(sCameras_NightmareBB, 1, fx + rt::lengthdir_x(jaw, 60), fy + rt::lengthdir_y(jaw, 60),
                      scale, scale, kTilt + rt::random_range(-Shakiness, Shakiness), rt::c_white, 1);
  rt::draw_sprite_ext(sCameras_NightmareBB, 0, fx, fy, scale, scale,
                      kTilt + rt::random_range(-Shakiness, Shakiness), rt::c_white, 1);
  // The eyes shrink to half size at a Shakiness of 10 or more; at 10 each has also moved out from
  // 64 to 74 from the middle.
  double eye_scale = 1 - std::min(std::max(Shakiness, 0.0), 10.0) / 20;
  for (int side : {-1, 1}) {
    double d = side * (64 + Shakiness);
    rt::draw_sprite_ext(sCameras_NightmareBBEye, 0, fx + rt::lengthdir_x(d, kTilt),
                        fy + rt::lengthdir_y(d, kTilt), eye_scale, eye_scale, kTilt, rt::c_white, 1);
  }
}

}  // namespace game
