// The concept-art gallery's pieces (extras/data/concept_art.json): their images, list rows, descriptions
// and what unlocks each one.
#pragma once

#include <string>
#include <vector>

namespace game {

// What unlocks a piece: every listed animatronic unlocked, and besides, when set, a trophy earned and a
// route finished at least once on a difficulty. A rule with none of them always holds.
struct ConceptArtRule {
  std::vector<int> needs;  // animatronic IDs
  int trophy = -1;         // -1: none
  int cleared_route = -1, cleared_difficulty = -1;
};

struct ConceptArtPiece {
  std::string image;  // the sprite's name
  std::string name, description;
  ConceptArtRule rule;
};

// Entries 1 to 90 in display order (index 0 is entry 1).
const std::vector<ConceptArtPiece>& concept_art_pieces();
// Reads the table (once per process).
void load_concept_art_table();

}  // namespace game
