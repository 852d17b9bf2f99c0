// Withered Zibbet's wait, its visit with the monitor locked down, and the rig of its five body parts.
#include "roster/suitspot/withered_zibbet.h"

#include <array>
#include <cmath>

#include "office/night/night_controller.h"
#include "office/night/night_state.h"
#include "office/night/office_actions.h"
#include "office/view/office_view.h"
#include "roster/suitspot/shadow_tobbin.h"
#include "roster/suitspot/suit_spot.h"
#include "runtime/audio/audio.h"
#include "runtime/gfx/draw.h"
#include "runtime/gfx/sprite_registry.h"
#include "runtime/math.h"
#include "runtime/world.h"

namespace game {

namespace {

// Runs a visit in which Timer, Exposure and Mode decide the outcome, and draws a jointed figure.
// tick moves from a random wait through enter and attack_step to a kill or a new wait, while
// draw_art separately turns the Timer left into angles and poses the parts. The rig is solved from
// the legs outward, so a turn low down carries everything above it.
struct RigPoses {
  PartPose legs, torso, head, arm, wires;
};

// A misspelled name does not fail here: rig_part answers an unknown key with an empty part.
const RigPart& part(const char* name) {
  return rig_part(std::string("WitheredZibbet/") + name);
}

RigPoses pose(double root_x, double root_y, const WitheredZibbetAngles& a) {
  RigPoses p;
  p.legs = {root_x, root_y, a.legs};
  // The rig table is loaded once and stays as it is: its rows are looked up once, not every frame.
  static const RigPart &torso = part("Torso"), &head = part("Head"), &arm = part("Arm"),
                       &wires = part("Wires");
  // The torso must be solved before the head, arm and wires, which hang from its finished pose.
  p.torso = hang(p.legs, torso, a.torso);
  p.head = hang(p.torso, head, a.head);
  p.arm = hang(p.torso, arm, a.arm);
  p.wires = hang(p.torso, wires, a.wires);
  return p;
}

}  // namespace

WitheredZibbetParts make_withered_zibbet_parts() {
  const auto make = [](const char* name) {
    const RigPart& p = part(name);
    return make_office_part(p.dx, p.dy, kLayerInFrontOfWall, rt::sprite_find(p.sprite), p.depth)->id();
  };
  WitheredZibbetParts parts;
  parts.head = make("Head");
  parts.torso = make("Torso");
  parts.arm = make("Arm");
  parts.legs = make("Legs");
  parts.wires = make("Wires");
  // Each part was made at its bare table offset, which is a wall position only for the legs; this
  // joins them up at zero angles.
  place_withered_zibbet(parts, {});
  return parts;
}

WitheredZibbetAngles withered_zibbet_sway(double t) {
  const double a = t * -120;
  WitheredZibbetAngles angles;
  // Rounding leaves -1, 0 or 1, and 0 for draws within 0.5 of zero, so the legs twitch in about
  // three frames of eight.
  angles.legs = std::round(rt::random_range(-0.8, 0.8)) * rt::random_range(0, 1);
  angles.torso = 2 * rt::dsin(a) + rt::random_range(-1, 1);
  angles.head = rt::random_range(-2, 2);
  angles.arm = 0.5 * rt::dsin(a + 45) + rt::random_range(9, 11);
  angles.wires = 2 * rt::dsin(a + 45);
  return angles;
}

void place_withered_zibbet(const WitheredZibbetParts& parts, const WitheredZibbetAngles& angles) {
  static const RigPart& root = part("Legs");
  const RigPoses p = pose(root.dx, root.dy, angles);
  place_part(parts.legs, p.legs);
  place_part(parts.torso, p.torso);
  place_part(parts.head, p.head);
  place_part(parts.arm, p.arm);
  place_part(parts.wires, p.wires);
}

double oWitheredZibbet::exposure_limit(int level) {
  return rt::lerp(120, 60, level / 20.0);
}

// The modes are tested in sequence without else, so a new mode can act in the same frame. At level
// 20 the wait is 1800 / 30 = 60 seconds, varied to between 48 and 72.
void oWitheredZibbet::tick() {
  if (AI <= 0) return;
  if (Mode == "Reset") {
    Timer = 1800.0 / (AI + 10) * rt::random_range(0.8, 1.2);
    Exposure = 0;
    Mode = "Waiting";
  }
  if (Mode == "Waiting") {
    // A wait that has run out is not lost: entry is tried again each frame until the monitor is
    // down and Shadow Tobbin has no claim.
    if (Timer > 0)
      Timer -= kFrameSeconds;
    else if (!global::CamUp && !oShadowTobbin::claims_office())
      enter();
  }
  if (Mode == "Attack") attack_step();
  if (Mode == "Kill" && !wearing_mask()) attack(0);
}

void oWitheredZibbet::enter() {
  if (oCamera* c = rt::instance_first<oCamera>()) c->StareFrames = kStareFrames;
  disable_camera(1);
  // Standing still until the draw jitters it: the walls are painted before this frame's draw.
  const WitheredZibbetParts parts = make_withered_zibbet_parts();
  Head = parts.head;
  Torso = parts.torso;
  Arm = parts.arm;
  Legs = parts.legs;
  Wires = parts.wires;
  for (rt::InstanceId id : {Head, Torso, Arm, Legs, Wires}) own_part(office_part(id));
  if (sfxStareStatic >= 0) rt::audio_play_sound(sfxStareStatic, 15, false, 0.5);
  Timer = kAttackSeconds;
  Mode = "Attack";
}

void oWitheredZibbet::attack_step() {
  if (!wearing_mask() && !global::CamUp) ++Exposure;
  // Repeated subtraction of 1/60 may not land exactly on 0, hence the half-frame tolerance. At
  // level 10 the limit is 90: 90 exposed frames are survived, 91 are not.
  if (Timer < kHalfFrame) {
    if (Exposure > exposure_limit(AI)) {
      Mode = "Kill";
    } else {
      Mode = "Reset";
      block_tokens();
    }
    drop_parts();
  }
  // With the monitor up the stay does not run down, and Exposure does not grow either.
  if (global::CamUp) {
    if (oCamera* c = rt::instance_first<oCamera>()) c->StareFrames += 1;
  } else {
    Timer -= kFrameSeconds;
  }
  // A lock of at least 2 frames, renewed every frame: the monitor stays down through the visit.
  disable_camera(1.0 / 30);
}

void oWitheredZibbet::drop_parts() {
  for (rt::InstanceId* id : {&Head, &Torso, &Arm, &Legs, &Wires}) {
    drop_part(*id);
    *id = rt::noone;
  }
}

void oWitheredZibbet::draw_art() {
  // The legs stand for all five parts, which are made and dropped together.
  if (!office_part(Legs)) return;
  place_withered_zibbet({Head, Torso, Arm, Legs, Wires}, withered_zibbet_sway(Timer));
}

void oWitheredZibbetTest::on_draw() {
  WitheredZibbetAngles angles;
  angles.torso = 2 * rt::dsin(T);
  angles.arm = 0.5 * rt::dsin(T + 45);
  angles.wires = 2 * rt::dsin(T + 45);
  const RigPoses p = pose(x, y, angles);
  // Drawn back to front: later entries cover earlier ones.
  const std::array<std::pair<const char*, const PartPose*>, 5> order = {
      {{"Wires", &p.wires}, {"Legs", &p.legs}, {"Arm", &p.arm}, {"Torso", &p.torso}, {"Head", &p.head}}};
  for (const auto& [name, at] : order)
    rt::draw_sprite_ext(rt::sprite_find(part(name).sprite), 0, at->x, at->y, 1, 1, -at->angle, rt::c_white,
                        1);
  T += 2;
}

}  // namespace game
