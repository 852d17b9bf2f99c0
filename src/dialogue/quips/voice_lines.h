// What each animatronic ID says, read from dialogue/quips/data/character_lines.json: its death quips (the
// death screen's line, picked in turn by the death count), its selection line (a greeting) and its
// death-coin line (a complaint when it is removed or its attack is blocked). A missing line is silent.
#pragma once

#include <string>
#include <vector>

#include "runtime/audio/audio.h"

namespace game {

// Reads the lines (once; the dialogue unit's registration calls it after the sounds and subtitles).
void load_voice_lines();

// The death quips of an ID (0 to 69), in table order; a slot without quips holds only the silent sound.
std::vector<int> deathquips_of(int id);
// One death quip of an ID: the given position of its list, or with -1 the rotating pick by its death
// count. Reseeds the shared random engine (see rt::rng::randomize).
int get_deathquip(int id, int index = -1);

// The selection line: one clip for each ID 0 to 46 and for 58, silent elsewhere.
rt::SoundId get_selection_voiceline(int id);
// The death-coin line: one clip for each ID 0 to 47, the salvage boss's beartrap line for 49 and the
// final boss's growl of pain for 55, silent elsewhere.
rt::SoundId get_deathcoin_voiceline(int id);
// Plays the death-coin line once through the reverb player at (0, 0), gain 1; returns the playing sound.
rt::SoundId play_deathcoin_voiceline(int id);
// Plays the selection line once, bit-crushed by 8, for each salvage-location camera; none plays without.
void play_selection_voiceline(int id);

}  // namespace game
