// A frame of Skrindle Tangle Mania, in the order the crawl needs: the start, the board, the input and the
// office's halt, the cycle start (a queued turn, the trail shifted, a gear eaten), the header, the head
// moved an eighth, the drawing, the death test, the clocks and the pause bar.
#include "minigames/skrindle/skrindle_tangle.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include "foundation/input_slots.h"
#include "foundation/minigame_ids.h"
#include "foundation/save_data.h"
#include "foundation/trophies.h"
#include "foundation/ui_functions.h"
#include "office/night/office_actions.h"
#include "runtime/assets.h"
#include "runtime/audio/audio.h"
#include "runtime/gfx/draw.h"
#include "runtime/gfx/text.h"
#include "runtime/input.h"
#include "runtime/math.h"

namespace game {

namespace {

// Runs the whole game inside its draw call, in cycles of eight frames that carry the head across
// one cell. The head's position is fractional, while the Piece arrays hold whole cells, newest
// first, and Length says how many of those entries are body. Turning, recording the trail and
// eating happen only at Frame 0; collisions can come true only when the head lands on a whole cell
// at the cycle's end. WaitForClick freezes movement and Frame together, so a pause resumes
// mid-cell, and a restart goes through Initialize and start().
constexpr int kStartX = 10, kStartY = 4, kStartDirection = 270, kGearX = 10, kGearY = 8;
constexpr int kStartTrail = 161, kCycleFrames = 8, kRestartAfter = 180, kReturnDelay = 2;
// Length counts body pieces, two per gear, so 20 pieces mean a higher multiplier every 10 gears.
constexpr int kGrowth = 2, kMultiplierEveryPieces = 20, kTrophyGears = 50, kBonusFrames = 120;
// Random draws for a gear before the free cells are counted out one by one: a nearly full board would
// take ever longer to hit a free cell.
constexpr int kGearDraws = 1000;

const rt::SpriteRef sSTM_Background{"sSTM_Background"};
const rt::SpriteRef sSTM_Head{"sSTM_Head"};
const rt::SpriteRef sSTM_Straight{"sSTM_Straight"};
const rt::SpriteRef sSTM_Corner{"sSTM_Corner"};
const rt::SpriteRef sSTM_Gear{"sSTM_Gear"};
const rt::SoundRef sfxBitPlace{"sfxBitPlace"};
const rt::SoundRef sfxBump{"sfxBump"};
const rt::SoundRef sfxBitBoost{"sfxBitBoost"};
const rt::SoundRef sfxBitCrunch{"sfxBitCrunch"};
const rt::SoundRef sfxBitExplosion{"sfxBitExplosion"};

void play(int sound, double gain = 1) {
  if (sound >= 0) rt::audio_play_sound(sound, 10, false, gain);
}

}  // namespace

bool oMinigame_SkrindleTangleMania::touching_skrindle(double cx, double cy, bool with_head) const {
  const int last = std::min(Length, static_cast<int>(PieceX.size())) - 1;
  // Entry 0 is the cell recorded at the last cycle start, the one the head is just leaving, so the
  // death test skips it. A Length of 0 makes last -1 and nothing is touched.
  for (int i = last; i >= (with_head ? 0 : 1); --i)
    if (PieceX[static_cast<size_t>(i)] == cx && PieceY[static_cast<size_t>(i)] == cy) return true;
  return false;
}

void oMinigame_SkrindleTangleMania::place_gear() {
  std::vector<std::pair<int, int>> free;
  for (int cx = kSkrindleFirstColumn; cx <= kSkrindleLastColumn; ++cx)
    for (int cy = 0; cy < kSkrindleRows; ++cy)
      if (!touching_skrindle(cx, cy, true)) free.emplace_back(cx, cy);
  if (free.empty()) {
    // With no free cell the gear is put at row -1, off the board, and the random draws below,
    // which could not succeed, are skipped.
    AppleX = AppleY = -1;
    return;
  }
  for (int i = 0; i < kGearDraws; ++i) {
    AppleX = static_cast<int>(rt::irandom_range(kSkrindleFirstColumn, kSkrindleLastColumn));
    AppleY = static_cast<int>(rt::irandom_range(0, kSkrindleRows - 1));
    if (!touching_skrindle(AppleX, AppleY, true)) return;
  }
  // Reached only when every random draw hit the body. The list is not empty here, so the upper
  // bound is never negative.
  const auto& [x, y] = free[static_cast<size_t>(rt::irandom(static_cast<long long>(free.size()) - 1))];
  AppleX = x;
  AppleY = y;
}

void oMinigame_SkrindleTangleMania::start() {
  SkrindleX = kStartX;
  SkrindleY = kStartY;
  TravelDirection = kStartDirection;
  Frame = 0;
  CycleFrames = kCycleFrames;
  Multiplier = 1;
  Length = 0;
  PieceX.assign(kStartTrail, kStartX);
  PieceY.resize(kStartTrail);
  // Direction 270 is down the screen, so the trail runs upwards behind the head. The first gear
  // lies four cells straight ahead.
  for (int i = 0; i < kStartTrail; ++i) PieceY[static_cast<size_t>(i)] = kStartY - i;
  PieceDir.assign(kStartTrail, -1);
  PieceTurn.assign(kStartTrail, 0);
  AppleX = kGearX;
  AppleY = kGearY;
  ControlQueue.clear();
  Dead = false;
  DeathFrames = 0;
  WaitForClick = true;
  Initialize = false;
}

void oMinigame_SkrindleTangleMania::take_input() {
  const bool left = rt::mouse_check_button_pressed(rt::mb::left);
  const bool right = rt::mouse_check_button_pressed(rt::mb::right);
  const bool confirm = input_check_pressed(slot::Confirm);
  if (WaitForClick) {
    // The press that starts the crawl turns nothing.
    if ((left || right || confirm) && SpawnInDelay == 0) WaitForClick = false;
    return;
  }
  const bool inside = mouse_in_minigame_window();
  // Turns are queued, not applied, because the head may be between cells. Two quick presses turn
  // it on two successive cells.
  if (left && inside) ControlQueue.push_back(90);
  if (right && inside) ControlQueue.push_back(-90);
  if (confirm) WaitForClick = true;
}

void oMinigame_SkrindleTangleMania::cycle_start() {
  int turn = 0;
  if (!ControlQueue.empty()) {
    turn = ControlQueue.front();
    ControlQueue.pop_front();
    // The second remainder keeps the result in 0 to 359 for right turns as well: 0 - 90 gives -90,
    // then 270.
    TravelDirection = ((TravelDirection + turn) % 360 + 360) % 360;
    play(sfxBitPlace, 0.5);
  }
  // The trail holds every body piece and the six entries behind them; a long body lengthens it.
  const size_t need = static_cast<size_t>(Length) + 6;
  if (PieceX.size() < need) {
    PieceX.resize(need, PieceX.empty() ? kStartX : PieceX.back());
    PieceY.resize(need, PieceY.empty() ? kStartY : PieceY.back());
    PieceDir.resize(need, PieceDir.empty() ? -1 : PieceDir.back());
    PieceTurn.resize(need, 0);
  }
  // Runs from the back so that each entry is copied before it is overwritten.
  for (size_t i = need - 1; i >= 1; --i) {
    PieceX[i] = PieceX[i - 1];
    PieceY[i] = PieceY[i - 1];
    PieceDir[i] = PieceDir[i - 1];
    PieceTurn[i] = PieceTurn[i - 1];
  }
  PieceX[0] = static_cast<int>(std::lround(SkrindleX));
  PieceY[0] = static_cast<int>(std::lround(SkrindleY));
  // Stored in quarter turns, 0 to 3 for the direction and -1, 0 or 1 for the turn; draw_board uses
  // a non-zero turn as the corner's vertical flip.
  PieceDir[0] = TravelDirection / 90;
  PieceTurn[0] = turn / 90;
  // Must follow the new entry 0 and the shift, because eat() places the next gear by testing the
  // trail.
  if (gear_on_board() && PieceX[0] == AppleX && PieceY[0] == AppleY) eat();
  play(sfxBump, 0.25);
}

void oMinigame_SkrindleTangleMania::eat() {
  // Paid before the multiplier can rise: the tenth gear still pays 1 and the eleventh pays 2.
  add_tokens(Multiplier);
  count_game_tokens(minigame::SkrindleTangleMania, Multiplier);
  Length += kGrowth;
  const int gears = Length / kGrowth;
  raise_score(global::HiScores, minigame::SkrindleTangleMania, gears);
  raise_score(global::HiScoresOverall, minigame::SkrindleTangleMania, gears);
  if (gears == kTrophyGears) get_trophy(Trophy::SkrindleTangleScore);
  if (Length % kMultiplierEveryPieces == 0) {
    play(sfxBitBoost);
    BonusFrames = kBonusFrames;
    ++Multiplier;
  }
  // Comes after Length has grown, so the new gear also avoids the cells the longer body now
  // covers.
  place_gear();
  play(sfxBitCrunch);
}

void oMinigame_SkrindleTangleMania::draw_board() const {
  rt::draw_set_alpha(1);
  rt::draw_set_colour(rt::c_white);
  if (gear_on_board()) rt::draw_sprite(sSTM_Gear, 8, skrindle_cell_x(AppleX), skrindle_cell_y(AppleY));
  const int last = std::min(Length, static_cast<int>(PieceX.size())) - 1;
  // Drawn from the tail forwards, so pieces nearer the head lie on top.
  for (int i = last; i >= 0; --i) {
    const size_t e = static_cast<size_t>(i);
    const bool corner = PieceTurn[e] != 0;
    const int sprite = corner ? static_cast<int>(sSTM_Corner) : static_cast<int>(sSTM_Straight);
    const double flip = corner ? PieceTurn[e] : 1, angle = PieceDir[e] * 90.0;
    const double px = skrindle_cell_x(PieceX[e]), py = skrindle_cell_y(PieceY[e]);
    rt::draw_sprite_ext(sprite, Frame + 8, px, py, 1, flip, angle, rt::c_white, 1);
    // Frame runs 0 to 7, so the two draws use sheet frames 8 to 15 and 0 to 7; the last piece gets
    // only the first of them.
    if (i != last) rt::draw_sprite_ext(sprite, Frame, px, py, 1, flip, angle, rt::c_white, 1);
  }
  rt::draw_sprite_ext(sSTM_Straight, 4, skrindle_cell_x(SkrindleX), skrindle_cell_y(SkrindleY), 1, 1,
                      TravelDirection, rt::c_white, 1);
  // Two pictures per direction, swapped halfway through a cell: direction 270 at Frame 5 gives 6 +
  // 1 = 7.
  const int head = TravelDirection / 45 + (Frame * 2 / CycleFrames) % 2;
  rt::draw_sprite(sSTM_Head, head, SkrindleX * 8 + 4, SkrindleY * 8 + 16);
}

std::string oMinigame_SkrindleTangleMania::header_text() const {
  return BonusFrames > 0 ? "MULTI " + std::to_string(Multiplier) + "X!"
                         : "Pieces: " + std::to_string(Length / kGrowth);
}

bool oMinigame_SkrindleTangleMania::hits_something() const {
  // The exact comparison works because the head moves in eighths, which a double holds exactly:
  // eight steps from 4 give 5 precisely. Between cells it equals no piece. The edges likewise
  // count only once the head is a whole cell outside.
  return touching_skrindle(SkrindleX, SkrindleY, false) || SkrindleX >= kSkrindleLastColumn + 1 ||
         SkrindleX <= kSkrindleFirstColumn - 1 || SkrindleY >= kSkrindleRows || SkrindleY <= -1;
}

void oMinigame_SkrindleTangleMania::on_draw() {
  draw_on_minigame_screen([this] {
    if (Initialize) start();
    rt::draw_set_alpha(1);
    rt::draw_set_colour(rt::c_white);
    rt::draw_sprite(sSTM_Background, 0, 0, 0);
    take_input();
    // Checked after the input, so a press in the same frame cannot start the crawl while the
    // office halts it.
    if (office_pauses_minigames()) {
      WaitForClick = true;
      SpawnInDelay = kReturnDelay;
    }
    // Frame advances under the same conditions, so a pause at Frame 0 only postpones this step and
    // it runs once per cell.
    if (Frame == 0 && !WaitForClick && !Dead) cycle_start();
    rt::draw_set_halign(rt::fa_left);
    rt::draw_set_valign(rt::fa_top);
    draw_handheld_text(2, 4, header_text(), kHandheldLightest);
    if (BonusFrames > 0) --BonusFrames;
    if (!Dead && !WaitForClick) {
      const double step = 1.0 / CycleFrames, rad = TravelDirection * M_PI / 180;
      // Rounding turns the cosine and sine into exactly -1, 0 or 1, which keeps the head on the
      // grid. Y is subtracted because direction 90 points up.
      SkrindleX += std::round(std::cos(rad)) * step;
      SkrindleY -= std::round(std::sin(rad)) * step;
    }
    draw_board();
    if (!Dead && hits_something()) {
      play(sfxBitExplosion);
      Dead = true;
      DeathFrames = kRestartAfter;
    }
    if (Dead) {
      // The death frame already counts as one, so the restart is requested on the 180th frame and
      // start() runs at the next draw. Turns queued meanwhile are cleared there.
      if (--DeathFrames <= 0) {
        Dead = false;
        Initialize = true;
      }
    } else if (!WaitForClick) {
      Frame = (Frame + 1) % CycleFrames;
    }
    // Held while the games are away, so a click starts it only from the third frame back.
    if (SpawnInDelay > 0 && !office_pauses_minigames()) --SpawnInDelay;
    if (WaitForClick) draw_pause_bar();
  });
}

void register_skrindle_tangle() {
  rt::register_type<oMinigame_SkrindleTangleMania>();
}

}  // namespace game
