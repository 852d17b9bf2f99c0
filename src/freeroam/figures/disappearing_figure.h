// The ultimate route's child figures: camera-facing pictures of the figure atlas that may show only on
// that route, outside location 1. Coming within 160 units, or a look along a vanish zone, starts the
// vanishing: 15 frames still shown, then blinking 2 frames off and 2 on, gone at frame 30. A figure has no
// scene key: the reticle does not offer it.
#pragma once

#include "freeroam/maze/maze_object.h"
#include "frontend/diorama/sprite_field.h"
#include "runtime/assets.h"

namespace game {

// The reference picture whose width a figure takes (the animatronics' spots' own default).
inline const rt::SpriteRef sMazeTobbin{"sMazeTobbin"};

class oInteraction_Disappearing : public oMaze_Object {
  NG_OBJECT(oInteraction_Disappearing, oMaze_Object)

 public:
  static constexpr int kShownFrames = 15, kGoneFrame = 30;
  static constexpr double kNear = 160;       // floor distance to the guard that starts the vanishing
  static constexpr double kTall = 128;       // the picture's height before the breathing
  static constexpr int kAtlasColumns = 5;

  SpriteField Sprite{sMazeTobbin};
  int AnimatronicID = 0;       // the tile of the figure atlas
  double DepthOffset = 0;      // height of the picture's bottom edge
  double Frame = 0;            // seconds since creation
  double Height = 0;           // look height
  bool CanAppear = false;
  bool Disappearing = false;
  int DisappearFrame = 0;
  NG_FIELDS(Sprite, AnimatronicID, DepthOffset, Frame, Height, CanAppear, Disappearing, DisappearFrame)

  // Takes its own 32-wide marker, so that its scale makes it as wide as Sprite.
  void on_create() override;
  // The billboard when it shows, then its clocks, the route test and the guard's distance.
  void on_draw() override;

  // Whether this frame's draw shows the picture.
  bool shown() const;
};

}  // namespace game
