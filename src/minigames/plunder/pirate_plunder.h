// Diziru Zirediv: Skarvo walks a path of five stops between the bank and the treasure past four
// tentacles that strike in cycles, carrying gold that slows him and banking it for tokens; and AVOID!,
// its microgame twin, survived by keeping clear of the strikes until the turn runs out.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "minigames/micro/microgame.h"
#include "minigames/minigame_parent.h"

namespace game {

// The path positions of the stops: the bank (0), three tentacles' stops and the treasure (4).
inline constexpr double kPlunderStops[5] = {0, 48, 112, 160, 192};
constexpr int kBankStop = 0, kTreasureStop = 4, kTentacles = 4;

// Reads AVOID!'s tentacles by level from minigames/data/plunder_tentacles.json (once).
void load_plunder_tentacles();
// The (start frame, speed) pairs of the four tentacles at a microgame level, in table order.
std::vector<std::pair<double, double>> plunder_tentacles(int level);

// The walker's point on the screen (before the view's scroll) at a path position.
std::pair<double, double> plunder_screen_point(double position);

// "Diziru Zirediv": starts running; endless lives, each ended by a strike and restarted two seconds
// later. Everything happens in the draw, step by step in a fixed order.
class oMinigame_PiratePlunder : public oMinigameParent {
  NG_OBJECT(oMinigame_PiratePlunder, oMinigameParent)

  int CurrentPosition = 0;          // the stop he heads for
  double SkarvoPosition = 0;        // along the path
  double SkarvoX = 0, SkarvoY = 0;  // his point on the screen
  bool AtStop = true;
  int MovementDirection = 1;  // his facing and the last step taken
  int BufferInput = 0;        // a step asked for and not yet taken
  int BufferTimer = 0;        // frames it stays asked for
  int Money = 0;              // coins carried
  int TotalMoney = 0;         // coins banked this life
  int PlunderTimer = 0;       // frames until a coin can be taken
  std::vector<double> TentacleFrame = std::vector<double>(kTentacles, 0);  // each cycle, 0 up to 8
  std::vector<double> TentacleSpeed = std::vector<double>(kTentacles, 1);  // cycle frames a second
  bool Dead = false;
  int DeathFrames = 0;
  double KillShake = 0;
  double CamYOffset = 0;
  int Frame = 0;
  int CurStep = 0;  // the last walking picture, for the footsteps
  bool Paused = false;
  bool Initialize = true;
  NG_FIELDS(CurrentPosition, SkarvoPosition, AtStop, MovementDirection, BufferInput, BufferTimer, Money,
            TotalMoney, PlunderTimer, TentacleFrame, Dead, DeathFrames, Paused)
  NG_READ_FIELDS(TentacleSpeed, CamYOffset, SkarvoX, SkarvoY)

  void on_create() override;
  void on_draw() override;

  // The walker's picture this frame: 0 standing, 1 walking, 2 and 3 climbing, 4 and 5 plundering,
  // 6 struck.
  int skarvo_frame() const { return skarvo_frame_; }

 protected:
  // A fresh life.
  virtual void set_up();
  // True when the confirm key pauses the game.
  virtual bool toggles_pause() const { return true; }
  // The stop nearest the bank he may head for.
  virtual int first_stop() const { return kBankStop; }
  // What a tentacle's cycle moves by in a frame, and its new speed when the cycle wraps.
  virtual double tentacle_step(int t) const;
  virtual double wrapped_speed(int t) const;
  // What the walk is multiplied by.
  virtual double walk_factor() const { return 1; }
  // A tentacle struck him.
  virtual void struck() {}

 private:
  void take_request();
  void draw_background() const;
  void tentacles();
  void strike();
  void walk(double target);
  void bank();
  void plunder();
  void draw_walker(double target);
  void draw_texts() const;
  void clocks();

  int skarvo_frame_ = 0;
};

// "AVOID!": a survive turn on the monitor stage from the middle stop, with the level's tentacles
// shuffled and kept at their speeds; the bank is out of reach and a strike loses the turn.
class oMicrogame_PiratePlunder : public oMinigame_PiratePlunder {
  NG_OBJECT(oMicrogame_PiratePlunder, oMinigame_PiratePlunder)

  void on_create() override;

 protected:
  void set_up() override;
  bool toggles_pause() const override { return false; }
  int first_stop() const override { return 1; }
  double tentacle_step(int t) const override;
  double wrapped_speed(int t) const override;
  double walk_factor() const override;
  void struck() override;

 private:
  MicrogameTurn turn_;
};

void register_pirate_plunder();

}  // namespace game
