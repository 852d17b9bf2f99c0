// What the audio layer holds of the streams opened from files, for tests and tools.
#pragma once

namespace rt::audio {

// Number of streams opened and not yet destroyed.
int stream_count();

}  // namespace rt::audio
