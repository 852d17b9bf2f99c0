// The arcade games' table, read once into records that stay put for the program's life.
#include "minigames/minigame_table.h"

#include <string>
#include <vector>

#include "foundation/tables.h"
#include "foundation/ui_functions.h"

namespace game {

namespace {

// Reads the games file on first use into a table kept for the program's life, and answers score
// questions from it. Each record owns its strings while the ArcadeGame entries hold bare pointers
// into them, so the records must neither move nor change once the array is filled. Whether a game
// is timed decides both its starting score and which direction counts as better.
constexpr const char* kGamesPath = "src/minigames/data/minigames.json";
constexpr double kNoTime = 360;

struct GameTable {
  struct Record {
    std::string object, text, description;
    bool timed = false, shown_as_time = false;
    Trophy trophy = Trophy::QuickZuravuvazed;
  };
  // Declared before games and filled first; the constructor's body then takes pointers from these
  // records. A copy of GameTable would still point into the strings of the one it was copied from.
  tables::Registry<Record> records;
  std::array<ArcadeGame, kMinigameCount> games{};

  GameTable()
      : records(tables::load_shipped<Record>(
            kGamesPath,
            [](tables::File& file, tables::Registry<Record>& into) -> const std::vector<std::string>& {
              file.expect_rows(kMinigameCount, "games");
              return into.fill_keyed(file, [](tables::Row& row) {
                static const tables::Names kScores = {"points", "time"};
                static const tables::Names kTrophies = tables::names_of(kTrophyNames);
                Record r{row.key(), row.text("text"), row.text("description"), false, false, {}};
                // The position in kScores is tested, so "time" must stay second.
                r.timed = row.one_of("score", kScores, 0) == 1;
                r.shown_as_time = row.flag("shown_as_time");
                r.trophy = static_cast<Trophy>(row.one_of("trophy", kTrophies, 0));
                return r;
              });
            })) {
    static const char* const kNone = "";
    // Fills every entry first, so a file with too few rows leaves empty text and not null
    // pointers.
    games.fill({kNone, kNone, kNone, false, false, Trophy::QuickZuravuvazed});
    for (int g = 0; g < kMinigameCount && g < records.size(); ++g) {
      const Record& r = records.at(g);
      games[static_cast<size_t>(g)] = {r.object.c_str(), r.text.c_str(),  r.description.c_str(),
                                       r.timed,          r.shown_as_time, r.trophy};
    }
  }
};

const GameTable& table() {
  static const GameTable t;
  return t;
}

}  // namespace

void load_arcade_games() {
  table();
}

const std::array<ArcadeGame, kMinigameCount>& arcade_games() {
  return table().games;
}

double no_score(int game) {
  if (game < 0 || game >= kMinigameCount) return 0;
  return arcade_games()[static_cast<size_t>(game)].timed ? kNoTime : 0;
}

bool better_score(int game, double score, double best) {
  if (game < 0 || game >= kMinigameCount) return false;
  // The comparison is strict, so equalling the best is not better. For a timed game 40 beats 360.
  return arcade_games()[static_cast<size_t>(game)].timed ? score < best : score > best;
}

void reset_hi_scores() {
  // The second pass is needed for timed games: a 0 left there would be a time that none could
  // beat.
  global::HiScores.assign(kMinigameCount, 0);
  for (int g = 0; g < kMinigameCount; ++g) global::HiScores[static_cast<size_t>(g)] = no_score(g);
}

}  // namespace game
