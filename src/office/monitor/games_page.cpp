// The games page: the offers, the list (read from its data file), the window and the page's texts.
#include "office/monitor/games_page.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "foundation/animatronic_ids.h"
#include "foundation/block_script.h"
#include "foundation/compositing.h"
#include "foundation/fonts.h"
#include "foundation/run_predicates.h"
#include "foundation/save_data.h"
#include "foundation/ui_functions.h"
#include "minigames/minigame_parent.h"
#include "office/monitor/cam_buttons.h"
#include "office/monitor/monitor.h"
#include "office/night/night_state.h"
#include "roster/animatronic_table.h"
#include "roster/strikers/toy_tobbin.h"
#include "run/upgrade_ids.h"
#include "runtime/assets.h"
#include "runtime/audio/audio.h"
#include "runtime/gfx/draw.h"
#include "runtime/gfx/shader.h"
#include "runtime/gfx/surface.h"
#include "runtime/gfx/text.h"
#include "runtime/math.h"
#include "runtime/world.h"

namespace game {

const char* const kNoGameDescription = "Select a game from the menu above!";

namespace {

const rt::SpriteRef sCamButtonMinigame{"sCamButtonMinigame"};
const rt::SpriteRef sTessalySoftScreen{"sTessalySoftScreen"};
const rt::SoundRef sfxCamSwitch{"sfxCamSwitch"};

// The rival who posts scores to beat.

constexpr double kListLeft = 6, kListTop = 50, kRowHeight = 13, kRowWidth = 282;
// The window is 160 by 144 game pixels drawn at double size, so it spans 320 by 288 on the
// monitor: x from 313 to 632 and y from 37 to 324, relative to the monitor origin.
constexpr double kWindowX = 313, kWindowY = 37, kWindowScale = 2;
constexpr double kScreenW = 160, kScreenH = 144;
constexpr double kTextLeft = 9, kDescriptionTop = 198, kDescriptionWrap = 294, kLineHeight = 14;
constexpr double kScoresTop = 283, kRivalLeft = 161;
// The boards found in the salvage locations, one a location, unlock games 2 to 6.
constexpr int kFirstBoardGame = minigame::ChompingWithVimsy, kBoards = 5;
// The cartridges of the upgrade table and the games they unlock.
struct Cartridge {
  Upgrade upgrade;
  minigame::MinigameIndex game;
};
// offered_games walks this table twice, once to record the permanent unlock and once to decide
// tonight's offer, so a new cartridge needs just an entry here.
constexpr Cartridge kCartridges[] = {{Upgrade::SkrindleCartridge, minigame::SkrindleTangleMania},
                                     {Upgrade::CupcakeCartridge, minigame::CupcakeClicker},
                                     {Upgrade::PixbratCartridge, minigame::GumbertsSlots}};

const std::array<ArcadeGame, kMinigameCount>& games() {
  return arcade_games();
}

// An index outside the vector reads as false, so a short or empty flag list means "not unlocked"
// and needs no resizing before it is read.
bool flag(const std::vector<bool>& flags, int i) {
  return i >= 0 && i < static_cast<int>(flags.size()) && flags[static_cast<size_t>(i)];
}

// Grows the list on demand and fills the gap with false: setting index 5 in a list of 3 gives 6
// entries with 3 and 4 still false. A negative index is ignored.
void set_flag(std::vector<bool>& flags, int i) {
  if (i < 0) return;
  if (i >= static_cast<int>(flags.size())) flags.resize(static_cast<size_t>(i) + 1, false);
  flags[static_cast<size_t>(i)] = true;
}

// A game's object is named by the game list, as a room names its objects.
rt::Instance* first_of_game(const std::string& object) {
  // An unknown type name yields null, which callers read as "not running".
  rt::TypeInfo* t = rt::find_type(object);
  return t ? rt::World::get().first(*t) : nullptr;
}

// The index is not checked here, so it must lie in 0 to kMinigameCount - 1.
bool game_running(int index) {
  return first_of_game(games()[static_cast<size_t>(index)].object) != nullptr;
}

// Leaves the colour alone; callers set it themselves and put it back to white when done.
void set_text_style(int font) {
  rt::draw_set_font(font);
  rt::draw_set_halign(rt::fa_left);
  rt::draw_set_valign(rt::fa_top);
  rt::draw_set_alpha(1);
}

// The rival's score for a game while it plays tonight, none otherwise.
std::optional<double> rival_score(int game) {
  const oToyTobbin* rival = rt::instance_first<oToyTobbin>();
  if (!rival || ai_level(anim::ToyTobbin) <= 0 || !rival->Active) return std::nullopt;
  if (game < 0 || game >= static_cast<int>(rival->TyboScores.size())) return std::nullopt;
  return rival->TyboScores[static_cast<size_t>(game)];
}

}  // namespace

// More than a query: on a numbered night it also writes SalvagedMinigames and UnlockedMinigames.
// Those writes come before the offers are read, so a board unlocked earlier is already offered in
// this same call.
std::array<bool, kMinigameCount> offered_games() {
  std::array<bool, kMinigameCount> offers{};
  // A custom night returns before the writes below and so leaves both flag lists untouched.
  if (!numbered_night()) {
    for (int g = 0; g < kMinigameCount; ++g)
      offers[static_cast<size_t>(g)] = flag(global::UnlockedMinigames, g);
    return offers;
  }
  // The boards found on earlier runs count in this one.
  for (int m = 0; m < kBoards; ++m)
    if (flag(global::UnlockedMinigames, kFirstBoardGame + m)) set_flag(global::SalvagedMinigames, m);
  // A cartridge unlocks its game for good (the records file keeps it from its next write).
  for (const Cartridge& c : kCartridges)
    if (owns_upgrade(c.upgrade)) set_flag(global::UnlockedMinigames, c.game);
  // These two need no unlock on a numbered night.
  offers[minigame::Zuravuvazed] = offers[minigame::AirAdventure] = true;
  for (int m = 0; m < kBoards; ++m)
    offers[static_cast<size_t>(kFirstBoardGame + m)] = flag(global::SalvagedMinigames, m);
  offers[minigame::GoldenZuravuvazed] = flag(global::UnlockedMinigames, minigame::GoldenZuravuvazed);
  // Here ownership in the current run decides, not the permanent flag: a cartridge game unlocked
  // in the past is not offered by this line unless its upgrade is owned now.
  for (const Cartridge& c : kCartridges) offers[static_cast<size_t>(c.game)] = owns_upgrade(c.upgrade);
  return offers;
}

void build_games_list(const oCameraUI& monitor) {
  std::array<bool, kMinigameCount> offers = offered_games();
  // Counts rows placed rather than games seen, so locked games leave no gap: with games 0, 1 and 4
  // offered, the rows stand 50, 63 and 76 below the monitor's y.
  int n = 0;
  for (int g = 0; g < kMinigameCount; ++g) {
    if (!offers[static_cast<size_t>(g)]) continue;
    auto* row = rt::instance_create_depth<oCamButtonMinigame>(monitor.x + kListLeft,
                                                              monitor.y + kListTop + kRowHeight * n, -1);
    row->MinigameID = games()[static_cast<size_t>(g)].object;
    row->Text = games()[static_cast<size_t>(g)].text;
    ++n;
  }
}

// draw_games_window paints from the same constants rather than from these globals, so the two
// agree only while the globals keep these values.
void reset_games_window() {
  global::MinigameWindowX = kWindowX;
  global::MinigameWindowY = kWindowY;
  global::MinigameWindowScale = kWindowScale;
  reset_hi_scores();
}

int running_game() {
  int found = -1;
  for (int g = 0; g < kMinigameCount; ++g)
    if (game_running(g)) found = g;
  return found;
}

std::string format_score(int game, double score) {
  if (game >= 0 && game < kMinigameCount && games()[static_cast<size_t>(game)].shown_as_time)
    return format_as_timer(score);
  // Whole scores print without decimals, and the bound keeps the cast within long long. A score of
  // 1234 gives "1234", while 12.5 goes on to "12.50" and loses its last zero to become "12.5".
  if (score == std::floor(score) && std::abs(score) < 1e15)
    return std::to_string(static_cast<long long>(score));
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.2f", score);
  std::string s = buf;
  while (!s.empty() && s.back() == '0') s.pop_back();
  return s;
}

void draw_games_window(const oCameraUI& m) {
  if (rt::surface_exists(global::MinigameSurface)) {
    // The backdrop: one pixel outside the window all round.
    rt::draw_set_colour(rt::c_black);
    rt::draw_set_alpha(1);
    // The right and bottom edges are drawn inclusively: 313 + 320 = 633 is one past the window's
    // last column, matching the one pixel taken off at the left and top.
    rt::draw_rectangle(m.x + kWindowX - 1, m.y + kWindowY - 1, m.x + kWindowX + kScreenW * kWindowScale,
                       m.y + kWindowY + kScreenH * kWindowScale, false);
    rt::draw_set_colour(rt::c_white);
    rt::draw_surface_ext(global::MinigameSurface, m.x + kWindowX, m.y + kWindowY, kWindowScale, kWindowScale,
                         0, rt::c_white, 1);
  }
  // Painted last, so the idle screen covers whatever picture the surface still holds once no game
  // runs.
  if (!minigame_running())
    rt::draw_sprite_ext(sTessalySoftScreen, 0, m.x + kWindowX, m.y + kWindowY, kWindowScale, kWindowScale, 0,
                        rt::c_white, 1);
}

GamesPageTexts games_page_texts() {
  int game = running_game();
  GamesPageTexts t;
  t.description = game >= 0 ? games()[static_cast<size_t>(game)].description : kNoGameDescription;
  // The dash stays when no game runs, when the game has no entry in HiScores, or when rival_score
  // returns nothing.
  std::string best = "-", to_beat = "-";
  if (game >= 0) {
    if (game < static_cast<int>(global::HiScores.size()))
      best = format_score(game, global::HiScores[static_cast<size_t>(game)]);
    if (std::optional<double> rival = rival_score(game)) to_beat = format_score(game, *rival);
  }
  t.high_score = "HIGH SCORE: " + best;
  t.score_to_beat = "SCORE TO BEAT: " + to_beat;
  return t;
}

void draw_games_texts(const oCameraUI& m) {
  GamesPageTexts t = games_page_texts();
  set_text_style(global::FontW97Black);
  rt::draw_set_colour(rt::c_black);
  // The scores start 85 px below the description, so six wrapped lines of 14 px (84) fit and a
  // seventh would run into them.
  rt::draw_text_ext(m.x + kTextLeft, m.y + kDescriptionTop, t.description, kLineHeight, kDescriptionWrap);
  rt::draw_text(m.x + kTextLeft, m.y + kScoresTop, t.high_score);
  rt::draw_text(m.x + kRivalLeft, m.y + kScoresTop, t.score_to_beat);
  rt::draw_set_colour(rt::c_white);
}

// ---- oCamButtonMinigame ----

void oCamButtonMinigame::on_create() {
  sprite_index = sCamButtonMinigame;
  image_speed = 0;
  // The resting place must be kept apart from y, because place_for_system moves the row off it
  // while another system is shown.
  BaseY = y;
}

bool oCamButtonMinigame::running() const {
  // MinigameID is empty until build_games_list fills it in after creation; such a row counts as
  // not running.
  return !MinigameID.empty() && first_of_game(MinigameID);
}

void oCamButtonMinigame::on_step() {
  // Runs ahead of the early returns so that the row moves even when it cannot be clicked, and so
  // that the click is tested at its current position.
  place_for_system(*this, BaseY, monitor_system::kGames);
  // The row of the running game ignores clicks, so a second click does not restart it.
  if (!global::CamUp || !system_shown(monitor_system::kGames) || !clicked_on_monitor(*this) || running())
    return;
  rt::TypeInfo* game = rt::find_type(MinigameID);
  if (!game) return;  // a game that is not part of this build
  if (sfxCamSwitch >= 0) rt::audio_play_sound(sfxCamSwitch, 10, false);
  // Comes after the type lookup, so a row without a known game leaves the current one running, and
  // before the creation, so the new game is not closed along with the old.
  close_minigames();
  rt::instance_create_layer(-256, -256, "CameraView", *game);
}

void oCamButtonMinigame::on_draw() {
  // Must be paired with the reset at the end, or later drawing would go through this shader too.
  rt::shader_set(TransparencyShader);
  // Read once so that the background, font and colour agree: white on black for the running game,
  // black on the sprite otherwise.
  bool on = running();
  if (on) {
    rt::draw_set_colour(rt::c_black);
    rt::draw_set_alpha(1);
    rt::draw_rectangle(x, y, x + kRowWidth - 1, y + kRowHeight - 1, false);
  } else {
    // Frame 1 is the highlight under the pointer; image_speed is 0, so the frame is picked here.
    rt::draw_sprite(sCamButtonMinigame, hitbox_over(*this) ? 1 : 0, x, y);
  }
  set_text_style(on ? global::FontW97White : global::FontW97Black);
  rt::draw_set_colour(on ? rt::c_white : rt::c_black);
  rt::draw_text(x + 3, y - 3, Text);
  rt::draw_set_colour(rt::c_white);
  rt::shader_reset();
}

void register_games_page() {
  rt::register_type<oCamButtonMinigame>();
}

}  // namespace game
