// The building's outside: its outer walls, the entrance with its pillars and the sign header over it,
// from one atlas whose second frame is the final route's, with its ground drawn flat beneath.
#pragma once

#include "frontend/diorama/title_object_parent.h"

namespace game {

inline const rt::SpriteRef sTitleTex_Exterior{"sTitleTex_Exterior"};
// The ground the building stands on, its own sprite: the footprint from the local origin.
inline const rt::SpriteRef sTitle_ExteriorGround{"sTitle_ExteriorGround"};

// Local units: a 47 x 30 footprint from its corner at the origin; x and heights scale with the
// horizontal scale, y with the vertical one.
class oTitle_BuildingExterior : public oTitleObjectParent {
  NG_OBJECT(oTitle_BuildingExterior, oTitleObjectParent)

  void on_create() override;
  void on_draw() override;

  // Local (lx, ly, lz) scaled, turned by the angle about the position and rounded.
  double fx(double lx, double ly) const override;
  double fy(double lx, double ly) const override;
  double fz(double lz) const override;

  // A wall between two local points that share y (it runs along x) or else x (along y), from z1 to z2,
  // with u from uA to uB and v from vTop at z2 to vBottom at z1; two points that share neither draw
  // nothing.
  void draw_plane(double x1, double y1, double x2, double y2, double z1, double z2, double uA, double vTop,
                  double uB, double vBottom) const;
  // A square column between the corners (x1, y1) and (x2, y2), its faces at x1, y2 and x2 (none at y1).
  void draw_pillar(double x1, double y1, double x2, double y2, double z1, double z2) const;
  // The atlas frame of the moment: 1 on the final route, else 0.
  static int atlas_frame();
};

// Reads the pieces and registers the exterior.
void register_building_exterior();

}  // namespace game
