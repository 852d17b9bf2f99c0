// A one-way platform: the guard jumps up through it and, coming down from above, stands on it. Only the
// guard treats it so; for walking enemies and platforms it is solid ground like a wall. No code of its
// own beyond its picture.
#pragma once

#include "bosses/platformer/level/merrytide_object.h"

namespace game {

class oMTD_Bridge : public oMTD_WallParent {
  NG_OBJECT(oMTD_Bridge, oMTD_WallParent)
 public:
  void on_create() override;
};

}  // namespace game
