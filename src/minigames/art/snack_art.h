// The placeholder pictures of the two snack games, drawn in code in the four base colours while no art
// file replaces them: Vimsy's stage, Vimsy herself, the pizza, the bomb and their shadows, and the
// cupcake with its blink, its bite and its burst.
#pragma once

#include "runtime/gfx/canvas.h"

namespace game {

// Adds the makers of the snack games' sprites to a book (the handheld art's).
void add_snack_art(rt::gfx::paint::ArtBook& book);

}  // namespace game
