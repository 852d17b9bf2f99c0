// What the scene families share beyond the page builders: the guard's lines and an addon guard's
// overrides, cut-off lines and voice marks, the end of a location visit, the location camera's turn,
// a scene's own music, the meeting's voice line and the salvage sheets. An action that needs an object,
// a field or a numbered night that is absent writes a debug line and does nothing.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "dialogue/box/text_box.h"
#include "runtime/instance.h"

namespace game {

class oCamera3DMaze;

// The debug line of a scene's action left undone because what it needs is not there.
void skip_action(const std::string& scene, const std::string& what);
// True when a location camera exists; otherwise writes the skip line for the scene.
bool in_location(const std::string& scene);
// The entry of the current location in the per-location lists (night 1 is entry 0), when the night is a
// numbered one with an entry in a list of that many; otherwise nothing, with the skip line.
std::optional<size_t> location_entry(const std::string& scene, size_t entries);

// The records' unlock flag of an animatronic ID (false for an ID the list does not reach).
bool unlock_flag(int id);
// Sets it.
void set_unlock_flag(int id);

// A family's narration and speech as data: a table of texts by name, each "{n}" in a text standing for
// the number the caller gives.
class SceneLines {
 public:
  // Reads the table at path (embedded, relative to the source folder); family names it in debug lines.
  SceneLines(const char* path, const char* family);
  // The line of that name with n in place of "{n}"; "" with a debug line for a name the table lacks.
  std::string operator()(const std::string& name, int n = 0) const;
  // True when the table holds the name.
  bool has(const std::string& name) const;

 private:
  std::string family_;
  std::unordered_map<std::string, std::string> lines_;
};

// True for the four built-in guards.
bool built_in_guard();
// The name the current guard speaks under: a built-in guard's first name, an addon guard's nickname.
std::string guard_speaker();
// Runs the current guard's override of a scene (the override table gives its file, key and default
// script), appending its pages to the box.
void guard_override(oTextBox& box, const std::string& name);
// An override that is one word or label: the guard's property, or the table's default.
std::string guard_override_word(const std::string& name);
// Reads the override table (once per process).
void load_scene_overrides();

// Adds a line the next speaker cuts off: it moves on by itself once typed.
void add_interrupted_page(oTextBox& box, const std::string& text, const std::string& speaker);
// The text spoken in one of a speaker's voices: the mark ("Ⅰ" to "Ⅳ"), a space, the text.
std::string voice_marked(const std::string& mark, const std::string& text);

// What ending a location visit does around its fixed steps, each step optional.
struct VisitEnding {
  PageAction first;        // before the sound stops
  PageAction before_wipe;  // after the pause object is gone
  PageAction after_wipe;   // once the wipe exists
};
// Appends the closing space page of a visit: after 600 frames (the room has changed long before) its
// action stops every sound, removes the pause object and wipes to the salvage results at depth 1000.
void add_visit_ending(oTextBox& box, const std::string& scene, const VisitEnding& steps = {});

// Turns the location camera to a point: its instance, its position and its Height.
void turn_camera_to(rt::Instance* point);
// The animatronic point nearest the location camera, or null.
rt::Instance* nearest_animatronic_point();
// Of the instances, the one nearest to (x, y), or null for none.
rt::Instance* nearest_to(const std::vector<rt::Instance*>& among, double x, double y);
// Where the location camera holds while a box is open: its lock-on point, else the spot it locked on to.
std::pair<double, double> lock_on_spot(const oCamera3DMaze* camera);
// The locked door nearest to where the camera holds becomes a swinging door where it stands; its
// creation does not run again.
void unlock_nearest_door(const std::string& scene);

// Fades the location's music to silence over a second, for a scene's own song.
void fade_location_music_out(const std::string& scene);
// Brings the location's music back to half gain over a second.
void fade_location_music_back(const std::string& scene);

// Plays an animatronic's selection voice line as the page the next add_page adds starts.
void add_selection_voiceline(oTextBox& box, int id);
// A salvage sheet of an animatronic at (x, 360), depth 256, showing that page.
void show_salvage_sheet(int id, int page_mode, double x);
// Sends every salvage sheet away.
void delete_salvage_sheets();

}  // namespace game
