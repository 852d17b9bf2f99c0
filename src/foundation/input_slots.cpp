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

bool valid_slot(int slot) {
  return slot >= 0 && slot < kInputSlotCount;
}

struct KeyName {
  int code;
  const char* name;
};

// The named codes outside the runs of digits, letters, numpad digits and function keys.
constexpr KeyName kKeyNames[] = {
    {-1, "No Key"},
    {0, "Undefined"},
    {1, "Left Mouse button"},
    {2, "Right Mouse button"},
    {3, "Middle mouse button"},
    {4, "Mouse side button 1"},
    {5, "Mouse side button 2"},
    {8, "Backspace"},
    {9, "Tab"},
    {13, "Enter"},
    {16, "Shift"},
    {17, "Ctrl"},
    {18, "Alt"},
    {19, "Pause/Break"},
    {20, "CAPS"},
    {27, "Esc"},
    {32, "Space"},
    {33, "Page Up"},
    {34, "Page Down"},
    {35, "End"},
    {36, "Home"},
    {37, "Left Arrow"},
    {38, "Up Arrow"},
    {39, "Right Arrow"},
    {40, "Down Arrow"},
    {45, "Insert"},
    {46, "Delete"},
    {91, "Windows"},
    {93, "Menu"},
    {106, "Numpad *"},
    {107, "Numpad +"},
    {109, "Numpad -"},
    {110, "Numpad ."},
    {111, "Numpad /"},
    {144, "Num Lock"},
    {145, "Scroll Lock"},
    {162, "Left Ctrl"},
    {163, "Right Ctrl"},
    {164, "Left Alt"},
    {165, "Right Alt"},
    {186, ";"},
    {187, "="},
    {188, ","},
    {189, "-"},
    {190, "."},
    {191, "/"},
    {192, "`"},
    {219, "["},
    {220, "\\"},
    {221, "]"},
    {222, "'"},
    {226, "< >"},
    {1000, "PRESS ANY KEY NOT IN USE"},
};

const char* named_key(int code) {
  for (const KeyName& k : kKeyNames)
    if (k.code == code) return k.name;
  return nullptr;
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

int input_slot_default(int slot) {
  return valid_slot(slot) ? kSlots[static_cast<size_t>(slot)].key : kNoKey;
}

int input_binding(int slot) {
  if (!valid_slot(slot)) return kNoKey;
  const auto& s = global::Settings;
  if (!s.empty() && static_cast<size_t>(slot) < s[settings_page::kKeys].size())
    return s[settings_page::kKeys][static_cast<size_t>(slot)];
  return input_slot_default(slot);
}

bool is_mouse_input(int code) {
  return code < 6;
}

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

std::string cur_key_name(int slot) {
  return key_name(input_binding(slot));
}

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

void register_input_slots() {
  rt::reflect::global("ControlsOptions", global::ControlsOptions);
}

}  // namespace game
