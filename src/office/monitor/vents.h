// The vent map of the monitor: fifteen cells of the vent shaft (five columns, three rows), the audio lure
// the guard places on one of them, one crawler mark a sixth of a second, and the salvage boss's wires,
// whose heads are ensnared by a click on their cell.
#pragma once

#include <array>
#include <vector>

#include "runtime/instance.h"

namespace game {

class oCameraUI;
class oSalvage_VentCrawler;
class VentCrawler;

// The grid: columns -2 (left) to 2 (right), rows -1 (far, top of the map) to 1 (near); row 2 is the office.
constexpr int kVentMinX = -2, kVentMaxX = 2, kVentMinY = -1, kVentMaxY = 1;
// The lure's place while none is set: off the grid, next to no cell.
constexpr int kNoLureX = -99, kNoLureY = 99;

// Where cell (vx, vy) stands, from the monitor origin.
struct VentSpot {
  double x, y;
};
VentSpot vent_cell_spot(int vx, int vy);

class oVentButton : public rt::Instance {
  NG_OBJECT(oVentButton, rt::Instance)

  std::vector<int> ButtonID{0, 0};  // [X, Y], set by the monitor after creation
  double BaseY = 0;
  double Timer = 0;  // 0 up to 1 and round again, one cycle a second
  NG_FIELDS(ButtonID, BaseY)
  NG_READ_FIELDS(Timer)

  void on_create() override;
  void on_step() override;
  void on_draw() override;

  int cell_x() const { return ButtonID.size() > 0 ? ButtonID[0] : 0; }
  int cell_y() const { return ButtonID.size() > 1 ? ButtonID[1] : 0; }

 private:
  void clicked();
  void draw_wires();
  void draw_crawler_marks();
  int frames_ = 0;  // frames into the current second; Timer is frames_ / 60
};

// One piece of a wire as a cell draws it.
struct WirePiece {
  int cell_x = 0, cell_y = 0;  // the cell it lies in
  int kind = 0;                // 0 the head, 1 straight, 2 a corner
  int rotation = 0;            // degrees
  int frame = 1;               // of the wire sheet: 0 the vanishing head, 1 head, 3 straight, 5 corner
};
// The pieces of a wire along its path (from its entry above the grid to its head), in path order.
std::vector<WirePiece> wire_pieces(const std::vector<std::array<int, 2>>& path, bool vanishing);

// The pieces a salvage-boss wire shows this frame: its Path's pieces, none while its vanishing blinks
// it off (the odd runs of four frames of VanishFrame).
std::vector<WirePiece> shown_wire_pieces(const oSalvage_VentCrawler& wire);

// The vent crawlers the map shows, each in its sixth of the second: display slot = index.
struct VentCrawlerSlot {
  int id;
  std::vector<VentCrawler*> (*instances)();  // the live instances of its type
};
const std::array<VentCrawlerSlot, 6>& vent_crawler_slots();

// A crawler's mark on the map: its slot (the mark's frame) and where it stands, from the monitor origin.
struct VentMark {
  int slot;
  double x, y;
};
// The marks of the crawler whose sixth of the second the timer (0 to 1) is in: each instance of its
// object still in the grid, when its level is above 0.
std::vector<VentMark> vent_crawler_marks(double timer);

// The monitor's create: the lure back to none and the fifteen cells, row by row, left to right.
void build_vent_grid(const oCameraUI& monitor);

void register_vents();

}  // namespace game

namespace global {

extern int AudioLureX;  // the lure's cell; kNoLureX, kNoLureY while none is set
extern int AudioLureY;

}  // namespace global
