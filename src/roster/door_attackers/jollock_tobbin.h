// Jollock Tobbin (ID 27): calls out from one hall and strikes through a door once its attack line ends;
// half the time it strikes from the other hall (a feint, counted under ID 30), which its hand puppet,
// missing from the hall camera, gives away.
#pragma once

#include <string>
#include <vector>

#include "foundation/animatronic_ids.h"
#include "roster/contract.h"
#include "runtime/audio/audio.h"

namespace game {

// Jollock Tobbin's modes.
namespace jollock_mode {
inline const std::string kWaiting = "Waiting";
inline const std::string kHallway = "Hallway";
inline const std::string kAttacking = "Attacking";
}  // namespace jollock_mode

// Jollock Tobbin's line lists (the calls, the attack lines of a strike and of a feint, the lines when it
// is turned away), read from its data file.
struct JollockTobbinLines {
  std::vector<std::string> call, strike, feint, blocked;
};
const JollockTobbinLines& jollock_tobbin_lines();
// Reads the lists (once; start-up calls it).
void load_jollock_tobbin_lines();

class oJollockTobbin : public RosterObject {
  NG_OBJECT(oJollockTobbin, RosterObject)
 public:
  oJollockTobbin() : RosterObject(anim::JollockTobbin) {}

  std::string Mode = jollock_mode::kWaiting;  // Frame counts seconds in it
  int ActualSide = -1;                        // the side it attacks from; Side is the hall it calls from
  rt::SoundId VoiceClip = -1;                 // the attack line, playing or not
  NG_FIELDS(Mode, ActualSide, VoiceClip)

  // True when it will strike from the other hall than the one it calls from.
  bool feint() const { return Side != ActualSide; }
  // Seconds of "Waiting" (60 -> 20 by level, times RandomValue) and of "Hallway" (20 -> 8 by level).
  double wait_time() const { return by_level(60, 20) * RandomValue; }
  double hallway_time() const { return by_level(20, 8); }
  // The frame of sJollockTobbin it shows on the hall camera of Side (0 left with the puppet, 1 left
  // without, 2 right with, 3 right without); -1 while it shows nothing.
  int hall_frame() const;

 protected:
  void reset() override;
  void tick() override;
  void draw_art() override;

 private:
  // Turned away by the door of ActualSide: back to waiting with a new RandomValue.
  void blocked();
};

}  // namespace game
