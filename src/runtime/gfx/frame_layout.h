// What a picture's pixels let a draw of it leave out or draw unblended: a big picture is cut into
// square tiles, and a tile that shows nothing is skipped while one that is opaque throughout needs no
// blending. A software rasteriser pays for every pixel a draw covers, so this is most of the cost of
// the game's full-screen overlays, which are mostly clear, and of its walls, which are mostly opaque.
// Drawn unturned, the tiles give the pixels of the whole picture, but for a sample that falls exactly on
// the edge between two texels (a scale such as 1.5, or a position on a half pixel), which may take the
// other of the two.
#pragma once

#include <vector>

#include "runtime/gfx/image.h"

namespace rt::gfx {

// A part of a frame in its pixels (x1 and y1 exclusive), either opaque throughout (solid: drawn
// unblended it gives the same pixels) or with some see-through pixels.
struct FrameBox {
  int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  bool solid = false;
};

struct FrameLayout {
  bool opaque = false;          // every pixel has alpha 1
  std::vector<FrameBox> shown;  // empty: draw the frame whole; else only these parts show anything
};

// The side of a tile, in pixels.
inline constexpr int kLayoutTile = 32;

// The layout of a picture. A tile is clear when it and the pixels around it are all zero, and solid
// when they all have alpha 1, so filtering at a tile's edge takes nothing from a neighbour of another
// kind. Pictures under 128x128, opaque ones, and ones where tiles would save little are drawn whole.
// Adjacent tiles of one kind merge into rows, and rows of equal span into boxes.
FrameLayout lay_out_frame(const Image& img);

// Whether every pixel of a sprite's frame is opaque (drawn at full alpha it replaces what it covers);
// false when the sprite does not exist, and where nothing draws (no picture is made to answer).
bool sprite_frame_is_opaque(int sprite, double frame);

}  // namespace rt::gfx
