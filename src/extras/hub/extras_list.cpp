// The extras' clipped row list.
#include "extras/hub/extras_list.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "foundation/fonts.h"
#include "foundation/ui_functions.h"
#include "runtime/assets.h"
#include "runtime/gfx/draw.h"
#include "runtime/gfx/surface.h"
#include "runtime/gfx/text.h"
#include "runtime/math.h"

namespace game::extras {

namespace {

// Draws a long list of text rows by painting those that overlap the window into an off-screen
// surface, whose edges do the clipping, and then drawing that surface to the screen. The first
// pass fetches each row in view, tests it for a click and paints its band; two later passes reuse
// the fetched rows for the texts and badges. The surface is kept between frames, while scroll
// offset and selection stay with the caller.
const rt::SpriteRef sExtrasNotification{"sExtrasNotification"};

constexpr const char* kLocked = "-- LOCKED --";
constexpr int kBadgeFrame = 1;
// Inside a row: the text's top left, and the badge's centre from the list's left edge.
constexpr double kTextX = 3, kTextY = -3, kBadgeX = 187, kBadgeY = 7;

}  // namespace

RowList::RowList(int w, int h, double band_w, double click_w)
    : w_(w), h_(h), band_w_(band_w), click_w_(click_w) {}

RowList::~RowList() {
  free();
}

void RowList::free() {
  // A surface can be lost between frames, so the id is checked first.
  if (rt::surface_exists(surface_)) rt::surface_free(surface_);
  surface_ = -1;
}

int RowList::draw(double x, double y, double offset, int count, const std::function<ListRow(int)>& row) {
  if (!rt::surface_exists(surface_)) surface_ = rt::surface_create(w_, h_);
  rt::surface_set_target(surface_);
  rt::draw_clear_alpha(rt::c_black, 0);
  rt::draw_set_font(global::FontW97White);
  rt::draw_set_halign(rt::fa_left);
  rt::draw_set_valign(rt::fa_top);
  rt::draw_set_alpha(1);
  // The bands, then the texts, then the badges: each pass draws from one texture, so that the rows go
  // out in a few batches.
  int picked = 0;
  struct Shown {
    double top;
    ListRow row;
  };
  std::vector<Shown> shown;
  shown.reserve(static_cast<size_t>(h_ / kListRowHeight) + 2);
  // May start one row early and let the loop skip it: at offset 30 this gives 2, row 2 has its top
  // at -16 and is passed over, and row 3 at -2 is the first painted.
  const int first = std::max(1, static_cast<int>(std::floor(offset / kListRowHeight)));
  for (int n = first; n <= count; ++n) {
    const double top = (n - 1) * kListRowHeight - offset;
    if (top >= h_) break;
    if (top <= -kListRowHeight) continue;
    ListRow r = row(n);
    // Painting uses positions inside the surface, but the click test needs the list's screen
    // position added.
    if (!r.locked && clicked(x, y + top, click_w_, kListRowHeight)) picked = n;
    rt::draw_set_colour(r.selected ? rt::c_black : rt::c_white);
    rt::draw_rectangle(0, top, band_w_ - 1, top + kListRowHeight - 1, false);
    shown.push_back({top, std::move(r)});
  }
  for (const Shown& s : shown) {
    rt::draw_set_colour(s.row.locked ? rt::c_silver : s.row.selected ? rt::c_white : rt::c_black);
    rt::draw_text(kTextX, s.top + kTextY, s.row.locked ? kLocked : s.row.text);
  }
  rt::draw_set_colour(rt::c_white);
  for (const Shown& s : shown)
    if (s.row.badge && !s.row.locked)
      rt::draw_sprite(sExtrasNotification, kBadgeFrame, kBadgeX, s.top + kBadgeY);
  rt::draw_set_colour(rt::c_white);
  rt::surface_reset_target();
  rt::draw_surface(surface_, x, y);
  return picked;
}

}  // namespace game::extras
