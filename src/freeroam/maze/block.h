// The footprint every wall block, partial wall and shelf board shares: a 32-unit square scaled by the
// placed scale and centred on the position, fixed at creation (the angle is ignored; blocks are placed
// unrotated), with the corners and the side texture its draw reads.
#pragma once

#include "runtime/gfx/draw.h"
#include "runtime/instance.h"

namespace game {

// The four corners of a footprint in the 3D kit's roles: north-west, north-east, south-west, south-east.
struct BlockCorners {
  double x1, y1, x2, y2, x3, y3, x4, y4;
};

// The shader a block's sides are drawn through, set and reset.
void begin_block_sides();
void end_block_sides();

template <class ParentT>
class MazeBlock : public ParentT {
 public:
  double ObjectWidth = 16, ObjectHeight = 16;  // half-extents: 16 per unit of scale
  double x1 = 0, y1 = 0, x2 = 0, y2 = 0, x3 = 0, y3 = 0, x4 = 0, y4 = 0;
  rt::Texture Texture = rt::kNoTexture;  // the side texture
  NG_FIELDS(ObjectWidth, ObjectHeight, x1, y1, x2, y2, x3, y3, x4, y4, Texture)

  BlockCorners corners() const { return {x1, y1, x2, y2, x3, y3, x4, y4}; }

 protected:
  // Fixes the half-extents and corners from the scale and position of now, and the side texture.
  void fix_footprint(rt::Texture side) {
    ObjectWidth = 16 * this->image_xscale;
    ObjectHeight = 16 * this->image_yscale;
    x1 = this->x - ObjectWidth, y1 = this->y - ObjectHeight;
    x2 = this->x + ObjectWidth, y2 = this->y - ObjectHeight;
    x3 = this->x - ObjectWidth, y3 = this->y + ObjectHeight;
    x4 = this->x + ObjectWidth, y4 = this->y + ObjectHeight;
    Texture = side;
  }
  // A block's draw: its sides through the transparency shader, then its own picture flat at its depth
  // (its top, or the underside of a hanging wall).
  void draw_sides_and_top(double z_top, double z_bottom, double v_top, double v_bottom, double repeat_x,
                          double repeat_y, rt::Texture north, rt::Texture east, rt::Texture south,
                          rt::Texture west) const {
    begin_block_sides();
    draw_cropped_sides(corners(), z_top, z_bottom, v_top, v_bottom, repeat_x, repeat_y, north, east, south, west);
    end_block_sides();
    this->draw_self();
  }
};

// The four sides of a footprint from z_top to z_bottom, with v running from v_top to v_bottom (a crop of
// the texture's height), repeats as the kit's: repeat_x across north and south, repeat_y across east and
// west. Each side is its own buffer of six vertices in the kit's order; an empty texture leaves its side out.
void draw_cropped_sides(const BlockCorners& c, double z_top, double z_bottom, double v_top, double v_bottom,
                        double repeat_x, double repeat_y, rt::Texture north, rt::Texture east,
                        rt::Texture south, rt::Texture west);

}  // namespace game
