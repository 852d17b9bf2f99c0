// Skrindle: hangs on one camera at a time and moves on to another whenever the monitor is lowered; a
// sticky note on the office wall names its camera, and watching it for too long kills.
#pragma once

#include <vector>

#include "office/view/office_box.h"
#include "roster/contract.h"

namespace game {

class oSkrindle : public RosterObject {
  NG_OBJECT(oSkrindle, RosterObject)
 public:
  static constexpr int kIdleNote = 11;  // the sticky note's frame while it is not out

  std::vector<int> CamOrder;  // cameras 1 to 8 in its order; never camera 1 first
  int CamNum = 0;             // its place in CamOrder
  int CurrentCam = 0;         // the camera it is on; 0 at level 0
  bool WaitForFlip = false;   // the monitor has been up since it last moved
  double Exposure = 0;        // frames of being watched, decaying while not watched
  NG_FIELDS(CamOrder, CamNum, CurrentCam, WaitForFlip, Exposure)

  rt::Ref<oOfficeSprite> StickyNote;

  oSkrindle();

  // Frames of watching that kill at level ai: 180 - 6 x ai.
  static double exposure_limit(int ai) { return 180 - 6.0 * ai; }

 protected:
  void reset() override;
  void tick() override;
  void draw_art() override;
  void release() override;

 private:
  void move_on();
  void stop_garble();
  rt::SoundId garble_ = -1;
};

}  // namespace game
