// The route's end screen, oEndScreen, placed in room RunResults after the credits: one still picture of
// the route the run ended on, faded in from black over 120 frames. On the slacker and money routes it is
// composed of layers that depend on the special masks and scraps salvaged; the good and evil routes show
// a picture per guard. Its picture set is the route's built-in set followed by one picture per addon
// guard, so 4 + guard (2 + guard on the good and evil routes) is always the guard's own picture.
// From its 62nd frame, confirm opens the run results window over it (once). On the ultimate route the
// instance turns in place into oUltimateEndscreen as it is created.
#pragma once

#include <vector>

#include "runtime/instance.h"

namespace game {

class oEndScreen : public rt::Instance {
  NG_OBJECT(oEndScreen, rt::Instance)

 public:
  static constexpr int kFadeFrames = 120;
  static constexpr int kConfirmAfter = 60;  // confirm counts once Frame is above this

  double Frame = 0;          // frames since creation
  int EndscreenSprites = -1;  // the route's picture set, owned; none on the ultimate route
  NG_FIELDS(Frame)
  NG_READ_FIELDS(EndscreenSprites)

  // The pictures of the set drawn each frame, in order, from the background up.
  std::vector<int> layers() const;

  // Builds the route's picture set, or turns into the ultimate screen on route 4.
  void on_create() override;
  // Deletes the picture set.
  void on_clean_up() override;
  bool PicturesReady = false;  // the window's and the closer's pictures are made

  // The layers, the fade, confirm.
  void on_draw() override;
};

void register_end_screen();

}  // namespace game
