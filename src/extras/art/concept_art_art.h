// The concept-art pieces' pictures drawn in code while no art file replaces them: each a sheet in its
// group's colours naming its entry number, its row text and its size; a piece of several frames has a
// marker that moves from frame to frame and the frame's number.
#pragma once

namespace game {

// Hands the 90 pieces' pictures to the sprite loader (after the pieces' table is read).
void register_concept_art_art();

}  // namespace game
