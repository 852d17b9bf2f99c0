// What the frame loop asks of audio: start-up (device or headless), one tick per frame, shutdown.
#pragma once

namespace rt::audio {

// Opens the sound device; with headless (or when no device opens) the mixer runs on the frame clock.
void init(bool headless);
// Advances every playing sound by one frame of the game clock (1/60 s times its pitch) when headless;
// with a device (which moves them in real time), collects the sounds that ended.
void frame_tick();
void shutdown();

}  // namespace rt::audio
