// The checks every salvage location's room data must pass, driven by a table per location (a JSON file
// in data/ beside this header, named after its room):
//
//   "room":    the room's name;
//   "valued":  how many placed instances set at least one field (the rows' counts add up to it);
//   "rows":    [{"type": T, "is": F, "fields": {...}, "count": N}]: N instances set exactly these fields to
//              these values (every other field at its default), of type T exactly or of the family F when
//              given; rows with a type are served first;
//   "one":     [selector]: exactly one placed instance matches;
//   "some":    [selector]: at least one instance matches;
//   "nearest": [{"to": "start" or selector, "among": F, "is": selector}]: of the family F, the instance
//              nearest to the guard's start (or to the one instance the selector picks) matches "is";
//   "near":    [{"what": selector, "of": selector, "reach": D}]: every "what" lies within D of an "of";
//   "stand":   [{"at": selector, "reach": D}]: the guard can stand within D of every such instance.
//
// A selector is {"type": T, "is": F, "fields": {...}}, each part optional; its fields must hold the
// values. Beyond the table every location is checked for: its room file loading without a problem (each
// field declared by its type), every interaction point within the reticle's reach of floor the guard can
// walk to from the start (no barrier between), and every spawn point with a path on the chaser's grid to
// a patrol point of its group.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <limits>
#include <queue>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "freeroam/camera/camera_3d_maze.h"
#include "freeroam/chaser/enemy_spawn_point.h"
#include "freeroam/chaser/maze_enemy.h"
#include "freeroam/chaser/minigame_patrol_point.h"
#include "freeroam/interaction/interaction_barrier.h"
#include "freeroam/interaction/interaction_point.h"
#include "freeroam/interaction/random_slot.h"
#include "freeroam/interaction/reticle.h"
#include "freeroam/maze/maze_object.h"
#include "freeroam/maze/maze_wall.h"
#include "freeroam/maze/upright_pictures.h"
#include "freeroam/props/prop_sets.h"
#include "runtime/collision.h"
#include "runtime/gfx/sprite_registry.h"
#include "runtime/instance.h"
#include "runtime/pathfinding.h"
#include "runtime/room_checks.h"
#include "runtime/world.h"

