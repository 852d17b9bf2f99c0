// The architecture's pictures, in the four base colours (the location's palette recolours them) and
// see-through where a cut-out needs it: block tops, the block and wall textures (bricks, panels, tiles,
// wallpaper, curtains, wood, vents), pipes, the doors, floors and vent openings, the boards and vent seal, the
// load zone's numbered frames, and decor as cut-out pictograms labelled with their short name.
#include "freeroam/maze/art/maze_art.h"

#include <algorithm>
#include <cctype>
#include <string>

#include "freeroam/art/location_painter.h"
#include "runtime/gfx/builtin_font.h"
#include "runtime/gfx/canvas.h"
#include "runtime/gfx/placeholder.h"
#include "runtime/gfx/sprite_registry.h"

namespace game {

namespace {

using namespace rt::gfx::paint;

using namespace location_art;

// ---- Surfaces ----

// Courses of bricks with staggered joints.
void bricks(Canvas& c, int w, int h, int brick, int mortar, int bw, int bh) {
  c.fill(0, 0, w - 1, h - 1, mortar);
  for (int row = 0; row * bh < h; ++row) {
    const int shift = (row % 2) * bw / 2;
    for (int x = -shift; x < w; x += bw)
      c.fill(std::max(x + 1, 0), row * bh + 1, std::min(x + bw - 1, w - 1), std::min(row * bh + bh - 1, h - 1), brick);
  }
}

// Square tiles with grout lines.
void tiles(Canvas& c, int w, int h, int tile, int grout, int size) {
  c.fill(0, 0, w - 1, h - 1, tile);
  for (int x = 0; x < w; x += size) c.fill(x, 0, x, h - 1, grout);
  for (int y = 0; y < h; y += size) c.fill(0, y, w - 1, y, grout);
}

// Tall panels with a rail and a skirting.
void panels(Canvas& c, int w, int h, int face, int edge) {
  c.fill(0, 0, w - 1, h - 1, face);
  for (int x = 0; x < w; x += w / 2) c.fill(x, 0, x + 1, h - 1, edge);
  c.fill(0, h / 3, w - 1, h / 3 + 1, edge);
  c.fill(0, h - h / 8, w - 1, h - 1, edge);
}

// Striped wallpaper, with a pattern of dots between the stripes when dotted.
void wallpaper(Canvas& c, int w, int h, int ground, int stripe, bool dotted) {
  c.fill(0, 0, w - 1, h - 1, ground);
  for (int x = 0; x < w; x += 16) c.fill(x, 0, x + 2, h - 1, stripe);
  if (dotted)
    for (int y = 6; y < h; y += 12)
      for (int x = 9; x < w; x += 16) c.fill(x, y + ((x / 16) % 2) * 6, x + 1, y + 1 + ((x / 16) % 2) * 6, stripe);
  c.fill(0, h - h / 10, w - 1, h - 1, kL3);
}

// Hanging folds, light crests and dark hollows.
void curtain(Canvas& c, int w, int h, int crest, int hollow) {
  c.fill(0, 0, w - 1, h - 1, crest);
  for (int x = 0; x < w; x += 8) c.fill(x + 5, 0, x + 7, h - 1, hollow);
  c.fill(0, 0, w - 1, 3, kL3);
}

// Horizontal slats of a vent grille.
void slats(Canvas& c, int w, int h, int frame_colour, int slat, int gap) {
  c.fill(0, 0, w - 1, h - 1, frame_colour);
  for (int y = 3; y + 2 < h - 2; y += 5) {
    c.fill(3, y, w - 4, y + 1, gap);
    c.fill(3, y + 2, w - 4, y + 2, slat);
  }
}

// Planks of wood running across, their grain in the dark shade.
void planks(Canvas& c, int w, int h, int wood, int grain, int plank) {
  c.fill(0, 0, w - 1, h - 1, wood);
  for (int y = 0; y < h; y += plank) c.fill(0, y, w - 1, y, kL3);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x)
      if (hash01(x / 6, y, 31) < 0.08 && y % plank != 0) c.put(x, y, grain);
}

void block_top(Canvas& c, int w, int h, int) {
  c.fill(0, 0, w - 1, h - 1, kL3);
  c.outline(0, 0, w - 1, h - 1, kL2);
}

void table_cloth(Canvas& c, int w, int h, int) {
  // A chequered cloth with a fringe at its hem.
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) c.put(x, y, ((x / 8) + (y / 8)) % 2 ? kL0 : kL1);
  for (int x = 0; x < w; x += 3) c.fill(x, h - 3, x, h - 1, kL2);
}

