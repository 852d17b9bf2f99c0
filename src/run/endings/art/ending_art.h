// The ending scenes' placeholder pictures: the party's big cake in the handheld's base colours, and the
// burning room of the evil ending (seven flickering frames, the layer in front and the close-up).
#pragma once

#include "runtime/assets.h"

namespace game {

inline const rt::SpriteRef sMTD_BigCake{"sMTD_BigCake"};
inline const rt::SpriteRef sBrevinEndscene_BG{"sBrevinEndscene_BG"};
inline const rt::SpriteRef sBrevinEndscene_Back{"sBrevinEndscene_Back"};
inline const rt::SpriteRef sBrevinEndscene_Front{"sBrevinEndscene_Front"};

// Hands the pictures to the sprite loader.
void register_ending_art();

}  // namespace game