namespace locations {

// The location tables in data/, one per room.
inline std::vector<std::filesystem::path> table_files() {
  std::vector<std::filesystem::path> out;
  const std::filesystem::path dir = std::filesystem::path(NG_SOURCE_DIR) / "tests/freeroam/locations/data";
  if (!std::filesystem::is_directory(dir)) return out;
  for (const auto& e : std::filesystem::directory_iterator(dir))
    if (e.path().extension() == ".json") out.push_back(e.path());
  std::sort(out.begin(), out.end());
  return out;
}

inline nlohmann::json read_table(const std::filesystem::path& path) {
  std::ifstream in(path);
  return nlohmann::json::parse(in, nullptr, false);
}

// The room's instance number k as "grid 0, row 3, column 5 (oMazeWall at 176, 112)".
inline std::string describe(const rt::RoomDef& def, size_t k) {
  const rt::PlacedInstance& p = def.instances[k];
  char at[64];
  std::snprintf(at, sizeof at, " at %g, %g", p.x, p.y);
  return rt::rooms::placed_origin(def.name, k) + " (" + p.type + at + ")";
}

inline std::string describe(const rt::Instance& i) {
  char at[64];
  std::snprintf(at, sizeof at, " at %g, %g", i.x, i.y);
  std::string text;
  if (auto t = i.get_field("Text"); t && t->is_string()) text = " \"" + t->str() + "\"";
  return i.object_name() + text + at;
}

inline std::string fields_text(const rt::ValueStruct& fields) {
  return rt::Value(fields).dump();
}

inline bool type_matches(const std::string& type, const nlohmann::json& sel) {
  const rt::TypeInfo* t = rt::find_type(type);
  if (auto e = sel.find("type"); e != sel.end() && e->get<std::string>() != type) return false;
  if (auto f = sel.find("is"); f != sel.end()) {
    const rt::TypeInfo* fam = rt::find_type(f->get<std::string>());
    if (!t || !fam || !t->is_a(fam)) return false;
  }
  return true;
}

// Whether a placed instance's fields hold the selector's values (fields it does not set do not match).
inline bool placed_matches(const rt::PlacedInstance& p, const nlohmann::json& sel) {
  if (!type_matches(p.type, sel)) return false;
  if (auto f = sel.find("fields"); f != sel.end())
    for (const auto& [name, v] : f->items()) {
      auto it = p.fields.find(name);
      if (it == p.fields.end() || !(it->second == rt::Value::from_json(v))) return false;
    }
  return true;
}

// Whether a live instance matches: its type, and its fields now (set by the room or not).
inline bool live_matches(const rt::Instance& i, const nlohmann::json& sel) {
  if (!type_matches(i.object_name(), sel)) return false;
  if (auto f = sel.find("fields"); f != sel.end())
    for (const auto& [name, v] : f->items()) {
      auto got = i.get_field(name);
      if (!got) return false;
      // A sprite field reads back as its index: a name in the selector stands for it.
      const bool sprite = v.is_string() && got->is_number();
      if (!(*got == (sprite ? rt::Value(static_cast<double>(rt::sprite_find(v.get<std::string>()))) : rt::Value::from_json(v))))
        return false;
    }
  return true;
}

// The table's rows against the room file's valued instances: one message per fault, naming the row or
// the instance.
inline std::vector<std::string> value_errors(const rt::RoomDef& def, const nlohmann::json& table) {
  std::vector<std::string> errors;
  std::vector<const rt::PlacedInstance*> valued;
  std::vector<size_t> number;  // of each valued instance in the room
  for (size_t k = 0; k < def.instances.size(); ++k)
    if (!def.instances[k].fields.empty()) valued.push_back(&def.instances[k]), number.push_back(k);
  std::vector<bool> taken(valued.size(), false);
  long total = 0;
  const nlohmann::json& rows = table.at("rows");
  for (int pass = 0; pass < 2; ++pass)
    for (const auto& row : rows) {
      if (row.contains("type") != (pass == 0)) continue;
      const rt::ValueStruct want = rt::Value::from_json(row.value("fields", nlohmann::json::object())).members();
      const long count = row.at("count").get<long>();
      total += count;
      long found = 0;
      for (size_t k = 0; k < valued.size(); ++k) {
        if (taken[k] || found == count || valued[k]->fields != want || !type_matches(valued[k]->type, row)) continue;
        taken[k] = true;
        ++found;
      }
      if (found < count)
        errors.push_back("row " + row.dump() + ": the room has " + std::to_string(found) + " such instances");
    }
  for (size_t k = 0; k < valued.size(); ++k)
    if (!taken[k])
      errors.push_back(describe(def, number[k]) + " sets " + fields_text(valued[k]->fields) +
                       ": no row of the table is left for it");
  if (table.contains("valued") && total != table["valued"].get<long>())
    errors.push_back("the table's rows count " + std::to_string(total) + " instances, not " + table["valued"].dump());
  if (table.contains("valued") && static_cast<long>(valued.size()) != table["valued"].get<long>())
    errors.push_back("the room has " + std::to_string(valued.size()) + " valued instances, not " +
                     table["valued"].dump());
  return errors;
}

// Live instances (the room entered, before its first step) matching a selector.
inline std::vector<rt::Instance*> live(const nlohmann::json& sel) {
  std::vector<rt::Instance*> out;
  for (rt::Instance* i : rt::World::get().collect(rt::Instance::static_type()))
    if (i->alive() && live_matches(*i, sel)) out.push_back(i);
  return out;
}

// The floor the guard can reach from where it stands, crouching where it must: 8-unit cells of the
// chaser's grid, true where the guard's box fits and a walk leads there. Board flats count as open: a
// scene breaks them during the visit.
class Floor {
 public:
  explicit Floor(const game::oCamera3DMaze& cam) {
    const int n = kCells;
    blocked_.assign(static_cast<size_t>(n) * n, 0);
    reach_.assign(static_cast<size_t>(n) * n, 0);
    // A cell is blocked when the guard's box, centred there, meets a wall or a piece of furniture.
    const double gl = cam.x - rt::bbox_left(cam), gr = rt::bbox_right(cam) - cam.x;
    const double gt = cam.y - rt::bbox_top(cam), gb = rt::bbox_bottom(cam) - cam.y;
    const int boards = rt::sprite_find("sMazeDecor_Boards");
    auto block = [&](const rt::Instance& w) {
      const double l = rt::bbox_left(w) - gr, r = rt::bbox_right(w) + gl;
      const double t = rt::bbox_top(w) - gb, b = rt::bbox_bottom(w) + gt;
      for (int cy = std::max(0, cell_of(t)); cy <= std::min(n - 1, cell_of(b)); ++cy)
        for (int cx = std::max(0, cell_of(l)); cx <= std::min(n - 1, cell_of(r)); ++cx)
          if (centre(cx) > l && centre(cx) < r && centre(cy) > t && centre(cy) < b) blocked_[idx(cx, cy)] = 1;
    };
    for (rt::Instance* w : rt::World::get().collect(game::oMazeWall::static_type())) {
      const auto* flat = dynamic_cast<const game::oMazeWall_Flat*>(w);
      if (!flat || flat->Sprite.id != boards) block(*w);
    }
    for (rt::Instance* w : rt::World::get().collect(game::oMaze_PropSolid::static_type())) block(*w);
    const int sx = cell_of(cam.x), sy = cell_of(cam.y);
    if (!inside(sx, sy) || blocked_[idx(sx, sy)]) return;
    std::queue<std::pair<int, int>> open;
    open.push({sx, sy});
    reach_[idx(sx, sy)] = 1;
    while (!open.empty()) {
      auto [cx, cy] = open.front();
      open.pop();
      const int d[4][2] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};
      for (const auto& s : d) {
        const int nx = cx + s[0], ny = cy + s[1];
        if (!inside(nx, ny) || reach_[idx(nx, ny)] || blocked_[idx(nx, ny)]) continue;
        reach_[idx(nx, ny)] = 1;
        open.push({nx, ny});
      }
    }
  }
  static double centre(int c) { return (c + 0.5) * kCell; }
  bool reached(int cx, int cy) const { return inside(cx, cy) && reach_[idx(cx, cy)]; }
  // Whether the guard can stand within d of (x, y).
  bool stands_within(double x, double y, double d) const {
    for (int cy = cell_of(y - d); cy <= cell_of(y + d); ++cy)
      for (int cx = cell_of(x - d); cx <= cell_of(x + d); ++cx)
        if (reached(cx, cy) && std::hypot(centre(cx) - x, centre(cy) - y) <= d) return true;
    return false;
  }
  // Whether the reticle reaches the point from reachable floor: within its march (and the point's box)
  // with no barrier between. Points that wait outside the map until they are needed count at their spot.
  bool reticle_reaches(const rt::Instance& point) const {
    const double d = game::oCamera3DMaze_Cursor::reach_steps(0) + (rt::bbox_right(point) - rt::bbox_left(point)) / 2;
    const double px = point.xstart, py = point.ystart;
    for (int cy = cell_of(py - d); cy <= cell_of(py + d); ++cy)
      for (int cx = cell_of(px - d); cx <= cell_of(px + d); ++cx)
        if (reached(cx, cy) && std::hypot(centre(cx) - px, centre(cy) - py) <= d &&
            !rt::collision_line(centre(cx), centre(cy), px, py, game::oInteractionBarrier::static_type()))
          return true;
    return false;
  }

