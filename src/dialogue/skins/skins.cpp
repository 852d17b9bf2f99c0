// The animatronic-skin readers, reading the skins folder through the addon store's path rules and limits.
#include "dialogue/skins/skins.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "dialogue/addons/guard_properties.h"
#include "foundation/animatronic_ids.h"
#include "foundation/guard_folders.h"
#include "foundation/save_data.h"
#include "roster/descriptions.h"
#include "runtime/addon_store.h"
#include "runtime/files.h"
#include "runtime/gfx/sprite_registry.h"
#include "runtime/gfx/sprites.h"
#include "runtime/log.h"

namespace game {

namespace {

using rt::addons::Root;

// Also the number of IDs whose descriptions are rebuilt below, so the description table needs an
// entry for each of 0 to 46.
constexpr int kHybridFrames = 47;  // one face per roster ID 0 to 46

// An ID outside the table gives the same -1 as an entry without a skin, so callers need only one
// test for negative.
int skin_number(int id) {
  if (id < 0 || id >= static_cast<int>(global::Skins.size())) return -1;
  return global::Skins[static_cast<size_t>(id)];
}

// Frames 0 to n - 1 of a sprite, each at w x h.
void append_frames(std::vector<rt::gfx::Image>& out, int sprite, int w, int h) {
  // A frame without pixels becomes a blank w x h image rather than being skipped, which keeps the
  // frame count and order. Each frame is copied first because the registry's own picture must stay
  // unchanged.
  for (int f = 0; f < rt::sprite_get_number(sprite); ++f) {
    const rt::gfx::Image* px = rt::sprite_frame_pixels(sprite, f);
    rt::gfx::Image img = px ? *px : rt::gfx::Image(w, h);
    out.push_back(img.w == w && img.h == h ? std::move(img) : img.resized(w, h));
  }
}

// A member that must be a text; nothing when it is missing or of another type.
std::optional<std::string> text_of(const nlohmann::json& j, const char* name) {
  // On a value that is not an object, find gives end(), so this also copes with arrays, numbers
  // and null.
  auto it = j.find(name);
  if (it == j.end() || !it->is_string()) return std::nullopt;
  return it->get<std::string>();
}

// A subtitle track as the death screen can show it: pieces with rising start seconds from 0 up.
std::optional<SubtitleTrack> track_of(const nlohmann::json& j) {
  // [["Hi", "there"], [0, 2.5]] passes; one bad piece rejects the whole track, so texts and starts
  // keep equal lengths.
  if (!j.is_array() || j.size() != 2 || !j[0].is_array() || !j[1].is_array()) return std::nullopt;
  const nlohmann::json &texts = j[0], &starts = j[1];
  if (texts.empty() || texts.size() != starts.size()) return std::nullopt;
  SubtitleTrack t;
  for (size_t i = 0; i < texts.size(); ++i) {
    if (!texts[i].is_string() || !starts[i].is_number()) return std::nullopt;
    double at = starts[i].get<double>();
    // Equal neighbouring starts are accepted. The i > 0 test keeps back() from running on an empty
    // list.
    if (!std::isfinite(at) || at < 0 || (i > 0 && at < t.starts.back())) return std::nullopt;
    t.texts.push_back(texts[i].get<std::string>());
    t.starts.push_back(at);
  }
  return t;
}

// A path inside the skins folder split into its skin folder and the file ("/sounds/x.txt").
std::optional<std::pair<std::string, std::string>> split_path(const std::string& path) {
  // "01_x/sounds/a.ogg" gives "01_x" and "/sounds/a.ogg": the slash stays with the file, the form
  // the store calls here are given. A leading slash would leave no folder name, so it is refused.
  size_t slash = path.find('/');
  if (slash == std::string::npos || slash == 0) return std::nullopt;
  return std::make_pair(path.substr(0, slash), path.substr(slash));
}

}  // namespace

std::vector<std::string> skin_folders(int id) {
  std::vector<std::string> found;
  // Listed here rather than with get_folders, which also renames the addon guards.
  if (auto path = rt::files::save_path(rt::addons::kSkinsFolder))
    for (const std::string& name : rt::files::list_directories(*path))
      if (folder_name_matches(name, int_to_suffix(id + 1) + "_*")) found.push_back(name);
  return found;
}

// The skin number is an index into the sorted list, so adding or renaming a folder can change
// which skin it selects. With "01_a" and "01_b", 1 picks "01_b" and 2 gives none. The list is read
// from disk on every call.
std::optional<std::string> skin_folder(int id) {
  int k = skin_number(id);
  if (k < 0) return std::nullopt;
  std::vector<std::string> folders = skin_folders(id);
  if (k >= static_cast<int>(folders.size())) return std::nullopt;
  return folders[static_cast<size_t>(k)];
}

int skin_sprite(int builtin, int id, const std::vector<std::string>& files, int frames, double xorig,
                double yorig) {
  if (!rt::sprite_exists(builtin)) return -1;
  std::optional<std::string> folder = skin_folder(id);
  if (!folder || files.empty()) return rt::sprite_duplicate(builtin);
  auto first = rt::addons::read_strip(*folder, "/sprites/" + files[0], frames, 0, 0, Root::Skins);
  if (!first || first->empty()) return rt::sprite_duplicate(builtin);
  // The size must be taken before the images are moved into the new sprite; later files and
  // fallback frames are fitted to it.
  const int w = (*first)[0].w, h = (*first)[0].h;
  int result = rt::sprite_create_from_images(*folder + " " + files[0], std::move(*first), xorig, yorig);
  for (size_t i = 1; i < files.size(); ++i) {
    std::vector<rt::gfx::Image> more;
    // The fallback adds every built-in frame, however many were asked for per file. With three
    // one-frame files, the second missing, and a built-in sprite of four frames, the result has 1
    // + 4 + 1 = 6 frames and the third file's picture is frame 5.
    if (auto strip = rt::addons::read_strip(*folder, "/sprites/" + files[i], frames, w, h, Root::Skins))
      more = std::move(*strip);
    else
      append_frames(more, builtin, w, h);
    rt::sprite_append_images(result, std::move(more));
    rt::show_debug_message(std::to_string(i) + ": " + *folder + "/sprites/" + files[i] + " -> sprite " +
                           std::to_string(result));
  }
  return result;
}

int skin_hybrid_sprite(int builtin, const std::string& file) {
  if (!rt::sprite_exists(builtin)) return -1;
  const int w = rt::sprite_get_width(builtin), h = rt::sprite_get_height(builtin);
  std::vector<rt::gfx::Image> faces;
  for (int id = 0; id < kHybridFrames; ++id) {
    std::optional<std::vector<rt::gfx::Image>> own;
    std::optional<std::string> folder = skin_folder(id);
    if (!folder) {
      rt::show_debug_message(std::to_string(id) + ": Default skin");
    } else if ((own = rt::addons::read_strip(*folder, "/sprites/" + file, 1, 0, 0, Root::Skins))) {
      rt::show_debug_message(std::to_string(id) + ": File found successfully");
    } else {
      rt::show_debug_message(std::to_string(id) + ": NO FILES FOUND");
    }
    // The picture is drawn at (0, 0) on a clear canvas of the built-in size: cropped, never stretched.
    rt::gfx::Image canvas(w, h);
    // The pointer borrows from the strip or the built-in sprite, so it is used only within this
    // pass. When it is null the canvas stays clear but is still added, which keeps frame number
    // and ID equal.
    const rt::gfx::Image* from = own ? &(*own)[0] : rt::sprite_frame_pixels(builtin, id);
    if (from)
      for (int y = 0; y < std::min(h, from->h); ++y)
        for (int x = 0; x < std::min(w, from->w); ++x) canvas.at(x, y) = from->at(x, y);
    faces.push_back(std::move(canvas));
  }
  return rt::sprite_create_from_images(file + " faces", std::move(faces), 0, 0);
}

// A result equal to the built-in sound is not a new stream, so the caller must compare the two
// before destroying it.
rt::SoundId skin_sound(rt::SoundId builtin, int id, const std::string& name) {
  std::optional<std::string> folder = skin_folder(id);
  if (!folder) return builtin;
  const std::string file = "/sounds/" + name + ".ogg";
  auto full = rt::addons::path_of(*folder, file, Root::Skins);
  bool there = full && rt::files::file_exists(*full);
  rt::show_debug_message("FILE FOUND: " + (there ? name + ".ogg" : std::string()));
  if (!there) return builtin;
  rt::addons::Stream s = rt::addons::open_stream(*folder, file, std::nullopt, Root::Skins);
  // A file that exists may still fail to open; the negative handle then falls back to the built-in
  // sound.
  return s.sound >= 0 ? s.sound : builtin;
}

// No skin and a skin without matching files differ: the first gives the one marker entry, the
// second an empty list, so a caller must check the size before picking. The marker has no slash,
// so skin_stream answers it with -1 and skin_sound_subtitles with the default track.
std::vector<std::string> skin_sound_array(int id, const std::string& prefix) {
  std::optional<std::string> folder = skin_folder(id);
  if (!folder) return {"sfxNOTHING"};
  std::vector<std::string> out;
  auto dir = rt::addons::path_of(*folder, "/sounds", Root::Skins);
  if (!dir) return out;
  for (const std::string& name : rt::files::list_files(*dir))
    if (folder_name_matches(name, prefix + "_*.ogg")) out.push_back(*folder + "/sounds/" + name);
  return out;
}

SubtitleTrack skin_sound_subtitles(const std::string& path) {
  static const SubtitleTrack missing{{"No subtitles found."}, {0}};
  auto parts = split_path(path);
  if (!parts) return missing;
  std::string file = parts->second;
  size_t dot = file.rfind('.');
  // Only a dot in the last path part starts an extension: "/sounds/q_1.ogg" loses ".ogg", while a
  // dot in a folder name is left alone.
  if (dot != std::string::npos && file.find('/', dot) == std::string::npos) file.erase(dot);
  rt::addons::Json j = rt::addons::read_json(parts->first, file + ".txt", Root::Skins);
  if (j.status != rt::addons::Status::Ok) return missing;
  return track_of(j.value).value_or(missing);
}

rt::SoundId skin_stream(const std::string& path) {
  auto parts = split_path(path);
  if (!parts) return -1;
  return rt::addons::open_stream(parts->first, parts->second, std::nullopt, Root::Skins).sound;
}

// The reset comes first so that an ID whose skin was dropped since the last call returns to its
// built-in text.
void skin_replace_descriptions(const std::string& file) {
  reset_descriptions();
  for (int id = 0; id < kHybridFrames; ++id) {
    std::optional<std::string> folder = skin_folder(id);
    if (!folder) continue;
    rt::addons::Json j = rt::addons::read_json(*folder, "/" + file, Root::Skins);
    // The name is printed for every status but Missing, so a file that does not parse is still
    // logged as found.
    rt::show_debug_message("FILE FOUND: " + (j.status == rt::addons::Status::Missing ? std::string() : file) +
                           " for animatronic " + std::to_string(id));
    if (j.status != rt::addons::Status::Ok || !j.value.is_object()) continue;
    auto name = text_of(j.value, "Name");
    auto p = j.value.find("Pronouns");
    if (!name || p == j.value.end() || !p->is_object()) continue;
    std::optional<std::string> forms[6];
    const char* keys[6] = {"He", "Him", "His", "Hes", "Extra1", "Extra2"};
    bool whole = true;
    // The lookup stands left of &&, so all six forms are read even after one has failed.
    for (int k = 0; k < 6; ++k) whole = (forms[k] = text_of(*p, keys[k])).has_value() && whole;
    if (!whole) continue;
    // The pointers stay valid because forms lives until the end of this pass.
    PronounSet set{forms[0]->c_str(), forms[1]->c_str(), forms[2]->c_str(), forms[3]->c_str()};
    // Nothing is written before the name and all six forms have been checked, so a partial file
    // cannot mix skin and built-in text.
    auto& entry = global::Descriptions[static_cast<size_t>(id)];
    entry[0] = *name;
    entry[1] = update_description(id, set, *forms[4], *forms[5]);
  }
}

}  // namespace game
