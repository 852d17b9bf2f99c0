/*
 * Runs a two-state walker: each step it either heads for a random wander point or follows the
 * figure's last seen position. Wandering turns to chasing when sees() passes its angle, distance
 * and wall tests. Chasing ends when the enemy reaches the last seen point, which moves with the
 * figure while no wall lies between them. Both states steer round walls through the same steering
 * memory.
 */
#include "freeroam/prototype/minigame_enemy.h"

#include <cmath>

#include "freeroam/prototype/minigame_player.h"
#include "freeroam/prototype/minigame_wall.h"
#include "runtime/assets.h"
#include "runtime/collision.h"
#include "runtime/gfx/draw.h"
#include "runtime/math.h"
#include "runtime/world.h"

namespace game {

namespace {
const rt::SpriteRef sMinigameEnemy{"sMinigameEnemy"};
constexpr int kTint = rt::hex_colour(0xFF0000);
// Draws of a wander point before it gives up and stays where it stands (which it never walks into a
// wall to reach).
constexpr int kWanderTries = 256;
}  // namespace

void oMinigameEnemy::on_create() {
  if (sprite_index < 0) sprite_index = sMinigameEnemy;
  // Both targets start on the enemy itself, so the first step finds the wander point reached and
  // draws a new one.
  wanderx = seenx = x;
  wandery = seeny = y;
}

void oMinigameEnemy::new_wander_point() {
  wanderx = x + static_cast<double>(rt::irandom_range(-kWanderReach, kWanderReach));
  wandery = y + static_cast<double>(rt::irandom_range(-kWanderReach, kWanderReach));
}

bool oMinigameEnemy::sees(const rt::Instance& figure) const {
  const double toward = rt::point_direction(x, y, figure.x, figure.y);
  // The cone is measured to each side of facing, so 45 covers 90 degrees in all; a figure exactly
  // on the edge is not seen.
  return std::abs(rt::angle_difference(facing, toward)) < cone &&
         rt::distance_to_point(*this, figure.x, figure.y) < sightdist &&
         !rt::collision_line<oMinigameWall>(x, y, figure.x, figure.y);
}

void oMinigameEnemy::on_step() {
  const oMinigamePlayer* figure = rt::instance_first<oMinigamePlayer>();
  if (state == 0) {
    facing = rt::point_direction(x, y, wanderx, wandery);
    if (rt::distance_to_point(*this, wanderx, wandery) < 1)
      new_wander_point();
    else
      rt::step_toward_avoiding(*this, wanderx, wandery, kWanderStep, oMinigameWall::static_type(), steer_);
    int tries = 0;
    // Runs in the same step as any new draw, so a point inside a wall is replaced before the enemy
    // walks toward it. After 256 failed redraws the target becomes its own position, and the next
    // step draws again.
    while (rt::place_meeting<oMinigameWall>(*this, wanderx, wandery)) {
      if (++tries > kWanderTries) {
        wanderx = x;
        wandery = y;
        break;
      }
      new_wander_point();
    }
    if (figure && sees(*figure)) state = 1;
  } else {
    // Once chasing, neither the cone nor the sight distance counts; only a wall stops the point
    // from being updated.
    if (figure && !rt::collision_line<oMinigameWall>(x, y, figure->x, figure->y)) {
      seenx = figure->x;
      seeny = figure->y;
    }
    if (rt::distance_to_point(*this, seenx, seeny) > 0)
      rt::step_toward_avoiding(*this, seenx, seeny, kChaseStep, oMinigameWall::static_type(), steer_);
    else
      state = 0;
  }
}

void oMinigameEnemy::on_draw() {
  rt::draw_sprite_ext(sprite_index, 0, rt::round_even(x), rt::round_even(y), 1, 1, 0, kTint, 1);
  const double a = facing - cone / 2, b = facing + cone / 2;
  rt::draw_triangle(x, y, x + rt::lengthdir_x(sightdist, a), y + rt::lengthdir_y(sightdist, a),
                    x + rt::lengthdir_x(sightdist, b), y + rt::lengthdir_y(sightdist, b), false);
}

}  // namespace game
