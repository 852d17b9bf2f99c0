// The closers' table and the counts made of it.
#include "run/closer/closer_routes.h"

#include <algorithm>

#include "foundation/run_ids.h"
#include "foundation/save_data.h"
#include "foundation/tables.h"

namespace game {

namespace {

constexpr const char* kRoutesPath = "src/run/closer/data/closer_routes.json";

const tables::Registry<CloserRoute>& route_table() {
  // A name's position here is the route number that closer_flag uses as an index, so the order
  // must match the route constants.
  static const tables::Names routes = {"kSlacker", "kMoney", "kGood", "kEvil", "kUltimate"};
  static const auto t = tables::load_by_id<CloserRoute>(
      kRoutesPath, routes, true, CloserRoute{}, [](tables::Row& row, int) {
        static const tables::Names trophies = tables::names_of(kTrophyNames);
        CloserRoute r;
        r.flag = row.text("flag");
        if (r.flag.empty()) row.problem("flag", "a route needs its closer flag");
        const int t = row.one_of("trophy", trophies);
        // A negative index means no trophy name matched; the record then keeps its default trophy.
        if (t >= 0) r.trophy = kTrophyNames[t].trophy;
        return r;
      });
  return t;
}

bool flagged(const std::string& flag) {
  const auto& flags = global::UnlockFlags;
  // An empty flag counts as not seen even if the list holds an empty string, which lets
  // closer_seen take a route outside the table.
  return !flag.empty() && std::find(flags.begin(), flags.end(), flag) != flags.end();
}

}  // namespace

const std::vector<CloserRoute>& closer_routes() {
  return route_table().records();
}

std::string closer_flag(int route) {
  const auto& rows = closer_routes();
  if (route < 0 || route >= static_cast<int>(rows.size())) return "";
  return rows[static_cast<size_t>(route)].flag;
}

bool closer_seen(int route) {
  return flagged(closer_flag(route));
}

int closers_seen() {
  // Counting goes over the routes, not the saved flags, so a flag stored twice still counts once
  // and unrelated flags add nothing.
  return static_cast<int>(
      std::count_if(closer_routes().begin(), closer_routes().end(), [](const CloserRoute& r) { return flagged(r.flag); }));
}

int endings_discovered() {
  int n = 0;
  for (const CloserRoute& r : closer_routes()) {
    const size_t t = static_cast<size_t>(r.trophy);
    // The size test must come first: a trophy beyond the end of a short list counts as not owned
    // and is not read. An owned one adds 1.
    n += t < global::UnlockedTrophies.size() && global::UnlockedTrophies[t];
  }
  return n;
}

void unlock_gallery_entry(int id) {
  if (id >= 0 && id < static_cast<int>(global::UnlockedAnimatronics.size()))
    global::UnlockedAnimatronics[static_cast<size_t>(id)] = true;
}

void load_closer_routes() {
  // The result is dropped; the call is made to fill the static table, so later lookups find it
  // already read.
  route_table();
}

}  // namespace game
