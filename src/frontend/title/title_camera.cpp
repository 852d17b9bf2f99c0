// The title camera's frame: its view, its overlay, the confirm press and the intro timeline.
#include "frontend/title/title_camera.h"

#include <algorithm>
#include <cmath>

#include "foundation/block_script.h"
#include "foundation/compositing.h"
#include "foundation/fonts.h"
#include "foundation/game_manager.h"
#include "foundation/input_slots.h"
#include "foundation/music.h"
#include "foundation/run_ids.h"
#include "foundation/save_data.h"
#include "foundation/tables.h"
#include "foundation/trophies.h"
#include "frontend/menu/title_menu.h"
#include "frontend/newgame/title_taxi.h"
#include "frontend/title/title_special_character.h"
#include "frontend/title/title_stars.h"
#include "runtime/assets.h"
#include "runtime/audio/audio.h"
#include "runtime/gfx/draw.h"
#include "runtime/gfx/matrix.h"
#include "runtime/gfx/shader.h"
#include "runtime/gfx/sprites.h"
#include "runtime/gfx/surface.h"
#include "runtime/gfx/text.h"
#include "runtime/math.h"
#include "runtime/world.h"

namespace game {

namespace {

constexpr const char* kPoseTable = "src/frontend/data/title_poses.json";
constexpr const char* kTextTable = "src/frontend/data/title_texts.json";
constexpr const char* kTextureGroup = "BuildingTextures";

const rt::SpriteRef sGameTitle{"sGameTitle"};
const rt::SoundRef musTitleScreen{"musTitleScreen"};
const rt::SoundRef sfxLightning{"sfxLightning"};
const rt::SoundRef sfxMeleeConfirm{"sfxMeleeConfirm"};
const rt::ShaderRef shFlash{"shFlash"};

// The frames of the timeline.
constexpr double kLightningFrame = -60;  // the flash and the thunder; the world shows from here
constexpr double kMusicFrame = 0;        // the title music and the glide start
constexpr double kGlideEnd = 180;        // the blend rests at its second pose after this
constexpr double kStarsFrame = 150;      // the stars may show; a skip jumps here
constexpr double kTaxiFrame = 30;        // the taxi drives in during the new-game move

// Fog distances: the street is seen further than the title rest.
constexpr double kStreetFog = 200, kGlideFog = 160;
// Title music pitch in final-route mode: lower from the intro, less so when a skip starts it.
constexpr double kFinalRoutePitch = 0.9, kFinalRouteSkipPitch = 0.98;

// The logo, the prompt and the version text.
constexpr double kLogoX = 460, kLogoY = 150, kPromptY = 290, kVersionX = 632, kVersionY = 338;
constexpr double kFlyLimit = 360, kFlyStart = -2, kFlyPull = 0.5, kMenuSpeed = 10;

const tables::Registry<TitlePose>& pose_table() {
  static const tables::Registry<TitlePose> poses =
      tables::load_keyed<TitlePose>(kPoseTable, [](tables::Row& row) {
        TitlePose p;
        p.x = row.number("x");
        p.y = row.number("y");
        p.height = row.number("height");
        p.heading = row.number("heading");
        p.pitch = row.number("pitch");
        return p;
      });
  return poses;
}

const TitlePose& pose(const char* key) {
  static const TitlePose none;
  const TitlePose* p = pose_table().find(key);
  return p ? *p : none;
}

const tables::Registry<std::string>& texts() {
  static const tables::Registry<std::string> t =
      tables::load_keyed<std::string>(kTextTable, [](tables::Row& row) { return row.text("text"); });
  return t;
}

const std::string& text_of(const char* key) {
  static const std::string none;
  const std::string* t = texts().find(key);
  return t ? *t : none;
}

void set_layer_visible(const char* name, bool on) {
  rt::World& w = rt::World::get();
  if (rt::RoomLayer* l = w.layer_mut(w.layer_id(name))) l->visible = on;
}

void start_title_music(double final_route_pitch) {
  if (rt::audio_is_playing(musTitleScreen)) return;
  play_music(musTitleScreen, 1, global::GrumwaldMode ? final_route_pitch : 1);
}

}  // namespace

const TitlePose& title_street_pose() {
  return pose("street");
}
const TitlePose& title_rest_pose() {
  return pose("title");
}
const TitlePose& title_cutscene_pose() {
  return pose("cutscene");
}

void oCameraTitleScreen::on_create() {
  rt::World::get().app_surface_auto_draw = false;  // the camera presents the composed screen
  rt::gpu_set_ztestenable(true);
  rt::gpu_set_zwriteenable(true);
  rt::gpu_set_texrepeat(true);
  // The fields start at their defaults (title_camera.h): every entry into the room starts from black.
  rt::audio_stop_sound(musTitleScreen);
  set_layer_visible("Ceiling", visible);
  set_layer_visible("Floor", visible);
  // The title shows the stored run: a change that was never saved is dropped here.
  load_save();
  check_for_unlock_trophies();
  global::GrumwaldMode =
      global::Night == kLastNight && global::Route == route::kUltimate && global::CanContinue;
  define_music_loops();
  rt::texturegroup_load(kTextureGroup);
  // Props turn and rise by changing their depths every frame, so no depth can put the camera first:
  // it claims the first place of the world draw (this frame's view before any prop draws) and of the
  // post-draw (the UI surface started before the stars and the menu paint on it). The claims stay with
  // the instance whatever its depth does.
  rt::World::get().set_runs_first(this, rt::Ev::Draw);
  claim_compositor(this);
}

void oCameraTitleScreen::on_clean_up() {
  rt::texturegroup_unload(kTextureGroup);
}

void oCameraTitleScreen::on_step() {
  CameraRotationVTarget = std::clamp(CameraRotationVTarget, -89.0, 89.0);
  const double h = CameraRotationH, v = CameraRotationV;
  const auto at = look_ahead_point(x, y, HeightOffset, h, v);
  LookX = at[0];
  LookY = at[1];
  LookZ = at[2];
  Frame += 1;
}

void oCameraTitleScreen::on_draw() {
  set_free_camera({x, y, HeightOffset}, {LookX, LookY, LookZ}, rt::dcos(CameraRotationD), FOV,
                  -static_cast<double>(kUiWidth) / kUiHeight, x, y, depth, CameraRotationH);
}

void oCameraTitleScreen::on_post_draw() {
  paint_overlay();
  take_confirm();
  run_timeline();
}

void oCameraTitleScreen::on_gui() {
  draw_filtered_screen();
}

void oCameraTitleScreen::paint_overlay() const {
  initialize_ui_surface();
  rt::draw_set_colour(rt::c_black);
  rt::draw_set_alpha(1 - std::clamp(Brightness, 0.0, 1.0));
  rt::draw_rectangle(0, 0, kUiWidth, kUiHeight, false);
  rt::draw_set_colour(rt::c_white);
  rt::draw_set_alpha(1);
  rt::draw_sprite_ext(sGameTitle, 0, kLogoX, kLogoY - TitleFlyY, 1, 1, 0, rt::c_white, TitleAlpha);
  rt::draw_set_font(global::FontW97White);
  rt::draw_set_halign(rt::fa_right);
  rt::draw_set_alpha(TitleAlpha);
  rt::draw_text(kVersionX, kVersionY + TitleFlyY, text_of("version"));
  rt::draw_set_alpha(1);
  rt::shader_set(shFlash);
  rt::draw_sprite_ext(sGameTitle, 0, kLogoX, kLogoY - TitleFlyY, 1, 1, 0, rt::c_white, TitleBrightness);
  rt::shader_reset();
  rt::draw_set_font(global::FontHanddrawn);
  rt::draw_set_halign(rt::fa_center);
  rt::draw_set_alpha(TitleAlpha);
  rt::draw_text(kLogoX, kPromptY + TitleFlyY, text_of("prompt"));
  rt::draw_set_alpha(1);
  rt::draw_set_halign(rt::fa_left);
  rt::surface_reset_target();
}

void oCameraTitleScreen::take_confirm() {
  if (input_check_pressed(slot::Confirm) && !SpacePressed) {
    if (TitleAlpha > 0) {
      TitleBrightness = 1;
      SpacePressed = true;
      TitleFlySpeed = kFlyStart;
      rt::audio_play_sound(sfxMeleeConfirm, 15, false);
    } else {
      // The logo is not up yet: the intro is skipped, without its thunder.
      Frame = kStarsFrame;
      start_title_music(kFinalRouteSkipPitch);
    }
  }
  if (TitleFlySpeed > kMenuSpeed && !rt::instance_exists<oTitleMenu>())
    rt::instance_create_depth<oTitleMenu>(0, 0, 0);
  if (SpacePressed) {
    TitleFlyY = std::min(TitleFlyY + TitleFlySpeed, kFlyLimit);
    TitleFlySpeed += kFlyPull;
  }
}

void oCameraTitleScreen::glide(const TitlePose& from, const TitlePose& to) {
  const double s = Frame <= kGlideEnd ? (rt::dcos(Frame) + 1) / 2 : 0;
  auto blend = [s](double a, double b) { return s * a + (1 - s) * b; };
  x += (blend(from.x, to.x) - x) / 10;
  y += (blend(from.y, to.y) - y) / 10;
  HeightOffset += (blend(from.height, to.height) - HeightOffset) / 10;
  // About a degree of sway on top of the path.
  CameraRotationHTarget += (blend(from.heading, to.heading) + rt::dsin(Frame) - CameraRotationHTarget) / 10;
  CameraRotationVTarget += (blend(from.pitch, to.pitch) + rt::dcos(Frame) - CameraRotationVTarget) / 10;
  CameraRotationH = CameraRotationHTarget;
  CameraRotationV = CameraRotationVTarget;
}

void oCameraTitleScreen::run_timeline() {
  // The world flickers with the lightning and settles at about half brightness.
  auto settled_brightness = [this] { return rt::dsin(45 * (60 + Frame)) / (61 + 2 * Frame) + 0.5; };
  auto fade_in_logo = [this] {
    if (Frame >= kStarsFrame + 1) TitleAlpha += (1 - TitleAlpha) / 10;
  };
  if (TransitionToCutscene) {
    glide(title_rest_pose(), title_cutscene_pose());
    global::FogStart = 0;
    global::Fog = kGlideFog;
    Brightness = settled_brightness();
    fade_in_logo();
    if (Frame == kTaxiFrame) rt::instance_create_depth<oTitleTaxi>(480, 232, 0);
    rt::with<oTitle_SpecialCharacter>(
        [](oTitle_SpecialCharacter* c) { c->TransitionSquish -= c->TransitionSquish / 10; });
  } else if (Frame < kMusicFrame) {
    const TitlePose& p = title_street_pose();
    x = p.x;
    y = p.y;
    HeightOffset = p.height;
    CameraRotationH = CameraRotationHTarget = p.heading;
    CameraRotationV = CameraRotationVTarget = p.pitch;
    global::FogStart = 0;
    global::Fog = kStreetFog;
    if (Frame == kLightningFrame) rt::audio_play_sound(sfxLightning, 10, false);
    if (Frame >= kLightningFrame) Brightness = rt::dsin(45 * (60 + Frame)) / (61 + Frame) + 0.5 - Frame / 120;
  } else {
    if (Frame == kMusicFrame) start_title_music(kFinalRoutePitch);
    glide(title_street_pose(), title_rest_pose());
    global::FogStart = 0;
    global::Fog = kGlideFog;
    Brightness = settled_brightness();
    if (Frame == kStarsFrame) rt::with<oTitleStars>([](oTitleStars* s) { s->Show = true; });
    fade_in_logo();
  }
  TitleBrightness = std::max(TitleBrightness - 1.0 / 60, 0.0);
}

void register_title_camera() {
  pose_table();
  texts();
  rt::register_type<oCameraTitleScreen>();
}

}  // namespace game
