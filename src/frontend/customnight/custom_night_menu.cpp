// The custom-night menu's controller: building the screen, the description window's slide, the panels,
// the fade from black and the way back to the title screen.
#include "frontend/customnight/custom_night_menu.h"

#include <algorithm>

#include "dialogue/skins/skins.h"
#include "foundation/compositing.h"
#include "foundation/fonts.h"
#include "foundation/input_slots.h"
#include "foundation/music.h"
#include "foundation/run_predicates.h"
#include "foundation/save_data.h"
#include "foundation/ui_functions.h"
#include "frontend/custom_night_ids.h"
#include "frontend/customnight/art/custom_night_art.h"
#include "frontend/customnight/custom_night_challenge_button.h"
#include "frontend/customnight/custom_night_cheat_button.h"
#include "frontend/customnight/custom_night_duration_selector.h"
#include "frontend/customnight/custom_night_guard_select.h"
#include "frontend/customnight/custom_night_layout.h"
#include "frontend/customnight/custom_night_music_selector.h"
#include "frontend/customnight/custom_night_set_button.h"
#include "frontend/customnight/custom_night_tile.h"
#include "frontend/customnight/randomizer_test.h"
#include "roster/animatronic_table.h"
#include "runtime/assets.h"
#include "runtime/audio/audio.h"
#include "runtime/gfx/draw.h"
#include "runtime/gfx/sprite_registry.h"
#include "runtime/gfx/sprites.h"
#include "runtime/gfx/surface.h"
#include "runtime/gfx/text.h"
#include "runtime/math.h"
#include "runtime/world.h"

