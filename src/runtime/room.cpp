// Loading of the room table and the room files, and the creation-code registry.
#include "runtime/room.h"
#include "runtime/room_checks.h"

#include <algorithm>
#include <deque>
#include <map>
#include <unordered_map>

#include <nlohmann/json.hpp>

#include "runtime/declared_fields.h"
#include "runtime/embedded.h"
#include "runtime/instance.h"

namespace rt::rooms {

namespace {

// Rooms are only added or overwritten in place, never removed, so an index held in by_name stays
// good for the whole run. Appending to a deque leaves references to its elements valid; a vector
// would move them when it grows.
struct Registry {
  std::deque<RoomDef> rooms;  // stable addresses: the world keeps a pointer to its room
  std::unordered_map<std::string, int> by_name;
  std::vector<std::string> errors;
  std::unordered_map<std::string, RoomCode> room_code;
  std::unordered_map<std::string, InstanceCode> instance_code;
  bool loaded = false;
  // Apart from loaded because check_types is a later, optional step. It covers the rooms present
  // when it first runs; define_checked does its own check for a room that comes afterwards.
  bool types_checked = false;
  // Per room: where its file places each instance, in the room's order.
  std::unordered_map<std::string, std::vector<std::string>> origins;
};

// The static is built at the first call, so creation code can be registered from another file's
// static initialisers without depending on their order.
Registry& reg() {
  static Registry r;
  return r;
}

// A missing key and a value of the wrong type both give def without an error. find on JSON that is
// not an object finds nothing, so such an entry reads as all defaults.
double num(const nlohmann::json& j, const char* key, double def) {
  auto it = j.find(key);
  return (it != j.end() && it->is_number()) ? it->get<double>() : def;
}

std::string text(const nlohmann::json& j, const char* key, const std::string& def = "") {
  auto it = j.find(key);
  return (it != j.end() && it->is_string()) ? it->get<std::string>() : def;
}

// The placing values an instance entry or a legend entry may carry (not its type, place or layer).
void read_placing(PlacedInstance& pi, const nlohmann::json& p) {
  pi.image_xscale = num(p, "xscale", 1);
  pi.image_yscale = num(p, "yscale", 1);
  pi.image_angle = num(p, "angle", 0);
  // Left empty unless the file gives a number, since 0 is a real depth and must stay distinct from
  // "use the layer's".
  if (auto d = p.find("depth"); d != p.end() && d->is_number()) pi.depth = d->get<double>();
  pi.image_index = num(p, "frame", 0);
  pi.code = text(p, "code");
  if (auto f = p.find("fields"); f != p.end() && f->is_object()) pi.fields = Value::from_json(*f).members();
}

std::string in_quotes(const std::string& s) {
  return "\"" + s + "\"";
}

// Expands one grid of a room file: each cell's character places its legend entry centred in the cell.
void expand_grid(RoomDef& def, const nlohmann::json& g, int index, std::vector<std::string>& origins,
                 std::vector<std::string>& errors) {
  const std::string where = "room " + in_quotes(def.name) + ", grid " + std::to_string(index);
  if (!g.is_object()) {
    errors.push_back(where + ": not an object");
    return;
  }
  // A grid without an origin starts at 0, 0. A malformed one drops the whole grid, because every
  // position in it would be wrong.
  double x0 = 0, y0 = 0;
  if (auto o = g.find("origin"); o != g.end()) {
    if (!o->is_array() || o->size() != 2 || !(*o)[0].is_number() || !(*o)[1].is_number()) {
      errors.push_back(where + ": \"origin\" is not [x, y]");
      return;
    }
    x0 = (*o)[0].get<double>();
    y0 = (*o)[1].get<double>();
  }
  const double cell = num(g, "cell", 32);
  // A size of zero would stack all the cells on one point, and a negative one would mirror the
  // grid.
  if (!(cell > 0)) {
    errors.push_back(where + ": \"cell\" is not a positive size");
    return;
  }
  // front() needs at least one layer; parse_room makes sure of that before it expands any grid.
  const std::string layer = text(g, "layer", def.layers.front().name);
  static const char* const kLegendKeys[] = {"type", "xscale", "yscale", "angle", "depth", "frame", "fields", "code"};
  std::map<char, PlacedInstance> legend;
  if (auto l = g.find("legend"); l != g.end() && l->is_object()) {
    for (const auto& [key, entry] : l->items()) {
      // size() counts bytes, so a character outside ASCII is refused here. That matches the rows,
      // which are read one byte per column.
      if (key.size() != 1 || key == "." || key == " ") {
        errors.push_back(where + ": legend key " + in_quotes(key) + " is not one character other than \".\" and space");
        continue;
      }
      if (!entry.is_object() || !entry.contains("type") || !entry["type"].is_string()) {
        errors.push_back(where + ": legend entry " + in_quotes(key) + " names no type");
        continue;
      }
      // An unknown key is reported but the entry is still used. "x", "y" and "layer" count as
      // unknown too: the cell gives the place and the grid gives the layer.
      for (const auto& [k, v] : entry.items())
        if (std::find(std::begin(kLegendKeys), std::end(kLegendKeys), k) == std::end(kLegendKeys))
          errors.push_back(where + ": legend entry " + in_quotes(key) + " has an unknown key " + in_quotes(k));
      PlacedInstance pi;
      pi.type = entry["type"].get<std::string>();
      pi.layer = layer;
      read_placing(pi, entry);
      legend[key[0]] = std::move(pi);
    }
  } else if (g.contains("legend")) {
    // The grid goes on with an empty legend, so each filled cell is then reported as well. A grid
    // with no legend at all reaches the rows the same way, without this message.
    errors.push_back(where + ": \"legend\" is not an object");
  }
  auto rows = g.find("rows");
  if (rows == g.end() || !rows->is_array()) {
    errors.push_back(where + ": \"rows\" is not a list of strings");
    return;
  }
  for (size_t r = 0; r < rows->size(); ++r) {
    const auto& row = (*rows)[r];
    if (!row.is_string()) {
      // The skipped row still counts in r, so the rows below it keep their height.
      errors.push_back(where + ", row " + std::to_string(r) + ": not a string");
      continue;
    }
    const std::string line = row.get<std::string>();
    for (size_t c = 0; c < line.size(); ++c) {
      const char ch = line[c];
      if (ch == '.' || ch == ' ') continue;
      const std::string at = where + ", row " + std::to_string(r) + ", column " + std::to_string(c);
      auto it = legend.find(ch);
      if (it == legend.end()) {
        errors.push_back(at + ": " + in_quotes(std::string(1, ch)) + " is not in the legend");
        continue;
      }
      // A copy, because one legend entry serves every cell that shows its character.
      PlacedInstance pi = it->second;
      // With origin 0, 0 and cell 32, the character in row 1, column 2 lands at x = 64 + 16 = 80
      // and y = 32 + 16 = 48.
      pi.x = x0 + cell * static_cast<double>(c) + cell / 2;
      pi.y = y0 + cell * static_cast<double>(r) + cell / 2;
      // Pushed together with the instance so that entry k of origins describes entry k of
      // def.instances; check_room_types and placed_origin rely on the two staying in step.
      origins.push_back("grid " + std::to_string(index) + ", row " + std::to_string(r) + ", column " + std::to_string(c));
      def.instances.push_back(std::move(pi));
    }
  }
}

// Reads a room file into def; where each instance stands in the file goes to origins.
void parse_room(RoomDef& def, const nlohmann::json& j, std::vector<std::string>& errors,
                std::vector<std::string>& origins) {
  origins.clear();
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
  // Layers come before grids and instances, since both take the first layer's name when they give
  // none.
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
  if (def.layers.empty()) def.layers.push_back(RoomLayer{-1, "Instances", 0, true});
  def.instances.clear();
  // The room's instance order: the grids' cells, grid by grid, row by row, left to right, then the listed
  // instances in file order.
  if (auto it = j.find("grids"); it != j.end()) {
    if (!it->is_array()) {
      errors.push_back("room " + in_quotes(def.name) + ": \"grids\" is not a list");
    } else {
      for (size_t g = 0; g < it->size(); ++g) expand_grid(def, (*it)[g], static_cast<int>(g), origins, errors);
    }
  }
  if (auto it = j.find("instances"); it != j.end() && it->is_array()) {
    for (size_t k = 0; k < it->size(); ++k) {
      const auto& p = (*it)[k];
      PlacedInstance pi;
      pi.type = text(p, "type");
      pi.x = num(p, "x", 0);
      pi.y = num(p, "y", 0);
      pi.layer = text(p, "layer", def.layers.front().name);
      read_placing(pi, p);
      // k counts within the "instances" list, not within the room: after three grid cells, the
      // first listed instance is the room's fourth but is still called "instance 0".
      origins.push_back("instance " + std::to_string(k));
      def.instances.push_back(std::move(pi));
    }
  }
}

}  // namespace

void load_all() {
  Registry& r = reg();
  if (r.loaded) return;
  // Set before the work, so a failed load is not tried again; its messages stay in errors.
  r.loaded = true;
  const EmbeddedFile* table = embedded_file("src/rooms/room_table.json");
  if (!table) {
    r.errors.push_back("the room table src/rooms/room_table.json is missing");
    return;
  }
  // The false turns exceptions off: bad text comes back as a discarded value, which the next line
  // tests.
  nlohmann::json tj = nlohmann::json::parse(table->text, nullptr, false);
  if (tj.is_discarded() || !tj.contains("rooms") || !tj["rooms"].is_array()) {
    r.errors.push_back("the room table is not valid JSON with a \"rooms\" list");
    return;
  }
  for (const auto& n : tj["rooms"]) {
    RoomDef def;
    def.name = n.get<std::string>();
    // A room's index is its position in the table, so reordering the table renumbers the rooms.
    def.index = static_cast<int>(r.rooms.size());
    def.layers.push_back(RoomLayer{-1, "Instances", 0, true});
    // A repeated name keeps both entries, so later indexes do not shift, but the name leads to the
    // last one: in a, b, a the name a gives 2.
    if (r.by_name.count(def.name)) r.errors.push_back("room \"" + def.name + "\" stands twice in the table");
    r.by_name[def.name] = def.index;
    r.rooms.push_back(std::move(def));
  }
  for (const EmbeddedFile* f : embedded_files_under("src/rooms/")) {
    std::string path = f->path;
    if (path == "src/rooms/room_table.json") continue;
    // Cuts the 10 characters of "src/rooms/" and the 5 of ".json": "src/rooms/hall.json" has 19,
    // which leaves 4, "hall".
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
    parse_room(r.rooms[it->second], j, r.errors, r.origins[name]);
  }
}

namespace {

// The type check of one room; its origins follow the instances that stay.
std::vector<std::string> check_room_types(RoomDef& def, std::vector<std::string>& origins) {
  std::vector<std::string> errors;
  std::vector<PlacedInstance> kept;
  std::vector<std::string> kept_origins;
  kept.reserve(def.instances.size());
  for (size_t k = 0; k < def.instances.size(); ++k) {
    PlacedInstance& p = def.instances[k];
    // A room passed straight to define has no recorded origins, so its instances are named by
    // position.
    const std::string origin = k < origins.size() ? origins[k] : "instance " + std::to_string(k);
    const std::string at = "room " + in_quotes(def.name) + ", " + origin;
    const TypeInfo* type = find_type(p.type);
    if (!type || !type->factory) {
      errors.push_back(at + ": " + in_quotes(p.type) + " is no registered object type");
      continue;
    }
    // erase hands back the next element, so the loop steps forward itself only when the field
    // stays. An undeclared field costs the instance that field, while an unknown type costs the
    // whole instance.
    for (auto f = p.fields.begin(); f != p.fields.end();) {
      if (declares_field(*type, f->first)) {
        ++f;
        continue;
      }
      errors.push_back(at + ": " + p.type + " declares no field " + in_quotes(f->first));
      f = p.fields.erase(f);
    }
    kept.push_back(std::move(p));
    kept_origins.push_back(origin);
  }
  // Both lists are replaced together, so index k still means the same instance in each.
  def.instances = std::move(kept);
  origins = std::move(kept_origins);
  return errors;
}

}  // namespace

// This changes def as well as reporting: offending instances and fields are taken out. A second
// call on the same room therefore no longer reports them.
std::vector<std::string> type_errors(RoomDef& def) {
  std::vector<std::string>& origins = reg().origins[def.name];
  return check_room_types(def, origins);
}

void check_types() {
  load_all();
  Registry& r = reg();
  if (r.types_checked) return;
  r.types_checked = true;
  for (RoomDef& def : r.rooms)
    if (def.defined)
      for (std::string& e : type_errors(def)) r.errors.push_back(std::move(e));
}

// Returns a copy of what has been collected so far; type errors are in it only once check_types
// has run.
std::vector<std::string> load_errors() {
  load_all();
  return reg().errors;
}

int count() {
  load_all();
  return static_cast<int>(reg().rooms.size());
}

const RoomDef* by_index(int index) {
  load_all();
  if (index < 0 || index >= static_cast<int>(reg().rooms.size())) return nullptr;
  return &reg().rooms[index];
}

// An unknown name becomes index -1, which by_index answers with nullptr.
const RoomDef* by_name(const std::string& name) {
  return by_index(index_of(name));
}

int index_of(const std::string& name) {
  load_all();
  auto it = reg().by_name.find(name);
  return it == reg().by_name.end() ? -1 : it->second;
}

// Registering again under the same name replaces the code. The name is not compared with the room
// table, and no load is triggered.
void register_room_code(const std::string& room, RoomCode code) {
  reg().room_code[room] = std::move(code);
}

void register_instance_code(const std::string& name, InstanceCode code) {
  reg().instance_code[name] = std::move(code);
}

// The pointer stays valid when more code is registered, since an unordered_map does not move its
// elements.
const RoomCode* room_code(const std::string& room) {
  auto it = reg().room_code.find(room);
  return it == reg().room_code.end() ? nullptr : &it->second;
}

const InstanceCode* instance_code(const std::string& name) {
  auto it = reg().instance_code.find(name);
  return it == reg().instance_code.end() ? nullptr : &it->second;
}

std::string placed_origin(const std::string& room, size_t k) {
  auto it = reg().origins.find(room);
  if (it != reg().origins.end() && k < it->second.size()) return it->second[k];
  return "instance " + std::to_string(k);
}

// Lenient: errors inside the room are discarded and types are not checked, so only text that is
// not a JSON object fails.
int define_from_text(const std::string& name, const std::string& text) {
  nlohmann::json j = nlohmann::json::parse(text, nullptr, false);
  if (j.is_discarded() || !j.is_object()) return -1;
  RoomDef def;
  def.name = name;
  std::vector<std::string> ignored, origins;
  parse_room(def, j, ignored, origins);
  const int index = define(std::move(def));
  // Must follow define, which erases the origins stored under this name.
  reg().origins[name] = std::move(origins);
  return index;
}

int define_checked(const std::string& name, const std::string& text, std::vector<std::string>* errors) {
  nlohmann::json j = nlohmann::json::parse(text, nullptr, false);
  if (j.is_discarded() || !j.is_object()) {
    if (errors) errors->push_back("room " + in_quotes(name) + ": not valid JSON");
    return -1;
  }
  RoomDef def;
  def.name = name;
  std::vector<std::string> found, origins;
  parse_room(def, j, found, origins);
  for (std::string& e : check_room_types(def, origins)) found.push_back(std::move(e));
  // All or nothing: a single error leaves the registry as it was, including an earlier room of the
  // same name.
  if (!found.empty()) {
    if (errors) errors->insert(errors->end(), found.begin(), found.end());
    return -1;
  }
  const int index = define(std::move(def));
  reg().origins[name] = std::move(origins);
  return index;
}

int define(RoomDef def) {
  // The table must be in first, or a new room would take index 0 and a table room would not be
  // found by name.
  load_all();
  Registry& r = reg();
  // The old origins describe the instances being replaced; without this, placed_origin would
  // answer from them.
  r.origins.erase(def.name);
  def.defined = true;
  if (def.layers.empty()) def.layers.push_back(RoomLayer{-1, "Instances", 0, true});
  auto it = r.by_name.find(def.name);
  if (it != r.by_name.end()) {
    def.index = it->second;
    // Overwrites the element in place, so a RoomDef pointer from by_index stays valid and shows
    // the new content, but references into its old layers or instances do not survive.
    r.rooms[it->second] = std::move(def);
    return it->second;
  }
  // A new room goes after the existing ones: with 10 rooms it gets index 10, and count() becomes
  // 11.
  def.index = static_cast<int>(r.rooms.size());
  r.by_name[def.name] = def.index;
  r.rooms.push_back(std::move(def));
  return static_cast<int>(r.rooms.size()) - 1;
}

}  // namespace rt::rooms
