// The wipe transition's save, sweep and room change.
#include "freeroam/wipe/transition_minigame.h"

#include <algorithm>
#include <cmath>

#include "foundation/pause.h"
#include "foundation/save_data.h"
#include "freeroam/art/wipe_art.h"
#include "runtime/assets.h"
#include "runtime/gfx/draw.h"
#include "runtime/log.h"
#include "runtime/math.h"
#include "runtime/room.h"
#include "runtime/world.h"

namespace game {

namespace {

const rt::SpriteRef sTransitionMinigame{"sTransitionMinigame"};

constexpr double kScreenW = 640, kScreenH = 360;
constexpr int kEaseFrames = 60;
constexpr double kCoverX = -640;  // where the band stands while it covers the screen
constexpr double kEaseDivisor = 10, kSlideDivisor = 40;
constexpr double kGuiDepth = -1;  // above every GUI drawing of depth 0 and more

}  // namespace

void oTransitionMinigame::on_create() {
  XPosition = kScreenW;
  Frame = 0;
  Color = rt::c_black;
  persistent = true;
  if (global::Night.is_custom()) {
    Destination = "CustomNightMenu";
    return;
  }
  Destination = "MinigameStartup";
  global::StartRoom = rt::rooms::index_of("MinigameStartup");
  create_save();
}

void oTransitionMinigame::draw_band(double x) const {
  rt::draw_set_colour(Color);
  // The leading edge, cut at the screen's right edge.
  const double lead = std::min(kScreenW - x, kScreenW);
  if (lead > 0) rt::draw_sprite_part(sTransitionMinigame, 0, 0, 0, lead, kScreenH, x, 0);
  if (x < 0) rt::draw_rectangle(x + kScreenW, 0, x + 2 * kScreenW, kScreenH, false);
  if (x < -kScreenW) {
    const double trail = std::min(-kScreenW - x, kScreenW);
    rt::draw_sprite_part(sTransitionMinigame, 1, 0, 0, trail, kScreenH, x + 2 * kScreenW, 0);
  }
}

void oTransitionMinigame::on_gui() {
  depth = kGuiDepth;
  draw_band(std::round(XPosition));
  if (Frame < kEaseFrames) XPosition += (kCoverX - XPosition) / kEaseDivisor;
  if (Frame == kChangeFrame) {
    if (rt::rooms::index_of(Destination) < 0) {
      // A room the table lacks would leave the run nowhere: the intro screen takes its place.
      rt::show_debug_message("oTransitionMinigame: no room \"" + Destination +
                             "\"; going to MinigameStartup");
      Destination = "MinigameStartup";
    }
    rt::room_goto(Destination);
  }
  if (Frame > kChangeFrame) XPosition += (XPosition - kScreenW) / kSlideDivisor;
  if (XPosition < kGoneX) rt::instance_destroy(this);
  rt::draw_set_colour(rt::c_white);
  ++Frame;
}

oTransitionMinigame* start_wipe(const std::string& destination) {
  auto* wipe = rt::instance_create_depth<oTransitionMinigame>(0, 0, 0);
  if (!destination.empty()) wipe->Destination = destination;
  return wipe;
}

void register_transition_minigame() {
  register_wipe_art();
  rt::register_type<oTransitionMinigame>();
  // Nothing pauses while a wipe runs.
  set_pause_blocker([] { return rt::instance_exists<oTransitionMinigame>(); });
}

}  // namespace game
