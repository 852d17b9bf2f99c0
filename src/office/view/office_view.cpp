// The office view, its overlays and HUD, and the freeing of what they made for the night.
#include "office/view/office_view.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

#include "bosses/platformer/level/mtd_guard.h"
#include "bosses/platformer/merrytide_drawer.h"
#include "foundation/animatronic_ids.h"
#include "foundation/compositing.h"
#include "foundation/fonts.h"
#include "foundation/palettes.h"
#include "foundation/run_ids.h"
#include "foundation/save_data.h"
#include "foundation/ui_functions.h"
#include "office/night/night_controller.h"
#include "office/night/night_state.h"
#include "office/screens/jumpscare.h"
#include "office/shop/items/ar_mask.h"
#include "office/view/office_box.h"
#include "office/view/office_pointer.h"
#include "roster/animatronic_table.h"
#include "roster/monitor_costs/vexhop.h"
#include "runtime/audio/audio.h"
#include "runtime/gfx/draw.h"
#include "runtime/gfx/matrix.h"
#include "runtime/gfx/shader.h"
#include "runtime/gfx/sprite_registry.h"
#include "runtime/gfx/sprites.h"
#include "runtime/gfx/surface.h"
#include "runtime/gfx/text.h"
#include "runtime/gfx/vertex.h"
#include "runtime/input.h"
#include "runtime/math.h"
#include "runtime/world.h"

