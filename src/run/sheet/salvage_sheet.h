// The salvage sheet: a paper form that slides up from the bottom of the screen while a salvage scene
// runs. Its stats page (PageMode 0) shows an animatronic's model name, risk of injury, defense type and
// salvage value with the guard's 1 % cut, and a check mark when the records hold it as unlocked; its
// description page (PageMode 1) shows the model name, the mechanics text and a prompt that the dialogue
// box answers.
//
// A scene shows a sheet by creating one (at (x, 360), depth 256) and setting ID, and PageMode for the
// description page, in the same action; it dismisses sheets by setting Delete on all of them, and
// nothing else removes one. Each frame the sheet eases toward the top of the screen, toward the bottom
// while a dialogue box waits out a page delay (HidePage), and once Delete is set it sinks and is
// destroyed. It reads no input and draws in post-draw into the UI surface, never clearing it.
//
// The sheet placed in room SalvageResults ends the salvage visit at its creation: the next night, the
// run saved with the night's title card as its start room, and the room changed to it.
#pragma once

#include <optional>
#include <string>

#include "roster/salvage_data.h"
#include "runtime/instance.h"

namespace game {

class oSalvageSheet : public rt::Instance {
  NG_OBJECT(oSalvageSheet, rt::Instance)

 public:
  // Where the sheets start and where they rest; the sheet sinks or rises a fifth of the way a frame.
  static constexpr double kBelowScreen = 360, kTop = 0, kEaseShare = 5;

  int ID = 0;        // the animatronic shown, a row of SalvageStats
  int PageMode = 0;  // 0 the stats page, 1 the description page
  bool Delete = false;
  bool HidePage = false;  // set each frame: a dialogue box is waiting out a page delay
  NG_FIELDS(ID, PageMode, Delete, HidePage)

  game::SalvageStats SalvageStats;  // the rows of IDs 0 to 46, read at creation
  int CostFont = -1;                // the sheet's font (shared by every sheet)

  void on_create() override;
  void on_post_draw() override;

  // The stats page's value line and the cut line below it, as the sheet writes them: "$" and the
  // value, then "(YOUR CUT: $" and 1 % of it; for the scraps and Quillon the value already cut and no
  // cut line. Both empty for an ID the salvage table lacks.
  struct ValueLines {
    std::string value, cut;
  };
  ValueLines value_lines() const;

 private:
  void draw_stats(bool known_id) const;
  void draw_description(bool known_id) const;
  std::optional<int> reported_id_;  // the unknown ID last written to the debug output
};

// The sheet's own proportional font from sSalvageSheet_Font, with no space between glyphs; built on first
// use and shared by every sheet and every other screen that writes in the sheet's hand.
int salvage_sheet_font();

// A money amount as the sheets write it: at least one digit before the point and two after ("1100.00",
// "-1.00", "0.00"), without the dollar sign.
std::string sheet_money(double dollars);

// Registers the sheet, its art and its fields.
void register_salvage_sheet();

}  // namespace game
