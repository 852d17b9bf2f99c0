// The placeholder pictures of the salvage locations' side quest and small scares, drawn in code in the four
// base colours (and see-through) while no art file replaces them: the Dazuvodezo's atlas, the keypad and
// the letter keyboard with its keys, the child figures, and the bear poster's gag.
#pragma once

namespace game {

// Makes the pictures the generated art of their sprites (once; the folder's registration calls it).
void register_side_quest_art();

}  // namespace game
