// The garlands that hang under the office's ceiling: 3D strips sagging between their two ends, built
// segment by segment; and the hanging variant whose pattern scrolls, from which a TV can hang.
#pragma once

#include <vector>

#include "runtime/assets.h"
#include "runtime/instance.h"

namespace game {

inline const rt::SpriteRef sMazeWall{"sMazeWall"};
inline const rt::SpriteRef sTitleTex_StarLine{"sTitleTex_StarLine"};
// The plan footprint of a garland: its width times the x scale is the garland's length.
inline const rt::SpriteRef sHangingDecor{"sHangingDecor"};

// The strip heights of the two variants.
constexpr double kGarlandStrip = 16, kSalvageGarlandStrip = 32;

// One quad of a garland: a part of the strip from r1 to r2 of its length.
struct GarlandVertex {
  double x, y, z, u, v;
};
// The vertices of a garland from plan end (x1, y1) to (x2, y2) with n units of x scale: for s = 0, 0.5,
// ... below n, six vertices a segment (top heights sag by sin(r pi) x valley from height; even segments
// take the left half of the texture, odd ones the right, shifted by tex_offset).
std::vector<GarlandVertex> garland_vertices(double x1, double y1, double x2, double y2, double n,
                                            double height, double valley, double strip, double tex_offset);

class oTitle_HangingDecor_Office : public rt::Instance {
  NG_OBJECT(oTitle_HangingDecor_Office, rt::Instance)

  int Sprite = -1;  // its texture; sMazeWall unless set
  bool FacePlayer = false;
  double Height = 128;
  double ValleyHeight = 32;
  NG_FIELDS(Sprite, FacePlayer, Height, ValleyHeight)

  void on_create() override;
  void on_draw() override;

 protected:
  virtual double strip_height() const { return kGarlandStrip; }
  virtual double texture_offset() const { return 0; }
};

// The hanging variant: a taller strip whose pattern runs along it a full texture width every 20 frames.
class oTitle_HangingDecor_Office_Salvage : public oTitle_HangingDecor_Office {
  NG_OBJECT(oTitle_HangingDecor_Office_Salvage, oTitle_HangingDecor_Office)

  double TexOffset = 0;
  NG_FIELDS(TexOffset)

  void on_draw() override;

 protected:
  double strip_height() const override { return kSalvageGarlandStrip; }
  double texture_offset() const override { return TexOffset; }
};

// Room Office's dressing of its garlands: star lines 64 under the ceiling, sagging to 360 in the middle.
void dress_office_garlands();

// Registers the garlands' types and fields.
void register_garlands();

}  // namespace game
