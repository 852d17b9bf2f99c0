// The office box: four wall surfaces painted from the flat office plan (the wall layers of room Office),
// each again only when what is painted on it changes, and put on the inside of a textured box; the office
// sprites that hang on the walls, and the flickering backdrop behind the windows and doorways.
//
// The flat plan: x to the right, y down. Each wall owns a rectangle of its wall sprite's size whose
// top-left is the wall's flat origin less kWallMargin in x, so that its centre is the origin + 256 and one
// flat unit is one world unit on the box (the office pointer maps the mouse back with the same scale).
// Neighbouring walls' rectangles overlap by 2 x kWallMargin, which the corners of the box share.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "runtime/assets.h"
#include "runtime/gfx/draw.h"
#include "runtime/instance.h"

namespace global {

// The wall surfaces (-1: none), textures of the box's sides.
extern int SurfaceF, SurfaceL, SurfaceB, SurfaceR;

}  // namespace global

namespace game {

inline const rt::SpriteRef sOfficeWallFront{"sOfficeWallFront"};
inline const rt::SpriteRef sOfficeWallLeft{"sOfficeWallLeft"};
inline const rt::SpriteRef sOfficeWallBack{"sOfficeWallBack"};
inline const rt::SpriteRef sOfficeWallRight{"sOfficeWallRight"};
inline const rt::SpriteRef sCabinetStickers{"sCabinetStickers"};
inline const rt::SpriteRef sOfficeBackground{"sOfficeBackground"};
inline const rt::SpriteRef sOfficeBox{"sOfficeBox"};

// Flat origins of the walls, their centres and the sizes of a wall's painted rectangle.
constexpr double kWallLeftX = 576, kWallFrontX = 1088, kWallRightX = 1600, kWallBackX = 1088;
constexpr double kWallTopY = 448, kWallBackY = 960;
constexpr double kWallMargin = 32;  // the box's side is 576 wide; the origins are 512 apart
constexpr int kWallWidth = 576, kWallHeight = 512;
constexpr double kLeftCentreX = 832, kFrontCentreX = 1344, kRightCentreX = 1856, kWallCentreY = 704;
constexpr double kBackCentreY = 1216;
// Where the cleared challenges' stickers are painted on the left wall.
constexpr double kStickersX = 585, kStickersY = 710;

// The layers of room Office that are painted on the walls, in painting order around the wall sprite.
inline const char* const kLayerBackground = "Background";
inline const char* const kLayerBehindWall = "Behind_Wall";
inline const char* const kLayerOnWall = "OnWall";
inline const char* const kLayerInFrontOfWall = "InFrontOf_Wall";

// Anything painted on the walls: animatronic body parts, props. Roster and prop code set its sprite,
// frame, position, scales, angle (a positive angle turns it clockwise as seen on the wall), blend, alpha
// and DrawDepth; the painter reads exactly these.
class oOfficeSprite : public rt::Instance {
  NG_OBJECT(oOfficeSprite, rt::Instance)
  double DrawDepth = 0;  // order within a sorted layer: higher values are painted over lower ones
  NG_FIELDS(DrawDepth)
  void on_create() override;
};

// The backdrop seen through the windows and doorways; now and then its lights go out for a moment.
class oOfficeBackground : public rt::Instance {
  NG_OBJECT(oOfficeBackground, rt::Instance)
  int LightsOut = 0;  // steps of darkness left
  double DrawDepth = 0;
  NG_FIELDS(LightsOut, DrawDepth)
  void on_create() override;
  void on_step() override;
};

// The office box, placed at the box's centre with scales giving its half sizes (32 per unit of scale).
class oWall : public rt::Instance {
  NG_OBJECT(oWall, rt::Instance)
  double w = 0, h = 0;                                                            // half sizes
  double p1x = 0, p1y = 0, p2x = 0, p2y = 0, p3x = 0, p3y = 0, p4x = 0, p4y = 0;  // floor corners

  // What each wall surface was last painted from (front, left, back, right); a wall is painted again
  // only when this changes or its surface is new. Not game state: pictures only.
  std::array<std::vector<double>, 4> PaintedKeys{};

  void on_create() override;
  void on_pre_draw() override;
  void on_draw() override;
  void on_clean_up() override;
};

// Paints one wall (its sprite and frame, and the flat origin of its wall) into the surface from the
// office layers, and returns the surface's texture for the box. Runs as the calling wall object.
rt::Texture surfaceHandling(int surface, int wall_sprite, double frame, double wall_x, double wall_y);

// The DrawDepth an instance is painted by: its registered field, 0 when it has none (and then it is given 0).
double draw_depth_of(rt::Instance& inst);
// The instances of a room layer, active ones in creation order; sorted by ascending DrawDepth (ties in
// creation order) when asked.
std::vector<rt::Instance*> layer_instances(const std::string& layer, bool sorted);

// Registers the box's types and globals and the wall art (once per process).
void register_office_box();

}  // namespace game