void office_table(Canvas& c, int w, int h, int) {
  // A desk front: the top edge, two drawer stacks with handles, the knee hole between them.
  c.fill(0, 0, w - 1, h - 1, kL2);
  c.fill(0, 0, w - 1, 2, kL1);
  for (int x0 : {4, w - 28}) {
    for (int y = 6; y + 10 <= h - 2; y += 12) {
      c.outline(x0, y, x0 + 23, y + 9, kL3);
      c.fill(x0 + 9, y + 4, x0 + 14, y + 5, kL0);
    }
  }
  c.fill(32, 5, w - 33, h - 1, kL3);
}

void vent_texture(Canvas& c, int w, int h, int) {
  slats(c, w, h, kL2, kL1, kL3);
  c.outline(0, 0, w - 1, h - 1, kL3);
}

void shelf_wall(Canvas& c, int w, int h, int) {
  // Shelves stacked with boxes and tins.
  c.fill(0, 0, w - 1, h - 1, kL3);
  for (int y = 0; y < h; y += 28) {
    c.fill(0, y + 24, w - 1, y + 27, kL1);
    for (int x = 2; x + 6 < w; x += 9) {
      const int top = y + 6 + static_cast<int>(hash01(x, y, 5) * 10);
      c.fill(x, top, x + 6, y + 23, hash01(x, y, 7) < 0.5 ? kL2 : kL0);
    }
  }
}

void wall_bottom(Canvas& c, int w, int h, int) {
  // Wainscot under a window: panels with a sill on top.
  c.fill(0, 0, w - 1, h - 1, kL1);
  c.fill(0, 0, w - 1, 3, kL0);
  for (int x = 4; x < w; x += 16) c.outline(x, 7, x + 11, h - 5, kL2);
}

void wall_top(Canvas& c, int w, int h, int) {
  // The wall over a window: bricks with the lintel at the bottom.
  bricks(c, w, h, kL2, kL3, 16, 8);
  c.fill(0, h - 4, w - 1, h - 1, kL1);
}

void shelf_board(Canvas& c, int w, int h, int) {
  planks(c, w, h, kL1, kL2, h);
  c.fill(0, h - 1, w - 1, h - 1, kL3);
}

void door_face(Canvas& c, int w, int h, int) {
  // A door leaf: frame, two panels, a handle, a push plate.
  c.fill(0, 0, w - 1, h - 1, kL1);
  c.outline(0, 0, w - 1, h - 1, kL3);
  c.outline(4, 6, w - 5, h / 2 - 4, kL2);
  c.outline(4, h / 2 + 4, w - 5, h - 7, kL2);
  c.fill(w - 8, h / 2 - 2, w - 5, h / 2 + 2, kL3);
  c.fill(w / 2 - 4, h / 2 - 8, w / 2 + 3, h / 2 - 5, kL0);
}

void door_slab(Canvas& c, int w, int h, int) {
  c.fill(0, 0, w - 1, h - 1, kL2);
  c.fill(0, 0, 1, h - 1, kL3);  // the hinge end
}

void flat_shape(Canvas& c, int w, int h, int) {
  c.fill(0, 0, w - 1, h - 1, kL3);
}

void vent_seal(Canvas& c, int w, int h, int) {
  // A metal plate bolted over the vent, a warning cross on it.
  c.fill(0, 0, w - 1, h - 1, kL2);
  c.outline(0, 0, w - 1, h - 1, kL3);
  for (int x : {2, w - 4})
    for (int y : {2, h - 4}) c.fill(x, y, x + 1, y + 1, kL0);
  c.line(6, 6, w - 7, h - 7, kL3, 3);
  c.line(w - 7, 6, 6, h - 7, kL3, 3);
}

