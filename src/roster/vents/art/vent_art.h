// The vent crawlers' pictures drawn in code while no art file replaces them: their eyes in the office
// vent, one frame a crawler, and their bodies inside the office as standing figures.
#pragma once

#include <string>
#include <vector>

#include "runtime/gfx/image.h"

namespace rt {
struct SpriteInfo;
}

namespace game {

// The eye sheet: frame k holds the eyes of the k-th crawler of the eye order, labelled "<name> eyes".
std::vector<rt::gfx::Image> make_vent_eyes(const rt::SpriteInfo& sprite);
// Hands the crawlers' pictures to the sprite loader.
void register_vent_art();

}  // namespace game
