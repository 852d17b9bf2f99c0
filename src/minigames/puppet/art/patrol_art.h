// Puppet Patrol's placeholder pictures, drawn in code in the four handheld colours while no art file
// replaces them: the playground unlit and lit with its panel, the kids, the Dazuvodezo and its bubble.
#pragma once

namespace game {

// Hands the pictures to the sprite loader (once per process).
void register_patrol_art();

}  // namespace game
