// BB's quiz in location 2: the boy bolted to the floor holds the Parts & Service key and hands it over
// for three right answers in a row. Each stage draws one of its three questions and offers its four
// answers in a fresh random order; a wrong answer ends the attempt, which may be retried without limit.
// The pages are data (scenes/data/quiz_scenes.json), the questions and their answers too
// (scenes/data/quiz_questions.json); what is worked out per run (the number of animatronics with the
// Backdoor Trading slots, the guard's reason, the display names and the misspellings) is done here.
#pragma once

#include <string>
#include <vector>

namespace game {

// The stages a quiz attempt goes through, and the scene each one's right answer leads to.
inline constexpr const char* kQuizStages[] = {"BB_Quiz_1", "BB_Quiz_2", "BB_Quiz_3"};
inline constexpr const char* kQuizWin = "BB_Quiz_Win";
inline constexpr const char* kQuizFail = "BB_Quiz_Fail";

// How many of the Backdoor Trading slots the run shows: 1 with the first upgrade, else 2 with the
// second, else 3 with the third, else 0.
int quiz_count_offset();

// The wrong spellings of a name offered beside it: its ninth letter written over its second, its second
// written over its ninth, and its sixth and seventh letters swapped. A name of fewer than nine letters
// has none.
std::vector<std::string> quiz_misspellings(const std::string& name);

// Registers the ten quiz scenes and reads their tables (once per process).
void register_quiz_scenes();

}  // namespace game
