// The platformer level's pictures drawn in code, in the four base colours only (the host's palette fade
// maps every pixel): the 47 wall tiles, spikes, the spike block's three frames, the platforms and the
// bridge, the walking enemy, the spring pot, the checkpoint flag, the puff.
#pragma once

namespace game {

void register_merrytide_level_art();

}  // namespace game
