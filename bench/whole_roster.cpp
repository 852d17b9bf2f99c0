// The whole roster's night: a headless custom night of 21,600 frames with IDs 0 to 47 at level 20, the
// immunity cheat turning every attack into a reset and the freeze-temperature cheat keeping the heat
// off, so that the night reaches 6 AM. Its label names what is held at the last frame before 6 AM in
// greater number than after the first minute: instances (Pippit's pop-ups apart, which pile up by
// design, and the effect-sound holders, which end themselves), playing sounds, emitters (those of the
// effect-sound holders apart), surfaces.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <string>

#include "foundation/save_data.h"
#include "foundation/sound_helpers.h"
#include "rooms/game_boot.h"
#include "roster/animatronic_table.h"
#include "runtime/audio/audio.h"
#include "runtime/gfx/surface.h"
#include "runtime/harness.h"
#include "runtime/world.h"

namespace {

constexpr long kNightFrames = 21600, kMinute = 3600;
constexpr int kImmunity = 5, kFreezeTemperature = 4;
// Handles are small whole numbers handed out in turn; a night makes far fewer than this.
constexpr int kHandleProbe = 1 << 20;

struct Held {
  int instances = 0, sounds = 0, emitters = 0, surfaces = 0;
  // Emitters of effect-sound holders: each lives while its sound plays and five seconds of echo after,
  // so their number follows the effects of the last seconds, not the length of the night.
  int effect_emitters = 0;
  std::string worse_than(const Held& o) const {
    std::string out;
    auto check = [&](const char* what, int now, int then) {
      if (now > then)
        out += std::string(what) + " " + std::to_string(then) + " -> " + std::to_string(now) + "; ";
    };
    check("instances", instances, o.instances);
    check("playing sounds", sounds, o.sounds);
    check("emitters not held by effect sounds", emitters - effect_emitters, o.emitters - o.effect_emitters);
    check("surfaces", surfaces, o.surfaces);
    return out;
  }
};

Held held_now() {
  Held h;
  for (rt::Instance* i : rt::World::get().all_instances())
    if (i->object_name() != "oPippitPopup" && !dynamic_cast<game::oSoundPlayer*>(i)) ++h.instances;
  h.sounds = rt::audio::playing_count();
  for (rt::Instance* i : rt::World::get().all_instances())
    if (auto* p = dynamic_cast<game::oSoundPlayer*>(i); p && p->emitter >= 0) ++h.effect_emitters;
  for (int id = 0; id < kHandleProbe; ++id) {
    h.emitters += rt::audio_emitter_exists(id);
    h.surfaces += rt::surface_exists(id);
  }
  return h;
}

void BM_WholeRosterNightAtLevelTwenty(benchmark::State& state) {
  for (auto _ : state) {
    state.PauseTiming();
    auto h = std::make_unique<rt::Harness>(game::boot());
    if (!h->boot()) return state.SkipWithError("boot failed");
    global::Night = game::NightValue::Custom();
    global::Cheats[kImmunity] = true;
    global::Cheats[kFreezeTemperature] = true;
    std::fill(global::AILevels.begin(), global::AILevels.end(), 20);
    h->goto_room("Office");
    state.ResumeTiming();
    h->run(kMinute);
    state.PauseTiming();
    const Held after_a_minute = held_now();
    state.ResumeTiming();
    h->run(kNightFrames - kMinute - 1);
    state.PauseTiming();
    const Held at_the_end = held_now();
    state.ResumeTiming();
    h->run(1);
    state.PauseTiming();
    if (h->room() != "NightClear") return state.SkipWithError("the night did not reach 6 AM");
    // Both counts are shown, and what grew is named in the label.
    const std::string worse = at_the_end.worse_than(after_a_minute);
    state.SetLabel(worse.empty() ? "nothing held grew" : "more held at 6 AM: " + worse);
    state.counters["instances"] = at_the_end.instances;
    state.counters["instances_1min"] = after_a_minute.instances;
    state.counters["sounds"] = at_the_end.sounds;
    state.counters["sounds_1min"] = after_a_minute.sounds;
    state.counters["emitters"] = at_the_end.emitters;
    state.counters["emitters_1min"] = after_a_minute.emitters;
    state.counters["effect_emitters"] = at_the_end.effect_emitters;
    state.counters["effect_emitters_1min"] = after_a_minute.effect_emitters;
    state.counters["surfaces"] = at_the_end.surfaces;
    state.counters["surfaces_1min"] = after_a_minute.surfaces;
    h.reset();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_WholeRosterNightAtLevelTwenty)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->MeasureProcessCPUTime();

}  // namespace
