// Interface, timing and math helpers of the shared library.
#include "foundation/ui_functions.h"

#include <cmath>
#include <cstdio>
#include <ctime>

#include "foundation/game_manager.h"
#include "runtime/assets.h"
#include "runtime/audio/audio.h"
#include "runtime/collision.h"
#include "runtime/gfx/draw.h"
#include "runtime/gfx/shader.h"
#include "runtime/gfx/sprite_registry.h"
#include "runtime/input.h"
#include "runtime/instance.h"
#include "runtime/math.h"
#include "runtime/reflect.h"
#include "runtime/world.h"

namespace global {
// Gives the screens their pointer tests, scroll bar, timer and date texts, animatronic order and
// outline drawing. The pointer tests share one rectangle check, fed with GUI coordinates, with
// room coordinates mapped through the view, or with minigame coordinates mapped back through these
// window globals. Sorting goes through the SortByLocation pointer, and the outline depends on the
// shader that register_ui_functions() registers. ui_functions_init() puts the globals back to
// their start values.
double MinigameWindowX = 0;
double MinigameWindowY = 0;
double MinigameWindowScale = 1;
std::vector<double> HiScores;
int (*SortByLocation)(int a, int b) = game::sort_by_location;
}  // namespace global

namespace game {

namespace {

const rt::SpriteRef sButtonMini{"sButtonMini"};
const rt::SpriteRef sButtonMini_Icons{"sButtonMini_Icons"};
const rt::SpriteRef sScrollBarBG{"sScrollBarBG"};
const rt::SoundRef sfxError{"sfxError"};
const rt::ShaderRef shFlash{"shFlash"};

// Paints every visible texel in the blend colour, keeping the texel's coverage.
const char* const kFlashFragment = R"(
in vec2 v_TexCoord;
in vec4 v_Colour;
uniform sampler2D u_BaseTexture;
out vec4 out_Colour;
void main() {
  out_Colour = vec4(v_Colour.rgb, texture(u_BaseTexture, v_TexCoord).a * v_Colour.a);
}
)";

constexpr int kMinigameScreenW = 160, kMinigameScreenH = 144;
constexpr double kBarWidth = 16;
constexpr int kIconUp = 3, kIconDown = 4;

// The right and bottom edges are excluded so that adjoining rectangles don't both claim a point. A
// width or height of zero or less holds no point.
bool inside(double px, double py, double x, double y, double w, double h) {
  return px >= x && px < x + w && py >= y && py < y + h;
}

// A 16x16 arrow button of the scroll bar: held while the left button is down on it.
bool scroll_button(double x, double y, int icon) {
  // This is true on every frame the button is down over the arrow; scroll_bar() adds the press
  // test that limits it to one step per click.
  bool held = mouse_in_zone(x, y, kBarWidth, kBarWidth) && rt::mouse_check_button(rt::mb::left);
  rt::draw_sprite_stretched(sButtonMini, held ? 1 : 0, x, y, kBarWidth, kBarWidth);
  rt::draw_sprite(sButtonMini_Icons, icon, x + kBarWidth / 2, y + kBarWidth / 2);
  return held;
}

}  // namespace

bool mouse_in_zone(double x, double y, double w, double h) {
  return inside(rt::mouse_gui_x(), rt::mouse_gui_y(), x, y, w, h);
}

bool in_window(double x, double y, double w, double h) {
  return mouse_in_zone(x, y, w, h);
}

bool clicked(double x, double y, double w, double h) {
  return rt::mouse_check_button_pressed(rt::mb::left) && mouse_in_zone(x, y, w, h);
}

double mouse_room_x() {
  // A negative index means there is no current room, so the view can't be asked for and the GUI
  // position is used as it is.
  if (rt::World::get().room_index() < 0) return rt::mouse_gui_x();
  const rt::RoomView& v = rt::World::get().room().view;
  // With a view at x 100 that is 320 wide, on a GUI 640 wide, pointer 300 maps to 100 + 300 * 320
  // / 640 = 250.
  return v.enabled ? v.x + rt::mouse_gui_x() * v.w / rt::kGuiWidth : rt::mouse_gui_x();
}

double mouse_room_y() {
  if (rt::World::get().room_index() < 0) return rt::mouse_gui_y();
  const rt::RoomView& v = rt::World::get().room().view;
  return v.enabled ? v.y + rt::mouse_gui_y() * v.h / rt::kGuiHeight : rt::mouse_gui_y();
}

bool touching_mouse(const rt::Instance* inst) {
  if (!inst) inst = rt::World::get().current();
  if (!inst) return false;
  double l = rt::bbox_left(*inst), t = rt::bbox_top(*inst);
  return inside(mouse_room_x(), mouse_room_y(), l, t, rt::bbox_right(*inst) - l, rt::bbox_bottom(*inst) - t);
}

bool mouse_in_minigame_window() {
  double scale = global::MinigameWindowScale;
  // A zero scale would divide by zero below; a window without size can't be hit.
  if (scale == 0) return false;
  // Undoes the window's placement: with the window at x 100 and scale 2, pointer 300 becomes
  // minigame x 100, inside the 160 columns.
  double mx = (rt::mouse_gui_x() - global::MinigameWindowX) / scale;
  double my = (rt::mouse_gui_y() - global::MinigameWindowY) / scale;
  return inside(mx, my, 0, 0, kMinigameScreenW, kMinigameScreenH);
}

