// The golden bear's microgame scenes: the quiz (its question by the chain's level, four answers shuffled
// once; its questions and answers are data, scenes/data/microgame_quiz.json) and the result pages its
// answers and the finding game's figures open. A result page is locked, so it stays until the turn ends;
// its result is set, its sound played and the turn cut short as it starts.
#pragma once

#include <array>
#include <string>
#include <vector>

namespace game {

// One answer of the quiz: its label and the scene key it opens.
using QuizAnswer = std::array<std::string, 2>;

// The four answers of the quiz as the current level, night and guard ask, in the shuffled order its
// options show them.
std::vector<QuizAnswer> quiz_answers();

// Registers "Microgame_Quiz", "Microgame_Win", "Microgame_Fail", "Microgame_Fail_0" to "_3" and
// "Microgame_Found", and reads their lines and the quiz (once per process).
void register_microgame_scenes();

}  // namespace game
