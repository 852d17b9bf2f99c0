// Everything the guard can talk to, read or use in a salvage location: a spot of the map that carries
// the key of a scene. The reticle opens the key of the point it rests on in a dialogue box and turns the
// camera to the point; the scene may re-key the point, or mark it to go with "Destroy".
#pragma once

#include <string>

#include "runtime/instance.h"

namespace game {

// The key that marks a point for removal: it goes once no dialogue box is left.
inline constexpr const char* kDestroyPointKey = "Destroy";

class oInteractionPoint : public rt::Instance {
  NG_OBJECT(oInteractionPoint, rt::Instance)

 public:
  std::string Text = "Test";  // the scene key opened on confirm
  double Height = 48;         // the spot's height: where the locked camera looks and the marker stands
  NG_FIELDS(Text, Height)

  // Takes the point's box (a room may have given it another mask).
  void on_create() override;
  // Marked "Destroy" and no dialogue box left: the point goes.
  void on_step() override;
  // Points draw nothing of their own.
  void on_draw() override {}

  // True once the point is marked to go.
  bool marked_to_go() const { return Text == kDestroyPointKey; }
};

}  // namespace game
