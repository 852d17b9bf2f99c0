// How high an animatronic's billboard stands: where the reticle and the camera's lock aim at it.
#pragma once

namespace game {

// The height of a portrait of the billboard sheet (48 for one the table does not list).
double get_animatronic_height(int portrait);
// Reads the table (once per process).
void load_billboard_heights();

}  // namespace game
