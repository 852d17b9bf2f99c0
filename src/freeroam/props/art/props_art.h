// The placeholder pictures of the salvage locations' props, drawn in code in the four base colours (and
// see-through where a face shows what lies behind it), laid out as the props' texture points address them.
#pragma once

namespace game {

// Makes the pictures the generated art of their sprites (once).
void register_props_art();

}  // namespace game
