// Action slots read through their bindings: remaps apply at once, mouse bindings follow the mouse, and
// bindings that name no key or button are never held.
#include <gtest/gtest.h>

#include "foundation/input_slots.h"
#include "foundation/settings.h"
#include "rooms/game_boot.h"
#include "runtime/harness.h"
#include "runtime/input.h"

namespace {

using game::input_check;
using game::input_check_pressed;
using game::input_check_released;
namespace slot = game::slot;

// Drives simulated keys and mouse buttons through a harness and asks the slot queries what they
// see. Input is fed first, a frame is run, and the queries follow, because held, pressed and
// released describe the frame just run. Remaps are plain writes to the key page of the global
// settings, so they need no frame in between. The last test leaves the slots and exercises the
// separate list that the remap routine fills.
class InputSlots : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(h.boot()) << h.error(); }
  // Returns a reference into the settings page, so assigning to it is the remap. The index is
  // unchecked: the page must already reach slot s, and the reference must not be kept across a
  // resize or clear.
  int& binding(int s) { return global::Settings[game::settings_page::kKeys][static_cast<size_t>(s)]; }
  rt::Harness h{game::boot(), rt::Harness::Options{}};
};

TEST_F(InputSlots, DefaultsShareKeysBetweenMenusAndTheOffice) {
  h.press('W');
  h.run(1);
  // These slots share W by default, so one key press has to show up in all of them.
  for (int s : {slot::Up, slot::Mask, slot::VentsSystem}) {
    EXPECT_TRUE(input_check(s)) << game::input_slot_label(s);
    EXPECT_TRUE(input_check_pressed(s)) << game::input_slot_label(s);
  }
  EXPECT_FALSE(input_check(slot::Down));
  EXPECT_FALSE(input_check(slot::Monitor));
  h.run(1);
  EXPECT_TRUE(input_check(slot::Up));
  EXPECT_FALSE(input_check_pressed(slot::Up)) << "pressed only in the frame the key went down";
  h.release('W');
  h.run(1);
  EXPECT_FALSE(input_check(slot::Mask));
  EXPECT_TRUE(input_check_released(slot::Mask));
  // The release edge lasts one frame, just like the press edge.
  h.run(1);
  EXPECT_FALSE(input_check_released(slot::Mask));
}

TEST_F(InputSlots, ARemappedSlotTakesEffectAtOnce) {
  h.press(rt::vk::space);
  h.run(1);
  ASSERT_TRUE(input_check(slot::Confirm));
  // Remapped in the middle of a frame's work: the very next query reads the new key.
  binding(slot::Confirm) = rt::vk::enter;
  // No frame has run since the remap: Space is still down and its press edge is still current, so
  // a cached binding or result would show here.
  EXPECT_FALSE(input_check(slot::Confirm)) << "Space no longer confirms";
  EXPECT_FALSE(input_check_pressed(slot::Confirm));
  EXPECT_TRUE(input_check(slot::Sprint)) << "another slot on Space keeps it";
  EXPECT_EQ(game::cur_key_name(slot::Confirm), "Enter");
  // Space stays down for the rest of the test, so Confirm's edges below can come from Enter alone.
  h.press(rt::vk::enter);
  h.run(1);
  EXPECT_TRUE(input_check_pressed(slot::Confirm));
  h.release(rt::vk::enter);
  h.run(1);
  EXPECT_TRUE(input_check_released(slot::Confirm));
  // Two slots may hold the same code.
  binding(slot::Fan) = rt::vk::enter;
  h.press(rt::vk::enter);
  h.run(1);
  EXPECT_TRUE(input_check_pressed(slot::Fan));
  EXPECT_TRUE(input_check_pressed(slot::Confirm));
}

TEST_F(InputSlots, MouseButtonBindingsReadTheMouse) {
  // Button codes are consecutive, which lets the loop cover them by counting.
  for (int button = rt::mb::left; button <= rt::mb::side2; ++button) {
    SCOPED_TRACE(game::key_name(button));
    binding(slot::Flashlight) = button;
    EXPECT_TRUE(game::is_mouse_input(button));
    // A key whose code equals the button's (1 is also the runtime's "any key") does not count.
    h.press('Z');
    h.run(1);
    EXPECT_FALSE(input_check(slot::Flashlight));
    h.release('Z');
    // Picks a button that differs from the bound one: right when left is bound, left otherwise.
    int other = button == rt::mb::left ? rt::mb::right : rt::mb::left;
    h.button_down(other);
    h.run(1);
    EXPECT_FALSE(input_check(slot::Flashlight)) << "another button";
    h.button_up(other);
    h.button_down(button);
    h.run(1);
    EXPECT_TRUE(input_check(slot::Flashlight));
    EXPECT_TRUE(input_check_pressed(slot::Flashlight));
    h.button_up(button);
    h.run(1);
    EXPECT_FALSE(input_check(slot::Flashlight));
    EXPECT_TRUE(input_check_released(slot::Flashlight));
    h.run(1);
  }
  // 6 is the first code past the mouse buttons, so it checks the upper end of the range.
  EXPECT_FALSE(game::is_mouse_input(6));
  EXPECT_FALSE(game::is_mouse_input(rt::vk::space));
}

