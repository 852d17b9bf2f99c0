// The extras' boss rematch page, oExtras_Bosses: a panel sliding in from the left with the three bosses,
// their difficulties with the best score of each, the animatronic list's mode and Start Night; the chosen
// boss's portrait swaying on the right; the guard chooser dropping into the top right corner. Start Night
// sets up a custom night on the boss's route and enters the night's opening, or opens the custom picker,
// oExtras_Bosses_AnimatronicSelector, a window of the roster's buttons that must be picked to its quota.
#pragma once

#include <string>
#include <vector>

#include "extras/hub/extras_page.h"
#include "runtime/instance.h"

namespace game {

class oExtras_Bosses : public oExtrasPage {
  NG_OBJECT(oExtras_Bosses, oExtrasPage)

  int BossSelected = -1;                     // -1 none, else its row of the boss table
  int DifficultySelected = -1;               // -1 none, 0 Easy to 3 Lunatic, 4 the boss's fifth choice
  int AnimatronicSelected = 0;               // the list's mode: 0 Default, 1 Random, 2 Custom
  int Portrait = -1, PreviousPortrait = -1;  // sprites; -1 none
  double ImageSize = 0, PreviousImageSize = 0;
  double Frame = 0;  // drives the portrait's sway
  NG_FIELDS(BossSelected, DifficultySelected, AnimatronicSelected, Portrait, PreviousPortrait, ImageSize,
            PreviousImageSize, Frame)

  // The portraits' pictures loaded; the guard chooser made above the top right corner.
  void on_create() override;
  // The pictures let go; the chooser removed.
  void on_clean_up() override;
  // The panel, the boss buttons, the difficulty rows with their scores, the list's mode, Start Night,
  // the size, the back check and the removal.
  void on_draw() override;
  // The portraits, over everything the room draws.
  void on_gui() override;

  // The mode buttons are drawn and take clicks once a difficulty is chosen for a boss whose fight reads
  // the list on that difficulty.
  bool list_mode_shown() const;
  // Sets the run up for the rematch and leaves for the night's opening, or opens the custom picker.
  void start_night();

 private:
  rt::InstanceId chooser_ = rt::noone;
  void draw_bosses(double o);
  void draw_difficulties(double o);
  void draw_list_modes(double o);
};

class oExtras_Bosses_AnimatronicSelector : public oExtrasPage {
  NG_OBJECT(oExtras_Bosses_AnimatronicSelector, oExtrasPage)

  std::vector<int> AnimatronicList;        // the grid's IDs in display order
  std::vector<bool> SelectedAnimatronics;  // by grid place
  int AnimatronicQuota = 0;                // how many must be picked
  NG_FIELDS(AnimatronicList, SelectedAnimatronics, AnimatronicQuota)

  // The grid's order, nothing picked, the quota from the difficulty and route just set.
  void on_create() override;
  // The window, the grid of picks, Confirm, the back check and the size.
  void on_draw() override;

  // How many more must be picked.
  int picks_left() const;
  // The picked IDs in display order.
  std::vector<int> picked() const;
};

// The best score of a boss (its row of the boss records) on a difficulty as its row shows it: "-" for
// none, a fight time as a timer with hundredths, a score as a whole number.
std::string rematch_best_score(int boss, int difficulty);

// Reads the rematch tables and registers the page and the picker (once per process).
void register_boss_rematch();

}  // namespace game
