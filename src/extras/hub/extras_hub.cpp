// The extras hub: its tables, its frame and the opening of a page.
#include "extras/hub/extras_hub.h"

#include <algorithm>
#include <cmath>

#include "extras/conceptart/concept_art_gallery.h"
#include "extras/gallery/animatronic_select.h"
#include "extras/hub/extras_page.h"
#include "extras/hub/extras_ui.h"
#include "extras/music/music_player.h"
#include "extras/pages/building_viewer_page.h"
#include "extras/pages/credits_page.h"
#include "extras/pages/minigames_page.h"
#include "extras/pages/statistics_page.h"
#include "extras/pages/trophies_page.h"
#include "extras/rematch/boss_rematch.h"
#include "foundation/animatronic_ids.h"
#include "foundation/compositing.h"
#include "foundation/fonts.h"
#include "foundation/game_manager.h"
#include "foundation/input_slots.h"
#include "foundation/music.h"
#include "foundation/save_data.h"
#include "foundation/tables.h"
#include "foundation/trophy_ids.h"
#include "foundation/ui_functions.h"
#include "runtime/assets.h"
#include "runtime/audio/audio.h"
#include "runtime/gfx/draw.h"
#include "runtime/gfx/shader.h"
#include "runtime/gfx/text.h"
#include "runtime/input.h"
#include "runtime/math.h"
#include "runtime/world.h"

