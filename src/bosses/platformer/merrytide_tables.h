// The platformer boss night's tables: its five levels (the card's name, the song pair, the card's fade,
// the caller's clip), the cast it wakes level by level, the heat by difficulty and the typed texts.
#pragma once

#include <string>
#include <vector>

namespace game::merrytide {

constexpr int kLevels = 5;

struct LevelRow {
  std::string name;                      // on the level card
  int game_song = -1, office_song = -1;  // the pair started at the level's start
  bool card_fade_out = false;            // both songs fade out 30 frames into the card
  int call = -1;                         // the caller's clip answered on the card; -1 for none
};
// Level 1 to 5; an empty row outside them.
const LevelRow& level_row(int level);

struct CastRow {
  int id = -1;             // the animatronic's ID
  int from_level = 1;      // the level it wakes on
  double wait = -1;        // its first wait in seconds there; -1 for none
  double late_wait = -1;   // its wait when woken on a later level; -1: it is not woken late
  bool every_level = false;  // set again on every level from its own on
};
const std::vector<CastRow>& cast_rows();

struct HeatRow {
  double rise_rate = 0, death_penalty = 0;
  int ai_level = 0;
};
// By difficulty 0 (Easy) to 3 (Lunatic); above 3 the peaceful row; below 0 Easy.
const HeatRow& heat_row(int difficulty);

// The opening story, a line a page.
const std::vector<std::string>& story_lines();
// The kid's lines after each level, 1 to 5 (the fifth is never shown).
std::vector<std::vector<std::string>> kid_lines();

void load_merrytide_tables();

}  // namespace game::merrytide
