// Puppet Patrol: kids in three colours walk across a dark playground in eleven lanes, and the Dazuvodezo
// asks for one colour at a time; the player clicks a kid of that colour, seen by a sweeping radar bar and
// a flashlight that drains a battery. Endless; its rules run in the step, the draw only draws.
#pragma once

#include <vector>

#include "minigames/minigame_parent.h"

namespace game {

class oPP_Kids;

// "Puppet Patrol": never pauses by key, never ends an attempt, and keeps a light layer of its own.
class oMinigame_PuppetPatrol : public oMinigameParent {
  NG_OBJECT(oMinigame_PuppetPatrol, oMinigameParent)

  int Frame = 0;                      // unpaused frames since the last kid came; the animations' clock
  int Side = 1;                       // 1: the next kid enters on the right, -1 on the left
  std::vector<int> SpawnHeightArray;  // the lane bag: lanes 1 to 11, shuffled every eleven kids
  int KidsSpawned = 0;                // the next place in the bag
  int DesiredKid = 0;                 // the colour asked for, 0 to 2; -1 while no request is open
  int Cooldown = 0;                   // frames to the next request
  bool Happy = false;                 // the last pick was right
  double SpeechBubbleOffset = 0;      // pixels the bubble is pushed down
  double FlashlightRadius = 0;
  double Power = 160;       // the battery, 0 to 160
  bool Recharging = false;  // ran empty: locked until back at 80
  int RadarX = 0;           // the radar bar's right edge, 0 to 479
  int Score = 0;            // points, paid as tokens too
  int Streak = 0;           // right picks in a row
  double Timer = 0;         // seconds of unpaused play, at most 30
  bool Paused = false;
  int Surf = -1;  // the light layer
  NG_FIELDS(Power, Recharging, FlashlightRadius, Score, Streak, DesiredKid, Cooldown, Timer, Frame, RadarX,
            Paused)

  void on_create() override;
  void on_step() override;
  void on_draw() override;
  void on_destroy() override;
  void on_clean_up() override;

  // A kid picked while a request was open: its result, the streak, the points and tokens, the sounds.
  void pick(oPP_Kids& kid);
  // The Dazuvodezo's frame this frame.
  int puppet_frame() const;
  // True while the battery bar shows this frame (it blinks while recharging).
  bool battery_shown() const;

 private:
  void spawn_kid();
  void shine();
  void request();
  void draw_light_layer();
};

void register_puppet_patrol();

}  // namespace game
