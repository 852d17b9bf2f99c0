// Tobbin's trips to the doors.
#include "roster/stage/tobbin.h"

#include "dialogue/skins/skins.h"
#include "foundation/ui_functions.h"
#include "office/night/night_state.h"
#include "office/night/office_actions.h"
#include "runtime/assets.h"
#include "runtime/gfx/draw.h"

namespace game {

namespace {

const rt::SpriteRef sCameras_Tobbin{"sCameras_Tobbin"};
const rt::SoundRef sfxTobbinLaugh1{"sfxTobbinLaugh1"};
const rt::SoundRef sfxTobbinLaugh2{"sfxTobbinLaugh2"};
const rt::SoundRef sfxSteps{"sfxSteps"};
const rt::SoundRef sfxBlock{"sfxBlock"};

}  // namespace

void oTobbin::reset() {
  StageWalker::reset();
  SPRITE_Cameras = own_sprite(skin_sprite(sCameras_Tobbin, ID,
                                          {"sprite_01.png", "sprite_02.png", "sprite_03.png", "sprite_04.png",
                                           "sprite_05.png", "sprite_06.png"}));
  SOUND_Laugh1 = skin_sound(sfxTobbinLaugh1, ID, "sq_move1");
  SOUND_Laugh2 = skin_sound(sfxTobbinLaugh2, ID, "sq_move2");
  // A laugh other than the built-in one is a stream from a skin file.
  if (SOUND_Laugh1 != sfxTobbinLaugh1) own_stream(SOUND_Laugh1);
  if (SOUND_Laugh2 != sfxTobbinLaugh2) own_stream(SOUND_Laugh2);
}

bool oTobbin::walk() {
  const int hall = hall_camera(Side);
  if (in("ShowStage")) {
    if (waited()) {
      sound_at(SOUND_Laugh1, 0, -200, 0.25);
      sound_at(sfxSteps, 0, -200, 0.5);
      static_on(1, 2);
      go("DiningArea");
    }
  } else if (in("DiningArea")) {
    if (waited()) {
      // The hall of this trip is chosen only now.
      Side = random_sign();
      sound_at(SOUND_Laugh1, 300 * Side, -200, 0.5);
      sound_at(sfxSteps, 200 * Side, -200, 0.5);
      static_on(2, hall_camera(Side));
      go("Hallway");
    }
  } else if (in("Hallway")) {
    if (waited()) {
      sound_at(sfxSteps, 300 * Side, -32, 1);
      static_on(hall, hall);
      go("Doorway");
    }
  } else if (in("Doorway")) {
    if (Frame == 1) sound_at(SOUND_Laugh2, 800 * Side, 0, 0.8);
    if (doorway_over()) {
      static_on(hall, hall);
      go("Kill");
    }
    // Tested after the line above: a door shut in the deciding frame still blocks.
    if (door_closed(Side)) go("Blocked");
  } else if (in("Blocked")) {
    if (Frame == 30) {
      if (door_closed(Side)) {
        sound_at(sfxBlock, 300 * Side, 0, 1);
        block_tokens();
        sound_at(SOUND_Laugh1, 300 * Side, 0, 0.5);
        static_on(hall, 1);
        go("ShowStage");
      } else {
        go("Doorway", 120);
      }
    }
  } else if (in("Kill")) {
    // The door is no longer looked at.
    if (Frame > 30) return attack(Side);
  }
  return false;
}

void oTobbin::draw_picture(const WalkerArt& art) {
  if (SPRITE_Cameras >= 0) rt::draw_sprite(SPRITE_Cameras, art.frame, global::CamX, global::CamY);
}

}  // namespace game
