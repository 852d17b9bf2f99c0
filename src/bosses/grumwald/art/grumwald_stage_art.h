// The pictures of the golden bear's last stage in the office drawn in code: the bear rising at the front
// window and his defeat over the dark office, handed to the sprite loader.
#pragma once

namespace game {

void register_grumwald_stage_art();

}  // namespace game
