// Jollock Skarvo (ID 28): keeps a showtime on a cardboard cutout seen on camera 2; when the night's clock
// reaches it the right door must be shut.
#pragma once

#include <array>

#include "foundation/animatronic_ids.h"
#include "roster/contract.h"

namespace game {

class oJollockSkarvo : public RosterObject {
  NG_OBJECT(oJollockSkarvo, RosterObject)
 public:
  // Showtimes lie on the quarter hours from 12:15 to 6:45.
  static constexpr double kEarliest = 15, kLatest = 405, kQuarter = 15;

  oJollockSkarvo() : RosterObject(anim::JollockSkarvo) {}

  bool Initialize = true;  // the first showtime has yet to be set
  double Showtime = 360;   // game minutes since 12 AM of the next show
  NG_FIELDS(Initialize, Showtime)

  // Moves the showtime on by 1440 / (level + 10) minutes times a factor 0.75 to 1.25, to the nearest
  // quarter hour, within 15 to 405.
  void delay_showtime();
  // The cutout's frames for the showtime: the board, the hour (5 for 12, 6 for 1 ...), the quarter's
  // minutes (1 for :00 to 4 for :45).
  std::array<int, 3> cutout_frames() const;

 protected:
  void tick() override;
  void draw_art() override;
};

}  // namespace game
