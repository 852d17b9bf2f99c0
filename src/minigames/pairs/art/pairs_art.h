// Hare Pairs' placeholder pictures, drawn in code in the four handheld colours while no art file
// replaces them: the six card faces and Zibbet.
#pragma once

namespace game {

// Hands the pictures to the sprite loader (once per process).
void register_pairs_art();

}  // namespace game
