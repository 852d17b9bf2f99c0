// "SCARE AWAY!": the golden bear's small bears. The spawner oGrumwaldAttack_Nubbets places four of them
// within about half a second, each at a free slot of the nine (the content table), and ends once all are
// placed and gone. Each oGrumwald_Nubbet slides out of the wall at its slot and screeches until the
// flashlight finds its head with the monitor down, or its time runs out; either way it jerks and slides
// back into the wall, and one that timed out strikes once it is gone.
#pragma once

#include <array>
#include <vector>

#include "bosses/grumwald/grumwald_attack_parent.h"
#include "roster/platformer/nubbet.h"

namespace game {

// A slot of the wall: its point on the flat plan and the direction the bear stands out in.
struct NubbetSlot {
  double x = 0, y = 0, angle = 0;
};
// The nine slots, in the table's order.
const std::vector<NubbetSlot>& grumwald_nubbet_slots();
void load_grumwald_nubbet_slots();

class oGrumwaldAttack_Nubbets : public oGrumwaldAttack_Parent {
  NG_OBJECT(oGrumwaldAttack_Nubbets, oGrumwaldAttack_Parent)

 public:
  double NubbetCountdown = 0;  // seconds to the next bear
  int NubbetsToSummon = 4;
  std::vector<bool> NubbetSlots;  // slot taken; never freed during the attack
  double Difficulty = 0;
  NG_FIELDS(NubbetCountdown, NubbetsToSummon, NubbetSlots, Difficulty)

  void on_create() override;
  void on_step() override;
  void on_draw() override {}
  void on_clean_up() override;

 private:
  void summon();
};

class oGrumwald_Nubbet : public NubbetRig<oGrumwaldAttack_Parent> {
  NG_OBJECT(oGrumwald_Nubbet, NubbetRig<oGrumwaldAttack_Parent>)

 public:
  static constexpr double kScareRadius = 80;  // plan px from the head that the flashlight must reach
  static constexpr double kHeadDrop = 56;     // the head stands this much nearer the slot than the body
  static constexpr double kGone = 256;        // past this the retreat is over

  rt::InstanceId Head = rt::noone, Body = rt::noone;
  bool Flashed = false;    // scared off, or timed out, and retreating
  double TimeToKill = 10;  // seconds; the spawner sets it
  int SlotID = 0;
  double HeadX = 0, HeadY = 0;  // the head point of this frame
  NG_FIELDS(Flashed, TimeToKill, SlotID)
  NG_READ_FIELDS(Head, Body, HeadX, HeadY)

  void on_create() override;
  // Its logic, once a frame; its parts on "Behind_Wall" are what is seen.
  void on_draw() override;
  void on_clean_up() override;

 private:
  bool started_ = false;
  double sound_dx_ = 0, sound_dy_ = 0;  // its side's offset from the listener
  rt::SoundId sound_ = -1;              // its screech
  void place_parts();
  void start_screech();
  void scare();
};

void register_grumwald_nubbets();

}  // namespace game
