// The diorama's openings: window frames, door frames, the arched doorway and the door leaf.
#pragma once

#include "frontend/diorama/title_object_parent.h"

namespace game {

// A window frame 64·sx wide and 20 deep from Bottom to Top, its four bars mitred at the corners.
class oTitle_Window : public oTitleObjectParent {
  NG_OBJECT(oTitle_Window, oTitleObjectParent)

  double Top = 96, Bottom = 32;
  NG_FIELDS(Top, Bottom)

  void on_draw() override;

 protected:
  // The frame's faces from bottom to top; without a sill the posts stand on the floor.
  void draw_frame(double bottom, double top, bool sill) const;
};

// A door frame: the window's posts and lintel from the floor to 96, without a sill.
class oTitle_Doorway : public oTitle_Window {
  NG_OBJECT(oTitle_Doorway, oTitle_Window)

  void on_draw() override;
};

// An arched doorway: two posts and a half ring of nine segments over an opening 96 high.
class oTitle_Doorway_Arch : public oTitleObjectParent {
  NG_OBJECT(oTitle_Doorway_Arch, oTitleObjectParent)

  double Top = 128, Bottom = 0;  // kept for the room's creation code; they shape nothing
  NG_FIELDS(Top, Bottom)

  void on_draw() override;
};

// A door leaf hinged at its origin; its +b face shows the third of the door texture named by DoorType.
class oTitle_Door : public oTitleObjectParent {
  NG_OBJECT(oTitle_Door, oTitleObjectParent)

  int DoorType = 0;  // 0, 1 or 2
  NG_FIELDS(DoorType)

  void on_draw() override;
  // The parent's frame without rounding: the leaf is turned to any angle about its hinge.
  double fx(double a, double b) const override;
  double fy(double a, double b) const override;
  double fz(double c) const override;
};

// Registers the openings.
void register_frames();

}  // namespace game
