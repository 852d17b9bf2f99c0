// Nightmare Tobbin's Nubbets: the small bear that springs out of the wall at a slot, screeches until lit
// or timed out, and drops back; and the large one that latches onto the screen when one timed out.
#pragma once

#include "runtime/audio/audio.h"
#include "runtime/instance.h"
#include "runtime/math.h"

namespace game {

// The spring and head tilt both kinds share: the body's distance from the anchor along the anchor's
// direction, and the head's tilt.
template <class ParentT>
class NubbetRig : public ParentT {
 public:
  double HeightOffset = 128, OffsetSpeed = 10;
  double HeadAngle = 0, HeadAngleSpeed = 0, HeadAngleTarget = 0;
  double BodyAngle = 0;
  double HeadTiltFrames = 60;  // frames to the next head tilt
  int HeadSprite = 0;          // head frame, 0 to 2
  NG_FIELDS(HeightOffset, OffsetSpeed, HeadAngle, HeadAngleSpeed, HeadAngleTarget, BodyAngle, HeadTiltFrames,
            HeadSprite)

 protected:
  // The rise toward the anchor and the count to the next head tilt (a new target then).
  void rise_and_tilt();
  // The offset and head tilt moved on by their speeds.
  void move();
  // The direction the body stands out in from the anchor (degrees).
  double direction() const { return BodyAngle + this->image_angle - 90; }
};

template <class ParentT>
void NubbetRig<ParentT>::rise_and_tilt() {
  OffsetSpeed = rt::lerp(OffsetSpeed, -HeightOffset * 0.5, 0.25);
  HeadTiltFrames -= 1;
  if (HeadTiltFrames <= 0) {
    HeadAngleTarget = static_cast<double>(rt::irandom_range(-3, 3)) * 10;
    HeadTiltFrames = rt::random_range(30, 120);
  }
}

template <class ParentT>
void NubbetRig<ParentT>::move() {
  HeightOffset += OffsetSpeed;
  HeadAngle += HeadAngleSpeed;
  HeadAngleSpeed = rt::lerp(HeadAngleSpeed, (HeadAngleTarget - HeadAngle) * 0.8, 0.2);
}

// Where a Nubbet at plan x is heard from, its side of the office as an offset from the listener: only
// the offset of that side is set (to the left or right wall's, else the front's).
void nubbet_heard_from(double x, double& dx, double& dy);
// Starts a Nubbet's screech heard from (dx, dy): the looping screech (returned) and the pop over it.
rt::SoundId play_nubbet_screech(double dx, double dy);

// One Nubbet at its slot point, its angle the slot's. Its logic runs in its draw event, once a frame, so
// it stands on a visible layer; its parts hang on "Behind_Wall".
class oNubbet : public NubbetRig<rt::Instance> {
  NG_OBJECT(oNubbet, NubbetRig<rt::Instance>)
 public:
  static constexpr double kScareRadius = 80;  // plan px from the head point that the flashlight must reach
  static constexpr double kHeadDrop = 56;     // the head stands this much nearer the anchor than the body

  rt::InstanceId Head = rt::noone, Body = rt::noone;
  bool Flashed = false;         // scared away (or timed out) and retreating
  double TimeToKill = 10;       // seconds until it latches; the creator sets it
  int SlotID = 0;               // the creator sets it
  rt::SoundId Sound = -1;       // its looping screech
  double HeadX = 0, HeadY = 0;  // the head point of this frame
  NG_FIELDS(Flashed, TimeToKill, SlotID)
  NG_READ_FIELDS(Head, Body, Sound, HeadX, HeadY)

  void on_create() override;
  void on_draw() override;
  void on_clean_up() override;

 private:
  bool started_ = false;
  double sound_dx_ = 0, sound_dy_ = 0;  // its side's offset from the listener

  void place_parts();
  void start_screech();
  void scare();
  // A timed-out Nubbet at the end of its retreat. False when the latch was the attack that removed it.
  bool latch();
};

// A latched Nubbet over a screen corner, painted into the UI surface in post-draw, three times as far
// out; its angle is the direction it leans in from. It stays until ID 51 is removed.
class oFacehuggerNubbet : public NubbetRig<rt::Instance> {
  NG_OBJECT(oFacehuggerNubbet, NubbetRig<rt::Instance>)
 public:
  void on_draw() override {}
  void on_post_draw() override;
};

// Registers both kinds.
void register_nubbets();

}  // namespace game
