// Grislow's wait, its climb up to the window, its hunger, its fall back and its rig of ten parts.
#include "roster/risers/grislow.h"

#include <algorithm>
#include <cmath>

#include "foundation/block_script.h"
#include "foundation/compositing.h"
#include "foundation/sound_helpers.h"
#include "foundation/tables.h"
#include "foundation/type_links.h"
#include "office/night/night_controller.h"
#include "office/night/office_actions.h"
#include "office/view/office_pointer.h"
#include "roster/haunts/vespereen.h"
#include "roster/risers/grislow_candy.h"
#include "roster/risers/inverse_kinematics.h"
#include "roster/risers/window.h"
#include "roster/suitspot/suit_spot.h"
#include "runtime/audio/audio.h"
#include "runtime/gfx/draw.h"
#include "runtime/gfx/sprite_registry.h"
#include "runtime/gfx/surface.h"
#include "runtime/math.h"
#include "runtime/world.h"

namespace game {

namespace {

// Runs Grislow as a chain of modes stepped by tick(): a wait, a climb through Rise, Slam, Clench
// and Hoist, and a drop through Fall1 to Fall4. The modes move a few numbers for torso, hands, jaw
// and brow, and place_rig() turns these into positions for the ten parts. Patience decides the
// outcome: it is first the time to the next visit, then the time left to feed him, and Fall4
// attacks if it has run out. eat_candy() enters the same fall but leaves Patience alone, so a fed
// Grislow goes back to waiting.
constexpr const char* kLinesPath = "src/roster/risers/data/grislow_lines.json";

const rt::SoundRef sfxEndoCreak{"sfxEndoCreak"};
const rt::SoundRef sfxMetalSlam{"sfxMetalSlam"};
const rt::SoundRef sfxWindowScare{"sfxWindowScare"};
const rt::SoundRef sfxEat{"sfxEat"};

constexpr double kVoiceY = -200;

struct GrislowLines {
  std::vector<std::string> asks, thanks;
};

// Both rows must be present and hold at least one clip, or a problem is reported on the file. A
// row that is still not found becomes an empty list, which say() treats as silence.
GrislowLines read_lines() {
  auto read = [](tables::Row& row) {
    std::vector<std::string> clips = row.texts("clips");
    if (clips.empty()) row.problem("clips", "at least one clip");
    return clips;
  };
  using Lists = tables::Registry<std::vector<std::string>>;
  Lists lists = tables::load_shipped<std::vector<std::string>>(
      kLinesPath, [&](tables::File & f, Lists & r) -> const auto& {
        r.fill_keyed(f, read);
        for (const char* key : {"asks", "thanks"})
          if (!r.find(key)) f.problem(std::string("no row \"") + key + "\"");
        return f.finish();
      });
  auto list = [&](const char* key) {
    const std::vector<std::string>* found = lists.find(key);
    return found ? *found : std::vector<std::string>{};
  };
  return {list("asks"), list("thanks")};
}

const GrislowLines& lines() {
  static const GrislowLines l = read_lines();
  return l;
}

// Vespereen's side as a bowl colour (0 left, 1 right), or -1 while it takes no part or faces the front.
int vespereen_bowl() {
  if (!character_active(anim::Vespereen)) return -1;
  const oVespereen* v = rt::instance_first<oVespereen>();
  // Side is cut toward zero, so 0.5 counts as facing the front. The resulting -1 matches no bowl
  // colour, and the comparison in wait_step() then changes nothing.
  const int side = v ? static_cast<int>(v->Side) : 0;
  return side < 0 ? 0 : side > 0 ? 1 : -1;
}

// Moves v the fraction of the way toward target.
void ease(double& v, double target, double fraction) {
  // Covers a fixed share of what remains, so v nears the target without landing on it: with a
  // fraction of 1/5, a gap of 100 becomes 80, then 64. Modes that wait for an ease therefore end
  // on a tolerance.
  v += (target - v) * fraction;
}

// Moves v away from a point by the fraction of its distance (a fall that speeds up).
void push_away(double& v, double from, double fraction) {
  v += (v - from) * fraction;
}

// A half rounds to even, so this holds for v from -0.5 to 0.5. The factor at each call sets the
// tolerance: a gap divided by 4 passes within 2 units, one multiplied by 4 within 0.125.
bool rounds_to_zero(double v) {
  return rt::round_even(v) == 0;
}

}  // namespace

const std::vector<std::string>& grislow_asks() {
  return lines().asks;
}

const std::vector<std::string>& grislow_thanks() {
  return lines().thanks;
}

void load_grislow_lines() {
  lines();
}

void oGrislow::reset() {
  x = CenterX;
  y = CenterY;
  // Parts start without a sprite and are kept as IDs, so later code looks each one up and skips it
  // if it is gone.
  const auto make = [this](double depth) {
    return own_part(make_office_part(CenterX, kRestY, kLayerBehindWall, -1, depth))->id();
  };
  torso = make(0);
  head = make(2);
  jaw = make(1);
  brow = make(3);
  lUArm = make(3);
  rUArm = make(3);
  lLArm = make(4);
  rLArm = make(4);
  lHand = make(5);
  rHand = make(5);
  // Bones are painted along +x from the joint, so flipping y mirrors the right arm without turning
  // it round.
  for (rt::InstanceId arm : {rUArm, rLArm})
    if (oOfficeSprite* p = office_part(arm)) p->image_yscale = -1;
  if (oOfficeSprite* p = office_part(rHand)) p->image_xscale = -1;
  // A repeated reset must not lay a second pair of bowls over the first.
  if (!rt::instance_exists<oCandyBowl>()) {
    rt::instance_create_layer<oCandyBowl>(kLeftBowlX, kLeftBowlY, kLayerOnWall);
    rt::instance_create_layer<oCandyBowl>(kRightBowlX, kRightBowlY, kLayerOnWall);
  }
}

void oGrislow::release() {
  for (oCandyBowl* bowl : rt::instances_of<oCandyBowl>()) rt::instance_destroy(bowl, false);
}

void oGrislow::tick() {
  // Re-arms the wait on every tick while the level is zero, so the countdown never runs out and a
  // visit in progress vanishes at once.
  if (AI <= 0) {
    Mode = "Reset";
    Frame = 0;
  }
  if (Mode == "Reset") {
    // Counted down by 1/60 a tick, so in seconds at 60 ticks a second: 56 to 94 at level 0, 19 to
    // 31 at level 20.
    Patience = rt::round_even(750.0 / (AI + 10) * rt::random_range(0.75, 1.25));
    Mode = "Wait";
  }
  if (Mode == "Wait") {
    wait_step();
  } else if (Mode == "Rise") {
    show_rig(sGrislowTorso, -1);
    ease(LHandY, CenterY - 48, 1.0 / 5);
    ease(RHandY, CenterY - 48, 1.0 / 5);
    hands_frame(0);
    // Testing the left hand is enough, because both hands start level and get the same moves in
    // every mode.
    if (rounds_to_zero((CenterY - 48 - LHandY) / 4)) {
      Mode = "Slam";
      simple_sound(sfxMetalSlam, 50, kVoiceY, false);
    }
  } else if (Mode == "Slam") {
    // The point pushed from lies 2 above the height Rise aims for, so a hand resting there has a
    // distance to grow. From 3 below it the hand goes to 4, then 5.33, and passes CenterY on the
    // tenth tick.
    push_away(LHandY, CenterY - 50, 1.0 / 3);
    push_away(RHandY, CenterY - 50, 1.0 / 3);
    hands_frame(0);
    if (LHandY > CenterY) Mode = "Clench";
  } else if (Mode == "Clench") {
    ease(LHandY, CenterY + 8, 1.0 / 10);
    ease(RHandY, CenterY + 8, 1.0 / 10);
    hands_frame(1);
    if (rounds_to_zero((CenterY + 8 - LHandY) / 2)) {
      Mode = "Hoist";
      if (sfxWindowScare >= 0) rt::audio_play_sound(sfxWindowScare, 5, false, 1);
      say(grislow_asks());
    }
  } else if (Mode == "Hoist") {
    show_rig(sGrislowTorso, sGrislowHead);
    // Frame grows by 2 a tick, so the sideways sway takes 90 ticks and the bob 45.
    ease(TorsoX, CenterX + 8 * rt::dcos(2 * Frame), 1.0 / 10);
    ease(TorsoY, CenterY - 32 + 4 * rt::dsin(4 * Frame), 1.0 / 10);
    if (rt::instance_exists<oGrislowCandy>()) {
      const o3DMouse* pointer = rt::instance_first<o3DMouse>();
      const double dist = pointer ? rt::point_distance(CenterX, CenterY, pointer->x, pointer->y) : 0;
      // The jaw opens as the pointer nears the window centre: 6 at a distance of 399, and the full
      // 24 from 99 inward.
      ease(JawOffset, 12 * std::clamp(200 / (1 + dist), 0.0, 2.0), 1.0 / 5);
      ease(BrowOffset, -4, 1.0 / 5);
    } else {
      ease(JawOffset, 4 + 4 * rt::dsin(4 * Frame), 1.0 / 5);
      ease(BrowOffset, 0, 1.0 / 5);
    }
    Patience -= 1.0 / 60;
    hands_frame(1);
    if (Patience <= 0) Mode = "Fall1";
  } else if (Mode == "Fall1") {
    ease(TorsoX, CenterX, 0.5);
    ease(TorsoY, CenterY + 8, 0.5);
    JawOffset -= JawOffset / 5;
    BrowOffset -= BrowOffset / 5;
    hands_frame(1);
    if (rounds_to_zero((CenterY + 8 - TorsoY) * 4)) Mode = "Fall2";
  } else if (Mode == "Fall2") {
    ease(TorsoX, CenterX, 1.0 / 3);
    ease(TorsoY, CenterY - 64, 1.0 / 3);
    JawOffset -= JawOffset / 5;
    hands_frame(1);
    if (rounds_to_zero((CenterY - 64 - TorsoY) / 3)) Mode = "Fall3";
  } else if (Mode == "Fall3") {
    // As in Slam, the start point lies 2 above where Fall2 aimed, so the drop begins slowly and
    // speeds up.
    push_away(TorsoY, CenterY - 66, 1.0 / 5);
    hands_frame(0);
    for (double* hand : {&LHandY, &RHandY}) {
      if (TorsoY > CenterY)
        push_away(*hand, CenterY - 40, 1.0 / 5);
      else
        ease(*hand, CenterY - 32, 1.0 / 5);
    }
    if (TorsoY > CenterY + 128) Mode = "Fall4";
  } else if (Mode == "Fall4") {
    hands_frame(0);
    push_away(LHandY, CenterY - 40, 1.0 / 5);
    push_away(RHandY, CenterY - 40, 1.0 / 5);
    if (LHandY > CenterY + 128) {
      // Patience is still above zero if he was fed in time; only a visit that ran out ends in the
      // attack.
      if (Patience <= 0) {
        attack(0);
        return;
      }
      Mode = "Reset";
    }
  }
  // Stands before the early return so that the bubble keeps shrinking after Hoist.
  ease(BubbleSize, Mode == "Hoist" ? 1 : 0, 1.0 / 10);
  if (AI <= 0 || Mode == "Reset" || Mode == "Wait") return;
  place_rig();
  Frame += 2;
}

void oGrislow::wait_step() {
  show_rig(-1, -1);
  for (rt::InstanceId hand : {lHand, rHand}) show_sprite(hand, -1);
  for (rt::InstanceId arm : {lUArm, rUArm, lLArm, rLArm}) show_sprite(arm, -1);
  TorsoX = kRestX;
  TorsoY = kRestY;
  LHandY = RHandY = kRestY;
  Frame = 0;
  if (Patience <= 0) {
    if (window_free_for(WindowRiser::Grislow)) {
      Mode = "Rise";
      simple_sound(sfxEndoCreak, 0, kVoiceY, false, 0.5);
      DesiredCandy = static_cast<int>(rt::irandom(1));
      if (DesiredCandy == vespereen_bowl()) DesiredCandy = 1 - DesiredCandy;
      Patience = feeding_time();
      return;
    }
    // With the window taken, Patience is put back to zero and ends the tick at -1/60, so the
    // window is tried again on the next tick.
    Patience = 0;
  }
  Patience -= 1.0 / 60;
}

// The torso and head sprites (-1 for none); jaw and brow go with the head.
void oGrislow::show_rig(int torso_sprite, int head_sprite) {
  show_sprite(torso, torso_sprite);
  for (rt::InstanceId part : {head, jaw, brow}) show_sprite(part, head_sprite);
  // Hiding the torso leaves hands and arms as they are, which is why wait_step() hides those
  // itself.
  if (torso_sprite < 0) return;
  for (rt::InstanceId hand : {lHand, rHand}) show_sprite(hand, sGrislowHand);
  for (rt::InstanceId arm : {lUArm, rUArm}) show_sprite(arm, sGrislowArmUpper);
  for (rt::InstanceId arm : {lLArm, rLArm}) show_sprite(arm, sGrislowArmLower);
}

void oGrislow::hands_frame(int frame) {
  for (rt::InstanceId hand : {lHand, rHand})
    if (oOfficeSprite* p = office_part(hand)) p->image_index = frame;
}

void oGrislow::place_rig() {
  // Leans against the sway: 8 units right of centre gives -2 degrees.
  const double torso_angle = (CenterX - TorsoX) / 4;
  const auto put = [](rt::InstanceId id, double px, double py, double angle) {
    if (oOfficeSprite* p = office_part(id)) {
      p->x = px;
      p->y = py;
      p->image_angle = angle;
    }
  };
  put(torso, TorsoX, TorsoY, torso_angle);
  const double head_x = TorsoX, head_y = TorsoY - JawOffset / 4;
  // Gives -1, 0 or 1 degree anew each tick, a tremble that head, jaw and brow share.
  const double head_angle = rt::round_even(rt::random_range(-1, 1));
  put(head, head_x, head_y, head_angle);
  put(jaw, head_x, head_y + JawOffset, head_angle);
  put(brow, head_x, head_y + BrowOffset, head_angle);
  for (auto [part, frame] : {std::pair{head, 0}, std::pair{jaw, 1}, std::pair{brow, 2}})
    if (oOfficeSprite* p = office_part(part)) p->image_index = frame;

  struct Arm {
    double side;  // 1 the left arm (to the right on the wall), -1 the right one
    double hand_y;
    rt::InstanceId upper, lower, hand;
    int upper_frame;
  };
  for (const Arm& arm : {Arm{1, LHandY, lUArm, lLArm, lHand, 0}, Arm{-1, RHandY, rUArm, rLArm, rHand, 1}}) {
    const double ox = kShoulderX * arm.side;
    const double sx = TorsoX + rot_x(ox, kShoulderY, torso_angle);
    const double sy = TorsoY + rot_y(ox, kShoulderY, torso_angle);
    const bool above = sy <= arm.hand_y;
    const ArmSolution s = CalculateInverseKinematics(sx, sy, kBoneLength, kBoneLength, sx, arm.hand_y,
                                                     arm.side > 0 ? above : !above);
    put(arm.upper, TorsoX + ox, TorsoY + kShoulderY, -s.first_angle);
    if (oOfficeSprite* p = office_part(arm.upper)) p->image_index = arm.upper_frame;
    put(arm.lower, s.elbow_x, s.elbow_y, -s.second_angle);
    put(arm.hand, s.end_x, s.end_y, 0);
  }
}

void oGrislow::say(const std::vector<std::string>& clips) {
  // Stops the clip still playing, so a thank-you cuts off an unfinished request.
  if (CurrentClip >= 0 && rt::audio_is_playing(CurrentClip)) rt::audio_stop_sound(CurrentClip);
  CurrentClip = -1;
  if (clips.empty()) return;
  const rt::SoundId clip = rt::audio_get_index(rt::choose(clips));
  if (clip >= 0) CurrentClip = own_sound(reverb_sound(clip, 0, kVoiceY, false, 1));
}

void oGrislow::eat_candy(int color) {
  if (DesiredCandy != color) {
    attack(0);
    return;
  }
  simple_sound(sfxEat, 0, kVoiceY, false, 1);
  Mode = "Fall1";
  // Snaps the jaw shut, slightly above its resting place; Fall1 then eases it back to 0.
  JawOffset = -4;
  say(grislow_thanks());
  block_tokens();
}

void oGrislow::post_draw_art() {
  if (Mode == "Wait" || BubbleSize <= 0) return;
  const oCamera* cam = rt::instance_first<oCamera>();
  if (!cam || !cam->ViewStored) return;
  // Colour 0 flips the bubble and puts it on the other side of the camera's centre, at +80 instead
  // of -80.
  const double s = DesiredCandy == 0 ? -1 : 1;
  const std::array<double, 2> at =
      world_to_screen(cam->CameraX - 80 * s, cam->CameraY - 256, 340, cam->ViewMat, cam->ProjMat);
  // Every early return lies above this line, so the target set here is always reset below.
  set_target_to_ui();
  rt::draw_sprite_ext(sGrislowBubble, DesiredCandy, at[0], at[1], BubbleSize * s, BubbleSize, 0, rt::c_white,
                      1);
  rt::surface_reset_target();
}

}  // namespace game
