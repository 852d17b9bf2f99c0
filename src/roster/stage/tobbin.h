// Tobbin (ID 0): walks from the show stage through the dining area into a hall it picks at random on
// every trip, laughing, and stands at that hall's door; he takes his camera art and laughs through the
// skin readers.
#pragma once

#include "roster/stage/stage_walker.h"

namespace game {

class oTobbin : public StageWalker {
  NG_OBJECT(oTobbin, StageWalker)
  oTobbin() : StageWalker(anim::Tobbin) {}

  int SPRITE_Cameras = -1;  // a copy of sCameras_Tobbin (or the skin's), deleted at clean-up
  int SOUND_Laugh1 = -1;
  int SOUND_Laugh2 = -1;
  NG_READ_FIELDS(SPRITE_Cameras, SOUND_Laugh1, SOUND_Laugh2)

 protected:
  void reset() override;
  bool walk() override;
  void draw_picture(const WalkerArt& art) override;
};

}  // namespace game
