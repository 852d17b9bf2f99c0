// The runner window that Pixbrat opens over the office: a small figure runs right by itself across a
// queue of screens while the player only jumps. Screens crossed pay a token each, the last life lost is
// Pixbrat's attack, the trophy on the last screen closes the window and pays the repelling reward.
#pragma once

#include <vector>

#include "minigames/runner/pixbrat_levels.h"
#include "runtime/instance.h"

namespace game {

class oPixbrat_Player : public rt::Instance {
  NG_OBJECT(oPixbrat_Player, rt::Instance)

  static constexpr int kCountdownFrames = 180;
  static constexpr int kStuckFrames = 180;  // blocked frames a life holds out
  static constexpr double kWidth = 320, kHeight = 160;

  double Speed = 2;  // px a frame; the jump and gravity scale with it
  double XVelocity = 0, YVelocity = 0;
  int Level = 0;  // screens entered; the one on show is Level modulo the queue's length
  std::vector<PixbratLevel> LevelQueue;
  int Lives = 50;
  int StartupFrames = kCountdownFrames;
  int StuckOnWallCounter = 0;  // frames in a row a solid blocked the run
  bool Completed = false;      // the trophy was reached
  double WindowSize = 0;       // the window's scale on screen, 0 to 1
  int PixbratSurf = -1;        // the window picture
  int CountdownFont = -1;
  NG_FIELDS(Speed, Lives, StartupFrames, Level, Completed, WindowSize, StuckOnWallCounter, LevelQueue)
  NG_READ_FIELDS(XVelocity, YVelocity)

  void on_create() override;
  void on_step() override;
  void on_pre_draw() override;
  void on_post_draw() override;
  void on_destroy() override;
  void on_clean_up() override;

  // Destroys every tile, then makes those of LevelQueue[index].
  void generate_level(int index);
  // The queue index of the screen on show.
  int screen_index() const;
  // True while a solid lies 1 px below the runner.
  bool on_ground() const;
  // True while the stuck blink hides the runner.
  bool blinked_out() const;

 protected:
  // The screens this runner plays.
  virtual std::vector<PixbratLevel> make_queue() const;
  // True when this frame brings a jump press.
  virtual bool jump_pressed() const;
  // True when a blocked run counts towards a lost life.
  virtual bool counts_stuck() const { return true; }
  // True when each screen crossed adds to the speed.
  virtual bool speeds_up() const;
  // A life lost: the runner back before the screen, the screen rebuilt.
  virtual void lose_life();
  // The goal reached.
  virtual void reach_trophy();
  // Eases the window's size towards open, or towards closed once completed; true when it has closed.
  bool ease_window();
  // Draws the picture and its frame at the window's size, in the current target.
  void draw_window() const;

 private:
  void count_down();
  void run();
  void exit_screen();
  bool solid_at(double at_x, double at_y) const;
};

// Registers the runner, PLATFORM!, their tiles, screens and pictures.
void register_runner();

}  // namespace game
