// The character gallery's grid: its lists at opening, its tiles, top bar and hand-over to the viewer.
#include "extras/gallery/animatronic_select.h"

#include <cmath>

#include "dialogue/addons/import_media.h"
#include "extras/gallery/animatronic_gallery.h"
#include "extras/gallery/gallery_database.h"
#include "extras/hub/extras_ui.h"
#include "foundation/animatronic_ids.h"
#include "foundation/game_manager.h"
#include "foundation/guard_folders.h"
#include "foundation/save_data.h"
#include "foundation/trophy_ids.h"
#include "foundation/ui_functions.h"
#include "roster/descriptions.h"
#include "runtime/assets.h"
#include "runtime/audio/audio.h"
#include "runtime/gfx/draw.h"
#include "runtime/gfx/shader.h"
#include "runtime/gfx/sprite_registry.h"
#include "runtime/gfx/sprites.h"
#include "runtime/input.h"
#include "runtime/math.h"
#include "runtime/world.h"

namespace game {

namespace {

// Shows the characters as one grid of swaying tiles and opens the viewer on the one clicked.
// on_create builds its lists in a single index order, built-in animatronics, three bonus
// characters, then addon guards, and that index picks the name, face, unlock flag and viewer entry
// alike. Placement closes the gaps left by hidden bonus characters, and the row count for
// scrolling has to agree with it. TileSize drives the opening and closing motion of tiles and bar,
// and Active keeps the grid from reacting while the viewer is open.
constexpr const char* kTitle = "Character Gallery";
constexpr const char* kPortraitGroup = "Renders";
constexpr double kPortraitBudgetMs = 2;
// In the same order as the three bonus flags on_create appends; the grid shows the first string of
// a pair.
const std::array<std::string, 2> kBonusNames[] = {
    {"The Fan", "N/A"}, {"Ebbert Tessaly", "N/A"}, {"Marvane Crowle", "N/A"}};

const rt::SpriteRef sTileBase{"sTileBase"};
const rt::SpriteRef sExtrasNotification{"sExtrasNotification"};
const rt::ShaderRef shFlash{"shFlash"};
const rt::SoundRef sfxClick{"sfxClick"};

constexpr int kColumns = 10;
// Trophies 0 to 41 earn Ebbert's page.
constexpr int kEbbertTrophies = static_cast<int>(Trophy::EveryEndingOnLunatic) + 1;
// The grid: cells of 56 from (36, 64), shrinking toward their centres; tiles of 48.
constexpr double kCell = 56, kLeft = 36, kTop = 64, kShrinkShift = 24, kTile = 48;
// In degrees per frame: a full wobble takes 90 frames.
constexpr double kWobble = 2, kWobbleStep = 4, kOutline = 4;
// The scroll bar over the screen below the top bar, sliding in from the right edge.
constexpr double kViewTop = 30, kViewW = 640, kViewH = 330, kScrollBarW = 16;
// The top bar, sliding down from above.
constexpr double kBarH = 30, kBackX = 4, kBackY = 4, kTitleX = 33, kTitleY = 5;
constexpr double kLabelX = 456, kLabelY = 4, kLabelW = 180, kLabelRight = 630;
// Where the viewer opens, and how much nearer than the grid.
constexpr double kViewerX = -240;

// An index outside the list reads as false, so a shorter saved list means locked or not new
// instead of a bad access.
bool flag_at(const std::vector<bool>& v, int i) {
  return i >= 0 && i < static_cast<int>(v.size()) && v[static_cast<size_t>(i)];
}

bool still_new(int i) {
  return flag_at(global::ExtrasNotifs.AnimatronicsNotifs, i);
}

}  // namespace

void oExtras_AnimatronicSelect::on_create() {
  portraits_ready_ = rt::texturegroup_load_within(kPortraitGroup, kPortraitBudgetMs);
  Timer = 0;
  YOffset = 0;
  BarDragged = false;
  Active = true;
  TileSize = 0;
  import_extras();  // a damaged extras_info.txt is reported as the grid opens
  TileIcons = import_guard_sprites("GalleryFaces");
  const auto& trophies = global::UnlockedTrophies;
  IncludeFan = flag_at(trophies, static_cast<int>(Trophy::CompleteGallery)) || global::DevMode;
  // The count has to reach all 42 trophies; one missing keeps the page hidden unless DevMode is
  // on.
  IncludeEbbert = count_up(trophies, true, kEbbertTrophies) == kEbbertTrophies || global::DevMode;
  IncludeMarvane = flag_at(trophies, static_cast<int>(Trophy::EveryChallenge)) || global::DevMode;
  UnlockedArray.assign(anim::kCount, false);
  for (int i = 0; i < anim::kCount; ++i)
    UnlockedArray[static_cast<size_t>(i)] = flag_at(global::UnlockedAnimatronics, i);
  UnlockedArray.push_back(IncludeFan);
  UnlockedArray.push_back(IncludeEbbert);
  UnlockedArray.push_back(IncludeMarvane);
  // Addon guards have no unlock condition and are open from the start.
  for (int k = kBuiltInGuardCount; k < global::GuardAmount; ++k) UnlockedArray.push_back(true);
  NamesArray = global::Descriptions;
  // Brought to exactly kCount, so the bonus names land on their own indices however many
  // descriptions there are.
  NamesArray.resize(anim::kCount);
  for (const auto& bonus : kBonusNames) NamesArray.push_back(bonus);
  for (const std::string& folder : get_folders()) NamesArray.push_back({folder, "N/A"});
  // The flags add 0 or 1 each, giving 72 with all three. Above this number the grid draws no badge
  // and the viewer clears none.
  VanillaNum = 69 + IncludeFan + IncludeEbbert + IncludeMarvane;
}

void oExtras_AnimatronicSelect::on_clean_up() {
  rt::texturegroup_unload(kPortraitGroup);
  // The face strip was made by on_create for this instance and is owned by it.
  if (rt::sprite_exists(TileIcons)) rt::sprite_delete(TileIcons);
  TileIcons = -1;
}

int oExtras_AnimatronicSelect::rows() const {
  int shown = static_cast<int>(UnlockedArray.size());
  // A hidden bonus takes no cell and is subtracted; locked built-in characters still take theirs.
  // With 73 flags and two bonuses hidden, 71 tiles need eight rows.
  for (int b = gallery::kFan; b <= gallery::kMarvane; ++b) shown -= !flag_at(UnlockedArray, b);
  return (shown + kColumns - 1) / kColumns;
}

double oExtras_AnimatronicSelect::content_height() const {
  // One row more than is filled leaves room below the last tiles: eight rows give 504 pixels.
  return kCell * (rows() + 1);
}

// Gives the top left corner of a tile, or false with x and y untouched when the index is out of
// range or a bonus is hidden. Place 23 is column 3 of row 2, at (204, 176) when fully open and
// unscrolled.
bool oExtras_AnimatronicSelect::cell_of(int i, double& x, double& y) const {
  if (i < 0 || i >= static_cast<int>(UnlockedArray.size())) return false;
  if (i >= anim::kCount && !flag_at(UnlockedArray, i)) return false;
  int place = i;
  // Counts only the hidden bonuses before this index, so with two hidden an addon guard moves up
  // two places.
  for (int b = gallery::kFan; b < i && b <= gallery::kMarvane; ++b) place -= !flag_at(UnlockedArray, b);
  // Half of what the tile has lost in size, which keeps it centred: at TileSize 0.5 a 24-pixel
  // tile is moved in by 12.
  const double shift = kShrinkShift * (1 - TileSize);
  x = kCell * (place % kColumns) + kLeft + shift;
  y = kCell * (place / kColumns) + kTop + shift - YOffset;
  return true;
}

void oExtras_AnimatronicSelect::open_entry(int i) {
  Active = false;
  auto* viewer = rt::instance_create_depth<oExtras_AnimatronicGallery>(kViewerX, 0, depth - 1);
  // Must follow the creation, because the viewer's on_create sets CurrentChar to 0.
  viewer->CurrentChar = i;
  viewer->UnlockedArray = UnlockedArray;
  rt::audio_play_sound(sfxClick, 10, false);
}

void oExtras_AnimatronicSelect::draw_top_bar() {
  // From -30, just above the screen, at TileSize 0 down to 0 when fully open.
  const double o = -kBarH * (1 - TileSize);
  extras::draw_window(extras::kWindow, 0, o, kViewW, kBarH);
  extras::draw_back_button(kBackX, o + kBackY);
  extras::draw_label(kTitleX, o + kTitleY, kTitle);
  extras::draw_window(extras::kTitleBar, kLabelX, o + kLabelY, kLabelW, extras::kButtonSize);
  if (!label_.empty()) extras::draw_label_right(kLabelRight, o + kTitleY, label_, true);
}

void oExtras_AnimatronicSelect::on_draw() {
  // The portraits are made a few milliseconds a frame while the grid is open, so opening it never stalls.
  if (!portraits_ready_) portraits_ready_ = rt::texturegroup_load_within(kPortraitGroup, kPortraitBudgetMs);
  ease_open();
  const ScrollBar bar = scroll_bar(YOffset, BarDragged, -kScrollBarW * TileSize, kViewTop, kViewW, kViewH,
                                   content_height(), kCell);
  // Taken over before the tiles are placed, so they use this frame's scrolling.
  YOffset = bar.offset;
  BarDragged = bar.dragging;

  // Where every shown tile stands this frame; bases, faces and badges then go in one pass each, so the
  // grid takes a few batches rather than three per tile (the tiles never overlap).
  struct Tile {
    int i;
    double x, y, angle;
    bool open;
  };
  std::vector<Tile> tiles;
  tiles.reserve(UnlockedArray.size());
  // Emptied each frame, so the name goes away once the mouse leaves the tiles.
  label_.clear();
  int picked = -1;
  for (int i = 0; i < static_cast<int>(UnlockedArray.size()); ++i) {
    double x = 0, y = 0;
    if (!cell_of(i, x, y)) continue;
    // The phase follows the diagonal, so the wobble runs across the grid as a wave: the next tile
    // to the right is 28 degrees behind.
    const double d = Timer - (x + y) / 2;
    Tile t{i, x + kWobble * rt::dcos(d), y - kWobble * rt::dsin(d), kWobble * rt::dsin(d),
           flag_at(UnlockedArray, i)};
    if (t.open && Active && mouse_in_zone(t.x, t.y, kTile, kTile)) {
      rt::shader_set(shFlash);
      const double o = kOutline * TileSize;
      // Four white copies shifted to the corners form the outline. They're drawn before the base
      // pass, so the tile itself covers their middle.
      for (const auto& [dx, dy] : {std::pair{-o, -o}, {o, -o}, {-o, o}, {o, o}})
        rt::draw_sprite_ext(sTileBase, 0, std::round(t.x + dx), std::round(t.y + dy), TileSize, TileSize,
                            t.angle, rt::c_white, 1);
      rt::shader_reset();
      if (i < static_cast<int>(NamesArray.size())) label_ = NamesArray[static_cast<size_t>(i)][0];
      // Only noted here; opening at once would clear Active halfway through the loop.
      if (rt::mouse_check_button_pressed(rt::mb::left)) picked = i;
    }
    tiles.push_back(t);
  }
  for (const Tile& t : tiles)
    rt::draw_sprite_ext(sTileBase, 0, t.x, t.y, TileSize, TileSize, t.angle, rt::c_white, t.open ? 1 : 0.5);
  for (const Tile& t : tiles)
    if (t.open) rt::draw_sprite_ext(TileIcons, t.i, t.x, t.y, TileSize, TileSize, t.angle, rt::c_white, 1);
  // Locked faces become faint black silhouettes. They have a pass of their own so the shader is
  // switched once, not for each tile.
  rt::shader_set(shFlash);
  for (const Tile& t : tiles)
    if (!t.open)
      rt::draw_sprite_ext(TileIcons, t.i, t.x, t.y, TileSize, TileSize, t.angle, rt::c_black, 0.25);
  rt::shader_reset();
  for (const Tile& t : tiles)
    if (t.open && t.i <= VanillaNum && still_new(t.i))
      rt::draw_sprite_ext(sExtrasNotification, 0, t.x, t.y, TileSize, TileSize, t.angle, rt::c_white, 1);
  if (picked >= 0) open_entry(picked);

  // Wraps at a full circle, where sine and cosine repeat, so the wobble doesn't jump.
  Timer = std::fmod(Timer + kWobbleStep, 360);
  draw_top_bar();
  // Tested at the same sliding height at which draw_top_bar puts the button.
  if (back_requested(kBackX, -kBarH * (1 - TileSize) + kBackY)) close_to_hub();
  // Comes last, once nothing else in the frame needs the instance.
  if (shrunk_away()) rt::instance_destroy(this);
}

void register_animatronic_select() {
  rt::register_type<oExtras_AnimatronicSelect>();
}

}  // namespace game
