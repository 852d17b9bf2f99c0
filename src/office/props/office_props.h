// The office's props that belong to no animatronic: the wall clock with its two hands, the desk fan and
// the poster, painted on the walls from the wall layers; the circling test quad; and the registration of
// every prop of the office (doors, garlands and the TV included).
#pragma once

#include "office/view/office_box.h"
#include "runtime/assets.h"
#include "runtime/instance.h"

namespace game {

inline const rt::SpriteRef sSearchesUpTobbinClockForgetsTheL{"sSearchesUpTobbinClockForgetsTheL"};
inline const rt::SpriteRef sOfficeFan{"sOfficeFan"};
inline const rt::SpriteRef sOfficeFoxPoster{"sOfficeFoxPoster"};
inline const rt::SpriteRef sMazeTex_Wood{"sMazeTex_Wood"};

// Frames of the clock's sprite.
constexpr int kClockFace = 0, kClockMinuteHand = 2, kClockHourHand = 3;

// The hands' angles at a clock time (game minutes): 6 and half a degree per whole minute, growing
// clockwise on the wall.
double minute_hand_angle(double timer);
double hour_hand_angle(double timer);

// The wall clock; its hands are office sprites on "InFrontOf_Wall" that it keeps on its own position.
class oOfficeClock : public oOfficeSprite {
  NG_OBJECT(oOfficeClock, oOfficeSprite)
  rt::Ref<oOfficeSprite> MinuteHand, HourHand;

  void on_create() override;
  void on_step() override;
  void on_destroy() override;
};

// The desk fan: still while the fan is off, its blades spinning through frames 1 and 2 while it runs.
class oOfficeFan : public oOfficeSprite {
  NG_OBJECT(oOfficeFan, oOfficeSprite)
  double Frame = 0;  // half-step counter
  NG_FIELDS(Frame)

  void on_create() override;
  void on_step() override;
};

// The poster; the nose honk over it is the office pointer's.
class oOfficeFoxPoster : public oOfficeSprite {
  NG_OBJECT(oOfficeFoxPoster, oOfficeSprite)
  void on_create() override;
  void on_step() override;
};

// A test prop: one upright wooden quad that circles the eye 128 away, its face toward it, a degree a draw.
class oOffice3DObject : public rt::Instance {
  NG_OBJECT(oOffice3DObject, rt::Instance)
  void on_create() override;
  void on_draw() override;
};

// Registers the office's props: doors, clock, fan, poster, garlands, the TV and their art.
void register_office_props();

}  // namespace game
