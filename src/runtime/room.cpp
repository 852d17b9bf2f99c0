// Loading of the room table and the room files, and the creation-code registry.
#include "runtime/room.h"

#include <deque>
#include <map>
#include <unordered_map>

#include <nlohmann/json.hpp>

#include "runtime/embedded.h"

namespace rt::rooms {

namespace {

// The tables behind the functions of this namespace. A room's index is its place in rooms, and
// by_name maps a name to that place. The two code maps are keyed by name and stand apart from the
// rooms, so code can be registered for a room that has not been loaded or defined yet.
struct Registry {
  std::deque<RoomDef> rooms;  // stable addresses: the world keeps a pointer to its room
  std::unordered_map<std::string, int> by_name;
  std::vector<std::string> errors;
  std::unordered_map<std::string, RoomCode> room_code;
  std::unordered_map<std::string, InstanceCode> instance_code;
  bool loaded = false;
};

// Built on the first call, so code that registers itself during static initialisation in another
// source file still finds a constructed registry.
Registry& reg() {
  static Registry r;
  return r;
}

// A missing key and a value of the wrong type both give def without an error: "width": "800" is a
// string, so the room keeps the default 640.
double num(const nlohmann::json& j, const char* key, double def) {
  auto it = j.find(key);
  return (it != j.end() && it->is_number()) ? it->get<double>() : def;
}

std::string text(const nlohmann::json& j, const char* key, const std::string& def = "") {
  auto it = j.find(key);
  return (it != j.end() && it->is_string()) ? it->get<std::string>() : def;
}

// Fills def in place and leaves name and index alone, so load_all can complete a table entry
// without moving it. A file without a view object leaves def.view as it was.
void parse_room(RoomDef& def, const nlohmann::json& j) {
  def.defined = true;
  def.width = num(j, "width", 640);
  def.height = num(j, "height", 360);
  if (auto it = j.find("view"); it != j.end() && it->is_object()) {
    def.view.enabled = it->value("enabled", true);
    def.view.x = num(*it, "x", 0);
    def.view.y = num(*it, "y", 0);
    def.view.w = num(*it, "w", 640);
    def.view.h = num(*it, "h", 360);
  }
  def.layers.clear();
  if (auto it = j.find("layers"); it != j.end() && it->is_array()) {
    for (const auto& l : *it) {
      RoomLayer layer;
      layer.name = text(l, "name");
      layer.depth = num(l, "depth", 0);
      layer.visible = l.value("visible", true);
      def.layers.push_back(layer);
    }
  }
  // The instances below take front() as their default layer, so the list must not be empty here.
  if (def.layers.empty()) def.layers.push_back(RoomLayer{-1, "Instances", 0, true});
  def.instances.clear();
  if (auto it = j.find("instances"); it != j.end() && it->is_array()) {
    for (const auto& p : *it) {
      PlacedInstance pi;
      pi.type = text(p, "type");
      pi.x = num(p, "x", 0);
      pi.y = num(p, "y", 0);
      pi.layer = text(p, "layer", def.layers.front().name);
      pi.image_xscale = num(p, "xscale", 1);
      pi.image_yscale = num(p, "yscale", 1);
      pi.image_angle = num(p, "angle", 0);
      // Stays unset without a number, so an explicit depth of 0 differs from no depth, for which
      // World::enter_room uses the layer's.
      if (auto d = p.find("depth"); d != p.end() && d->is_number()) pi.depth = d->get<double>();
      pi.image_index = num(p, "frame", 0);
      pi.code = text(p, "code");
      if (auto f = p.find("fields"); f != p.end() && f->is_object())
        pi.fields = Value::from_json(*f).members();
      def.instances.push_back(std::move(pi));
    }
  }
}

}  // namespace

// Works in two passes: the table fixes names and indexes, then the room files fill in the entries.
// The flag goes up before the work, so a failed load is not tried again and its errors are not
// collected twice.
void load_all() {
  Registry& r = reg();
  if (r.loaded) return;
  r.loaded = true;
  const EmbeddedFile* table = embedded_file("src/rooms/room_table.json");
  if (!table) {
    r.errors.push_back("the room table src/rooms/room_table.json is missing");
    return;
  }
  nlohmann::json tj = nlohmann::json::parse(table->text, nullptr, false);
  if (tj.is_discarded() || !tj.contains("rooms") || !tj["rooms"].is_array()) {
    r.errors.push_back("the room table is not valid JSON with a \"rooms\" list");
    return;
  }
  for (const auto& n : tj["rooms"]) {
    RoomDef def;
    def.name = n.get<std::string>();
    def.index = static_cast<int>(r.rooms.size());
    def.layers.push_back(RoomLayer{-1, "Instances", 0, true});
    // A repeated name keeps both entries, so later indexes do not shift. With a, b, a the name a
    // leads to index 2, and index 0 gets no room file.
    if (r.by_name.count(def.name)) r.errors.push_back("room \"" + def.name + "\" stands twice in the table");
    r.by_name[def.name] = def.index;
    r.rooms.push_back(std::move(def));
  }
  for (const EmbeddedFile* f : embedded_files_under("src/rooms/")) {
    std::string path = f->path;
    if (path == "src/rooms/room_table.json") continue;
    // Cuts the 10 characters of the folder and the 5 of ".json": "src/rooms/hall.json" has 19,
    // which leaves the 4 of "hall".
    std::string name = path.substr(10, path.size() - 10 - 5);
    auto it = r.by_name.find(name);
    if (it == r.by_name.end()) {
      r.errors.push_back("room file " + path + " names a room missing from the room table");
      continue;
    }
    nlohmann::json j = nlohmann::json::parse(f->text, nullptr, false);
    if (j.is_discarded() || !j.is_object()) {
      r.errors.push_back("room file " + path + " is not valid JSON");
      continue;
    }
    parse_room(r.rooms[it->second], j);
  }
}

std::vector<std::string> load_errors() {
  load_all();
  return reg().errors;
}

int count() {
  load_all();
  return static_cast<int>(reg().rooms.size());
}

// The pointer stays good when rooms are added, since a deque does not move its elements when it
// grows at the end.
const RoomDef* by_index(int index) {
  load_all();
  if (index < 0 || index >= static_cast<int>(reg().rooms.size())) return nullptr;
  return &reg().rooms[index];
}

const RoomDef* by_name(const std::string& name) {
  return by_index(index_of(name));
}

int index_of(const std::string& name) {
  load_all();
  auto it = reg().by_name.find(name);
  return it == reg().by_name.end() ? -1 : it->second;
}

// Does not load the rooms, so it can run at any time. A second registration under the same name
// replaces the first.
void register_room_code(const std::string& room, RoomCode code) {
  reg().room_code[room] = std::move(code);
}

void register_instance_code(const std::string& name, InstanceCode code) {
  reg().instance_code[name] = std::move(code);
}

const RoomCode* room_code(const std::string& room) {
  auto it = reg().room_code.find(room);
  return it == reg().room_code.end() ? nullptr : &it->second;
}

const InstanceCode* instance_code(const std::string& name) {
  auto it = reg().instance_code.find(name);
  return it == reg().instance_code.end() ? nullptr : &it->second;
}

// Unreadable text returns before the registry is touched, so a room of that name stays as it was.
int define_from_text(const std::string& name, const std::string& text) {
  nlohmann::json j = nlohmann::json::parse(text, nullptr, false);
  if (j.is_discarded() || !j.is_object()) return -1;
  RoomDef def;
  def.name = name;
  parse_room(def, j);
  return define(std::move(def));
}

// Loads the table first, or a new room would take an index that belongs to a table entry.
int define(RoomDef def) {
  load_all();
  Registry& r = reg();
  def.defined = true;
  if (def.layers.empty()) def.layers.push_back(RoomLayer{-1, "Instances", 0, true});
  auto it = r.by_name.find(def.name);
  if (it != r.by_name.end()) {
    def.index = it->second;
    // Assigning in place keeps both index and address, so pointers from by_index now show the new
    // definition.
    r.rooms[it->second] = std::move(def);
    return it->second;
  }
  def.index = static_cast<int>(r.rooms.size());
  r.by_name[def.name] = def.index;
  r.rooms.push_back(std::move(def));
  return static_cast<int>(r.rooms.size()) - 1;
}

}  // namespace rt::rooms
