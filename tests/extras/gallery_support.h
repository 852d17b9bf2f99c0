// The gallery tests' rig on the extras room: addon guard folders in the save folder, the grid opened from
// the hub's first tile, an entry opened by a click on its tile, and the viewer's buttons where they
// stand once its panel has slid in.
#pragma once

#include <string>

#include "extras/gallery/animatronic_gallery.h"
#include "extras/gallery/animatronic_select.h"
#include "extras/gallery/jumpscare_test.h"
#include "extras_support.h"

namespace extras_test {

class GalleryRoom : public ExtrasRoom {
 protected:
  // An addon guard's folder; with info, its extras_info.txt holding that text.
  void addon(const std::string& name, const std::string* info = nullptr);
  // Opens the grid from the hub and lets its tiles grow in.
  void open_grid();
  // Clicks entry i's tile (scrolling the grid to it first) and lets the viewer's panel slide in.
  void open_entry(int i);
  // Clicks the viewer's voice button i (scrolling the voice panel to its row first), or the first
  // jumpscare button of n, or a tab.
  void click_voice_button(int i);
  void click_jumpscare_button(int i, int n);
  void click_tab(int t);

  static game::oExtras_AnimatronicSelect* grid() {
    return rt::instance_first<game::oExtras_AnimatronicSelect>();
  }
  static game::oExtras_AnimatronicGallery* viewer() {
    return rt::instance_first<game::oExtras_AnimatronicGallery>();
  }
  static game::oJumpscareTest* replay() { return rt::instance_first<game::oJumpscareTest>(); }
  // The extras music's gain now.
  static double music_gain();
};

}  // namespace extras_test
