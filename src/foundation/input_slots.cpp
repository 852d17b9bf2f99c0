// Action slots, their queries and the key-name table.
#include "foundation/input_slots.h"

#include <array>

#include "foundation/settings.h"
#include "runtime/input.h"
#include "runtime/reflect.h"

namespace global {
std::vector<int> ControlsOptions = {87, 83, 65, 68, 32, 1, 16, 2, 27};
}

namespace game {

namespace {

struct SlotDef {
  const char* label;
  int key;
};

constexpr std::array<SlotDef, kInputSlotCount> kSlots = {{
    {"Confirm", 32},
    {"Back / Pause", 27},
    {"Up", 87},
    {"Left", 65},
    {"Down", 83},
    {"Right", 68},
    {"Monitor (Office)", 83},
    {"Mask (Office)", 87},
    {"Left Door (Office)", 65},
    {"Right Door (Office)", 68},
    {"Flashlight (Office)", 90},
    {"Fan (Office)", 88},
    {"Hotkey - Cam 01", 49},
    {"Hotkey - Cam 02", 50},
    {"Hotkey - Cam 03", 51},
    {"Hotkey - Cam 04", 52},
    {"Hotkey - Cam 05", 53},
    {"Hotkey - Cam 06", 54},
    {"Hotkey - Cam 07", 55},
    {"Hotkey - Cam 08", 56},
    {"Hotkey - Camera System", 81},
    {"Hotkey - Vents System", 87},
    {"Hotkey - Shop System", 69},
    {"Hotkey - Games System", 82},
    {"Sprint (Freeroam)", 32},
    {"Sneak (Freeroam)", 16},
}};

constexpr int kNoKey = -1;

bool valid_slot(int slot) { return slot >= 0 && slot < kInputSlotCount; }

const char* named_key(int code) {
  switch (code) {
    case -1: return "No Key";
    case 0: return "Undefined";
    case 1: return "Left Mouse button";
    case 2: return "Right Mouse button";
    case 3: return "Middle mouse button";
    case 4: return "Mouse side button 1";
    case 5: return "Mouse side button 2";
    case 8: return "Backspace";
    case 9: return "Tab";
    case 13: return "Enter";
    case 16: return "Shift";
    case 17: return "Ctrl";
    case 18: return "Alt";
    case 19: return "Pause/Break";
    case 20: return "CAPS";
    case 27: return "Esc";
    case 32: return "Space";
    case 33: return "Page Up";
    case 34: return "Page Down";
    case 35: return "End";
    case 36: return "Home";
    case 37: return "Left Arrow";
    case 38: return "Up Arrow";
    case 39: return "Right Arrow";
    case 40: return "Down Arrow";
    case 45: return "Insert";
    case 46: return "Delete";
    case 91: return "Windows";
    case 93: return "Menu";
    case 106: return "Numpad *";
    case 107: return "Numpad +";
    case 109: return "Numpad -";
    case 110: return "Numpad .";
    case 111: return "Numpad /";
    case 144: return "Num Lock";
    case 145: return "Scroll Lock";
    case 162: return "Left Ctrl";
    case 163: return "Right Ctrl";
    case 164: return "Left Alt";
    case 165: return "Right Alt";
    case 186: return ";";
    case 187: return "=";
    case 188: return ",";
    case 189: return "-";
    case 190: return ".";
    case 191: return "/";
    case 192: return "`";
    case 219: return "[";
    case 220: return "\\";
    case 221: return "]";
    case 222: return "'";
    case 226: return "< >";
    case 1000: return "PRESS ANY KEY NOT IN USE";
    default: return nullptr;
  }
}

}  // namespace

const std::string& input_slot_label(int slot) {
  static const std::array<std::string, kInputSlotCount> labels = [] {
    std::array<std::string, kInputSlotCount> a;
    for (size_t i = 0; i < a.size(); ++i) a[i] = kSlots[i].label;
    return a;
  }();
  static const std::string none;
  return valid_slot(slot) ? labels[static_cast<size_t>(slot)] : none;
}

int input_slot_default(int slot) { return valid_slot(slot) ? kSlots[static_cast<size_t>(slot)].key : kNoKey; }

int input_binding(int slot) {
  if (!valid_slot(slot)) return kNoKey;
  const auto& s = global::Settings;
  if (!s.empty() && static_cast<size_t>(slot) < s[settings_page::kKeys].size())
    return s[settings_page::kKeys][static_cast<size_t>(slot)];
  return input_slot_default(slot);
}

bool is_mouse_input(int code) { return code < 6; }

// The mouse's and the keyboard's queries refuse codes they do not know, so an unbound slot (-1, 0) or
// one waiting for a key (1000) is never held.
bool input_check(int slot) {
  int code = input_binding(slot);
  return is_mouse_input(code) ? rt::mouse_check_button(code) : rt::keyboard_check(code);
}

bool input_check_pressed(int slot) {
  int code = input_binding(slot);
  return is_mouse_input(code) ? rt::mouse_check_button_pressed(code) : rt::keyboard_check_pressed(code);
}

bool input_check_released(int slot) {
  int code = input_binding(slot);
  return is_mouse_input(code) ? rt::mouse_check_button_released(code) : rt::keyboard_check_released(code);
}

std::string key_name(int code) {
  if (code >= 48 && code <= 90) return std::string(1, static_cast<char>(code));
  // Appended rather than "F" + number: GCC 12 warns falsely about the prefix form.
  auto numbered = [](std::string prefix, int n) { return prefix.append(std::to_string(n)); };
  if (code >= 96 && code <= 105) return numbered("Numpad ", code - 96);
  if (code >= 112 && code <= 123) return numbered("F", code - 111);
  if (const char* n = named_key(code)) return n;
  return std::to_string(code);
}

std::string cur_key_name(int slot) { return key_name(input_binding(slot)); }

bool remapFunction(int index) {
  if (index < 0 || static_cast<size_t>(index) >= global::ControlsOptions.size()) return false;
  int code = -1;
  for (int b = rt::mb::left; b <= rt::mb::side2 && code < 0; ++b)
    if (rt::mouse_check_button_pressed(b)) code = b;
  if (code < 0 && !rt::input::pressed_keys().empty()) code = rt::input::pressed_keys().front();
  if (code < 0) return false;
  global::ControlsOptions[static_cast<size_t>(index)] = code;
  return true;
}

void register_input_slots() { rt::reflect::global("ControlsOptions", global::ControlsOptions); }

}  // namespace game
