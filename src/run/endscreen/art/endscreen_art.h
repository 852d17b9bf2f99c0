// The end of a run's placeholder pictures: the four routes' end-screen sets (a background, the route's
// layers and a picture per built-in guard), the ultimate screen's background, four figures and end
// title, the results window's frame and the upgrade icons, which show their upgrade's ID.
#pragma once

#include "runtime/assets.h"

namespace game {

inline const rt::SpriteRef sEndScreen{"sEndScreen"};
inline const rt::SpriteRef sEndScreen_Money{"sEndScreen_Money"};
inline const rt::SpriteRef sEndScreen_Good{"sEndScreen_Good"};
inline const rt::SpriteRef sEndscreen_Evil{"sEndscreen_Evil"};
inline const rt::SpriteRef sUltimateEndscreen_BG{"sUltimateEndscreen_BG"};
inline const rt::SpriteRef sUltimateEndscreen_Doll_Zibbet{"sUltimateEndscreen_Doll_Zibbet"};
inline const rt::SpriteRef sUltimateEndscreen_Doll_Vimsy{"sUltimateEndscreen_Doll_Vimsy"};
inline const rt::SpriteRef sUltimateEndscreen_Doll_Skarvo{"sUltimateEndscreen_Doll_Skarvo"};
inline const rt::SpriteRef sUltimateEndscreen_Doll_Tobbin{"sUltimateEndscreen_Doll_Tobbin"};
inline const rt::SpriteRef sUltimateEndscreen_TheEnd{"sUltimateEndscreen_TheEnd"};
inline const rt::SpriteRef sResultsWindow{"sResultsWindow"};
inline const rt::SpriteRef sShopItemSalvageIcons{"sShopItemSalvageIcons"};

// Hands the pictures to the sprite loader.
void register_endscreen_art();

}  // namespace game
