// Trophies and their toasts, the short notices that slide in at the top of the screen, and the fade
// overlay that scenes drive. A granted trophy changes only the unlock flags; the next records save
// writes it.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "foundation/game_manager.h"  // the toast queue
#include "foundation/trophy_ids.h"
#include "runtime/instance.h"

namespace game {

// Reads the titles from foundation/data/trophies.json (once; start-up calls it before a toast shows).
void load_trophy_titles();
// The title of a trophy ("No Trophy Title Found :(" for any other ID).
std::string get_trophy_name(int id);
// Grants a trophy: nothing when it is already unlocked (or the value is not a trophy); otherwise its flag
// is set and its toast queued below the toasts already waiting.
void get_trophy(Trophy trophy);
// The collection trophies, tested when the title room starts: every minigame (which also unlocks the
// seventh), every gallery page, every roster animatronic, the regular animatronics.
void check_for_unlock_trophies();
// Draws the queued toasts and moves them on by one frame: each slides in to x 400, holds for 120 frames
// from its first drawing, then speeds off to the right and leaves the queue.
void draw_trophy_toasts();

// A notice of `seconds` seconds (opaque for that long, then a second of fading) that slides in at the top
// centre; older notices move down a row.
void notification(const std::string& text, double seconds = 1);

// A notice at the top of the screen.
class oNotificationWindow : public rt::Instance {
  NG_OBJECT(oNotificationWindow, rt::Instance)
  std::string Text;
  double YOffset = 0;
  double YTarget = 32;
  double Alpha = 0;  // seconds left to show; opaque while above 1
  NG_FIELDS(Text, YOffset, YTarget, Alpha)

  void on_post_draw() override;
  void on_draw() override {}
};

// A black overlay that fades in (positive FadeSeconds) or out (negative), over the whole room or, with
// FadeBox, through the dialogue box's own darkening.
class oFadeMachine : public rt::Instance {
  NG_OBJECT(oFadeMachine, rt::Instance)
  double Alpha = 0;
  double FadeSeconds = 2;
  bool FadeBox = false;
  NG_FIELDS(Alpha, FadeSeconds, FadeBox)

  // Before the frame's drawing: the boxes' darkening and the step of Alpha.
  void on_draw_begin() override;
  // The black cover at the fade's own depth, among the room's drawing (over what lies deeper).
  void on_draw() override;

 private:
  double cover_ = 0;  // the cover's opacity this frame, taken before Alpha stepped
};

// What the fade does to every dialogue box: sets its darkening. The dialogue unit gives it at
// registration; without one the fade darkens no box.
void set_text_box_darkener(std::function<void(double alpha)> darken);

// A single trophy toast drawn by itself (the queue in the game manager is what the game uses).
class oTrophyPopup : public rt::Instance {
  NG_OBJECT(oTrophyPopup, rt::Instance)
  int TrophyID = 0;
  std::string Name;
  double XOffset = 240;  // how far right of its resting place it stands
  int Timer = 0;
  NG_FIELDS(TrophyID, Name, XOffset, Timer)

  void on_create() override;
  void on_gui() override;
  void on_draw() override {}
};

}  // namespace game
