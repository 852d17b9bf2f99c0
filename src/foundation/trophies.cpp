// Trophies, toasts, notices and the fade overlay.
#include "foundation/trophies.h"

#include <algorithm>
#include <cmath>

#include "foundation/compositing.h"
#include "foundation/fonts.h"
#include "foundation/save_data.h"
#include "foundation/tables.h"
#include "foundation/ui_functions.h"
#include "runtime/assets.h"
#include "runtime/gfx/draw.h"
#include "runtime/gfx/surface.h"
#include "runtime/gfx/text.h"
#include "runtime/input.h"
#include "runtime/math.h"
#include "runtime/world.h"

namespace game {

namespace {

const rt::SpriteRef sTrophyPopup{"sTrophyPopup"};
const rt::SpriteRef sTrophyIcons{"sTrophyIcons"};
const rt::SpriteRef sTextBox_Windows{"sTextBox_Windows"};

constexpr const char* kTitlesPath = "src/foundation/data/trophies.json";

const tables::Registry<std::string>& trophy_titles() {
  static const tables::Registry<std::string> t = tables::load_by_id<std::string>(
      kTitlesPath, tables::names_of(kTrophyNames), true, "No Trophy Title Found :(",
      [](tables::Row& row, int) { return row.text("title"); });
  return t;
}

// Toast layout: a toast is one row of 56 pixels; it rests with its left edge at x 400.
constexpr double kToastRow = 56;
constexpr double kToastRest = 400;
constexpr int kToastHold = 120;
constexpr double kToastOpacity = 0.75;

// Notices: a window 22 pixels high, its text one pixel below its top.
constexpr double kNoticeHeight = 22;
constexpr double kNoticeRow = 24;
// A notice's time left counts down by a frame's 1/60; it is gone once less than half a frame is left,
// so a notice of s seconds lasts exactly 60 (s + 1) frames whatever the rounding of the steps.
constexpr double kFrame = 1.0 / 60;

bool is_set(const std::vector<bool>& flags, int i) {
  return i >= 0 && i < static_cast<int>(flags.size()) && flags[static_cast<size_t>(i)];
}

bool all_set(const std::vector<bool>& flags, int from, int to_inclusive,
             std::initializer_list<int> except = {}) {
  for (int i = from; i <= to_inclusive; ++i)
    if (std::find(except.begin(), except.end(), i) == except.end() && !is_set(flags, i)) return false;
  return true;
}

// The interface font; white ink keeps a sprite font's own colours.
int ui_font() {
  return global::FontW97Black;
}
constexpr int kInk = rt::c_white;

// One toast: panel, icon, heading and the wrapped title.
void draw_toast(double x, double y, int trophy, const std::string& name, double opacity) {
  rt::draw_sprite_ext(sTrophyPopup, 0, x, y, 1, 1, 0, rt::c_white, opacity);
  rt::draw_sprite_ext(sTrophyIcons, trophy, x + 4, y + 4, 1, 1, 0, rt::c_white, 1);
  rt::draw_set_font(ui_font());
  rt::draw_set_colour(kInk);
  rt::draw_set_alpha(1);
  rt::draw_set_halign(rt::fa_left);
  rt::draw_set_valign(rt::fa_middle);
  rt::draw_text(x + 56, y + 9, "TROPHY UNLOCKED!");
  rt::draw_text_ext(x + 56, y + 34, name, 14, 182);
  rt::draw_set_valign(rt::fa_top);
  rt::draw_set_colour(rt::c_white);
}

std::function<void(double)>& text_box_darkener() {
  static std::function<void(double)> darken;
  return darken;
}

void darken_text_boxes(double alpha) {
  if (text_box_darkener()) text_box_darkener()(alpha);
}

}  // namespace

void set_text_box_darkener(std::function<void(double alpha)> darken) {
  text_box_darkener() = std::move(darken);
}

void load_trophy_titles() {
  trophy_titles();
}

std::string get_trophy_name(int id) {
  if (id < 0 || id >= trophy_titles().size()) return "No Trophy Title Found :(";
  return trophy_titles().at(id);
}

void get_trophy(Trophy trophy) {
  const int id = static_cast<int>(trophy);
  if (id < 0 || id >= kTrophyCount || id >= static_cast<int>(global::UnlockedTrophies.size())) return;
  if (global::UnlockedTrophies[static_cast<size_t>(id)]) return;
  global::UnlockedTrophies[static_cast<size_t>(id)] = true;
  TrophyQueueEntry e;
  e._x = rt::kGuiWidth;
  e._y = rt::kGuiHeight - kToastRow * static_cast<double>(global::TrophyQueue.size() + 1);
  e.TrophyID = id;
  e.Name = get_trophy_name(id);
  e.Timer = 0;
  global::TrophyQueue.push_back(std::move(e));
}

void check_for_unlock_trophies() {
  const std::vector<bool>& a = global::UnlockedAnimatronics;
  if (all_set(global::UnlockedMinigames, 0, kMinigameCount - 1, {minigame::GoldenZuravuvazed})) {
    get_trophy(Trophy::UnlockEveryMinigame);
    if (global::UnlockedMinigames.size() > minigame::GoldenZuravuvazed)
      global::UnlockedMinigames[minigame::GoldenZuravuvazed] = true;
  }
  if (all_set(a, 0, 69)) get_trophy(Trophy::CompleteGallery);
  if (all_set(a, 0, 46)) get_trophy(Trophy::UnlockAllAnimatronics);
  if (all_set(a, 0, 39, {20, 25, 26, 27, 28, 29, 33, 34, 35, 39})) get_trophy(Trophy::SalvageAllRegulars);
}

void draw_trophy_toasts() {
  std::vector<TrophyQueueEntry>& q = global::TrophyQueue;
  for (size_t i = 0; i < q.size();) {
    TrophyQueueEntry& e = q[i];
    draw_toast(e._x, e._y, e.TrophyID, e.Name, kToastOpacity);
    if (e.Timer < kToastHold)
      e._x += (kToastRest - e._x) / 5;
    else
      e._x += (e._x - (kToastRest - 1)) / 2;  // the distance beyond 399 grows by half each frame
    if (e._x > rt::kGuiWidth) {
      q.erase(q.begin() + static_cast<long>(i));
      continue;
    }
    e.Timer += 1;
    ++i;
  }
}

void notification(const std::string& text, double seconds) {
  rt::with<oNotificationWindow>([](oNotificationWindow* n) { n->YTarget += kNoticeRow; });
  oNotificationWindow* n = rt::instance_create_depth<oNotificationWindow>(320, -28, -1000);
  n->Text = text;
  n->Alpha = seconds + 1;
}

void oNotificationWindow::on_post_draw() {
  double opacity = std::clamp(Alpha, 0.0, 1.0);
  set_target_to_ui();
  rt::draw_set_font(ui_font());
  double w = rt::string_width(Text) + 12;
  rt::draw_sprite_stretched_ext(sTextBox_Windows, 0, x - std::floor(w / 2), y, w, kNoticeHeight, rt::c_white,
                                opacity);
  rt::draw_set_colour(kInk);
  rt::draw_set_alpha(opacity);
  rt::draw_set_halign(rt::fa_center);
  rt::draw_set_valign(rt::fa_top);
  rt::draw_text(x, y + 1, Text);
  rt::draw_set_halign(rt::fa_left);
  rt::draw_set_alpha(1);
  rt::draw_set_colour(rt::c_white);
  rt::surface_reset_target();

  double step = (YTarget - YOffset) / 10;
  YOffset += step;
  y += step;
  Alpha -= kFrame;
  if (Alpha < kFrame / 2) rt::instance_destroy(this);
}

void oFadeMachine::on_draw_begin() {
  // The cover is drawn in the draw pass: drawn here, before every instance's own drawing, it would lie
  // under the whole room.
  cover_ = FadeBox ? 0 : std::clamp(Alpha, 0.0, 1.0);
  darken_text_boxes(FadeBox ? Alpha : 0.0);
  // A fade of no length is a cut: to full dark at once.
  if (FadeSeconds == 0)
    Alpha = std::max(Alpha, 1.0);
  else
    Alpha += 1 / (60 * FadeSeconds);
}

void oFadeMachine::on_draw() {
  if (cover_ <= 0) return;
  rt::draw_set_colour(rt::c_black);
  rt::draw_set_alpha(cover_);
  rt::draw_rectangle(0, 0, rt::kGuiWidth, rt::kGuiHeight, false);
  rt::draw_set_alpha(1);
  rt::draw_set_colour(rt::c_white);
}

void oTrophyPopup::on_create() {
  Name.clear();  // the title of the trophy set after creation, taken at the first drawing
  XOffset = rt::kGuiWidth - kToastRest;
  Timer = 0;
}

void oTrophyPopup::on_gui() {
  if (Name.empty()) Name = get_trophy_name(TrophyID);
  draw_toast(kToastRest + XOffset, rt::kGuiHeight - kToastRow, TrophyID, Name, 0.5);
  if (Timer < kToastHold)
    XOffset -= XOffset / 5;
  else
    XOffset += (XOffset + 1) / 2;
  ++Timer;
  if (kToastRest + XOffset > rt::kGuiWidth) rt::instance_destroy(this);
}

}  // namespace game
