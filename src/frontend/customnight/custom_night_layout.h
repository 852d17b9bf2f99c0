// Where the custom-night menu's pieces sit on its 640x360 screen, and the tables its pieces share: the
// challenges with their presets, the cheat toggles' labels, the night lengths, the music entries, the SP
// characters and the menu's own texts.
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

// A set button is 32 high: the list toggle and the start span the column, the bulk changes half of it.
constexpr double kSetButtonH = 32, kSetButtonW = 80, kSetButtonWideW = 160;
constexpr double kSetLabelX = 6, kSetLabelY = 6;  // the label's offset from the button's corner

// A cheat toggle's box (its origin the top-left corner, its press area the box) and its label's offset.
constexpr double kCheatBox = 16, kCheatLabelX = 19, kCheatLabelY = -3;

// The selectors of the settings panel: where each stands, its size, its minus (x to x+16) and plus
// (x+88 to x+104) areas, and the right edge of its label.
constexpr double kSelectorX = 484, kLengthSelectorY = 271, kMusicSelectorY = 299;
constexpr double kSelectorW = 104, kSelectorH = 22, kSelectorButtonW = 16, kSelectorPlusX = 88;
constexpr double kSelectorLabelX = 82, kSelectorLabelY = 1;

// The challenge list: a row is drawn, and can be chosen, while its top lies within these bounds; its
// title's offset; the stickers' places (from the row's right edge, below its top) and the scroll step.
constexpr double kRowShownTop = 8, kRowShownBottom = 319;
constexpr double kRowTitleX = 6, kRowTitleY = 2;
constexpr double kLockStickerX = 3, kStickerY = 3, kClearedStickerFromRight = 21, kGradeStickerFromRight = 29;
constexpr double kScrollStep = 24;
constexpr double kListRight = 624;  // the scroll bar stands right of it

constexpr int kFadeFrames = 30;

// The set buttons' roles (their ButtonVal).
enum SetButtonRole : int {
  Challenges = 0,
  SetAll0 = 1,
  AddAll1 = 2,
  AddAll5 = 3,
  SetAll20 = 4,
  StartNight = 7
};
// The set buttons by role: the list toggle, the four bulk changes and the start.
constexpr int kSetButtonRoles[] = {Challenges, SetAll0, AddAll1, AddAll5, SetAll20, StartNight};
// The label of a set button of that role ("" for a role without one).
std::string set_button_label(int role);
// The corner of a set button of that role.
std::array<double, 2> set_button_corner(int role);
// The corner of a tile's slot; the tile's reference point is kFaceSize below it.
std::array<double, 2> slot_corner(int id);

// [title, description] of each challenge, in ID order.
const std::vector<std::array<std::string, 2>>& challenge_table();

// A challenge with its preset: the levels it sets (every other ID stays at 0), the cheats it switches on
// and the night's length in minutes.
struct ChallengePreset {
  std::string title, description;
  std::vector<std::array<int, 2>> levels;  // [ID, level]
  std::vector<int> cheats;                 // slots of global::Cheats
  int minutes = 6;
};
// Every challenge in ID order.
const std::vector<ChallengePreset>& challenge_presets();
// The challenge of that title, or null.
const ChallengePreset* challenge_preset(const std::string& title);

// A night length of the night-length selector: its label and the clock's speed-up.
struct NightLength {
  std::string label;
  double speedup = 1;
};
// The lengths in order, entry i lasting i + 1 minutes.
const std::vector<NightLength>& night_lengths();

// An entry of the music selector: its label, its track's sound name ("" for the office's own choice) and
// the unlock flag it waits for (-1: always there).
struct MusicEntry {
  std::string label;
  std::string track;
  int unlock = -1;
};
// Every entry in order, those that wait for an unlock included.
const std::vector<MusicEntry>& music_entries();
// The label of each cheat toggle, toggle i flipping slot i of global::Cheats.
const std::vector<std::string>& cheat_names();
// True when the records file has unlocked the ID.
bool unlocked(int id);
// True for the IDs that take level 21 while the SP cheat is on.
bool sp_character(int id);
// What a tile whose ID is not unlocked says when hovered.
std::string locked_text(int id);
// One of the menu's own texts by its key ("" for an unknown key).
std::string menu_text(const std::string& key);
// Reads the tables (once per process).
void load_custom_night_tables();

}  // namespace game::custom_night
