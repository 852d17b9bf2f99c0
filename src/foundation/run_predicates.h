// Small questions about the run that many screens ask (numbered or custom night, boss night, the story
// route the salvaged masks and scraps point to, salvage locations, subtitles), a few shared one-line
// actions (story flags, the guard's name, ending a microgame), and the custom-night and microgame values.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace game {

// True unless the night is a custom night or a boss rematch.
bool numbered_night();
// Night 6 or a custom night on a route with a boss (2 good, 3 evil, 4 ultimate): a boss fight or rematch.
bool boss_fight_night();

// The route flags: false on a custom night. "has been" asks whether every location visited before the
// most recent one gave its mask (or scrap); "currently" asks about the most recent location itself.
bool has_been_good();
bool currently_good();
bool has_been_evil();
bool currently_evil();
bool has_been_ultimate();
bool currently_ultimate();
// The good, evil and money endings and the slacker ending have all been seen.
bool ultimate_route_unlocked();

// The current room is one of the five salvage locations.
bool in_salvage_location();
// Cutscenes are never skipped.
bool skip_cutscenes();
// The subtitles option is on.
bool subtitles_enabled();

// Adds a story flag unless it is already there.
void add_flag(const std::string& flag);
// The guard names: those the addons unit built (the four built-in ones first), or the built-in four
// while it has built none.
const std::vector<std::string>& guard_names();
// The name of a guard, the index clamped to the list (the current guard by default).
std::string guard_name(int guard);
std::string guard_name();
// A name without its bracketed part: the text before the first blank that is followed by "(".
std::string without_brackets(const std::string& name);
// The current guard's name without its bracketed part ("Sam (the New Guy)" -> "Sam").
std::string guard_nickname();
// The running microgame of the final boss ends within a second (nothing when no boss manager runs).
void end_microgame();
// The final boss's manager lives in the boss fights, above the foundation: their registration hands over
// the two calls the foundation makes of it. Without them no manager is ever found.
struct MicrogameManagerCalls {
  bool (*exists)() = nullptr;                // whether a manager exists
  void (*cut_time)(double limit) = nullptr;  // lowers its seconds left to at most limit
};
void set_microgame_manager_calls(MicrogameManagerCalls calls);
// True while the final boss's manager exists.
bool microgame_manager_exists();

// The custom-night and microgame start values.
void run_predicates_init();
void register_run_predicates();

}  // namespace game

namespace global {

// The chosen custom-night challenge, none when unset, and its title.
extern std::optional<int> Challenge;
extern std::string ChallengeTitle;
// The custom night's clock speed factor.
extern double NightSpeedup;
// The music chosen for the custom night (a sound); none: chosen by the total AI level.
extern std::optional<int> CustomNightMusic;
// The final boss's microgames: speed factor, level (0 to 2) and the result of the last one.
extern double MicrogameSpeed;
extern int MicrogameLevel;
extern bool MicrogameWin;

}  // namespace global
