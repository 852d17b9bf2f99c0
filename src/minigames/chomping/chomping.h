// Chomping With Vimsy: pizzas and bombs thrown on arcs that end at Vimsy's mouth, eaten while the left
// button is held; and EAT!, its microgame twin of ten throws that must all be pizzas eaten.
#pragma once

#include <vector>

#include "minigames/micro/microgame.h"
#include "minigames/minigame_parent.h"

namespace game {

// One throw: a pizza or a bomb, its arc, its speed in pixels a frame and how far it has flown.
struct Projectile {
  int IsBomb = 0;
  int ArcHeight = 70;  // 40 to 100: the larger, the flatter
  double Speed = 1;
  double XPosition = 0;
};
// A throw made as the games make them.
Projectile projectile(int is_bomb, int arc_height, double speed);
// The height of a throw at x: every arc leaves (0, 80) and lands in the mouth at (112, 80).
double arc_y(const Projectile& p);

// The mouth zone along the arcs, and the height at which a throw falls out of the game.
constexpr double kMouthLeft = 108, kMouthRight = 116, kFallenY = 128;

// Reads the starting bags from minigames/data/chomping_bags.json (once).
void load_chomping_bags();
// The starting bag of a game object at a level (the game's only row when it has one).
std::vector<int> chomping_bag(const std::string& object, int level);

// "Chomping With Vimsy": opens paused; endless attempts, each ended by an eaten bomb and restarted three
// seconds later. Everything happens in the draw, step by step in a fixed order.
class oMinigame_VimsysFeedingFrenzy : public oMinigameParent {
  NG_OBJECT(oMinigame_VimsysFeedingFrenzy, oMinigameParent)

  bool Initialize = true;  // a new attempt at the next frame
  bool Paused = true;
  double Frame = 0;  // seconds of play
  int SpawnTimer = 0;
  std::vector<Projectile> ProjectileArray;  // in flight, oldest first
  double Speed = 1;                         // the launch speed
  int Score = 0;
  int Combo = 0;  // pizzas since the last missed one
  bool Dead = false;
  double DeathFrames = 0;  // seconds since the bomb
  int ProjNum = 0;         // throws this attempt
  double EatAnim = 0;      // chewing, 1 after a bite
  double KillShake = 0;    // Vimsy's shake in pixels
  std::vector<int> BombOrd;
  NG_FIELDS(Paused, Score, Combo, Dead, DeathFrames, ProjNum, SpawnTimer, Speed, BombOrd)

  void on_create() override;
  void on_draw() override;

  // True while the mouth is open this frame.
  bool mouth_open() const { return mouth_; }
  // Vimsy's frame this frame: 0 and 1 idle, 2 open, 3 chewing, 4 after a bomb.
  int vimsy_frame() const { return vimsy_frame_; }

 protected:
  // A fresh attempt.
  virtual void set_up();
  // True when the game follows the office's pause, the click and the confirm key.
  virtual bool pauses() const { return true; }
  // The launch speed this frame.
  virtual double launch_speed() const;
  // True while another throw may come.
  virtual bool may_launch() const { return !Dead; }
  // A pizza fell out; true ends this frame's throws.
  virtual bool pizza_missed();
  // A bomb fell out (already removed).
  virtual void bomb_missed() {}
  // A bomb reached the open mouth: the attempt is over.
  virtual void bomb_eaten();
  // A pizza reached the open mouth (already removed).
  virtual void pizza_eaten();
  // The texts over the game.
  virtual void draw_texts() const;
  // The high scores the game raises.
  virtual void record_score();
  // What the clocks move by in a frame, and the chewing's fall.
  virtual double frame_seconds() const;
  virtual double chew_step() const { return 0.2; }

  // The bomb's end of an attempt, shared by both games.
  void blow_up();
  // Every throw removed.
  void clear_projectiles() { ProjectileArray.clear(); }

 private:
  void fly_projectiles();
  void launch();
  void draw_game();

  bool mouth_ = false;
  int vimsy_frame_ = 0;
};

// "EAT!": a survive turn on the monitor stage: ten throws at 1.25 times the chain's speed, lost at the
// first missed pizza or eaten bomb (the throws still come until ten are out). It never pauses and shows
// no texts.
class oMicrogame_VimsysFeedingFrenzy : public oMinigame_VimsysFeedingFrenzy {
  NG_OBJECT(oMicrogame_VimsysFeedingFrenzy, oMinigame_VimsysFeedingFrenzy)

  void on_create() override;

 protected:
  void set_up() override;
  bool pauses() const override { return false; }
  double launch_speed() const override;
  bool may_launch() const override;
  bool pizza_missed() override;
  void bomb_missed() override;
  void bomb_eaten() override;
  void pizza_eaten() override;
  void draw_texts() const override {}
  void record_score() override;
  double frame_seconds() const override;
  double chew_step() const override;

 private:
  MicrogameTurn turn_;
};

void register_chomping();

}  // namespace game
