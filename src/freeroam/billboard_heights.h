// How high an animatronic's spot stands, by animatronic ID: where the reticle and the camera's lock aim at it.
#pragma once

namespace game {

// The height of an animatronic ID's spot (48 for an ID the table does not list).
double get_animatronic_height(int portrait);
// Reads the table (once per process).
void load_billboard_heights();

}  // namespace game
