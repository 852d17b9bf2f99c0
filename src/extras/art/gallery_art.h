// The character gallery's pictures drawn in code while no art file replaces them: a tile's "new" badge
// and the entry viewer's panel frame.
#pragma once

namespace game {

// Hands the pictures (sExtrasNotification, sExtras_Gallery) to the sprite loader.
void register_gallery_art();

}  // namespace game