void boards(Canvas& c, int w, int h, int) {
  // Planks nailed across a passage, gaps showing through.
  c.clear(0, 0, w - 1, h - 1);
  for (int y = 4; y < h - 8; y += 14) {
    const int tilt = (y / 14) % 2 ? 3 : -3;
    c.poly({{0.0, double(y + tilt)}, {double(w), double(y - tilt)}, {double(w), double(y - tilt + 10)},
            {0.0, double(y + tilt + 10)}},
           kL1);
    // Dark plank edges and a grain line, so the planks read against a wall of the same light shade.
    c.line(0, y + tilt, w, y - tilt, kL3, 1.5);
    c.line(0, y + tilt + 10, w, y - tilt + 10, kL3, 1.5);
    c.line(w * 0.2, y + tilt * 0.6 + 5, w * 0.8, y - tilt * 0.6 + 5, kL2);
    c.fill(3, y + tilt + 4, 4, y + tilt + 5, kL3);
    c.fill(w - 5, y - tilt + 4, w - 4, y - tilt + 5, kL3);
  }
  c.fill(4, 0, 9, h - 1, kL2);
  c.fill(w - 10, 0, w - 5, h - 1, kL2);
}

void floor_tile(Canvas& c, int w, int h, int) {
  // Checker-board floor: four tiles a picture.
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) c.put(x, y, ((x * 2 / w) + (y * 2 / h)) % 2 ? kL2 : kL1);
}

void floor_decal(Canvas& c, int w, int h, int) {
  // A round rug with a rim.
  c.clear(0, 0, w - 1, h - 1);
  c.disc(w / 2.0, h / 2.0, w / 2.0 - 1, kL2);
  c.ring(w / 2.0, h / 2.0, w / 2.0 - 1, 2, kL0);
}

void hatchet(Canvas& c, int w, int h, int) {
  // The handle, then the blade at one end.
  c.clear(0, 0, w - 1, h - 1);
  c.fill(4, h / 2 - 1, w - 6, h / 2 + 1, kL1);
  c.poly({{double(w - 12), 1.0}, {double(w - 1), 3.0}, {double(w - 1), double(h - 3)}, {double(w - 12), double(h - 1)}},
         kL0);
  c.outline(w - 12, 1, w - 1, h - 2, kL3);
}

void vent_opening(Canvas& c, int w, int h, int) {
  c.fill(0, 0, w - 1, h - 1, kL3);
  for (int x = 3; x < w - 3; x += 4) c.fill(x, 3, x + 1, h - 4, kL2);
  c.outline(0, 0, w - 1, h - 1, kL1);
}

void load_zone(Canvas& c, int w, int h, int frame) {
  c.clear(0, 0, w - 1, h - 1);
  c.outline(0, 0, w - 1, h - 1, kL0);
  c.text_centred(w / 2, h / 2 - 5, std::to_string(frame), kL0);
}

// ---- Location walls ----

void wall_tiles(Canvas& c, int w, int h, int) {
  tiles(c, w, h, kL0, kL1, 16);
  c.fill(0, h - 12, w - 1, h - 1, kL2);
}
void wall_scooping(Canvas& c, int w, int h, int) {
  tiles(c, w, h, kL1, kL3, 8);
  for (int y = 0; y < h; y += 32) c.fill(0, y, w - 1, y + 3, kL0);
}
void wall_exterior(Canvas& c, int w, int h, int) {
  bricks(c, w, h, kL2, kL1, 16, 8);
}
void wall_hallway(Canvas& c, int w, int h, int) {
  panels(c, w, h, kL1, kL2);
}
void wall_living(Canvas& c, int w, int h, int) {
  wallpaper(c, w, h, kL1, kL0, true);
}
void wall_bedroom(Canvas& c, int w, int h, int) {
  wallpaper(c, w, h, kL0, kL1, false);
}
void wall_breaker(Canvas& c, int w, int h, int) {
  panels(c, w, h, kL2, kL3);
  c.fill(8, 20, 24, 44, kL1);  // a fuse box
  c.outline(8, 20, 24, 44, kL3);
}
void wall_curtain(Canvas& c, int w, int h, int) {
  curtain(c, w, h, kL2, kL3);
}
void wall_bath_curtain(Canvas& c, int w, int h, int) {
  curtain(c, w, h, kL0, kL1);
  for (int x = 4; x < w; x += 8) c.disc(x, 2, 1.5, kL2);  // the rings
}
void wall_vent(Canvas& c, int w, int h, int) {
  slats(c, w, h, kL2, kL1, kL3);
}
void wall_fence(Canvas& c, int w, int h, int) {
  c.clear(0, 0, w - 1, h - 1);
  for (int x = 2; x < w; x += 10) c.fill(x, 8, x + 6, h - 1, kL1);
  c.fill(0, 30, w - 1, 34, kL2);
  c.fill(0, h - 30, w - 1, h - 26, kL2);
}
void wall_trees(Canvas& c, int w, int h, int) {
  c.clear(0, 0, w - 1, h - 1);
  for (int k = 0; k < 2; ++k) {
    const double cx = 16 + 32 * k;
    c.fill(static_cast<int>(cx) - 2, h - 40, static_cast<int>(cx) + 2, h - 1, kL3);
    c.triangle(cx, 10, cx - 14, h - 40, cx + 14, h - 40, kL2);
  }
}

