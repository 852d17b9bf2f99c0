// Action slots, their queries and the key-name table (slots and names read from their data files).
#include "foundation/input_slots.h"

#include <map>
#include <unordered_map>

#include "foundation/settings.h"
#include "foundation/tables.h"
#include "runtime/input.h"
#include "runtime/reflect.h"

namespace global {
std::vector<int> ControlsOptions = {87, 83, 65, 68, 32, 1, 16, 2, 27};
}

namespace game {

namespace {

constexpr const char* kSlotsPath = "src/foundation/data/input_slots.json";
constexpr const char* kKeyNamesPath = "src/foundation/data/key_names.json";

struct SlotDef {
  std::string label;
  int key = -1;
};

// The slots in slot order; a table of another length is a problem, and missing slots stay unbound.
const tables::Registry<SlotDef>& slots() {
  static const tables::Registry<SlotDef> t = tables::load_shipped<SlotDef>(
      kSlotsPath, [](tables::File& file, tables::Registry<SlotDef>& into) -> const std::vector<std::string>& {
        file.expect_rows(kInputSlotCount, "slots");
        return into.fill(file, [](tables::Row& row) {
          return SlotDef{row.text("label"), row.integer("default", 1, 255, -1)};
        });
      });
  return t;
}

constexpr int kNoKey = -1;

bool valid_slot(int slot) {
  return slot >= 0 && slot < kInputSlotCount;
}

// The named codes outside the runs of digits, letters, numpad digits and function keys, by code.
const std::unordered_map<int, std::string>& key_names() {
  static const std::unordered_map<int, std::string> by_code = [] {
    struct KeyName {
      int code;
      std::string name;
    };
    std::map<int, int> seen;
    const auto rows = tables::load_rows<KeyName>(kKeyNamesPath, [&](tables::Row& row) {
      KeyName k{row.integer("code", -1, 1000), row.text("name")};
      auto [it, fresh] = seen.emplace(k.code, row.index());
      if (!fresh)
        row.problem("code",
                    std::to_string(k.code) + " is also the code of row " + std::to_string(it->second));
      return k;
    });
    std::unordered_map<int, std::string> out;
    for (const KeyName& k : rows.records()) out.emplace(k.code, k.name);
    return out;
  }();
  return by_code;
}

const char* named_key(int code) {
  auto it = key_names().find(code);
  return it == key_names().end() ? nullptr : it->second.c_str();
}

}  // namespace

void load_input_tables() {
  slots();
  key_names();
}

const std::string& input_slot_label(int slot) {
  static const std::string none;
  return valid_slot(slot) && slot < slots().size() ? slots().at(slot).label : none;
}

int input_slot_default(int slot) {
  return valid_slot(slot) && slot < slots().size() ? slots().at(slot).key : kNoKey;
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
  NG_GLOBAL(ControlsOptions);
}

}  // namespace game