namespace game {

namespace {

namespace cn = custom_night;

// Builds the tiles, buttons, list rows and cheat toggles when the menu is created, then runs the
// screen from its per-frame events. The begin step drops a stale challenge, the step moves the
// window and handles leaving, and the draw event paints the tiles first and the panels over them.
// The fade goes to the UI surface and the final picture is drawn from the GUI event.
// ChallengesOpen is the state shared with the other controls: it selects what the right column
// shows, and the selectors and guard chooser hide themselves by it.
const rt::SoundRef musCustomNight{"musCustomNight"};
const rt::SoundRef sfxBump{"sfxBump"};
const rt::SpriteRef sCustomNightFaces{"sCustomNightFaces"};
const rt::SpriteRef sCustomNightFacesInactive{"sCustomNightFacesInactive"};
const rt::SpriteRef sWindowBase{"sWindowBase"};

// Takes two opposite corners and converts them to the size the stretched sprite needs: the cheats
// panel from (480, 96) to (640, 264) is drawn 160 by 168.
void panel(double x0, double y0, double x1, double y1) {
  rt::draw_sprite_stretched(sWindowBase, 0, x0, y0, x1 - x0, y1 - y0);
}

}  // namespace

// Without a controller in the room the answer is false, so code used outside the menu can ask too.
bool custom_night_list_open() {
  const oCustomNightMenu* m = rt::instance_first<oCustomNightMenu>();
  return m && m->ChallengesOpen;
}

double custom_night_window_target() {
  return cheat_on(Cheat::ExtraCharacters) ? cn::kWindowTopExtras : cn::kWindowTop;
}

void oCustomNightMenu::on_create() {
  global::Challenge.reset();
  global::ChallengeTitle = "None";
  // Has to come before play_music further down, which would otherwise be silenced along with the
  // rest.
  rt::audio_stop_all();
  for (int i = 0; i < cn::kTileCount; ++i) {
    const auto [sx, sy] = cn::slot_corner(i);
    rt::instance_create_depth<oCustomNightTile>(sx, sy, tile_depth(),
                                                [i](oCustomNightTile* t) { t->TileID = i; });
    // A locked animatronic must not enter the night with a level left over from earlier, so its
    // level is cleared; unlocked ones keep theirs. The size test guards against a level list
    // shorter than the tile count.
    if (!cn::unlocked(i) && i < static_cast<int>(global::AILevels.size()))
      global::AILevels[static_cast<size_t>(i)] = 0;
  }
  for (int role : cn::kSetButtonRoles) {
    const auto [bx, by] = cn::set_button_corner(role);
    rt::instance_create_depth<oCustomNightSetButton>(
        bx, by, control_depth(), [role](oCustomNightSetButton* b) { b->ButtonVal = role; });
  }
  CNChallenges = cn::challenge_table();
  for (int i = 0; i < static_cast<int>(CNChallenges.size()); ++i) {
    // The row's unscrolled top: row 0 stands at 32 and row 3 at 104. The 22nd row would stand at
    // 536, far below the list's bottom at 320, so the list has to scroll.
    const double base = cn::kListTop + cn::kRowH * i;
    const auto& entry = CNChallenges[static_cast<size_t>(i)];
    // The callback captures entry, base and i by reference, so it is only valid while this call
    // runs and must not be stored for later.
    rt::instance_create_depth<oCustomNightChallengeButton>(cn::kColumnX, base, control_depth(),
                                                           [&](oCustomNightChallengeButton* r) {
                                                             r->Text = entry[0];
                                                             r->Desc = entry[1];
                                                             r->BaseY = base;
                                                             r->ChallengeID = i;
                                                           });
  }
  const std::vector<std::string>& cheats = cn::cheat_names();
  // Toggles stand 17 apart from y 106, so the seventh begins at 208 and its 16-pixel box still
  // ends inside the panel, whose bottom is 264.
  for (int i = 0; i < static_cast<int>(cheats.size()); ++i)
    rt::instance_create_depth<oCustomNightCheatButton>(cn::kCheatX, cn::kCheatY + cn::kCheatStep * i,
                                                       control_depth(), [&](oCustomNightCheatButton* c) {
                                                         c->Text = cheats[static_cast<size_t>(i)];
                                                         c->CheatID = i;
                                                       });
  ChallengesOpen = false;
  TransitionAlpha = 1;
  ChallengesOffset = 0;
  ChallengesDrag = false;
  WindowY = cn::kWindowTop;
  play_music(musCustomNight);
  rt::draw_set_halign(rt::fa_left);
  // Both sheets belong to this controller and are deleted in on_clean_up, so another object that
  // borrows them must not use them after the menu is gone.
  SPRITE_FaceActive = skin_hybrid_sprite(sCustomNightFaces, "icon.png");
  SPRITE_FaceInactive = skin_hybrid_sprite(sCustomNightFacesInactive, "icon_gray.png");
  // With automatic drawing off, putting the picture on the screen is left to on_gui. The two lines
  // belong together with that event.
  rt::World::get().app_surface_auto_draw = false;
  claim_compositor(this);
}

void oCustomNightMenu::on_clean_up() {
  if (SPRITE_FaceActive >= 0) rt::sprite_delete(SPRITE_FaceActive);
  if (SPRITE_FaceInactive >= 0) rt::sprite_delete(SPRITE_FaceInactive);
  // Resetting the handles to -1 makes a second clean-up harmless, as the tests above then skip the
  // deletion.
  SPRITE_FaceActive = SPRITE_FaceInactive = -1;
}

void oCustomNightMenu::on_begin_step() {
  // A challenge counts only while the list is open: closing it drops the choice, before any button acts.
  if (ChallengesOpen) return;
  global::Challenge.reset();
  global::ChallengeTitle = "None";
}

void oCustomNightMenu::on_step() {
  // Covers a quarter of the remaining distance each frame, fast at first and then slowing. With
  // the extra characters switched on from rest, the top goes 256, 272, 284, 293 and on toward 320.
  // The target is read anew each frame, so flipping the cheat midway simply turns the slide round.
  WindowY += (custom_night_window_target() - WindowY) / cn::kWindowEase;
  // The way out works whatever the right column shows.
  if (input_check_pressed(slot::Back)) {
    if (musCustomNight >= 0) rt::audio_stop_sound(musCustomNight);
    if (sfxBump >= 0) rt::audio_play_sound(sfxBump, 10, false);
    rt::room_goto("TitleScreenMap");
  }
}

void oCustomNightMenu::on_draw() {
  // The tiles behind the panels, each layer of all of them at once.
  const std::vector<oCustomNightTile*> tiles = rt::instances_of<oCustomNightTile>();
  // Layers form the outer loop so that no tile's lower layer covers a neighbour's upper one. Tiles
  // marked Forward are left out, as drawing them here would put them under the panels.
  for (int layer = 0; layer < oCustomNightTile::kLayers; ++layer)
    for (const oCustomNightTile* t : tiles)
      if (!t->Forward) t->draw_layer(layer);
  panel(0, WindowY, cn::kWindowRight, cn::kScreenH);
  if (ChallengesOpen) {
    panel(cn::kColumnX, cn::kListBottom, cn::kScreenW, cn::kListStripBottom);
    // The bar takes the current offset and drag state and returns the new ones; both must be
    // stored, or scrolling would start over from the old position each frame. The view is 288
    // high, which holds 12 rows of 24.
    const ScrollBar bar = scroll_bar(ChallengesOffset, ChallengesDrag, cn::kColumnX, cn::kListTop,
                                     cn::kListRight - cn::kColumnX, cn::kListBottom - cn::kListTop,
                                     cn::kRowH * custom_night_challenge_rows(), cn::kScrollStep);
    ChallengesOffset = bar.offset;
    ChallengesDrag = bar.dragging;
  } else {
    panel(cn::kColumnX, cn::kCheatsTop, cn::kScreenW, cn::kCheatsBottom);
    panel(cn::kColumnX, cn::kSettingsTop, cn::kSettingsRight, cn::kSettingsBottom);
  }
}

void oCustomNightMenu::on_post_draw() {
  // Runs even after the fade has ended, and is matched by the surface_reset_target at the bottom;
  // an early return between them would leave later drawing on the wrong target.
  initialize_ui_surface();
  if (TransitionAlpha > 0) {
    rt::draw_set_alpha(TransitionAlpha);
    rt::draw_set_colour(rt::c_black);
    rt::draw_rectangle(0, 0, cn::kScreenW, cn::kScreenH, false);
    rt::draw_set_alpha(1);
    rt::draw_set_colour(rt::c_white);
  }
  // Lowered after drawing, so the first frame is fully black. Each frame takes off 1/30, and the
  // clamp at 0 absorbs rounding and ends the fade.
  TransitionAlpha = std::max(0.0, TransitionAlpha - 1.0 / cn::kFadeFrames);
  rt::surface_reset_target();
}

void oCustomNightMenu::on_gui() {
  draw_filtered_screen();
}

void register_custom_night() {
  static bool done = false;
  if (done) return;
  done = true;
  // Reading the tables here means a problem in the data files shows up at registration and not
  // when a player first enters the menu.
  cn::load_custom_night_tables();
  register_custom_night_art();
  rt::register_type<oCustomNightMenu>();
  rt::register_type<oCustomNightTile>();
  rt::register_type<oCustomNightGuardSelect>();
  rt::register_type<oCustomNightSetButton>();
  rt::register_type<oCustomNightChallengeButton>();
  rt::register_type<oCustomNightCheatButton>();
  rt::register_type<oCustomNightSelector>();
  rt::register_type<oCustomNightDurationSelector>();
  rt::register_type<oCustomNightMusicSelector>();
  rt::register_type<oRandomizerTest>();
}

}  // namespace game
