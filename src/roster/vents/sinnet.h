// Sinnet: the crawler that walks away from the audio lure, never stands on it, and ignores the mask.
#pragma once

#include "roster/vents/vent_crawler.h"

namespace game {

// One step through the vents: columns right, rows nearer the office (down).
struct VentStep {
  int dx = 0, dy = 0;
  bool operator==(const VentStep&) const = default;
};
// Sinnet's step from a cell with the lure at another: away from the lure, into the office from the mouth
// of an office vent, at random when the lure is put on its own cell.
VentStep sinnet_step(int vx, int vy, int lure_x, int lure_y);

class oSinnet : public VentCrawler {
  NG_OBJECT(oSinnet, VentCrawler)
  oSinnet();

 protected:
  void set_up() override;
  void move() override;
  bool ignores_mask() const override { return true; }
  bool hurries_off_lure() const override { return true; }
};

}  // namespace game
