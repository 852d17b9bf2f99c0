// Where the custom-night menu's pieces sit on its 640x360 screen, and the tables its pieces share: the
// challenge list's entries, the cheat toggles' labels, the SP characters and the locked tiles' texts.
#pragma once

#include <array>
#include <string>
#include <vector>

namespace game::custom_night {

constexpr int kTileCount = 47;  // roster IDs 0 to 46 have a tile
constexpr int kTilesPerRow = 10;
constexpr double kSlotW = 48, kSlotH = 64;
constexpr double kFaceSize = 48;                 // the face square above a tile's reference point
constexpr double kButtonW = 16, kButtonH = 16;   // minus and plus in the strip under the face
constexpr int kFirstExtra = 40;                  // IDs from here need the extra-characters cheat
constexpr int kStoryCast = 20;                   // IDs below it are the story's cast, met in a run
constexpr int kNormalLimit = 20, kSpLimit = 21;  // the top level of a tile, and of an SP tile with its cheat
constexpr int kHoldDelay = 15;                   // a held button steps again once held longer than this

// The description window: its resting top, its top while the extra characters are shown (the fifth row
// uncovered), the share of the distance it covers each frame, and its text.
constexpr double kWindowTop = 256, kWindowTopExtras = 320, kWindowEase = 4;
constexpr double kWindowRight = 480, kScreenW = 640, kScreenH = 360;
constexpr double kTextX = 5, kTextSep = 14, kTextWidth = 462;

// The right column.
constexpr double kColumnX = 480;
constexpr double kCheatsTop = 96, kCheatsBottom = 264;
constexpr double kCheatX = 490, kCheatY = 106, kCheatStep = 17;
constexpr double kSettingsRight = 592, kSettingsTop = 264, kSettingsBottom = 328;
constexpr double kListTop = 32, kListBottom = 320, kListStripBottom = 328, kRowH = 24, kRowW = 144;
constexpr double kStartTop = 328;

constexpr int kFadeFrames = 30;

// The set buttons by role: the list toggle, the four bulk changes and the start.
constexpr int kSetButtonRoles[] = {0, 1, 2, 3, 4, 7};
// The corner of a set button of that role.
std::array<double, 2> set_button_corner(int role);
// The corner of a tile's slot; the tile's reference point is kFaceSize below it.
std::array<double, 2> slot_corner(int id);

// [title, description] of each challenge, in ID order.
const std::vector<std::array<std::string, 2>>& challenge_table();
// The label of each cheat toggle, toggle i flipping slot i of global::Cheats.
const std::vector<std::string>& cheat_names();
// True when the records file has unlocked the ID.
bool unlocked(int id);
// True for the IDs that take level 21 while the SP cheat is on.
bool sp_character(int id);
// What a tile whose ID is not unlocked says when hovered.
std::string locked_text(int id);
// Reads the tables (once per process).
void load_custom_night_tables();

}  // namespace game::custom_night
