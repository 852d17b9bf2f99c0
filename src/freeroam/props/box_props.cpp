// The plain box props and their table.
#include "freeroam/props/box_props.h"

#include "foundation/tables.h"
#include "runtime/gfx/sprite_registry.h"

namespace game {

namespace {

// Builds box-shaped props from a JSON table with one row per type name. The first call of table()
// parses the file and keeps the rows for the rest of the run, so placed objects can hold plain
// pointers to them. A prop looks up its row and picture at creation, and each draw turns that row
// into a single mesh. Malformed fields are reported through the row and replaced by defaults, so
// one bad value does not stop the rest from being read.
constexpr const char* kPath = "src/freeroam/props/data/box_props.json";

// [lo, hi] of a field.
void span(tables::Row& row, const char* field, double& lo, double& hi) {
  const std::vector<double> v = row.numbers(field);
  // On a wrong count lo and hi keep what the caller put there, so a bad "a" field leaves the row
  // at -16 to 16.
  if (v.size() != 2) {
    row.problem(field, "wants two numbers [from, to]");
    return;
  }
  lo = v[0];
  hi = v[1];
}

std::optional<std::array<double, 4>> four(tables::Row& row, const char* field) {
  const std::vector<double> v = row.numbers(field);
  if (v.size() == 4) return std::array<double, 4>{v[0], v[1], v[2], v[3]};
  row.problem(field, "wants four texture points");
  return std::nullopt;
}

// A horizontal face: absent, "texel" or [uR, uL, vT, vB].
std::optional<FlatUV> flat(tables::Row& row, const char* field) {
  // Absence means no face, while a malformed value still gives the texel face; on_draw tells the
  // two apart by testing the optional.
  if (!row.has(field)) return std::nullopt;
  if (row.is_text(field)) {
    if (row.text(field) != "texel") row.problem(field, "wants \"texel\" or four texture points");
    return kTexelFlat;
  }
  if (auto p = four(row, field)) return FlatUV{(*p)[0], (*p)[1], (*p)[2], (*p)[3]};
  return kTexelFlat;
}

// An upright face: "full", "texel" or [uE, uF, vU, vL].
UprightUV upright(tables::Row& row, const char* field) {
  if (row.is_text(field)) {
    const std::string t = row.text(field);
    if (t == "full") return kFullSide;
    if (t != "texel") row.problem(field, "wants \"full\", \"texel\" or four texture points");
    return kTexelSide;
  }
  if (auto p = four(row, field)) return UprightUV{(*p)[0], (*p)[1], (*p)[2], (*p)[3]};
  return kTexelSide;
}

const tables::Registry<BoxPropRow>& table() {
  static const auto t = tables::load_keyed<BoxPropRow>(kPath, [](tables::Row& row) {
    BoxPropRow r;
    r.texture = row.text("texture");
    r.scaled = row.has("scaled") && row.flag("scaled");
    span(row, "a", r.a0, r.a1);
    span(row, "b", r.b0, r.b1);
    span(row, "c", r.c0, r.c1);
    r.cover = flat(row, "cover");
    r.underside = flat(row, "underside");
    r.long_sides = upright(row, "long_sides");
    r.end_sides = upright(row, "end_sides");
    r.u_per_scale = row.has("u_per_scale") && row.flag("u_per_scale");
    // Both ends are set together, so on_draw may test back_c0 alone and then read both. A
    // malformed back_c leaves 0 to 0, a back of no height.
    if (row.has("back_c")) {
      double lo = 0, hi = 0;
      span(row, "back_c", lo, hi);
      r.back_c0 = lo;
      r.back_c1 = hi;
      r.back = upright(row, "back_uv");
    }
    r.shader = row.flag("shader", true);  // every row says
    return r;
  });
  return t;
}

}  // namespace

const BoxPropRow* box_prop_row(const std::string& type) {
  return table().find(type);
}

void load_box_props() {
  table();
}

template <class SetT>
void MazeTableBox<SetT>::on_create() {
  MazeBoxProp<SetT>::on_create();
  row_ = box_prop_row(this->object_name());
  if (row_) sprite_ = rt::sprite_find(row_->texture);
}

template <class SetT>
void MazeTableBox<SetT>::on_draw() {
  this->depth = this->Height;
  if (!row_) return;
  const BoxPropRow& r = *row_;
  // Only a and b scale: -16 to 16 at image_xscale 2 becomes -32 to 32, while the heights c0 and c1
  // stay as the row has them.
  const double sx = r.scaled ? this->image_xscale : 1, sy = r.scaled ? this->image_yscale : 1;
  const PropBox e{r.a0 * sx, r.a1 * sx, r.b0 * sy, r.b1 * sy, r.c0, r.c1};
  UprightUV long_sides = r.long_sides;
  // Changes the local copy, since the row is shared by every prop of the type. A uE of 1 at
  // image_xscale 3 becomes 3.
  if (r.u_per_scale) long_sides.uE *= this->image_xscale;
  const PropFrame f(*this);
  draw_prop_layers(r.shader, {{prop_texture(sprite_), [&](PropMesh& m) {
                                 if (r.underside) f.horizontal(m, e.lower, e.left, e.right, e.top, e.bottom, *r.underside);
                                 f.box(m, e, {r.cover, {long_sides, r.end_sides, long_sides, r.end_sides}});
                                 if (r.back_c0)
                                   f.upright(m, e.left, e.bottom, e.right, e.bottom, *r.back_c0, *r.back_c1, r.back);
                               }}});
}

// The member bodies are in this .cpp, so each base set a prop class uses must be instantiated here
// or linking fails.
template class MazeTableBox<oMaze_PropSolid>;
template class MazeTableBox<oMaze_PropWalkthrough>;

}  // namespace game
