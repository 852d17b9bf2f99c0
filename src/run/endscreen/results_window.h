// The run results window, oResultsWindow: the last screen of a run, opened by the end screens over
// themselves in room RunResults. It slides up from below the screen (a fifth of the way a frame) and
// shows the guard's face, every animatronic salvaged in the run, the owned upgrades' icons in greys,
// and the run's deaths, earnings and time. It updates the best-run records as it opens. Confirm, once
// it has arrived and while no wipe runs, closes the run for good: the songs fade, the run can no
// longer be continued, both files are written and the wipe leads to the closing scene in PFGCloser.
//
// A run may name an animatronic twice among its salvages (a visit resumed after a quit in its leaving
// wipe, or an edited file): the window shows each once, at its first place, and lays the grid out by
// the animatronics it shows.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "runtime/instance.h"

namespace game {

class oResultsWindow : public rt::Instance {
  NG_OBJECT(oResultsWindow, rt::Instance)

 public:
  static constexpr double kX = 95, kY = 82, kStartOffset = 360;

  double YOffset = kStartOffset;  // the slide: 360 at creation, shrinking to 0
  int DeathAmount = 0;            // the run's deaths on nights 1 to 6
  std::string EarningAmount;      // the run's earnings, two decimals
  std::string TimeAmount;         // the run's time as a timer
  int FaceSprites = -1;           // the guards' faces, owned
  std::vector<int> Salvaged;      // the run's salvages, each animatronic once, in order of first salvage
  NG_FIELDS(YOffset, DeathAmount, EarningAmount, TimeAmount)
  NG_READ_FIELDS(FaceSprites, Salvaged)

  // Where the icon of the index-th of count salvages goes, relative to the window.
  static std::array<double, 2> salvage_place(int index, int count);
  // Where the index-th of count upgrade icons goes, relative to the window.
  static std::array<double, 2> upgrade_place(int index, int count);
  // True once the window has arrived (YOffset rounds to 0) and confirm may close the run.
  bool arrived() const;

  // The amounts, the best records, the faces.
  void on_create() override;
  // The songs back to full gain and stopped; the faces deleted.
  void on_clean_up() override;
  // The slide, the window, confirm.
  void on_draw() override;

 private:
  void close_run();
};

// The pictures the results window and the closing scene will need (texture group EndOfRun), made a
// little at a time while the end screen shows, so that neither stalls its first frame. True once all
// are ready; call it every frame until then.
bool prefetch_end_of_run_pictures();
// Frees them once the closing scene is over.
void release_end_of_run_pictures();

void register_results_window();

}  // namespace game
