// Pictures drawn in code for the office props' sprites while they have no art files: the door leaves, the
// laser beams, the clock and its hands, the fan, the poster, the star garland, the TV's body, bezel and
// channels, and the textures of the maze wall and the wooden test quad.
#pragma once

#include <vector>

#include "runtime/gfx/image.h"

namespace rt {
struct SpriteInfo;
}

namespace game {

// The generated pictures of one sprite (empty for a sprite this module does not draw).
std::vector<rt::gfx::Image> make_office_props_art(const rt::SpriteInfo& sprite);

// Hands the pictures to the sprite loader (once per process).
void register_office_props_art();

}  // namespace game
