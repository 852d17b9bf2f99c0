// A robot's step: frozen while its game is paused, else wandering (or wriggling while held), sorted
// when held past a side, and its countdown; and its picture with the flash of its last seconds.
#include "minigames/sorter/sorter_robot.h"

#include <cmath>

#include "minigames/minigame_parent.h"
#include "minigames/sorter/circus_sorter.h"
#include "runtime/assets.h"
#include "runtime/gfx/draw.h"
#include "runtime/gfx/shader.h"
#include "runtime/math.h"
#include "runtime/world.h"

namespace game {

namespace {

// Each robot moves and counts down by itself and reports to the first controller found by type,
// which holds the pause flag and takes the outcome through sort or time_out. A step runs in a
// fixed order: pause check, then movement or the side test, then the countdown. A sorted robot
// leaves the step before its countdown, so one step cannot report both outcomes.
const rt::SpriteRef sCS_Wumbit{"sCS_Wumbit"};
const rt::SpriteRef sCS_Teenel{"sCS_Teenel"};
// Paints a picture's shape flat in the draw colour.
const rt::ShaderRef shFlash{"shFlash"};

constexpr double kNudge = 0.25;
// Frames per picture while wandering and while held.
constexpr int kWanderFrames = 15, kWriggleFrames = 5, kPictures = 4;

int picture(int timer, int every) {
  // Timers count down, so the pictures run backwards: while wandering, 480 gives picture 0 and 479
  // gives picture 3.
  return static_cast<int>(std::floor(static_cast<double>(timer) / every)) % kPictures;
}

}  // namespace

void oCS_Wumbit::on_create() {
  set_kind(rt::irandom(1) == 0);
}

void oCS_Wumbit::set_kind(bool wumbit) {
  Kind = wumbit ? static_cast<int>(sCS_Wumbit) : static_cast<int>(sCS_Teenel);
  sprite_index = Kind;
  image_speed = 0;
}

bool oCS_Wumbit::wumbit() const {
  return Kind == static_cast<int>(sCS_Wumbit);
}

// With x at 103.5, speed 1 and a high bound of 104, the next move would leave the range, so x
// creeps to 104, the speed becomes -1 and x ends at 103.
void oCS_Wumbit::wander(double& pos, double& speed, double low, double high) {
  auto outside = [&](double v) { return v > high || v <= low; };
  if (outside(pos + speed) && speed != 0) {
    const double nudge = speed > 0 ? kNudge : -kNudge;
    while (!outside(pos + nudge)) pos += nudge;
    speed = -speed;
  }
  pos += speed;
}

void oCS_Wumbit::on_step() {
  oMinigame_CircusSorter* game = rt::instance_first<oMinigame_CircusSorter>();
  if (!game) return;
  if (game->Paused) {
    image_index = picture(Timer, kWanderFrames);
    return;
  }
  if (!Grabbed) {
    wander(x, XSpeed, kSortLeft, kSortRight);
    wander(y, YSpeed, kWanderTop, kWanderBottom);
    image_index = picture(Timer, kWanderFrames);
  } else {
    if (x <= kSortLeft || x > kSortRight) {
      game->sort(*this, x <= kSortLeft ? -1 : 1);
      rt::instance_destroy(this);
      return;
    }
    image_index = picture(Timer, kWriggleFrames);
  }
  // Equality makes the report come once, on the step that reaches 0.
  if (--Timer == 0) game->time_out(*this);
}

void oCS_Wumbit::on_destroy() {
  rt::with<oMinigame_CircusSorter>([this](oMinigame_CircusSorter* g) {
    // Clears the controller's pointer however the robot goes, so it is not left dangling.
    if (g->GrabbedBaby == this) g->GrabbedBaby = nullptr;
  });
}

bool oCS_Wumbit::flashing() const {
  if (Timer <= 0 || Timer >= kFlashFrom) return false;
  // The blink quickens by the second: half-periods are 60 frames at a Timer of 359 and 10 in the
  // last 60 frames. At 29 the quotient is 2, so it flashes; at 30 it is 3, so it does not.
  const int every = 10 * static_cast<int>(std::ceil(Timer / 60.0));
  return (Timer / every) % 2 == 0;
}

void oCS_Wumbit::draw_robot(bool whole_pixels) const {
  rt::draw_sprite(Kind, image_index, whole_pixels ? std::round(x) : x, whole_pixels ? std::round(y) : y);
}

void oCS_Wumbit::draw_flash(bool whole_pixels) const {
  if (!flashing()) return;
  rt::draw_sprite_ext(Kind, image_index, whole_pixels ? std::round(x) : x, whole_pixels ? std::round(y) : y,
                      1, 1, 0, kHandheldLightest, 1);
}

void draw_flashes(bool whole_pixels) {
  bool any = false;
  rt::with<oCS_Wumbit>([&](oCS_Wumbit* r) { any = any || r->flashing(); });
  if (!any) return;
  rt::shader_set(shFlash);
  rt::with<oCS_Wumbit>([&](oCS_Wumbit* r) { r->draw_flash(whole_pixels); });
  rt::shader_reset();
}

void register_sorter_robot() {
  rt::register_type<oCS_Wumbit>();
}

}  // namespace game
