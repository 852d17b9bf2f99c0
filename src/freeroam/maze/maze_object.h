// The roots of a salvage location's drawables: every object that the load zones show and hide, and the
// collision set that stops an upright guard and blocks the chaser's paths and sight.
#pragma once

#include "runtime/instance.h"

namespace game {

// A drawable of a location. The camera makes it visible exactly while it is in view and in a shown zone;
// visibility leaves collisions alone (a hidden wall still blocks).
class oMaze_Object : public rt::Instance {
  NG_OBJECT(oMaze_Object, rt::Instance)

  bool InZone = true;  // false while every load zone that holds it is hidden
  bool InView = true;  // the view-direction flag; stays true
  NG_FIELDS(InZone, InView)

  // Visible exactly when both flags are set.
  void apply_visibility() { visible = InView && InZone; }
};

// What stops an upright guard, keeps an overlapping guard crouched and blocks the chaser. Its own members
// (the hanging wall, the vent duct) let a crouching guard through; oMazeWall and its children do not.
class oMazeWallParent : public oMaze_Object {
  NG_OBJECT(oMazeWallParent, oMaze_Object)
};

}  // namespace game
