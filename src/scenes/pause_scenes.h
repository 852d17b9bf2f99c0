// The dialogue pause menu of the salvage locations: "Pause" (resume, view the visit's salvages, quit),
// "Resume", "View_Salvages" with one choice per salvage of the visit, "View_Salvage_0" to
// "View_Salvage_6" (that salvage's sheet while the box is away, then the list again), "Quit_Game" (the
// warning) and "Quit", whose closing page ends the game. Nothing in the game opens "Pause" yet; the
// others are opened by its choices.
#pragma once

namespace game {

// Registers the family and reads its prompts.
void register_pause_scenes();

}  // namespace game
