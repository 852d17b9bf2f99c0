// The golden bear's closer: its arrival, its scene, its drawing and its hand-over to the count.
#include "run/closer/ending_pfg_grumwald.h"

#include <algorithm>

#include "dialogue/box/text_box.h"
#include "foundation/run_ids.h"
#include "foundation/save_data.h"
#include "freeroam/wipe/transition_minigame.h"
#include "run/closer/art/closer_art.h"
#include "run/closer/closer_figure.h"
#include "run/closer/closer_routes.h"
#include "run/closer/ending_corabel.h"
#include "run/closer/ending_pfg_text.h"
#include "run/endscreen/results_window.h"
#include "runtime/audio/audio.h"
#include "runtime/gfx/draw.h"
#include "runtime/gfx/sprite_registry.h"
#include "runtime/log.h"
#include "runtime/world.h"
#include "scenes/game_text.h"

namespace game {

namespace {

// Decides once, on creation, whether the route still has a scene to play; the draw event then
// carries the rest. A route without a flag, or with its flag already set, leads to the title.
// Otherwise the flag is stored and a text box opens to run the scene. While it plays, each draw
// paints the layers, works the spring and tests the fade clock, and when the clock falls below its
// limit the endings count takes over.
const rt::SoundRef sfxPowerOn{"sfxPowerOn"};
const rt::SpriteRef sNOTHING{"sNOTHING"};
constexpr double kPowerOnPriority = 50;
constexpr const char* kTitleRoom = "TitleScreenMap";
constexpr int kFaces = 4;

}  // namespace

void oEndingPFGrumwald::change_expression(int n) {
  Squeeze = kCloserBounce;
  Expression = n;
}

void oEndingPFGrumwald::on_create() {
  Expression = 0;
  Squeeze = 1;
  SqueezeSpeed = 0;
  Timer = 0;
  // Has to come before the flag is pushed below, or the count would include this route.
  EndingsSeen = closers_seen();
  rt::World::get().app_surface_auto_draw = true;
  sprite_index = sEndingPFGrumwald;
  const int route = global::Route;
  const std::string flag = closer_flag(route);
  bool opened = false;
  if (flag.empty()) {
    rt::show_debug_message("closer: no closing scene for route " + std::to_string(route) + "; to the title");
    // Neither way to the title creates the count, which releases these pictures after a played
    // scene, so it is done here.
    release_end_of_run_pictures();
    rt::room_goto(kTitleRoom);
  } else if (closer_seen(route)) {
    release_end_of_run_pictures();
    rt::room_goto(kTitleRoom);
  } else {
    rt::audio_play_sound(sfxPowerOn, kPowerOnPriority, false);
    global::UnlockFlags.push_back(flag);
    auto* box = rt::instance_create_depth<oTextBox>(0, 0, depth - 1);
    box->TextBoxSprite = sNOTHING;
    game_text(*box, flag);
    opened = true;
  }
  // On the way to the title nothing shows: the room's one frame stays dark.
  visible = opened;
  Fadeout = false;
  rt::instance_destroy_all<oTransitionMinigame>();
  // Stays last: the instance stops being this type here, so no member may be touched afterwards.
  if (opened && route == route::kUltimate) rt::instance_change(this, oEndingCorabel::static_type(), true);
}

void oEndingPFGrumwald::on_draw() {
  // Scenes write Expression directly, so it is limited only for drawing: 7 shows face 3, which is
  // picture 5, and the field keeps its 7.
  const int face = std::clamp(Expression, 0, kFaces - 1);
  rt::draw_sprite(sEndingPFGrumwald, 0, kCloserX, kCloserY);
  draw_closer_picture(sEndingPFGrumwald, 1, Squeeze);
  closer_darkness(Timer, Fadeout);
  draw_closer_picture(sEndingPFGrumwald, 2 + face, Squeeze, closer_face_alpha(Timer));
  closer_spring(Squeeze, SqueezeSpeed);
  if (Timer < kCloserGoneTimer) {
    // The y passed here has no effect, since the count's on_create sets 360, but the x is kept as
    // the centre of its text.
    rt::instance_create_depth<oEndingPFG_Text>(kCloserX, 0, depth);
    rt::instance_destroy(this);
  }
}

void register_ending_pfg_grumwald() {
  rt::register_type<oEndingPFGrumwald>();
}

}  // namespace game
