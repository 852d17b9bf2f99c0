// Cost of a frame of the menu rooms on the GL back end (offscreen driver): the title screen at rest over
// the full diorama in the rain (its props, about 168 raindrops, the overlay and the composed screen),
// the building viewer at its first warp with every prop of the building rebuilt and submitted through
// the fog, the guide panel painted over it; the custom-night menu with the whole roster unlocked,
// faded in, a tile hovered so that its text is laid out in the window; and the extras hub with every
// tile shown and one outlined under the pointer; the concept-art page and the music player at work.
//   cpu_ms          CPU time of the game's thread for the whole frame
//   driver_draw_ms  the part of it spent inside the driver's draw calls
//   draw_calls      draw calls of the frame
#include <benchmark/benchmark.h>

#include <functional>
#include <memory>
#include <string>

#include "gl_rig.h"
#include "extras/conceptart/concept_art_gallery.h"
#include "foundation/game_manager.h"
#include "foundation/save_data.h"
#include "rooms/game_boot.h"
#include "run/credits/camera_credits.h"
#include "runtime/gfx/frame.h"
#include "runtime/gfx/stats.h"
#include "runtime/harness.h"
#include "runtime/world.h"

namespace {

// The room entered and run for its settling frames (the title's intro and glide; the viewer's bars).
std::unique_ptr<rt::Harness> room(const std::string& name, long settle,
                                  const std::function<void(rt::Harness&)>& prepare = {},
                                  const std::function<void(rt::Harness&)>& then = {}) {
  auto h = benchrig::gl_game();
  if (!h) return nullptr;
  if (prepare) prepare(*h);
  h->goto_room(name);
  h->run(settle);
  if (then) then(*h);
  return h;
}

void frames_of(benchmark::State& state, const std::string& name, long settle,
               const std::function<void(rt::Harness&)>& prepare = {},
               const std::function<void(rt::Harness&)>& then = {}) {
  auto h = room(name, settle, prepare, then);
  if (!h) return state.SkipWithError("no GL context on the offscreen driver");
  benchrig::time_frames(state, *h, "cpu_ms");
}

void BM_TitleScreenAtRest(benchmark::State& state) {
  frames_of(state, "TitleScreenMap", 400);
}
BENCHMARK(BM_TitleScreenAtRest)->Unit(benchmark::kMillisecond);

void BM_BuildingViewerAtFirstWarp(benchmark::State& state) {
  frames_of(state, "MainLocationMap", 30);
}
BENCHMARK(BM_BuildingViewerAtFirstWarp)->Unit(benchmark::kMillisecond);

void BM_CustomNightMenuWithATileHovered(benchmark::State& state) {
  frames_of(state, "CustomNightMenu", 40, [](rt::Harness& h) {
    for (int id = 0; id < 47; ++id) global::UnlockedAnimatronics[static_cast<size_t>(id)] = true;
    h.mouse(120, 90);
  });
}
BENCHMARK(BM_CustomNightMenuWithATileHovered)->Unit(benchmark::kMillisecond);

void BM_ExtrasHubWithATileOutlined(benchmark::State& state) {
  frames_of(state, "Extras", 60, [](rt::Harness& h) {
    global::DevMode = true;  // every tile shown
    h.mouse(320, 120);
  });
}
BENCHMARK(BM_ExtrasHubWithATileOutlined)->Unit(benchmark::kMillisecond);

// The concept-art page open over the hub, every piece unlocked, its list drawn with badges and a large
// animated piece shown beside it.
void BM_ConceptArtPageWithAnAnimatedPiece(benchmark::State& state) {
  frames_of(
      state, "Extras", 60,
      [](rt::Harness&) {
        for (auto&& flag : global::UnlockedAnimatronics) flag = true;
      },
      [](rt::Harness& h) {
        h.click(320, 122);  // the Concept Art tile
        h.run(60);
        if (auto* page = rt::instance_first<game::oExtras_ConceptArtGallery>()) page->switch_page(47);
        h.run(60);
      });
}
BENCHMARK(BM_ConceptArtPageWithAnAnimatedPiece)->Unit(benchmark::kMillisecond);

// The music player open with a track playing: the list, the stage lit, the three dancers and the bar.
void BM_MusicPlayerWithTheDancersDancing(benchmark::State& state) {
  frames_of(state, "Extras", 60, {}, [](rt::Harness& h) {
    h.click(520, 268);  // the Music Player tile
    h.run(60);
    h.click(100, 37);  // the first track
    h.run(60);
  });
}
BENCHMARK(BM_MusicPlayerWithTheDancersDancing)->Unit(benchmark::kMillisecond);

// The credits rolling over the building in fog, the list's rows on the screen; and on the ultimate route
// with a photo of the slideshow and its caption beside the list.
void BM_CreditsRollOverTheBuilding(benchmark::State& state) {
  frames_of(state, "Credits", 540);
}
BENCHMARK(BM_CreditsRollOverTheBuilding)->Unit(benchmark::kMillisecond)->Iterations(300);

void BM_CreditsRollWithTheSlideshow(benchmark::State& state) {
  frames_of(state, "Credits", 1, [](rt::Harness&) { global::Route = 4; }, [](rt::Harness& h) {
    rt::instance_first<game::oCameraCredits>()->Frame = -522;  // slot 2, with its caption
    h.run(1);
  });
}
BENCHMARK(BM_CreditsRollWithTheSlideshow)->Unit(benchmark::kMillisecond)->Iterations(300);

}  // namespace
