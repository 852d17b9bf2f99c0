// The golden bear's last stage in the office, oGrumwald: the cycle's manager makes it in room Office when
// "SURVIVE!" begins. Its create sets the stage up once (the shuffled attacks, the shop cut to pickles and
// lumber, every salvaged animatronic awake, a heart a life left, the music, the bear at the window); its
// post-draw launches an attack on schedule until 5:50 AM, announcing each with a title card and creating
// the attack a second later. Leaving the room ends every running attack and brings the music back.
#pragma once

#include <string>
#include <vector>

#include "runtime/instance.h"

namespace game {

// One attack of the stage: its title card and the object type it creates.
struct GrumwaldAttack {
  std::string title;
  std::string object;
  bool operator==(const GrumwaldAttack& o) const { return title == o.title && object == o.object; }
};
// The attacks in their unshuffled order (the content table).
const std::vector<GrumwaldAttack>& grumwald_attacks();
void load_grumwald_attack_table();

class oGrumwald : public rt::Instance {
  NG_OBJECT(oGrumwald, rt::Instance)

 public:
  static constexpr double kFirstAttack = 3;    // seconds to the first launch
  static constexpr double kEarlyDelay = 9;     // after each of the first three launches
  static constexpr double kStartDelay = 13;    // after the fourth; one less after each later launch
  static constexpr double kShortestDelay = 10;
  static constexpr double kNoMoreAttacks = 999;
  static constexpr double kLastLaunchClock = 350;  // no successor for a launch past 5:50 AM
  static constexpr int kNoCard = 999;
  static constexpr int kCardGrows = 45, kAttackFrame = 60, kCardLeaves = 75;
  static constexpr double kTitleSize = 3;
  static constexpr double kLowestOffset = -360;

  std::vector<GrumwaldAttack> AttackList;  // the shuffled four, used in turn
  double Difficulty = 0;                   // the difficulty over 3: 0 Easy to 1 Lunatic
  int CurrentAttack = 0;
  int AttacksUsed = 0;
  double TimeToNextAttack = kFirstAttack;
  double AttackDelay = kStartDelay;
  int Frame = kNoCard;  // frames since the last launch
  std::string ChosenTitle;
  std::string ChosenAttack;  // the attack type made at frame 60
  double TextSize = 0, TextOffset = 0, TextOffsetSpeed = 0;
  NG_FIELDS(Difficulty, CurrentAttack, AttacksUsed, TimeToNextAttack, AttackDelay, Frame, ChosenTitle,
            ChosenAttack, TextSize, TextOffset, TextOffsetSpeed)

  void on_create() override;
  void on_draw() override {}
  // The scheduler and the title card, drawn into the UI surface.
  void on_post_draw() override;
  void on_clean_up() override;

 private:
  void launch();
  void move_card();
  bool ending_ready_ = false;  // the ending's pictures are on the GPU
};

// The stage's Difficulty that every attack reads at its create: 0 Easy to 1 Lunatic; without a stage,
// the run's difficulty over 3 alike.
double grumwald_difficulty();

void register_grumwald();

}  // namespace game
