// The after-night host: the choice of the night's conversation, the fade-in over the parking lot and
// the dialogue box at frame 180.
#include "run/midnight/midnight_cutscene.h"

#include "dialogue/box/text_box.h"
#include "foundation/compositing.h"
#include "foundation/run_ids.h"
#include "foundation/run_predicates.h"
#include "foundation/save_data.h"
#include "freeroam/wipe/transition_minigame.h"
#include "run/art/parking_lot_art.h"
#include "run/upgrade_ids.h"
#include "runtime/assets.h"
#include "runtime/audio/audio.h"
#include "runtime/gfx/draw.h"
#include "runtime/gfx/sprites.h"
#include "runtime/gfx/surface.h"
#include "runtime/log.h"
#include "runtime/math.h"
#include "runtime/world.h"
#include "scenes/game_text_midnight.h"

namespace game {

namespace {

const rt::SpriteRef sParkingLotBG{"sParkingLotBG"};

constexpr int kBossCallNight = 5;
constexpr double kFadeShare = 50;  // the cover loses 1/50 of itself a frame
constexpr double kBoxDepth = 0;
// The conversations' actors: their portraits are made and sent up a little each frame while the lot
// fades in, rather than all at once in the frame an actor first comes on.
constexpr const char* kActorGroup = "Talksprites";
constexpr double kActorLoadMs = 2;

// The conversation of nights 3 to 5 for the route kind, by night.
std::string night_key(int night, const char* kind) {
  return "Midnight_Night" + std::to_string(night) + "_" + kind;
}

}  // namespace

AfterNightChoice choose_after_night() {
  if (global::Night.is_custom()) return {"", "CustomNightMenu"};
  const int night = global::Night.number;
  switch (night) {
    case 1:
      return {"Midnight_Night1", ""};
    case 2:
      if (currently_ultimate()) return {night_key(2, "Ultimate"), ""};
      if (currently_good()) return {night_key(2, "Brevin"), ""};
      if (currently_evil()) return {night_key(2, "Marrit"), ""};
      return {"", "MinigameStartup"};
    case 3:
    case 4:
    case 5:
      // An earlier route is tested first: a run that held both and lost one has failed.
      if (has_been_ultimate())
        return {currently_ultimate() ? night_key(night, "Ultimate") : "Midnight_Failed", ""};
      if (has_been_good()) return {currently_good() ? night_key(night, "Brevin") : "Midnight_Failed", ""};
      if (has_been_evil()) return {currently_evil() ? night_key(night, "Marrit") : "Midnight_Failed", ""};
      if (night < kBossCallNight) return {"", "MinigameStartup"};
      if (owns_upgrade(Upgrade::TillwicksFiles)) return {"Midnight_Night5_Money", ""};
      return {"", "Credits"};
    default:
      return {"", global::Route == route::kUltimate ? "MirabeyEnding" : "Credits"};
  }
}

void oMidnightCutscene::on_create() {
  // The screen shows only what this host composes.
  rt::World::get().app_surface_auto_draw = false;
  claim_compositor(this);
  rt::audio_stop_all();
  sprite_index = sParkingLotBG;
  Frame = 0;
  FadeAlpha = 1;
  Conversation = "None";
  const AfterNightChoice choice = choose_after_night();
  if (!choice.conversation.empty()) Conversation = choice.conversation;
  rt::show_debug_message(Conversation);
  if (!choice.room.empty()) rt::room_goto(choice.room);
}

void oMidnightCutscene::on_step() {
  if (Frame < kBoxFrame) rt::texturegroup_load_within(kActorGroup, kActorLoadMs);
  if (Frame <= kBoxFrame || rescued_) return;
  const bool waiting = rt::instance_exists<oTextBox>() || rt::instance_exists<oTransitionMinigame>() ||
                       rt::World::get().room_change_pending();
  idle_frames_ = waiting ? 0 : idle_frames_ + 1;
  if (idle_frames_ < kStrandedFrames) return;
  rescued_ = true;
  rt::show_debug_message("oMidnightCutscene: \"" + Conversation +
                         "\" ended without moving the run on; going on to the next location");
  start_wipe();
}

void oMidnightCutscene::on_clean_up() {
  rt::texturegroup_unload(kActorGroup);
}

void oMidnightCutscene::on_draw_begin() {
  rt::draw_clear_alpha(rt::c_white, 0);
}

void oMidnightCutscene::on_post_draw() {
  initialize_ui_surface();
  rt::draw_set_alpha(FadeAlpha);
  rt::draw_set_colour(rt::c_black);
  rt::draw_rectangle(0, 0, kUiWidth, kUiHeight, false);
  rt::draw_set_alpha(1);
  rt::draw_set_colour(rt::c_white);
  image_xscale = image_yscale = 1 + FadeAlpha / 2;
  if (Frame > 0) FadeAlpha -= FadeAlpha / kFadeShare;
  if (Frame == kBoxFrame) {
    auto* box = rt::instance_create_depth<oTextBox>(0, 0, kBoxDepth);
    game_text_midnight(*box, Conversation);
  }
  ++Frame;
  rt::surface_reset_target();
}

void oMidnightCutscene::on_gui() {
  draw_filtered_screen();
}

void register_midnight_cutscene() {
  register_parking_lot_art();
  // Scripts swap the backdrop (sNOTHING and back).
  rt::register_type<oMidnightCutscene>().open_to_scripts(rt::kScriptPicture);
}

}  // namespace game
