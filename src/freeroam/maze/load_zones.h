// Load zones: rectangles laid over a location's map, each hiding the drawables of the zones that cannot be
// seen from inside it while the guard stands in it. A zone collects its members (the drawables whose boxes
// overlap its box) once, in the zones' first Begin Step; zone 0 starts shown and the others hidden. Every
// step the camera looks up the zone under the guard and, when it changed, re-applies the whole set from
// there; drawables outside every zone are always shown, and visibility leaves collisions alone.
#pragma once

#include <string>
#include <vector>

#include "freeroam/maze/maze_object.h"
#include "runtime/assets.h"
#include "runtime/instance.h"

namespace game {

class oCamera3DMaze;

// A zone's rectangle: its picture, scaled by the room; its frames number the zones.
inline const rt::SpriteRef sLoadZone{"sLoadZone"};

class oLoadZone : public rt::Instance {
  NG_OBJECT(oLoadZone, rt::Instance)

  int ZoneID = 0;                 // the frame the room placed it with
  std::vector<int> UnloadZones;   // the zones hidden while the guard is in this one
  bool ZoneSet = false;           // its members have been collected
  int Instances = -1;             // how many members it has (-1 before they are collected)
  NG_FIELDS(ZoneID, UnloadZones)
  NG_READ_FIELDS(ZoneSet, Instances)

  // Its number, its list from the room's table; unseen.
  void on_create() override;
  // The first one sets every zone up.
  void on_begin_step() override;
  void on_draw() override {}

  // Shows its members; with all, hides every zone's and then shows those of every zone this one does not
  // hide (itself included).
  void activate_objects(bool all = false);
  // Hides its members.
  void deactivate_objects();

  // Collects its members now (once).
  void collect_members();
  const std::vector<rt::Ref<oMaze_Object>>& members() const { return members_; }

 private:
  std::vector<rt::Ref<oMaze_Object>> members_;
};

// The zones a zone of a room hides, from the table; none for a room or zone it does not list.
std::vector<int> unload_zones_of(const std::string& room, int zone);
void load_unload_zones();

// The camera's culling step, after its movement: the props' view flags; the zone under the guard, whose
// id (rt::noone outside every zone) becomes the camera's CurrentLoadZone when it differs, a zone entered so
// being re-applied with all set (leaving every zone changes nothing shown); then every drawable visible
// exactly when in view and in zone. A CurrentLoadZone that is no zone's id (99) re-applies the zone under
// the guard in the next call.
void update_load_zones(oCamera3DMaze& camera);

// The zone whose box holds the point, the first found; null outside every zone.
oLoadZone* load_zone_at(double x, double y);

}  // namespace game
