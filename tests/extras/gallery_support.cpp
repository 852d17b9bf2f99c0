// The gallery tests' rig.
#include "gallery_support.h"

#include <algorithm>
#include <filesystem>

#include "runtime/assets.h"
#include "runtime/audio/audio.h"
#include "runtime/files.h"
#include "runtime/world.h"

namespace extras_test {

void GalleryRoom::addon(const std::string& name, const std::string* info) {
  const std::string folder = dir + "/addons/" + name;
  std::filesystem::create_directories(folder);
  // A null info leaves the folder without the file, while an empty string still writes an empty
  // one.
  if (info) {
    ASSERT_TRUE(rt::files::write_file_atomic(folder + "/extras_info.txt", *info));
  }
}

void GalleryRoom::open_grid() {
  enter();
  click_tile(0);
  run(30);
  ASSERT_NE(grid(), nullptr);
}

void GalleryRoom::open_entry(int i) {
  auto* g = grid();
  ASSERT_NE(g, nullptr);
  double x = 0, y = 0;
  ASSERT_TRUE(g->cell_of(i, x, y)) << "entry " << i << " has no cell";
  // Adding the scroll back gives the row's place in the unscrolled grid. A row at 500 then scrolls
  // by 300 to stand at y 200, unless the clamp stops it at either end of the content.
  const double row_top = y + g->YOffset;
  g->YOffset = std::clamp(row_top - 200, 0.0, std::max(0.0, g->content_height() - 330));
  // The scroll has just changed, so the cell's position is asked for again before the click.
  ASSERT_TRUE(g->cell_of(i, x, y));
  click(x + 24, y + 24);
  run(40);
  ASSERT_NE(viewer(), nullptr) << "entry " << i << " did not open";
  ASSERT_TRUE(viewer()->faded_in());
}

void GalleryRoom::click_voice_button(int i) {
  auto* v = viewer();
  // Six buttons to a row: button 8 scrolls by 32 and is clicked in column 2, at x + 86.
  v->VoiceOffset = 32.0 * (i / 6);
  click(v->x + 6 + 32 * (i % 6) + 16, 272 + 16);
}

void GalleryRoom::click_jumpscare_button(int i, int n) {
  // The n buttons share 132 pixels equally: with two, button 1's middle is 84 + 66 + 33 = 183 from
  // the panel's x.
  const double w = 132.0 / n;
  click(viewer()->x + 84 + i * w + w / 2, 230);
}

void GalleryRoom::click_tab(int t) {
  click(viewer()->x + (t == 0 ? 4 : 110) + 50, 203);
}

double GalleryRoom::music_gain() {
  return rt::audio_sound_get_gain(rt::audio_get_index("musExtras"));
}

}  // namespace extras_test
