// Skrindle's camera order, its move on each lowering of the monitor, its exposure and the kill.
#include "roster/watchers/skrindle.h"

#include <algorithm>
#include <numeric>

#include "foundation/animatronic_ids.h"
#include "office/night/night_state.h"
#include "office/night/office_actions.h"
#include "roster/watchers/watcher_kit.h"
#include "runtime/gfx/draw.h"
#include "runtime/math.h"
#include "runtime/world.h"

namespace game {

namespace {

const rt::SpriteRef sSkrindleStickyNote{"sSkrindleStickyNote"};
const rt::SoundRef sfxSkrindleGarble{"sfxSkrindleGarble"};

constexpr int kCameraFrame = 18;
constexpr double kDepth = 4;
constexpr double kNoteX = 1480, kNoteY = 570;

}  // namespace

oSkrindle::oSkrindle() : RosterObject(anim::Skrindle) {}

void oSkrindle::reset() {
  depth = kDepth;
  CamOrder.resize(8);
  std::iota(CamOrder.begin(), CamOrder.end(), 1);
  do rt::shuffle(CamOrder);
  while (CamOrder[0] == 1);
  CamNum = 0;
  CurrentCam = CamOrder[0];
  auto* note = static_cast<oOfficeSprite*>(
      own_part(rt::instance_create_layer(kNoteX, kNoteY, kLayerOnWall, oOfficeSprite::static_type())));
  note->sprite_index = sSkrindleStickyNote;
  note->image_speed = 0;
  note->image_index = CurrentCam;
  StickyNote = note;
}

void oSkrindle::move_on() {
  // The camera just viewed is both the one shown and the saved one while the monitor is down; with
  // eight cameras in the order one of the others always comes within eight steps.
  for (int tries = 0; tries < 8; ++tries) {
    CamNum = (CamNum + 1) % static_cast<int>(CamOrder.size());
    int next = CamOrder[static_cast<size_t>(CamNum)];
    if (next != global::Cam && next != global::SavedCam) break;
  }
  CurrentCam = CamOrder[static_cast<size_t>(CamNum)];
}

void oSkrindle::stop_garble() {
  if (garble_ >= 0 && rt::audio_is_playing(garble_)) rt::audio_stop_sound(garble_);
  garble_ = -1;
}

void oSkrindle::tick() {
  oOfficeSprite* note = StickyNote.get();
  if (AI <= 0) {
    if (note) note->image_index = kIdleNote;
    CurrentCam = 0;
    stop_garble();
    return;
  }
  if (global::CamUp) {
    WaitForFlip = true;
  } else if (WaitForFlip) {
    move_on();
    WaitForFlip = false;
  }
  if (note) note->image_index = CurrentCam;

  if (watchers::watching(CurrentCam)) {
    if (garble_ < 0 || !rt::audio_is_playing(garble_))
      garble_ = own_sound(watchers::play(sfxSkrindleGarble, 20, true));
    Exposure += 1;
  } else {
    stop_garble();
    Exposure = std::max(0.0, Exposure - (20.0 - AI) / 200);
  }
  if (Exposure > exposure_limit(AI)) {
    attack();
    return;
  }
}

void oSkrindle::draw_art() {
  if (CurrentCam <= 0 || global::Cam != CurrentCam) return;
  depth = kDepth;
  draw_on_cam(kCameraFrame, CurrentCam);
  // The picture flickers dark: an alpha above 1 is fully black.
  rt::draw_set_colour(rt::c_black);
  rt::draw_set_alpha(std::min(1.0, rt::random(1.5)));
  rt::draw_rectangle(global::CamX, global::CamY, global::CamX + 399, global::CamY + 299, false);
  rt::draw_set_alpha(1);
  rt::draw_set_colour(rt::c_white);
}

void oSkrindle::release() {
  stop_garble();
}

}  // namespace game
