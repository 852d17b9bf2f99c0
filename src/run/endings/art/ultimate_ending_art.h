// The ultimate route's ending pictures: the story figure of the reveal (three pictures of three frames),
// the guards' conversation pictures with their animated night background, the argument's six layers of
// street and sky, its two speakers, the second picture's four extra layers and the curtain's edge.
#pragma once

#include "runtime/assets.h"

namespace game {

// The texture group of these pictures, loaded when their scenes start.
inline constexpr const char* kUltimateEndingGroup = "UltimateEnding";

inline const rt::SpriteRef sMirabeyCutscene{"sMirabeyCutscene"};
inline const rt::SpriteRef sMirabeyCutscene2{"sMirabeyCutscene2"};
inline const rt::SpriteRef sEndingArgumentBG{"sEndingArgumentBG"};
inline const rt::SpriteRef sEndingArgument_Brevin{"sEndingArgument_Brevin"};
inline const rt::SpriteRef sEndingArgument_Marrit{"sEndingArgument_Marrit"};
inline const rt::SpriteRef sEndingArgumentExtras{"sEndingArgumentExtras"};
inline const rt::SpriteRef sEndingArgumentTransition{"sEndingArgumentTransition"};

// Hands the pictures to the sprite loader.
void register_ultimate_ending_art();

}  // namespace game