// Draws and reads input in the same pass. Offset changes made here show on the thumb in the next
// frame, once the caller passes the returned state back in.
ScrollBar scroll_bar(double offset, bool dragging, double x, double y, double width, double height,
                     double contentHeight, double step) {
  double bar_x = x + width;
  // The track is what remains between the two arrow buttons: a height of 200 leaves 168.
  double track = height - 2 * kBarWidth;
  // The largest offset puts the content's end at the view's bottom: content 500 in a view of 200
  // gives 300. Content that fits gives 0, which pins the offset to 0.
  double most = std::max(contentHeight - height, 0.0);
  bool left_down = rt::mouse_check_button(rt::mb::left);

  bool up_held = scroll_button(bar_x, y, kIconUp);
  rt::draw_sprite_stretched(sScrollBarBG, 0, bar_x, y + kBarWidth, kBarWidth, track);

  // The thumb fills the same share of the track as the view does of the content: 168 * 200 / 500 =
  // 67.2. The share is capped at 1 for content that fits.
  double thumb = track * (contentHeight > 0 ? std::min(1.0, height / contentHeight) : 1.0);
  // Offset 150 of 300 puts the thumb halfway along its free travel of 168 - 67.2 = 100.8, so 50.4
  // below the track's top.
  double thumb_top = y + kBarWidth + (most > 0 ? (track - thumb) * offset / most : 0);
  // Once set, dragging no longer depends on the pointer being over the thumb; it lasts until the
  // button is released.
  if (left_down && mouse_in_zone(bar_x, thumb_top, kBarWidth, thumb)) dragging = true;
  rt::draw_sprite_stretched(sButtonMini, dragging ? 1 : 0, bar_x, thumb_top, kBarWidth, thumb);
  if (!left_down) dragging = false;
  // Converts pointer travel to content travel: one pixel moves 300 / 100.8, about 2.98, in the
  // example above. A thumb as long as its track has no travel, and the test avoids dividing by
  // zero.
  if (dragging && thumb < track) offset += (global::MouseY - global::PrevMouseY) * most / (track - thumb);

  bool down_held = scroll_button(bar_x, y + height - kBarWidth, kIconDown);

  bool pressed = rt::mouse_check_button_pressed(rt::mb::left);
  bool over = mouse_in_zone(x, y, width + kBarWidth, height);
  int up = (up_held && pressed) || (over && rt::mouse_wheel_up());
  int down = (down_held && pressed) || (over && rt::mouse_wheel_down());
  offset -= (up - down) * step;
  // Clamping comes last so that it covers drag, clicks and wheel together, and pulls back an old
  // offset after the content has shrunk.
  return ScrollBar{std::clamp(offset, 0.0, most), dragging};
}

std::string format_as_timer(double t, bool decimals) {
  // NaN and the infinities read as zero, since converting them to an integer below would be
  // undefined.
  if (!std::isfinite(t)) t = 0;
  // Rounding noise just below zero gets no minus sign. The recursion goes one level deep, because
  // -t is positive.
  if (t < -1e-6) {
    std::string negative = "-";
    negative += format_as_timer(-t, decimals);
    return negative;
  }
  // A clock stepped by 1/60 lands a hair below whole values (120 frames make 1.9999999999998); a
  // microsecond of slack lets it read 0:02.00 there, far below anything the text shows.
  t = std::max(t, 0.0) + 1e-6;
  long long whole = static_cast<long long>(std::floor(t));
  // 3725.5 seconds gives 62 whole minutes and 5 seconds, then 1 hour and 2 minutes: "1:02:05", or
  // "1:02:05.50" with decimals.
  long long total_minutes = whole / 60;
  long long seconds = whole % 60, minutes = total_minutes % 60, hours = total_minutes / 60;
  char buf[64];
  if (hours > 0)
    std::snprintf(buf, sizeof buf, "%lld:%02lld:%02lld", hours, minutes, seconds);
  else
    std::snprintf(buf, sizeof buf, "%lld:%02lld", minutes, seconds);
  std::string out = buf;
  if (decimals) {
    int hundredths = static_cast<int>(std::floor(std::fmod(t, 1.0) * 100));
    // The cap at 99 keeps the fraction at two digits even if the product rounds up to 100.
    std::snprintf(buf, sizeof buf, ".%02d", std::min(hundredths, 99));
    out += buf;
  }
  return out;
}

double approach_factor(double f, double n) {
  // With f 0.1 and n 2 the share is 1 - 0.9 * 0.9 = 0.19, the same as two separate steps of a
  // tenth.
  return 1 - std::pow(1 - f, n);
}

int random_sign() {
  return rt::irandom(1) == 0 ? -1 : 1;
}

double binary_to_sign(double b) {
  return 2 * b - 1;
}

double sign_to_binary(double s) {
  return (1 + s) / 2;
}

