// PICK ME!'s gallery: the tiles unlocked by level, their growth, wobble and tilt, the scroll bar, the
// hover glow and name, the one pick, the title bar and the portrait after a right pick.
#include "minigames/screen/pick_me.h"

#include <algorithm>
#include <cmath>

#include "extras/gallery/jumpscare_test.h"
#include "foundation/animatronic_ids.h"
#include "foundation/fonts.h"
#include "foundation/run_predicates.h"
#include "foundation/ui_functions.h"
#include "office/night/office_actions.h"
#include "roster/descriptions.h"
#include "runtime/assets.h"
#include "runtime/audio/audio.h"
#include "runtime/gfx/draw.h"
#include "runtime/gfx/shader.h"
#include "runtime/gfx/sprite_registry.h"
#include "runtime/gfx/sprites.h"
#include "runtime/gfx/text.h"
#include "runtime/input.h"
#include "runtime/math.h"
#include "runtime/world.h"

namespace game {

namespace {

// Builds a random gallery, lets the player pick one tile and then folds it away. Active is the
// switch between the two halves: while it is true TileSize eases to 1 and tile_under finds tiles;
// once pick() clears it, TileSize eases back to 0 and nothing can be hovered or clicked. Drawing
// and hit testing both take their positions from place(), so the wobble, the scroll and the growth
// stay in step. The scroll offset is updated in on_draw, and the next step's click test uses it.
const rt::SpriteRef sCustomNightFaces{"sCustomNightFaces"};
const rt::SpriteRef sJumpscare{"sJumpscare"};
const rt::SpriteRef sGalleryTile{"sGalleryTile"};
const rt::SpriteRef sGalleryBar{"sGalleryBar"};
const rt::SpriteRef FB_Grumwald{"FB_Grumwald"};
const rt::ShaderRef shFlash{"shFlash"};
const rt::SoundRef sfxClick{"sfxClick"};
const rt::SoundRef sfxBitBoost{"sfxBitBoost"};
const rt::SoundRef sfxBitFail{"sfxBitFail"};

constexpr int kRows = 5;
// Indexed by the turn's level, so that must be 0 to 2. The largest count, 35 and the boss's tile,
// still fits in the 40 pickable tiles.
constexpr int kUnlockedByLevel[3] = {4, 19, 35};  // besides the boss's tile
constexpr int kTileFromAbove = 9;                 // its replay comes down from above
constexpr double kLeft = 36, kTop = 64, kShrinkShift = 24;
constexpr double kWobble = 2, kWobbleSpeed = 4, kGrow = 0.2;
constexpr double kGlow = 4;
// The scroll bar: at x -16 x TileSize, y 30, 640 x 330 over six rows of 56, a row a step.
constexpr double kViewTop = 30, kViewW = 640, kViewH = 330, kContent = 336;
// The title bar: the button, the title and the name box, from the bar's top.
constexpr double kButtonX = 4, kButtonY = 4, kTitleX = 33, kTitleY = 5;
constexpr double kNameBoxX = 456, kNameBoxY = 4, kNameBoxW = 180, kNameBoxH = 22, kNameRight = 630;
// The portrait: centred, fitted to 404 x 344 (never above its own size).
constexpr double kPortraitW = 404, kPortraitH = 344;

void play(int sound) {
  if (sound >= 0) rt::audio_play_sound(sound, 15, false);
}

}  // namespace

void oMicrogame_Extras::on_create() {
  turn_.begin(object_name());
  // The result is kept so that on_clean_up unloads the group only if this load succeeded.
  loaded_ = rt::texturegroup_load(kTextureGroup);
  UnlockedArray.fill(false);
  NamesArray = global::Descriptions;
  // Guarantees a name entry for every tile index, since the title bar looks names up by tile
  // without a check.
  NamesArray.resize(std::max<size_t>(NamesArray.size(), kTiles));
  GrumwaldTile = static_cast<int>(rt::irandom_range(0, kPickable - 1));
  UnlockedArray[static_cast<size_t>(GrumwaldTile)] = true;
  // The boss takes over the tile of whichever character has this index; draw_tiles swaps the face
  // in the same way.
  NamesArray[static_cast<size_t>(GrumwaldTile)] = {kBossName, ""};
  for (int n = 0; n < kUnlockedByLevel[turn_.level()]; ++n) {
    // The list of locked tiles is rebuilt for each draw, so no draw is wasted on a tile already
    // open and the count comes out exact.
    std::vector<int> locked;
    for (int i = 0; i < kPickable; ++i)
      if (!UnlockedArray[static_cast<size_t>(i)]) locked.push_back(i);
    UnlockedArray[static_cast<size_t>(rt::choose(locked))] = true;
  }
  Active = true;
  TileSize = 0;
}

int oMicrogame_Extras::unlocked_count() const {
  return static_cast<int>(std::count(UnlockedArray.begin(), UnlockedArray.end(), true));
}

oMicrogame_Extras::Place oMicrogame_Extras::place(int i) const {
  const int c = i % kColumns, r = i / kColumns;
  // Half a tile's side at size 0 and nothing at size 1, so a tile grows out of its own centre
  // although its position is its top-left corner.
  const double shift = kShrinkShift * (1 - TileSize);
  const double x = kTileStep * c + kLeft + shift, y = kTileStep * r + kTop + shift - YOffset;
  // The phase depends on the tile's place, so the wobble runs across the gallery as a wave. Tile
  // 23 is column 3, row 2: at full size and no scroll it rests at (204, 176), and with Timer 190
  // its phase is 0, which puts it 2 px to the right with no tilt.
  const double p = Timer - (x + y) / 2;
  return {x + kWobble * rt::dcos(p), y - kWobble * rt::dsin(p), kWobble * rt::dsin(p)};
}

int oMicrogame_Extras::tile_under(double gx, double gy) const {
  if (!Active) return -1;
  for (int i = 0; i < kTiles; ++i) {
    // A locked tile is never reported, so clicking one does not use up the pick.
    if (!UnlockedArray[static_cast<size_t>(i)]) continue;
    const Place at = place(i);
    // Tiles are 48 wide at steps of 56 and wobble by at most 2 px on an axis, so these boxes
    // cannot overlap and the first match is the only one. The tilt is ignored.
    if (gx >= at.x && gx < at.x + kTileSide && gy >= at.y && gy < at.y + kTileSide) return i;
  }
  return -1;
}

void oMicrogame_Extras::pick(int tile) {
  // Cleared before anything else, as this is what limits the turn to one pick.
  Active = false;
  play(sfxClick);
  if (tile == GrumwaldTile) {
    play(sfxBitBoost);
    turn_.decide(true);
    return;
  }
  play(sfxBitFail);
  // A tile for which is_nonlethal holds replays the boss's jumpscare instead of its own.
  const int id = is_nonlethal(tile) ? anim::PsychoFoeGrumwald : tile;
  auto* replay = rt::instance_create_depth<oJumpscareTest>(0, 0, depth - 1);
  replay->JumpscareID = id;
  replay->sprite_index = sJumpscare;
  replay->Side = 0;
  replay->SideVertical = tile == kTileFromAbove ? 1 : -1;
  turn_.decide(false);
}

void oMicrogame_Extras::on_step() {
  // Covers a fifth of the remaining way each frame: 0, 0.2, 0.36, 0.488 and so on while Active,
  // and back down the same way after the pick.
  TileSize += ((Active ? 1.0 : 0.0) - TileSize) * kGrow;
  if (Active && rt::mouse_check_button_pressed(rt::mb::left)) {
    const int tile = tile_under(rt::mouse_gui_x(), rt::mouse_gui_y());
    if (tile >= 0) pick(tile);
  }
  // Advanced after the click test, so a press is judged with the wobble phase last drawn.
  Timer = std::fmod(Timer + kWobbleSpeed * pace::speed(), 360);
  if (!Active && turn_.decided() && global::MicrogameWin) {
    const double w = std::max(1, rt::sprite_get_width(FB_Grumwald)),
                 h = std::max(1, rt::sprite_get_height(FB_Grumwald));
    // Only ever shrinks: an 808 x 344 picture gives the smallest of 1, 0.5 and 1, so it ends at
    // half size. The sizes are held to at least 1 above to keep the divisions valid.
    const double fit = std::min({1.0, kPortraitW / w, kPortraitH / h});
    PortraitSize += (fit - PortraitSize) * kGrow;
  }
}

void oMicrogame_Extras::draw_tiles() const {
  // Every base first, then every face: one sheet at a time keeps the draws in few batches.
  std::array<Place, kTiles> at;
  // Worked out once so that a tile's base and face land on exactly the same spot in both passes.
  for (int i = 0; i < kTiles; ++i) at[static_cast<size_t>(i)] = place(i);
  for (int i = 0; i < kTiles; ++i) {
    const Place& p = at[static_cast<size_t>(i)];
    const double alpha = UnlockedArray[static_cast<size_t>(i)] ? 1 : 0.5;
    rt::draw_sprite_ext(sGalleryTile, 0, p.x, p.y, TileSize, TileSize, p.tilt, rt::c_white, alpha);
  }
  for (int i = 0; i < kTiles; ++i) {
    const Place& p = at[static_cast<size_t>(i)];
    const bool unlocked = UnlockedArray[static_cast<size_t>(i)];
    const int face = i == GrumwaldTile ? anim::PsychoFoeGrumwald : i;
    // A locked face shows as a faint black silhouette.
    rt::draw_sprite_ext(sCustomNightFaces, face, p.x, p.y, TileSize, TileSize, p.tilt,
                        unlocked ? rt::c_white : rt::c_black, unlocked ? 1 : 0.25);
  }
}

void oMicrogame_Extras::draw_title_bar(int hovered) const {
  // Slides in from above with the tiles: -30 at size 0, -15 at 0.5 and 0 at full size.
  const double bar = -kBarHeight * (1 - TileSize);
  rt::draw_sprite(sGalleryBar, 0, 0, bar);
  rt::draw_sprite(sGalleryBar, 1, kButtonX, bar + kButtonY);
  rt::draw_set_font(global::FontW97Black);
  rt::draw_set_colour(rt::c_black);
  rt::draw_set_valign(rt::fa_top);
  rt::draw_set_halign(rt::fa_left);
  rt::draw_text(kTitleX, bar + kTitleY, "Character Gallery");
  rt::draw_set_colour(rt::c_white);
  rt::draw_rectangle(kNameBoxX, bar + kNameBoxY, kNameBoxX + kNameBoxW - 1, bar + kNameBoxY + kNameBoxH - 1,
                     false);
  rt::draw_set_colour(rt::c_gray);
  rt::draw_rectangle(kNameBoxX, bar + kNameBoxY, kNameBoxX + kNameBoxW - 1, bar + kNameBoxY + kNameBoxH - 1,
                     true);
  if (hovered >= 0) {
    rt::draw_set_colour(rt::c_black);
    rt::draw_set_halign(rt::fa_right);
    rt::draw_text(kNameRight, bar + kNameBoxY + 3, NamesArray[static_cast<size_t>(hovered)][0]);
    rt::draw_set_halign(rt::fa_left);
  }
  rt::draw_set_colour(rt::c_white);
}

void oMicrogame_Extras::on_draw() {
  const ScrollBar bar =
      scroll_bar(YOffset, BarDragged, -16 * TileSize, kViewTop, kViewW, kViewH, kContent, kTileStep);
  // Stored before the hover test and the tiles, so both use this frame's scroll.
  YOffset = bar.offset;
  BarDragged = bar.dragging;
  const int hovered = tile_under(rt::mouse_gui_x(), rt::mouse_gui_y());
  if (hovered >= 0) {
    const Place at = place(hovered);
    const double d = kGlow * TileSize;
    rt::shader_set(shFlash);
    // Four copies shifted diagonally by up to 4 px go down before the tiles, which then cover the
    // middle and leave a rim showing.
    for (const auto& [dx, dy] : {std::pair{-d, -d}, {d, -d}, {-d, d}, {d, d}})
      rt::draw_sprite_ext(sGalleryTile, 0, at.x + dx, at.y + dy, TileSize, TileSize, at.tilt, rt::c_white, 1);
    rt::shader_reset();
  }
  draw_tiles();
  draw_title_bar(hovered);
}

void oMicrogame_Extras::on_gui() {
  if (PortraitSize <= 0) return;
  rt::draw_sprite_ext(FB_Grumwald, 0, 320, 180, PortraitSize, PortraitSize, 0, rt::c_white, 1);
}

void oMicrogame_Extras::on_clean_up() {
  if (loaded_) rt::texturegroup_unload(kTextureGroup);
  loaded_ = false;
}

void register_pick_me() {
  rt::register_type<oMicrogame_Extras>();
}

}  // namespace game
