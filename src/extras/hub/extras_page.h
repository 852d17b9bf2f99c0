// The page protocol every extras page keeps, as the parent oExtrasPage: the hub creates the page on its
// tile's click and goes inactive; the page draws in screen space, takes input only while its own Active
// is set, closes on its back button or the back key (the bump, its Active cleared and the hub's set in
// the same frame), then shrinks and removes itself once nearly gone with the hub active again.
#pragma once

#include "runtime/instance.h"

namespace game {

class oExtrasPage : public rt::Instance {
  NG_OBJECT(oExtrasPage, rt::Instance)

  bool Active = true;   // takes input
  double TileSize = 0;  // how far open: eased toward 1 while active and toward 0 after
  NG_FIELDS(Active, TileSize)

 protected:
  // True when the page may close: active, more than half open, and its back button at (bx, by) clicked
  // or (with key true) the back key pressed.
  bool back_requested(double bx, double by, bool key = true) const;
  // Closes the page: the bump, the page inactive and the hub active again.
  void close_to_hub();
  // TileSize a fifth of the way toward 1 while active, toward 0 after.
  void ease_open();
  // True once the page has shrunk below 0.01 with the hub active again: time to remove it.
  bool shrunk_away() const;
};

// True while the hub takes input (also when there is no hub to hand back to).
bool extras_hub_active();
// Hands input back to the hub.
void set_extras_hub_active();

// Registers the page parent (once per process).
void register_extras_pages();

}  // namespace game
