/*
 * Turns level files into live objects and back. Loading clears the level, picks the first usable
 * copy of the file, parses it, then checks and makes its records one at a time, so a bad record
 * costs only itself while a bad file costs the whole copy. Saving walks the live objects and
 * writes the same keys that the checker demands, so the two must change together. One table of
 * types decides both what may be made and what is written. The set of files already reported is
 * the only state kept between calls.
 */
#include "bosses/platformer/level/level_files.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <set>
#include <vector>

#include <nlohmann/json.hpp>

#include "bosses/platformer/level/merrytide_object.h"
#include "bosses/platformer/level/mtd_bridge.h"
#include "bosses/platformer/level/mtd_cam_zone.h"
#include "bosses/platformer/level/mtd_checkpoint.h"
#include "bosses/platformer/level/mtd_cutscene_zone.h"
#include "bosses/platformer/level/mtd_falling_platform.h"
#include "bosses/platformer/level/mtd_guard.h"
#include "bosses/platformer/level/mtd_hoppail.h"
#include "bosses/platformer/level/mtd_moving_platform.h"
#include "bosses/platformer/level/mtd_moving_spike.h"
#include "bosses/platformer/level/mtd_spike.h"
#include "bosses/platformer/level/mtd_spike_block.h"
#include "bosses/platformer/level/mtd_spike_sb.h"
#include "bosses/platformer/level/mtd_sprocklet.h"
#include "bosses/platformer/level/mtd_wall.h"
#include "runtime/addon_store.h"
#include "runtime/embedded.h"
#include "runtime/files.h"
#include "runtime/log.h"
#include "runtime/world.h"