// ---- Decor ----

// The label of a decor picture: its name without the family prefix, in capitals, as much as fits.
std::string short_name(const std::string& sprite) {
  std::string s = sprite;
  for (const char* prefix : {"sMazeDecor_", "sMaze"})
    if (s.rfind(prefix, 0) == 0) {
      s = s.substr(std::string(prefix).size());
      break;
    }
  std::transform(s.begin(), s.end(), s.begin(), [](unsigned char ch) { return std::toupper(ch); });
  return s;
}

// A cut-out card on a see-through ground: a rounded silhouette in the light shades, rimmed darkest, with
// its short name on a band at its foot when the name fits (a later frame: "OPEN", its middle dark).
std::vector<rt::gfx::Image> decor(const rt::SpriteInfo& s) {
  return paint_frames(s, [&](Canvas& c, int f) {
    const int w = c.img.w, h = c.img.h;
    c.clear(0, 0, w - 1, h - 1);
    // A later frame is the same thing opened (the letter box once its word is found).
    const std::string label = f > 0 ? "OPEN" : short_name(s.name);
    const bool labelled = rt::gfx::builtin_font::text_width(label) <= w - 2 && h >= 20;
    const int bottom = labelled ? h - 12 : h - 1;
    c.ellipse(w / 2.0, bottom / 2.0, w / 2.0 - 1, bottom / 2.0, kL3);
    c.ellipse(w / 2.0, bottom / 2.0, w / 2.0 - 2.5, bottom / 2.0 - 1.5, kL1);
    c.ellipse(w / 2.0, bottom / 2.0 - bottom / 6.0, w / 5.0, bottom / 6.0, f > 0 ? kL3 : kL0);
    if (labelled) {
      c.fill(0, h - 11, w - 1, h - 1, kL3);
      c.text_centred(w / 2, h - 10, label, kL0);
    }
  });
}

// A string of pennants or a wire hung in two halves, the strip a garland shows.
void pennants(Canvas& c, int w, int h, int) {
  c.clear(0, 0, w - 1, h - 1);
  c.fill(0, 0, w - 1, 1, kL3);
  for (int x = 0; x + 8 <= w; x += 8) c.triangle(x, 2, x + 7, 2, x + 3.5, h - 1, (x / 8) % 2 ? kL0 : kL1);
}
void wire(Canvas& c, int w, int h, int) {
  c.clear(0, 0, w - 1, h - 1);
  c.fill(0, h / 2 - 1, w - 1, h / 2, kL3);
  for (int x = 6; x < w; x += 16) c.disc(x, h / 2.0, 2, kL0);  // bulbs
}
// A bunch of three balloons on strings gathered at the foot.
void balloons(Canvas& c, int w, int h, int) {
  c.clear(0, 0, w - 1, h - 1);
  const double foot_x = w / 2.0, foot_y = h - 1.0, r = w / 5.0;
  const double at[3][2] = {{w * 0.28, r + 1}, {w * 0.72, r + 3}, {w * 0.5, r * 2.2 + 2}};
  for (const auto& b : at) c.line(b[0], b[1] + r, foot_x, foot_y, kL3);
  for (int k = 0; k < 3; ++k) {
    c.disc(at[k][0], at[k][1], r, kL3);
    c.disc(at[k][0], at[k][1], r - 1, k == 1 ? kL2 : kL1);
    c.disc(at[k][0] - r / 3, at[k][1] - r / 3, r / 4, kL0);  // the shine
  }
}

