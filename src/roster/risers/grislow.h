// Grislow (ID 38): after a random wait it grips the front window's sill, hoists itself up and asks, in a
// speech bubble, for a candy of one of two colours. A candy of the right colour let go of while it is
// hoisted feeds it (it drops back and pays tokens); the wrong colour kills at once; running out of
// patience kills once it has dropped back. It makes the two candy bowls on the side walls.
#pragma once

#include <string>
#include <vector>

#include "foundation/animatronic_ids.h"
#include "roster/contract.h"
#include "runtime/assets.h"

namespace game {

inline const rt::SpriteRef sGrislowTorso{"sGrislowTorso"};
inline const rt::SpriteRef sGrislowHead{"sGrislowHead"};
inline const rt::SpriteRef sGrislowArmUpper{"sGrislowArmUpper"};
inline const rt::SpriteRef sGrislowArmLower{"sGrislowArmLower"};
inline const rt::SpriteRef sGrislowHand{"sGrislowHand"};
inline const rt::SpriteRef sGrislowBubble{"sGrislowBubble"};

class oGrislow : public RosterObject {
  NG_OBJECT(oGrislow, RosterObject)
 public:
  oGrislow() : RosterObject(anim::Grislow) {}

  // "Reset", "Wait", "Rise", "Slam", "Clench", "Hoist", "Fall1", "Fall2", "Fall3", "Fall4"
  std::string Mode = "Reset";
  double Patience = 0;                   // seconds: the wait before rising, then the time left to be fed
  int DesiredCandy = 0;                  // the wanted colour: 0 the left bowl, 1 the right one
  double CenterX = 1344, CenterY = 704;  // the middle of the front wall
  double TorsoX = kRestX, TorsoY = kRestY;
  double LHandY = kRestY, RHandY = kRestY;
  double JawOffset = 0, BrowOffset = 0;
  double BubbleSize = 0;  // scale of the speech bubble, 0 to 1
  rt::SoundId CurrentClip = -1;
  // The ten office sprites of its rig behind the front wall.
  rt::InstanceId torso = rt::noone, head = rt::noone, jaw = rt::noone, brow = rt::noone;
  rt::InstanceId lUArm = rt::noone, rUArm = rt::noone, lLArm = rt::noone, rLArm = rt::noone;
  rt::InstanceId lHand = rt::noone, rHand = rt::noone;
  NG_FIELDS(Mode, Patience, DesiredCandy, CenterX, CenterY, TorsoX, TorsoY, LHandY, RHandY, JawOffset,
            BrowOffset, BubbleSize)
  NG_READ_FIELDS(CurrentClip, torso, head, jaw, brow, lUArm, rUArm, lLArm, rLArm, lHand, rHand)

  static constexpr double kRestX = 1344, kRestY = 800;
  static constexpr double kBoneLength = 79, kShoulderX = 96, kShoulderY = -1;
  // Where the bowls stand on the side walls, the left one's colour 0.
  static constexpr double kLeftBowlX = 643, kLeftBowlY = 671, kRightBowlX = 2034, kRightBowlY = 704;

  // A candy of that colour let go of while it is hoisted: the right one feeds it, the wrong one kills.
  void eat_candy(int color);
  // The seconds it waits to be fed at a level: 10 -> 5 by level.
  double feeding_time() const { return 10 - AI / 4.0; }

 protected:
  void reset() override;
  void tick() override;
  void post_draw_art() override;
  void release() override;

 private:
  void wait_step();
  void show_rig(int torso_sprite, int head_sprite);
  void hands_frame(int frame);
  void place_rig();
  void say(const std::vector<std::string>& clips);
};

// Grislow's lines: the asks as it hoists itself up, the thanks when fed.
const std::vector<std::string>& grislow_asks();
const std::vector<std::string>& grislow_thanks();
// Reads data/grislow_lines.json (once; start-up calls it).
void load_grislow_lines();

}  // namespace game
