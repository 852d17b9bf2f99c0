// Audio phases before the mixer exists: nothing plays.
#include "runtime/audio/audio_frame.h"

namespace rt::audio {

void init(bool) {}
void frame_tick() {}
void shutdown() {}

}  // namespace rt::audio
