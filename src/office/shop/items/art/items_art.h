// Pictures drawn in code for the held items' sprites while they have no art files: the animatronic faces
// (bright and greyed, each with its name), the tile behind a face, the Death Coin's picker window.
#pragma once

#include <vector>

#include "runtime/assets.h"
#include "runtime/gfx/image.h"

namespace rt {
struct SpriteInfo;
}

namespace game {

inline const rt::SpriteRef sCustomNightFaces{"sCustomNightFaces"};
inline const rt::SpriteRef sCustomNightFacesInactive{"sCustomNightFacesInactive"};
inline const rt::SpriteRef sTileBase{"sTileBase"};
inline const rt::SpriteRef sDeathcoinWindow{"sDeathcoinWindow"};

// The generated pictures of one sprite (empty for a sprite this module does not draw).
std::vector<rt::gfx::Image> make_items_art(const rt::SpriteInfo& sprite);

// Hands the pictures to the sprite loader (once per process).
void register_items_art();

}  // namespace game
