// The talk sprites' placeholder portraits, one a frame, each in its speaker's colour.
#pragma once

namespace game {

// Makes the portraits the generated art of the talk-sprite sprites.
void register_talksprite_art();

}  // namespace game