// A length of pipe across the picture: a tube shaded dark below, a light highlight along its top, a
// collar every 32 pixels where two lengths are joined.
void pipe(Canvas& c, int w, int h, int) {
  c.clear(0, 0, w - 1, h - 1);
  c.fill(0, 2, w - 1, h - 3, kL2);
  c.fill(0, 4, w - 1, 5, kL1);
  c.fill(0, h - 5, w - 1, h - 3, kL3);
  for (int x = 12; x < w; x += 32) {
    c.fill(x, 0, x + 5, h - 1, kL3);
    c.fill(x + 1, 1, x + 4, 2, kL1);
  }
}

// Four plushies, one a frame, each its own mascot: ears or a beak, and its initial on the belly.
void plushie(Canvas& c, int w, int h, int frame) {
  c.clear(0, 0, w - 1, h - 1);
  const char* initial[] = {"T", "Z", "V", "S"};
  const int body = frame % 2 ? kL2 : kL1;
  if (frame == 2) {
    c.triangle(w / 2.0 - 3, h * 0.3, w / 2.0 + 3, h * 0.3, w / 2.0, h * 0.42, kL0);  // a beak
  } else {
    const double ear = frame == 1 ? 7 : 4;  // long ears or round ones
    c.ellipse(w * 0.3, ear, 3, ear, kL3);
    c.ellipse(w * 0.7, ear, 3, ear, kL3);
  }
  c.ellipse(w / 2.0, h * 0.3, w * 0.32, h * 0.2, kL3);
  c.ellipse(w / 2.0, h * 0.3, w * 0.28, h * 0.17, body);
  c.disc(w * 0.38, h * 0.27, 1.5, kL3);
  c.disc(w * 0.62, h * 0.27, 1.5, kL3);
  c.ellipse(w / 2.0, h * 0.72, w * 0.42, h * 0.27, kL3);
  c.ellipse(w / 2.0, h * 0.72, w * 0.38, h * 0.24, body);
  c.text_centred(w / 2, static_cast<int>(h * 0.62), initial[frame % 4], kL0);
}
// A panel with two big buttons (door and light) and their lamps.
void control_buttons(Canvas& c, int w, int h, int) {
  c.clear(0, 0, w - 1, h - 1);
  c.fill(4, 2, w - 5, h - 3, kL3);
  c.fill(6, 4, w - 7, h - 5, kL2);
  c.disc(w / 2.0, h * 0.32, 5, kL0);
  c.disc(w / 2.0, h * 0.32, 3, kL1);
  c.disc(w / 2.0, h * 0.7, 5, kL0);
  c.disc(w / 2.0, h * 0.7, 3, kL3);
}
// A flat painted cloud on a stick, as stages hang them.
void stage_cloud(Canvas& c, int w, int h, int) {
  c.clear(0, 0, w - 1, h - 1);
  const double puffs[][3] = {{0.2, 0.62, 0.18}, {0.4, 0.45, 0.24}, {0.62, 0.5, 0.22}, {0.8, 0.64, 0.16}};
  for (const auto& p : puffs) c.disc(w * p[0], h * p[1], h * p[2] + 1.5, kL3);
  c.fill(static_cast<int>(w * 0.15), static_cast<int>(h * 0.62), static_cast<int>(w * 0.85), h - 3, kL3);
  for (const auto& p : puffs) c.disc(w * p[0], h * p[1], h * p[2], kL0);
  c.fill(static_cast<int>(w * 0.16), static_cast<int>(h * 0.64), static_cast<int>(w * 0.84), h - 5, kL0);
}
// A sign on two legs: a plate with a bar across it.
void out_of_order(Canvas& c, int w, int h, int) {
  c.clear(0, 0, w - 1, h - 1);
  c.fill(6, h - 10, 7, h - 1, kL3);
  c.fill(w - 8, h - 10, w - 7, h - 1, kL3);
  c.fill(1, 2, w - 2, h - 10, kL3);
  c.fill(2, 3, w - 3, h - 11, kL1);
  c.line(4, h - 13, w - 5, 5, kL3, 2);
  c.text_centred(w / 2, 4, "OUT", kL3);
}

