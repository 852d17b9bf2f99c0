// oSuperGameManager: the clocks, the GUI mouse, the developer keys and the records save at game end.
#include "foundation/game_manager.h"

#include "foundation/discord_tracker.h"
#include "foundation/fonts.h"
#include "foundation/guard_folders.h"
#include "foundation/music.h"
#include "foundation/run_ids.h"
#include "foundation/save_data.h"
#include "foundation/settings.h"
#include "foundation/trophies.h"
#include "foundation/ui_functions.h"
#include "runtime/assets.h"
#include "runtime/audio/audio.h"
#include "runtime/files.h"
#include "runtime/gfx/draw.h"
#include "runtime/gfx/frame.h"
#include "runtime/gfx/text.h"
#include "runtime/input.h"
#include "runtime/log.h"
#include "runtime/math.h"
#include "runtime/reflect.h"
#include "runtime/world.h"

namespace global {

std::vector<game::TrophyQueueEntry> TrophyQueue;
double MouseX = 0, MouseY = 0, PrevMouseX = 0, PrevMouseY = 0;
bool GrumwaldMode = false;
bool DevMode = false;

}  // namespace global

namespace game {

namespace {

const rt::SoundRef sfxCamSwitch{"sfxCamSwitch"};

constexpr double kFrameSeconds = 1.0 / 60.0;
// The manager's GUI overlay (toasts, the timer) draws above every other instance's GUI.
constexpr double kManagerDepth = -99;
// The game timer: its choices in the Game Timer setting, and the bottom-left corner of its text.
constexpr int kTimerOff = 0, kTimerRunTime = 1;
constexpr double kTimerX = 5, kTimerY = 355;

}  // namespace

namespace {
rt::InstanceId g_screenshot_taker = rt::noone;
}  // namespace

void claim_developer_screenshots(const rt::Instance* inst) {
  g_screenshot_taker = inst ? inst->id() : rt::noone;
}

std::string developer_screenshot_name(int n) {
  return "ScreensScreen_" + std::to_string(n) + ".png";
}

void oSuperGameManager::on_create() {
  // One manager for the whole game: entering the first room again places another, which must not count
  // the clocks a second time.
  if (rt::World::get().collect(static_type(), true).size() > 1) {
    rt::instance_destroy(this);
    return;
  }
  rt::room_goto("WarningScreen");  // taken at the end of the frame
  depth = kManagerDepth;
  global::TrophyQueue.clear();
  ScreenshotsTaken = 0;
  global::MouseX = rt::mouse_gui_x();
  global::MouseY = rt::mouse_gui_y();
  global::PrevMouseX = global::PrevMouseY = 0;
  // The display needs no reset: the window is made without anti-aliasing and with vertical sync.
  global::GrumwaldMode =
      global::Night == kLastNight && global::Route == route::kUltimate && global::CanContinue;
  global::DevMode = false;
  global::GuardAmount = kBuiltInGuardCount + static_cast<int>(get_folders("addons", "*").size());
  // The office puts its mask muffler in this slot; a new start never keeps it.
  rt::audio_bus_clear_effect(rt::audio_bus_main, 0);
  apply_settings(true);
  define_music_loops();
}

void oSuperGameManager::on_begin_step() {
  global::PrevMouseX = global::MouseX;
  global::PrevMouseY = global::MouseY;
  global::MouseX = rt::mouse_gui_x();
  global::MouseY = rt::mouse_gui_y();
  // Both clocks count in every room, in menus and while paused.
  global::Playtime += kFrameSeconds;
  global::RunTime += kFrameSeconds;
  // A pause deactivates every instance but this one; the presence tracker must keep running.
  rt::instance_activate_object<oDiscordTracker>();
}

void oSuperGameManager::on_key_press(int key) {
  if (key == rt::vk::f11) {
    if (global::DevMode) rt::room_restart();
    return;
  }
  if (key == rt::vk::tab) {
    if (global::DevMode && !rt::instance_exists(g_screenshot_taker)) take_developer_screenshot();
    return;
  }
  if (key != rt::vk::f12) return;
  if (rt::room_name() == "CheatRoom") {
    rt::room_goto("TitleScreenMap");
    return;
  }
  if (!rt::keyboard_check(kDevChordKeys[0]) || !rt::keyboard_check(kDevChordKeys[1])) return;
  for (rt::Instance* other : rt::World::get().all_instances())
    if (other != this) rt::instance_destroy(other);
  rt::audio_stop_all();
  rt::World::get().app_surface_auto_draw = true;
  rt::room_goto("CheatRoom");
}

void oSuperGameManager::on_gui() {
  draw_trophy_toasts();
  draw_game_timer();
}

void draw_game_timer() {
  int which = setting(settings_page::kGameplay, kGameTimer);
  if (which == kTimerOff) return;
  std::string text = format_as_timer(which == kTimerRunTime ? global::RunTime : global::Playtime, true);
  rt::draw_set_font(global::FontW97White);
  rt::draw_set_halign(rt::fa_left);
  rt::draw_set_valign(rt::fa_bottom);
  rt::draw_set_alpha(1);
  // A one-pixel black outline all round keeps the light digits readable on any picture.
  rt::draw_set_colour(rt::c_black);
  for (auto [dx, dy] : {std::pair{1, 0}, {1, -1}, {0, -1}, {-1, -1}, {-1, 0}, {-1, 1}, {0, 1}, {1, 1}})
    rt::draw_text(kTimerX + dx, kTimerY + dy, text);
  rt::draw_set_colour(rt::c_white);
  rt::draw_text(kTimerX, kTimerY, text);
  rt::draw_set_valign(rt::fa_top);
  rt::draw_set_font(global::FontW97Black);
}

void oSuperGameManager::on_game_end() {
  save_permanent_data();
}

std::string oSuperGameManager::take_developer_screenshot() {
  int n = ScreenshotsTaken;
  std::optional<std::string> path;
  while ((path = rt::files::save_path(developer_screenshot_name(n))) && rt::files::file_exists(*path)) ++n;
  if (!path) return {};
  if (!rt::gfx::save_screenshot(*path)) {
    rt::show_debug_message("developer screenshot: no picture to save");
    return {};
  }
  ScreenshotsTaken = n + 1;
  rt::audio_play_sound(sfxCamSwitch, 10, false);
  return *path;
}

void register_game_manager() {
  rt::register_type<oSuperGameManager>();
  NG_GLOBAL(TrophyQueue);
  NG_GLOBAL_ACCESS(MouseX, rt::kRead);
  NG_GLOBAL_ACCESS(MouseY, rt::kRead);
  NG_GLOBAL_ACCESS(PrevMouseX, rt::kRead);
  NG_GLOBAL_ACCESS(PrevMouseY, rt::kRead);
  NG_GLOBAL(GrumwaldMode);
  NG_GLOBAL(DevMode);
}

}  // namespace game
