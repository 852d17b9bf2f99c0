// The game's audio groups and the placeholder each gives the sounds that have no real file yet.
#include "foundation/audio_groups.h"

#include <cstdio>
#include <cstdlib>

#include "runtime/audio/audio.h"

namespace game {

const char* const kAudioGroupNames[kAudioGroupCount] = {
    "agEffects", "agMusic", "agScreams", "agDeathQuips", "agEssentialLines", "agOtherLinesA", "agOtherLinesB",
};

namespace {

rt::AudioPlaceholder placeholder_of(int group) {
  switch (group) {
    case agMusic:
      return rt::AudioPlaceholder::Tune;
    case agScreams:
      return rt::AudioPlaceholder::Noise;
    case agEffects:
      return rt::AudioPlaceholder::Tone;
    default:
      return rt::AudioPlaceholder::Babble;  // the voice clips
  }
}

}  // namespace

void register_audio_groups() {
  for (int g = 0; g < kAudioGroupCount; ++g) {
    if (rt::audio_group_add(kAudioGroupNames[g], placeholder_of(g)) == g) continue;
    // Another group added first would shift every id the game uses.
    std::fprintf(stderr, "audio group \"%s\" did not get id %d\n", kAudioGroupNames[g], g);
    std::abort();
  }
}

}  // namespace game
