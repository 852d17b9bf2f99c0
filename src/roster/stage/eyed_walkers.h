// Zibbet (ID 1, the left hall) and Vimsy (ID 2, the right hall): stage walkers that vanish from the
// cameras between rooms, growl in the doorway and show glowing eyes there, and can still be shut out
// while they go in.
#pragma once

#include "roster/stage/stage_walker.h"

namespace game {

class EyedWalker : public StageWalker {
 public:
  using Parent = StageWalker;  // where the field lists above this one are found
  double EyeSize = 0;          // the eyes' visibility, 0 to 1
  double BaseY = 0;            // the eye part's base height on the office plan
  int Growl = -1;              // the playing growl, -1 for none
  int Eyes = rt::noone;        // the eye part in the doorway
  NG_FIELDS(EyeSize, BaseY, Growl)
  NG_READ_FIELDS(Eyes)

 protected:
  explicit EyedWalker(int id) : StageWalker(id) {}
  void reset() override;
  bool walk() override;
  void settle() override;
  void draw_picture(const WalkerArt& art) override;

 private:
  void block();
};

class oZibbet : public EyedWalker {
  NG_OBJECT(oZibbet, EyedWalker)
  oZibbet() : EyedWalker(anim::Zibbet) {}
};

class oVimsy : public EyedWalker {
  NG_OBJECT(oVimsy, EyedWalker)
  oVimsy() : EyedWalker(anim::Vimsy) {}
};

}  // namespace game
