// The platformer-boss cast's placeholder pictures.
#include "roster/platformer/art/platformer_cast_art.h"

#include <string>

#include "roster/art/roster_figures.h"
#include "runtime/gfx/builtin_font.h"
#include "runtime/gfx/canvas.h"
#include "runtime/gfx/sprite_registry.h"

namespace game {

namespace {

using rt::gfx::Image;
using namespace rt::gfx::paint;

// Supplies generated pictures for the platformer-boss cast, keyed by sprite name. Registration
// maps each name in this list to one shared painter and the hook's numbers to a digit painter,
// then hands the finished book over. Both painters work a frame at a time at the size given by the
// sprite's info, so a new plain part needs only its name here.
constexpr const char* kParts[] = {
    "sNightmareTobbin_NubbetBody",     "sNightmareTobbin_NubbetHead", "sNightmareTobbin_NubbetBody_Big",
    "sNightmareTobbin_NubbetHead_Big", "sNightmareZibbet_Arm",        "sNightmareZibbet_Head",
    "sNightmareZibbet_UpperEar",       "sNightmareZibbet_LowerEar",   "sNightmareVimsy_Head",
    "sNightmareVimsy_FrontArm",        "sNightmareVimsy_Torso",       "sNightmareVimsy_CupcakeArm",
    "sNightmareSkarvo_Body",           "sNightmareSkarvo_Arm"};

constexpr int kInk = 0x101010, kWhite = 0xFFFFFF;

}  // namespace

std::vector<Image> make_platformer_cast_part(const rt::SpriteInfo& sprite) {
  return paint_frames(sprite, [&](Canvas& c, int frame) {
    // Frames beyond the caption list get an empty caption instead of reading past its end.
    const std::string caption =
        frame < static_cast<int>(sprite.captions.size()) ? sprite.captions[static_cast<size_t>(frame)] : "";
    paint_roster_shape(c.img, {1, 1, sprite.width - 2, sprite.height - 2}, sprite.owner, caption);
  });
}

std::vector<Image> make_nightmare_skarvo_digits(const rt::SpriteInfo& sprite) {
  // A dark plate with the digit large and white, readable on the swinging hook.
  return paint_frames(sprite, [&](Canvas& c, int frame) {
    Pen pen{c.img};
    pen.box(0, 0, sprite.width, sprite.height, 4, kInk);
    // Frame 3 shows 3; a frame past 9 would wrap round, 10 showing 0.
    const std::string digit = std::to_string(frame % 10);
    // Measured at scale 3, the scale the text is drawn at below; change both together or the digit
    // leaves the middle.
    const int th = rt::gfx::builtin_font::text_height(3);
    c.text_outlined_centred(sprite.width / 2, (sprite.height - th) / 2, digit, kWhite, 3);
  });
}

void register_platformer_cast_art() {
  ArtBook book;
  for (const char* part : kParts) book[part] = make_platformer_cast_part;
  book["sNightmareSkarvo_Numbers"] = make_nightmare_skarvo_digits;
  use_as_generated_art(book);
}

}  // namespace game
