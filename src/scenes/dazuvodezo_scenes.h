// The Dazuvodezo that trades the gift box for the location's mask, the taking of the mask (which darkens
// the location and sets the chasers loose) and being caught by a chaser while carrying it. Their
// narration is data (scenes/data/dazuvodezo_lines.json).
#pragma once

namespace game {

// Registers "Dazuvodezo", "Dazuvodezo_Yes", "TakeMask", "Dazuvodezo_No", "Dazuvodezo_Active" and
// "Endo_Death", and reads their lines (once per process).
void register_dazuvodezo_scenes();

}  // namespace game
