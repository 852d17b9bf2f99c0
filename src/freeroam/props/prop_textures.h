// The pictures the props address by texture point (drawn in code in art/ until art files replace them).
#pragma once

#include "runtime/assets.h"

namespace game {

inline const rt::SpriteRef sMazeTex_Chair{"sMazeTex_Chair"};
inline const rt::SpriteRef sMazeTex_Bed{"sMazeTex_Bed"};
inline const rt::SpriteRef sMazeTex_BedThin{"sMazeTex_BedThin"};
inline const rt::SpriteRef sMazeTex_Fridge{"sMazeTex_Fridge"};
inline const rt::SpriteRef sMazeTex_Oven{"sMazeTex_Oven"};
// The left three quarters its front (see-through where the screen shows), the right quarter its antenna;
// the screen's two patches, one texel each of a 64-pixel picture, at u 0.625 and v 0.09375 and 0.15625.
inline const rt::SpriteRef sMazeTex_TavikTV{"sMazeTex_TavikTV"};
inline const rt::SpriteRef sMazeTex_KitchenCounter{"sMazeTex_KitchenCounter"};
inline const rt::SpriteRef sMazeTex_KitchenCupboard{"sMazeTex_KitchenCupboard"};
inline const rt::SpriteRef sMazeTex_Dresser0{"sMazeTex_Dresser0"};
inline const rt::SpriteRef sMazeTex_Dresser1{"sMazeTex_Dresser1"};
inline const rt::SpriteRef sMazeTex_Dresser2{"sMazeTex_Dresser2"};
inline const rt::SpriteRef sMazeTex_Dresser3{"sMazeTex_Dresser3"};
inline const rt::SpriteRef sMazeTex_PartsBox{"sMazeTex_PartsBox"};
inline const rt::SpriteRef sMazeTex_PuppetBox{"sMazeTex_PuppetBox"};
// Frames, stairs and the roof: the posts' strip (v 0.75 to 1), the head's (u 0.75 to 1), the corner texel
// (0, 0) (also what (1, 1) repeats onto) and the centre texel.
inline const rt::SpriteRef sMazeTex_Doorway{"sMazeTex_Doorway"};
inline const rt::SpriteRef sMazeTex_CircusControls{"sMazeTex_CircusControls"};
// The house's outer wall (one of the locations' wall pictures), which the roof's gable shows.
inline const rt::SpriteRef sMazeWall_HouseExterior{"sMazeWall_HouseExterior"};
// 20 tiles across by 16 down.
inline const rt::SpriteRef sMazeTex_Sofa{"sMazeTex_Sofa"};

}  // namespace game
