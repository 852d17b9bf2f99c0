// The extras' trophies page, oExtras_Trophies: the 47 trophies as a wobbling grid of tiles, seven to a row,
// beside a panel that slides in from the left with the count and, for the tile under the pointer, its
// title, tier and description. The 42 regular trophies always have a tile (a faint face while not
// earned); the forbidden ones get a tile in the last row only once earned, packed from its left end.
// Hovering a tile clears its "new" badge. The page only reads the trophies; get_trophy grants them.
#pragma once

#include <string>
#include <vector>

#include "extras/hub/extras_page.h"
#include "runtime/reflect.h"

namespace game {

// One trophy as the page shows it: its description, whether that shows before the trophy is earned
// (worked out when the page opens), and the face (an animatronic ID) that marks its tile until then.
struct TrophyDisplay {
  std::string Desc;
  bool Display = false;
  int Icon = 0;
};

// The tier label after a trophy's title (" (BRONZE)" to " (FORBIDDEN)").
std::string trophy_tier_label(int id);

class oExtras_Trophies : public oExtrasPage {
  NG_OBJECT(oExtras_Trophies, oExtrasPage)

  double Timer = 0;     // the wobble's phase in degrees, 4 a frame
  double YOffset = 56;  // the grid's scroll: 56 at the top, 0 with the last row in view
  int TrophyAmount = 47;
  std::vector<TrophyDisplay> Trophies;  // by trophy ID
  int TrophiesNum = 0;                  // regular trophies earned, counted at opening
  int ForbiddenTrophiesNum = 0;         // forbidden trophies earned, counted at opening
  int CurrentX = 0, CurrentY = 0;       // the next tile's cell while drawing
  NG_FIELDS(Timer, YOffset, TrophyAmount, TrophiesNum, ForbiddenTrophiesNum, CurrentX, CurrentY)
  NG_READ_FIELDS(Trophies)

  // The records with their conditions and the two counts.
  void on_create() override;
  // The panel, the scroll, the size, the tiles with the hover text, the wobble, close and the removal.
  void on_draw() override;

  // The panel's title strip: "Trophies: n/42", then " (+m)" when a forbidden one is earned.
  std::string count_text() const;
  // The grid's rows: seven once a forbidden trophy is earned, else six.
  int rows() const;
  // The text the panel shows while trophy id is hovered.
  std::string hover_text(int id) const;

 private:
  void draw_panel(double p);
  void draw_tile(int id, double p);
};

// Reads the trophy records and registers the page (once per process).
void register_trophies_page();

}  // namespace game

namespace rt {

// A trophy's display record as the harness shows it; read only.
template <>
struct ValueTraits<game::TrophyDisplay> {
  static Value to(const game::TrophyDisplay& t) {
    ValueStruct s;
    s["Desc"] = Value(t.Desc);
    s["Display"] = Value(t.Display);
    s["Icon"] = Value(t.Icon);
    return Value(std::move(s));
  }
  static bool from(const Value&, game::TrophyDisplay&, std::string& err) {
    err = "a trophy record is read only";
    return false;
  }
};

}  // namespace rt
