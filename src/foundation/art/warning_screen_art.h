// The warning screen's background drawn in code while no art file replaces it: a notice pinned on a dark
// wall between hazard stripes, at the manifest's size.
#pragma once

namespace game {

// Hands the picture (sWarningScreen) to the sprite loader.
void register_warning_screen_art();

}  // namespace game
