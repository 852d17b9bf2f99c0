// Gnarlfang's roll on each raise, its entry on the lowering, its lean, its dispel and its kill.
#include "roster/intruders/gnarlfang.h"

#include <array>
#include <cmath>
#include <string>

#include "office/night/night_state.h"
#include "office/night/office_actions.h"
#include "office/view/office_box.h"
#include "roster/intruders/gnarlfang_rig.h"
#include "roster/suitspot/shadow_tobbin.h"
#include "roster/suitspot/suit_spot.h"
#include "roster/suitspot/withered_zibbet.h"
#include "runtime/audio/audio.h"
#include "runtime/gfx/sprite_registry.h"
#include "runtime/input.h"
#include "runtime/math.h"
#include "runtime/world.h"

namespace game {

namespace {

const rt::SoundRef sfxWindowScare{"sfxWindowScare"};
const rt::SoundRef sfxMarioKick{"sfxMarioKick"};
const rt::SoundRef sfxBitKnockout{"sfxBitKnockout"};

constexpr double kDiscDepth = 59, kPlushDepth = 59;
constexpr double kDiscBlinkFrames = 15;
// Where the plush is thrown from (relative to the front wall's origin), its first speed, its fall's growth
// a frame, its turn a frame, its drawn size and how far below the wall's origin it is gone.
constexpr double kPlushX = 256, kPlushY = 156;
constexpr double kPlushSpeed = -5, kPlushGravity = 0.5, kPlushTurn = 5, kPlushScale = 0.5;
constexpr double kPlushGoneBelow = 512;
constexpr double kFadeStep = 1.0 / 30;
constexpr double kRiseByAlpha = 3;

void play(int sound, double priority) {
  if (sound >= 0) rt::audio_play_sound(sound, priority, false);
}

}  // namespace

double oGnarlfang::time_limit(int level) {
  // 180 x level / 20 is a whole number of frames for every whole level: no rounding to miss a frame by.
  return 300 - 180.0 * level / 20;
}

bool oGnarlfang::busy_in_office() {
  for (oGnarlfang* g : rt::instances_of<oGnarlfang>())
    if (g->WaitToAttack || g->InOffice) return true;
  return false;
}

bool oGnarlfang::in_office() {
  for (oGnarlfang* g : rt::instances_of<oGnarlfang>())
    if (g->InOffice) return true;
  return false;
}

void oGnarlfang::reset() {
  Frame = kRestFrames;
}

std::vector<rt::InstanceId*> oGnarlfang::body_parts() {
  return {&Legs, &Torso, &Head, &BackArm, &Hand, &FrontArm};
}

rt::InstanceId* oGnarlfang::part_of(const std::string& key) {
  static const std::array<std::pair<const char*, rt::InstanceId oGnarlfang::*>, 6> kSlots = {
      {{"Legs", &oGnarlfang::Legs},
       {"Torso", &oGnarlfang::Torso},
       {"Head", &oGnarlfang::Head},
       {"BackArm", &oGnarlfang::BackArm},
       {"Hand", &oGnarlfang::Hand},
       {"FrontArm", &oGnarlfang::FrontArm}}};
  for (const auto& [name, slot] : kSlots)
    if (key == name) return &(this->*slot);
  return nullptr;
}

bool oGnarlfang::entry_blocked() const {
  if (oShadowTobbin::claims_office()) return true;
  for (oWitheredZibbet* w : rt::instances_of<oWitheredZibbet>())
    if (w->Mode == "Attack") return true;
  return false;
}

void oGnarlfang::tick() {
  if (AI <= 0) return;
  // One roll a raise: a failed roll waits for the monitor to go down again.
  if (!WaitToAttack && global::CamUp && !InOffice && !Despawning && !RollFailed && Frame > kRestFrames) {
    if (rt::irandom_range(0, 35 - AI) > kRollSuccess)
      RollFailed = true;
    else
      WaitToAttack = true;
  }
  if (!global::CamUp && !InOffice) RollFailed = false;
  if (WaitToAttack && !global::CamUp) {
    // A blocked entry is lost: the next chance needs a new roll.
    if (!entry_blocked()) enter();
    WaitToAttack = false;
  }
  if (InOffice) {
    ReachSpeed += (0.05 * (1 - Reach) - ReachSpeed) / 4;
    Reach += ReachSpeed + 0.01;
    place_parts();
    // Anywhere on the screen, the monitor up or down.
    if (rt::mouse_check_button_pressed(rt::mb::left)) {
      dispel();
    } else if (Frame > time_limit(AI)) {
      attack(0);
      return;
    }
  }
  fade_parts();
  throw_plush();
  if (Despawning && Frame > kDespawnFrames) Despawning = false;
  Frame += 1;
}

void oGnarlfang::enter() {
  InOffice = true;
  Reach = 0;
  ReachSpeed = -0.5;
  DiscPosition = static_cast<int>(rt::irandom_range(0, gnarlfang_disc_spots() - 1));
  play(sfxWindowScare, 5);
  for (const GnarlfangRigPart& p : gnarlfang_rig())
    if (rt::InstanceId* slot = part_of(p.key))
      *slot = own_part(make_office_part(kFrontWallX, kFrontWallY, kLayerInFrontOfWall,
                                        rt::sprite_find(p.sprite), p.depth))
                  ->id();
  Disc = own_part(make_office_part(kFrontWallX, kFrontWallY, kLayerInFrontOfWall, sGnarlfang_IllusionDisc,
                                   kDiscDepth))
             ->id();
  Frame = 0;
}

void oGnarlfang::place_parts() {
  const std::vector<GnarlfangRigPart>& rig = gnarlfang_rig();
  const std::vector<GnarlfangPartPose> poses = gnarlfang_pose(Reach);
  for (size_t i = 0; i < rig.size() && i < poses.size(); ++i) {
    rt::InstanceId* slot = part_of(rig[i].key);
    if (!slot) continue;
    place_part(*slot, poses[i].pose);
    if (oOfficeSprite* part = office_part(*slot)) {
      part->image_xscale = part->image_yscale = poses[i].scale;
      part->image_index = 0;
    }
  }
  const GnarlfangPartPose disc = gnarlfang_disc_pose(DiscPosition, poses);
  place_part(Disc, disc.pose);
  if (oOfficeSprite* part = office_part(Disc)) {
    part->image_xscale = part->image_yscale = disc.scale;
    part->image_index = static_cast<int>(std::floor(Frame / kDiscBlinkFrames)) % 2;
  }
}

void oGnarlfang::dispel() {
  Despawning = true;
  Frame = 0;
  InOffice = false;
  play(sfxMarioKick, 15);
  play(sfxBitKnockout, 15);
  drop_part(Disc);
  Disc = rt::noone;
  Plushie = own_part(make_office_part(kFrontWallX + kPlushX, kFrontWallY + kPlushY, kLayerInFrontOfWall,
                                      sGnarlfang_Plushie, kPlushDepth))
                ->id();
  PlushieSpeed = kPlushSpeed;
  PlushieImage = static_cast<int>(rt::irandom_range(0, 2));
  // The parts are no longer the visit's and fade on their own; being owned, a destroy in the middle of the
  // fade (a Death Coin) still removes them.
  for (rt::InstanceId* part : body_parts()) {
    if (office_part(*part)) fading_.push_back(*part);
    *part = rt::noone;
  }
  block_tokens();
}

void oGnarlfang::fade_parts() {
  std::erase_if(fading_, [this](rt::InstanceId id) {
    oOfficeSprite* part = office_part(id);
    if (!part) return true;
    if (!Despawning) {
      part->image_index = 0;
      return false;
    }
    part->image_index = 1;
    part->image_alpha -= kFadeStep;
    part->y -= kRiseByAlpha * part->image_alpha;
    // Thirty steps of a thirtieth reach 0 give or take the rounding.
    if (part->image_alpha > kFadeStep / 2) return false;
    rt::instance_destroy(part);
    return true;
  });
}

void oGnarlfang::throw_plush() {
  oOfficeSprite* plush = office_part(Plushie);
  if (!plush) {
    Plushie = rt::noone;
    return;
  }
  plush->sprite_index = sGnarlfang_Plushie;
  plush->image_index = PlushieImage;
  plush->image_xscale = plush->image_yscale = kPlushScale;
  plush->y += PlushieSpeed;
  plush->image_angle += kPlushTurn;
  PlushieSpeed += kPlushGravity;
  if (plush->y > kFrontWallY + kPlushGoneBelow) {
    rt::instance_destroy(plush);
    Plushie = rt::noone;
  }
}

}  // namespace game
