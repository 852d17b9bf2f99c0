// Marrit's death at the window: her jointed body, the wire's stab and pull, her fall.
#include "bosses/salvage/opener_dead_marrit.h"

#include "bosses/salvage/opener_kit.h"
#include "bosses/salvage/opener_salvage.h"
#include "foundation/block_script.h"
#include "runtime/assets.h"
#include "runtime/audio/audio.h"
#include "runtime/math.h"
#include "runtime/world.h"

namespace game {

namespace {

const rt::SpriteRef sBossSalvage_CutsceneMarritDies{"sBossSalvage_CutsceneMarritDies"};
const rt::SpriteRef sBossSalvage_CutsceneMarritWire{"sBossSalvage_CutsceneMarritWire"};
const rt::SoundRef sfxScoop{"sfxScoop"};
const rt::SoundRef sfxGore{"sfxGore"};
const rt::SoundRef sfxSwoosh{"sfxSwoosh"};
const rt::SoundRef mus_BossSalvage_Opening{"mus_BossSalvage_Opening"};

// The frames of her pieces' sheet.
enum PieceFrame { kHeadAlive, kHeadDead, kTorsoFrame, kHipsFrame, kUpperArmFrame, kLowerArmFrame };

// The joints' offsets: the head and the shoulder from the torso's point, the elbow from the shoulder.
constexpr double kHeadDX = -29, kHeadDY = -30, kShoulderDX = -34, kShoulderDY = -23, kElbowDX = -9,
                 kElbowDY = 30;

// Where the blend settles, and its springs before and during the wire's pull.
constexpr double kRestPercent = 0.5, kStabKick = 2;
constexpr double kBlendSnap = 0.33, kBlendBounce = 0.25, kPullSnap = 0.2, kPullBounce = 0.1;
constexpr double kTwitchSnap = 0.2, kTwitchBounce = 0.25, kTwitchKick = -0.25;
// The body's own height spring, driven by the blend's speed; her fall and where it stops.
constexpr double kBodySnap = 0.2, kBodyBounce = 0.2, kFallPull = 0.75, kFallFloor = 128, kFallKick = -1;

// The timed events, in steps since the stab.
constexpr int kHeadTwitchAt = 30, kArmTwitchAt = 40, kSwooshAt = 140, kPullAt = 150, kBossAt = 180,
              kGoneAt = 300;

oOfficeSprite* make_piece(int frame) {
  auto* p = rt::instance_create_layer<oOfficeSprite>(0, 0, kLayerBehindWall);
  p->sprite_index = sBossSalvage_CutsceneMarritDies;
  p->image_speed = 0;
  p->image_index = frame;
  return p;
}

void place(const rt::Ref<oOfficeSprite>& piece, double px, double py, double angle) {
  oOfficeSprite* p = piece.get();
  if (!p) return;
  p->x = px;
  p->y = py;
  p->image_angle = -angle;  // the wall is painted mirrored: the piece turns the other way to hang on
}

}  // namespace

void oSalvageOpener_DeadMarrit::on_create() {
  LowerArm = make_piece(kLowerArmFrame);
  UpperArm = make_piece(kUpperArmFrame);
  Hips = make_piece(kHipsFrame);
  Head = make_piece(kHeadAlive);
  Torso = make_piece(kTorsoFrame);
  oOfficeSprite* wire = make_piece(1);
  wire->sprite_index = sBossSalvage_CutsceneMarritWire;
  wire->image_xscale = 0;
  Wire = wire;
  lay_out();
}

void oSalvageOpener_DeadMarrit::lay_out() {
  const double tx = kTorsoX, ty = kTorsoY + YOffset;
  const double torso = 5 * Percent, hips = -5 * Percent;
  const double head = 10 * (Percent + HeadTwitch), upper = 5 * (Percent + HeadTwitch);
  const double lower = 20 * (Percent + ArmTwitch);
  const double sx = tx + rot_x(kShoulderDX, kShoulderDY, torso),
               sy = ty + rot_y(kShoulderDX, kShoulderDY, torso);
  place(Torso, tx, ty, torso);
  place(Hips, tx, ty, hips);
  place(Head, tx + rot_x(kHeadDX, kHeadDY, torso), ty + rot_y(kHeadDX, kHeadDY, torso), head);
  place(UpperArm, sx, sy, upper);
  place(LowerArm, sx + rot_x(kElbowDX, kElbowDY, upper), sy + rot_y(kElbowDX, kElbowDY, upper), lower);
  if (oOfficeSprite* h = Head.get()) h->image_index = Stabbed ? kHeadDead : kHeadAlive;
  if (oOfficeSprite* w = Wire.get()) {
    const double wy = ty + kWireBelowTorso;
    w->x = kWireX;
    w->y = wy;
    w->image_angle = -rt::point_direction(kWireX, wy, tx, ty);
    w->image_xscale = WireLength;
  }
}

void oSalvageOpener_DeadMarrit::move() {
  if (Falling) {
    YSpeed += kFallPull;
    if (YOffset > kFallFloor) YSpeed = 0;
  } else {
    // The body's height follows the blend's jerk, not its own speed, and settles a little low.
    YSpeed = PercentSpeed + kBodyBounce * (kBodySnap * (kRestPercent - YOffset) - PercentSpeed);
  }
  YOffset += YSpeed;
  const double snap = Retreating ? kPullSnap : kBlendSnap, bounce = Retreating ? kPullBounce : kBlendBounce;
  PercentSpeed = salvage::spring_speed(Percent, PercentSpeed, kRestPercent, snap, bounce);
  Percent += PercentSpeed;
  ArmTwitchSpeed = salvage::spring_speed(ArmTwitch, ArmTwitchSpeed, 0, kTwitchSnap, kTwitchBounce);
  ArmTwitch += ArmTwitchSpeed;
  HeadTwitchSpeed = salvage::spring_speed(HeadTwitch, HeadTwitchSpeed, 0, kTwitchSnap, kTwitchBounce);
  HeadTwitch += HeadTwitchSpeed;
  Frame += 1;
}

void oSalvageOpener_DeadMarrit::move_wire() {
  if (!Retreating) {
    WireLength += (kWireReach - WireLength) / 8;
    if (!Stabbed && WireLength >= kStabLength) {
      PercentSpeed = kStabKick;
      Frame = 0;
      Stabbed = true;
      rt::audio_play_sound(sfxScoop, 10, false);
      rt::audio_play_sound(sfxGore, 5, false);
      rt::audio_play_sound(mus_BossSalvage_Opening, 10, false);
    }
    return;
  }
  WireLength /= 2;
  if (!Falling && WireLength <= kStabLength) {
    Falling = true;
    PercentSpeed = kFallKick;
    YSpeed = kFallKick;
    rt::audio_play_sound(sfxGore, 5, false);
  }
}

void oSalvageOpener_DeadMarrit::timed_events() {
  if (Frame == kHeadTwitchAt) HeadTwitchSpeed = kTwitchKick;
  if (Frame == kArmTwitchAt) ArmTwitchSpeed = kTwitchKick;
  if (Frame == kSwooshAt) rt::audio_play_sound(sfxSwoosh, 5, false);
  if (Frame == kPullAt) Retreating = true;
  if (Frame == kBossAt) rt::instance_create_depth<oSalvageOpener_Salvage>(0, 0, depth - 1);
  if (Frame >= kGoneAt) rt::instance_destroy(this);
}

void oSalvageOpener_DeadMarrit::on_step() {
  lay_out();
  if (Stabbed) move();
  move_wire();
  if (Stabbed) timed_events();
}

void oSalvageOpener_DeadMarrit::on_destroy() {
  for (const rt::Ref<oOfficeSprite>* piece : {&LowerArm, &UpperArm, &Hips, &Head, &Torso, &Wire})
    if (oOfficeSprite* p = piece->get()) rt::instance_destroy(p);
}

void register_salvage_opener_dead_marrit() {
  rt::register_type<oSalvageOpener_DeadMarrit>();
}

}  // namespace game
