// The shared conventions of the scene families.
#include "scenes/scene_conventions.h"

#include <cmath>
#include <limits>

#include "dialogue/addons/guard_properties.h"
#include "dialogue/quips/voice_lines.h"
#include "dialogue/script/dialogue_script.h"
#include "foundation/guard_folders.h"
#include "foundation/pause.h"
#include "foundation/run_predicates.h"
#include "foundation/save_data.h"
#include "foundation/tables.h"
#include "freeroam/camera/camera_3d_maze.h"
#include "freeroam/interaction/animatronic_spot.h"
#include "freeroam/maze/doors.h"
#include "freeroam/wipe/transition_minigame.h"
#include "office/night/night_state.h"
#include "run/sheet/salvage_sheet.h"
#include "runtime/audio/audio.h"
#include "runtime/log.h"
#include "runtime/world.h"

namespace game {

namespace {

// Gives scene code common helpers for building pages and acting on the location. Some helpers
// prepare the box's next page and so must be called before the add_page they belong to; others act
// at once on the camera, doors, music or sheets. They work through the run's globals and the first
// location camera found, and many check for what they need and return early without it. Guard
// overrides come from a table loaded on first use, which pairs each scene name with a file and a
// default.
constexpr const char* kOverridesPath = "src/scenes/data/scene_overrides.json";

// A visit ends well after the wipe has taken the room away; the page only carries the action.
constexpr double kVisitEndDelay = 600;
constexpr double kWipeDepth = 1000;
// Where the camera looks when turned to something that is no interaction point.
constexpr double kPlainLockHeight = 48;
constexpr double kMusicFadeMs = 1000;
constexpr double kMusicBackGain = 0.5;
constexpr double kSheetY = 360, kSheetDepth = 256;

// The type of fallback follows word: a string when it is set, otherwise a list. Readers must use
// the matching function.
struct Override {
  std::string file;         // in the guard's folder
  bool word = false;        // one property value rather than a script
  nlohmann::json fallback;  // the default script, or the default word
};

const tables::Registry<Override>& overrides() {
  static const auto t = tables::load_keyed<Override>(kOverridesPath, [](tables::Row& row) {
    Override o;
    o.file = row.text("file");
    // A row without the key counts as a script.
    o.word = row.has("word") && row.flag("word");
    if (o.word)
      o.fallback = row.text("default");
    else
      o.fallback = row.list("default");
    return o;
  });
  return t;
}

// Gives null for an unknown name, which both callers turn into doing nothing or an empty word.
const Override* override_of(const std::string& name) {
  const Override* o = overrides().find(name);
  if (!o) rt::show_debug_message("scenes: no guard override \"" + name + "\"");
  return o;
}

}  // namespace

SceneLines::SceneLines(const char* path, const char* family) : family_(family) {
  // The loaded table is temporary; its texts are copied into the map, which the object owns.
  const auto t = tables::load_keyed<std::string>(path, [](tables::Row& row) { return row.text("text"); });
  for (int i = 0; i < t.size(); ++i) lines_.emplace(t.key_at(i), t.at(i));
}

std::string SceneLines::operator()(const std::string& name, int n) const {
  auto it = lines_.find(name);
  if (it == lines_.end()) {
    rt::show_debug_message(family_ + " scenes: no line \"" + name + "\"");
    return "";
  }
  std::string text = it->second;
  // With n = 2, "{n} left" becomes "2 left"; a text without the marker comes back unchanged.
  const size_t at = text.find("{n}");
  if (at != std::string::npos) text.replace(at, 3, std::to_string(n));
  return text;
}

bool SceneLines::has(const std::string& name) const {
  return lines_.count(name) > 0;
}

void skip_action(const std::string& scene, const std::string& what) {
  rt::show_debug_message("scene \"" + scene + "\": " + what + "; the action is skipped");
}

bool in_location(const std::string& scene) {
  if (rt::instance_exists<oCamera3DMaze>()) return true;
  skip_action(scene, "no location camera");
  return false;
}

std::optional<size_t> location_entry(const std::string& scene, size_t entries) {
  // Tested first, because the number is only meaningful as a location on a numbered night.
  if (global::Night.is_custom()) {
    skip_action(scene, "the night is not a numbered one");
    return std::nullopt;
  }
  const int entry = global::Night.number - 1;
  // Night 0 would give -1, so the sign is tested before the cast to an unsigned index.
  if (entry < 0 || static_cast<size_t>(entry) >= entries) {
    skip_action(scene, "night " + std::to_string(global::Night.number) + " has no location entry");
    return std::nullopt;
  }
  return static_cast<size_t>(entry);
}

bool unlock_flag(int id) {
  const auto& flags = global::UnlockedAnimatronics;
  return id >= 0 && static_cast<size_t>(id) < flags.size() && flags[static_cast<size_t>(id)];
}

// An ID outside the list is ignored; the list is not grown to fit it.
void set_unlock_flag(int id) {
  auto& flags = global::UnlockedAnimatronics;
  if (id >= 0 && static_cast<size_t>(id) < flags.size()) flags[static_cast<size_t>(id)] = true;
}

// The number of built-in guards comes from the name list, so guard_speaker can index that list
// once this is true.
bool built_in_guard() {
  return global::Guard >= 0 && global::Guard < static_cast<int>(built_in_guard_names().size());
}

std::string guard_speaker() {
  if (built_in_guard()) return built_in_guard_names()[static_cast<size_t>(global::Guard)];
  return guard_nickname();
}

void guard_override(oTextBox& box, const std::string& name) {
  const Override* o = override_of(name);
  if (!o) return;
  read_custom_dialogue(box, o->file, name, o->fallback);
}

// Meant for rows marked as a word: the default is read as a string, and a list there would make
// the JSON library throw.
std::string guard_override_word(const std::string& name) {
  const Override* o = override_of(name);
  if (!o) return "";
  // Searching backwards from position 0 can match only at the very start, so this is a prefix
  // test.
  const bool spoiler = o->file.rfind("SPOILERS/", 0) == 0;
  const nlohmann::json v = get_guard_property(name, o->fallback, global::Guard, spoiler);
  // A property of another type, such as a number, is passed over for the table's default.
  return v.is_string() ? v.get<std::string>() : o->fallback.get<std::string>();
}

void load_scene_overrides() {
  overrides();
}

void add_interrupted_page(oTextBox& box, const std::string& text, const std::string& speaker) {
  // Set before add_page, while TextPageNumber still names the page to come.
  box.set_skip(box.TextPageNumber, true);
  box.add_page(text, speaker);
}

std::string voice_marked(const std::string& mark, const std::string& text) {
  // An empty mark adds no leading space.
  return mark.empty() ? text : mark + " " + text;
}

void add_visit_ending(oTextBox& box, const std::string& scene, const VisitEnding& steps) {
  box.set_delay(box.TextPageNumber, kVisitEndDelay);
  // The scene name and steps are captured by copy, because the action runs long after the caller's
  // objects may be gone.
  box.add_function([scene, steps](oTextBox& b) {
    // Without a camera the whole ending is dropped, the optional steps included.
    if (!in_location(scene)) return;
    if (steps.first) steps.first(b);
    // A sound meant to be heard during the wipe has to start in before_wipe or after_wipe; one
    // started in first is cut here.
    rt::audio_stop_all();
    rt::instance_destroy_all<oPauser>();
    if (steps.before_wipe) steps.before_wipe(b);
    auto* wipe = rt::instance_create_depth<oTransitionMinigame>(b.x, b.y, kWipeDepth);
    wipe->Destination = "SalvageResults";
    if (steps.after_wipe) steps.after_wipe(b);
  });
  box.add_page(" ", "");
}

void turn_camera_to(rt::Instance* point) {
  oCamera3DMaze* cam = rt::instance_first<oCamera3DMaze>();
  if (!cam || !point) return;
  // The position is stored beside the ID so that lock_on_spot still has a place to return when the
  // instance no longer exists.
  cam->LockOnTarget = point->id();
  cam->LockX = point->x;
  cam->LockY = point->y;
  // Height belongs to interaction points, so the type is checked before the cast; anything else
  // gets the plain height.
  const auto* spot = point->is<oInteractionPoint>() ? static_cast<const oInteractionPoint*>(point) : nullptr;
  cam->LockZ = spot ? spot->Height : kPlainLockHeight;
}

rt::Instance* nearest_animatronic_point() {
  rt::Instance* cam = rt::instance_first<oCamera3DMaze>();
  return cam ? nearest_to(rt::World::get().collect(oInteraction_Animatronic::static_type()), cam->x, cam->y) : nullptr;
}

rt::Instance* nearest_to(const std::vector<rt::Instance*>& among, double x, double y) {
  rt::Instance* best = nullptr;
  // Starting at infinity lets any finite distance win the first comparison.
  double best_d = std::numeric_limits<double>::infinity();
  for (rt::Instance* p : among) {
    const double d = std::hypot(p->x - x, p->y - y);
    // The strict comparison keeps the earlier of two equally near instances.
    if (d < best_d) best = p, best_d = d;
  }
  return best;
}

std::pair<double, double> lock_on_spot(const oCamera3DMaze* camera) {
  if (!camera) return {0, 0};
  // A target that still exists is asked for its current position, which may differ from the stored
  // one if it has moved.
  if (rt::Instance* p = rt::World::get().find_by_id(camera->LockOnTarget)) return {p->x, p->y};
  return {camera->LockX, camera->LockY};
}

void unlock_nearest_door(const std::string& scene) {
  oCamera3DMaze* cam = rt::instance_first<oCamera3DMaze>();
  if (!cam) return skip_action(scene, "no location camera");
  // Measured from the spot the camera is locked on, not from the camera itself.
  const auto [x, y] = lock_on_spot(cam);
  rt::Instance* nearest = nearest_to(rt::World::get().collect(oMazeDoor_Unmoving::static_type()), x, y);
  if (!nearest) return skip_action(scene, "no locked door");
  // Changes the instance in place, so its position and ID carry over; false skips the events.
  rt::instance_change(nearest, oMazeDoor::static_type(), false);
}

void fade_location_music_out(const std::string& scene) {
  // A negative value means no music is playing under this handle, so there is nothing to fade.
  if (global::Music < 0) return skip_action(scene, "no location music to fade");
  rt::audio_sound_gain(global::Music, 0, kMusicFadeMs);
}

void fade_location_music_back(const std::string& scene) {
  if (global::Music < 0) return skip_action(scene, "no location music to bring back");
  rt::audio_sound_gain(global::Music, kMusicBackGain, kMusicFadeMs);
}

void add_selection_voiceline(oTextBox& box, int id) {
  // The ID is captured by value, since the line plays only when the page starts.
  box.add_function([id](oTextBox&) { play_selection_voiceline(id); });
}

void show_salvage_sheet(int id, int page_mode, double x) {
  auto* sheet = rt::instance_create_depth<oSalvageSheet>(x, kSheetY, kSheetDepth);
  sheet->ID = id;
  sheet->PageMode = page_mode;
}

void delete_salvage_sheets() {
  // Raises a flag on the sheets that exist now and leaves the removal to them; one created
  // afterwards is not affected.
  for (oSalvageSheet* sheet : rt::instances_of<oSalvageSheet>()) sheet->Delete = true;
}

}  // namespace game
