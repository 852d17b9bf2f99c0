// The held items that act when clicked: the three timed items (Laser Doors, AR Mask, Snowcone) and the
// Death Coin, with the AR Mask's marker and the pictures they draw.
#pragma once

namespace game {

// Registers their types, reflected fields and pictures (once per process).
void register_item_effects();

}  // namespace game
