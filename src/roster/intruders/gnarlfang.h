// Gnarlfang (ID 36): each raise of the monitor rolls its chance; after a success it bursts into the office
// on the next lowering and leans over the desk with a blinking illusion disc. Any left click while it is in
// the office dispels it (it throws its plush and fades, tokens are paid); too slow a click and it kills.
#pragma once

#include <string>
#include <vector>

#include "foundation/animatronic_ids.h"
#include "roster/contract.h"
#include "runtime/assets.h"

namespace game {

inline const rt::SpriteRef sGnarlfang_IllusionDisc{"sGnarlfang_IllusionDisc"};
inline const rt::SpriteRef sGnarlfang_Plushie{"sGnarlfang_Plushie"};

class oGnarlfang : public RosterObject {
  NG_OBJECT(oGnarlfang, RosterObject)
 public:
  oGnarlfang() : RosterObject(anim::Gnarlfang) {}

  bool InOffice = false;      // it stands in the office
  bool WaitToAttack = false;  // a roll succeeded; it enters on the next lowering
  bool RollFailed = true;     // a roll failed; none again until the monitor is down
  bool Despawning = false;    // the 60 frames after a dispel
  double Reach = 0;           // the lean over the desk (0 at entry, settling at 1.2)
  double ReachSpeed = 0;      // the change of Reach a frame
  int DiscPosition = 0;       // where the disc is held, 0 to 5, drawn at every entry
  // The office parts of a visit, oOfficeSprites (none between visits; dropped at a dispel while they fade).
  rt::InstanceId Disc = rt::noone, Hand = rt::noone, FrontArm = rt::noone, Head = rt::noone,
                 Torso = rt::noone, BackArm = rt::noone, Legs = rt::noone;
  rt::InstanceId Plushie = rt::noone;  // the plush thrown at a dispel
  double PlushieSpeed = 0;             // its fall a frame (up while negative)
  int PlushieImage = 0;                // its frame, 0 to 2
  NG_FIELDS(InOffice, WaitToAttack, RollFailed, Despawning, Reach, ReachSpeed, DiscPosition, PlushieSpeed,
            PlushieImage)
  NG_READ_FIELDS(Disc, Hand, FrontArm, Head, Torso, BackArm, Legs, Plushie)

  // Frames after a dispel (and at night start) before the first roll; a roll succeeds at 10 or below.
  static constexpr double kRestFrames = 300;
  static constexpr int kRollSuccess = 10;
  static constexpr double kDespawnFrames = 60;
  // The frames a guard has to click after its entry at a level: 300 at 0 to 120 at 20; one more kills.
  static double time_limit(int level);

  // True while an instance waits to enter or stands in the office (Golden Tobbin keeps out then).
  static bool busy_in_office();
  // True while an instance stands in the office (Mossby heads for the right door then).
  static bool in_office();

 protected:
  void reset() override;
  // The whole logic, once a frame in the draw handler, after every step of the frame.
  void tick() override;

 private:
  bool entry_blocked() const;
  void enter();
  void place_parts();
  void dispel();
  void fade_parts();
  void throw_plush();
  std::vector<rt::InstanceId*> body_parts();
  // The field holding the part of a rig row's key; null for another key.
  rt::InstanceId* part_of(const std::string& key);

  std::vector<rt::InstanceId> fading_;  // the body parts of a dispel, still fading
};

}  // namespace game
