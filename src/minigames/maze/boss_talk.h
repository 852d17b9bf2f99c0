// What the talking turns of the boss's 3D room share: the boss's own billboard in front of the guard,
// the locker that holds the view on it, and the microgame box the boss talks through; and the swap of
// that box for the solved notice when a lock is cracked.
#pragma once

#include <string>

#include "runtime/instance.h"

namespace game {

class oTextBox_Grumwald;

// The boss's billboard: portrait 47 at (160, 160), 80 high.
constexpr int kBossPortrait = 47;
constexpr double kBossBillboardX = 160, kBossBillboardY = 160, kBossBillboardHeight = 80;

// A new microgame box (at depth 0) that runs the scene of a key.
oTextBox_Grumwald* open_boss_box(const std::string& key);
// A new microgame box holding an empty page, the boss's instruction (locked, so it stays) and an empty
// last page.
oTextBox_Grumwald* open_instruction_box(const std::string& instruction);
// The locker and the boss's billboard, which the view swings to and stays on.
void face_the_boss();
// The instruction box goes, and a microgame box with the solved notice takes its place.
void show_cracked(rt::InstanceId instruction_box);

}  // namespace game
