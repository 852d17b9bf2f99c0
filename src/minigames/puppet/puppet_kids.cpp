// A kid's frame: its silhouette or reaction, its walk or hop, its removal, and the press that picks it.
#include "minigames/puppet/puppet_kids.h"

#include <cmath>

#include "foundation/ui_functions.h"
#include "minigames/puppet/puppet_patrol.h"
#include "runtime/input.h"
#include "runtime/world.h"

namespace game {

namespace {

// Frames of the kids' sheet: four a colour, then the two of the walking silhouette.
constexpr int kFramesPerColour = 4, kWrongReaction = 2, kSilhouette = 16;
constexpr double kWalk = 0.25, kHopStart = -2, kHopPull = 0.5;
// Past these a kid has left the playground; a clicked one goes after this many frames.
constexpr double kGoneLeft = -16, kGoneRight = 336;
constexpr int kStunnedFrames = 60;

// The legs change every 2 pixels walked.
int stride(double x) {
  return static_cast<int>(std::floor(std::abs(x) / 2)) % 2;
}

}  // namespace

void oPP_Kids::on_create() {
  Direction = 80 - x < 0 ? -1 : 1;
}

int oPP_Kids::unlit_frame() const {
  if (Stunned) return lit_frame();
  return kSilhouette + stride(x);
}

int oPP_Kids::lit_frame() const {
  if (Stunned) return kFramesPerColour * Color + kWrongReaction + (RightKid ? 1 : 0);
  return kFramesPerColour * Color + stride(x);
}

bool oPP_Kids::holds(double px, double py) const {
  return px >= x + kKidBoxLeft && px < x + kKidBoxRight && py >= y + kKidBoxTop && py < y;
}

void oPP_Kids::on_step() {
  oMinigame_PuppetPatrol* game = rt::instance_first<oMinigame_PuppetPatrol>();
  const bool paused = game && game->Paused;
  if (Stunned) {
    if (!paused) {
      ++Frame;
      if (YOffset + YSpeed > 0) {
        YOffset = 0;
        YSpeed = std::ceil(-YSpeed / 2);
      }
      YOffset += YSpeed;
      YSpeed += kHopPull;
    }
  } else if (!paused) {
    x += Direction * kWalk;
  }
  if (x < kGoneLeft || x > kGoneRight || Frame > kStunnedFrames) {
    rt::instance_destroy(this);
    return;
  }
  if (!game || Stunned || game->DesiredKid < 0 || paused) return;
  if (rt::mouse_check_button_pressed(rt::mb::left) && mouse_in_minigame_window() &&
      holds(minigame_mouse_x(), minigame_mouse_y())) {
    Stunned = true;
    YSpeed = kHopStart;
    game->pick(*this);
  }
}

}  // namespace game
