// The touch layouts of the final boss and the platformer boss.
#include "foundation/touch_layouts.h"

#include "foundation/run_predicates.h"
#include "foundation/touch_buttons.h"
#include "runtime/world.h"

namespace game {

namespace {

// The platformer's places for the location buttons, and the space button's place beside them.
constexpr double kLeftX = 50, kRightX = 105, kArrowsY = 260;
constexpr double kSpaceX = 560, kSpaceY = 290;
// The space button's small place in the locations, and its size there.
constexpr double kSmallSpaceX = 570, kSmallSpaceY = 304, kSmallScale = 0.4;

bool (*guard_test)() = nullptr;

bool platformer_played() {
  return guard_test && guard_test();
}

template <class T>
void park_all() {
  rt::with<T>([](T* b) { b->park(kTouchParked, kTouchParked); });
}

// Moves a button (and its area, when it has one) to a place at a size.
void place(oTouchButton* b, double to_x, double to_y, double scale, bool with_area) {
  b->x = to_x;
  b->y = to_y;
  b->image_xscale = b->image_yscale = scale;
  if (with_area) b->add_area();
}

}  // namespace

void obj_mobile_brindlestop::on_step() {
  if (microgame_manager_exists()) {
    park_all<obj_mobile_button_up>();
    park_all<obj_mobile_button_down>();
    park_all<obj_mobile_button_left>();
    park_all<obj_mobile_button_right>();
    park_all<obj_mobile_button_pause>();
    park_all<obj_mobile_button_space>();
  }
  rt::instance_destroy(this);
}

void obj_nightmaremobilelol::on_step() {
  if (!platformer_played()) return;
  park_all<obj_mobile_button_door_right>();
  park_all<obj_mobile_button_door_left>();
  park_all<obj_mobile_button_fan>();
}

void obj_mobile_idk::on_step() {
  const bool platformer = platformer_played();
  if (platformer) {
    rt::with<obj_mobile_button_left_maze>([](oTouchButton* b) {
      if (b->y == kTouchParked) place(b, kLeftX, kArrowsY, 1, true);
    });
    rt::with<obj_mobile_button_right_maze>([](oTouchButton* b) {
      if (b->y == kTouchParked) place(b, kRightX, kArrowsY, 1, true);
    });
    rt::with<obj_mobile_button_space_maze>([](oTouchButton* b) {
      if (b->x == kSmallSpaceX && b->y == kSmallSpaceY) place(b, kSpaceX, kSpaceY, 1, true);
    });
    return;
  }
  rt::with<obj_mobile_button_left_maze>([](oTouchButton* b) {
    if (b->y != kTouchParked) b->park(kTouchParked, kTouchParked);
  });
  rt::with<obj_mobile_button_right_maze>([](oTouchButton* b) {
    if (b->y != kTouchParked) b->park(kTouchParked, kTouchParked);
  });
  // Its area follows it to the small place, where it had one.
  rt::with<obj_mobile_button_space_maze>([](oTouchButton* b) {
    if (b->x != kSmallSpaceX || b->y != kSmallSpaceY || b->image_xscale != kSmallScale)
      place(b, kSmallSpaceX, kSmallSpaceY, kSmallScale, b->has_area());
  });
}

void set_platformer_guard_test(bool (*exists)()) {
  guard_test = exists;
}

void register_touch_layouts() {
  rt::register_type<obj_mobile_brindlestop>();
  rt::register_type<obj_nightmaremobilelol>();
  rt::register_type<obj_mobile_idk>();
}

}  // namespace game
