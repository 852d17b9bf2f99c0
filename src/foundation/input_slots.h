// Game input by action slots: each of the 26 slots holds one binding (a key code, or a mouse button for
// codes below 6) in the key page of the settings, read again at every call so a remap applies at once.
// Also the display names of key codes for the remap menu, guides and tips.
#pragma once

#include <string>
#include <vector>

namespace game {

constexpr int kInputSlotCount = 26;

// The action slots by number.
namespace slot {
constexpr int Confirm = 0, Back = 1, Up = 2, Left = 3, Down = 4, Right = 5;
constexpr int Monitor = 6, Mask = 7, LeftDoor = 8, RightDoor = 9, Flashlight = 10, Fan = 11;
constexpr int Cam1 = 12;  // Cam1 + n - 1 is the hotkey of camera n (1 to 8)
constexpr int CameraSystem = 20, VentsSystem = 21, ShopSystem = 22, GamesSystem = 23;
constexpr int Sprint = 24, Sneak = 25;
}  // namespace slot

// Reads the slots and the key names from foundation/data/input_slots.json and key_names.json (once;
// start-up calls it before any input is read).
void load_input_tables();
// The label the remap menu shows for a slot ("" outside 0..25).
const std::string& input_slot_label(int slot);
// The slot's default binding (-1 "No Key" outside 0..25).
int input_slot_default(int slot);
// The slot's current binding: its entry of the key page, the default when the page lacks it.
int input_binding(int slot);

// Whether the slot's binding is held, went down this frame, went up this frame.
bool input_check(int slot);
bool input_check_pressed(int slot);
bool input_check_released(int slot);
// Codes below 6 are mouse buttons (1 left, 2 right, 3 middle, 4 and 5 the side buttons).
bool is_mouse_input(int code);
// The display text of a code ("Space", "A", "Left Mouse button"; an unnamed code gives its number).
std::string key_name(int code);
// key_name of the slot's current binding.
std::string cur_key_name(int slot);

// The older remapping routine over global::ControlsOptions: stores the key or mouse button pressed in
// this frame at the given index and returns true; false when nothing was pressed or the index is outside
// the list.
bool remapFunction(int index);

// Registers the input globals for reflection.
void register_input_slots();

}  // namespace game

namespace global {
// The nine-entry key list of the older remapping routine.
extern std::vector<int> ControlsOptions;
}  // namespace global
