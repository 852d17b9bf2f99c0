// JJ.
#include "roster/vents/jj.h"

#include "foundation/animatronic_ids.h"
#include "office/night/office_actions.h"
#include "office/props/doors.h"
#include "runtime/world.h"

namespace game {

namespace {

const rt::SpriteRef sJJOffice{"sJJOffice"};

constexpr double kVisitFrames = 1800;
constexpr double kVoiceX = 12, kVoiceY = -16;

}  // namespace

oJJ::oJJ() : OfficeVisitor(anim::JJ, {0, 64, &sJJOffice}) {}

bool oJJ::office_attack() {
  Frame = 0;
  Mode = "InOffice";
  say("voc_JJ_Oopsies", kVoiceX, kVoiceY);
  return false;
}

bool oJJ::in_office() {
  // Laser beams hold the doorways whatever it does to the doors.
  if (!rt::instance_exists<oLaserDoor>()) disable_doors(1.0 / 60);
  if (Frame >= kVisitFrames) {
    say("voc_JJ_ByeBye1", kVoiceX, kVoiceY);
    back_to_vents();
  }
  return false;
}

}  // namespace game
