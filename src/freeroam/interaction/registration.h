// The interaction points of the salvage locations: the points, the barriers that stop the reticle, the
// reticle and the animatronics' spots.
#pragma once

namespace game {

// Registers the types, their fields and their pictures (once per process).
void register_interaction();

}  // namespace game
