// The scenes of the salvage locations' working props: the stairs between the two floors of location 4,
// the arcade cabinet of every location (a turn at the night's game, its game board and the high-score
// gift), the wall keypad of location 3 that opens a locked door and the letter box of location 4 that
// lets an animatronic out. Their narration and choices are data
// (scenes/data/stairs_arcade_lock_scenes.json).
#pragma once

namespace game {

// The guide's figure, whom the camera turns to for the run's first board, and the figure the letter
// box lets out, with the spot it comes out to.
constexpr int kGuideFigure = 49;
constexpr int kBoxFigure = 34;
constexpr double kBoxFigureX = 1712, kBoxFigureY = 32;
// How far beside the other stairs point the player comes out (up the map going up, down it going down).
constexpr double kStairsOffset = 96;

// Registers "GoUpstairs", "GoDownstairs", "Upstairs_Yes", "Downstairs_Yes", "Arcade", "Arcade_Yes",
// "Arcade_Clear", "Keypad", "Keypad_Yes", "Keypad_Cracked", "Keypad_After", "Box", "Box_Yes" and
// "Box_Cracked", and reads their table (once per process).
void register_stairs_arcade_lock_scenes();

}  // namespace game
