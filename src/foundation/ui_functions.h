// Interface, timing and math helpers of the shared library that every screen calls: pointer hit tests in
// GUI space, the click test, the immediate-mode scroll bar, the timer text, easing, array sums, signs,
// the display order of the animatronics, the date and time texts, the sprite outline and the refusal sound.
#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "foundation/minigame_ids.h"
#include "runtime/clock.h"

namespace rt {
class Instance;
}

namespace game {

// ---- the pointer in GUI space (640x360); rectangles hold their left and top edges, not the right and bottom
// ----

// True when the GUI pointer lies in [x, x + w) by [y, y + h).
bool mouse_in_zone(double x, double y, double w, double h);
// The same test, under the name the windowed screens use.
bool in_window(double x, double y, double w, double h);
// True when the left button went down in this frame with the pointer inside the rectangle.
bool clicked(double x, double y, double w, double h);
// The pointer in room space: the GUI pointer mapped through the room's view.
double mouse_room_x();
double mouse_room_y();
// True when the room-space pointer lies inside the instance's bounding box (right and bottom edges
// outside); without an argument, the instance whose handler runs. False without an instance.
bool touching_mouse(const rt::Instance* inst = nullptr);
// True when the pointer, mapped into the 160x144 minigame screen placed by the minigame window globals,
// lies on it.
bool mouse_in_minigame_window();

// The caller's state of one scroll bar, passed back in every frame.
struct ScrollBar {
  double offset = 0;
  bool dragging = false;
};
// Draws and handles a vertical scroll bar 16 pixels wide at x + width beside a view of the given height
// over content of contentHeight: buttons scroll by step per click, the wheel over the view or the bar by
// step per turn, the thumb drags. Returns the new offset (0 to the largest offset) and dragging state.
ScrollBar scroll_bar(double offset, bool dragging, double x, double y, double width, double height,
                     double contentHeight, double step);

// ---- numbers and texts ----

// "m:ss", from one hour on "h:mm:ss"; with decimals ".hh" (hundredths, rounded down) follows.
// A negative time reads as the same text after a minus sign.
std::string format_as_timer(double seconds, bool decimals = false);
// The share of the remaining distance covered after n easing steps of factor f: 1 - (1 - f)^n.
double approach_factor(double f, double n);
// Sum of the entries from index start up to (not including) min(start + length, size); with
// count_non_zero every entry counts as min(1, entry).
template <class T>
double count_up(const std::vector<T>& array, bool count_non_zero = false, long length = 9999,
                long start = 0) {
  long size = static_cast<long>(array.size());
  long end = start + length < size ? start + length : size;
  double sum = 0;
  for (long i = std::max(0L, start); i < end; ++i) {
    double v = static_cast<double>(array[static_cast<size_t>(i)]);
    sum += count_non_zero ? std::min(1.0, v) : v;
  }
  return sum;
}
// -1 or +1 with equal chance (the game's random engine).
int random_sign();
// 0 -> -1, 1 -> +1 (2b - 1).
double binary_to_sign(double b);
// -1 -> 0, +1 -> 1 ((1 + s) / 2).
double sign_to_binary(double s);

// The 48 animatronic IDs in the order the menus list them.
const std::vector<int>& location_order();
// The place of an ID in that order; -1 for an ID outside it.
int get_location(int id);
// Comparison for sorting IDs by that order: negative when a comes first.
int sort_by_location(int a, int b);
// Sorts a list of IDs into that order.
void sort_ids_by_location(std::vector<int>& ids);

// A date as the game shows it: the month's English name, the day right-aligned in two characters,
// a comma and the year ("March  5, 2025").
std::string format_date(const rt::Date& d);
// Today's date in that form (the harness's --date fixes "today").
std::string get_current_date();
// A wall-clock time as hours, minutes and AM or PM ("12:05 AM", "3:40 PM").
std::string format_time(int hour24, int minute);
// The wall-clock time now in that form.
std::string get_current_time();

// ---- drawing and sound ----

// A one-pixel outline in colour around a sprite frame: the frame painted flat in the colour at the four
// diagonal neighbours of (x, y). The caller draws the sprite itself on top afterwards.
void draw_outline(int colour, int sprite, double frame, double x, double y);
// The same with the sprite, frame and position of the instance whose handler runs (nothing outside one).
void draw_outline(int colour);
// The refusal sound.
void error();

// In developer mode, R restarts the room.
void check_reset();
// The running instance's depth becomes its layer's depth + n.
void set_relative_depth(double n);

// The library's start values: the minigame window, the night's high scores.
void ui_functions_init();
// Registers the library's globals and its flat-colour shader (once per process).
void register_ui_functions();

}  // namespace game

namespace global {

// Where hosts put the 160x144 minigame screen in GUI space, and its scale.
extern double MinigameWindowX;
extern double MinigameWindowY;
extern double MinigameWindowScale;
// The night's high score of each minigame (games 0, 4 and 7 are timed, lower is better).
extern std::vector<double> HiScores;
// The comparison that sorts IDs by their menu order.
extern int (*SortByLocation)(int a, int b);

}  // namespace global
