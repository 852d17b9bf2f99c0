// The Phantoms: stand on several cameras, reshuffled whenever the monitor is lowered. Staring at one
// fills its aggression and the flashlight calms it; a full aggression throws the monitor down and plays
// the harmless phantom scare. They never kill.
#pragma once

#include <vector>

#include "roster/contract.h"

namespace game {

class oPhantoms : public RosterObject {
  NG_OBJECT(oPhantoms, RosterObject)
 public:
  static constexpr int kPhantomCount = 6;

  std::vector<int> CurrentCams;  // by camera 0 to 8: the phantom on it (0 none); entry 0 is always 0
  int AmountOfPhantoms = 0;      // phantoms 1 to this number are out
  double Aggro = 0;              // aggression of the phantom watched; never below -1
  int CurrentCam = 0;            // the camera last seen
  bool WaitForFlip = false;      // the monitor has been up since the last reshuffle
  NG_FIELDS(CurrentCams, AmountOfPhantoms, Aggro, CurrentCam, WaitForFlip)

  oPhantoms();

  // The eight-entry phantom list of the challenge chosen; two challenges also set the phantoms' level.
  static std::vector<int> get_phantom_list();
  // The phantoms out at level ai: floor(ai x 6 / 24 + 1), none at level 0.
  static int phantoms_at(int ai);
  // The phantom standing on camera cam, when it is out; 0 otherwise.
  int phantom_on(int cam) const;

 protected:
  void reset() override;
  void tick() override;
  void draw_art() override;

 private:
  void reshuffle();
  void scare();
};

// Reads the phantom lists (once; start-up calls it).
void load_phantom_lists();

}  // namespace game
