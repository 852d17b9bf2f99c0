// The pictures of the vent map, the shop page, the games page and the held items, drawn in code while no
// art file replaces them: vent grates, crawler marks and the boss's wire pieces, the shop's windows,
// item icons and price digits, the shopkeeper's offline sign and animatronic 25 at the counter, the
// handheld's idle screen and the games list's rows.
#pragma once

#include <string>
#include <vector>

#include "runtime/gfx/image.h"

namespace rt {
struct SpriteInfo;
}

namespace game {

// The sprites whose pictures are drawn here.
const std::vector<std::string>& shop_art_names();
// The pictures of one of them at its manifest size (empty for any other sprite).
std::vector<rt::gfx::Image> make_shop_art(const rt::SpriteInfo& sprite);
// Hands the pictures to the sprite loader (once per process).
void register_shop_art();

}  // namespace game
