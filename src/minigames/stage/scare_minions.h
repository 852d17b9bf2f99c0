// SCARE AWAY!: a do-it turn of the boss's chain on the office stage: one, three or six Nubbets spring out
// of the walls one after another at free spots of the nine, and each must be lit with the flashlight
// before the last second of the turn, when the bear behind them strikes.
#pragma once

#include <array>
#include <string>

#include "minigames/micro/microgame.h"
#include "runtime/instance.h"

namespace game {

class oMicrogame_Nubbets : public rt::Instance {
  NG_OBJECT(oMicrogame_Nubbets, rt::Instance)
 public:
  static constexpr int kSlots = 9;
  static constexpr double kMinionStay = 10;  // seconds to strike: longer than any turn

  double Countdown = 0;              // seconds to the next Nubbet
  int ToSummon = 1;                  // Nubbets still to come
  std::array<bool, kSlots> Taken{};  // slots holding a Nubbet
  std::string Mode = "Summon";       // "Summon", then "Check"
  NG_FIELDS(Countdown, ToSummon, Taken, Mode)

  void on_create() override;
  void on_step() override;

  // The Nubbets summoned at a level: 1, 3 or 6.
  static int minions(int level);
  // The first free slot from a random one onward, wrapping; -1 when all are taken.
  int free_slot() const;
  bool decided() const { return turn_.decided(); }

 private:
  void summon();
  void check();

  MicrogameTurn turn_;
};

void register_scare_minions();

}  // namespace game
