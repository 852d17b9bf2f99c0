// The office TV: a small CRT box hung high at the back of the right wall, drawn from eight corners with
// the 3D kit, its 128x128 screen repainted every frame (a channel, animatronic 44's countdown, or the
// dark screen); a click switches it and sets it swinging. And the same TV hanging from a garland, bobbing.
#pragma once

#include <array>
#include <string>

#include "runtime/assets.h"
#include "runtime/instance.h"

namespace game {

inline const rt::SpriteRef sTVAnimations{"sTVAnimations"};
inline const rt::SpriteRef sTVCandy{"sTVCandy"};
inline const rt::SpriteRef sTitleTex_TV{"sTitleTex_TV"};
inline const rt::SpriteRef sTitleTex_TVAlt{"sTitleTex_TVAlt"};
inline const rt::SoundRef sfxTV_SwitchOn{"sfxTV_SwitchOn"};
inline const rt::SoundRef sfxTV_SwitchOff{"sfxTV_SwitchOff"};
inline const rt::SoundRef sfxTV_Static{"sfxTV_Static"};

constexpr int kTVScreenSize = 128;
// Where the sounds of a switch are heard from, relative to the night controller.
constexpr double kTVSoundX = 400, kTVSoundY = 200;
// The click zone on the right wall's flat plan: right of x and above y.
constexpr double kTVClickX = 2010, kTVClickY = 640;

// The TV's corners, in local units of the box (a across, b front to back with the screen side negative,
// c height).
enum TVCorner {
  kLeftUpperFront,
  kRightUpperFront,
  kLeftLowerFront,
  kRightLowerFront,
  kLeftUpperBack,
  kRightUpperBack,
  kLeftLowerBack,
  kRightLowerBack,
};
struct TVOffset {
  double a, b, c;
};
inline constexpr std::array<TVOffset, 8> kTVCorners{{
    {16, -20.5, 9.56},
    {-16, -20.5, 9.56},
    {16, -9.56, -20.51},
    {-16, -9.56, -20.51},
    {16, -5, 15.04},
    {-16, -5, 15.04},
    {16, 5.47, -15.04},
    {-16, 5.47, -15.04},
}};

// The box's two ends, then its top and bottom: four corners each with their places on the body
// texture (the ends take its side panel, u 0.5 to 0.75, the top and bottom its last quarter), drawn as
// the triangles of the first three corners and of the last three.
struct TVFaceCorner {
  TVCorner k;
  double u, v;
};
inline constexpr std::array<std::array<TVFaceCorner, 4>, 4> kTVBodyFaces{{
    {{{kLeftLowerFront, 0.75, 1},
      {kLeftUpperFront, 0.75, 0},
      {kLeftLowerBack, 0.5, 1},
      {kLeftUpperBack, 0.5, 0}}},
    {{{kRightLowerFront, 0.75, 1},
      {kRightUpperFront, 0.75, 0},
      {kRightLowerBack, 0.5, 1},
      {kRightUpperBack, 0.5, 0}}},
    {{{kRightUpperFront, 0.75, 1},
      {kRightUpperBack, 1, 1},
      {kLeftUpperFront, 0.75, 0},
      {kLeftUpperBack, 1, 0}}},
    {{{kRightLowerFront, 0.75, 1},
      {kRightLowerBack, 1, 1},
      {kLeftLowerFront, 0.75, 0},
      {kLeftLowerBack, 1, 0}}},
}};

// The text of a countdown on the screen: its seconds rounded up, as a timer ("1:36" for 95.2).
std::string tv_countdown_text(double seconds);

class oOffice_TV : public rt::Instance {
  NG_OBJECT(oOffice_TV, rt::Instance)

  double Size = 2;           // every local offset is doubled
  int CurrentAnimation = 0;  // the channel
  int Frame = 0;             // picture counter, 0 to 179
  int TVSurf = -1;           // the screen surface, none until the first pre-draw
  bool TVOn = false;
  double HeightOffset = 0;  // swing: added to the height and the angle
  double OffsetSpeed = 0;
  double BaseAngle = 0;     // the placed angle
  bool TVDisabled = false;  // the salvage boss's night without animatronic 44: neither drawn nor clickable
  NG_FIELDS(Size, CurrentAnimation, Frame, TVOn, HeightOffset, OffsetSpeed, BaseAngle)
  NG_READ_FIELDS(TVDisabled)

  void on_create() override;
  void on_pre_draw() override;
  void on_draw() override;
  void on_clean_up() override;

  // The local point functions: the side offset mirrored, every offset scaled by Size, turned by the
  // angle about the position and raised from the depth, in whole units.
  double tv_fx(double a, double b) const;
  double tv_fy(double a, double b) const;
  double tv_fz(double c) const;
  std::array<double, 3> corner(TVCorner k) const;

  // The number of channels: two frames of sTVAnimations each.
  static int channel_count();
  // True while animatronic 44 is shown on the switched-off screen.
  static bool countdown_shown();

 protected:
  // Repaints the screen surface and moves the picture counter.
  void paint_screen();
  // One step of the damped swing back to rest.
  void swing();
  // The screen quad and the five faces of the body at the current height and angle.
  void draw_box();
};

// The TV hanging from a garland: bobs and tips, and makes the garland above it sag with it; no click.
class oOffice_TV_Salvage : public oOffice_TV {
  NG_OBJECT(oOffice_TV_Salvage, oOffice_TV)

  double BobFrame = 0;
  NG_FIELDS(BobFrame)

  void on_pre_draw() override;
  void on_draw() override;
};

// Registers the TVs' types and fields.
void register_office_tv();

}  // namespace game
