// The extras menu's hub, oExtras: nine page tiles in a grid of three a row, wobbling, outlined under the
// pointer and scrolled by a bar, under a top bar with the back button and the hovered tile's
// description; the background's colours fading to the open page's and back; the entry bars. A click
// on a tile opens its page in front of the hub, which then takes no input and shrinks away until the
// page hands control back (see extras_page.h).
#pragma once

#include <string>
#include <vector>

#include "runtime/instance.h"

namespace game {

// One tile of the hub (extras/data/extras_tiles.json).
struct ExtrasTile {
  enum class Shown { Always, BossMenu, BuildingViewer };
  std::string title, desc;
  std::string page;     // the page object's type name
  double x = 0, y = 0;  // where the page is created
  int nearer = 0;       // how many depths nearer than the hub
  Shown shown = Shown::Always;
};
// The nine tiles in grid order.
const std::vector<ExtrasTile>& extras_tiles();

// One row of the background colours: the gradient's two colours and the tint of the picture over it.
struct ExtrasColours {
  int left = 0, right = 0, main = 0;
};
// Row 0 for the hub, row i + 1 for the page of tile i (extras/data/extras_colours.json).
const std::vector<ExtrasColours>& extras_colours();

class oExtras : public rt::Instance {
  NG_OBJECT(oExtras, rt::Instance)

  double Timer = 0;              // the wobble's phase in degrees, 4 a frame
  double TileSize = 0;           // the tiles' size, which also slides the top bar in
  bool Active = true;            // takes input; false while a page is open
  double TransitionPercent = 1;  // the entry bars' height share
  std::vector<std::string> OptionTitles, OptionDescs;
  int PrevColor = 0, CurColor = 0;  // the colour rows faded from and to
  double ColorTrans = 0;            // how far that fade has gone
  bool WaitToGoBack = false;        // a page was opened: fade back to the hub's colours once active again
  double BarOffset = 0;             // how far the grid is scrolled up (0 to one row)
  bool BarDragged = false;
  bool BossMenuUnlocked = false;        // the Boss Rematch tile is shown
  bool BuildingViewerUnlocked = false;  // the Building Viewer tile is shown (after the rematch tile)
  NG_FIELDS(Timer, TileSize, Active, TransitionPercent, OptionTitles, OptionDescs, PrevColor, CurColor,
            ColorTrans, WaitToGoBack, BarOffset, BarDragged, BossMenuUnlocked, BuildingViewerUnlocked)

  // The fields, both unlock flags, every sound stopped and the extras music started.
  void on_create() override;
  // The background colours: each channel between the two rows by the fade.
  void on_step() override;
  // The background: the gradient and the tinted picture over it, under everything the room draws.
  void on_draw_begin() override;
  // Tiles, top bar, scroll bar, the back button, the size and colour return, the wobble, the entry bars
  // and the colour fade, in that order.
  void on_draw() override;

  // How many tiles the grid shows: the first locked tile ends it.
  int tiles_shown() const;
  // Opens the page of tile i as its click does: every other page but the credits removed at once.
  void open_page(int i);
  // The colours shown now: the fade between PrevColor's row and CurColor's.
  ExtrasColours current_colours() const;

 private:
  std::string description_;  // the hovered tile's, for this frame's top bar
  ExtrasColours shown_;      // the background's colours of this frame
  void draw_tile(int i);
  void draw_top_bar();
  void take_scroll_bar();
  void take_back();
};

// Every page type the hub removes before opening a page (all but the credits page), for with().
const std::vector<rt::TypeInfo*>& extras_page_types();

// Reads the tables and registers the hub (once per process).
void register_extras_hub();

}  // namespace game
