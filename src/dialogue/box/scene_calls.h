// What the dialogue box's scenes ask of objects that other parts of the game build: the route's closer
// turns to an expression. The objects implement it; the box finds them by type.
#pragma once

namespace game {

class CloserCalls {
 public:
  virtual ~CloserCalls() = default;
  // Shows expression n (0 to 3) with a squash of the picture.
  virtual void change_expression(int n) = 0;
};

}  // namespace game
