// The two pause controllers: oPauser freezes the office and the salvage locations behind a dimmed picture
// of the screen, oPersistentPauser the final boss's microgame cycle behind a black screen. Both open the
// pause menu and wait for it to set Unpause.
#pragma once

#include <functional>
#include <vector>

#include "runtime/instance.h"

namespace game {

// The pause menu sits in the menus, a layer above: they hand the foundation the call that opens it
// (created at the given depth). Without one a pause opens no menu.
using PauseMenuOpener = std::function<rt::Instance*(double depth)>;
void set_pause_menu_opener(PauseMenuOpener open);
// The salvage locations' wipe transition stops the office and location pause from starting while it
// runs; the locations hand the foundation the test. Without one nothing blocks a pause.
void set_pause_blocker(std::function<bool()> blocks);
// Where a pause in a salvage location finds the location camera's palette row in use (empty without a
// camera): set by the camera's registration; until then there is none.
void set_location_palette_source(std::function<std::vector<int>()> row);

// The pause menu's depth, above the dimmed picture.
constexpr double kPauseMenuDepth = -10;

// What both controllers share: the pause test, the freezing and the resume; each says what it keeps
// running and what it shows.
class PauseController : public rt::Instance {
 public:
  bool Paused = false;
  bool Unpause = false;  // set by the pause menu's "Resume"
  NG_FIELDS(Paused, Unpause)

  void on_end_step() override;
  void on_clean_up() override;

  // The instances the running pause deactivated, by id, in creation order (empty while running).
  const std::vector<rt::InstanceId>& frozen() const { return frozen_; }

 protected:
  // Whether a pause may start now (besides the back key or the lost focus).
  virtual bool may_pause() const { return true; }
  // Whether an instance keeps running through the pause (the controller always does).
  virtual bool keeps_running(const rt::Instance* inst) const;
  // Called as a pause begins, before the sounds pause and the room freezes (the picture, the palette);
  // and as the resume begins.
  virtual void on_paused() {}
  virtual void on_resumed() {}
  // The last part of every end step, paused or not.
  virtual void after_pause_test() {}

 private:
  void pause();
  void resume();
  std::vector<rt::InstanceId> frozen_;
};

// The office's and the salvage locations' controller. Room Office places one ahead of the night
// controller; the location camera creates one. The touch buttons keep running through its pause, and it
// swaps their office set for their menu set.
class oPauser : public PauseController {
  NG_OBJECT(oPauser, PauseController)
  // The screen as it was when the pause began (a sprite), -1 while running.
  int Screenshot = -1;
  // In a salvage location: the location camera's palette row when the pause began.
  std::vector<int> Palette;
  NG_READ_FIELDS(Screenshot, Palette)

  void on_create() override;
  void on_clean_up() override;
  void on_post_draw() override;
  void on_gui() override;

 protected:
  bool may_pause() const override;
  bool keeps_running(const rt::Instance* inst) const override;
  void on_paused() override;
  void on_resumed() override;
  void after_pause_test() override;

 private:
  void free_screenshot();
};

// The final boss's controller, which lives across the rooms of its microgame cycle: it keeps only the
// game manager running and shows the menu on black.
class oPersistentPauser : public PauseController {
  NG_OBJECT(oPersistentPauser, PauseController)
  oPersistentPauser() { persistent = true; }

  void on_create() override;
  void on_post_draw() override;
  void on_gui() override;
};

// Sets Unpause on every pause controller (the menu's "Resume").
void unpause_all();

// Registers the controllers.
void register_pause();

}  // namespace game
