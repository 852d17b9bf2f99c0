// The closers' placeholder pictures, each set a frame a role, all about the closer's place (320, 223):
// the golden bear's closer (background, body, the faces of expressions 0 to 3) and the unmasking closer
// (background, the two masked faces, the second figure, the unmasked body, its glow, its four faces).
#pragma once

#include "runtime/assets.h"

namespace game {

inline const rt::SpriteRef sEndingPFGrumwald{"sEndingPFGrumwald"};
inline const rt::SpriteRef sEndingCorabel{"sEndingCorabel"};

// Hands the pictures to the sprite loader.
void register_closer_art();

}  // namespace game
