// Pictures drawn in code for the custom-night menu while no art file replaces them: a tile's button
// strip, the level counters, the guard chooser's faces, the cheat toggle's box, the set buttons, the
// challenge rows and their stickers, and the two selectors of the settings panel.
#pragma once

#include <vector>

#include "runtime/assets.h"
#include "runtime/gfx/image.h"

namespace rt {
struct SpriteInfo;
}

namespace game {

inline const rt::SpriteRef sCustomNightTile{"sCustomNightTile"};
inline const rt::SpriteRef sCustomNightCounter{"sCustomNightCounter"};
inline const rt::SpriteRef sCustomNightGuardFaces{"sCustomNightGuardFaces"};
inline const rt::SpriteRef sCustomNightCheckbox{"sCustomNightCheckbox"};
inline const rt::SpriteRef sCustomNightSetButton{"sCustomNightSetButton"};
inline const rt::SpriteRef sCustomNightSetButtonWide{"sCustomNightSetButtonWide"};
inline const rt::SpriteRef sCustomNightChallengeButton{"sCustomNightChallengeButton"};
inline const rt::SpriteRef sCustomNightChallengeSticker{"sCustomNightChallengeSticker"};
inline const rt::SpriteRef sCustomNightSelector{"sCustomNightSelector"};

// The generated pictures of one sprite (empty for a sprite this module does not draw).
std::vector<rt::gfx::Image> make_custom_night_art(const rt::SpriteInfo& sprite);

// Hands the pictures to the sprite loader (once per process).
void register_custom_night_art();

}  // namespace game
