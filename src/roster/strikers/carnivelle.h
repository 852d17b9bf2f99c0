// Carnivelle (ID 26, the object oBaby) and her minions: once her level is above 0 she scatters that
// many oWumbit over the 32 places of the eight cameras; each is clicked away on the raised monitor, and
// at 6 AM she strikes while any remain. Camera 7 shows her with a counter of those left.
#pragma once

#include <vector>

#include "roster/contract.h"

namespace game {

class oBaby : public RosterObject {
  NG_OBJECT(oBaby, RosterObject)
 public:
  oBaby();

  static constexpr int kPlaces = 32;        // 4 on each of the eight cameras
  static constexpr int kCounterCamera = 7;  // where she sits with the counter

  bool Initialize = true;  // the minions are still to be placed
  int WumbitsLeft = 0;
  NG_FIELDS(Initialize, WumbitsLeft)

 protected:
  void reset() override;
  void tick() override;
  void draw_art() override;
  bool strikes_at_6AM() override { return WumbitsLeft > 0; }
  void release() override;

 private:
  void place_minions();
};

// One minion on a place of a camera, clicked away through the monitor's pointer against its own shape.
class oWumbit : public rt::Instance {
  NG_OBJECT(oWumbit, rt::Instance)
 public:
  int Camera = 1;  // 1 to 8
  int BabID = 0;   // its place 0 to 3 on that camera
  NG_FIELDS(Camera, BabID)

  void on_draw() override;

  // The frame of sWumbits that shows it.
  int frame() const { return (Camera - 1) * 4 + BabID; }
};

// The frames of sWumbitCounter that show n minions left, in drawing order: the plate, the tens digit from
// 10 on (frame 1 or 2), the ones digit (frame 3 to 12).
std::vector<int> wumbit_counter_frames(int n);

}  // namespace game
