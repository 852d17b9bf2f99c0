// The character-lines table and its players.
#include "dialogue/quips/voice_lines.h"

#include <set>

#include "dialogue/quips/tips.h"
#include "dialogue/subtitles/subtitle_table.h"
#include "foundation/animatronic_ids.h"
#include "foundation/save_data.h"
#include "foundation/sound_helpers.h"
#include "foundation/tables.h"
#include "freeroam/camera/camera_3d_maze.h"
#include "runtime/math.h"
#include "runtime/world.h"

namespace game {

namespace {

// Loads what each ID says and turns clip names into sound ids when a line is asked for. lines()
// reads and checks the table once, lines_of gives a silent record for an ID outside it, and the
// getters and players build on those two. Names are kept as text, so a request looks its clip up
// afresh.
constexpr const char* kLinesPath = "src/dialogue/quips/data/character_lines.json";
constexpr const char* kSilent = "sfxNOTHING";

struct Lines {
  std::vector<std::string> quips{kSilent};
  std::string selection = kSilent, deathcoin = kSilent;
};

// A spoken clip must be a sound with a subtitle track; the final boss's growl is an effect, and silence
// has no words.
void check_clip(tables::Row& row, const char* field, const std::string& clip, bool spoken) {
  // Needs the sounds and the subtitle table to be loaded already. A clip whose name does not start
  // with "voc_" passes without a track.
  if (rt::audio_get_index(clip) < 0) {
    row.problem(field, "\"" + clip + "\" is not a sound");
  } else if (spoken && clip.rfind("voc_", 0) == 0 && !subtitle_row(clip)) {
    row.problem(field, "\"" + clip + "\" has no subtitle track");
  }
}

const tables::Registry<Lines>& lines() {
  static const tables::Registry<Lines> t = tables::load_shipped<Lines>(
      kLinesPath, [](tables::File& file, tables::Registry<Lines>& into) -> const std::vector<std::string>& {
        into.fill_by_id(file, tables::names_of(anim::kIdNames), true, Lines{}, [](tables::Row& row, int) {
          Lines l;
          if (row.has("quips")) {
            l.quips = row.texts("quips");
            if (l.quips.empty())
              row.problem("quips", "a list needs at least one quip (leave it out for silence)");
          }
          // An empty list has just been reported; the silent clip takes its place so that
          // get_deathquip has an entry to index.
          if (l.quips.empty()) l.quips = {kSilent};
          for (const std::string& q : l.quips) check_clip(row, "quips", q, true);
          if (row.has("selection")) check_clip(row, "selection", l.selection = row.text("selection"), true);
          if (row.has("deathcoin")) check_clip(row, "deathcoin", l.deathcoin = row.text("deathcoin"), true);
          return l;
        });
        // The silent clip may be shared by many IDs, other quips may not: a name met a second time
        // anywhere in the table is reported.
        std::set<std::string> seen;
        for (const Lines& l : into.records())
          for (const std::string& q : l.quips)
            if (q != kSilent && !seen.insert(q).second) file.problem("\"" + q + "\" is the quip of two IDs");
        return file.finish();
      });
  return t;
}

const Lines& lines_of(int id) {
  static const Lines silent;
  if (id < 0 || id >= lines().size()) return silent;
  return lines().at(id);
}

int sound_of(const std::string& clip) {
  return rt::audio_get_index(clip);
}

}  // namespace

void load_voice_lines() {
  lines();
}

std::vector<int> deathquips_of(int id) {
  std::vector<int> out;
  for (const std::string& q : lines_of(id).quips) out.push_back(sound_of(q));
  return out;
}

int get_deathquip(int id, int index) {
  rt::rng::randomize();
  const std::vector<std::string>& quips = lines_of(id).quips;
  int n = static_cast<int>(quips.size());
  int deaths = id >= 0 && id < static_cast<int>(global::DeathRecord.size())
                   ? static_cast<int>(global::DeathRecord[static_cast<size_t>(id)])
                   : 0;
  // With FunValue {2, 179}, 5 deaths and 4 quips, rotating_pick gives (5 + 2) x 179 mod 4 = 1; the
  // next death gives 0. An index outside the list, not just -1, also takes this path.
  int at = index >= 0 && index < n ? index : rotating_pick(deaths, n);
  return sound_of(quips[static_cast<size_t>(at)]);
}

rt::SoundId get_selection_voiceline(int id) {
  return sound_of(lines_of(id).selection);
}

rt::SoundId get_deathcoin_voiceline(int id) {
  return sound_of(lines_of(id).deathcoin);
}

rt::SoundId play_deathcoin_voiceline(int id) {
  return reverb_sound(get_deathcoin_voiceline(id), 0, 0, false, 1);
}

void play_selection_voiceline(int id) {
  rt::SoundId clip = get_selection_voiceline(id);
  // Without this camera nothing plays; with several of them the line still plays once.
  if (rt::instance_exists<oCamera3DMaze>()) bitcrush_sound(clip, 0, 0, false, 1, 8);
}

}  // namespace game
