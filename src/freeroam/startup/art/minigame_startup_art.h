// The location intro screen's pictures drawn in code while no art file replaces them, in the handheld's
// four base colours: the backdrop (a night sky over a field and the path the guard walks) and the
// buildings (frame 0 the guard's own, frames 1 to 5 the five locations, drawn so that they read right
// when the screen mirrors them at its right edge).
#pragma once

namespace game {

// Makes the backdrop and the buildings the generated art of their sprites.
void register_minigame_startup_art();

}  // namespace game
