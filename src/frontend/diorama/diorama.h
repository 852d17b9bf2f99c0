// The title diorama's props: the prop parent with its fog and every mesh prop, and their textures.
#pragma once

namespace game {

// Registers the fog shader, the prop types and the textures drawn in code (once per process).
void register_diorama();

}  // namespace game
