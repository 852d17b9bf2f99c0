// What brings a stomped enemy or a fallen platform back: it holds the type, place, depth and scales of
// what it stands for and does nothing until it is destroyed with its destroy handler (by the guard's
// death), when it creates that object anew. A level change removes it without the handler.
#pragma once

#include "bosses/platformer/level/merrytide_object.h"

namespace game {

class oMTD_Respawner : public oMerrytideObject {
  NG_OBJECT(oMTD_Respawner, oMerrytideObject)
 public:
  rt::TypeInfo* Object = nullptr;  // the type to bring back
  double ObjectXScale = 1, ObjectYScale = 1;
  NG_FIELDS(ObjectXScale, ObjectYScale)

  // A respawner of `of`, at its place and depth with its type and scales.
  static oMTD_Respawner* leave(const rt::Instance& of);

  void on_destroy() override;
};

}  // namespace game
