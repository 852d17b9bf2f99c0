// What the boss rematch page offers and starts with: the three bosses, and the animatronic lists a
// rematch carries (the default list of each difficulty, random lists drawn from four pools, the grid
// order of the custom picker).
#pragma once

#include <string>
#include <vector>

namespace game {

// One boss of the page (extras/data/rematch_bosses.json); its place is its row of the boss records.
struct RematchBoss {
  std::string label;
  std::vector<int> faces;  // custom-night face frames, the first in front
  std::string portrait;    // the portrait sprite's name
  int route = 0;           // the story route the fight is played on
  std::string fifth;       // the fifth difficulty's label; empty: the boss has none
  std::string score_label;
  bool timed = true;      // best score: the lowest fight time (else the highest score)
  int drops_leading = 0;  // how many of a list's leading animatronics the fight leaves out
  bool uses_list = true;  // the fight reads the animatronic list (on difficulties 0 to 3)
};
const std::vector<RematchBoss>& rematch_bosses();

// The labels of the difficulties 0 to 3 ("Easy" to "Lunatic").
const std::vector<std::string>& rematch_difficulty_labels();

// The default list of a difficulty (0 to 3) without its first `drops` entries; empty for another one.
std::vector<int> default_rematch_list(int difficulty, int drops);
// A random list: the base without its first `drops` entries, then difficulty + 1 distinct picks from
// each of the four pools in pool order, each pool joined by its own backdoor animatronic from a shuffle.
std::vector<int> random_rematch_list(int difficulty, int drops);
// The base list and the pools (each without its backdoor animatronic) and the backdoor animatronics.
const std::vector<int>& rematch_random_base();
const std::vector<std::vector<int>>& rematch_pools();
const std::vector<int>& rematch_backdoors();
// min(n, size) entries drawn at random without repetition; the array is left as it was.
std::vector<int> choose_from_array(const std::vector<int>& array, int n);

// The custom picker's grid: the roster IDs 0 to 46 in the menus' location order.
const std::vector<int>& rematch_display_order();

// Reads the tables (once per process).
void load_rematch_tables();

}  // namespace game