namespace game::level_files {

namespace {

using ordered = nlohmann::ordered_json;

// The types a level file may make, and the settings each keeps from `_Variables`.
struct Loadable {
  rt::TypeInfo* type;
  std::vector<const char*> variables;  // empty: the type has no settings
};
// A type missing from this list is refused by check and also left out by level_text, so a new
// level object needs a row here before it can be loaded or saved. A setting missing from its row
// is dropped on load without a message.
const std::vector<Loadable>& loadables() {
  static const std::vector<Loadable> list = {
      {&oMTD_Guard::static_type(), {}},
      {&oMTD_Wall::static_type(), {}},
      {&oMTD_Bridge::static_type(), {}},
      {&oMTD_Spike::static_type(), {}},
      {&oMTD_SpikeSB::static_type(), {}},
      {&oMTD_SpikeBlock::static_type(), {"SpikeFrames", "SafeFrames", "BaseTimer"}},
      {&oMTD_MovingSpike::static_type(), {"MovementDirection", "MovementRange", "BaseTimer", "TimerSpeed"}},
      {&oMTD_MovingPlatform::static_type(), {}},
      {&oMTD_FallingPlatform::static_type(), {}},
      {&oMTD_Sprocklet::static_type(), {}},
      {&oMTD_Hoppail::static_type(), {}},
      {&oMTD_Checkpoint::static_type(), {}},
      {&oMTD_CutsceneZone::static_type(), {}},
      {&oMTD_CamZone::static_type(), {}},
  };
  return list;
}
// The pointer stays good for the whole run, since the static list is never changed after it is
// built; null means the name is not in it. Names must match exactly, case included.
const Loadable* loadable(const std::string& name) {
  for (const Loadable& l : loadables())
    if (name == l.type->name) return &l;
  return nullptr;
}

// Numbers past these are no level's: they would only overflow the collision grid or the drawing.
constexpr double kMaxPlace = 1e6, kMaxScale = 1e4, kMaxAngle = 1e6, kMaxSetting = 1e6;

// The eleven keys, in the order the writer declares them.
constexpr const char* kObjID = "_ObjID";
// Position matters here: check reads the values into an array by index and then hands them out by
// number, so a reordered or added key needs the same change there.
constexpr const char* kNumberKeys[] = {"_x",     "_y",     "_depth",  "_xscale", "_yscale",
                                       "_angle", "_MovementDirection", "_MovementRange", "_Timer"};
constexpr const char* kVariables = "_Variables";

// The bound is on the absolute value and is itself allowed. Angles, directions and timers have no
// case of their own and fall through to the last line.
double limit_of(const std::string& key) {
  if (key == "_x" || key == "_y" || key == "_depth" || key == "_MovementRange") return kMaxPlace;
  if (key == "_xscale" || key == "_yscale") return kMaxScale;
  return kMaxAngle;
}

std::set<std::string>& reported() {
  static std::set<std::string> files;
  return files;
}

// Says once per file and launch why a level file is damaged.
void report_damaged(const std::string& where, const std::string& why) {
  // The set is keyed by path, so a damaged save copy and a damaged shipped copy of one level each
  // get their own message.
  if (!reported().insert(where).second) return;
  rt::show_message("The level file " + where + " is damaged (" + why + "), so it is not used.");
}

// The records of a file's bytes, or why they are damaged.
struct Parsed {
  std::string text;
  nlohmann::json array;
  std::string damage;  // empty when good
};
Parsed parse(const std::string& bytes) {
  Parsed p;
  // With no zero byte, find gives npos and substr keeps the whole text, so a hand-edited file
  // without the terminator still loads.
  p.text = bytes.substr(0, bytes.find('\0'));
  // Depth is measured on the raw text, so a file nested too deeply is turned away before a JSON
  // tree is built from it.
  if (rt::addons::json_nesting_depth(p.text, kMaxDepth) > kMaxDepth) {
    p.damage = "it is nested deeper than " + std::to_string(kMaxDepth) + " levels";
    return p;
  }
  // The last argument turns exceptions off: bad input, an empty text included, comes back as a
  // discarded value, which has to be tested before the type is asked for.
  p.array = nlohmann::json::parse(p.text, nullptr, false);
  if (p.array.is_discarded()) {
    p.damage = "it is not valid JSON";
  } else if (!p.array.is_array()) {
    p.damage = "it holds " + std::string(p.array.type_name()) + ", not an array of records";
  }
  return p;
}

// Reads level n: the save folder's copy, else the shipped one. None when neither is there or both are
// damaged (each reported).
std::optional<Parsed> read_level(int n) {
  const std::string name = file_name(n);
  if (std::optional<std::string> path = rt::files::save_path(name)) {
    // A missing save copy is the normal case and passes on to the shipped one without a message;
    // only a copy that exists but fails is reported.
    if (rt::files::path_kind(*path) != rt::files::PathKind::Missing) {
      std::string err;
      std::optional<std::string> bytes = rt::files::read_file(*path, kMaxFileBytes, &err);
      if (!bytes) {
        report_damaged(*path, err.empty() ? "it cannot be read" : err);
      } else {
        Parsed p = parse(*bytes);
        if (p.damage.empty()) return p;
        report_damaged(*path, p.damage);
      }
    }
  }
  const rt::EmbeddedFile* shipped = rt::embedded_file(shipped_path(n));
  if (!shipped) return std::nullopt;
  // The save copy had its size limit passed to read_file; the built-in text is already in memory,
  // so it is measured here.
  if (shipped->text.size() > kMaxFileBytes) {
    report_damaged(shipped->path, "it is over 4 MiB");
    return std::nullopt;
  }
  Parsed p = parse(shipped->text);
  if (p.damage.empty()) return p;
  report_damaged(shipped->path, p.damage);
  return std::nullopt;
}

// One good record, ready to be made.
struct Record {
  rt::TypeInfo* type = nullptr;
  const Loadable* kind = nullptr;
  double x = 0, y = 0, depth = 0, xscale = 1, yscale = 1, angle = 0;
  double direction = 0, range = 0, timer = 0;
  rt::Value variables;  // undefined for none
};

// Also used on records that check has refused or never seen, so it must cope with any JSON value.
// Strings are quoted and the rest dumped, which keeps "7" and 7 apart in the debug line.
std::string obj_id_text(const nlohmann::json& r) {
  if (!r.is_object()) return "none";
  auto it = r.find(kObjID);
  if (it == r.end()) return "none";
  if (it->is_string()) return "\"" + it->get<std::string>() + "\"";
  return it->dump();
}

// The record checked, or why it is skipped.
std::optional<Record> check(const nlohmann::json& r, std::string& why) {
  if (!r.is_object()) {
    why = "it is " + std::string(r.type_name()) + ", not an object";
    return std::nullopt;
  }
  auto id = r.find(kObjID);
  if (id == r.end()) {
    why = "it has no _ObjID";
    return std::nullopt;
  }
  if (!id->is_string()) {
    why = "its _ObjID is " + std::string(id->type_name()) + ", not a string";
    return std::nullopt;
  }
  Record rec;
  rec.kind = loadable(id->get<std::string>());
  rec.type = rec.kind ? rec.kind->type : nullptr;
  // A listed type without a factory cannot be instantiated, so it is refused like an unknown name.
  if (!rec.type || !rec.type->factory) {
    why = "it names no level-object type";
    return std::nullopt;
  }
  double values[9] = {};
  for (size_t k = 0; k < 9; ++k) {
    const std::string key = kNumberKeys[k];
    auto it = r.find(key);
    if (it == r.end()) {
      why = "it has no " + key;
      return std::nullopt;
    }
    if (!it->is_number()) {
      why = "its " + key + " is " + std::string(it->type_name()) + ", not a number";
      return std::nullopt;
    }
    const double v = it->get<double>();
    if (!std::isfinite(v) || std::abs(v) > limit_of(key)) {
      why = "its " + key + " is out of reach";
      return std::nullopt;
    }
    values[k] = v;
  }
  // Depth is made whole, with halves going away from zero: 2.5 becomes 3 and -2.5 becomes -3. The
  // other numbers keep their fractions.
  rec.x = values[0], rec.y = values[1], rec.depth = std::round(values[2]);
  rec.xscale = values[3], rec.yscale = values[4], rec.angle = values[5];
  rec.direction = values[6], rec.range = values[7], rec.timer = values[8];
  auto vars = r.find(kVariables);
  if (vars == r.end()) {
    why = "it has no _Variables";
    return std::nullopt;
  }
  if (!vars->is_object() && !vars->is_null()) {
    why = "its _Variables is " + std::string(vars->type_name()) + ", not an object or null";
    return std::nullopt;
  }
  // Null, or an object for a type without settings, leaves variables undefined. An object with no
  // usable key still gives an empty struct, which is not the same as undefined.
  if (vars->is_object() && !rec.kind->variables.empty()) {
    rt::ValueStruct kept;
    for (const char* key : rec.kind->variables) {
      auto v = vars->find(key);
      // Settings are treated more mildly than the main keys: a missing, non-number or oversized
      // one is left out and the record still loads.
      if (v == vars->end() || !v->is_number()) continue;
      const double n = v->get<double>();
      if (std::isfinite(n) && std::abs(n) <= kMaxSetting) kept[key] = n;
    }
    rec.variables = rt::Value(std::move(kept));
  }
  return rec;
}

// Every record carries the path keys, but not every type has the fields for them; the value is
// dropped for a type that lacks one.
void set_if_known(rt::Instance& o, const char* field, const rt::Value& v) {
  if (o.type().find_field(field)) o.set_field(field, v);
}

}  // namespace

std::string file_name(int n) {
  return "leveldata" + std::to_string(n) + ".txt";
}

std::string shipped_path(int n) {
  return "assets/levels/" + file_name(n);
}

bool loadable_type(const std::string& name) {
  return loadable(name) != nullptr;
}

void new_launch() {
  reported().clear();
}

rt::Instance* load_level(int n, const LoadOptions& options) {
  // This runs before the file is looked for, so when no copy is usable the old level is gone all
  // the same and the result is an empty level.
  for (oMerrytideObject* o : rt::instances_of<oMerrytideObject>()) rt::instance_destroy(o, false);
  if (std::optional<Parsed> level = read_level(n)) {
    const std::string name = file_name(n);
    const nlohmann::json& records = level->array;
    // Past the cap, one line for them all: a file of a million tiny records must not make a million.
    if (records.size() > kMaxRecords)
      rt::show_debug_message(name + ": records " + std::to_string(kMaxRecords) + " to " +
                             std::to_string(records.size() - 1) + " (_ObjID " + obj_id_text(records[kMaxRecords]) +
                             " first) skipped: a level holds at most " + std::to_string(kMaxRecords) + " records");
    // Made last record first, as the file is read from its end.
    for (size_t i = std::min(records.size(), kMaxRecords); i-- > 0;) {
      const nlohmann::json& r = records[i];
      std::string why;
      std::optional<Record> rec = check(r, why);
      if (!rec) {
        rt::show_debug_message(name + ": record " + std::to_string(i) + " (_ObjID " + obj_id_text(r) +
                               ") skipped: " + why);
        continue;
      }
      if (options.on_record) options.on_record(r.dump());
      rt::Instance* o = rt::World::get().create(*rec->type, rec->x, rec->y, rec->depth);
      // The create handler has already run by now and may have ended the object, so it is checked
      // before its fields are written.
      if (!o || !o->alive()) continue;
      o->image_xscale = rec->xscale;
      o->image_yscale = rec->yscale;
      o->image_angle = rec->angle;
      set_if_known(*o, "MovementDirection", rec->direction);
      set_if_known(*o, "MovementRange", rec->range);
      set_if_known(*o, "BaseTimer", rec->timer);
      // Set even when undefined, replacing whatever the create handler put there; level_text later
      // writes undefined as null.
      set_if_known(*o, "Variables", rec->variables);
    }
    rt::show_debug_message("GAME LOADED! " + level->text);
  }
  return rt::instance_first<oMTD_Guard>();
}

std::string level_text() {
  std::vector<oMerrytideObject*> objects = rt::instances_of<oMerrytideObject>();
  // Sorting by sequence number makes the text depend on creation order alone, not on how the
  // instances are grouped by type.
  std::sort(objects.begin(), objects.end(),
            [](const rt::Instance* a, const rt::Instance* b) { return a->seq() < b->seq(); });
  ordered records = ordered::array();
  for (oMerrytideObject* o : objects) {
    if (!loadable_type(o->type().name)) continue;
    auto number = [&](const char* field) {
      // A type without the field writes 0, because check refuses a record that lacks any of the
      // number keys.
      std::optional<rt::Value> v = o->get_field(field);
      return v && v->is_number() ? v->number() : 0.0;
    };
    std::optional<rt::Value> vars = o->get_field("Variables");
    ordered r = ordered::object();
    r[kObjID] = o->type().name;
    // The creation position is saved, not the current one, so an enemy that has walked off is
    // stored where it started. Depth, scales and angle are taken as they are now.
    r["_x"] = o->OriginalX;
    r["_y"] = o->OriginalY;
    r["_depth"] = o->depth;
    r["_xscale"] = o->image_xscale;
    r["_yscale"] = o->image_yscale;
    r["_angle"] = o->image_angle;
    r["_MovementDirection"] = number("MovementDirection");
    r["_MovementRange"] = number("MovementRange");
    r["_Timer"] = number("BaseTimer");
    // The value goes through text to become the key-ordered JSON type; a default-built value is
    // null.
    r[kVariables] = vars && !vars->is_undefined() ? ordered::parse(vars->to_json().dump()) : ordered();
    records.push_back(std::move(r));
  }
  return records.dump();
}

bool save_level(int n, std::string* err) {
  const std::string text = level_text();
  // An empty level is the text "[]" and so fills three bytes. The added byte is where parse cuts
  // the text when the file is read back.
  std::string buffer(text.size() + 1, '\0');  // the text and its terminating zero byte, exactly
  std::copy(text.begin(), text.end(), buffer.begin());
  std::optional<std::string> path = rt::files::save_path(file_name(n));
  if (!path) {
    if (err) *err = "no place in the save folder for " + file_name(n);
    return false;
  }
  return rt::files::write_file_atomic(*path, buffer, err);
}

}  // namespace game::level_files
