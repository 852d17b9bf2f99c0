// The new-game guard intro on the title screen: the guard's theme and portrait, the guard's own
// introduction (built-in lines, or an addon guard's opening dialogue), and the closing page that
// releases the title menu for the first night.
#pragma once

namespace game {

class oTextBox;

// The pages of an addon guard whose properties set "new_opening_dialogue": its own dialogue script.
void guard_intro_script(oTextBox& box);

// Registers "GuardIntro" and reads the built-in guards' lines (once per process).
void register_guard_intro();

}  // namespace game
