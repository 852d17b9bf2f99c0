// Gumbert's Slots: a three-reel slot machine on the handheld screen. Lines are bought a token each, a
// spin stops the reels left to right, and every bought line of one face (wilds standing for any) pays
// the face's value, one token a frame.
#pragma once

#include <array>
#include <vector>

#include "minigames/minigame_parent.h"

namespace game {

// One symbol of the strips: its frame, the tokens a line of it pays, its copies on a strip, and whether
// it stands for any symbol.
struct SlotSymbol {
  int symbol = 0;
  int face_value = 0;
  int copies = 0;
  bool wild = false;
};
// Reads the symbols from minigames/data/slot_symbols.json (once).
void load_slot_symbols();
const std::vector<SlotSymbol>& slot_symbols();
// A fresh strip: every symbol's copies, shuffled.
std::vector<int> slot_strip();

// The five pay lines: the row (1 to 3) each line judges on the first, second and third reel.
inline constexpr int kPayLines = 5, kReels = 3;
inline constexpr int kLineRows[kPayLines][kReels] = {{2, 2, 2}, {1, 1, 1}, {3, 3, 3}, {1, 2, 3}, {3, 2, 1}};
// What a line of these three symbols pays, or -1 when it does not win: every symbol on it that is not a
// wild is the same. Three wilds win and pay nothing.
int line_pays(int a, int b, int c);

// The buttons on the bottom strip, each 32 x 16 from y 128: bet one, bet max, spin.
enum class SlotButton { BetOne, BetMax, Spin };

class oMinigame_GumbertsSlots : public oMinigameParent {
  NG_OBJECT(oMinigame_GumbertsSlots, oMinigameParent)

  int Bet = 0;  // lines bought for the next or running spin, 0 to 5
  // Per reel, its strip: rows 0 to 4 are drawn top to bottom, 1 to 3 judged.
  std::array<std::vector<int>, kReels> Slots;
  std::array<double, kReels> SlotsOffsets{};  // pixels, 0 to 30
  std::array<int, kReels> SpinTimer{};        // steps of 2 px still to run
  int FlashTimer = 0;
  std::array<bool, kPayLines> LinesToDraw{};  // the lines that won the last spin
  int TokenQueue = 0;                         // won, not yet paid out
  int TotalEarnings = 0;                      // paid out by this game: its score
  NG_FIELDS(Bet, TokenQueue, TotalEarnings, FlashTimer)

  void on_create() override;
  void on_draw() override;

  // The lowest balance a bet may leave: the night controller's in room Office, 0 elsewhere.
  static double token_floor();
  // Whether a button takes a click now.
  bool available(SlotButton b) const;
  // True while any reel runs.
  bool spinning() const { return SpinTimer[0] > 0 || SpinTimer[1] > 0 || SpinTimer[2] > 0; }

 private:
  void draw_background() const;
  void run_reels();
  void judge();
  void pay_out();
  void flash();
  void press(SlotButton b);
  void spin();
};

void register_gumberts_slots();

}  // namespace game