namespace game {

namespace {

// One sixtieth per draw: night_line adds it to the boss time and paint_office_ui takes it off the
// entrance fade, so both count in seconds only at 60 draws a second.
constexpr double kFrame = 1.0 / 60;
// How far from the guard the look target is placed. The view's direction does not depend on it
// once the target has settled, but the pull of a given shake does: the nearer the target, the more
// the view swings.
constexpr double kLookAhead = 128;

const rt::ShaderRef shGreenToWhite{"shGreenToWhite"};

// Covers the whole UI with one colour. Callers may pass an alpha above 1, which counts as opaque,
// or one of 0 and below, which draws nothing. The draw colour and alpha are put back, so the
// drawing that follows is not tinted.
void sheet(int colour, double alpha) {
  if (alpha <= 0) return;
  double a = rt::draw_get_alpha();
  int c = rt::draw_get_colour();
  rt::draw_set_alpha(std::min(alpha, 1.0));
  rt::draw_set_colour(colour);
  rt::draw_rectangle(0, 0, kUiWidth, kUiHeight, false);
  rt::draw_set_alpha(a);
  rt::draw_set_colour(c);
}

// Cuts the bar from the left of its frame instead of scaling it, so the artwork keeps its
// proportions and a wider bar just uncovers more of it.
void draw_bar(const MeterBar& b, double y) {
  if (b.width > 0) rt::draw_sprite_part(sMeter, b.frame, 0, 0, b.width, kMeterHeight, b.x, y);
}

bool boss_night(const oCamera& c) {
  return c.BossMode != boss_mode::kNone;
}

// The exact comparison with 1 works because set_office_view assigns exactly 1 in the 3D view and
// has already taken 0.1 off in the first flat frame. The light is held inside the UI, so it stays
// at the edge when the mouse leaves.
void draw_darkness(const oCamera& c) {
  if (c.CamAlpha != 1) return;
  double mx = rt::clamp(rt::mouse_gui_x(), 0, kUiWidth), my = rt::clamp(rt::mouse_gui_y(), 0, kUiHeight);
  rt::draw_sprite_ext(sFlashlight, global::Flashlight ? 1 : 0, mx, my, c.FlashlightPower, c.FlashlightPower,
                      0, rt::c_white, global::Brightness);
}

// Draws the application surface once more, through the shader, over the darkness. It therefore has
// to come after draw_darkness, or the highlights would be darkened too.
void draw_green_highlights() {
  if (!global::GoGreen) return;
  int app = rt::application_surface();
  if (!rt::surface_exists(app)) return;
  rt::shader_set(shGreenToWhite);
  rt::draw_surface(app, 0, 0);
  rt::shader_reset();
}

// The darkness, then the key green turned white over it: one pass when it can be.
void draw_darkness_and_highlights(const oCamera& c) {
  // The single pass replaces both steps only when both would draw. If it reports false, nothing is
  // lost: control falls through to the two separate steps.
  if (c.CamAlpha == 1 && global::GoGreen) {
    double mx = rt::clamp(rt::mouse_gui_x(), 0, kUiWidth), my = rt::clamp(rt::mouse_gui_y(), 0, kUiHeight);
    if (draw_darkness_with_highlights(sFlashlight, global::Flashlight ? 1 : 0, mx, my, c.FlashlightPower,
                                      global::Brightness))
      return;
  }
  draw_darkness(c);
  draw_green_highlights();
}

void draw_handheld(oCamera& c) {
  // Outside the platformer fight the handheld is not drawn, but its offset still eases, so it is
  // in the right place when the mode changes. Each draw covers a fifth of the way: raised from
  // 740, the first step is 76, to 664.
  if (c.BossMode != boss_mode::kPlatformer) {
    c.HandheldOffset += ((c.HandheldUp ? 360 : 740) - c.HandheldOffset) / 5;
    return;
  }
  rt::draw_sprite(sNightmareGameBorder, 0, 320, c.HandheldOffset);
  c.HandheldOffset += ((c.HandheldUp ? 360 : 740) - c.HandheldOffset) / 5;
  int screen = global::MinigameSurface;
  if (screen < 0 || !rt::surface_exists(screen)) return;
  // The game's picture is doubled in size and rides with the border; fully raised, at offset 360,
  // its top is at row 36.
  rt::draw_surface_ext(screen, 160, 36 + c.HandheldOffset - 360, 2, 2, 0, rt::c_white, 1);
  const oMTD_Guard* player = rt::instance_first<oMTD_Guard>();
  const oMerrytideDrawer* host = rt::instance_first<oMerrytideDrawer>();
  if (!player || !host) return;
  // The window shows an 80 by 80 cut of the game around the player. The limits keep the cut within
  // the surface's first 160 by 144 pixels, so it stops at the edges instead of reading past them.
  double sx = rt::clamp(player->x + 40 - host->x, 0, 80), sy = rt::clamp(player->y + 32 - host->y, 0, 64);
  // Runs against the handheld: 270 while it is lowered (offset 740) and 650 once it is raised
  // (offset 360), so the small window leaves as the large picture arrives.
  double wy = 290 + 720 - c.HandheldOffset;
  rt::draw_surface_part(screen, sx, sy, 80, 80, 280, wy);
  rt::draw_sprite(sNightmareMinigameMiniWindow, 0, 280, wy);
}

void draw_ar_mask(const oCamera& c) {
  if (c.CamAlpha != 1) return;
  const oMarriMask* mask = rt::instance_first<oMarriMask>();
  if (!mask) return;
  rt::draw_sprite_ext(sMarriOverlay, 0, 320, 180, mask->OverlaySize, mask->OverlaySize, 0, rt::c_white,
                      marri_overlay_alpha(*mask));
}

// The vignette closes in as it gets hotter: at 40 degrees p is 1, giving scale 2 and alpha 0.5; at
// 50 it is 2, giving scale 1 and full alpha.
void draw_heat() {
  if (global::Temperature <= 30) return;
  double p = (global::Temperature - 30) / 10;
  rt::draw_sprite_ext(sBurningVignette, 0, 320, 180, 3 - p, 3 - p, 0, rt::c_white, p / 2);
}

void draw_jaw(const oCamera& c) {
  if (c.CamAlpha != 1 || c.JawLevel == 0) return;
  // The same distance places both halves, the lower one being the upper flipped. At level 1 it is
  // 360 * 0.4 = 144, so they stand at -144 and 504; lower levels push both further out.
  double s = rt::round_even(360 * (1 - c.JawLevel * 0.6));
  rt::draw_sprite_ext(sGrumwaldJaw, 0, 320, -s, 1, 1, 0, rt::c_white, 1);
  rt::draw_sprite_ext(sGrumwaldJaw, 0, 320, 360 + s, 1, -1, 0, rt::c_white, 1);
}

void draw_stare(const oCamera& c) {
  // StareFrames has three ranges: above 0 the stare is on, from 0 down to -180 the black fades
  // away, and from -180 on nothing is drawn.
  if (c.StareFrames <= -180) return;
  if (c.StareFrames > 0 && !global::CamUp) {
    sheet(rt::c_black, rt::random(2));  // a flicker, opaque above 1
    return;
  }
  if (sfxStareStatic >= 0) rt::audio_stop_sound(sfxStareStatic);
  // Starts opaque at 0 and reaches nothing at -180. The fourth power makes most of the darkness go
  // early and the rest linger.
  sheet(rt::c_black, std::pow((c.StareFrames + 180) / 180, 4));
}

// The rabbit mask counts the raisings of the monitor; from ten flips left it glitches over the monitor.
void rabbit_mask(oCamera& c, double monitor_slide, bool laughs) {
  oVexhop* vex = rt::instance_first<oVexhop>();
  if (global::CamUp) {
    // ShowVexhop is the latch that makes one raising cost one flip: it is set below even when more
    // than ten flips are left, and cleared only when the monitor goes down. Without it every draw
    // with the monitor up would take a flip. The size test must precede the indexing.
    if (!c.ShowVexhop && vex && global::AILevels.size() > anim::Vexhop &&
        global::AILevels[anim::Vexhop] > 0) {
      int flips = --vex->FlipsLeft;
      if (flips <= 10) {
        if (laughs && flips == 10 && voc_Vexhop_LaughAppear >= 0)
          rt::audio_play_sound(voc_Vexhop_LaughAppear, 5, false, 0.5);
        if (laughs && flips == 0 && voc_Vexhop_LaughEnd >= 0)
          rt::audio_play_sound(voc_Vexhop_LaughEnd, 5, false, 0.5);
        if (sfxVexhopBlip >= 0) rt::audio_play_sound(sfxVexhopBlip, 5, false);
      }
      c.ShowVexhop = true;
    }
  } else {
    c.ShowVexhop = false;
  }
  if (!c.ShowVexhop || !vex) return;
  int flips = vex->FlipsLeft;
  if (flips > 10) return;
  const int lives_h = rt::sprite_get_height(sVexhopLives);
  // The mask is cut into strips of random height, each shifted sideways by its own amount. A strip
  // is at least 32 rows high, so the loop always ends.
  for (int top = 0; top < kUiHeight;) {
    int h = static_cast<int>(rt::irandom_range(32, 128));
    // One strip in three jumps by up to 160 pixels; the others only tremble by up to 4.
    double shift = rt::irandom(2) == 0 ? static_cast<double>(rt::irandom_range(-160, 160))
                                       : static_cast<double>(rt::irandom_range(-4, 4));
    // The copies to the left and right fill the gap that a shifted strip would leave at the edge
    // of the screen.
    for (double dx : {-640.0, 0.0, 640.0})
      rt::draw_sprite_part_ext(sVexhop, 0, 0, top, kUiWidth, h, shift + dx, top + monitor_slide, 1, 1,
                               rt::c_white, c.CamAlpha);
    // The same rows of the counter, whose first row stands at screen row 240.
    int from = std::max(top, 240), to = std::min(top + h, 240 + lives_h);
    // Only the part of the strip that crosses the counter is drawn, with the strip's own shift, so
    // the counter tears along with the mask. A strip from 200 to 300 gives from = 240 and reads
    // the counter from its row 0.
    if (to > from)
      rt::draw_sprite_part_ext(sVexhopLives, flips, 0, from - 240, rt::sprite_get_width(sVexhopLives),
                               to - from, 176 + shift, from + monitor_slide, 1, 1, rt::c_white, c.CamAlpha);
    top += h;
  }
}

std::string night_line(oCamera& c, bool night_extras) {
  // The 0 passed for the time is never shown: night_text uses it for custom nights only, and those
  // have just been answered with "Custom".
  if (!night_extras)
    return global::Night.is_custom() ? "Custom" : night_text(global::Night, global::Route, 0);
  std::string t = night_text(global::Night, global::Route, c.BossTimer);
  // The time advances by one frame per call, after the text is made, so this must run exactly once
  // per drawn frame.
  if (global::Night.is_custom() && global::Route != route::kSlacker)
    c.BossTimer += kFrame;  // the rematch's time runs while shown
  return t;
}

void draw_tokens_box(oCamera& c, bool night_extras) {
  // Any change of the balance, up or down, kicks the box downwards by the size of the change, at
  // most 4 pixels a draw.
  if (global::Tokens != c.TokenBoxValue) {
    c.TokenBoxSpeed = std::min(std::abs(global::Tokens - c.TokenBoxValue), 4.0);
    c.TokenBoxValue = global::Tokens;
  }
  double off = c.TokenBoxOffset;
  rt::draw_sprite_stretched(sWindowBase, 0, 554, 2 + off, 84, 22);
  rt::draw_set_halign(rt::fa_left);
  rt::draw_text(560, 3 + off, "Tokens: ");
  rt::draw_set_halign(rt::fa_right);
  rt::draw_text(632, 3 + off, tokens_text(global::Tokens));
  rt::draw_set_halign(rt::fa_left);
  // The zone stays where it is while the box moves away. If it moved with the box, the box would
  // leave the pointer, come back and leave again. An offset of -24 puts the 22-pixel-high box just
  // above the screen.
  if (night_extras && !global::CamUp && mouse_in_zone(554, 2, 84, 88)) {
    c.TokenBoxOffset += (-24 - c.TokenBoxOffset) / 5;  // out of the pointer's way
    c.TokenBoxSpeed = 0;
  } else {
    // A damped spring: the speed is drawn towards the way back to offset 0. After a kick of 4 at
    // rest the speed becomes 3.2 and so does the offset; the next draw gives 2.048 and 5.248, and
    // later the box swings back.
    c.TokenBoxSpeed = rt::lerp(c.TokenBoxSpeed, -c.TokenBoxOffset * 0.8, 0.2);
    c.TokenBoxOffset += c.TokenBoxSpeed;
  }
}

void draw_hud(oCamera& c, bool night_extras) {
  rt::draw_sprite(sOfficeUI, 0, 0, 0);
  // The interface font's glyphs are black; drawn in white they stay so.
  rt::draw_set_font(global::FontW97Black);
  rt::draw_set_colour(rt::c_white);
  rt::draw_set_alpha(1);
  rt::draw_set_halign(rt::fa_left);
  rt::draw_set_valign(rt::fa_top);
  // The clock's text only shows; the night's line also runs the rematch's time, so it is always made.
  if (rt::vertex_data_used()) rt::draw_text(34, 6, time_line(c.BossMode, global::BossPhase, global::Timer));
  rt::draw_text(34, 23, night_line(c, night_extras));
  draw_bar(power_bar(global::Power), kMeterY);
  draw_bar(overcharge_bar(global::Power), kMeterY);
  // Drawn after the power bars and at the same place, so it covers them; in its blinking gaps they
  // show through.
  if (c.InfinitePowerCutoffTime > 0 && drain_free_bar_shown(c.InfinitePowerCutoffTime, global::Timer))
    draw_bar(MeterBar{5, kPowerMeterX, kMeterWidth}, kMeterY);
  draw_bar(usage_bar(global::Usage), kMeterY);
  draw_bar(temperature_bar(global::Temperature), kMeterY);
  draw_tokens_box(c, night_extras);
}

// The deadly jumpscare over the office: the dark sheet, then the attacker's picture.
void draw_jumpscare() {
  if (!rt::instance_exists<oJumpscare>()) return;
  rt::draw_sprite_ext(sFlashlight, 0, 320, 180, 1, 1, 0, rt::c_white, global::Brightness);
  draw_jumpscare_art();
}

}  // namespace

// ---- the HUD's rules ----

double view_turn(double pointer_x, double room_width, bool monitor_up) {
  // Three pixels from the centre make one degree, and the turn stops 270 pixels out: in a room 640
  // wide, pointer 470 gives 50 degrees and 600 gives 90. The back wall is therefore never faced.
  if (monitor_up) return 0;
  return rt::clamp((pointer_x - room_width / 2) / 3, -90, 90);
}

// The slide closes a fifth of the remaining gap per draw and so only approaches 1. Rounding to
// hundredths ends it: starting from 0, it counts as complete after 24 draws.
bool monitor_slide_complete(double cam_animation) {
  return rt::round_even(cam_animation * 100) == 100;
}

// One timer unit is a minute on the clock. Rounding down, with remainders that are never negative,
// keeps times before midnight right: -1 gives hour 11, minute 59 and an odd half day, so "11:59
// PM".
std::string clock_text(double timer) {
  long long hour = rt::imod_floor(static_cast<long long>(std::floor(timer / 60 + 12)), 12);
  long long minute = rt::imod_floor(static_cast<long long>(std::floor(timer + 1440)), 60);
  bool am = rt::imod_floor(static_cast<long long>(std::floor(timer / 720)), 2) == 0;
  char buf[16];
  std::snprintf(buf, sizeof buf, "%lld:%02lld", hour == 0 ? 12 : hour, minute);
  return std::string(buf) + (am ? " AM" : " PM");
}

std::string time_line(int boss_mode, int boss_phase, double timer) {
  if (boss_mode == boss_mode::kPlatformer || boss_mode == boss_mode::kSalvage)
    return "Phase " + std::to_string(boss_phase);
  return clock_text(timer);
}

std::string night_text(const NightValue& night, int route, double boss_timer) {
  if (!night.is_custom()) return "Night " + std::to_string(night.number);
  if (route == route::kSlacker) return "Custom";
  return format_as_timer(boss_timer, true);
}

// Each started 5 percent shows as a block of 6 pixels: 1 percent gives 6, 100 gives the full 120.
// Power above that stays full and negative power gives no bar.
MeterBar power_bar(double power) {
  int w = static_cast<int>(std::min(6 * std::ceil(power / 5), static_cast<double>(kMeterWidth)));
  return {0, kPowerMeterX, std::max(w, 0)};
}

// Counts the excess in the same blocks, so 101 gives 6 pixels and 200 or more the full width. Past
// the first test the excess is positive, so no lower limit is needed.
MeterBar overcharge_bar(double power) {
  if (power <= 100) return {4, kPowerMeterX, 0};
  int w = static_cast<int>(std::min(6 * std::ceil((power - 100) / 5), static_cast<double>(kMeterWidth)));
  return {4, kPowerMeterX, w};
}

bool drain_free_bar_shown(double seconds_left, double timer) {
  if (seconds_left <= 0) return false;
  if (seconds_left > 5) return true;
  // The blink follows the night's timer, shown for one quarter of a unit and hidden for the next:
  // 10.0 gives 40, even, shown; 10.25 gives 41, hidden.
  return rt::imod_floor(static_cast<long long>(std::floor(timer * 4)), 2) == 0;
}

MeterBar usage_bar(int usage) {
  // In long long: a usage set by hand may be any int.
  return {4, kUsageMeterX,
          static_cast<int>(std::clamp(6LL * usage, 0LL, static_cast<long long>(kMeterWidth)))};
}

MeterBar temperature_bar(double temperature) {
  // Rounding down makes any temperature below zero show at least one block. At -3 the steps are
  // -2, so the bar is 12 wide and starts at 511 + 120 - 12 = 619, growing leftwards. At 20 there
  // are 10 steps, 60 pixels in frame 1.
  double steps = std::floor(temperature / 2);
  if (temperature < 0) {
    int w = static_cast<int>(std::min(6 * std::abs(steps), static_cast<double>(kMeterWidth)));
    return {5, kTemperatureMeterX + kMeterWidth - w, w};
  }
  // Frame 0 from 8 degrees, 4 at 40; a cool office below 8 shows the cold bar's colour (frame -1 wraps).
  int frame = static_cast<int>(rt::imod_floor(static_cast<long long>(std::floor(temperature / 8)) - 1, 6));
  return {frame, kTemperatureMeterX, static_cast<int>(std::min(6 * steps, static_cast<double>(kMeterWidth)))};
}

std::string tokens_text(double tokens) {
  return std::to_string(rt::saturate<long long>(std::trunc(tokens)));
}

// ---- the view's work in the controller's events ----

void set_office_view(oCamera& c) {
  rt::draw_clear(rt::c_black);
  const double h = view_turn(rt::mouse_gui_x(), rt::World::get().room().width, global::CamUp != 0);
  // At turn 0 the target lies towards smaller y, the front wall; at 90 towards smaller x, the
  // right wall. A pointer right of the centre therefore turns the view right.
  const double tx = c.x - rt::dsin(h) * kLookAhead, ty = c.y - rt::dcos(h) * kLookAhead, tz = kEyeHeight;
  if (c.Freeze) {
    // Caught: the guard looks straight ahead.
    c.CameraXTo += (c.x - c.CameraXTo) / 5;
    c.CameraYTo += (c.y - 32 - c.CameraYTo) / 5;
    c.CameraZTo += (275 - c.CameraZTo) / 5;
  } else {
    c.CameraXTo += (tx - c.CameraXTo) / 15;
    c.CameraYTo += (ty - c.CameraYTo) / 15;
    c.CameraZTo += (tz - c.CameraZTo) / 15;
  }
  // The shake moves the eased target itself, so its effect outlasts the frame and the easing of
  // the next draws pulls it back.
  c.CameraXTo += c.ShakeX;
  c.CameraZTo += c.ShakeY;
  c.CameraRotation = rt::point_direction(c.CameraX, c.CameraY, c.CameraXTo, c.CameraYTo);
  // Built and stored before the flat view is chosen, because o3DMouseCalculator casts its ray with
  // these matrices even while the monitor covers the office.
  c.ViewMat = rt::matrix_build_lookat(c.CameraX, c.CameraY, c.CameraZ, c.CameraXTo, c.CameraYTo, c.CameraZTo,
                                      0, 0, -1);
  c.ProjMat = rt::matrix_build_projection_perspective_fov(c.FOV, 16.0 / 9.0, 1, 32000);
  c.ViewStored = true;
  rt::matrix_set(rt::matrix_view, c.ViewMat);
  rt::matrix_set(rt::matrix_projection, c.ProjMat);
  // The hearing turns a quarter as far as the view.
  const double m = rt::lerp(c.CameraRotation, 90, 0.75);
  rt::audio_listener_position(c.x, c.y, c.depth);
  rt::audio_listener_orientation(-rt::dcos(m), -rt::dsin(m), 0, 0, 0, -1);
  if (global::CamUp && monitor_slide_complete(c.CamAnimation)) {
    // The monitor's area of the room (from world (640, 0)) fills the screen.
    global::GoGreen = false;
    // The overlays drawn with CamAlpha fade out over ten draws. Lowering the monitor sets it back
    // to 1 at once, without a fade.
    c.CamAlpha = std::max(c.CamAlpha - 0.1, 0.0);
    rt::matrix_set(rt::matrix_view, rt::matrix_build_lookat(960, 180, -10, 960, 180, 0, 0, 1, 0));
    rt::matrix_set(rt::matrix_projection, rt::matrix_build_projection_ortho(640, 360, 1, 10000000));
  } else {
    c.CamAlpha = 1;
    global::GoGreen = true;
  }
}

// The answer follows CamAnimation, which paint_office_ui advances, so it can differ before and
// after that call within one frame.
bool monitor_covers_view() {
  const oCamera* c = rt::instance_first<oCamera>();
  return c && global::CamUp && monitor_slide_complete(c->CamAnimation);
}

void paint_office_ui(oCamera& c, bool night_extras) {
  initialize_ui_surface();
  // Once the guard is caught the overlays and the HUD are left out, except while an
  // oJumpscarePhantoms exists. The slides, the entrance fade and the jumpscare still run.
  const bool office_shown = !c.Freeze || rt::instance_exists<oJumpscarePhantoms>();
  if (office_shown) {
    draw_darkness_and_highlights(c);
    draw_handheld(c);
    draw_ar_mask(c);
    draw_heat();
    draw_jaw(c);
    draw_stare(c);
  }
  c.CamAnimation += ((global::CamUp ? 1 : 0) - c.CamAnimation) / 5;
  c.MaskAnimation += ((global::MaskDown ? 1 : 0) - c.MaskAnimation) / 5;
  // Both values come from the slide just advanced. The reflection is cut at the same row it is
  // drawn to, so it stands still and is uncovered from the bottom up as the monitor rises.
  const double slide = (1 - c.CamAnimation) * 480, reflection_top = std::floor((1 - c.CamAnimation) * 400);
  if (slide < kUiHeight)
    rt::draw_sprite_ext(sMonitorScreen, 0, 320, 180 + slide, 1, 1, 0, rt::c_white, c.CamAlpha);
  // The mask comes down from -300 to 180 and is not drawn at -180 or above.
  const double mask_y = 180 - (1 - c.MaskAnimation) * 480;
  if (rt::sprite_exists(c.MaskSprite) && mask_y > -180)
    rt::draw_sprite_ext(c.MaskSprite, c.MaskImage + 2 * global::Guard, 320, mask_y, 1, 1, 0, rt::c_white, 1);
  if (reflection_top < kUiHeight && c.CamAlpha > 0) {
    const double rows = kUiHeight - reflection_top;
    rt::draw_sprite_part_ext(sMonitorReflection, 0, 0, reflection_top, kUiWidth, rows, 0, reflection_top, 1,
                             1, rt::c_white, 0.5 * c.CamAlpha);
    if (rt::sprite_exists(c.FaceSprites))
      rt::draw_sprite_part_ext(c.FaceSprites, 2 * global::Guard + (boss_night(c) ? 1 : 0), 0, reflection_top,
                               kUiWidth, rows, 0, reflection_top, 1, 1, rt::c_white, 0.25 * c.CamAlpha);
  }
  rabbit_mask(c, slide, night_extras);
  if (office_shown) draw_hud(c, night_extras);
  // Drawn after the HUD so the fade covers it, and before the jumpscare, which stays visible
  // through it. From 1 it is gone after about 60 draws.
  sheet(rt::c_black, c.EntranceAlpha);
  c.EntranceAlpha = std::max(c.EntranceAlpha - kFrame, 0.0);
  draw_jumpscare();
  rt::surface_reset_target();
}

void free_office_view(const oCamera& c) {
  // The ids go back to -1 whether or not the surface still existed, so tests such as the one in
  // draw_handheld find no surface instead of an old id.
  for (int* surface : {&global::MinigameSurface, &global::UISurface}) {
    if (*surface >= 0 && rt::surface_exists(*surface)) rt::surface_free(*surface);
    *surface = -1;
  }
  // Sprites made for the night (an addon guard's pictures); the manifest's own stay.
  if (c.FaceSprites >= 0) rt::sprite_delete(c.FaceSprites);
  if (c.MaskSprite >= 0) rt::sprite_delete(c.MaskSprite);
  rt::audio_bus_clear_effect(rt::audio_bus_main, 0);  // the mask's muffler
}

void register_office_view() {
  register_office_box();
  register_office_pointer();
}

}  // namespace game
