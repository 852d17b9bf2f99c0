// The remap rules, over the bindings of the settings' key page.
#include "frontend/menu/options/key_remap.h"

#include "foundation/input_slots.h"
#include "foundation/settings.h"
#include "runtime/input.h"

namespace game {

namespace {

// The slots a menu is driven by: a key shared among them would make a menu unusable.
constexpr int kMenuSlots[] = {slot::Confirm, slot::Up, slot::Left, slot::Down, slot::Right};

int plain_key(int code) {
  switch (code) {
    case rt::vk::lshift:
    case rt::vk::rshift:
      return rt::vk::shift;
    case rt::vk::lcontrol:
    case rt::vk::rcontrol:
      return rt::vk::control;
    case rt::vk::lalt:
    case rt::vk::ralt:
      return rt::vk::alt;
    default:
      return code;
  }
}

}  // namespace

RemapVerdict judge_remap_key(int slot, int code) {
  // Slots 0 to 5 are the menu's keys with the back key among them; the others may share keys freely.
  if (slot >= slot::Confirm && slot <= slot::Right)
    for (int other : kMenuSlots)
      if (other != slot && input_binding(other) == code) return RemapVerdict::Refused;
  if (code == input_binding(slot::Back)) return RemapVerdict::Cancelled;
  return RemapVerdict::Taken;
}

int remap_key_pressed() {
  const auto [lowest, highest] = setting_range(settings_page::kKeys, 0);
  for (int code : rt::input::pressed_keys()) {
    const int key = plain_key(code);
    // A code the bindings cannot hold, or one that would read as a mouse button, is no key here.
    if (key > highest || key < lowest || is_mouse_input(key)) continue;
    return key;
  }
  return -1;
}

}  // namespace game
