// The salvage boss fight's controller oSalvage: one instance, made by the night controller's
// start_salvage_fight, walks the boss through the cameras to the doors and the breakers, keeps his hit
// points and phases, summons the run's animatronics, siphons power and sends out his threats.
#pragma once

#include <vector>

#include "roster/contract.h"
#include "runtime/audio/audio.h"

namespace game {

class oSalvage : public oAnimatronicParent {
  NG_OBJECT(oSalvage, oAnimatronicParent)

  double AI = 10;          // his level, 5 to 20 by difficulty
  double AIPercent = 0.5;  // AI / 20: the t of every level-scaled value
  int CurrentCam = 1;      // 0 while his head is at a doorway
  int TargetCam = 4;
  int LastAttackPoint = 0;  // never drawn as the next target
  double MoveTimer = 3;     // seconds to his next move; infinite at a doorway and while he siphons
  bool Running = false;     // every move takes half a second until he reaches the target
  bool Powerout = false;    // a siphon runs
  int SiphonCam = 0;        // 0: none
  int SiphonCooldown = 0;   // frames before another siphon may start
  int PoweroutTimer = 120;  // frames since a siphon started or ended: the lights' flicker
  std::vector<int> BreakerWarnings;
  int VentWarningTimer = 0;  // blink phase, 0 to 59
  double MaxHP = 100, HP = 100;
  int Phase = 1;
  double DifficultyDrain = 0;  // 0.15 x (difficulty - 1)
  double HPDrainRate = 1.15;   // every hit of x removes x times this
  std::vector<int> SummonQueue;
  int CurrentCharacter = 0;  // next index into SummonQueue
  double WireSummonTimer = 1, DanglerSummonTimer = 1;
  int WireSummonAmount = 1;
  bool FirstWireSummoned = false;
  double MoveSpeed = 1, SummonSpeed = 1;
  double HPBarOffset = 0, HPBarSpeed = 0;
  bool SayDeathcoinLine = false;  // the next phase clip is a death-coin line
  int TimesDeathcoined = 0;
  bool Recolor = true;  // an office tint is asked for; the office keeps its white tint all the same
  int TargetGreen = 200;
  NG_FIELDS(AI, AIPercent, CurrentCam, TargetCam, LastAttackPoint, MoveTimer, Running, Powerout, SiphonCam,
            SiphonCooldown, PoweroutTimer, BreakerWarnings, VentWarningTimer, MaxHP, HP, Phase,
            DifficultyDrain, HPDrainRate, SummonQueue, CurrentCharacter, WireSummonTimer, DanglerSummonTimer,
            WireSummonAmount, FirstWireSummoned, MoveSpeed, SummonSpeed, HPBarOffset, HPBarSpeed,
            SayDeathcoinLine, TimesDeathcoined, Recolor, TargetGreen)

  void on_create() override;
  void on_step() override;
  void on_draw() override;       // the boss and the breaker on the monitor's camera feed
  void on_post_draw() override;  // the HP bar into the UI surface
  void on_destroy() override;

  // Summons the next count entries of the queue (the last one again once it is used up), raising each
  // level to the summon level; with show, the banner of their faces.
  void activate_characters(int count, bool show = true);
  // Moves to the phase the hit points call for, when that is higher than the current one.
  void phase_transition();
  // HP falls by amount times the damage multiplier; with check, the phase change follows. Nothing once
  // the controller is gone.
  void lose_hp(double amount, bool check = true);
  // The monitor's shock on him: it ends a siphon, or catches him in a dead end.
  void when_zapped();
  // His strike from a side (-1 left, 0 centre, 1 right), unless a beartrap or the immunity cheat blocks
  // it. Nothing once the controller is gone.
  void salvage_jumpscare(int side);

  // The AI level the summons raise to at the night's difficulty.
  static int summon_level();
  // The camera he steps to from cam on his way to target: the neighbour nearest the target.
  static int next_camera(int cam, int target);

 private:
  void move();
  void siphon();
  void walk();
  void draw_target();
  void summon_crawlers();
  void summon_danglers();
  void play_phone_call(int phase, rt::SoundId boss_clip);
  void defeat();

  rt::SoundId garble_ = -1;
};

// The live fight controller, or null: none exists, or it was beaten in this very frame.
oSalvage* salvage_boss();

void register_salvage();

}  // namespace game
