// Guard themes and music-player songs.
#include "dialogue/addons/guard_music.h"

#include <cmath>

#include "dialogue/addons/guard_properties.h"
#include "dialogue/addons/import_media.h"
#include "foundation/run_predicates.h"
#include "runtime/addon_store.h"
#include "runtime/log.h"

namespace game {

namespace {

// Turns the song names in the guards' properties into streamed sounds, for themes and for the
// music player. Both jobs check the form of a JSON entry first and then pass its file name to
// stream_song, which opens it under the guard's songs folder. An entry that fails either stage
// costs nothing but itself: a theme keeps its default and a player row is dropped.
constexpr const char* kSongs = "/songs/";

// The type test comes first because get<double>() throws on a string or null.
bool finite_number(const nlohmann::json& j) {
  return j.is_number() && std::isfinite(j.get<double>());
}

// The song named by data streamed, or nothing with a debug line: the name must be one plain file name.
std::optional<ImportedSound> stream_song(int guard, const nlohmann::json& name, const std::string& what,
                                         std::optional<std::pair<double, double>> loop = std::nullopt) {
  // get throws on anything but a string, so callers test is_string before they call.
  const std::string file = name.get<std::string>();
  if (!rt::addons::plain_name(file)) {
    rt::show_debug_message("addons: " + guard_name(guard) + "'s " + what + " names \"" + file +
                           "\", which is not a plain file name of its songs folder; it is left out");
    return std::nullopt;
  }
  ImportedSound s = import_guard_sound(guard, kSongs + file, loop);
  // A failed import still carries a playable built-in sound, so the stream flag, not the sound id,
  // tells whether the song opened.
  if (s.stream) return s;
  rt::show_debug_message("addons: " + guard_name(guard) + "'s " + what + " names the song \"" + file +
                         "\", which is missing or does not play; it is left out");
  return std::nullopt;
}

}  // namespace

std::vector<GuardTheme> get_guard_themes(const std::vector<GuardTheme>& defaults,
                                         const std::vector<std::string>& keys) {
  std::vector<GuardTheme> out = defaults;
  // Stops at the shorter list: defaults without a key pass through unchanged, and keys without a
  // default are ignored.
  for (size_t i = 0; i < out.size() && i < keys.size(); ++i) {
    auto v = get_guard_property(keys[i]);
    if (!v) continue;
    // The array and size tests must stand before the indexing. Members after the second are
    // ignored, so ["a.ogg", 0.5, 7] gives a gain of 0.5, and a gain of 0 passes.
    if (!v->is_array() || v->size() < 2 || !(*v)[0].is_string() || !finite_number((*v)[1]) ||
        (*v)[1].get<double>() < 0) {
      rt::show_debug_message("addons: " + guard_name() + "'s \"" + keys[i] +
                             "\" is not [song file, gain of 0 or more]; the theme keeps its default");
      continue;
    }
    if (auto s = stream_song(global::Guard, (*v)[0], "\"" + keys[i] + "\""))
      out[i] = GuardTheme{s->sound, (*v)[1].get<double>(), true};
  }
  return out;
}

std::vector<GuardTheme> get_guard_themes(const std::vector<std::string>& keys) {
  std::vector<GuardTheme> defaults;
  // One default per key, in key order, because the other overload pairs the two lists by index.
  for (const std::string& key : keys) {
    ThemeDefault d = theme_default(key);
    defaults.push_back({d.sound, d.gain, false});
  }
  return get_guard_themes(defaults, keys);
}

std::vector<MusicTrack> get_guard_music_player(const nlohmann::json& rows, int guard) {
  std::vector<MusicTrack> out;
  if (!rows.is_array()) return out;
  for (const nlohmann::json& row : rows) {
    const std::string what = "music player row " + row.dump();
    if (!row.is_array() || row.size() < 5 || !row[0].is_string() || !row[1].is_string() ||
        !finite_number(row[2]) || !row[3].is_string() || !row[4].is_string()) {
      rt::show_debug_message("addons: " + guard_name(guard) + "'s " + what +
                             " is not [title, song file, beats per minute, source track, source game]; it is "
                             "left out");
      continue;
    }
    std::optional<std::pair<double, double>> loop;
    if (row.size() >= 6) {
      const nlohmann::json& l = row[5];
      // A bad loop does not cost the row: [1, 2, 3] has three members, so the song is still
      // streamed, with loop left empty.
      if (l.is_array() && l.size() == 2 && finite_number(l[0]) && finite_number(l[1]))
        loop = std::pair{l[0].get<double>(), l[1].get<double>()};
      else
        rt::show_debug_message("addons: " + guard_name(guard) + "'s " + what +
                               " has no [loop start, loop end]; it plays without a loop");
    }
    auto s = stream_song(guard, row[1], what, loop);
    if (!s) continue;
    // Takes looped from the opened stream, not from the row, since loop points that were asked for
    // may not have been taken up.
    out.push_back(MusicTrack{row[0].get<std::string>(), s->sound, true, s->looped, row[2].get<double>(),
                             row[3].get<std::string>(), row[4].get<std::string>()});
  }
  return out;
}

}  // namespace game
