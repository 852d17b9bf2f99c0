// The animatronic-skin readers: the art and sounds a roster object takes for its ID. No skin can be chosen
// yet (every ID's skin is -1), so each gives the built-in art: a copy of the sprite, the sound itself.
#pragma once

#include <string>
#include <vector>

#include "runtime/audio/audio.h"

namespace game {

// A new sprite for the ID made from the skin's image files; with no skin, a copy of the built-in sprite.
// The caller deletes it. -1 when the built-in sprite is unknown.
int skin_sprite(int builtin, int id, const std::vector<std::string>& files, int frames = 1, double xorig = 0,
                double yorig = 0);
// The sound for the ID from the skin's file stem; with no skin, the built-in sound. A sound other than
// the built-in one is a stream made for the caller, who destroys it.
rt::SoundId skin_sound(rt::SoundId builtin, int id, const std::string& stem);

}  // namespace game
