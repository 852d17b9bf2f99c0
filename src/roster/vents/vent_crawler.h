// The vent crawlers' shared behaviour: the walk over the vent grid toward the office, the audio lure
// that catches them, the heater that drives them back, the office vents, the mask that sends them away,
// the attack, and their eyes in the vent opening. Each crawler type only sets its parameters.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "foundation/animatronic_ids.h"
#include "roster/contract.h"

namespace game {

// The office is the row past the grid's nearest; an office vent is reached from column -1 or 1 of row 1.
constexpr int kVentOfficeRow = 2;

// The six crawlers, in the order of their frames on the eye sheet sVentEyes.
inline constexpr std::array<int, 6> kVentEyeOrder = {anim::ToyZibbet, anim::WitheredVimsy, anim::BB,
                                                     anim::JJ,        anim::MrGorrum,      anim::Sinnet};

// What a crawler's row of the parameter table gives it; an ID without a row keeps these defaults.
struct VentCrawlerParams {
  double LureChance = 1;
  double MoveSpeed = 1;
  double HeaterSpeed = 1;
  std::vector<std::string> EnterSound{"sfxVentSqueak"};
  std::vector<std::string> LeaveSound{"sfxVentSqueak2"};
  std::vector<std::string> GlassesLines;
};
// The parameters of an ID.
const VentCrawlerParams& vent_crawler_params(int id);
// Reads the parameter table (once; start-up calls it before the first night).
void load_vent_crawler_params();

// The C++ base of every vent crawler (their type's parent is oVentParent).
class VentCrawler : public VentRosterObject {
 public:
  using Parent = VentRosterObject;

  int VentX = 0, VentY = -1;   // the cell; row 2 is the office
  int XTarget = 0;             // the column it heads for
  std::string Mode = "Vents";  // "Vents", "Office" (in an office vent) or "InOffice" (inside, harmless)
  double WaitTime = 0;         // frames between moves, worked out every frame
  double MaskTime = 0;         // mask frames the guard still owes before it leaves
  double HeaterHP = 1;         // pushed back a row when the heater wears it down to 0
  double LureChance = 1, MoveSpeed = 1, HeaterSpeed = 1;
  std::vector<std::string> EnterSound, LeaveSound, GlassesLines;
  bool SaidGlassesLine = false;
  int FaceSide = 0;                 // the office vent it is in: -1 left, 1 right
  double EyeDegree = 0;             // how much its eyes show in the vent opening, 0 to 1
  rt::InstanceId Eyes = rt::noone;  // the eyes, an office part
  rt::SoundId GorrumSound = -1;     // the ramble of the one that rambles, -1 for none
  int Funny = 0;                    // the rambler's answer to the Death Coin: 0 none, 1 asked, 2 answering
  NG_FIELDS(VentX, VentY, XTarget, Mode, WaitTime, MaskTime, HeaterHP, LureChance, MoveSpeed, HeaterSpeed,
            EnterSound, LeaveSound, GlassesLines, SaidGlassesLine, FaceSide, EyeDegree, Eyes, GorrumSound,
            Funny)

  // A new column to head for: a step of up to two columns, or on row 1 the office vent on its side.
  void DecideTarget();
  // On row 1, turns to the other office vent when the one it heads for has a crawler in it.
  void CheckOccupiedVents();
  // The rumble of its crawling, louder the nearer its row.
  void VentSound(double extra_gain);
  // True while it stands on the audio lure's cell.
  bool on_lure() const;

 protected:
  explicit VentCrawler(int id);

  // The crawler's own start values, after the shared ones and its table row.
  virtual void set_up() {}
  // One move through the grid when its wait is over.
  virtual void move();
  // True when the mask never sends it away.
  virtual bool ignores_mask() const { return false; }
  // True when it moves on at once from the lure's cell.
  virtual bool hurries_off_lure() const { return false; }
  // The clip it says on reaching the office vent.
  virtual std::string enter_clip();
  // The attack time in the office vent. True when it attacked: the instance is gone, return at once.
  virtual bool office_attack();
  // A frame inside the office ("InOffice"). True when it attacked.
  virtual bool in_office() { return false; }

  // Back into the vents at a random column of row -1, with nothing paid.
  void back_to_vents();
  // Plays a clip by name with reverb, placed at (dx, dy) from the listener; the playing sound or -1.
  static rt::SoundId say(const std::string& clip, double dx, double dy, double gain = 1, double size = 1,
                         double mix = 0.2, int special_bus = -1);

 private:
  void reset() final;
  void tick() final;
  void release() override;
  void vents_frame();
  bool office_frame();
  void leave();
  void place_eyes();
};

// Every vent crawler in the room, in creation order.
std::vector<VentCrawler*> vent_crawlers();

}  // namespace game
