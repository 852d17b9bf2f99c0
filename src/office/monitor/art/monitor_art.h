// The monitor's pictures, drawn in code while no art file replaces them: the frame of each system with
// the building map, the eight camera rooms, the static, the buttons, the radar icons, the warning mark
// and the pointer's hitbox.
#pragma once

#include <string>
#include <vector>

#include "runtime/gfx/image.h"

namespace rt {
struct SpriteInfo;
}

namespace game {

// Sizes the controls' pictures share with the layout of the frame.
constexpr int kCamButtonWidth = 44, kCamButtonHeight = 26;
constexpr int kSpecialButtonWidth = 115, kSpecialButtonHeight = 20;
// A system tab is the special button squeezed to 58 px.
constexpr double kTabScale = 58.0 / kSpecialButtonWidth;
// The grey of the monitor's panels (behind every page).
constexpr int kPanelColour = 0xC0C0C0;

// The sprites whose pictures are drawn here.
const std::vector<std::string>& monitor_art_names();
// The pictures of one of them at its manifest size (empty for any other sprite).
std::vector<rt::gfx::Image> make_monitor_art(const rt::SpriteInfo& sprite);
// Hands the pictures to the sprite loader (once per process).
void register_monitor_art();

}  // namespace game
