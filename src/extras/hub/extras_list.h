// The scrolled list of the extras pages that browse a long table (concept art, the music player): rows
// 14 pixels tall drawn into an off-screen surface of the list's own size, which clips them to the list's
// window. Row n (from 1) has its top at (n - 1) x 14 - offset inside the list; only rows at least partly
// inside the window take clicks, and a locked row none. The page keeps the offset and runs the scroll
// bar itself.
#pragma once

#include <functional>
#include <string>

namespace game::extras {

constexpr double kListRowHeight = 14;

// How one row looks: its text, and whether it is the selection, locked ("-- LOCKED --" in silver) or
// carries the "new" badge.
struct ListRow {
  std::string text;
  bool selected = false, locked = false, badge = false;
};

class RowList {
 public:
  // A list window of w x h pixels; rows are band_w wide (a band wider than the window is cut off by it)
  // and take clicks over click_w pixels from the window's left edge.
  RowList(int w, int h, double band_w, double click_w);
  ~RowList();
  RowList(const RowList&) = delete;
  RowList& operator=(const RowList&) = delete;

  // Paints rows 1 to count (row(n) describes row n) scrolled by offset into the list's surface, made
  // again when it was lost, and draws the surface with its top left at (x, y). Returns the unlocked row
  // clicked in this frame, or 0 for none.
  int draw(double x, double y, double offset, int count, const std::function<ListRow(int)>& row);
  // Lets the surface go (clean-up); the next draw makes it again.
  void free();
  int surface() const { return surface_; }

 private:
  int w_, h_;
  double band_w_, click_w_;
  int surface_ = -1;
};

}  // namespace game::extras
