// The music selector's entries, its start and its global.
#include "frontend/customnight/custom_night_music_selector.h"

#include "foundation/run_predicates.h"
#include "frontend/customnight/custom_night_layout.h"
#include "runtime/audio/audio.h"

namespace game {

namespace cn = custom_night;

// Rebuilds the entries at each creation, leaving out those whose unlock is missing, and picks the
// one matching the remembered track. The index is taken before the entry is added, so it counts
// kept entries, not file rows. Choosing it passes through apply, which writes the global again;
// with no match, entry 0 is chosen.
void oCustomNightMusicSelector::on_create() {
  SettingsArray.clear();
  int start = 0;
  for (const cn::MusicEntry& e : cn::music_entries()) {
    if (e.unlock >= 0 && !cn::unlocked(e.unlock)) continue;
    const rt::SoundId track = e.track.empty() ? -1 : rt::audio_get_index(e.track);
    if (track >= 0 && global::CustomNightMusic && *global::CustomNightMusic == track) start = entries();
    SettingsArray.push_back(
        rt::ValueArray{rt::Value(e.label), e.track.empty() ? rt::Value() : rt::Value(e.track)});
  }
  choose(start);
}

double oCustomNightMusicSelector::home_y() const {
  return cn::kMusicSelectorY;
}

void oCustomNightMusicSelector::apply(const rt::Value& track) {
  // An entry without a track arrives as a non-string value and becomes -1, as does a name that
  // finds no sound; either way the global is emptied instead of holding an invalid ID.
  const rt::SoundId sound = track.is_string() ? rt::audio_get_index(track.str()) : -1;
  if (sound >= 0)
    global::CustomNightMusic = sound;
  else
    global::CustomNightMusic.reset();
}

}  // namespace game
