// The shop's keeper oCogwell: an endoskeleton puppet of rotated sprite parts on the monitor's shop page,
// idling on a scrolling grid between two turning gears, outlined in lime and black, with a happy
// reaction (arm up, two hops, glad eyes) after every purchase. He shows, and his clocks run, only while
// the monitor is up on the shop page and the shop is his.
#pragma once

#include <array>
#include <vector>

#include "runtime/assets.h"
#include "runtime/instance.h"

namespace game {

inline const rt::SpriteRef sCogwellArm{"sCogwellArm"};
inline const rt::SpriteRef sCogwellBody{"sCogwellBody"};
inline const rt::SpriteRef sCogwellHead{"sCogwellHead"};  // head, jaw, neck, antennae
inline const rt::SpriteRef sCogwellEye{"sCogwellEye"};    // spinning, glad, delighted
inline const rt::SpriteRef sCogwellHand{"sCogwellHand"};
inline const rt::SpriteRef sCogwellGrid{"sCogwellGrid"};
inline const rt::SpriteRef sCogwellGear{"sCogwellGear"};
inline const rt::SoundRef sfxServo{"sfxServo"};

// His picture: its size and where it stands from the monitor origin.
constexpr int kCogwellWidth = 330, kCogwellHeight = 295;
constexpr double kCogwellSlotX = 301, kCogwellSlotY = 28;
// The outline's colour (red 0xD4, green 0xFF, blue 0x3A).
constexpr int kCogwellLime = 0x3AFFD4;

// The parts in drawing order.
enum class CogwellPart {
  BackArm,
  Body,
  UpperArm,
  Neck,
  Antennae,
  Jaw,
  Head,
  LeftEye,
  RightEye,
  Forearm,
  Hand,
  Count
};

// Where a part was drawn in the picture, as the last shown frame placed it.
struct CogwellPlacement {
  int sprite = -1;
  int frame = 0;
  double x = 0, y = 0, angle = 0, xscale = 1;
};

class oCogwell : public rt::Instance {
  NG_OBJECT(oCogwell, rt::Instance)

  double Timer = 0;  // frames shown; every idle motion runs on it (as degrees)
  double BaseX = 248, BaseY = 292;
  double HeadOffset = 0, TargetOffset = 0, OffsetSpeed = 0;           // head tilt spring
  double GearDirection = 0, GearDirectionTarget = 0, GearSpeed = 0;   // gear angle spring
  double ArmDirection = 360, ArmDirectionTarget = 360, ArmSpeed = 0;  // forearm spring (240 raised)
  int HeadPosition = 4;                                               // pose 0 to 4
  double WiggleFrame = 0;
  double HappyFrames = 0;  // a purchase sets MaxHappyFrames
  double MaxHappyFrames = 120;
  double BounceFrames = 0;
  double AnimationFrame = 0;  // frames since the last pose change
  int CogwellSurf = -1, MainSurf = -1;
  NG_FIELDS(Timer, BaseX, BaseY, HeadOffset, TargetOffset, OffsetSpeed, GearDirection, GearDirectionTarget,
            GearSpeed, ArmDirection, ArmDirectionTarget, ArmSpeed, HeadPosition, WiggleFrame, HappyFrames,
            MaxHappyFrames, BounceFrames, AnimationFrame)
  NG_READ_FIELDS(CogwellSurf, MainSurf)

  // The parts as last drawn (for the picture's tests), and whether the last draw showed him.
  std::array<CogwellPlacement, static_cast<size_t>(CogwellPart::Count)> Parts{};
  bool Shown = false;

  // The part of a frame of his that shows: the box of its pixels that are not all zero and a clear texel
  // round it (the whole frame when nothing shows), in frame pixels, read once from the pictures.
  struct ShownBox {
    int sprite = -1, frame = 0;
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  };
  std::vector<ShownBox> ShownBoxes;

  void on_create() override;
  void on_draw() override;
  void on_clean_up() override;

  const CogwellPlacement& part(CogwellPart p) const { return Parts[static_cast<size_t>(p)]; }
  const ShownBox& shown_box(int sprite, int frame);
  // The eye frame of the state as it stands: delighted early in a hop, glad while happy, else spinning.
  int eye_frame() const;

 private:
  void place_parts();
  void paint_puppet();
  void paint_picture();
  void draw_outlined();
  void animate();
};

// True while he has the shop page: the monitor up on the shop, and neither animatronic 25 running the shop
// nor the shopkeeper gone for the night.
bool cogwell_shown();

// Registers the shopkeeper, the pickle jars, the King's Prize wheel and their pictures (once per process).
void register_shop_extras();

}  // namespace game
