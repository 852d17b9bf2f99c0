// Circus Sorter: robots ride in on two belts by a fixed schedule and must be dragged to their sides
// before their countdowns run out; and SORT!, its microgame twin, won when every robot of the turn is
// sorted.
#pragma once

#include <string>
#include <vector>

#include "minigames/micro/microgame.h"
#include "minigames/minigame_parent.h"

namespace game {

class oCS_Wumbit;

// How one spawn of the schedule sends its robots out of a belt: one on a random direction, one going
// sideways, two going opposite ways, three going left, straight and right, or one from each belt.
enum class SpawnPattern { One, OneSideways, Pair, Three, EachBelt };

// One phase of the spawn schedule (eight steps of the spawn count each): the frames between spawns,
// what the top and the bottom belt send, the step of the spawn count, whether the belts alternate by
// half steps, and whether the gaps shrink by the speed-up (up to its cap).
struct SpawnPhase {
  int phase = 0;
  int interval = 100;
  SpawnPattern top = SpawnPattern::One, bottom = SpawnPattern::One;
  double step = 1;
  bool half_steps = false;
  bool shrinking = false;
  int speed_up_cap = 0;
};

// Reads the schedule from minigames/data/sorter_spawns.json (once).
void load_sorter_spawns();
// The phase of the schedule at a phase number (the last phase holds for every one after it).
const SpawnPhase& spawn_phase(int phase);

// "Circus Sorter": opens paused; each game ends at a wrong sort or a robot whose countdown runs out,
// with a three-second jumpscare, and starts over paused. Everything happens in the draw, after the
// robots' steps.
class oMinigame_CircusSorter : public oMinigameParent {
  NG_OBJECT(oMinigame_CircusSorter, oMinigameParent)

  bool Initialize = false;  // a reset at the next frame
  int Score = 0;
  double Frame = 0;       // the animation clock
  double BabiesMade = 0;  // the spawn count the schedule runs on
  int MaxDifficulty = 0;  // the speed-up of the last phase
  int SpawnTimer = 0;
  oCS_Wumbit* GrabbedBaby = nullptr;
  double GrabX = 0, GrabY = 0;  // the pointer's offset from the held robot
  double BabyHeight = 0, BabySpeed = 0;
  bool BabyHappy = false;  // Vudu's hop, on the left
  double DoravelHeight = 0, DoravelSpeed = 0;
  bool DoravelHappy = false;  // Doravel's, on the right
  bool Dead = false;
  int DeathFrames = 0;
  int JumpscareType = 0;  // 0 a Wumbit ended the game, 1 a Teenel did
  double JumpscareOffset = 144;
  bool Paused = true;
  NG_FIELDS(Score, Paused, Dead, DeathFrames, BabiesMade, SpawnTimer, MaxDifficulty, JumpscareType)

  void on_create() override;
  void on_destroy() override;
  void on_draw() override;

  // Everything back to the start of a game.
  virtual void initialize();
  // A robot out of the belt at the top (side -1) or the bottom (1), going left (-1), straight (0) or
  // right (1) and away from its belt.
  oCS_Wumbit* spawn_baby(int side, int direction);
  // A held robot reached a side (-1 left, 1 right): sorted right it scores, else the game ends.
  void sort(const oCS_Wumbit& robot, int side);
  // A robot's countdown ran out: the game ends.
  void time_out(const oCS_Wumbit& robot);

 protected:
  // True when the game follows the pause toggle and the office's pause.
  virtual bool pauses() const { return true; }
  // The records and the trophy (the twin: its win).
  virtual void record();
  // The frame's spawning.
  virtual void spawn();
  // The first frame of a game over.
  virtual void game_over_begins() {}
  // What the animation clock moves by in a frame, and the mascots' fall per frame.
  virtual double frame_step() const { return 1; }
  virtual double gravity() const { return 0.25; }
  // True when the robots are drawn at whole pixels.
  virtual bool whole_pixels() const { return false; }

 private:
  void end_game(const oCS_Wumbit& robot);
  void draw_scene() const;
  void hop(double& height, double& speed, bool& happy) const;
  void game_over();
  void drag();
  void send(SpawnPattern pattern, int side, int direction);
};

// "SORT!": a do-it turn on the monitor stage: level + 2 robots at once and no more, won the moment all
// are sorted. It never pauses and keeps no record.
class oMicrogame_CircusSorter : public oMinigame_CircusSorter {
  NG_OBJECT(oMicrogame_CircusSorter, oMinigame_CircusSorter)

  void on_create() override;
  void initialize() override;

 protected:
  bool pauses() const override { return false; }
  void record() override;
  void spawn() override {}
  void game_over_begins() override;
  double frame_step() const override;
  double gravity() const override;
  bool whole_pixels() const override { return true; }

 private:
  MicrogameTurn turn_;
};

void register_circus_sorter();

}  // namespace game
