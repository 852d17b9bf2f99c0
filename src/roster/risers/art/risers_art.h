// Placeholder pictures of the window risers and Grislow's candy, drawn in code while no art file replaces
// them: the Endoskeleton waking, Withered Skarvo's body, head and hand, Grislow's ten-part rig, its
// speech bubble, and the bowls and candy in two clearly different colours.
#pragma once

#include <string>
#include <vector>

namespace game {

// The two candy colours (red in the low byte): colour 0, the left bowl's, and colour 1, the right one's.
int candy_colour(int color);
// The sprites painted here.
std::vector<std::string> risers_art_names();
// Hands the pictures to the sprite loader.
void register_risers_art();

}  // namespace game
