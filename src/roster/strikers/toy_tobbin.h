// Toy Tobbin (ID 6), the arcade rival: posts a target score for every game on the monitor's games page,
// is satisfied by a beaten target (eight at level 21, which then ends the night early) and strikes at
// 6 AM while still unsatisfied; satisfied, it sobs on camera 7.
#pragma once

#include <vector>

#include "foundation/minigame_ids.h"
#include "roster/contract.h"

namespace game {

class oToyTobbin : public RosterObject {
  NG_OBJECT(oToyTobbin, RosterObject)
 public:
  oToyTobbin();

  std::vector<double> TyboScores = std::vector<double>(kMinigameCount, 0);    // targets by game index
  std::vector<bool> BeatenScores = std::vector<bool>(kMinigameCount, false);  // target i beaten
  int BeatenAmount = 0;
  bool Active = true;  // true until satisfied
  NG_FIELDS(TyboScores, BeatenScores, BeatenAmount, Active)

  // The target for a level-0 value a and a level-20 value b at tonight's level and night speed.
  double calc_high_score(double a, double b) const;

 protected:
  void reset() override;
  void tick() override;
  void draw_art() override;
  bool strikes_at_6AM() override { return Active; }
  void release() override;

 private:
  void satisfy();
  rt::SoundId sob_ = -1;
};

// True when a best of the night beats game's target (strictly: below it for the timed games, above
// it for the others).
bool beats_target(int game, double best, double target);
// Reads the target table (once; start-up calls it before a night).
void load_score_targets();

}  // namespace game