 private:
  static constexpr int kCells = game::oMazeEnemy::kGridCells;
  static constexpr double kCell = game::oMazeEnemy::kGridCell;
  static int cell_of(double v) { return static_cast<int>(std::floor(v / kCell)); }
  static bool inside(int cx, int cy) { return cx >= 0 && cy >= 0 && cx < kCells && cy < kCells; }
  static size_t idx(int cx, int cy) { return static_cast<size_t>(cy) * kCells + cx; }
  std::vector<uint8_t> blocked_, reach_;
};

// The live checks of the entered room: the table's constraints, the points' reach and the spawn points'
// paths. One message per fault, naming the instance.
inline std::vector<std::string> layout_errors(const nlohmann::json& table) {
  std::vector<std::string> errors;
  const game::oCamera3DMaze* cam = rt::instance_first<game::oCamera3DMaze>();
  if (!cam) return {"the room places no location camera"};
  const Floor floor(*cam);
  for (const auto& sel : table.value("one", nlohmann::json::array()))
    if (const size_t n = live(sel).size(); n != 1)
      errors.push_back(std::to_string(n) + " instances match " + sel.dump() + ", not one");
  for (const auto& sel : table.value("some", nlohmann::json::array()))
    if (live(sel).empty()) errors.push_back("no instance matches " + sel.dump());
  for (const auto& c : table.value("nearest", nlohmann::json::array())) {
    double x = cam->xstart, y = cam->ystart;
    if (c.at("to").is_object()) {
      const auto to = live(c["to"]);
      if (to.size() != 1) {
        errors.push_back("nearest: " + std::to_string(to.size()) + " instances match " + c["to"].dump());
        continue;
      }
      x = to[0]->x, y = to[0]->y;
    }
    const rt::Instance* best = nullptr;
    double best_d = std::numeric_limits<double>::infinity();
    for (rt::Instance* i : live({{"is", c.at("among")}}))
      if (const double d = std::hypot(i->x - x, i->y - y); d < best_d) best = i, best_d = d;
    if (!best || !live_matches(*best, c.at("is")))
      errors.push_back("nearest to " + c["to"].dump() + " among " + c["among"].dump() + " is " +
                       (best ? describe(*best) : "nothing") + ", not " + c["is"].dump());
  }
  for (const auto& c : table.value("near", nlohmann::json::array())) {
    const auto of = live(c.at("of"));
    for (rt::Instance* w : live(c.at("what"))) {
      bool ok = false;
      for (rt::Instance* o : of) ok = ok || std::hypot(w->x - o->x, w->y - o->y) <= c.at("reach").get<double>();
      if (!ok) errors.push_back(describe(*w) + " is not within " + c["reach"].dump() + " of " + c["of"].dump());
    }
  }
  for (const auto& c : table.value("stand", nlohmann::json::array()))
    for (rt::Instance* i : live(c.at("at")))
      if (!floor.stands_within(i->xstart, i->ystart, c.at("reach").get<double>()))
        errors.push_back("the guard cannot stand within " + c["reach"].dump() + " of " + describe(*i));
  for (rt::Instance* p : rt::World::get().collect(game::oInteractionPoint::static_type()))
    if (p->alive() && !p->is<game::oInteraction_AnimatronicRandom>() && !floor.reticle_reaches(*p))
      errors.push_back("the reticle cannot reach " + describe(*p) + " from floor the guard can walk to");
  auto grid = rt::path_grid_for_family(0, 0, game::oMazeEnemy::kGridCells, game::oMazeEnemy::kGridCells,
                                       game::oMazeEnemy::kGridCell, game::oMazeWallParent::static_type());
  const auto patrols = rt::instances_of<game::oMinigamePatrolPoint>();
  for (const game::oEnemySpawnPoint* s : rt::instances_of<game::oEnemySpawnPoint>()) {
    bool ok = false;
    for (const game::oMinigamePatrolPoint* p : patrols) {
      rt::Path path;
      ok = ok || (p->PatrolID == s->PatrolID && rt::path_plan(*grid, s->x, s->y, p->x, p->y, true, path));
    }
    if (!ok) errors.push_back(describe(*s) + " has no path on the chaser's grid to a patrol point of its group");
  }
  return errors;
}

}  // namespace locations
