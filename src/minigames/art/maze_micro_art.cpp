// The keyboard's base (a dark tray with a lighter rim), its 27 raised keys with their letters (Enter the
// last), and the keypad's nine buttons, raised and then pressed.
#include "minigames/art/maze_micro_art.h"

#include <string>

#include "foundation/palettes.h"
#include "runtime/gfx/canvas.h"
#include "runtime/gfx/sprite_registry.h"

namespace game {

namespace {

using rt::gfx::Image;
using namespace rt::gfx::paint;

constexpr const char* kLetters = "QWERTYUIOPASDFGHJKLZXCVBNM";
constexpr int kLetterCount = 26, kDigits = 9;

// The keyboard's tray: the darkest shade framed by the dark one, with a light line along its top.
Image keyboard_base(const rt::SpriteInfo& s) {
  Image img(s.width, s.height);
  Canvas c{img};
  c.fill(0, 0, s.width - 1, s.height - 1, base_shade::kDarkest);
  c.outline(0, 0, s.width - 1, s.height - 1, base_shade::kDark);
  c.outline(1, 1, s.width - 2, s.height - 2, base_shade::kDark);
  c.fill(2, 2, s.width - 3, 2, base_shade::kLight);
  return img;
}

// A raised cap: the light shade with a lightest top-left rim and a dark bottom-right one, its label
// centred in the darkest shade.
void cap(Canvas& c, int w, int h, const std::string& label, bool pressed, int scale) {
  const int face = pressed ? base_shade::kDark : base_shade::kLight;
  c.fill(1, 1, w - 2, h - 2, face);
  c.rim(1, 1, w - 2, h - 2, pressed ? base_shade::kDarkest : base_shade::kLightest,
        pressed ? base_shade::kLight : base_shade::kDark, 2);
  c.outline(0, 0, w - 1, h - 1, base_shade::kDarkest);
  const int lh = 7 * scale;
  c.text_centred(w / 2, (h - lh) / 2 + (pressed ? 1 : 0), label,
                 pressed ? base_shade::kLightest : base_shade::kDarkest, scale);
}

std::vector<Image> keyboard_keys(const rt::SpriteInfo& s) {
  return paint_frames(s, [&](Canvas& c, int f) {
    const bool enter = f >= kLetterCount;
    cap(c, s.width - 3, s.height - 3, enter ? "ENT" : std::string(1, kLetters[f]), false, enter ? 1 : 2);
  });
}

std::vector<Image> keypad_buttons(const rt::SpriteInfo& s) {
  return paint_frames(s, [&](Canvas& c, int f) {
    cap(c, s.width - 2, s.height - 2, std::to_string(f % kDigits + 1), f >= kDigits, 4);
  });
}

const ArtBook& makers() {
  static const ArtBook m = {
      {"sMicrogameKeyboard", one_picture(keyboard_base)},
      {"sMicrogameKeyboardKeys", keyboard_keys},
      {"sMicrogameKeypad", keypad_buttons},
  };
  return m;
}

}  // namespace

void register_maze_micro_art() {
  static bool done = false;
  if (done) return;
  done = true;
  use_as_generated_art(makers());
}

}  // namespace game
