// The texture sprites of the diorama's props (frame 0 of each is the texture).
#pragma once

#include "runtime/assets.h"

namespace game {

// Names the textures that the prop meshes are submitted with, each handle built from a string
// equal to its own variable name. Being inline constants, they are one shared object across the
// sources that include them. Several props may draw from one picture, so its layout has to suit
// them all.
inline const rt::SpriteRef sTitleTex_Confetti{"sTitleTex_Confetti"};
// Repeats sideways with the table's scale, while its full height spans the cloth from table top to
// hem.
inline const rt::SpriteRef sTitleTex_ConfettiCloth{"sTitleTex_ConfettiCloth"};
// Shared by the booth dividers and the benches.
inline const rt::SpriteRef sTitleTex_Booth{"sTitleTex_Booth"};
inline const rt::SpriteRef sTitleTex_Chair{"sTitleTex_Chair"};
inline const rt::SpriteRef sTitleTex_PuppetBox{"sTitleTex_PuppetBox"};
// Also covers the ball pit, whose walls sample u 0 and whose rim samples u 0.5.
inline const rt::SpriteRef sTitleTex_Slide{"sTitleTex_Slide"};
// Repeated by the pit's scales both ways, so opposite edges should match.
inline const rt::SpriteRef sTitleTex_BALLS{"sTitleTex_BALLS"};
inline const rt::SpriteRef sTitleTex_StageFloor{"sTitleTex_StageFloor"};
inline const rt::SpriteRef sTitleTex_StageEdge{"sTitleTex_StageEdge"};
inline const rt::SpriteRef sTitleTex_Curtain{"sTitleTex_Curtain"};
inline const rt::SpriteRef sTitleTex_Doorway{"sTitleTex_Doorway"};
inline const rt::SpriteRef sTitleTex_Archway{"sTitleTex_Archway"};
// Holds three door pictures side by side, each a third of the width.
inline const rt::SpriteRef sTitleTex_Door{"sTitleTex_Door"};
inline const rt::SpriteRef sTitleTex_Wall{"sTitleTex_Wall"};
inline const rt::SpriteRef sTitleTex_Wall_Test{"sTitleTex_Wall_Test"};
inline const rt::SpriteRef sTitleTex_Wall_Bricks{"sTitleTex_Wall_Bricks"};
inline const rt::SpriteRef sTitleTex_Wall_Tiles{"sTitleTex_Wall_Tiles"};
inline const rt::SpriteRef sTitleTex_Wall_Showroom{"sTitleTex_Wall_Showroom"};
inline const rt::SpriteRef sTitleTex_Wall_PiratesCove{"sTitleTex_Wall_PiratesCove"};
inline const rt::SpriteRef sTitleTex_Wall_Stage{"sTitleTex_Wall_Stage"};
inline const rt::SpriteRef sTitleTex_Floor_Carpet{"sTitleTex_Floor_Carpet"};
inline const rt::SpriteRef sTitleTex_Floor_CarpetBlue{"sTitleTex_Floor_CarpetBlue"};
inline const rt::SpriteRef sTitleTex_Floor_Tile{"sTitleTex_Floor_Tile"};
inline const rt::SpriteRef sTitleTex_Shelf{"sTitleTex_Shelf"};
inline const rt::SpriteRef sTitleTex_ArcadeCabinet{"sTitleTex_ArcadeCabinet"};
inline const rt::SpriteRef sTitleTex_ArcadeCabinet_1{"sTitleTex_ArcadeCabinet_1"};
inline const rt::SpriteRef sTitleTex_ArcadeCabinet_2{"sTitleTex_ArcadeCabinet_2"};
inline const rt::SpriteRef sTitleTex_ArcadeCabinet_3{"sTitleTex_ArcadeCabinet_3"};
inline const rt::SpriteRef sTitleTex_SkeeBall{"sTitleTex_SkeeBall"};
// The ceiling tile, which the cabinet and the lane carry as their own sprite (their footprint's box).
inline const rt::SpriteRef sMazeTex_Ceiling{"sMazeTex_Ceiling"};

}  // namespace game
