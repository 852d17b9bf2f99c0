// What scenes use outside the box they fill: the scene keys of the salvage locations' spots, and which
// animatronics are scrap.
#pragma once

#include <string>

namespace game {

// Every interaction point whose scene key is old opens new from now on ("Destroy" removes the point).
void replace_text(const std::string& old_key, const std::string& new_key);
// The four scrap animatronics (IDs 20, 33, 34 and 35), which the company refuses.
bool is_scrap_animatronic(int id);
// Reads the scene helpers' lines and the shopkeeper's choices (once per process).
void load_scene_helper_tables();

}  // namespace game
