// Hare Pairs: a timed solitaire of pairs on a board of 5 by 4 face-up cards, two touching cards of one
// face removed at a time while the rest move up and the deck fills in; and MATCH!, its microgame twin,
// which deals a small fixed layout per level.
#pragma once

#include <string>
#include <vector>

#include "minigames/micro/microgame.h"
#include "minigames/minigame_parent.h"

namespace game {

// The board's size, a card's size and the place cards come from and go to, off the screen.
constexpr int kPairsColumns = 5, kPairsRows = 4, kPairsBoard = kPairsColumns * kPairsRows;
constexpr int kCardWidth = 24, kCardHeight = 32;
constexpr double kCardsAwayX = 184, kCardsAwayY = 176;

// Where a card is drawn.
struct CardSpot {
  double x = 0, y = 0;
};
// The slot of a place of the board: (24 x column, 32 x row).
CardSpot card_slot(int place);
// True when two places of the board touch, across, up, down or diagonally (a place does not touch itself).
bool cards_touch(int a, int b);
// True when some card on the board touches one of its face (places past the deck's end are empty).
bool board_has_move(const std::vector<int>& deck);

// Reads MATCH!'s layouts from minigames/data/match_layouts.json (once).
void load_match_layouts();
// The layout of a level (0 to 2, clamped) as faces by order: 0 the first face of the shuffled order.
const std::vector<int>& match_layout(int level);

// "Hare Pairs": endless attempts, each won by clearing the deck (45 tokens, the time as the score) or lost
// at a board with no touching pair; a win deals again after 60 frames, a loss after 120. Everything
// happens in the draw. The clock starts at the first selection.
class oMinigame_HarePairs : public oMinigameParent {
  NG_OBJECT(oMinigame_HarePairs, oMinigameParent)

  std::vector<int> CardDeck;             // faces 0 to 5 by place; places 0 to 19 are the board
  std::vector<CardSpot> CardPositions;   // where each card is drawn
  int SelectedCardPosition = -1;         // the selected place, or -1
  double Frame = 0;                      // the clock in frames
  bool WaitForClick = true;              // the clock waits for the first selection
  bool Dead = false;                     // the attempt is over, won or lost
  double DeathFrames = 0;                // frames since then (a win starts at 60)
  double AnimFrame = 0, BlinkFrame = 0;  // Zibbet's blink clock
  bool Paused = false;
  bool Initialize = true;  // a new deal at the next frame
  NG_FIELDS(CardDeck, SelectedCardPosition, Frame, WaitForClick, Dead, DeathFrames, Paused)

  void on_create() override;
  void on_draw() override;

  // True when the attempt over was won.
  bool won() const { return won_; }
  // Zibbet's frame this frame: 0 to 2 blinking, 3 and 4 won, 5 and 6 lost.
  int zibbet_frame() const { return zibbet_; }

 protected:
  // A fresh deal.
  virtual void set_up();
  // The faces of a new deal in order.
  virtual std::vector<int> new_deck() const;
  // The share of the way to its target a card moves in a frame.
  virtual double easing() const { return 0.2; }
  // What the clocks move by in a frame.
  virtual double tick() const { return 1; }
  // The deck cleared: the payout and the records.
  virtual void clear_won();
  // A dead end with cards left.
  virtual void clear_lost();
  // True when an attempt over deals again once its result has shown.
  virtual bool deals_again() const { return true; }

 private:
  void play_frame();
  void step_cards();
  void click_card(int place);
  void remove_pair(int a, int b);
  void step_zibbet();
  void draw_bar() const;

  bool won_ = false;
  int zibbet_ = 0;
};

// "MATCH!": a do-it turn on the monitor stage, won by clearing its level's layout over a shuffled order
// of faces; a dead end loses at once. Its clocks and easing follow the chain's speed.
class oMicrogame_HarePairs : public oMinigame_HarePairs {
  NG_OBJECT(oMicrogame_HarePairs, oMinigame_HarePairs)

  void on_create() override;
  void on_step() override;

 protected:
  std::vector<int> new_deck() const override;
  double easing() const override;
  double tick() const override;
  void clear_won() override;
  void clear_lost() override;
  bool deals_again() const override { return false; }

 private:
  MicrogameTurn turn_;
};

void register_hare_pairs();

}  // namespace game