namespace game {

namespace {

// One index ties the data together: tile i is record i of the tile table, frame i of
// sExtras_TopButtons and row i + 1 of the colour table, whose row 0 is the hub's own. Reordering
// one of them means reordering the others.
constexpr const char* kTileTable = "src/extras/data/extras_tiles.json";
constexpr const char* kColourTable = "src/extras/data/extras_colours.json";
constexpr const char* kBackRoom = "TitleScreenMap";
constexpr const char* kTitle = "Extras Menu";

const rt::SpriteRef sExtras_TopButtons{"sExtras_TopButtons"};
const rt::SpriteRef sExtrasBackground{"sExtrasBackground"};
const rt::ShaderRef shFlash{"shFlash"};
const rt::SoundRef musExtras{"musExtras"};
const rt::SoundRef sfxBump{"sfxBump"};
const rt::SoundRef sfxClick{"sfxClick"};

constexpr int kTileCount = 9, kColumns = 3;
// The grid: full-size columns and rows, a tile's hover box, its title's place, and how a shrinking tile
// moves toward its centre.
constexpr double kGridX = 28, kGridY = 57, kColumnStep = 200, kRowStep = 146;
// The title offset of 92 is also half a tile's width, which draw_tile uses to shrink a tile toward
// its centre.
constexpr double kTileW = 184, kTileH = 130, kTitleDX = 92, kTitleDY = 105;
constexpr double kWobble = 2, kWobbleStep = 4, kOutline = 4;
constexpr double kTitleFullAt = 50;
// The top bar and the scroll bar.
constexpr double kBarHeight = 30, kBarHidden = -30;
constexpr double kDescX = 156, kDescW = 480, kDescRight = 630;
// The content exceeds the window by 476 - 330 = 146 pixels, exactly one row step, and the scroll
// step of 73 is half a row.
constexpr double kScrollTop = 30, kScrollHeight = 330, kScrollContent = 476, kScrollStep = 73;
constexpr double kScrollBarWidth = 16;
// kGrow and kColourEase are divisors: a frame covers a fifth of the size still to go, or a
// twentieth of the colour fade.
constexpr double kGrow = 5, kEntryShrink = 0.9, kColourEase = 20, kOpenAbove = 0.5;
constexpr double kBackgroundAlpha = 0.35;
// The building viewer needs every trophy below this one; the five from it up do not count.
constexpr int kViewerTrophies = static_cast<int>(Trophy::HundredPercent);

// The order must match ExtrasTile::Shown, because the index of the name found is cast straight to
// that enum.
const tables::Names kShownNames = {"always", "boss_menu", "building_viewer"};

// The types a tile may open: the eight the hub removes, and the credits page.
std::vector<rt::TypeInfo*> tile_page_types() {
  std::vector<rt::TypeInfo*> types = extras_page_types();
  types.push_back(&oExtras_Credits::static_type());
  return types;
}

// Loaded on the first call and kept for the rest of the run, so references into the records stay
// valid.
const tables::Registry<ExtrasTile>& tile_table() {
  static const tables::Registry<ExtrasTile> tiles =
      tables::load_keyed<ExtrasTile>(kTileTable, [](tables::Row& row) {
        ExtrasTile t;
        t.title = row.text("title");
        t.desc = row.text("desc");
        t.page = row.text("page");
        const auto types = tile_page_types();
        // A name that matches no type has to be caught here: open_page would make the hub inactive
        // and then create no page to hand control back.
        if (std::none_of(types.begin(), types.end(),
                         [&](const rt::TypeInfo* p) { return p->name == t.page; }))
          row.problem("page", "\"" + t.page + "\" is not an extras page");
        const auto [x, y] = row.pair("position");
        t.x = x;
        t.y = y;
        t.nearer = row.integer("nearer", 0, 10);
        // A negative result from the name lookup is raised to 0, which is Shown::Always.
        t.shown = static_cast<ExtrasTile::Shown>(std::max(0, row.one_of("shown", kShownNames, 0)));
        return t;
      });
  return tiles;
}

const tables::Registry<ExtrasColours>& colour_table() {
  static const tables::Registry<ExtrasColours> colours =
      tables::load_keyed<ExtrasColours>(kColourTable, [](tables::Row& row) {
        ExtrasColours c;
        c.left = row.colour("left");
        c.right = row.colour("right");
        c.main = row.colour("main");
        return c;
      });
  return colours;
}

int channel(int colour, int shift) {
  return (colour >> shift) & 0xFF;
}

// Blends each 8-bit channel on its own, since blending the packed numbers would carry from one
// channel into the next. A channel going from 100 to 200 at t = 0.05 gives 105.
int mix(int a, int b, double t) {
  int out = 0;
  for (int shift : {0, 8, 16}) {
    const double v = channel(a, shift) + (channel(b, shift) - channel(a, shift)) * t;
    out |= std::clamp(static_cast<int>(std::lround(v)), 0, 255) << shift;
  }
  return out;
}

// An ID past the end of the list counts as locked; the ID must not be negative.
bool unlocked_animatronic(int id) {
  return id < static_cast<int>(global::UnlockedAnimatronics.size()) &&
         global::UnlockedAnimatronics[static_cast<size_t>(id)];
}

bool first_trophies_earned() {
  // A list too short to hold all the needed trophies counts as not earned, which also keeps the
  // range below from running past its end.
  if (static_cast<int>(global::UnlockedTrophies.size()) < kViewerTrophies) return false;
  return std::all_of(global::UnlockedTrophies.begin(), global::UnlockedTrophies.begin() + kViewerTrophies,
                     [](bool b) { return b; });
}

// A row outside the table gives the default colours, all 0, instead of an invalid read.
const ExtrasColours& colour_row(int row) {
  static const ExtrasColours none;
  const auto& rows = extras_colours();
  return row >= 0 && row < static_cast<int>(rows.size()) ? rows[static_cast<size_t>(row)] : none;
}

}  // namespace

const std::vector<ExtrasTile>& extras_tiles() {
  return tile_table().records();
}

const std::vector<ExtrasColours>& extras_colours() {
  return colour_table().records();
}

// A new page type that a tile opens belongs in this list: the tile table's check accepts names
// from it plus the credits page, and open_page clears the types in it.
const std::vector<rt::TypeInfo*>& extras_page_types() {
  static const std::vector<rt::TypeInfo*> types = {&oExtras_AnimatronicSelect::static_type(),
                                                   &oExtras_ConceptArtGallery::static_type(),
                                                   &oExtras_Minigames::static_type(),
                                                   &oExtras_Trophies::static_type(),
                                                   &oExtras_Statistics::static_type(),
                                                   &oExtras_MusicPlayer::static_type(),
                                                   &oExtras_Bosses::static_type(),
                                                   &oExtras_BuildingViewer::static_type()};
  return types;
}

void oExtras::on_create() {
  OptionTitles.clear();
  OptionDescs.clear();
  for (const ExtrasTile& t : extras_tiles()) {
    OptionTitles.push_back(t.title);
    OptionDescs.push_back(t.desc);
  }
  // Both flags are taken once, at creation; on_step and on_draw do not look at the records again.
  BossMenuUnlocked = unlocked_animatronic(anim::PsychoFoeGrumwald) || global::DevMode;
  BuildingViewerUnlocked = first_trophies_earned() || global::DevMode;
  // The stop has to come before play_music, or it would silence the music just started.
  rt::audio_stop_all();
  play_music(musExtras);
}

ExtrasColours oExtras::current_colours() const {
  const ExtrasColours &from = colour_row(PrevColor), &to = colour_row(CurColor);
  return {mix(from.left, to.left, ColorTrans), mix(from.right, to.right, ColorTrans),
          mix(from.main, to.main, ColorTrans)};
}

void oExtras::on_step() {
  // Kept for the frame's background, so the changes on_draw makes to the fade show only after the
  // next step.
  shown_ = current_colours();
}

void oExtras::on_draw_begin() {
  // An alpha left over from earlier drawing would make the gradient see-through.
  rt::draw_set_alpha(1);
  // The four colours go clockwise from the top left corner, so left, right, right, left makes a
  // purely horizontal gradient.
  rt::draw_rectangle_colour(0, 0, kUiWidth, kUiHeight, shown_.left, shown_.right, shown_.right, shown_.left,
                            false);
  rt::draw_sprite_tiled_ext(sExtrasBackground, 0, 0, 0, 1, 1, shown_.main, kBackgroundAlpha);
}

int oExtras::tiles_shown() const {
  const auto& tiles = extras_tiles();
  // draw_tile reads the table without a range check and relies on this limit.
  const int n = std::min(kTileCount, static_cast<int>(tiles.size()));
  for (int i = 0; i < n; ++i) {
    const ExtrasTile::Shown shown = tiles[static_cast<size_t>(i)].shown;
    // Stopping here also hides unlocked tiles further on, so the grid has no gap. With the first
    // locked tile at index 7 the result is 7, and tiles 0 to 6 are drawn.
    if (shown == ExtrasTile::Shown::BossMenu && !BossMenuUnlocked) return i;
    if (shown == ExtrasTile::Shown::BuildingViewer && !BuildingViewerUnlocked) return i;
  }
  return n;
}

void oExtras::draw_tile(int i) {
  const double s = TileSize;
  // The shift of half the missing size keeps the centre still. Tile 0 at size 0.5 starts at 28 +
  // 46 = 74 and is 92 wide, so its centre is at 120, as at full size.
  double tx = kGridX + kColumnStep * (i % kColumns) + kTitleDX * (1 - s);
  double ty = kGridY + kRowStep * (i / kColumns) - BarOffset + 65 * (1 - s);
  // The position sets the phase, so the tiles move as a wave: at full size each column lags its
  // left neighbour by 200 / 4 = 50 degrees. It is worked out before tx and ty take their wobble.
  const double d = rt::degtorad(Timer - (tx + ty) / 4);
  tx = std::round(tx + std::round(kWobble * std::cos(d)));
  ty = std::round(ty - std::round(kWobble * std::sin(d)));
  if (Active && mouse_in_zone(tx, ty, kTileW, kTileH)) {
    rt::shader_set(shFlash);
    // Four flashed copies on the diagonals form the outline, each round(4 x cos 45) = 3 pixels off
    // both ways at full size. The plain tile must follow, after the shader is reset, to cover
    // their middle.
    for (double a : {-45.0, 45.0, 135.0, 225.0}) {
      const double dx = std::round(kOutline * s * std::cos(rt::degtorad(a)));
      const double dy = std::round(-kOutline * s * std::sin(rt::degtorad(a)));
      rt::draw_sprite_ext(sExtras_TopButtons, i, tx + dx, ty + dy, s, s, 0, rt::c_white, 1);
    }
    rt::shader_reset();
    description_ = extras_tiles()[static_cast<size_t>(i)].desc;
    // The click clears Active inside the tile loop, so later tiles in this frame can neither light
    // up nor open a second page.
    if (rt::mouse_check_button_pressed(rt::mb::left)) open_page(i);
  }
  rt::draw_sprite_ext(sExtras_TopButtons, i, tx, ty, s, s, 0, rt::c_white, 1);
  rt::draw_set_font(global::FontW97Black);
  rt::draw_set_colour(rt::c_white);
  rt::draw_set_halign(rt::fa_center);
  rt::draw_set_valign(rt::fa_top);
  // The size only creeps toward 1, so the title snaps to its unscaled form once 50 x s rounds to
  // 50, from a size of about 0.99.
  const double scale = std::round(kTitleFullAt * s) < kTitleFullAt ? s : 1;
  rt::draw_text_transformed(tx + std::round(kTitleDX * s), ty + std::round(kTitleDY * s),
                            extras_tiles()[static_cast<size_t>(i)].title, scale, scale, 0);
  rt::draw_set_halign(rt::fa_left);
}

void oExtras::draw_top_bar() {
  // At size 0 the bar sits 30 pixels up, just above the screen, and it slides down as the tiles
  // grow.
  const double o = kBarHidden * (1 - TileSize);
  extras::draw_window(extras::kWindow, 0, o, kUiWidth, kBarHeight);
  extras::draw_label(33, o + 5, kTitle);
  extras::draw_back_button(4, o + 4);
  extras::draw_window(extras::kTitleBar, kDescX, o + 4, kDescW, extras::kButtonSize);
  if (Active && !description_.empty()) extras::draw_label_right(kDescRight, o + 5, description_, true);
}

void oExtras::take_scroll_bar() {
  // Called even while a page is open, at an x that moves to the right edge as the tiles shrink.
  // Only the results are dropped then, so the grid keeps its scroll position.
  const ScrollBar bar =
      scroll_bar(BarOffset, BarDragged, 0, kScrollTop, kUiWidth - kScrollBarWidth * TileSize, kScrollHeight,
                 kScrollContent, kScrollStep);
  if (!Active) return;
  BarOffset = bar.offset;
  BarDragged = bar.dragging;
}

void oExtras::take_back() {
  // From a start at size 0 the checks see 0, 0.2, 0.36, 0.488 and 0.59, so going back works from
  // the fifth frame. A press that closes a page therefore cannot also leave the hub while its
  // tiles are still small.
  if (!Active || TileSize <= kOpenAbove) return;
  // This offset must equal the one in draw_top_bar, or the click area would part from the drawn
  // button.
  const double o = kBarHidden * (1 - TileSize);
  if (!extras::back_button_clicked(4, o + 4) && !input_check_pressed(slot::Back)) return;
  rt::audio_stop_all();
  // Played after the stop, which would otherwise cut it off.
  rt::audio_play_sound(sfxBump, 10, false);
  rt::room_goto(kBackRoom);
}

void oExtras::on_draw() {
  // The tiles refill the description as they are drawn, so the clearing comes before them and the
  // top bar after them.
  description_.clear();
  const int shown = tiles_shown();
  for (int i = 0; i < shown; ++i) draw_tile(i);
  draw_top_bar();
  take_scroll_bar();
  take_back();
  if (Active) {
    TileSize += (1 - TileSize) / kGrow;
    // Runs once, on the first active frame after a page: the page's row becomes the start and the
    // hub's row 0 the goal. After tile 2 the fade goes from row 3 to row 0.
    if (WaitToGoBack) {
      WaitToGoBack = false;
      PrevColor = CurColor;
      CurColor = 0;
      ColorTrans = 0;
    }
  } else {
    TileSize -= TileSize / kGrow;
  }
  // At 4 degrees a frame the wobble repeats every 90 frames.
  Timer = std::fmod(Timer + kWobbleStep, 360);
  // The share falls by a tenth a frame and never reaches 0, so the bars end once their height
  // rounds to no pixels.
  if (std::round(kUiHeight / 2.0 * TransitionPercent) > 0) {
    extras::draw_closing_bars(TransitionPercent);
    TransitionPercent *= kEntryShrink;
  }
  ColorTrans += (1 - ColorTrans) / kColourEase;
}

void oExtras::open_page(int i) {
  const auto& tiles = extras_tiles();
  if (i < 0 || i >= static_cast<int>(tiles.size())) return;
  const ExtrasTile& tile = tiles[static_cast<size_t>(i)];
  Active = false;
  rt::audio_play_sound(sfxClick, 10, false);
  // The removal must precede the creation, or it would destroy the new page as well.
  for (rt::TypeInfo* t : extras_page_types()) rt::instance_destroy(*t);
  for (rt::TypeInfo* t : tile_page_types())
    if (t->name == tile.page) rt::World::get().create(*t, tile.x, tile.y, depth - tile.nearer);
  WaitToGoBack = true;
  PrevColor = 0;
  CurColor = i + 1;
  ColorTrans = 0;
}

void register_extras_hub() {
  // Calling both tables here makes them load, and their problems surface, at registration instead
  // of when the hub first opens.
  tile_table();
  colour_table();
  rt::register_type<oExtras>();
}

}  // namespace game
