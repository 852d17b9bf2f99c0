// The slacker, money, good and evil routes' end screens.
#include "run/endscreen/end_screen.h"

#include <algorithm>
#include <string>

#include "dialogue/addons/import_media.h"
#include "foundation/input_slots.h"
#include "foundation/run_ids.h"
#include "foundation/save_data.h"
#include "run/endscreen/results_window.h"
#include "run/endscreen/ultimate_endscreen.h"
#include "runtime/assets.h"
#include "runtime/audio/audio.h"
#include "runtime/gfx/draw.h"
#include "runtime/gfx/sprites.h"
#include "runtime/log.h"
#include "runtime/math.h"
#include "runtime/world.h"

namespace game {

namespace {

const rt::SoundRef sfxSwoosh{"sfxSwoosh"};
constexpr double kSwooshPriority = 50;

// The guard picture sets by route, by their keys among the guard pictures.
const char* set_key(int route) {
  switch (route) {
    case route::kMoney: return "EndMoney";
    case route::kGood: return "EndGood";
    case route::kEvil: return "EndEvil";
    // The slacker set also serves any route number without a case here.
    default: return "EndSlacker";
  }
}

// A list shorter than n counts as false, which also keeps the end iterator inside the list. Flags
// beyond the first n are ignored.
bool all_of(const std::vector<bool>& flags, size_t n) {
  if (flags.size() < n) return false;
  return std::all_of(flags.begin(), flags.begin() + static_cast<long>(n), [](bool b) { return b; });
}
bool first_of(const std::vector<bool>& flags) {
  return !flags.empty() && flags[0];
}

constexpr size_t kLocationsWithSpecials = 4;

}  // namespace

// Later entries cover earlier ones. The slacker route with guard 1 and both first flags set gives
// 0, 3, 2, 5, 3: picture 3 is drawn behind the guard and again in front. The money route with
// guard 1 and everything salvaged gives 0, 5, 3, 3, 2.
std::vector<int> oEndScreen::layers() const {
  // A negative guard number becomes 0, so the sum still lands on a guard's picture and not on a
  // scene layer.
  const int guard = std::max(0, global::Guard);
  std::vector<int> out = {0};
  switch (global::Route) {
    case route::kMoney:
      out.insert(out.end(), {4 + guard, 3});
      if (all_of(global::SalvagedMasks, kLocationsWithSpecials)) out.push_back(3);
      if (all_of(global::SalvagedScraps, kLocationsWithSpecials)) out.push_back(2);
      break;
    case route::kGood:
    case route::kEvil:
      out.insert(out.end(), {2 + guard, 1});
      break;
    default:
      if (first_of(global::SalvagedMasks)) out.push_back(3);
      if (first_of(global::SalvagedScraps)) out.push_back(2);
      out.insert(out.end(), {4 + guard, 3});
      break;
  }
  return out;
}

void oEndScreen::on_create() {
  Frame = 0;
  rt::World::get().app_surface_auto_draw = true;
  const int route = global::Route;
  // This comes before any picture set is built, and the return keeps the code below from building
  // one for an instance that has changed type.
  if (route == route::kUltimate) {
    rt::instance_change(this, oUltimateEndscreen::static_type(), true);
    return;
  }
  if (route < route::kSlacker || route > route::kUltimate)
    rt::show_debug_message("end screen: route " + std::to_string(route) + " has no end screen; the slacker one shows");
  EndscreenSprites = import_guard_sprites(set_key(route));
  sprite_index = EndscreenSprites;
}

void oEndScreen::on_clean_up() {
  if (EndscreenSprites >= 0) rt::sprite_delete(EndscreenSprites);
  // With the handle back at -1, a second clean-up deletes nothing.
  EndscreenSprites = -1;
}

void oEndScreen::on_draw() {
  if (!PicturesReady) PicturesReady = prefetch_end_of_run_pictures();
  for (int picture : layers()) rt::draw_sprite(EndscreenSprites, picture, 0, 0);
  // The fade from black; once it has cleared it costs nothing.
  const double fade = std::clamp(1 - Frame / kFadeFrames, 0.0, 1.0);
  // Frame is a double, so the division keeps its fraction: frame 30 gives 0.75. Alpha and colour
  // are put back afterwards, or later drawing would inherit them.
  if (fade > 0) {
    rt::draw_set_colour(rt::c_black);
    rt::draw_set_alpha(fade);
    rt::draw_rectangle(0, 0, 640, 360, false);
    rt::draw_set_alpha(1);
    rt::draw_set_colour(rt::c_white);
  }
  // The fade is still about half black when confirm starts to count. The check for an open window
  // leaves later presses to that window, which ignores them until it has arrived.
  if (Frame > kConfirmAfter && input_check_pressed(slot::Confirm) && !rt::instance_exists<oResultsWindow>()) {
    rt::audio_play_sound(sfxSwoosh, kSwooshPriority, false);
    rt::instance_create_depth<oResultsWindow>(0, 0, 0);
  }
  Frame += 1;
}

void register_end_screen() {
  rt::register_type<oEndScreen>();
}

}  // namespace game
