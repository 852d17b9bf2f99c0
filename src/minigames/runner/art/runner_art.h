// The runner window's placeholder pictures, drawn in code while no art file replaces them: the runner,
// its tiles, the lava and the window's frame.
#pragma once

namespace game {

// Hands the pictures to the sprite loader (once per process).
void register_runner_art();

}  // namespace game
