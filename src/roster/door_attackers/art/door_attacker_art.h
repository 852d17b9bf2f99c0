// The door attackers' placeholder pictures, drawn in code while no art file replaces them: the window
// walker's five body parts, the cue attacker on the hall cameras with its puppet or without, and the
// clock attacker's cutout with its board, hour and quarter digits.
#pragma once

#include <vector>

#include "runtime/gfx/image.h"

namespace rt {
struct SpriteInfo;
}

namespace game {

// The pictures of one of the sprites below at its manifest size, one a frame.
std::vector<rt::gfx::Image> make_withered_tobbin_part(const rt::SpriteInfo& sprite);
std::vector<rt::gfx::Image> make_jollock_tobbin_hall(const rt::SpriteInfo& sprite);
std::vector<rt::gfx::Image> make_jollock_skarvo_cutout(const rt::SpriteInfo& sprite);

// Hands the pictures to the sprite loader.
void register_door_attacker_art();

}  // namespace game
