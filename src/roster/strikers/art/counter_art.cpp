// The minion counter's plate and digits.
#include "roster/strikers/art/counter_art.h"

#include <string>

#include "runtime/gfx/builtin_font.h"
#include "runtime/gfx/canvas.h"
#include "runtime/gfx/sprite_registry.h"

namespace game {

namespace {

using rt::gfx::Image;
using rt::gfx::paint::Canvas;

constexpr int kPlate = 0x201018, kRim = 0xC0A0F0, kDigit = 0x60F0FF;  // red in the low byte
constexpr int kFirstOnes = 3;

}  // namespace

std::vector<Image> make_wumbit_counter(const rt::SpriteInfo& sprite) {
  return rt::gfx::paint::paint_frames(sprite, [&](Canvas& c, int frame) {
    int w = sprite.width, h = sprite.height;
    if (frame == 0) {
      c.fill(0, 0, w - 1, h - 1, kPlate);
      c.outline(0, 0, w - 1, h - 1, kRim);
      return;
    }
    std::string digit = frame < kFirstOnes ? std::to_string(frame) : std::to_string(frame - kFirstOnes);
    int scale = 2;
    int th = rt::gfx::builtin_font::text_height(scale);
    int cx =
        frame < kFirstOnes ? w / 4 + 1 : w * 3 / 4 - 1;  // the tens on the left half, the ones on the right
    c.text_centred(cx, (h - th) / 2, digit, kDigit, scale);
  });
}

void register_striker_art() {
  rt::gfx::paint::use_as_generated_art({{"sWumbitCounter", make_wumbit_counter}});
}

}  // namespace game
