// The death screen's tips: one line of advice about the killer, picked in turn by its death count. An
// ID's row in the tips file replaces the general tips (remarks in the employer's voice) for it.
#pragma once

#include <string>
#include <vector>

namespace game {

// The rotating pick of a list shown once per death: ((deaths + FunValue[0]) x FunValue[1]) mod n.
int rotating_pick(long long deaths, int n);

// Reads the tips from dialogue/quips/data/tips.json (once; start-up calls it before a death screen).
void load_tips();
// The tips of an animatronic ID (0 to 69); an ID outside the table gives the general tips.
const std::vector<std::string>& tips_of(int id);
// One death-screen tip of an ID: the given position of its list, or with -1 the rotating pick by the
// ID's death count.
std::string get_tips(int id, int index = -1);

}  // namespace game
