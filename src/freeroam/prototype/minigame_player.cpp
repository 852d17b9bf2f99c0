/*
 * Turns the held keys into a push on each axis, then resolves x fully before y, so a wall that
 * blocks one axis still lets the figure slide along the other. The speeds left after friction
 * drive the walk cycle, and the keys choose the facing.
 */
#include "freeroam/prototype/minigame_player.h"

#include <cmath>

#include "freeroam/prototype/minigame_wall.h"
#include "runtime/assets.h"
#include "runtime/collision.h"
#include "runtime/input.h"
#include "runtime/math.h"

namespace game {

namespace {
const rt::SpriteRef sMinigamePlayer{"sMinigamePlayer"};
constexpr int kFramesPerWay = 4;
}  // namespace

void oMinigamePlayer::on_create() {
  if (sprite_index < 0) sprite_index = sMinigamePlayer;
  // on_step picks the frame itself, so the picture must not advance on its own.
  image_speed = 0;
}

void oMinigamePlayer::move_axis(double input, double& speed, bool horizontal) {
  // With a push of 0.5 and friction 0.7, a held key settles at about 1.67 pixels moved a frame, of
  // which 1.17 is carried over.
  speed += input * Walkspeed;
  const double at_x = horizontal ? x + speed : x, at_y = horizontal ? y : y + speed;
  if (rt::place_meeting<oMinigameWall>(*this, at_x, at_y)) {
    const double step = rt::sign(speed);
    // A pixel at a time while the next is free; a speed that is not a number moves nothing.
    for (int guard = 0; step != 0 && guard < 4096; ++guard) {
      const double nx = horizontal ? x + step : x, ny = horizontal ? y : y + step;
      if (rt::place_meeting<oMinigameWall>(*this, nx, ny)) break;
      x = nx;
      y = ny;
    }
    // The pixel steps have already moved the figure, so the addition below must add nothing.
    speed = 0;
  }
  (horizontal ? x : y) += speed;
  speed *= kFriction;
}

void oMinigamePlayer::on_step() {
  Walkspeed = 0.5;
  const double move_x = (rt::keyboard_check('D') ? 1 : 0) - (rt::keyboard_check('A') ? 1 : 0);
  move_axis(move_x, SpeedX, true);
  const double move_y = (rt::keyboard_check('S') ? 1 : 0) - (rt::keyboard_check('W') ? 1 : 0);
  move_axis(move_y, SpeedY, false);
  AnimationFrame += (std::abs(SpeedX) + std::abs(SpeedY)) / 10;
  // The horizontal keys are tested first and decide the facing on a diagonal.
  if (move_x < 0) {
    SpriteDirection = 1;
  } else if (move_x > 0) {
    SpriteDirection = 3;
  } else if (move_y < 0) {
    SpriteDirection = 2;
  } else if (move_y > 0) {
    SpriteDirection = 0;
  } else {
    // The facing is kept, so a figure at rest shows the first frame of the way it last faced.
    AnimationFrame = 0;
  }
  // Facing 3 with a walk cycle of 5.2 gives 12 + 1, frame 13.
  image_index = kFramesPerWay * SpriteDirection +
                static_cast<double>(rt::imod_floor(static_cast<long long>(std::floor(AnimationFrame)), kFramesPerWay));
  // Whole coordinates let the next step's pixel-by-pixel approach to a wall start on a whole
  // pixel.
  x = rt::round_even(x);
  y = rt::round_even(y);
}

}  // namespace game
