// The mine-sweeping games: a frame of play in the draw, in the order the board needs (the count before
// the clicks, so a board is seen cleared the frame after its last safe tile opens).
#include "minigames/sweep/sweep_games.h"

#include <cmath>

#include "foundation/fonts.h"
#include "foundation/save_data.h"
#include "foundation/tables.h"
#include "foundation/trophies.h"
#include "foundation/ui_functions.h"
#include "minigames/minigame_table.h"
#include "office/night/office_actions.h"
#include "runtime/assets.h"
#include "runtime/audio/audio.h"
#include "runtime/gfx/draw.h"
#include "runtime/gfx/sprite_registry.h"
#include "runtime/gfx/text.h"
#include "runtime/input.h"
#include "runtime/math.h"

namespace game {

namespace {

constexpr const char* kVariantsPath = "src/minigames/data/sweep_games.json";
constexpr double kFrame = 1.0 / 60;
// Seconds after the end: the lost board shows its mines, then a fresh board.
constexpr double kRevealAfter = 1, kRestartAfter = 3;

const rt::SoundRef sfxBitCrunch{"sfxBitCrunch"};
const rt::SoundRef sfxBitPlace{"sfxBitPlace"};
const rt::SoundRef sfxBitExplosion{"sfxBitExplosion"};

const tables::Registry<SweepVariant>& variants() {
  static const tables::Registry<SweepVariant> r =
      tables::load_keyed<SweepVariant>(kVariantsPath, [](tables::Row& row) {
        SweepVariant v;
        v.width = row.integer("width", 1, 64, 10);
        v.height = row.integer("height", 1, 64, 8);
        v.tile_size = row.integer("tile_size", 1, 64, 16);
        // The mines leave room for the nine barred tiles around the first click.
        v.mines = row.integer("mines", 1, std::max(1, v.width * v.height - 9), 10);
        v.tokens = row.integer("tokens", 0, 100000, 30);
        v.trophy_seconds = row.integer("trophy_seconds", -1, 360, -1);
        v.tiles = row.text("tiles");
        return v;
      });
  return r;
}

// A negative index means there is no sound to play and is passed over.
void play(int sound) {
  if (sound >= 0) rt::audio_play_sound(sound, 10, false);
}

// Grows a list to n entries with the fill value; it never shrinks one or changes the entries
// already there.
template <class T>
void at_least(std::vector<T>& v, size_t n, T fill) {
  if (v.size() < n) v.resize(n, fill);
}

}  // namespace

void load_sweep_variants() {
  variants();
}

const SweepVariant& sweep_variant(const std::string& object) {
  // The struct's own defaults, used when the table has neither the asked object nor the small
  // board.
  static const SweepVariant kSmall;
  const SweepVariant* v = variants().find(object);
  if (!v) v = variants().find(oMinigame_TobbinPollisweep::static_type().name);
  return v ? *v : kSmall;
}

void SweepGame::on_create() {
  const SweepVariant& v = sweep_variant(object_name());
  BoardWidth = v.width;
  BoardHeight = v.height;
  TileSize = v.tile_size;
  Mines = v.mines;
  BoardSize = BoardWidth * BoardHeight;
  tokens_ = v.tokens;
  trophy_seconds_ = v.trophy_seconds;
  tiles_ = rt::sprite_find(v.tiles);
  index_ = 0;
  // An object that is not in the games table keeps index 0.
  for (int g = 0; g < kMinigameCount; ++g)
    if (object_name() == arcade_games()[static_cast<size_t>(g)].object) index_ = g;
  // Comes after the sizes are set, since board() takes its width and height from them.
  board().clear();
}

// Lays no mines: WaitForClick leaves that to the first left click in handle_mouse, and holds Timer
// at 0 until then.
void SweepGame::fresh_board() {
  board().clear();
  WaitForClick = true;
  Timer = 0;
  Dead = false;
  DeathFrames = 0;
  Initialize = false;
}

void SweepGame::handle_mouse(int x, int y) {
  double mx = minigame_mouse_x(), my = minigame_mouse_y() - kSweepBarHeight;
  // on_draw asks this for each tile in turn and only the one under the mouse goes on. Floor
  // matters above the board: at my = -3 with 16-pixel tiles it gives row -1, which matches
  // nothing, where truncation would give row 0.
  if (std::floor(mx / TileSize) != x || std::floor(my / TileSize) != y) return;
  sweep::Board b = board();
  size_t i = static_cast<size_t>(b.at(x, y));
  // A flagged tile ignores the left button until its flag is taken off.
  if (rt::mouse_check_button_pressed(rt::mb::left) && TileCovers[i] == sweep::Covered) {
    TileCovers[i] = sweep::Open;
    play(sfxBitCrunch);
    if (WaitForClick) {
      // The mines come after the click so that it can't hit one. The clicked tile and its eight
      // neighbours are barred, so its count is 0 and the first click goes on to flood.
      b.lay_mines(Mines, x, y);
      WaitForClick = false;
    }
    // Read after the mines are laid: the board refers to TileGrid itself, so the fresh count is
    // already here.
    if (TileGrid[i] == 0) b.flood_fill(x, y);
    if (TileGrid[i] == sweep::kMine) {
      play(sfxBitExplosion);
      Dead = true;
      board_lost();
    }
  }
  // If both buttons are pressed in one frame, the left has already opened the tile and this does
  // nothing.
  if (rt::mouse_check_button_pressed(rt::mb::right) &&
      (TileCovers[i] == sweep::Covered || TileCovers[i] == sweep::Flagged)) {
    TileCovers[i] = TileCovers[i] == sweep::Covered ? sweep::Flagged : sweep::Covered;
    play(sfxBitPlace);
  }
}

double SweepGame::frame_seconds() const {
  return kFrame;
}

int SweepGame::count_cleared() {
  return board().tiles_cleared();
}

void SweepGame::clear_board() {
  // Set first and kept until a fresh board, so one board pays and records once.
  Dead = true;
  add_tokens(tokens_);
  size_t i = static_cast<size_t>(index_);
  // The saved lists may be shorter than this game's index: index 7 needs eight entries before it
  // can be written.
  at_least(global::TokensPerMinigame, i + 1, 0);
  global::TokensPerMinigame[i] += tokens_;
  at_least(global::HiScores, i + 1, no_score(index_));
  at_least(global::HiScoresOverall, i + 1, no_score(index_));
  // Strictly less, so an equal time leaves the record as it was.
  if (Timer < global::HiScores[i]) global::HiScores[i] = Timer;
  if (Timer < global::HiScoresOverall[i]) global::HiScoresOverall[i] = Timer;
  // Whole seconds are compared: with a limit of 90, a time of 90.9 still earns the trophy and 91.0
  // does not.
  if (trophy_seconds_ < 0 || std::floor(Timer) <= trophy_seconds_) get_trophy(arcade_games()[i].trophy);
}

void SweepGame::draw_status_bar() const {
  rt::draw_set_alpha(1);
  rt::draw_set_colour(kHandheldDarkest);
  rt::draw_rectangle(0, 0, kMinigameScreenWidth - 1, kSweepBarHeight - 1, false);
  rt::draw_set_valign(rt::fa_top);
  rt::draw_set_halign(rt::fa_left);
  draw_handheld_text(2, 4, "Tiles: " + std::to_string(tiles_left()), kHandheldLightest);
  rt::draw_set_halign(rt::fa_right);
  draw_handheld_text(158, 4, format_as_timer(Timer), kHandheldLightest);
  // Puts the alignment back to left after the right-aligned timer, so later text is not shifted.
  rt::draw_set_halign(rt::fa_left);
}

void SweepGame::on_draw() {
  Paused = office_pauses_minigames();
  draw_on_minigame_screen([this] {
    if (Initialize) fresh_board();
    // The loop below indexes up to BoardSize - 1, so short grids are filled out with blank,
    // covered tiles first.
    at_least(TileGrid, static_cast<size_t>(BoardSize), 0);
    at_least(TileCovers, static_cast<size_t>(BoardSize), static_cast<int>(sweep::Covered));
    // The count is frozen once the board is over. A lost board thus keeps tiles_left() above 0
    // even after reveal() opens everything, which is how the code below tells it from a cleared
    // one.
    if (!Dead) TilesCleared = count_cleared();
    const bool in_play = !Dead && !Paused;
    // Changes every eighth of a second after the end: 0.3 s gives floor(2.4) % 2 = 0 and 0.4 s
    // gives 1. It stays 0 during play, when DeathFrames is 0.
    const int blink = static_cast<int>(std::floor(DeathFrames * 8)) % 2;
    rt::draw_set_colour(rt::c_white);
    rt::draw_set_alpha(1);
    for (int i = 0; i < BoardSize; ++i) {
      int x = i % BoardWidth, y = i / BoardWidth;
      double px = x * TileSize, py = kSweepBarHeight + y * TileSize;
      int content = TileGrid[static_cast<size_t>(i)];
      rt::draw_sprite(tiles_, content == sweep::kMine ? 9 + blink : content, px, py);
      if (in_play) handle_mouse(x, y);
      // Read after the click is handled, so a tile opened or flagged in this frame already shows
      // it.
      int cover = TileCovers[static_cast<size_t>(i)];
      // Each cover has two frames for a checkered pattern: covered 11 and 12, flagged 13 and 14,
      // out of play 15 and 16.
      if (cover != sweep::Open) rt::draw_sprite(tiles_, 9 + 2 * cover + (x + y) % 2, px, py);
    }
    // Waits for the whole loop, and a mine opened in this frame has set Dead and rules out a
    // clear.
    if (tiles_left() <= 0 && !Dead) clear_board();
    draw_status_bar();
  });
  if (Dead) {
    // This clock runs on through a pause, unlike Timer below.
    DeathFrames += frame_seconds();
    if (DeathFrames > kRevealAfter && tiles_left() > 0) board().reveal();
    // Only asks for the fresh board; the next draw makes it, and fresh_board resets Dead and
    // DeathFrames.
    if (DeathFrames > kRestartAfter && restarts()) Initialize = true;
  }
  if (!Paused && !WaitForClick && !Dead) Timer += frame_seconds();
}

void register_sweep_games() {
  load_sweep_variants();
  rt::register_type<oMinigame_TobbinPollisweep>();
  rt::register_type<oMinigame_GoldenPollisweep>();
}

}  // namespace game
