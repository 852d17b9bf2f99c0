// The placeholder pictures of the house in the woods, drawn in code in the four base colours (and
// see-through) while no art file replaces them: its trees, lamps, ceiling lights, bathroom fittings,
// window, clocks, closet door, children's toys and the family photos, one frame per photo.
#pragma once

namespace game {

// Makes the pictures the generated art of their sprites (once).
void register_house_art();

}  // namespace game