TEST_F(InputSlots, BindingsThatNameNoKeyAreNeverHeld) {
  const int codes[] = {-1, 0, -7, 256, 300, 1000};
  // Expects slot i to hold codes[i], so the bindings must be written before the first call.
  auto nothing_reads = [&](const char* when) {
    for (size_t i = 0; i < std::size(codes); ++i) {
      int s = static_cast<int>(i);
      EXPECT_FALSE(input_check(s)) << when << ", code " << codes[i];
      EXPECT_FALSE(input_check_pressed(s)) << when << ", code " << codes[i];
      EXPECT_FALSE(input_check_released(s)) << when << ", code " << codes[i];
    }
    // Slot numbers outside the table, including the first one past its end, must read as idle too.
    for (int s : {-1, game::kInputSlotCount, 1000}) {
      EXPECT_FALSE(input_check(s)) << when << ", slot " << s;
      EXPECT_FALSE(input_check_pressed(s)) << when << ", slot " << s;
      EXPECT_FALSE(input_check_released(s)) << when << ", slot " << s;
    }
  };
  for (size_t i = 0; i < std::size(codes); ++i) binding(static_cast<int>(i)) = codes[i];
  // Everything at once: every key and every mouse button goes down, stays, then goes up.
  for (int k = 8; k < 256; ++k) h.press(k);
  for (int b = rt::mb::left; b <= rt::mb::side2; ++b) h.button_down(b);
  h.run(1);
  // Proves that the input really arrived; without it, every expectation of false below could pass
  // with no input at all.
  ASSERT_TRUE(rt::keyboard_check('A'));
  ASSERT_TRUE(rt::mouse_check_button(rt::mb::middle));
  nothing_reads("all pressed");
  h.run(1);
  nothing_reads("all held");
  for (int k = 8; k < 256; ++k) h.release(k);
  for (int b = rt::mb::left; b <= rt::mb::side2; ++b) h.button_up(b);
  h.run(1);
  nothing_reads("all released");
}

TEST_F(InputSlots, AShortKeyPageReadsTheDefaultsOfTheMissingSlots) {
  global::Settings[game::settings_page::kKeys].resize(3);
  h.press('Z');
  h.run(1);
  EXPECT_TRUE(input_check(slot::Flashlight));
  EXPECT_EQ(game::cur_key_name(slot::Sneak), "Shift");
  // Z is still held and no frame runs, so the default is looked up at query time even with no
  // settings pages left.
  global::Settings.clear();
  EXPECT_TRUE(input_check(slot::Flashlight));
}

TEST_F(InputSlots, TheRemapRoutineStoresTheKeyOrButtonPressedThisFrame) {
  // Pins the starting list, since the comparison at the end expects changes at indices 0 and 4
  // alone.
  ASSERT_EQ(global::ControlsOptions, (std::vector<int>{87, 83, 65, 68, 32, 1, 16, 2, 27}));
  h.run(1);
  EXPECT_FALSE(game::remapFunction(0)) << "nothing pressed";
  h.press('K');
  h.run(1);
  EXPECT_TRUE(game::remapFunction(0));
  h.run(1);
  EXPECT_FALSE(game::remapFunction(1)) << "K is held, not pressed";
  h.button_down(rt::mb::middle);
  h.run(1);
  EXPECT_TRUE(game::remapFunction(4));
  // The middle button is still newly pressed in this frame, so the index is what makes this call
  // and the next return false.
  EXPECT_FALSE(game::remapFunction(9)) << "the list has nine entries";
  EXPECT_FALSE(game::remapFunction(-1));
  // Index 0 went from 87 to K and index 4 from 32 to 3, the middle button's code; the refused
  // calls changed nothing.
  EXPECT_EQ(global::ControlsOptions, (std::vector<int>{'K', 83, 65, 68, 3, 1, 16, 2, 27}));
  // The list is global and outlives the fixture, so it is put back for whatever runs next in the
  // process.
  global::ControlsOptions = {87, 83, 65, 68, 32, 1, 16, 2, 27};
}

}  // namespace
