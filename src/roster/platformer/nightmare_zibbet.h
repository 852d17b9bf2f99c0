// Nightmare Zibbet (ID 52): after a wait he runs down a hallway, heard ever louder and nearer on his own
// bus; lit in that doorway once he is near he is thrown back, else he attacks from that side.
#pragma once

#include "foundation/animatronic_ids.h"
#include "roster/contract.h"

namespace game {

class oNightmareZibbet : public RosterObject {
  NG_OBJECT(oNightmareZibbet, RosterObject)
 public:
  // The doorway of a side, in plan px either side of the front wall's centre (both ends excluded).
  static constexpr double kDoorwayNear = 400, kDoorwayFar = 620;

  oNightmareZibbet() : RosterObject(anim::NightmareZibbet, Level::OwnField) {}

  bool Frozen = false;                // set by the platformer host
  bool Reset = true;                  // a new wait is to be drawn
  bool Attacking = false;             // running down a hallway
  double WaitTime = 99;               // seconds to wait, compared with Frame
  double ClatterGain = 0;             // loudness of the run, 0 and up
  rt::AudioEmitter CoolEmitter = -1;  // plays the run, on special bus 3
  rt::SoundId RunSound = -1;
  NG_FIELDS(Frozen, Reset, Attacking, WaitTime, ClatterGain)
  NG_READ_FIELDS(CoolEmitter, RunSound)

  // Seconds from the run's start to the attack: 7 -> 4 by level.
  double kill_time() const { return by_level(7, 4); }
  // True when the office pointer's x lies on the doorway of a side.
  static bool on_doorway(double pointer_x, int side);

 protected:
  void reset() override;
  void tick() override;

 private:
  void start_run();
  void repel();
  // The bus follows the run: louder, drier and smaller as he nears.
  void drive_bus();
};

// The throw-back: his head, ears and arm swinging out of the doorway of Side; it removes itself at the
// end of the swing. Its logic runs in its draw event; its parts hang on "Behind_Wall".
class oNightmareZibbetAnimation : public rt::Instance {
  NG_OBJECT(oNightmareZibbetAnimation, rt::Instance)
 public:
  double XOffset = 0, XSpeed = -12;
  int Side = 1;  // set by the creator
  rt::InstanceId Arm = rt::noone, Head = rt::noone, UpperEarR = rt::noone, UpperEarL = rt::noone,
                 LowerEarR = rt::noone, LowerEarL = rt::noone;
  NG_FIELDS(XOffset, XSpeed, Side)
  NG_READ_FIELDS(Arm, Head, UpperEarR, UpperEarL, LowerEarR, LowerEarL)

  void on_create() override;
  void on_draw() override;
  void on_clean_up() override;
};

// Registers both types.
void register_nightmare_zibbet();

}  // namespace game
