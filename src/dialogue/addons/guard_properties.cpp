// The guards' property files and the table of the keys the game reads.
#include "dialogue/addons/guard_properties.h"

#include <cmath>
#include <set>

#include "foundation/run_predicates.h"
#include "foundation/tables.h"
#include "runtime/addon_store.h"
#include "runtime/audio/audio.h"
#include "runtime/log.h"

namespace game {

namespace {

// Reads values from the guards' property files and checks them against a table of known keys. A
// typed getter asks row_of for the key's row, lets typed read the file that row names and test the
// value's form, and falls back to the row's default. get_guard_property skips the table and
// returns whatever the file holds. The table is built once and kept, as is the set of damaged
// files already shown to the player.
constexpr const char* kTablePath = "src/dialogue/addons/data/guard_properties.json";
constexpr const char* kPropertiesFile = "/properties.txt";
constexpr const char* kSpoilerFile = "/SPOILERS/spoiler_properties.txt";

enum class Kind { Number, Flag, Text, Theme, Songs, Script };
// Must stay in the order of Kind: the place of a name in this list is cast to a Kind, and row_of
// uses a Kind to index the list. A new kind goes at the same place in both.
const tables::Names kKindNames = {"number", "flag", "text", "theme", "songs", "script"};

// A loaded row fills the fields of its own kind; the rest keep these initial values.
struct KeyRow {
  bool spoiler = false;
  Kind kind = Kind::Script;
  double number = 0, lo = 0, hi = 0;
  bool flag = false;
  std::string text, sound;
  double gain = 1;
};

const tables::Registry<KeyRow>& key_table() {
  static const tables::Registry<KeyRow> t = tables::load_keyed<KeyRow>(kTablePath, [](tables::Row& row) {
    KeyRow k;
    k.spoiler = row.one_of("file", {"properties", "spoiler"}, 0) == 1;
    k.kind = static_cast<Kind>(row.one_of("kind", kKindNames, static_cast<int>(Kind::Script)));
    switch (k.kind) {
      case Kind::Number:
        k.number = row.number("default");
        k.lo = row.number("min");
        k.hi = row.number("max", k.lo);
        // guard_number passes these bounds to std::clamp, which is undefined when the lower
        // exceeds the upper. The default is checked too because it is returned without clamping.
        if (k.lo > k.hi || k.number < k.lo || k.number > k.hi) row.problem("default", "outside min..max");
        break;
      case Kind::Flag:
        k.flag = row.flag("default");
        break;
      case Kind::Text:
        k.text = row.text("default");
        break;
      case Kind::Theme:
        k.sound = row.text("sound");
        k.gain = row.number("gain", 1);
        // Checked while loading because theme_default looks the sound up by name later, without a
        // message of its own.
        if (rt::audio_get_index(k.sound) < 0) row.problem("sound", "\"" + k.sound + "\" is no sound");
        break;
      case Kind::Songs:
      case Kind::Script:
        break;
    }
    return k;
  });
  return t;
}

std::set<std::string>& reported() {
  static std::set<std::string> files;
  return files;
}

// The row of a key of the given kind; null, with a debug line, for any other key.
const KeyRow* row_of(const std::string& key, Kind kind) {
  const KeyRow* k = key_table().find(key);
  // A known key of another kind counts as unknown, so guard_flag on a number key writes the debug
  // line and gives false.
  if (k && k->kind == kind) return k;
  rt::show_debug_message("addons: \"" + key + "\" is no " + kKindNames[static_cast<size_t>(kind)] +
                         " key of the guard properties");
  return nullptr;
}

// The member of a key of the table when it has the form is asks for.
template <class Is>
std::optional<nlohmann::json> typed(const std::string& key, const KeyRow& row, int guard, Is is) {
  // The row picks the file, so callers of the typed getters need not know which keys are spoilers.
  // An absent member is silent; one of the wrong form is logged.
  auto v = get_guard_property(key, guard, row.spoiler);
  if (!v) return std::nullopt;
  if (is(*v)) return v;
  rt::show_debug_message("addons: " + guard_name(guard) + "'s \"" + key + "\" is a " + v->type_name() +
                         " of the wrong form; it takes its default");
  return std::nullopt;
}

}  // namespace

std::string int_to_suffix(int n) {
  std::string text = n < 10 ? "0" : "";
  text += std::to_string(n);
  return text;
}

std::optional<nlohmann::json> get_guard_property(const std::string& key, int guard, bool spoiler) {
  rt::addons::Json file = rt::addons::read_json(guard_name(guard), spoiler ? kSpoilerFile : kPropertiesFile);
  if (file.status == rt::addons::Status::Broken)
    report_broken_file(file.path, "ERROR trying to parse " + file.path);
  // A damaged file has been reported by now and a missing one passes silently; both end as
  // nothing.
  if (file.status != rt::addons::Status::Ok) return std::nullopt;
  if (!file.value.is_object()) {
    rt::show_debug_message("addons: " + file.path + " holds a " + file.value.type_name() +
                           ", not an object; every key takes its default");
    return std::nullopt;
  }
  auto it = file.value.find(key);
  if (it == file.value.end()) return std::nullopt;
  // Returns a copy, since the parsed file is local and ends with this call.
  return *it;
}

nlohmann::json get_guard_property(const std::string& key, const nlohmann::json& fallback, int guard,
                                  bool spoiler) {
  auto v = get_guard_property(key, guard, spoiler);
  return v ? *v : fallback;
}

bool can_play_dialogue(const std::string& file) {
  return rt::addons::text_exists(guard_name(), file);
}

double guard_number(const std::string& key, int guard) {
  const KeyRow* row = row_of(key, Kind::Number);
  if (!row) return 0;
  auto v = typed(key, *row, guard,
                 [](const nlohmann::json& j) { return j.is_number() && std::isfinite(j.get<double>()); });
  return v ? std::clamp(v->get<double>(), row->lo, row->hi) : row->number;
}

bool guard_flag(const std::string& key, int guard) {
  const KeyRow* row = row_of(key, Kind::Flag);
  if (!row) return false;
  auto v = typed(key, *row, guard, [](const nlohmann::json& j) { return j.is_boolean(); });
  return v ? v->get<bool>() : row->flag;
}

std::string guard_text(const std::string& key, int guard) {
  const KeyRow* row = row_of(key, Kind::Text);
  if (!row) return "";
  auto v = typed(key, *row, guard, [](const nlohmann::json& j) { return j.is_string(); });
  return v ? v->get<std::string>() : row->text;
}

// The table holds no default script, so a missing or malformed one comes back as nothing.
std::optional<nlohmann::json> guard_script(const std::string& key, int guard) {
  const KeyRow* row = row_of(key, Kind::Script);
  if (!row) return std::nullopt;
  return typed(key, *row, guard, [](const nlohmann::json& j) { return j.is_array(); });
}

nlohmann::json guard_songs(int guard) {
  const KeyRow* row = row_of("music_player", Kind::Songs);
  if (!row) return nlohmann::json::array();
  // Tests the outer list alone; get_guard_music_player judges the rows one by one.
  auto v = typed("music_player", *row, guard, [](const nlohmann::json& j) { return j.is_array(); });
  return v ? *v : nlohmann::json::array();
}

ThemeDefault theme_default(const std::string& key) {
  const KeyRow* row = row_of(key, Kind::Theme);
  if (!row) return {};
  return {rt::audio_get_index(row->sound), row->gain};
}

double player_height(int guard) {
  return guard_number("player_height", guard);
}

double player_sneak_height(int guard) {
  return guard_number("player_sneak_height", guard);
}

int height_remark(int guard) {
  // Bands of 20: a height of 55 gives floor(2.75) = 2, and the clamp holds 80 and above at 4.
  return std::clamp(static_cast<int>(std::floor(player_height(guard) / 20)), 0, 4);
}

void report_broken_file(const std::string& path, const std::string& message) {
  // insert both looks up and records the path; second is true the first time. The path alone
  // counts, so another message about the same file opens no second box.
  if (reported().insert(path).second) {
    rt::show_message(message);
    return;
  }
  rt::show_debug_message("addons: " + message + " (its message box was shown once)");
}

void forget_reported_files() {
  reported().clear();
}

void load_guard_properties() {
  // The call is made for its side effect of building the static table; later calls find it ready.
  key_table();
}

}  // namespace game
