// The golden bear's scenes: the monologue that opens the final route (its pages and what each does to
// the bear's head are data, scenes/data/grumwald_monologue.json), the greeting before each attempt at
// the fight, the two start keys that only a choice can link to, and the solved notice of the typing and
// keypad microgames. The fight is started only in the bear's home room; elsewhere the starts write a
// debug line and do nothing.
#pragma once

namespace game {

// Registers "GrumwaldMonologue", "GrumwaldFightOpener", "Grumwald_BossStart", "Grumwald_BossBoss" and
// "Grumwald_Cracked", and reads their pages and lines (once per process).
void register_final_boss_scenes();

}  // namespace game
