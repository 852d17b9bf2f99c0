// The placeholder pictures of Circus Sorter, drawn in code in the four base colours while no art file
// replaces them: the barriers, the belts, the big top round the playfield, the two kinds of robot, the
// two mascots and the jumpscare.
#pragma once

#include "runtime/gfx/canvas.h"

namespace game {

// Adds the makers of Circus Sorter's sprites to a book (the handheld art's).
void add_sorter_art(rt::gfx::paint::ArtBook& book);

}  // namespace game
