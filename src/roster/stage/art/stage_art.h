// The stage family's pictures that are not plain figures: Skarvo's curtain on camera 3 opening as his
// wait runs out (and the cove left empty), and the glowing eyes of Zibbet and Vimsy in the doorways.
#pragma once

#include <vector>

#include "runtime/gfx/image.h"

namespace rt {
struct SpriteInfo;
}

namespace game {

// The frames of sCameraAnimatronics that show the cove: four of the curtain opening, then the empty cove.
inline constexpr int kCoveFirstFrame = 12;
inline constexpr int kCoveFrames = 5;

// One cove picture (400x300): k 0 to 3 the curtain opening on Skarvo, 4 the curtain open on nobody.
void paint_cove(rt::gfx::Image& img, int k);
// The eye parts: frame 0 Zibbet's eyes, frame 1 Vimsy's, each in its owner's colour and labelled.
std::vector<rt::gfx::Image> make_hallway_eyes(const rt::SpriteInfo& sprite);

// Hands the pictures to the sprite loader and the camera sheet (before any picture is made).
void register_stage_art();

}  // namespace game
