// The location intro screen of room MinigameStartup: a boot animation of coloured stripes (181 frames),
// then the location's number and name over a picture of two buildings while the guard walks from one to
// the other (300 frames), and in its 481st frame the night's location room MinigameMaze_1 to _5. It takes
// no input, cannot be skipped or paused, and destroys every wipe it finds at its start, so the wipe's
// sweep-out is never seen over it.
//
// The whole screen is drawn in the handheld's four base colours through shRecolor, mapped to row
// night - 1 of the palette table. The run's night picks the name, the palette, the right-hand building
// and the room; a night outside 1 to 5 (an edited run file) counts as the nearest of them and a custom
// night as night 1, so the tables are never read past their ends.
#pragma once

#include <string>
#include <vector>

#include "foundation/palettes.h"
#include "runtime/instance.h"

namespace game {

class oMinigameStartup : public rt::Instance {
  NG_OBJECT(oMinigameStartup, rt::Instance)

 public:
  static constexpr int kLocations = 5;
  // The stripe phase's last frame, the title phase's frame that changes room.
  static constexpr int kStripeFrames = 180, kTitleFrames = 300;
  // The title phase: when the jingle plays and the greeting starts typing, and its letters' pace.
  static constexpr int kJingleFrame = 60, kLetterFrames = 8;

  int Frame = 0;        // frames of the current phase
  bool Startup = true;  // the stripe phase
  NG_FIELDS(Frame, Startup)

  std::vector<int> BlockLengths{640};      // the stripes' lower edges, top to bottom
  std::vector<std::string> LocationNames;  // by night - 1
  std::vector<std::vector<int>> Palettes;  // rows 0 to 4 of the palette table, by night - 1
  int Sprite = -1;                         // the walking guards, four frames a guard
  NG_READ_FIELDS(BlockLengths, LocationNames)

  void on_create() override;
  void on_draw() override;
  void on_clean_up() override;

  // The run's night as a location, 1 to 5.
  static int location();

 private:
  void draw_stripes(const PaletteRow& row);
  void draw_title(int night, const PaletteRow& row);
};

// Registers the intro screen, its art and its table.
void register_minigame_startup();

}  // namespace game