const ArtBook& makers() {
  static const ArtBook m = [] {
    ArtBook b = {
        {"sMazeBlockTop", painted(block_top)},
        {"sMazeTex_TableCloth", painted(table_cloth)},
        {"sMazeTex_OfficeTable", painted(office_table)},
        {"sMazeTex_Vent", painted(vent_texture)},
        {"sMazeTex_ShelfWall", painted(shelf_wall)},
        {"sMazeTex_WallBottom", painted(wall_bottom)},
        {"sMazeTex_WallTop", painted(wall_top)},
        {"sMazeTex_Shelf", painted(shelf_board)},
        {"sMazeDoor", painted(door_face)},
        {"sMazeDoorSlab", painted(door_slab)},
        {"sMazeFlatShape", painted(flat_shape)},
        {"sMazeTex_VentSeal", painted(vent_seal)},
        {"sMazeDecor_Boards", painted(boards)},
        {"sMazeFloor", painted(floor_tile)},
        {"sMazeFloorDecor", painted(floor_decal)},
        {"sMazeDecor_Hatchet", painted(hatchet)},
        {"sMazeVentOpening", painted(vent_opening)},
        {"sLoadZone", painted(load_zone)},
        {"sMazeWall_Tiles", painted(wall_tiles)},
        {"sMazeWall_ScoopingRoom", painted(wall_scooping)},
        {"sMazeWall_HouseExterior", painted(wall_exterior)},
        {"sMazeWall_HouseHallway", painted(wall_hallway)},
        {"sMazeWall_HouseLivingRoom", painted(wall_living)},
        {"sMazeWall_HouseBedroom", painted(wall_bedroom)},
        {"sMazeWall_BreakerRoom", painted(wall_breaker)},
        {"sMazeWall_Curtain", painted(wall_curtain)},
        {"sMazeWall_BathCurtain", painted(wall_bath_curtain)},
        {"sMazeWall_Vent", painted(wall_vent)},
        {"sMazeWall_Fence", painted(wall_fence)},
        {"sMazeWall_Trees", painted(wall_trees)},
        {"sMazeDecor_Stars", painted(pennants)},
        {"sMazeDecor_StarLine", painted(pennants)},
        {"sMazeDecor_Wire", painted(wire)},
        {"sMazeDecor_WireLine", painted(wire)},
        {"sMazeDecor_Pipe", painted(pipe)},
        {"sMazeDecor_PipeCeil", painted(pipe)},
        {"sMazeDecor_Balloons", painted(balloons)},
        {"sMazeDecor_WireCeiling", painted(wire)},
        {"sMazeDecor_Plushie", painted(plushie)},
        {"sMazeDecor_ControlButtons", painted(control_buttons)},
        {"sMazeDecor_StageCloud", painted(stage_cloud)},
        {"sMazeDecor_OutOfOrderSign", painted(out_of_order)},
    };
    for (const char* name :
         {"sMazeDecor_ShopSign", "sMazeDecor_Papers", "sMazeDecor_Fan", "sMazeDecor_Pizza", "sMazeDecor_PizzaSliceL",
          "sMazeDecor_Drawings", "sMazeDecor_PaperFamily", "sMazeDecor_WallLight",
          "sMazeDecor_Light", "sMazeDecor_TinyFigures", "sMazeDecor_Parts",
          "sMazeDecor_RestroomWall", "sMazeDecor_HeadVimsy", "sMazeDecor_HeadSkarvo", "sMazeDecor_StandeeTobbin",
          "sMazeDecor_StandeeZibbet", "sMazeDecor_PosterTobbin", "sMazeDecor_PosterZibbet", "sMazeDecor_PosterVimsy",
          "sMazeDecor_PosterSkrindle", "sMazeDecor_MarvaneBox", "sMazeDecor_HeadPuppet",
          "sMazeDecor_PosterScaryFuckingBear", "sMazeDecor_TrashBin",
          "sMazeDecor_PizzaSliceR", "sMazeDecor_Banner_Birthday", "sMazeDecor_Banner_LetsParty", "sMazeDecor_PaperPals",
          "sMazeDecor_PosterToyTobbin", "sMazeDecor_PosterToyZibbet", "sMazeDecor_PosterToyVimsy",
          "sMazeDecor_PosterToys1", "sMazeDecor_PosterToys2"})
      b.emplace(name, decor);
    for (const char* name : {"sMazeDecor_HeadTobbin", "sMazeDecor_HeadZibbet", "sMazeDecor_PosterRules",
                             "sMazeDecor_OfficePosters"})
      b.emplace(name, decor);
    return b;
  }();
  return m;
}

}  // namespace

void register_maze_art() {
  static bool done = false;
  if (done) return;
  done = true;
  use_as_generated_art(makers());
}

}  // namespace game
