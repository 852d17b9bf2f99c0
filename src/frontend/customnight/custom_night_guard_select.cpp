// The guard chooser's buttons, the wrap of global::Guard and its drawing.
#include "frontend/customnight/custom_night_guard_select.h"

#include "dialogue/addons/import_media.h"
#include "foundation/animatronic_ids.h"
#include "foundation/guard_folders.h"
#include "foundation/save_data.h"
#include "foundation/ui_functions.h"
#include "frontend/customnight/art/custom_night_art.h"
#include "frontend/customnight/custom_night_layout.h"
#include "frontend/customnight/custom_night_menu.h"
#include "runtime/assets.h"
#include "runtime/audio/audio.h"
#include "runtime/gfx/draw.h"
#include "runtime/gfx/sprites.h"
#include "runtime/input.h"
#include "runtime/world.h"

namespace game {

namespace {

namespace cn = custom_night;

// Turns mouse presses on two neighbouring 16-pixel areas into steps of global::Guard, wraps it
// into the count from custom_night_guard_count, then uses that one index for both the face and the
// number drawn. The face sheet is imported at creation and belongs to the instance, which deletes
// it at clean-up.
const rt::SoundRef sfxTick{"sfxTick"};
const rt::SpriteRef sTileBase{"sTileBase"};

// The unlock flag a run finished on Hard sets; it brings in the fourth built-in guard.
constexpr int kHardRunFlag = anim::OdalieQuenby;

}  // namespace

// Addon guards take precedence over the unlock flag: once GuardAmount exceeds the built-in count,
// it is the answer whether or not Hard was finished. The result also serves as a divisor in
// on_step, so it must stay above 0.
int custom_night_guard_count() {
  if (global::GuardAmount > kBuiltInGuardCount) return global::GuardAmount;
  return cn::unlocked(kHardRunFlag) ? kBuiltInGuardCount : kBuiltInGuardCount - 1;
}

void oCustomNightGuardSelect::on_create() {
  FaceSprites = import_guard_sprites("GuardFaces");
  sprite_index = sCustomNightTile;
  image_speed = 0;
}

void oCustomNightGuardSelect::on_clean_up() {
  if (FaceSprites >= 0) rt::sprite_delete(FaceSprites);
  FaceSprites = -1;
}

void oCustomNightGuardSelect::on_step() {
  if (const oCustomNightMenu* menu = rt::instance_first<oCustomNightMenu>()) {
    depth = menu->control_depth();
    visible = !menu->ChallengesOpen;
    // Returning here keeps a click from changing the guard while the chooser is hidden.
    if (!visible) return;
  } else {
    visible = true;
  }
  const double dx = mouse_room_x() - x, dy = mouse_room_y() - y;
  const bool in_strip = dy > 0 && dy < cn::kButtonH;
  const bool held = rt::mouse_check_button(rt::mb::left);
  const bool pressed = rt::mouse_check_button_pressed(rt::mb::left);
  image_index = 0;
  int step = 0;
  if (held && in_strip && dx > 0 && dx < cn::kButtonW) {
    image_index = 1;
    step = -1;
  } else if (held && in_strip && dx > cn::kButtonW && dx < 2 * cn::kButtonW) {
    image_index = 2;
    step = 1;
  }
  // Holding the button only keeps the side lit; the step needs the frame of the press itself, so
  // one click moves by one guard.
  if (step != 0 && pressed) {
    global::Guard += step;
    if (sfxTick >= 0) rt::audio_play_sound(sfxTick, 10, false);
  }
  const int n = custom_night_guard_count();
  // Adding n before the second remainder handles minus at guard 0: with n = 3, -1 % 3 is -1, and
  // (-1 + 3) % 3 gives 2. It runs without a press too, so a guard number from a time with more
  // guards is brought into range before drawing.
  global::Guard = (global::Guard % n + n) % n;
}

void oCustomNightGuardSelect::on_draw() {
  rt::draw_sprite(sprite_index, image_index, x, y);
  rt::draw_sprite(sCustomNightCounter, global::Guard, x + 2 * cn::kButtonW, y);
  rt::draw_sprite(sTileBase, 0, x, y - cn::kFaceSize);
  if (FaceSprites >= 0) rt::draw_sprite(FaceSprites, global::Guard, x, y - cn::kFaceSize);
}

}  // namespace game
