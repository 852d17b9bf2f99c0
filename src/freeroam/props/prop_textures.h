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
// The arcade cabinets' 64 x 96 atlases: the marquee's front (columns 32 to 64, rows 0 to 12), the bezel
// (12 to 48), the lower front (48 to 80), the ledge (80 to 92); the marquee's underside (columns 0 to 32,
// rows 80 to 92); the side's profile (columns 0 to 32, rows 0 to 80, q = 80 - height); the back (0 to 4,
// 92 to 96); the body's colour at the top-left texel.
inline const rt::SpriteRef sMazeTex_ArcadeCabinet_Tobbin{"sMazeTex_ArcadeCabinet_Tobbin"};
inline const rt::SpriteRef sMazeTex_ArcadeCabinet_Zibbet{"sMazeTex_ArcadeCabinet_Zibbet"};
inline const rt::SpriteRef sMazeTex_ArcadeCabinet_Vimsy{"sMazeTex_ArcadeCabinet_Vimsy"};
inline const rt::SpriteRef sMazeTex_ArcadeCabinet_Skarvo{"sMazeTex_ArcadeCabinet_Skarvo"};
// Three frames: 0 the dark screen of a cabinet that is not playable, 1 and 2 the playable one's game.
inline const rt::SpriteRef sMazeTex_ArcadeScreen{"sMazeTex_ArcadeScreen"};
// Frame 0 the box seen from the side (the bow in the top quarter, the lid's side, the body in the lower
// half), frame 1 seen from above.
inline const rt::SpriteRef sMazeTex_GiftBox{"sMazeTex_GiftBox"};
// The speaker's front (also its footprint and top), the monitors' screens, the small monitor's casing.
inline const rt::SpriteRef sMazeTex_Speaker{"sMazeTex_Speaker"};
inline const rt::SpriteRef sMazeTex_MonitorTiny{"sMazeTex_MonitorTiny"};
inline const rt::SpriteRef sMazeTex_Monitor{"sMazeTex_Monitor"};
inline const rt::SpriteRef sMazeTex_BlackTiny{"sMazeTex_BlackTiny"};
// The carousel's rim: the platform's side (v 0.6 to 1), the canopy's rim (0.5 to 0.6), the valance (0.2
// to 0.5), the upper band (0 to 0.2) and the roof's two stripes (0.025 to 0.05 and 0.05 to 0.075) over it;
// the horse, four frames.
inline const rt::SpriteRef sMazeTex_CarouselRim{"sMazeTex_CarouselRim"};
inline const rt::SpriteRef sMazeTex_CarouselHorse{"sMazeTex_CarouselHorse"};
// The control module, 8 x 5 tiles: the front (the right half, rows 1 to 5, see-through where it is open),
// the sides and slopes (the left half); its hall's wall, 4 x 4 tiles; the fan.
inline const rt::SpriteRef sMazeTex_ControlModule{"sMazeTex_ControlModule"};
inline const rt::SpriteRef sMazeTex_QarnVentWall{"sMazeTex_QarnVentWall"};
inline const rt::SpriteRef sMazeTex_BigFan{"sMazeTex_BigFan"};
// The curtain the round stages hang (a wall picture of the locations, 64 x 128).
inline const rt::SpriteRef sMazeWall_Curtain{"sMazeWall_Curtain"};
// The elevator: its wall once round the ring in its lower three quarters (a sixteenth a side), the top
// ring's tile in its top-left corner (u 0 to 1/16, v 0 to 0.25).
inline const rt::SpriteRef sMazeTex_Elevator{"sMazeTex_Elevator"};

}  // namespace game
