// The animatronic ID table: the object type, display name and placeholder colour of every ID (read from
// roster/data/animatronics.json), the AI levels indexed by ID, and the roster unit's start-up (AI levels,
// audio groups, the selected guard).
#pragma once

#include <string>
#include <vector>

#include "foundation/animatronic_ids.h"

namespace rt {
class TypeInfo;
}

namespace game {

// One row of the ID table. object is null for an ID without an object type of its own.
struct AnimatronicRow {
  const char* object;
  const char* name;
  int colour;  // of the ID's placeholder art (red in the low byte)
};

// Reads the table from roster/data/animatronics.json (once; start-up calls it before anything reads a row).
void load_animatronic_table();
// The row of an ID, or null outside 0 to 69.
const AnimatronicRow* animatronic_row(int id);
// The display name of the table ("" outside 0 to 69).
std::string animatronic_table_name(int id);
// The object type of an ID: the roster type for 0 to 47, oSalvage for 49, oGrumwaldAttack_Parent for 55;
// every other value, and a type not yet registered, gives the fallback type, which has no instance during
// a night.
rt::TypeInfo& get_animatronic_object(int id);
// The fallback type of the lookup.
rt::TypeInfo& animatronic_fallback_type();
bool is_fallback_type(const rt::TypeInfo& t);
// The highest AI level: 21, the challenge level above the custom night's 20.
inline constexpr int kChallengeLevel = 21;
// The sum of all 48 AI levels (a level 21 counts 21).
int get_total_ai_levels();
// The AI level of an ID, 0 for an ID without one; a stored level outside 0 to 21 reads as the nearest.
int ai_level(int id);
// The one colour of an ID's placeholder art (red in the low byte).
int animatronic_colour(int id);

// Registers the unit's globals for reflection (once per process).
void register_animatronic_data();
// The roster unit's start-up: 48 AI levels at 0, the seven audio groups requested, guard 0.
void animatronic_data_init();

}  // namespace game

namespace global {

// AI level by roster ID 0 to 47: 0 idle, 1 to 20, 21 a special challenge level.
extern std::vector<int> AILevels;

}  // namespace global
