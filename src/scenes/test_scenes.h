// The two test scenes: three pages with shaking and spinning letters and two choices, both leading to
// a one-page scene. An interaction point that its room gives no key opens the first.
#pragma once

namespace game {

// Registers "Test" and "Test2" and reads their texts (once per process).
void register_test_scenes();

}  // namespace game
