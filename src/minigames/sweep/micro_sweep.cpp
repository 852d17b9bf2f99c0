// The SWEEP! turn: its puzzles, read and checked once, and what it changes of the small board's rules.
#include "minigames/sweep/micro_sweep.h"

#include <algorithm>

#include "foundation/tables.h"
#include "office/night/office_actions.h"
#include "runtime/math.h"

namespace game {

namespace {

constexpr const char* kPuzzlesPath = "src/minigames/data/sweep_puzzles.json";
constexpr int kBoardWidth = 10, kBoardHeight = 8;
constexpr const char* kTiles = ".cMFx";

// Counts the tiles whose letter appears anywhere in kinds, so "MF" adds covered and flagged mines
// together in one pass.
int count_of(const SweepPuzzle& p, const std::string& kinds) {
  int n = 0;
  for (const std::string& row : p.rows)
    for (char c : row) n += kinds.find(c) != std::string::npos;
  return n;
}

// The static inside is filled on the first call and shared after that, so the pointers on_create
// collects into its records stay valid.
const tables::Registry<SweepPuzzle>& puzzles() {
  static const tables::Registry<SweepPuzzle> r =
      tables::load_rows<SweepPuzzle>(kPuzzlesPath, [](tables::Row& row) {
        SweepPuzzle p;
        p.level = row.integer("level", 0, 2);
        p.name = row.text("puzzle");
        p.left = row.integer("left", 0, kBoardWidth - 1);
        p.top = row.integer("top", 0, kBoardHeight - 1);
        p.rows = row.texts("rows");
        // A puzzle with top 6 may have two rows at most, as 6 + 3 would pass the board's height of
        // 8.
        if (p.rows.empty() || p.top + static_cast<int>(p.rows.size()) > kBoardHeight)
          row.problem("rows", "one to " + std::to_string(kBoardHeight - p.top) + " rows");
        for (const std::string& line : p.rows) {
          if (line.empty() || line.size() != p.rows[0].size() ||
              p.left + static_cast<int>(line.size()) > kBoardWidth)
            row.problem("rows", "rows of one width that fit the board");
          if (line.find_first_not_of(kTiles) != std::string::npos)
            row.problem("rows", std::string("only the tiles ") + kTiles);
        }
        // A row that failed a check is cut to one covered tile, so no malformed rectangle reaches
        // lay_puzzle.
        if (!row.ok()) p.rows = {"c"};
        return p;
      });
  return r;
}

}  // namespace

int SweepPuzzle::mines() const {
  return count_of(*this, "MF");
}

int SweepPuzzle::safe_tiles() const {
  return count_of(*this, "c");
}

void load_sweep_puzzles() {
  puzzles();
}

const std::vector<SweepPuzzle>& sweep_puzzles() {
  return puzzles().records();
}

void oMicrogame_Zuravuvazed::on_create() {
  turn_.begin(object_name());
  // Must run before lay_puzzle: it sets BoardWidth, BoardHeight and BoardSize, by which the grids
  // are sized and indexed.
  oMinigame_TobbinPollisweep::on_create();
  // With Initialize left on, the first draw would wipe the puzzle; with WaitForClick on, the first
  // click would lay random mines over it.
  Initialize = false;
  WaitForClick = false;
  std::vector<const SweepPuzzle*> mine;
  for (const SweepPuzzle& p : sweep_puzzles())
    if (p.level == turn_.level()) mine.push_back(&p);
  if (!mine.empty()) lay_puzzle(*rt::choose(mine));
}

void oMicrogame_Zuravuvazed::lay_puzzle(const SweepPuzzle& puzzle) {
  puzzle_ = puzzle;
  sweep::Board b = board();
  TileGrid.assign(static_cast<size_t>(BoardSize), 0);
  // All tiles start out of play and the rows then bring theirs in, so an 'x' needs no case of its
  // own.
  TileCovers.assign(static_cast<size_t>(BoardSize), sweep::OutOfPlay);
  for (size_t r = 0; r < puzzle.rows.size(); ++r)
    for (size_t c = 0; c < puzzle.rows[r].size(); ++c) {
      int x = puzzle.left + static_cast<int>(c), y = puzzle.top + static_cast<int>(r);
      if (!b.on_board(x, y)) continue;
      size_t i = static_cast<size_t>(b.at(x, y));
      switch (puzzle.rows[r][c]) {
        case '.':
          TileCovers[i] = sweep::Open;
          break;
        case 'c':
          TileCovers[i] = sweep::Covered;
          break;
        case 'M':
          TileCovers[i] = sweep::Covered, TileGrid[i] = sweep::kMine;
          break;
        case 'F':
          TileCovers[i] = sweep::Flagged, TileGrid[i] = sweep::kMine;
          break;
        default:
          break;
      }
    }
  // The numbers can be counted only once every mine is down.
  b.count_mines();
  // tiles_left() subtracts Mines from the whole board, so it has to be the puzzle's own number:
  // with 5 mines and 3 covered safe tiles, 80 - (5 + 72) leaves 3.
  Mines = puzzle.mines();
  TilesCleared = count_cleared();
}

// Moves both Timer and DeathFrames, so the mines' blink and the reveal delay follow this pace too.
double oMicrogame_Zuravuvazed::frame_seconds() const {
  return pace::seconds();
}

// Out-of-play tiles count as cleared, or tiles_left() could not reach 0. A flood fill may open
// some of them at the rectangle's edge, which leaves the total unchanged.
int oMicrogame_Zuravuvazed::count_cleared() {
  int n = 0;
  for (size_t i = 0; i < TileGrid.size() && i < TileCovers.size(); ++i)
    n += TileGrid[i] != sweep::kMine && (TileCovers[i] == sweep::Open || TileCovers[i] == sweep::OutOfPlay);
  return n;
}

void oMicrogame_Zuravuvazed::board_lost() {
  turn_.decide(false);
}

// Replaces the parent's version without calling it, so tokens are paid but no score list is
// touched. Dead keeps on_draw from clearing, and paying, again on the next frame.
void oMicrogame_Zuravuvazed::clear_board() {
  Dead = true;
  add_tokens(payout());
  turn_.decide(true);
}

void register_micro_sweep() {
  load_sweep_puzzles();
  rt::register_type<oMicrogame_Zuravuvazed>();
}

}  // namespace game
