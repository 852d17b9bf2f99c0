// The games' shared screen, pause rule and pause bar, and the parent's registration.
#include "minigames/minigame_parent.h"

#include "foundation/compositing.h"
#include "foundation/fonts.h"
#include "foundation/save_data.h"
#include "foundation/ui_functions.h"
#include "office/monitor/monitor.h"
#include "office/night/night_state.h"
#include "runtime/assets.h"
#include "runtime/gfx/draw.h"
#include "runtime/gfx/shader.h"
#include "runtime/gfx/surface.h"
#include "runtime/gfx/text.h"
#include "runtime/input.h"
#include "runtime/math.h"
#include "runtime/reflect.h"
#include "runtime/world.h"

namespace global {
// Gives the arcade games one shared surface to draw on, with helpers for text, pausing, pointer
// and scores. draw_on_minigame_screen wraps a game's drawing between setting and resetting the
// target, so the text and bar helpers work in that surface's 160 x 144 pixels. The pointer helpers
// undo the window's position and scale to reach the same pixels.
int MinigameCleared = 0;
}  // namespace global

namespace game {

namespace {

// Paints a picture's shape flat in the draw colour.
const rt::ShaderRef shFlash{"shFlash"};

}  // namespace

void draw_on_minigame_screen(const std::function<void()>& draw_game) {
  if (!rt::surface_exists(global::MinigameSurface))
    global::MinigameSurface = rt::surface_create(kMinigameScreenWidth, kMinigameScreenHeight);
  // Leaving here matters: going on would clear and paint whatever target is current, then reset a
  // target that was not set.
  if (!rt::surface_set_target(global::MinigameSurface)) return;
  rt::draw_clear_alpha(rt::c_black, 0);
  draw_game();
  rt::surface_reset_target();
}

bool office_pauses_minigames() {
  return rt::room_name() == "Office" && (!global::CamUp || global::MonitorSystem != monitor_system::kGames);
}

void draw_handheld_text(double x, double y, const std::string& text, int colour) {
  rt::draw_set_font(global::FontGameboy);
  rt::draw_set_colour(colour);
  rt::draw_set_alpha(1);
  rt::shader_set(shFlash);
  rt::draw_text(x, y, text);
  rt::shader_reset();
  // Font and colour go back to fixed values, not to the caller's earlier ones, and alpha stays at
  // 1. A caller that needs other settings must set them again.
  rt::draw_set_font(global::FontW97Black);
  rt::draw_set_colour(rt::c_white);
}

void draw_pause_bar() {
  rt::draw_set_alpha(1);
  rt::draw_set_colour(kHandheldDarkest);
  // The far edges are inclusive, hence the - 1: the band covers rows 64 to 79.
  rt::draw_rectangle(0, 64, kMinigameScreenWidth - 1, 80 - 1, false);
  rt::draw_set_halign(rt::fa_center);
  rt::draw_set_valign(rt::fa_top);
  draw_handheld_text(kMinigameScreenWidth / 2, 69, "PAUSED", kHandheldLightest);
  rt::draw_set_halign(rt::fa_left);
}

double minigame_mouse_x() {
  // A scale of 0 counts as 1 to avoid dividing by zero. With the window at x 80 and scale 2, a
  // pointer at 340 maps to 130.
  double scale = global::MinigameWindowScale != 0 ? global::MinigameWindowScale : 1;
  return (rt::mouse_gui_x() - global::MinigameWindowX) / scale;
}

double minigame_mouse_y() {
  double scale = global::MinigameWindowScale != 0 ? global::MinigameWindowScale : 1;
  return (rt::mouse_gui_y() - global::MinigameWindowY) / scale;
}

void raise_score(std::vector<double>& scores, int game, double score) {
  if (game < 0) return;
  size_t i = static_cast<size_t>(game);
  // Grows the table just far enough: game 3 in an empty table gives four zeros. With that zero
  // start, this suits only scores where higher is better.
  if (scores.size() <= i) scores.resize(i + 1, 0);
  if (scores[i] < score) scores[i] = score;
}

void count_game_tokens(int game, int n) {
  if (game < 0) return;
  size_t i = static_cast<size_t>(game);
  // The table grows on demand, so a game's first payment needs no set-up.
  if (global::TokensPerMinigame.size() <= i) global::TokensPerMinigame.resize(i + 1, 0);
  global::TokensPerMinigame[i] += n;
}

bool minigame_running() {
  return rt::instance_exists<oMinigameParent>();
}

void close_minigames() {
  rt::instance_destroy_all<oMinigameParent>();
}

void register_minigame_parent() {
  static bool done = false;
  if (done) return;
  done = true;
  rt::register_type<oMinigameParent>();
  NG_GLOBAL(MinigameCleared);
}

}  // namespace game
