// The placeholder pictures of Air Adventure, Gumbert's Slots and Skrindle Tangle Mania, drawn in code in
// the four base colours while no art file replaces them.
#pragma once

#include "runtime/gfx/canvas.h"

namespace game {

// Adds the makers of the three games' sprites to a book (the handheld art's).
void add_sky_slots_snake_art(rt::gfx::paint::ArtBook& book);

}  // namespace game
