/*
 * Pre-draw paints the level into the shared surface; draw end shows that surface and only then
 * reads the keys, so a level loaded by a key first appears at the next pre-draw. The instance's
 * own x, y and LockZone carry the camera from frame to frame: a load resets them and pre-draw
 * moves them after the guard.
 */
#include "bosses/platformer/level_editor.h"

#include <string>

#include "bosses/platformer/level/level_files.h"
#include "bosses/platformer/level/mtd_guard.h"
#include "bosses/platformer/level_view.h"
#include "foundation/compositing.h"
#include "runtime/assets.h"
#include "runtime/audio/audio.h"
#include "runtime/gfx/draw.h"
#include "runtime/gfx/surface.h"
#include "runtime/input.h"
#include "runtime/log.h"
#include "runtime/math.h"
#include "runtime/world.h"

namespace game {

namespace {

constexpr int kScreenWidth = 160, kScreenHeight = 144;
const rt::SoundRef sfxBitPunish{"sfxBitPunish"};
const rt::SoundRef sfxBitBoost{"sfxBitBoost"};

void play(int sound) {
  if (sound >= 0) rt::audio_play_sound(sound, 10, false);
}

}  // namespace

void oMerrytideDrawer_TEST::on_create() {
  rt::audio_stop_all();
  LockZone = rt::noone;
}

void oMerrytideDrawer_TEST::load_level(int n) {
  level_files::LoadOptions echo;
  echo.on_record = [](const std::string& record) { rt::show_debug_message(record); };
  // With no guard returned the camera stays where it was; the sound below plays either way.
  if (const rt::Instance* guard = level_files::load_level(n, echo)) {
    x = guard->x;
    y = guard->y;
  }
  LockZone = rt::noone;  // the old zones are gone
  play(sfxBitPunish);
}

void oMerrytideDrawer_TEST::save_level(int n) {
  rt::room_restart();  // after this frame: the file below is written first
  std::string err;
  if (!level_files::save_level(n, &err)) {
    rt::show_message("The level could not be saved as " + level_files::file_name(n) + " (" + err + ").");
    return;
  }
  play(sfxBitBoost);
}

void oMerrytideDrawer_TEST::on_pre_draw() {
  if (!rt::surface_exists(global::MinigameSurface))
    global::MinigameSurface = rt::surface_create(kScreenWidth, kScreenHeight);
  const bool drawing = rt::surface_set_target(global::MinigameSurface);
  if (drawing) rt::draw_clear_alpha(rt::c_black, 0);
  if (const oMTD_Guard* guard = rt::instance_first<oMTD_Guard>()) {
    // Copied only while the guard holds a zone, so the last one stays in force after the guard
    // lets go of it.
    if (guard->LockZone != rt::noone) LockZone = guard->LockZone;
    level_view::follow(*this, *guard, level_view::camera_zone(LockZone, x, y));
  }
  // Puts the camera centre at the middle of the screen: with x at 200 the offset is 80 - 200 =
  // -120, so an object at 200 is drawn at 80.
  level_view::draw_objects(kScreenWidth / 2 - x, kScreenHeight / 2 - y);
  if (drawing) rt::surface_reset_target();
}

void oMerrytideDrawer_TEST::on_draw_end() {
  if (rt::surface_exists(global::MinigameSurface)) rt::draw_surface(global::MinigameSurface, 0, 0);
  // The digit row loads, the number pad saves: they are different keys.
  for (int n = 1; n <= kLevels; ++n)
    if (rt::keyboard_check_pressed('0' + n)) load_level(n);
  for (int n = 1; n <= kLevels; ++n)
    if (rt::keyboard_check_pressed(rt::vk::numpad0 + n)) save_level(n);
}

void register_level_editor() {
  rt::register_type<oMerrytideDrawer_TEST>();
}

}  // namespace game
