// The concept-art table.
#include "extras/conceptart/concept_art_table.h"

#include "foundation/animatronic_ids.h"
#include "foundation/tables.h"
#include "foundation/trophy_ids.h"

namespace game {

namespace {

// Loads the concept-art pieces from a shipped JSON file into a registry that is built on the first
// call to either public function and kept for the rest of the process. A row becomes one piece,
// with its key as the image name and its optional columns as the unlock rule. Callers get a
// reference to the registry's records, not a copy.
constexpr const char* kTable = "src/extras/data/concept_art.json";
constexpr size_t kPieces = 90;

// Rules store a position in these lists, Slacker being 0 and Ultimate 4, so reordering them
// changes what a stored number means.
const tables::Names kRouteNames = {"Slacker", "Money", "Good", "Evil", "Ultimate"};
const tables::Names kDifficultyNames = {"Easy", "Normal", "Hard", "Lunatic"};

const tables::Registry<ConceptArtPiece>& table() {
  static const tables::Registry<ConceptArtPiece> pieces = tables::load_shipped<ConceptArtPiece>(
      kTable, [](tables::File & file, tables::Registry<ConceptArtPiece> & r) -> const auto& {
        file.expect_rows(kPieces, "pieces");
        return r.fill_keyed(file, [](tables::Row& row) {
          ConceptArtPiece p;
          p.image = row.key();
          p.name = row.text("name");
          p.description = row.text("description");
          if (row.has("needs")) p.rule.needs = row.ids_named("needs", tables::names_of(anim::kIdNames));
          if (row.has("trophy")) {
            const int t = row.one_of("trophy", tables::names_of(kTrophyNames));
            // The name's position is turned into that entry's own trophy value; a negative result
            // leaves the default -1.
            if (t >= 0) p.rule.trophy = static_cast<int>(kTrophyNames[t].trophy);
          }
          // One of the two columns is enough for both to be looked up, so route and difficulty are
          // set together.
          if (row.has("cleared_route") || row.has("cleared_difficulty")) {
            p.rule.cleared_route = row.one_of("cleared_route", kRouteNames);
            p.rule.cleared_difficulty = row.one_of("cleared_difficulty", kDifficultyNames);
          }
          return p;
        });
      });
  return pieces;
}

}  // namespace

const std::vector<ConceptArtPiece>& concept_art_pieces() {
  return table().records();
}

void load_concept_art_table() {
  table();
}

}  // namespace game
