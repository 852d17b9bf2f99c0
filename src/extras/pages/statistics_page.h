// The extras' statistics page, oExtras_Statistics: a window that eases down from above with six tabs over
// the records file's counters. General lists the play time, the record holders, the best run, the
// minigames' high scores and the completion summary with the game's total (which grants the 100% trophy);
// Deaths, Salvages, Minigames and Upgrades are bar charts, one row per character, game or upgrade, shown
// rows first by count; Endings is the table of completed runs by difficulty and route, without the
// columns no run has reached. The rows are built when the page opens or a tab is clicked; a frame only
// draws them into the content surface, over a pale copy of what lies behind the window.
#pragma once

#include <string>
#include <vector>

#include "extras/hub/extras_page.h"
#include "runtime/reflect.h"

namespace game {

// The statistics' pages, in tab order.
enum class StatsPage : int { General = 0, Deaths, Salvages, Minigames, Upgrades, Endings };
constexpr int kStatsPageCount = 6;

// One row of a statistics page. General: Cells holds [label, value]; Endings: its cells (a separator row
// one cell of hyphens), Numbers telling which cells are whole numbers. The bar pages: CharID (an
// animatronic ID, 56 for the overheat row; a minigame index; an upgrade ID), Count (deaths, salvages,
// tokens earned, times bought), Name (minigames and upgrades) and Hide (shown as "???").
struct StatsRow {
  StatsPage Page = StatsPage::General;
  std::vector<std::string> Cells;
  std::vector<bool> Numbers;
  int CharID = 0;
  double Count = 0;
  std::string Name;
  bool Hide = false;
};

// "a/b (p%)" with p = floor(100 a / b).
std::string completion(double a, double b);
// The game's total completion before flooring: the endings seen weigh 50, the animatronics found, the
// gallery, the minigames, the trophies and the challenges 10 each.
double total_completion();

// The rows of a page from the records, with the content's height and, on the bar pages, the largest count
// (at least 1). Building the General page grants the 100% trophy when the total reaches 100.
struct StatsBuild {
  std::vector<StatsRow> rows;
  double text_height = 0;
  double max_value = 1;
};
StatsBuild build_stats(StatsPage page);

class oExtras_Statistics : public oExtrasPage {
  NG_OBJECT(oExtras_Statistics, oExtrasPage)

  double WindowOffset = -360;  // the whole window's height offset: 0 in place, -360 above, 360 below
  int StatsMenu = 0;           // the page shown (StatsPage)
  int StatSurf = -1;           // the 612 x 324 content surface; -1 none
  std::vector<StatsRow> StatsArray;
  double MenuScroll = 0;  // how far the content is scrolled up
  bool BarHeld = false;   // the scroll thumb is dragged
  double TextHeight = 0;  // the content's full height
  double MaxValue = 1;    // a bar of this count is full length
  NG_FIELDS(WindowOffset, StatsMenu, MenuScroll, BarHeld, TextHeight, MaxValue)
  NG_READ_FIELDS(StatSurf, StatsArray)

  // Page 0's rows (which may grant the 100% trophy), at the top.
  void on_create() override;
  // The content surface and the rows' layer freed.
  void on_clean_up() override;
  // The content, the window, the tabs, the content panel, the scroll bar, close, the slide and the
  // scroll's debug line, in that order.
  void on_draw() override;

  // Rebuilds page i and scrolls it back to the top.
  void get_stats(int page);

 private:
  // The rows drawn on clear, kept while nothing they show changes: the rows built (rows_built_ counts the
  // builds), the scroll and the play time.
  int rows_surf_ = -1;
  long rows_built_ = 0, rows_drawn_ = -1;
  double scroll_drawn_ = -1;
  std::string playtime_drawn_;
  void draw_content();
  void draw_general(const std::string& playtime);
  void draw_bars();
  void draw_endings();
  void draw_tabs();
};

// Reads the statistics' labels and registers the page (once per process).
void register_statistics_page();

}  // namespace game

namespace rt {

// A row as the harness shows it; read only: the cells of a General or Endings row, the record of a bar
// row under its page's name for the count.
template <>
struct ValueTraits<game::StatsRow> {
  static Value to(const game::StatsRow& r);
  static bool from(const Value&, game::StatsRow&, std::string& err) {
    err = "a statistics row is read only";
    return false;
  }
};

}  // namespace rt
