// The platformer-boss cast's placeholder pictures.
#include "roster/platformer/art/platformer_cast_art.h"

#include <string>

#include "roster/art/roster_figures.h"
#include "runtime/gfx/canvas.h"
#include "runtime/gfx/sprite_registry.h"

namespace game {

namespace {

using rt::gfx::Image;
using namespace rt::gfx::paint;

constexpr const char* kParts[] = {
    "sNightmareTobbin_NubbetBody",     "sNightmareTobbin_NubbetHead", "sNightmareTobbin_NubbetBody_Big",
    "sNightmareTobbin_NubbetHead_Big", "sNightmareZibbet_Arm",        "sNightmareZibbet_Head",
    "sNightmareZibbet_UpperEar",       "sNightmareZibbet_LowerEar"};

}  // namespace

std::vector<Image> make_platformer_cast_part(const rt::SpriteInfo& sprite) {
  return paint_frames(sprite, [&](Canvas& c, int frame) {
    const std::string caption =
        frame < static_cast<int>(sprite.captions.size()) ? sprite.captions[static_cast<size_t>(frame)] : "";
    paint_roster_shape(c.img, {1, 1, sprite.width - 2, sprite.height - 2}, sprite.owner, caption);
  });
}

void register_platformer_cast_art() {
  ArtBook book;
  for (const char* part : kParts) book[part] = make_platformer_cast_part;
  use_as_generated_art(book);
}

}  // namespace game
