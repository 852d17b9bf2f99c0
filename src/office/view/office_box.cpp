// The office box: the wall painter, the box itself, office sprites and the flickering backdrop.
#include "office/view/office_box.h"

#include <algorithm>
#include <cmath>

#include "foundation/block_script.h"
#include "foundation/save_data.h"
#include "frontend/custom_night_ids.h"
#include "office/view/art/office_art.h"
#include "office/view/office_view.h"
#include "runtime/gfx/shader.h"
#include "runtime/gfx/sprite_registry.h"
#include "runtime/gfx/surface.h"
#include "runtime/gfx/vertex.h"
#include "runtime/math.h"
#include "runtime/reflect.h"
#include "runtime/world.h"

namespace global {

int SurfaceF = -1, SurfaceL = -1, SurfaceB = -1, SurfaceR = -1;

}  // namespace global

namespace game {

namespace {

struct Wall {
  int* surface;
  const rt::SpriteRef* sprite;
  double x, y;  // flat origin
};

// Painting order of the walls.
const Wall kWalls[4] = {
    {&global::SurfaceF, &sOfficeWallFront, kWallFrontX, kWallTopY},
    {&global::SurfaceL, &sOfficeWallLeft, kWallLeftX, kWallTopY},
    {&global::SurfaceB, &sOfficeWallBack, kWallBackX, kWallBackY},
    {&global::SurfaceR, &sOfficeWallRight, kWallRightX, kWallTopY},
};

bool wall_surface_ok(int surface, int sprite) {
  return surface >= 0 && rt::surface_exists(surface) &&
         rt::surface_get_width(surface) == rt::sprite_get_width(sprite) &&
         rt::surface_get_height(surface) == rt::sprite_get_height(sprite);
}

void make_wall_surface(int& surface, int sprite) {
  if (wall_surface_ok(surface, sprite)) return;
  bool no_depth = rt::surface_get_depth_disable();
  rt::surface_depth_disable(true);
  surface = rt::surface_create(rt::sprite_get_width(sprite), rt::sprite_get_height(sprite));
  rt::surface_depth_disable(no_depth);
}

void free_wall_surface(int& surface) {
  if (surface >= 0 && rt::surface_exists(surface)) rt::surface_free(surface);
  surface = -1;
}

// The flat rectangle a wall shows (left, top, right, bottom).
struct Rect {
  double l, t, r, b;
};

// The extent of a sprite frame as the painter draws it: scaled, then turned by -angle about its origin.
bool painted_extent(const rt::Instance& i, Rect& out) {
  const rt::SpriteInfo* s = rt::sprite_info(i.sprite_index);
  if (!s) return false;
  double l = -s->xorigin * i.image_xscale, r = (s->width - s->xorigin) * i.image_xscale;
  double t = -s->yorigin * i.image_yscale, b = (s->height - s->yorigin) * i.image_yscale;
  if (i.image_angle == 0) {
    out = {i.x + std::min(l, r), i.y + std::min(t, b), i.x + std::max(l, r), i.y + std::max(t, b)};
    return true;
  }
  double c = rt::dcos(-i.image_angle), sn = rt::dsin(-i.image_angle);
  double xs[4] = {l, r, r, l}, ys[4] = {t, t, b, b};
  out = {1e300, 1e300, -1e300, -1e300};
  for (int k = 0; k < 4; ++k) {
    double px = i.x + xs[k] * c + ys[k] * sn, py = i.y - xs[k] * sn + ys[k] * c;
    out.l = std::min(out.l, px);
    out.r = std::max(out.r, px);
    out.t = std::min(out.t, py);
    out.b = std::max(out.b, py);
  }
  return true;
}

// Whether any of an instance's painting falls on the wall's rectangle.
bool on_wall(const rt::Instance& i, const Rect& wall) {
  Rect e;
  if (!painted_extent(i, e)) return false;
  return !(e.r < wall.l || e.l > wall.r || e.b < wall.t || e.t > wall.b);
}

// Paints an instance at its flat position into the wall surface whose top-left is flat (left, top).
void paint(const rt::Instance& i, const Rect& wall) {
  if (!on_wall(i, wall)) return;
  // The wall surface is put on the box unflipped, so a turn keeps its visible sense when drawn the other way.
  rt::draw_sprite_ext(i.sprite_index, i.image_index, i.x - wall.l, i.y - wall.t, i.image_xscale,
                      i.image_yscale, -i.image_angle, i.image_blend, i.image_alpha);
}

void paint_all(const std::vector<rt::Instance*>& layer, const Rect& wall) {
  if (!rt::vertex_data_used()) return;  // painting only draws
  for (rt::Instance* i : layer) paint(*i, wall);
}

// The four painted layers, gathered once for all four walls of a frame.
struct Layers {
  std::vector<rt::Instance*> background, behind, on, in_front;
  // What layer_instances gives for each layer, from one pass over the instances.
  static Layers gather();
  // What gathering does besides: each instance on the sorted layers is given a DrawDepth if it has none.
  static void give_draw_depths();
};

rt::Texture paint_wall(const Layers& layers, int surface, int wall_sprite, double frame, double wall_x,
                       double wall_y);
std::vector<double> wall_picture_key(const Layers& layers, int surface, int wall_sprite, double frame,
                                     double wall_x, double wall_y);

}  // namespace

double draw_depth_of(rt::Instance& inst) {
  // By the type's line of parents, which is the class's: the walls ask for every instance of their layers.
  if (inst.is<oOfficeSprite>()) return static_cast<oOfficeSprite&>(inst).DrawDepth;
  if (const rt::FieldEntry* f = inst.type().find_field("DrawDepth")) {
    rt::Value v = f->get(&inst);
    if (v.is_number()) return v.number();
    std::string err;
    if (f->set && (f->access & rt::kWrite)) f->set(&inst, rt::Value(0.0), err);
  }
  return 0;
}

namespace {
void sort_by_draw_depth(std::vector<rt::Instance*>& out) {
  static std::vector<std::pair<double, rt::Instance*>> keyed;  // kept: the walls sort three layers a frame
  keyed.clear();
  for (rt::Instance* i : out) keyed.emplace_back(draw_depth_of(*i), i);
  std::stable_sort(keyed.begin(), keyed.end(),
                   [](const auto& a, const auto& b) { return a.first < b.first; });
  for (size_t k = 0; k < keyed.size(); ++k) out[k] = keyed[k].second;
}

Layers Layers::gather() {
  rt::World& w = rt::World::get();
  Layers out;
  std::vector<rt::Instance*>* lists[] = {&out.background, &out.behind, &out.on, &out.in_front};
  const int ids[] = {w.layer_id(kLayerBackground), w.layer_id(kLayerBehindWall), w.layer_id(kLayerOnWall),
                     w.layer_id(kLayerInFrontOfWall)};
  w.for_each_instance([&](rt::Instance* i) {
    for (int k = 0; k < 4; ++k)
      if (ids[k] >= 0 && i->layer == ids[k]) lists[k]->push_back(i);
  });
  for (int k = 1; k < 4; ++k) sort_by_draw_depth(*lists[k]);
  return out;
}
}  // namespace

void Layers::give_draw_depths() {
  rt::World& w = rt::World::get();
  const int ids[] = {w.layer_id(kLayerBehindWall), w.layer_id(kLayerOnWall), w.layer_id(kLayerInFrontOfWall)};
  w.for_each_instance([&](rt::Instance* i) {
    for (int id : ids)
      if (id >= 0 && i->layer == id) {
        draw_depth_of(*i);
        return;
      }
  });
}

std::vector<rt::Instance*> layer_instances(const std::string& layer, bool sorted) {
  rt::World& w = rt::World::get();
  std::vector<rt::Instance*> out;
  int id = w.layer_id(layer);
  if (id < 0) return out;
  w.for_each_instance([&](rt::Instance* i) {
    if (i->layer == id) out.push_back(i);
  });
  if (sorted) sort_by_draw_depth(out);
  return out;
}

rt::Texture surfaceHandling(int surface, int wall_sprite, double frame, double wall_x, double wall_y) {
  return paint_wall(Layers::gather(), surface, wall_sprite, frame, wall_x, wall_y);
}

namespace {

rt::Texture paint_wall(const Layers& layers, int surface, int wall_sprite, double frame, double wall_x,
                       double wall_y) {
  if (!rt::surface_set_target(surface)) return rt::kNoTexture;
  rt::draw_clear_alpha(rt::c_black, 0);
  const Rect wall{wall_x - kWallMargin, wall_y, wall_x - kWallMargin + rt::sprite_get_width(wall_sprite),
                  wall_y + rt::sprite_get_height(wall_sprite)};
  paint_all(layers.background, wall);
  paint_all(layers.behind, wall);
  rt::draw_sprite_ext(wall_sprite, frame, wall_x - wall.l, wall_y - wall.t, 1, 1, 0, rt::c_white, 1);
  if (wall_x == kWallLeftX) {
    const std::vector<int>& cleared = global::ClearedChallenges;
    for (int s = 0; s < challenge::kRegularCount && s < static_cast<int>(cleared.size()); ++s)
      if (cleared[static_cast<size_t>(s)] >= 1)
        rt::draw_sprite_ext(sCabinetStickers, s, kStickersX - wall.l, kStickersY - wall.t, 1, 1, 0,
                            rt::c_white, 1);
  }
  paint_all(layers.on, wall);
  paint_all(layers.in_front, wall);
  rt::surface_reset_target();
  return rt::surface_get_texture(surface);
}

// Everything a wall's painting reads: the surface, the drawing state, the wall sprite, the stickers and,
// for each instance painted on it in painting order, its sprite's size, origin and frame count, the
// frame shown, position, scales, angle, blend and alpha. Equal keys paint equal pictures.
std::vector<double> wall_picture_key(const Layers& layers, int surface, int wall_sprite, double frame,
                                     double wall_x, double wall_y) {
  std::vector<double> key;
  auto sprite_key = [&](int sprite, double shown) {
    const rt::SpriteInfo* s = rt::sprite_info(sprite);
    if (!s) return key.push_back(-1);
    key.insert(key.end(),
               {static_cast<double>(sprite), static_cast<double>(s->width), static_cast<double>(s->height),
                s->xorigin, s->yorigin, static_cast<double>(s->frames),
                static_cast<double>(
                    rt::imod_floor(static_cast<long long>(std::floor(shown)), std::max(s->frames, 1)))});
  };
  bool r = false, g = false, b = false, a = false;
  rt::gpu_get_colourwriteenable(r, g, b, a);
  key.insert(key.end(),
             {static_cast<double>(surface), static_cast<double>(rt::surface_get_width(surface)),
              static_cast<double>(rt::gpu_get_blendmode()), static_cast<double>(rt::shader_current()),
              rt::gpu_get_texfilter() ? 1.0 : 0.0, rt::gpu_get_texrepeat() ? 1.0 : 0.0,
              static_cast<double>(r + 2 * g + 4 * b + 8 * a)});
  sprite_key(wall_sprite, frame);
  const Rect wall{wall_x - kWallMargin, wall_y, wall_x - kWallMargin + rt::sprite_get_width(wall_sprite),
                  wall_y + rt::sprite_get_height(wall_sprite)};
  auto layer_key = [&](const std::vector<rt::Instance*>& layer) {
    key.push_back(-2);  // where a layer starts
    for (const rt::Instance* i : layer) {
      if (!on_wall(*i, wall)) continue;
      key.insert(key.end(), {static_cast<double>(i->id()), i->x, i->y, i->image_xscale, i->image_yscale,
                             i->image_angle, static_cast<double>(i->image_blend), i->image_alpha});
      sprite_key(i->sprite_index, i->image_index);
    }
  };
  layer_key(layers.background);
  layer_key(layers.behind);
  if (wall_x == kWallLeftX) {
    key.push_back(-3);
    const std::vector<int>& cleared = global::ClearedChallenges;
    for (int s = 0; s < challenge::kRegularCount && s < static_cast<int>(cleared.size()); ++s)
      key.push_back(cleared[static_cast<size_t>(s)] >= 1 ? 1 : 0);
  }
  layer_key(layers.on);
  layer_key(layers.in_front);
  return key;
}

}  // namespace

// ---- office sprites and the backdrop ----

void oOfficeSprite::on_create() {
  DrawDepth = 0;
}

void oOfficeBackground::on_create() {
  LightsOut = 0;
  DrawDepth = 0;
  image_speed = 0;
  if (sprite_index < 0) sprite_index = sOfficeBackground;
}

void oOfficeBackground::on_step() {
  if (rt::irandom(100) == 10) LightsOut = static_cast<int>(rt::irandom_range(5, 15));
  if (LightsOut > 0) {
    --LightsOut;
    image_index = 1;
  } else {
    image_index = 0;
  }
}

// ---- the box ----

void oWall::on_create() {
  depth = 512;  // the box's top height
  if (mask_index < 0) mask_index = sOfficeBox;
  w = 32 * image_xscale;
  h = 32 * image_yscale;
  p1x = x - w, p1y = y - h;
  p2x = x + w, p2y = y - h;
  p3x = x - w, p3y = y + h;
  p4x = x + w, p4y = y + h;
  for (const Wall& wall : kWalls) make_wall_surface(*wall.surface, *wall.sprite);
}

void oWall::on_pre_draw() {
  rt::shader_reset();
  for (const Wall& wall : kWalls) make_wall_surface(*wall.surface, *wall.sprite);
}

void oWall::on_draw() {
  // Where nothing draws, a painting would leave nothing behind: neither it nor its key is made, and of
  // the gathering only what it gives is left, a DrawDepth to instances that have none.
  if (!rt::vertex_data_used()) return Layers::give_draw_depths();
  // Gathered every frame: gathering gives DrawDepth to instances that have none.
  const Layers layers = Layers::gather();
  // Under the fully raised monitor the view is flat and the box's sides are edge-on: nothing to draw.
  if (monitor_covers_view()) return;
  rt::Texture tex[4];
  for (int k = 0; k < 4; ++k) {
    const Wall& wall = kWalls[k];
    const int surface = *wall.surface;
    std::vector<double> key = wall_picture_key(layers, surface, *wall.sprite, 0, wall.x, wall.y);
    if (key == PaintedKeys[static_cast<size_t>(k)] && rt::surface_exists(surface)) {
      tex[k] = rt::surface_get_texture(surface);
      continue;
    }
    tex[k] = paint_wall(layers, surface, *wall.sprite, 0, wall.x, wall.y);
    PaintedKeys[static_cast<size_t>(k)] = std::move(key);
  }
  // Painted in the order front, left, back, right; the box takes them as sides -y, +x, +y, -x.
  bool filter = rt::gpu_get_texfilter();
  rt::gpu_set_texfilter(true);
  rt::shader_set(TransparencyShader);
  draw_3d_square(p1x, p1y, p2x, p2y, p3x, p3y, p4x, p4y, depth, 0, 1, 1, tex[0], tex[1], tex[2], tex[3]);
  rt::shader_reset();
  rt::gpu_set_texfilter(filter);
}

void oWall::on_clean_up() {
  for (const Wall& wall : kWalls) free_wall_surface(*wall.surface);
}

void register_office_box() {
  NG_GLOBAL_ACCESS(SurfaceF, rt::kRead);
  NG_GLOBAL_ACCESS(SurfaceL, rt::kRead);
  NG_GLOBAL_ACCESS(SurfaceB, rt::kRead);
  NG_GLOBAL_ACCESS(SurfaceR, rt::kRead);
  rt::register_type<oOfficeSprite>();
  rt::register_type<oOfficeBackground>();
  rt::register_type<oWall>();
  register_office_art();
}

}  // namespace game
