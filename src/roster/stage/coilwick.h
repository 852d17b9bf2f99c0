// Coilwick (ID 20): walks a route of five cameras toward the left door while nobody watches him; the
// flashlight on his camera pushes him back a stage, and in the doorway only the shut left door holds him.
#pragma once

#include <string>

#include "foundation/animatronic_ids.h"
#include "roster/contract.h"

namespace game {

// The stops of the route (0 to 4), then the attack.
enum class CoilwickStage : int { PartsAndService, Showroom, DiningArea, StaffHallway, Doorway, Kill };

}  // namespace game

namespace rt {

// A route stage reads and writes as its number, the attack as the text "Kill".
template <>
struct ValueTraits<game::CoilwickStage> {
  static Value to(const game::CoilwickStage& v);
  static bool from(const Value& v, game::CoilwickStage& out, std::string& err);
};

}  // namespace rt

namespace game {

class oCoilwick : public RosterObject {
  NG_OBJECT(oCoilwick, RosterObject)
  oCoilwick() : RosterObject(anim::Coilwick) {}

  CoilwickStage Stage = CoilwickStage::PartsAndService;
  double WaitTime = 90;  // frames to the next stage, recomputed every frame
  int CurrentCam = 8;    // the camera he stands on
  NG_FIELDS(Stage, WaitTime, CurrentCam)

  // The route stop he stands at (0 to 4), -1 while he attacks.
  int stop() const;
  void on_end_step() override;

 protected:
  void reset() override;
  void tick() override;
  void draw_art() override;

 private:
  // Static on the camera left, the sound and camera of the new stop, a new wait factor.
  void move_to(int stop);
};

}  // namespace game
