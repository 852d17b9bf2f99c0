// BB.
#include "roster/vents/bb.h"

#include "foundation/animatronic_ids.h"
#include "foundation/run_ids.h"
#include "foundation/run_predicates.h"
#include "foundation/save_data.h"
#include "office/night/night_state.h"
#include "office/night/office_actions.h"
#include "roster/animatronic_table.h"
#include "runtime/gfx/draw.h"
#include "runtime/math.h"

namespace game {

namespace {

const rt::SpriteRef sBBOffice{"sBBOffice"};
const rt::SpriteRef sCameras_BB{"sCameras_BB"};

constexpr int kArcadeCam = 7;
constexpr double kArcadeDepth = 85;
constexpr double kVisitFrames = 1800;
constexpr double kLaughX = 12, kLaughY = -16;

}  // namespace

oBB::oBB() : OfficeVisitor(anim::BB, {-55, 64, &sBBOffice}) {}

// Night 5 gives 25 percent; from night 10 on the square is at least 100, so the kill is certain.
int oBB::kill_chance() {
  if (!numbered_night()) return 1;
  int n = global::Night.number;
  return n * n;
}

bool oBB::kills_now() {
  // The roll runs from 0 to 99 inclusive, so a chance of 1 is met by 0 alone, exactly one percent.
  return rt::irandom(99) < kill_chance() || nonlethal_characters_only() ||
         global::Difficulty == difficulty::kLunatic;
}

bool oBB::office_attack() {
  // The vent column's sign is passed on as the side: 1, -1, or 0 for the middle.
  if (kills_now()) return attack(VentX > 0 ? 1 : VentX < 0 ? -1 : 0);
  // Restarted here because in_office measures the visit by this counter.
  Frame = 0;
  Mode = "InOffice";
  say("voc_BB_Laugh3", kLaughX, kLaughY);
  return false;
}

bool oBB::in_office() {
  // A lock of one frame, renewed on each call, so it runs out by itself once the visit ends.
  disable_flashlight(1.0 / 60);
  if (Frame >= kVisitFrames) {
    say("voc_BB_Laugh2", kLaughX, kLaughY);
    back_to_vents();
  }
  return false;
}

void oBB::draw_more() {
  if (ai_level(anim::BB) != 0) return;
  depth = kArcadeDepth;
  if (global::Cam == kArcadeCam) rt::draw_sprite(sCameras_BB, 0, global::CamX, global::CamY);
}

}  // namespace game
