// The vent crawlers' placeholder pictures.
#include "roster/vents/art/vent_art.h"

#include <array>

#include "foundation/animatronic_ids.h"
#include "roster/animatronic_table.h"
#include "roster/art/roster_figures.h"
#include "roster/vents/vent_crawler.h"
#include "runtime/gfx/canvas.h"
#include "runtime/gfx/sprite_registry.h"

namespace game {

namespace {

using rt::gfx::Image;

// A body inside the office: the whole picture is the figure, named.
rt::gfx::paint::ArtMaker body(int id) {
  // The id is captured by value because the maker is called after this function has returned.
  return [id](const rt::SpriteInfo& s) {
    std::vector<Image> frames;
    for (int f = 0; f < s.frames; ++f) {
      Image img(s.width, s.height, 0);
      // The box is given by its corner pixels, so a picture 64 wide runs from 0 to 63.
      paint_roster_figure(img, {0, 0, s.width - 1, s.height - 1}, id);
      frames.push_back(std::move(img));
    }
    return frames;
  };
}

}  // namespace

std::vector<Image> make_vent_eyes(const rt::SpriteInfo& sprite) {
  std::vector<Image> frames;
  for (int f = 0; f < sprite.frames; ++f) {
    Image img(sprite.width, sprite.height, 0);
    // The sheet keeps the frame count the sprite declares. Frames past the end of the eye order
    // stay blank instead of reading beyond the array.
    if (f < static_cast<int>(kVentEyeOrder.size())) {
      // The frame number is the index into the eye order, so reordering that array changes which
      // crawler each frame shows.
      int id = kVentEyeOrder[static_cast<size_t>(f)];
      paint_roster_shape(img, {0, 0, sprite.width - 1, sprite.height - 1}, id,
                         animatronic_table_name(id) + " eyes");
    }
    frames.push_back(std::move(img));
  }
  return frames;
}

void register_vent_art() {
  // Each maker is tied to its sprite by name, so these strings must match the names under which
  // the sprites are referenced, such as "sBBOffice" in BB's own code.
  rt::gfx::paint::use_as_generated_art({{"sVentEyes", make_vent_eyes},
                                        {"sBBOffice", body(anim::BB)},
                                        {"sJJOffice", body(anim::JJ)},
                                        {"sMrGorrumOffice", body(anim::MrGorrum)}});
}

}  // namespace game
