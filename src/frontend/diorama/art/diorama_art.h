// The textures of the title diorama's props drawn in code while no art file replaces them: tiling
// confetti, cloth, booth vinyl, curtains, bricks, tiles and carpets, and the laid-out faces of the door,
// the arcade cabinets and the skee-ball lane.
#pragma once

namespace game {

// Hands the diorama's textures (sTitleTex_... and the ceiling tile sMazeTex_Ceiling) to the sprite loader.
void register_diorama_art();

}  // namespace game
