// Placeholder pictures of the suit-spot visitors and the mask threats, drawn in code while no art file
// replaces them: the three figures at the suit spot, and the body parts of Withered Zibbet and Zidav as
// owner-coloured shapes that stand together as one figure when the rig is assembled.
#pragma once

#include <string>
#include <vector>

namespace game {

// The sprites painted here.
std::vector<std::string> suitspot_art_names();
// Hands the pictures to the sprite loader.
void register_suitspot_art();

}  // namespace game
