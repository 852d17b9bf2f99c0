// Placeholder pictures of the office intruders, drawn in code while no art file replaces them: Gnarlfang's
// body parts as owner-coloured shapes (pale in their second frame, as a dispel fades them), its blinking
// disc and its plush; Mossby's head, running and peeking, and its ear.
#pragma once

#include <string>
#include <vector>

namespace game {

// The sprites painted here.
std::vector<std::string> intruder_art_names();
// Hands the pictures to the sprite loader.
void register_intruder_art();

}  // namespace game