const std::vector<int>& location_order() {
  // The index is the place and the value is the ID. The list must hold each ID from 0 to its
  // length minus one exactly once, because get_location() uses the values as indexes into a table
  // of the same length.
  static const std::vector<int> order = {0,  1,  2,  3,  16, 14, 10, 11, 12, 13, 4,  5,  20, 6,  7,  8,
                                         9,  15, 18, 33, 17, 19, 30, 32, 31, 37, 35, 21, 22, 23, 24, 36,
                                         38, 34, 25, 26, 27, 28, 29, 39, 40, 41, 42, 43, 44, 45, 46, 47};
  return order;
}

int get_location(int id) {
  // Menus sort the roster every frame they are open: the places are looked up, not searched.
  static const std::vector<int> place = [] {
    const std::vector<int>& order = location_order();
    std::vector<int> p(order.size(), -1);
    // Inverts the order list: ID 16 stands at index 4, so p[16] becomes 4.
    for (size_t i = 0; i < order.size(); ++i) p[static_cast<size_t>(order[i])] = static_cast<int>(i);
    return p;
  }();
  return id >= 0 && id < static_cast<int>(place.size()) ? place[static_cast<size_t>(id)] : -1;
}

int sort_by_location(int a, int b) {
  // An ID outside the list has place -1 and so sorts ahead of the listed ones.
  return get_location(a) - get_location(b);
}

void sort_ids_by_location(std::vector<int>& ids) {
  // The stable sort keeps IDs that compare equal, such as two unlisted ones, in their given order.
  // Calling through the global lets a replaced comparison take effect here.
  std::stable_sort(ids.begin(), ids.end(), [](int a, int b) { return global::SortByLocation(a, b) < 0; });
}

std::string format_date(const rt::Date& d) {
  static const char* const kMonths[12] = {"January",   "February", "March",    "April",
                                          "May",       "June",     "July",     "August",
                                          "September", "October",  "November", "December"};
  const char* month = d.month >= 1 && d.month <= 12 ? kMonths[d.month - 1] : "January";
  char buf[64];
  std::snprintf(buf, sizeof buf, "%s %2d, %04d", month, d.day, d.year);
  return buf;
}

std::string get_current_date() {
  return format_date(rt::date_current());
}

std::string format_time(int hour24, int minute) {
  // Hours 0 and 12 both show as 12, and 13 shows as 1.
  int h = hour24 % 12 == 0 ? 12 : hour24 % 12;
  char buf[32];
  std::snprintf(buf, sizeof buf, "%d:%02d %s", h, minute, hour24 < 12 ? "AM" : "PM");
  return buf;
}

std::string get_current_time() {
  // Reads the system clock directly, not through rt::date_current() as get_current_date() does.
  std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  return format_time(local.tm_hour, local.tm_min);
}

void draw_outline(int colour, int sprite, double frame, double x, double y) {
  if (!rt::sprite_exists(sprite)) return;
  rt::shader_set(shFlash);
  // Four copies shifted diagonally by one pixel stick out around the sprite's edge. They are drawn
  // at scale 1 and angle 0, so an outline matches only a sprite drawn the same way.
  for (auto [dx, dy] : {std::pair{1, 1}, std::pair{1, -1}, std::pair{-1, -1}, std::pair{-1, 1}})
    rt::draw_sprite_ext(sprite, frame, x + dx, y + dy, 1, 1, 0, colour, 1);
  rt::shader_reset();
}

void draw_outline(int colour) {
  const rt::Instance* me = rt::World::get().current();
  if (me) draw_outline(colour, me->sprite_index, me->image_index, me->x, me->y);
}

void error() {
  if (sfxError >= 0) rt::audio_play_sound(sfxError, 10, false);
}

void check_reset() {
  if (global::DevMode && rt::keyboard_check_pressed('R')) rt::room_restart();
}

void set_relative_depth(double n) {
  rt::Instance* me = rt::World::get().current();
  // Starts from the layer's depth, not the instance's own, so repeated calls don't add up: layer
  // depth 100 with n -5 gives 95 each time.
  if (me) me->depth = rt::World::get().layer_depth(me->layer) + n;
}

// Calling this again discards the high scores. The list must get its size before the timed games'
// entries are written by index.
void ui_functions_init() {
  global::MinigameWindowX = 0;
  global::MinigameWindowY = 0;
  global::MinigameWindowScale = 1;
  // Every minigame has an entry, the last one too; the timed games start at six minutes.
  global::HiScores.assign(kMinigameCount, 0);
  for (int timed : {minigame::Zuravuvazed, minigame::HarePairs, minigame::GoldenZuravuvazed})
    global::HiScores[static_cast<size_t>(timed)] = 360;
  global::SortByLocation = sort_by_location;
}

void register_ui_functions() {
  NG_GLOBAL(MinigameWindowX);
  NG_GLOBAL(MinigameWindowY);
  NG_GLOBAL(MinigameWindowScale);
  NG_GLOBAL(HiScores);
  // The name must match the shFlash reference that draw_outline() sets.
  rt::shader_register("shFlash", "", kFlashFragment);
}

}  // namespace game
