// The warning screen's background drawn in code while no art file replaces it: a notice pinned on a dark
// wall between hazard stripes, at the manifest's size.
#pragma once

#include <vector>

#include "runtime/gfx/image.h"

namespace rt {
struct SpriteInfo;
}

namespace game {

// The background's picture (sWarningScreen).
std::vector<rt::gfx::Image> make_warning_background(const rt::SpriteInfo& info);

// Hands the picture to the sprite loader.
void register_warning_screen_art();

}  // namespace game
