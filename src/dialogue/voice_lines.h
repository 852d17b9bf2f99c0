// The characters' lines for two moments: the selection line (a greeting, when one is summoned or its
// salvage prompt opens) and the death-coin line (a complaint, when one is removed from the night or its
// attack is blocked). Each is one clip an animatronic ID (0 to 69); an ID without a line gives the
// silent sound.
#pragma once

#include "runtime/audio/audio.h"

namespace game {

// The selection line: one clip for each ID 0 to 46 and for 58.
rt::SoundId get_selection_voiceline(int id);
// The death-coin line: one clip for each ID 0 to 47, the salvage boss's beartrap line for 49 and the
// final boss's growl of pain for 55.
rt::SoundId get_deathcoin_voiceline(int id);
// Plays the death-coin line once through the reverb player at (0, 0), gain 1; returns the playing sound.
rt::SoundId play_deathcoin_voiceline(int id);

}  // namespace game
