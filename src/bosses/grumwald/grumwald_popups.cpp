// The golden bear's pop-up ads.
#include "bosses/grumwald/grumwald_popups.h"

#include <algorithm>

#include "foundation/compositing.h"
#include "minigames/screen/close_popups.h"
#include "roster/nuisances/pippit.h"
#include "runtime/assets.h"
#include "runtime/audio/audio.h"
#include "runtime/gfx/draw.h"
#include "runtime/gfx/sprite_registry.h"
#include "runtime/gfx/surface.h"
#include "runtime/input.h"
#include "runtime/math.h"
#include "runtime/reflect.h"
#include "runtime/world.h"

namespace game {

namespace {

// The attack is a short burst: every few steps it opens one window at a random place, until
// AdsToCreate runs out and it destroys itself. The windows live on independently, each with its
// own ad and diagonal course. In post-draw a window paints itself on the UI surface, tests the
// click on its close box, and only then moves.
const rt::SpriteRef sGrumwaldAd{"sGrumwaldAd"};
const rt::SoundRef sfxWindowNotif{"sfxWindowNotif"};
const rt::SoundRef sfxClick{"sfxClick"};
constexpr int kEdge = 32;  // a window opens at least this far inside the screen

}  // namespace

void oGrumwaldAttack_PopUps::on_step() {
  if (Delay <= 0) {
    const int w = rt::sprite_get_width(sPippitWindow), h = rt::sprite_get_height(sPippitWindow);
    // Drawn so that the whole window fits: its right edge reaches kUiWidth - 32 at most.
    const double px = static_cast<double>(rt::irandom_range(kEdge, kUiWidth - (w + kEdge)));
    const double py = static_cast<double>(rt::irandom_range(kEdge, kUiHeight - (h + kEdge)));
    // The depth falls with the number of windows open: -1 for the first, -3 when two are already
    // there.
    rt::instance_create_depth<oGrumwald_OfficePopup>(px, py, -1 - rt::instance_number<oGrumwald_OfficePopup>());
    rt::audio_play_sound(sfxWindowNotif, 10, false);
    // The decrement below runs in this same step, so a Delay of 2 opens the next window exactly
    // two steps later.
    Delay = static_cast<int>(rt::irandom_range(2, 5));
    AdsToCreate -= 1;
    if (AdsToCreate <= 0) {
      rt::instance_destroy(this);
      return;
    }
  }
  Delay -= 1;
}

void oGrumwald_OfficePopup::on_create() {
  // The max keeps the range at 0 to 0 if the sprite reports no frames.
  Ad = static_cast<int>(rt::irandom_range(0, std::max(1, rt::sprite_get_number(sGrumwaldAd)) - 1));
  // Diagonals only, so neither speed is zero and the window travels along both axes.
  Direction = rt::choose({-45.0, 45.0, 135.0, 225.0});
  XSpeed = rt::lengthdir_x(kSpeed, Direction);
  YSpeed = rt::lengthdir_y(kSpeed, Direction);
}

bool oGrumwald_OfficePopup::on_close_box(double gx, double gy) const {
  const double dx = gx - x - kCloseX, dy = gy - y - kCloseY;
  // The slack widens the box on all four sides, so a near miss still closes the window.
  return dx >= -kSlack && dx < kCloseW + kSlack && dy >= -kSlack && dy < kCloseH + kSlack;
}

void oGrumwald_OfficePopup::movement() {
  bounce_in_screen(x, y, XSpeed, YSpeed, rt::sprite_get_width(sPippitWindow),
                   rt::sprite_get_height(sPippitWindow));
}

void oGrumwald_OfficePopup::on_post_draw() {
  set_target_to_ui();
  rt::draw_sprite(sPippitWindow, 1, x, y);
  rt::draw_sprite(sGrumwaldAd, Ad, x + kAdX, y + kAdY);
  rt::surface_reset_target();
  // Tested before movement(), so the click is compared with the place where the window was just
  // painted.
  if (rt::mouse_check_button_pressed(rt::mb::left) && on_close_box(rt::mouse_gui_x(), rt::mouse_gui_y())) {
    rt::audio_play_sound(sfxClick, 10, false);
    rt::instance_destroy(this);
    return;
  }
  movement();
}

void register_grumwald_popups() {
  rt::register_type<oGrumwaldAttack_PopUps>();
  rt::register_type<oGrumwald_OfficePopup>();
}

}  // namespace game
