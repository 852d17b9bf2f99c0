// The candy bowls' shaking and giving, and a candy's carrying, judging, falling and fading.
#include "roster/risers/grislow_candy.h"

#include "foundation/animatronic_ids.h"
#include "foundation/compositing.h"
#include "office/night/office_actions.h"
#include "office/view/office_pointer.h"
#include "roster/risers/grislow.h"
#include "runtime/audio/audio.h"
#include "runtime/collision.h"
#include "runtime/gfx/draw.h"
#include "runtime/gfx/surface.h"
#include "runtime/input.h"
#include "runtime/math.h"
#include "runtime/world.h"

namespace game {

namespace {

// A bowl under the office pointer jitters and, on a left press, spawns a candy that takes the
// bowl's colour. From then on the candy runs itself from its post-draw event: it follows the mouse
// while held, and once let go it either hands its colour to oGrislow::eat_candy or falls and fades
// out.
const rt::SoundRef sfxPluck{"sfxPluck"};

}  // namespace

void oCandyBowl::on_create() {
  oOfficeSprite::on_create();
  DrawDepth = kDrawDepth;
  sprite_index = -1;
  image_speed = 0;
}

void oCandyBowl::on_step() {
  image_angle = 0;
  if (!character_active(anim::Grislow)) {
    sprite_index = -1;
    return;
  }
  sprite_index = sCandyBowl;
  image_index = colour();
  if (!rt::place_meeting<o3DMouse>(*this, x, y)) return;
  image_angle = static_cast<double>(rt::irandom_range(-2, 2));
  if (rt::mouse_check_button_pressed(rt::mb::left)) {
    const int c = colour();
    rt::instance_create_depth<oGrislowCandy>(rt::mouse_gui_x(), rt::mouse_gui_y(), kCandyDepth,
                                             [c](oGrislowCandy* candy) { candy->Color = c; });
  }
}

void oGrislowCandy::on_create() {
  if (sfxPluck >= 0) rt::audio_play_sound(sfxPluck, 7, false);
}

void oGrislowCandy::on_post_draw() {
  Size += (1 - Size) / 5;
  if (Grabbed) {
    x = rt::mouse_gui_x();
    y = rt::mouse_gui_y();
  } else {
    oGrislow* grislow = rt::instance_first<oGrislow>();
    // Alpha is exactly 1 only on the first frame after release, because the fall below lowers it
    // at once. A candy dropped before the hoist therefore cannot feed or anger Grislow on its way
    // down.
    if (grislow && grislow->Mode == "Hoist" && Alpha == 1) {
      const int color = Color;
      rt::instance_destroy(this);
      grislow->eat_candy(color);
      return;
    }
    DropSpeed += 1;
    y += DropSpeed;
    Alpha -= 1.0 / 15;
    if (Alpha <= 0) {
      rt::instance_destroy(this);
      return;
    }
  }
  set_target_to_ui();
  rt::draw_sprite_ext(sGrislowCandy, Color, x, y, Size, Size, 0, rt::c_white, Alpha);
  rt::surface_reset_target();
  // Tested after drawing, so the candy is judged or starts to fall on the next frame, from its
  // last carried position.
  if (!rt::mouse_check_button(rt::mb::left)) Grabbed = false;
}

}  // namespace game
