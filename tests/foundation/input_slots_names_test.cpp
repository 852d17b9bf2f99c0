// The action slots' labels and defaults, and the display names of key codes.
#include <gtest/gtest.h>

#include "foundation/input_slots.h"
#include "foundation/settings.h"

namespace {

// Compares the slot and key-name lookups with the default settings record and with fixed
// expectations. The lookups are called directly, with no game booted and no frame run.
TEST(InputSlotNames, SlotsCarryTheirLabelsAndTheSettingsDefaults) {
  const auto& keys = game::default_settings_record()[game::settings_page::kKeys];
  // Must stop the test on a mismatch, because the loop below indexes the page by slot number.
  ASSERT_EQ(keys.size(), static_cast<size_t>(game::kInputSlotCount));
  for (int s = 0; s < game::kInputSlotCount; ++s)
    EXPECT_EQ(game::input_slot_default(s), keys[static_cast<size_t>(s)]) << game::input_slot_label(s);
  struct Case {
    int slot;
    const char* label;
    const char* key;
  } cases[] = {
      {0, "Confirm", "Space"},
      {1, "Back / Pause", "Esc"},
      {5, "Right", "D"},
      {6, "Monitor (Office)", "S"},
      {9, "Right Door (Office)", "D"},
      {11, "Fan (Office)", "X"},
      {12, "Hotkey - Cam 01", "1"},
      {19, "Hotkey - Cam 08", "8"},
      {20, "Hotkey - Camera System", "Q"},
      {23, "Hotkey - Games System", "R"},
      {24, "Sprint (Freeroam)", "Space"},
      {25, "Sneak (Freeroam)", "Shift"},
  };
  // The key text is reached through the slot's default code, so one row ties number, label and
  // default together: slot 11 must give a code that is named "X".
  for (const Case& c : cases) {
    EXPECT_EQ(game::input_slot_label(c.slot), c.label);
    EXPECT_EQ(game::key_name(game::input_slot_default(c.slot)), c.key) << c.label;
  }
  // Slot 25 is the last one, so 26 tests the upper end. An unknown slot has an empty label, and
  // its default is -1, the code named "No Key".
  EXPECT_EQ(game::input_slot_label(26), "");
  EXPECT_EQ(game::input_slot_default(-1), -1);
}

// Checking both ends of a run catches a boundary that is off by one: 123 is still "F12", while 124
// falls through to its own number. A name does not identify a code by itself, since 50 is the key
// "2" but the unnamed code 6 also reads as a bare digit. 1000 lies beyond the key codes yet has a
// prompt as its text.
TEST(InputSlotNames, KeyNamesFollowTheTable) {
  struct Case {
    int code;
    const char* name;
  } cases[] = {
      // A few everyday keys, then the edges of every run and the texts most easily mistyped.
      {65, "A"},
      {50, "2"},
      {124, "124"},
      {-1, "No Key"},
      {0, "Undefined"},
      {1, "Left Mouse button"},
      {3, "Middle mouse button"},
      {5, "Mouse side button 2"},
      {19, "Pause/Break"},
      {20, "CAPS"},
      {27, "Esc"},
      {33, "Page Up"},
      {40, "Down Arrow"},
      {48, "0"},
      {57, "9"},
      {58, ":"},
      {64, "@"},
      {90, "Z"},
      {91, "Windows"},
      {93, "Menu"},
      {96, "Numpad 0"},
      {105, "Numpad 9"},
      {106, "Numpad *"},
      {110, "Numpad ."},
      {111, "Numpad /"},
      {112, "F1"},
      {121, "F10"},
      {123, "F12"},
      {145, "Scroll Lock"},
      {165, "Right Alt"},
      {186, ";"},
      {192, "`"},
      {220, "\\"},
      {222, "'"},
      {226, "< >"},
      {1000, "PRESS ANY KEY NOT IN USE"},
      // Everything else is its number.
      {-2, "-2"},
      {6, "6"},
      {47, "47"},
      {92, "92"},
      {108, "108"},
      {160, "160"},
      {166, "166"},
      {256, "256"},
  };
  for (const Case& c : cases) EXPECT_EQ(game::key_name(c.code), c.name) << "code " << c.code;
}

}  // namespace
