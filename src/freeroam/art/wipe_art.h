// The wipe's band edges: a leading and a trailing edge of black teeth, so the sweep reads as a sweep.
#pragma once

namespace game {

// Makes the two edges the generated art of the wipe's sprite.
void register_wipe_art();

}  // namespace game
