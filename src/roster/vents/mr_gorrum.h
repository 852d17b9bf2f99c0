// Mr. Gorrum: never kills; inside the office it rambles on one of its topics until the ramble ends. The
// Death Coin cannot remove it there: it pauses the ramble for a joke of its own and then goes on.
#pragma once

#include "roster/vents/office_visitor.h"

namespace game {

class oMrGorrum : public OfficeVisitor {
  NG_OBJECT(oMrGorrum, OfficeVisitor)
  oMrGorrum();

  // The Death Coin's pick while it is inside: the joke comes on its next frame.
  void answer_death_coin() { Funny = 1; }

 protected:
  void set_up() override;
  bool office_attack() override;
  bool in_office() override;

 private:
  rt::SoundId fake_line_ = -1;
};

}  // namespace game
