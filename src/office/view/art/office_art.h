// Pictures drawn in code for the office's sprites while they have no art files: the four walls with
// their window, doorways, vents, desk and cabinet, the backdrop behind them, the challenge stickers, and
// the overlays and HUD of the office view. Each maker paints at the manifest's size.
#pragma once

#include <vector>

#include "runtime/gfx/image.h"

namespace rt {
struct SpriteInfo;
}

namespace game {

// Flat places of the wall art that office code and tests rely on (flat office coordinates).
namespace office_art {
// The front window's glass.
constexpr int kWindowLeft = 1108, kWindowRight = 1580, kWindowTop = 512, kWindowBottom = 700;
// The doorways of the left and right walls (centred on the walls), up from the floor line.
constexpr int kDoorwayHalfWidth = 100, kDoorwayTop = 540, kFloorY = 960;
// The vent openings high on the side walls near the front corners (centres).
constexpr int kLeftVentX = 1024, kRightVentX = 1664, kVentY = 512;
// The desk's top edge and its extent on the front wall.
constexpr int kDeskLeft = 1126, kDeskRight = 1562, kDeskTop = 800;
}  // namespace office_art

// The generated pictures of one sprite (empty for a sprite this module does not draw).
std::vector<rt::gfx::Image> make_office_art(const rt::SpriteInfo& sprite);

// Hands the pictures to the sprite loader (once per process).
void register_office_art();

}  // namespace game
