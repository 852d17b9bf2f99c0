// The pictures of the diorama's special props and of the building viewer's decorations drawn in code
// while no art file replaces them: fence, hats, carousel, the exterior atlas, blocks, sky, trees and the
// signs, strips and cut-outs of the viewer's building.
#pragma once

namespace game {

// Hands the scenery's pictures to the sprite loader.
void register_scenery_art();

}  // namespace game
