// What the player reads when inspecting the props of the five salvage locations: the prop remarks
// (FT_*), the wall notes and logs (PaperTip_*, Marvane_Box) and the newspaper clippings. Nearly all are
// pages to read, with the guard's reaction after a few of them; some act on the location: the hatchet
// taken from within reach, the safe room's boards broken with it, the Parts & Service door that BB's
// quiz unlocks, the clown cutout's gag and the fridge's thought on the evil path. The notes carry the
// clues to the wall keypad's code and the riddle of the letter box's word. The pages are data
// (scenes/data/location_notes.json); an addon guard's reactions are its own scripts under the keys of
// the override table.
#pragma once

namespace game {

// How near the camera must be to the hatchet's point to pick it up.
inline constexpr double kHatchetReach = 64;
// The frames the clown's gag waits after the box reaches its closing page.
inline constexpr double kKlonkleGagDelay = 60;

// Registers the scenes of the prop, note and newspaper families and reads their table (once per
// process).
void register_location_notes();

}  // namespace game
