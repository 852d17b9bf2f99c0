// The document folder of the ultimate route's fifth night, in room TillwickRoom: two seconds of empty
// screen with a child's laugh, then a folder rises from below and its front cover opens by itself at
// frame 60. The player turns its ten leaves one at a time (right forward, left back): the front cover, a
// covering letter, three picture leaves, four leaves of log entries (the log sides in the salvage
// sheet's font, recoloured to four blue-greys) and the back cover. Each leaf folds about the spine at
// x 320 and eases over about a second. Turning past the back cover bumps, the folder drops out of view
// in about 17 frames and the bear's monologue takes over in the same room.
#pragma once

#include <string>
#include <vector>

#include "runtime/instance.h"

namespace game {

class oTillwickCutscene : public rt::Instance {
  NG_OBJECT(oTillwickCutscene, rt::Instance)

 public:
  static constexpr int kTexts = 15;
  static constexpr int kLeaves = (kTexts + 1) / 2 + 2;  // 10
  static constexpr int kLeaving = kLeaves;              // CurrentPage once past the back cover
  static constexpr int kCoverOpens = 60;                // Frame of the cover's own turn
  static constexpr double kBelowScreen = 360;

  int Frame = -120;
  double Offset = kBelowScreen;
  int CostFont = -1;  // the salvage sheet's font (shared, not owned)
  std::vector<std::string> TextArray = std::vector<std::string>(kTexts);
  std::vector<double> PageTurn = std::vector<double>(kLeaves, 0.0);
  int CurrentPage = 0;
  NG_FIELDS(Frame, Offset, CurrentPage, PageTurn)
  NG_READ_FIELDS(CostFont, TextArray)

  // A text drawn on a leaf: its index in TextArray, where it starts, its horizontal scale and its font.
  struct LeafText {
    int index = -1;
    double x = 0, y = 0, xscale = 1;
    bool log = false;  // in CostFont through the recolour; else the letter's font
  };
  // What leaf i shows at its turn now: its sprite, frame and horizontal scale (1 unturned, -1 turned), and
  // the texts on the side that faces the reader.
  struct Leaf {
    int sprite = -1, frame = 0;
    double xscale = 1;
    std::vector<LeafText> texts;
  };
  Leaf leaf(int i) const;
  // Draws leaf i at its turn now.
  void draw_page(int i) const;

  void on_create() override;
  void on_draw() override;
};

// The folder's fifteen texts: the letter at 0, nothing at 1 to 7, the log sides at 8 to 14.
const std::vector<std::string>& folder_texts();

// Reads the texts and registers the type.
void register_tillwick_cutscene();

}  // namespace game
