// The music player's pictures drawn in code while no art file replaces them: the stage (dark, and lit
// while a track plays), the three dancers' frame sets, the lists' "new" badge and the concept-art
// page's panel.
#pragma once

namespace game {

// Hands the pictures to the sprite loader.
void register_music_player_art();

}  // namespace game
