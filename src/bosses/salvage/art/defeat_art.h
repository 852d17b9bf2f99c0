// The salvage boss's closing scenes and overlays drawn in code: the lit figure, fist and broken glass of
// the window, the close-up's body, head and faces, the summon banner's TV cluster and tape, the item
// grab's claw and coil, and the leftover fists.
#pragma once

namespace game {

void register_salvage_defeat_art();

}  // namespace game
