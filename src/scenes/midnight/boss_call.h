// The boss's night-5 phone call, which decides the money route. It appends its pages to the
// conversation being built; the caller appends the closing empty page right after it.
//
// Money-only mode (neither good nor evil): the call ends with the guard's closing lines, and the
// closing page that follows sets route 1 (money) and starts the wipe to the fifth location.
// Choice mode: the call ends with two narration pages and the options "Help the Boss"
// (ChoiceConfirm_Money), then "Help Brevin" (ChoiceConfirm_Good) when good and "Help the Rabbit"
// (ChoiceConfirm_Evil) when evil, whose scenes fix the route.
#pragma once

namespace game {

class oTextBox;

void money_route_split(oTextBox& box, bool good, bool evil);

// Registers "Midnight_Night5_Money" (the night-5 conversation of a run with no route and Tillwick's
// files: a short monologue, then the call in money-only mode) and reads the call's lines.
void register_boss_call();

}  // namespace game
