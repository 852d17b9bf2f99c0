// Zibbet's and Vimsy's trips to their doors and the eyes in the doorway.
#include "roster/stage/eyed_walkers.h"

#include "foundation/sound_helpers.h"
#include "office/night/night_state.h"
#include "office/night/office_actions.h"
#include "office/view/office_box.h"
#include "runtime/assets.h"
#include "runtime/audio/audio.h"
#include "runtime/world.h"

namespace game {

namespace {

// walk steps the walker through a loop of stages on the Frame counter, and settle then eases the
// eye part toward lit in the doorway and dark elsewhere. Rooms end on the random wait, the
// transitions between them after a fixed count, and the doorway leads to Kill or, with the door
// shut, to Blocked. A block sends the walker back to the show stage, while an attack ends the tick
// before settle runs.
const rt::SpriteRef sHallwayEyes{"sHallwayEyes"};
const rt::SoundRef sfxSteps{"sfxSteps"};
const rt::SoundRef sfxGrowl{"sfxGrowl"};
const rt::SoundRef sfxBlock{"sfxBlock"};

constexpr double kTransition = 180;  // frames out of sight between two rooms
constexpr double kEyesDepth = -20;

}  // namespace

void EyedWalker::reset() {
  // Side has to be set before the eye part is placed: -1 puts it at x 832, 1 at x 1856.
  StageWalker::reset();
  BaseY = params().eyes_y;
  auto* eyes = static_cast<oOfficeSprite*>(own_part(rt::instance_create_layer(
      1344 + 512 * Side, BaseY + params().eyes_drop, kLayerBehindWall, oOfficeSprite::static_type())));
  eyes->sprite_index = sHallwayEyes;
  eyes->image_index = params().eyes_frame;
  eyes->image_speed = 0;
  eyes->image_alpha = 0;
  eyes->DrawDepth = kEyesDepth;
  Eyes = eyes->id();
}

bool EyedWalker::walk() {
  const int hall = hall_camera(Side);
  if (in("ShowStage")) {
    if (waited()) {
      sound_at(sfxSteps, 0, -200, 0.5);
      static_on(1, 1);
      go("TransitionA");
    }
  } else if (in("TransitionA")) {
    if (Frame > kTransition) {
      static_on(2, 2);
      go("DiningArea");
    }
  } else if (in("DiningArea")) {
    if (waited()) {
      sound_at(sfxSteps, 64 * Side, -128, 0.75);
      static_on(2, 2);
      go("TransitionB");
    }
  } else if (in("TransitionB")) {
    if (Frame > kTransition) {
      static_on(hall, hall);
      go("Hallway");
    }
  } else if (in("Hallway")) {
    if (waited()) {
      sound_at(sfxSteps, 400 * Side, -32, 1);
      static_on(hall, hall);
      go("TransitionC");
    }
  } else if (in("TransitionC")) {
    if (Frame > kTransition) go("Doorway");
  } else if (in("Doorway")) {
    // True only on the first tick of a fresh visit. A return from Blocked enters at 120, so it
    // neither growls again nor draws a new wait factor.
    if (Frame == 1) Growl = simple_sound(sfxGrowl, 600 * Side, 0, false, 1);
    if (doorway_over()) go("Kill");
    // Tested after the line above: a door shut in the deciding frame still blocks.
    if (door_closed(Side)) go("Blocked");
  } else if (in("Blocked")) {
    if (Frame == 30) {
      if (door_closed(Side))
        block();
      else
        go("Doorway", 120);
    }
  } else if (in("Kill")) {
    // Still shut out by a door closed before it is in.
    if (Frame > 30) {
      if (door_closed(Side))
        block();
      else
        return attack(Side);
    }
  }
  return false;
}

void EyedWalker::block() {
  sound_at(sfxBlock, 300 * Side, 0, 1);
  static_on(1, 1);
  block_tokens();
  // Cleared before settle runs in the same tick, so the eyes go out at once instead of fading.
  EyeSize = 0;
  if (Growl >= 0 && rt::audio_is_playing(Growl)) rt::audio_stop_sound(Growl);
  Growl = -1;
  go("ShowStage");
}

void EyedWalker::settle() {
  // Closes a fifteenth of the remaining gap per tick: from 0 the eyes reach about 0.067, then
  // 0.129, slowing as they near 1.
  EyeSize += ((in("Doorway") ? 1.0 : 0.0) - EyeSize) / 15;
  if (rt::Instance* eyes = rt::World::get().find_any_by_id(Eyes)) {
    eyes->image_alpha = EyeSize;
    eyes->y = BaseY - params().eyes_rise * EyeSize + params().eyes_drop;
  }
}

void EyedWalker::draw_picture(const WalkerArt& art) {
  draw_on_cam(art.frame, art.camera);
}

}  // namespace game
