// Air Adventure: BB flies through pairs of cloud columns scrolling in from the right, rising on each
// click and falling under gravity; and FLOAT!, its microgame twin, won by not crashing.
#pragma once

#include "minigames/micro/microgame.h"
#include "minigames/minigame_parent.h"

namespace game {

// BB: x stays 4, the game moves its y and picks its frame (0 and 1 flapping, 2 rising, 3 idle, 5 and 6
// crashed). Its mask lies above its origin. The game draws it.
class oAA_BB : public rt::Instance {
  NG_OBJECT(oAA_BB, rt::Instance)

  void on_create() override;
  void on_draw() override {}
};

// One cloud column, 96 high with its origin at its top edge; its screen x is XPosition less the game's
// scroll. The lower column of a pair is its spawner: its removal makes the next pair. The game draws it.
class oAA_Wall : public rt::Instance {
  NG_OBJECT(oAA_Wall, rt::Instance)

  double XPosition = 0;  // in scroll coordinates
  bool Spawner = false;
  NG_FIELDS(XPosition, Spawner)

  void on_create() override;
  void on_draw() override {}
};

// "Air Adventure": endless attempts, each waiting for its first flap, flown until a crash and restarted
// 120 frames later. Everything happens in the draw, step by step in a fixed order.
class oMinigame_AirAdventure : public oMinigameParent {
  NG_OBJECT(oMinigame_AirAdventure, oMinigameParent)

  bool Initialize = true;  // a new attempt at the top of the next frame
  bool Paused = false;
  int WaitFrames = 1;  // frames in which a click is ignored
  bool Started = false;
  bool Dead = false;
  int DeathFrames = 0;
  double DistanceTravelled = 0;
  double BBSpeed = 0;        // negative is upward
  double CloudDistance = 0;  // where the next pair will stand
  double CloudSpace = 64;    // the next pair's opening
  double CloudXSpace = 128;  // the distance to the pair after it
  bool Passing = false;      // a column is at the left edge
  int Score = 0;
  int Multiplier = 1;
  int BonusFrames = 0;  // frames left of "MULTIPLIER UP!"
  NG_FIELDS(Started, Dead, DeathFrames, Score, Multiplier, Paused, WaitFrames, DistanceTravelled, BBSpeed,
            CloudSpace, CloudXSpace)

  void on_draw() override;
  void on_destroy() override;

  // BB, while an attempt runs.
  oAA_BB* bb() const;
  // Makes the next cloud pair at CloudDistance and moves the spacing on.
  void create_cloud_pair();

 protected:
  // A fresh attempt: the clouds and BB made anew.
  virtual void set_up();
  // The opening and spacing the first pair starts from.
  virtual double first_opening() const { return 64; }
  virtual double first_spacing() const { return 128; }
  // The pause rule of step one of the frame.
  virtual void follow_pause();
  // True when this frame flaps.
  virtual bool flap_pressed() const;
  // The chain's speed factor: velocities scale by it, accelerations by its square.
  virtual double speed() const { return 1; }
  // BB crashed this frame.
  virtual void crashed() {}
  // A pair flown through.
  virtual void score_pair();

 private:
  void play_frame();
  void fly(oAA_BB& b);
  void fall(oAA_BB& b);
  void move_clouds();
  void draw_game(const oAA_BB* b);

  int bb_frame_ = 3;
};

// "FLOAT!": a survive turn on the monitor stage, launched at once; a crash loses it and cuts its time.
// Openings and spacings start tighter by level, and a flap comes from a click anywhere or the confirm
// key. It never pauses, and a pair pays one token and nothing else.
class oMicrogame_AirAdventure : public oMinigame_AirAdventure {
  NG_OBJECT(oMicrogame_AirAdventure, oMinigame_AirAdventure)

  void on_create() override;

 protected:
  void set_up() override;
  double first_opening() const override;
  double first_spacing() const override;
  void follow_pause() override { Paused = false; }
  bool flap_pressed() const override;
  double speed() const override { return pace::speed(); }
  void crashed() override;
  void score_pair() override;

 private:
  MicrogameTurn turn_;
};

void register_air_adventure();

}  // namespace game
