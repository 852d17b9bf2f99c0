// JJ: never kills; inside the office it holds both doors open for half a minute, unless the laser doors
// stand in the doorways.
#pragma once

#include "roster/vents/office_visitor.h"

namespace game {

class oJJ : public OfficeVisitor {
  NG_OBJECT(oJJ, OfficeVisitor)
  oJJ();

 protected:
  bool office_attack() override;
  bool in_office() override;
};

}  // namespace game
