// Load zones and the camera's culling step.
#include "freeroam/maze/load_zones.h"

#include <algorithm>

#include "foundation/tables.h"
#include "freeroam/camera/camera_3d_maze.h"
#include "freeroam/props/prop_sets.h"
#include "runtime/collision.h"
#include "runtime/world.h"

namespace game {

namespace {

constexpr const char* kPath = "src/freeroam/maze/data/unload_zones.json";
constexpr int kMostZones = 100;

// The table is read on the first call and kept in a function-local static, so later calls return
// the same registry.
const tables::Registry<std::vector<int>>& table() {
  static const auto t = tables::load_keyed<std::vector<int>>(
      kPath, [](tables::Row& row) { return row.ids("hides", kMostZones); });
  return t;
}

// The props whose view flag the camera keeps: the flag stays set, so that no prop on screen is hidden.
void mark_props_in_view() {
  for (oMaze_PropSolid* p : rt::instances_of<oMaze_PropSolid>()) p->InView = true;
  for (oMaze_PropWalkthrough* p : rt::instances_of<oMaze_PropWalkthrough>()) p->InView = true;
}

}  // namespace

std::vector<int> unload_zones_of(const std::string& room, int zone) {
  // Keys join room and zone with a dot, so zone 3 of a room "a" is looked up as "a.3"; a missing
  // key gives an empty list, which hides nothing.
  const std::vector<int>* hides = table().find(room + "." + std::to_string(zone));
  return hides ? *hides : std::vector<int>{};
}

void load_unload_zones() {
  // Calling this at registration loads the table before any zone's creation asks for it.
  table();
}

void oLoadZone::on_create() {
  if (sprite_index < 0) sprite_index = sLoadZone;
  image_speed = 0;
  // The placed frame is the zone's number, so it must be read before the list lookup below, which
  // uses it.
  ZoneID = static_cast<int>(image_index);
  UnloadZones = unload_zones_of(rt::room_name(), ZoneID);
  visible = false;
}

void oLoadZone::collect_members() {
  // Membership is fixed by the first call; a drawable created afterwards joins no zone here and
  // keeps its InZone flag.
  if (ZoneSet) return;
  const rt::Mask box = rt::instance_mask(*this);
  members_.clear();
  for (oMaze_Object* o : rt::instances_of<oMaze_Object>())
    if (rt::masks_overlap(box, rt::instance_mask(*o))) members_.emplace_back(o);
  Instances = static_cast<int>(members_.size());
  ZoneSet = true;
}

void oLoadZone::on_begin_step() {
  if (ZoneSet) return;
  // Every zone is set up together, so that zone 0 ends shown whatever order the zones run in.
  const std::vector<oLoadZone*> zones = rt::instances_of<oLoadZone>();
  std::vector<oLoadZone*> fresh;
  for (oLoadZone* z : zones)
    if (!z->ZoneSet) {
      z->collect_members();
      fresh.push_back(z);
    }
  // Hiding comes before showing because zones may overlap: a drawable in both zone 0 and zone 2
  // must end shown.
  for (oLoadZone* z : fresh)
    if (z->ZoneID != 0) z->deactivate_objects();
  for (oLoadZone* z : fresh)
    if (z->ZoneID == 0) z->activate_objects();
}

void oLoadZone::activate_objects(bool all) {
  for (const auto& m : members_)
    if (oMaze_Object* o = m.get()) o->InZone = true;
  if (!all) return;
  const std::vector<oLoadZone*> zones = rt::instances_of<oLoadZone>();
  for (oLoadZone* z : zones) z->deactivate_objects();
  // With UnloadZones {2, 3} among zones 0 to 3, zones 0 and 1 are shown again. The inner call
  // leaves all false, so it goes no deeper. Hiding every zone first lets a drawable shared by
  // zones 1 and 2 stay shown.
  for (oLoadZone* z : zones)
    if (std::find(UnloadZones.begin(), UnloadZones.end(), z->ZoneID) == UnloadZones.end()) z->activate_objects();
}

void oLoadZone::deactivate_objects() {
  for (const auto& m : members_)
    if (oMaze_Object* o = m.get()) o->InZone = false;
}

oLoadZone* load_zone_at(double x, double y) {
  return rt::instance_position<oLoadZone>(x, y);
}

void update_load_zones(oCamera3DMaze& camera) {
  mark_props_in_view();
  oLoadZone* zone = load_zone_at(camera.x, camera.y);
  const rt::InstanceId under = zone ? zone->id() : rt::noone;
  const auto current = static_cast<rt::InstanceId>(camera.CurrentLoadZone);
  if (under != current) {
    // Leaving every zone forgets the zone but changes nothing shown.
    camera.CurrentLoadZone = under;
    if (zone) zone->activate_objects(true);
  }
  // Runs even when the zone is unchanged, since the flags may have changed since the last step.
  for (oMaze_Object* o : rt::instances_of<oMaze_Object>()) o->apply_visibility();
}

}  // namespace game
