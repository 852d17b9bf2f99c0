// The placeholder pictures of Pippit's pop-ups (window, adverts, dance), Rader Avo's upside-down head and
// Quillon's body, neck and head, drawn in code while no art file replaces them.
#pragma once

#include <string>
#include <vector>

#include "runtime/gfx/image.h"

namespace rt {
struct SpriteInfo;
}

namespace game {

// The sprites painted here.
std::vector<std::string> nuisance_art_names();
// The frames of one of them at its manifest size.
std::vector<rt::gfx::Image> make_nuisance_art(const rt::SpriteInfo& sprite);
// Hands the pictures to the sprite loader.
void register_nuisance_art();

}  // namespace game
