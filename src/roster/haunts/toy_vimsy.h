// Toy Vimsy (ID 8) and its cupcakes: while the monitor is up it picks an office spot, and as the monitor
// comes down it may set a blinking cupcake there; a click knocks the cupcake away, else when its count
// runs out Toy Vimsy attacks from the cupcake's side.
#pragma once

#include <string>

#include "foundation/animatronic_ids.h"
#include "office/view/office_box.h"
#include "roster/contract.h"

namespace game {

// One of the office spots a cupcake is placed at: its flat position and the side its attack comes from.
struct CupcakeSpot {
  double x = 0, y = 0;
  int side = 0;
};
// Spots 1 to 5 (a spot outside them reads as spot 3).
const CupcakeSpot& cupcake_spot(int spot);
// Reads the spots' table (once; start-up calls it).
void load_cupcake_spots();

class oToyVimsy : public RosterObject {
  NG_OBJECT(oToyVimsy, RosterObject)
 public:
  static constexpr double kCooldown = 15;

  oToyVimsy() : RosterObject(anim::ToyVimsy) {}

  int CupcakePosition = 0;  // 0 none chosen, else the spot 1 to 5 chosen while the monitor was up
  double Cooldown = 0;      // seconds before the next cupcake may be placed
  NG_FIELDS(CupcakePosition, Cooldown)

  // A cupcake's count has run out: the attack from its side. The attack destroys Toy Vimsy and with it
  // every cupcake (a beartrap's block makes a fresh Toy Vimsy), so the cupcake must not touch itself after.
  bool cupcake_strike(int side) { return attack(side); }

 protected:
  void tick() override;
  void release() override;

 private:
  int choose_spot() const;
};

// A cupcake on an office spot, an office part drawn on "InFrontOf_Wall".
class oCupcake : public oOfficeSprite {
  NG_OBJECT(oCupcake, oOfficeSprite)
 public:
  double DeathTimer = 15;     // seconds left; -99 once it has struck
  std::string Mode = "Wait";  // "Wait", or "Fadeout" once knocked away
  int BlinkFrames = 0;        // frames left of a blink; below 0 the frames since the last one, negated
  int Side = 0;               // -1 left, 0 front, 1 right, from its x
  NG_FIELDS(DeathTimer, Mode, BlinkFrames, Side)

  void on_create() override;
  void on_step() override;
};

}  // namespace game
