// The salvage sheet's pictures drawn in code while no art file replaces them, in the handheld's four base
// colours: the two forms (the stats form and the description form, with the rules and boxes where the
// sheet writes), the check mark and the sheet's typewriter font.
#pragma once

namespace game {

// Makes the forms, the check mark and the font strip the generated art of their sprites.
void register_salvage_sheet_art();

}  // namespace game
