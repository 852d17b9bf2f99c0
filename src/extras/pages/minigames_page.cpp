// The minigames page: its creation resets, the list, the screen and closing.
#include "extras/pages/minigames_page.h"

#include <algorithm>

#include "extras/hub/extras_ui.h"
#include "foundation/compositing.h"
#include "foundation/fonts.h"
#include "foundation/input_slots.h"
#include "foundation/minigame_ids.h"
#include "foundation/save_data.h"
#include "foundation/ui_functions.h"
#include "minigames/minigame_parent.h"
#include "minigames/minigame_table.h"
#include "office/monitor/games_page.h"
#include "office/night/night_state.h"
#include "runtime/assets.h"
#include "runtime/audio/audio.h"
#include "runtime/gfx/draw.h"
#include "runtime/gfx/surface.h"
#include "runtime/math.h"
#include "runtime/gfx/text.h"
#include "runtime/world.h"

namespace game {

namespace {

// Runs the arcade list and hosts the chosen game, which draws into a shared surface that on_draw
// shows at double size. Creation fills the lists from the game table and resets the shared window
// state; on_draw then does the rest each frame, passing row clicks to start_game. Selected
// remembers the row last started, while running_game tells which game runs now. TileSize drives
// the slide of both panels and gates clicks on rows and on back.
const rt::SpriteRef sTessalySoftScreen{"sTessalySoftScreen"};
const rt::SoundRef sfxCamSwitch{"sfxCamSwitch"};

constexpr const char* kTitle = "Minigames";
constexpr const char* kLocked = "-- LOCKED --";
constexpr int kLockedGrey = 0xC0C0C0;
// Where the games take the pointer: the screen's resting place, at double size.
constexpr double kWindowX = 270, kWindowY = 36, kScale = 2;
// Where a game object is made: out of the way, since it draws only into its screen.
constexpr double kGameX = -320, kGameY = -320;
// Offsets at TileSize 0. The list is 220 wide, so at -224 it lies wholly left of the screen; at
// TileSize 0.5 it stands at -112.
constexpr double kListSlide = -224, kWindowSlide = 400;
constexpr double kRowTop = 30, kRowH = 14, kRowW = 208, kRowX = 6, kTextDX = 9, kTextDY = -3;
constexpr double kHelpX = 10, kHelpY = 190, kHelpWrap = 182, kHelpLine = 14, kScoreY = 335;
constexpr double kMeterDrain = 0.002;

// An index past the end of the save's list counts as locked, so a short list cannot be read out of
// range.
bool unlocked(int i) {
  return i >= 0 && i < static_cast<int>(global::UnlockedMinigames.size()) &&
         global::UnlockedMinigames[static_cast<size_t>(i)];
}

}  // namespace

void oExtras_Minigames::on_create() {
  Selected = -1;
  MinigameArray.clear();
  MinigameNames.clear();
  for (const ArcadeGame& g : arcade_games()) {
    MinigameArray.emplace_back(g.object);
    MinigameNames.emplace_back(g.text);
  }
  // This is the resting place, not the sliding one: the picture moves with g in on_draw, but these
  // values stay put.
  global::MinigameWindowX = kWindowX;
  global::MinigameWindowY = kWindowY;
  global::MinigameWindowScale = kScale;
  reset_hi_scores();
  global::CupcakeMeter = 0;
  TileSize = 0;
  Active = true;
  // The screen shows the idle picture until a game draws.
  if (rt::surface_exists(global::MinigameSurface)) rt::surface_free(global::MinigameSurface);
  global::MinigameSurface = -1;
}

void oExtras_Minigames::start_game(int i) {
  // The running row is refused through Selected, so a second click on it does not restart the
  // game. Clicks during the first half of the opening slide are refused on the next line.
  if (i < 0 || i >= static_cast<int>(MinigameArray.size()) || !unlocked(i) || i == Selected) return;
  if (!Active || TileSize <= 0.5) return;
  rt::TypeInfo* game = rt::find_type(MinigameArray[static_cast<size_t>(i)]);
  if (!game) return;  // a game that is not part of this build
  Selected = i;
  // The running games are closed before the new one is created, so that the new one is not among
  // those closed.
  close_minigames();
  rt::World::get().create(*game, kGameX, kGameY, 0);
  rt::audio_play_sound(sfxCamSwitch, 10, false);
}

// This follows the game that is running, while the score line follows Selected, so the two can
// differ once a game is gone.
std::string oExtras_Minigames::help_text() const {
  const int game = running_game();
  return game >= 0 ? arcade_games()[static_cast<size_t>(game)].description : kNoGameDescription;
}

std::string oExtras_Minigames::hi_score_text() const {
  // A game without an entry in the list gets no_score's value for it, not 0.
  const double best = Selected >= 0 && Selected < static_cast<int>(global::HiScoresOverall.size())
                          ? global::HiScoresOverall[static_cast<size_t>(Selected)]
                          : no_score(Selected);
  const bool timed = Selected >= 0 && Selected < kMinigameCount && arcade_games()[static_cast<size_t>(Selected)].timed;
  return "All-Time Hi-Score: " + (timed ? format_as_timer(best, true) : format_score(Selected, best));
}

void oExtras_Minigames::on_draw() {
  const double m = kListSlide * (1 - TileSize), g = kWindowSlide * (1 - TileSize);
  extras::draw_window(extras::kWindow, m, 0, 220, 360);
  extras::draw_window(extras::kTitleBar, m + 28, 4, 188, extras::kButtonSize);
  extras::draw_label(m + 33, 5, kTitle, true);

  extras::draw_window(extras::kWindow, g + 262, 28, 336, 304);
  extras::draw_window(extras::kInnerPanel, g + 268, 34, 324, 292);
  rt::draw_set_alpha(1);
  if (rt::surface_exists(global::MinigameSurface))
    rt::draw_surface_ext(global::MinigameSurface, g + kWindowX, kWindowY, kScale, kScale, 0, rt::c_white, 1);
  else
    rt::draw_sprite_ext(sTessalySoftScreen, 0, g + kWindowX, kWindowY, kScale, kScale, 0, rt::c_white, 1);

  extras::draw_window(extras::kInnerPanel, m + 4, 28, 212, 158);
  rt::draw_set_font(global::FontW97White);
  rt::draw_set_halign(rt::fa_left);
  rt::draw_set_valign(rt::fa_top);
  for (int i = 0; i < kMinigameCount; ++i) {
    const double y = kRowTop + kRowH * i;
    // The click is handled before the row's colours are chosen, so a newly started game is
    // highlighted in the same frame.
    if (clicked(m + kRowX, y, kRowW, kRowH)) start_game(i);
    const bool selected = i == Selected;
    rt::draw_set_colour(selected ? rt::c_black : rt::c_white);
    rt::draw_rectangle(m + kRowX, y, m + 213, y + kRowH, false);
    const bool open = unlocked(i);
    const int ink = !open ? kLockedGrey : selected ? rt::c_white : rt::c_black;
    const std::string label = open && i < static_cast<int>(MinigameNames.size()) ? MinigameNames[static_cast<size_t>(i)] : kLocked;
    rt::draw_text_colour(m + kTextDX, y + kTextDY, label, ink, ink, ink, ink, 1);
  }

  extras::draw_window(extras::kInnerPanel, m + 4, 188, 212, 168);
  rt::draw_set_font(global::FontW97Black);
  rt::draw_set_colour(rt::c_white);
  rt::draw_text_ext(m + kHelpX, kHelpY, help_text(), kHelpLine, kHelpWrap);
  if (Selected != -1) extras::draw_label(m + kHelpX, kScoreY, hi_score_text());

  extras::draw_back_button(m + 4, 4);
  // The surface is let go after the games are closed, and the idle picture takes its place while
  // the panels slide out.
  if (back_requested(m + 4, 4)) {
    close_to_hub();
    close_minigames();
    if (rt::surface_exists(global::MinigameSurface)) rt::surface_free(global::MinigameSurface);
    global::MinigameSurface = -1;
  }

  // A full meter stays full until the page opens again.
  if (global::CupcakeMeter < 1) global::CupcakeMeter = std::max(global::CupcakeMeter - kMeterDrain, 0.0);

  // Easing has to come before the test: a new page has TileSize 0, and with no hub, which counts
  // as active, testing first would remove it on its first draw.
  ease_open();
  if (shrunk_away()) rt::instance_destroy(this);
}

void register_minigames_page() {
  rt::register_type<oExtras_Minigames>();
}

}  // namespace game
