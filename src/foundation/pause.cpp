// The pause controllers: the pause test, freezing and thawing the room, the picture behind the menu.
#include "foundation/pause.h"

#include <algorithm>

#include "foundation/compositing.h"
#include "foundation/game_manager.h"
#include "foundation/input_slots.h"
#include "foundation/palettes.h"
#include "foundation/run_predicates.h"
#include "foundation/settings.h"
#include "foundation/touch_buttons.h"
#include "runtime/assets.h"
#include "runtime/audio/audio.h"
#include "runtime/gfx/draw.h"
#include "runtime/gfx/shader.h"
#include "runtime/gfx/sprites.h"
#include "runtime/gfx/surface.h"
#include "runtime/input.h"
#include "runtime/math.h"
#include "runtime/world.h"

namespace game {

namespace {

const rt::SoundRef sfxServo{"sfxServo"};
const rt::ShaderRef shGreenToWhite{"shGreenToWhite"};

constexpr double kServoPriority = 10;
constexpr double kDimAlpha = 0.75;

PauseMenuOpener& menu_opener() {
  static PauseMenuOpener open;
  return open;
}

std::function<bool()>& pause_blocker() {
  static std::function<bool()> blocks;
  return blocks;
}

// Covers the GUI area with black at an opacity.
void cover_black(double alpha) {
  rt::draw_set_alpha(alpha);
  rt::draw_set_colour(rt::c_black);
  rt::draw_rectangle(0, 0, kUiWidth, kUiHeight, false);
  rt::draw_set_alpha(1);
  rt::draw_set_colour(rt::c_white);
}

std::function<std::vector<int>()>& location_palette_source() {
  static std::function<std::vector<int>()> row;
  return row;
}

// The salvage location camera's current row of its palette table; empty when it has none.
std::vector<int> location_palette_row() {
  return location_palette_source() ? location_palette_source()() : std::vector<int>{};
}

}  // namespace

void set_pause_menu_opener(PauseMenuOpener open) {
  menu_opener() = std::move(open);
}

void set_pause_blocker(std::function<bool()> blocks) {
  pause_blocker() = std::move(blocks);
}

void set_location_palette_source(std::function<std::vector<int>()> row) {
  location_palette_source() = std::move(row);
}

// ---- PauseController ----

bool PauseController::keeps_running(const rt::Instance* inst) const {
  return inst == this || inst->is<oSuperGameManager>();
}

void PauseController::on_end_step() {
  bool wants = input_check_pressed(slot::Back) || !rt::window_has_focus();
  if (!Paused && wants && may_pause()) pause();
  if (Unpause) resume();
  after_pause_test();
}

void PauseController::pause() {
  Paused = true;
  // The mask's muffler goes and every group gets its gain back, so the menu is heard as it is.
  rt::audio_bus_clear_effect(rt::audio_bus_main, 0);
  set_audio_volumes();
  on_paused();
  rt::audio_pause_all();
  // Only what this pause deactivates comes back on resume: whatever was deactivated on purpose before
  // it (a host not yet needed, a parked button) stays so.
  frozen_.clear();
  rt::World& w = rt::World::get();
  std::vector<rt::Instance*> running;
  w.for_each_instance([&](rt::Instance* i) {
    if (!keeps_running(i)) running.push_back(i);
  });
  for (rt::Instance* i : running) {
    frozen_.push_back(i->id());
    rt::instance_deactivate(i);
  }
  if (menu_opener()) menu_opener()(kPauseMenuDepth);
  // Started after every other sound was paused, so it is heard.
  rt::audio_play_sound(sfxServo, kServoPriority, false);
}

void PauseController::resume() {
  Paused = false;
  on_resumed();
  for (rt::InstanceId id : frozen_) rt::instance_activate(id);
  frozen_.clear();
  rt::audio_resume_all();
  Unpause = false;
}

void PauseController::on_clean_up() {
  frozen_.clear();
}

// ---- oPauser ----

void oPauser::on_create() {
  // While paused it composes the screen: the dimmed picture first, then the menu over it.
  claim_compositor(this);
}

bool oPauser::may_pause() const {
  return !(pause_blocker() && pause_blocker()());
}

bool oPauser::keeps_running(const rt::Instance* inst) const {
  return PauseController::keeps_running(inst) || inst->is<oTouchButton>();
}

void oPauser::on_paused() {
  free_screenshot();
  int ui = global::UISurface;
  int from = ui >= 0 && rt::surface_exists(ui) ? ui : rt::application_surface();
  int app = rt::application_surface();
  Screenshot = rt::sprite_create_from_surface(from, 0, 0, rt::surface_get_width(app),
                                              rt::surface_get_height(app), false, false, 0, 0);
  // The next post-draw makes the UI surface again.
  if (ui >= 0 && rt::surface_exists(ui) && ui != app) rt::surface_free(ui);
  Palette.clear();
  if (in_salvage_location()) Palette = location_palette_row();
}

void oPauser::on_resumed() {
  free_screenshot();
}

void oPauser::after_pause_test() {
  swap_touch_sets(Paused);
}

void oPauser::free_screenshot() {
  if (Screenshot >= 0) rt::sprite_delete(Screenshot);
  Screenshot = -1;
}

void oPauser::on_clean_up() {
  free_screenshot();
  PauseController::on_clean_up();
}

void oPauser::on_post_draw() {
  if (!Paused) return;
  initialize_ui_surface();
  if (Screenshot >= 0) {
    if (in_salvage_location() && Palette.size() == kBaseColours.size()) {
      // The location's four colours, then its key green turned white, as its camera shows them.
      set_recolour({Palette[0], Palette[1], Palette[2], Palette[3]});
      rt::draw_sprite(Screenshot, 0, 0, 0);
      rt::shader_set(shGreenToWhite);
      rt::draw_sprite(Screenshot, 0, 0, 0);
      rt::shader_reset();
    } else {
      rt::draw_sprite(Screenshot, 0, 0, 0);
    }
  }
  cover_black(kDimAlpha);
  rt::surface_reset_target();
}

void oPauser::on_gui() {
  if (Paused) draw_filtered_screen();
}

// ---- oPersistentPauser ----

void oPersistentPauser::on_create() {
  claim_compositor(this);
}

void oPersistentPauser::on_post_draw() {
  if (!Paused) return;
  initialize_ui_surface();
  cover_black(1);
  rt::surface_reset_target();
}

void oPersistentPauser::on_gui() {
  if (Paused) draw_filtered_screen();
}

void unpause_all() {
  for (oPauser* p : rt::instances_of<oPauser>()) p->Unpause = true;
  for (oPersistentPauser* p : rt::instances_of<oPersistentPauser>()) p->Unpause = true;
}

void register_pause() {
  rt::register_type<oPauser>();
  rt::register_type<oPersistentPauser>();
}

}  // namespace game
