// What the camera watchers and the shock-button targets share: how they read the monitor, the black
// flash a shocked one paints over its picture, and their sounds.
#pragma once

#include <initializer_list>

#include "runtime/assets.h"
#include "runtime/audio/audio.h"

namespace game::watchers {

// One frame of a seconds counter.
constexpr double kStep = 1.0 / 60;
// A shock's length in seconds; it runs from this down to 0.
constexpr double kShockSeconds = 3;

// True while the monitor is up on the "Cameras" system.
bool cameras_up();
// True while the monitor is up on the "Cameras" system showing camera cam.
bool watching(int cam);
// A seconds counter stepped down by 1/60 has reached 0 (within half a step).
bool run_out(double seconds);
// Writes the monitor's shock flash for a shock with that many seconds left: a flicker up to 1.5 in its
// first second, then fading from 1 to 0.
void shock_flash(double shock_left);
// Plays a sound (none for a missing one); the playing sound or -1.
rt::SoundId play(int sound, double priority, bool loop = false, double gain = 1);
// Plays one of the sounds, chosen at random.
rt::SoundId play_one_of(std::initializer_list<const rt::SoundRef*> sounds, double priority);
// Stops every playing copy of each sound.
void stop_all_of(std::initializer_list<const rt::SoundRef*> sounds);

}  // namespace game::watchers
