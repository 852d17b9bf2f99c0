// The watchers' shared reading of the monitor, the shock flash and the sound calls.
#include "roster/watchers/watcher_kit.h"

#include <vector>

#include "office/monitor/monitor.h"
#include "office/night/night_state.h"
#include "runtime/math.h"

namespace game::watchers {

// Answers what the camera watchers ask about the monitor, tests their seconds counters, and wraps
// the sound calls so that a negative sound id is skipped rather than played.
bool cameras_up() {
  return global::CamUp && system_shown(monitor_system::kCameras);
}

bool watching(int cam) {
  return cameras_up() && global::Cam == cam;
}

// Repeated steps of 1/60 rarely land on exactly 0, so a tiny remainder must count as finished or
// the counter would run one frame too long.
bool run_out(double seconds) {
  return seconds < kStep / 2;
}

// Writes just one frame's ZapAlpha, so a shocked watcher calls it on each frame; with 1 second
// left it is 0.5.
void shock_flash(double shock_left) {
  oCameraUI* m = monitor();
  if (!m) return;
  m->ZapAlpha = shock_left > kShockSeconds - 1 ? rt::random(1.5) : shock_left / 2;
}

rt::SoundId play(int sound, double priority, bool loop, double gain) {
  if (sound < 0) return -1;
  return rt::audio_play_sound(sound, priority, loop, gain);
}

rt::SoundId play_one_of(std::initializer_list<const rt::SoundRef*> sounds, double priority) {
  std::vector<const rt::SoundRef*> list(sounds);
  if (list.empty()) return -1;
  return play(*list[static_cast<size_t>(rt::irandom(static_cast<long long>(list.size()) - 1))], priority);
}

void stop_all_of(std::initializer_list<const rt::SoundRef*> sounds) {
  for (const rt::SoundRef* s : sounds)
    if (int id = *s; id >= 0 && rt::audio_is_playing(id)) rt::audio_stop_sound(id);
}

}  // namespace game::watchers
