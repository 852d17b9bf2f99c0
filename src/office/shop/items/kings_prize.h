// The King's Prize: a slot-machine wheel that drops into the top centre of the screen, spins down for 200
// frames onto a prize drawn when it was bought (power, tokens, free items, the removal of an active
// animatronic, or bad luck: nothing, a summoned animatronic, or Jollock Vimsy's death roll), shows the
// prize's text, then rises away. It counts as a held item while it runs but keeps no place in the row.
#pragma once

#include <string>
#include <vector>

#include "office/shop/items/shop_item.h"
#include "runtime/assets.h"
#include "runtime/instance.h"
#include "runtime/value.h"

namespace game {

inline const rt::SpriteRef sKingsPrizeRoulette{"sKingsPrizeRoulette"};
inline const rt::SoundRef sfxRoulette{"sfxRoulette"};
inline const rt::SoundRef sfxMetalImpact{"sfxMetalImpact"};

constexpr int kWheelFrames = 11;       // pictures on the wheel, 0 to 10
constexpr int kWheelStopFrame = 200;   // the wheel stands on the prize and the prize is given
constexpr int kWheelLeaveFrame = 360;  // the text goes and the wheel rises away

// The prizes, by their row of the prize table (from 1), as X(name, number). The table's rows
// (shop/items/data/kings_prize.json) carry the same names as their keys.
// clang-format off
#define NG_KINGS_PRIZES(X) \
  X(Removal, 1)            \
  X(Power10, 2)            \
  X(Power25, 3)            \
  X(PowerFull, 4)          \
  X(Tokens1, 5)            \
  X(Tokens5, 6)            \
  X(Tokens10, 7)           \
  X(Tokens25, 8)           \
  X(Tokens50, 9)           \
  X(Snowcone, 10)          \
  X(LaserDoors, 11)        \
  X(GoldenCupcake, 12)     \
  X(Beartrap, 13)          \
  X(DeathCoin, 14)         \
  X(Summon, 15)            \
  X(Nothing, 16)           \
  X(JollockVimsy, 17)
// clang-format on

#define NG_KINGS_PRIZE_ENUMERATOR(name, id) name = id,
enum class KingsPrize { NG_KINGS_PRIZES(NG_KINGS_PRIZE_ENUMERATOR) };
#undef NG_KINGS_PRIZE_ENUMERATOR

// One row of the prize table: the text shown when the wheel stops, the wheel frame it stops on, its
// weight in the draw and which prize it gives.
struct PrizeRecord {
  std::string Description;
  int Image = 0;
  int Likelihood = 0;
  KingsPrize Function = KingsPrize::Nothing;
};

}  // namespace game

namespace rt {

// The prize as outside data sees it (its effect has no outside form); read only.
template <>
struct ValueTraits<game::PrizeRecord> {
  static Value to(const game::PrizeRecord& p) {
    ValueStruct s;
    s["Description"] = Value(p.Description);
    s["Image"] = Value(p.Image);
    s["Likelihood"] = Value(p.Likelihood);
    return Value(std::move(s));
  }
  static bool from(const Value&, game::PrizeRecord&, std::string& err) {
    err = "the prize is drawn when the wheel is bought";
    return false;
  }
};

}  // namespace rt

namespace game {

// Reads the prize table from its data file (once; start-up calls it before a wheel is bought).
void load_kings_prize_table();
// The prize table in its order; the removal row only with someone to remove, the summon row only with
// someone to summon.
std::vector<PrizeRecord> kings_prize_table(int to_kill, bool can_kill, bool can_summon);

class oShopItem_KingsPrize : public oShopItem {
  NG_OBJECT(oShopItem_KingsPrize, oShopItem)

  int Frame = 0;            // frames since creation
  double SlotSpeed = 60;    // wheel frames per second
  double CurrentImage = 0;  // wheel position, 0 up to 11
  int AnimatronicToKill = 0;
  int AnimatronicToSummon = 0;
  PrizeRecord ItemChosen;
  // The animatronics that could be removed or summoned when it was bought, and the whole table drawn from.
  std::vector<int> Killable, Summonable;
  std::vector<PrizeRecord> Prizes;
  bool TextShown = false;  // the prize text was drawn in the last frame
  NG_FIELDS(Frame, SlotSpeed, CurrentImage, AnimatronicToKill, AnimatronicToSummon)
  NG_READ_FIELDS(ItemChosen, TextShown)

  // The held item's creation, then the draw of the prize; it stays where it was made, in no slot.
  void on_create() override;
  // It had no slot, so the row does not close up behind it.
  void on_destroy() override {}
  void on_post_draw() override;

 private:
  void give_prize();
  void draw_prize_text() const;
  void strike();
};

// Registers the wheel with its fields (once per process).
void register_kings_prize();

}  // namespace game
