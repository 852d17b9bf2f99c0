// The speaker and the monitors, and their table.
#include "freeroam/props/faced_boxes.h"

#include "foundation/block_script.h"
#include "foundation/tables.h"
#include "runtime/gfx/shader.h"
#include "runtime/gfx/sprite_registry.h"
#include "runtime/gfx/sprites.h"
#include "runtime/math.h"

namespace game {

namespace {

// Draws boxes with a distinct front picture, using a table keyed by type name and parsed once.
// Creation resolves the row's picture names into a sprite and two textures, and drawing derives
// the box from that sprite's size, origin and scale.
constexpr const char* kPath = "src/freeroam/props/data/faced_boxes.json";

const tables::Registry<FacedBoxRow>& table() {
  static const auto t = tables::load_keyed<FacedBoxRow>(kPath, [](tables::Row& row) {
    FacedBoxRow r;
    r.picture = row.text("picture");
    r.face = row.text("face");
    r.side = row.text("side");
    if (row.has("tall")) r.tall = row.number("tall");
    return r;
  });
  return t;
}

}  // namespace

const FacedBoxRow* faced_box_row(const std::string& type) {
  return table().find(type);
}

void load_faced_boxes() {
  table();
}

void MazeFacedBox::on_create() {
  oMaze_PropSolid::on_create();
  // Added to the placed angle rather than replacing it, so a prop placed at 90 ends at 270.
  image_angle += 180;
  row_ = faced_box_row(object_name());
  // Without a row the textures stay unset, and on_draw returns before using them.
  if (!row_) return;
  sprite_index = rt::sprite_find(row_->picture);
  TextureFace = rt::sprite_get_texture(rt::sprite_find(row_->face), 0);
  Texture = rt::sprite_get_texture(rt::sprite_find(row_->side), 0);
}

double MazeFacedBox::top_height() const {
  // A height from the table is not scaled. Otherwise a picture 32 high at image_yscale 1.5 puts
  // the top 48 above Height.
  if (row_ && row_->tall) return Height + *row_->tall;
  return Height + rt::sprite_get_height(sprite_index) * image_yscale;
}

void MazeFacedBox::on_draw() {
  if (!row_ || !rt::sprite_exists(sprite_index)) return;
  const double top = top_height();
  depth = top;
  // The footprint: the own picture's rectangle scaled about its origin, so the sides, the top and the
  // collision shape agree at every scale.
  const double L = -rt::sprite_get_xoffset(sprite_index) * image_xscale;
  const double T = -rt::sprite_get_yoffset(sprite_index) * image_yscale;
  const double R = L + rt::sprite_get_width(sprite_index) * image_xscale;
  const double B = T + rt::sprite_get_height(sprite_index) * image_yscale;
  const double c = rt::dcos(image_angle), s = rt::dsin(image_angle);
  // Turns a local offset into map coordinates: at angle 180 the local point (0, -16) lands at y +
  // 16, which brings the T edge to the +y side.
  auto wx = [&](double a, double b) { return x + a * c + b * s; };
  auto wy = [&](double a, double b) { return y - a * s + b * c; };
  draw_3d_square(wx(L, T), wy(L, T), wx(R, T), wy(R, T), wx(L, B), wy(L, B), wx(R, B), wy(R, B), top, Height,
                 image_xscale, image_yscale, TextureFace, Texture, Texture, Texture);
  rt::draw_sprite_ext(sprite_index, 0, x, y, image_xscale, image_yscale, image_angle, rt::c_white, 1);
}

}  // namespace game
