// Fizzlewick's choice of target, its move, the kill, its shock and its pictures with the foregrounds.
#include "roster/watchers/fizzlewick.h"

#include "foundation/animatronic_ids.h"
#include "office/night/night_state.h"
#include "office/night/office_actions.h"
#include "roster/watchers/watcher_kit.h"
#include "runtime/gfx/draw.h"
#include "runtime/math.h"

namespace game {

namespace {

const rt::SpriteRef sFizzlewick{"sFizzlewick"};
const rt::SoundRef sfxFizzlewickMove{"sfxFizzlewickMove"};

// The cameras it may go to, with their foreground frames and the depth each foreground gives it.
struct Foreground {
  int camera, frame;
  double depth;
};
constexpr Foreground kForegrounds[] = {{2, 9, 20}, {3, 10, 40}, {7, 11, 10}, {8, 12, 30}};

const Foreground* foreground_of(int cam) {
  for (const Foreground& f : kForegrounds)
    if (f.camera == cam) return &f;
  return nullptr;
}

}  // namespace

oFizzlewick::oFizzlewick() : RosterObject(anim::Fizzlewick) {}

int oFizzlewick::cam_to_sprite(int camera) {
  switch (camera) {
    case 2:
      return 1;
    case 3:
      return 2;
    case 7:
      return 3;
    case 8:
      return 4;
    default:
      return 0;
  }
}

void oFizzlewick::reset() {
  depth = kForegrounds[0].depth;
  Randomizer = rt::random_range(1, 1.25);
}

void oFizzlewick::tick() {
  if (AI <= 0) return;
  double wait = wait_time(AI, Randomizer), kill = kill_time(AI);
  if (WaitFrame > wait / 2 && TargetCam == 1) {
    TargetCam = rt::choose({2, 3, 7, 8});
    fuzz_up(1);
  }
  if (WaitFrame > wait && CurrentCam == 1) {
    CurrentCam = TargetCam;
    Active = true;
    fuzz_up(CurrentCam, 1);
    watchers::play(sfxFizzlewickMove, 20, false, 0.5);
  }
  if (WaitFrame > wait + kill) {
    attack();
    return;
  }
  if (const Foreground* f = foreground_of(global::Cam)) depth = f->depth;

  if (ShockTimer > 0) {
    if (global::Cam == PreviousTargetCam) {
      Active = false;
      watchers::shock_flash(ShockTimer);
      if (ShockTimer < watchers::kShockSeconds - 1) WaitFrame = 0;
    }
    ShockTimer -= watchers::kStep;
    WaitFrame = 0;
    // One second into the shock it is back on camera 1, off its target.
    if (RosterObject::at_time(ShockTimer, watchers::kShockSeconds - 1)) {
      Randomizer = rt::random_range(0.8, 1.2);
      CurrentCam = 1;
      TargetCam = 1;
      Active = false;
      fuzz_up(1);
    }
    if (watchers::run_out(ShockTimer)) ShockTimer = 0;
  }
  WaitFrame += watchers::kStep;
}

void oFizzlewick::draw_art() {
  if (AI <= 0) return;
  if (global::Cam == CurrentCam)
    rt::draw_sprite(sFizzlewick, cam_to_sprite(TargetCam) + (CurrentCam != 1 ? 4 : 0), global::CamX,
                    global::CamY);
  // Its cameras' foregrounds, over the figure, whatever its state.
  if (const Foreground* f = foreground_of(global::Cam))
    rt::draw_sprite(sFizzlewick, f->frame, global::CamX, global::CamY);
}

}  // namespace game
