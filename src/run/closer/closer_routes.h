// The closers' table by route (run/closer/data/closer_routes.json): each route's closer flag, which is
// also its scene's key, and its ending trophy; and the counts the closer and the endings count make of
// them.
#pragma once

#include <string>
#include <vector>

#include "foundation/trophy_ids.h"

namespace game {

struct CloserRoute {
  std::string flag;  // kept in global::UnlockFlags once the closer has played; the scene's key
  Trophy trophy = Trophy::SlackerEnding;  // granted by the credits for finishing the route
};

// The five routes' rows, in route order (route::kSlacker to route::kUltimate).
const std::vector<CloserRoute>& closer_routes();
// The flag of a route; "" for a route outside the table.
std::string closer_flag(int route);
// Whether the route's flag is in global::UnlockFlags.
bool closer_seen(int route);
// How many of the routes' flags are in global::UnlockFlags.
int closers_seen();
// How many of the routes' trophies are owned: the endings discovered.
int endings_discovered();
// Opens a gallery entry (an animatronic ID); an ID outside the records changes nothing.
void unlock_gallery_entry(int id);

// Reads the table (once per process).
void load_closer_routes();

}  // namespace game
