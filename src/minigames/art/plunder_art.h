// The placeholder pictures of Diziru Zirediv, drawn in code in the four base colours while no art file
// replaces them: the sea with the ship, the path, the treasure and the creature, its four tentacles in
// five poses, and Skarvo.
#pragma once

#include "runtime/gfx/canvas.h"

namespace game {

// Adds the makers of Diziru Zirediv's sprites to a book (the handheld art's).
void add_plunder_art(rt::gfx::paint::ArtBook& book);

}  // namespace game
