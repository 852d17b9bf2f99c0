// The roster tile: its buttons, the level's clamp, its drawing and its hover text.
#include "frontend/customnight/custom_night_tile.h"

#include <algorithm>

#include "foundation/fonts.h"
#include "foundation/save_data.h"
#include "foundation/ui_functions.h"
#include "frontend/custom_night_ids.h"
#include "frontend/customnight/art/custom_night_art.h"
#include "frontend/customnight/custom_night_layout.h"
#include "frontend/customnight/custom_night_menu.h"
#include "roster/animatronic_table.h"
#include "roster/descriptions.h"
#include "runtime/assets.h"
#include "runtime/audio/audio.h"
#include "runtime/gfx/draw.h"
#include "runtime/gfx/sprites.h"
#include "runtime/gfx/text.h"
#include "runtime/input.h"
#include "runtime/math.h"
#include "runtime/world.h"

namespace game {

namespace {

namespace cn = custom_night;

// Lets the player set one animatronic's level and draws its tile. A step reads the pointer against
// the tile's reference point, changes the shared entry global::AILevels[TileID], clamps it to the
// present limit, then decides whether the tile stands in front. Drawing follows that decision:
// with a menu present, on_draw() goes on only for a forward tile, and the others are drawn through
// draw_layer(). on_create() has to run first, since the hit tests and pictures are measured from
// the shifted y.
const rt::SoundRef sfxBump{"sfxBump"};
const rt::SoundRef sfxTick{"sfxTick"};
const rt::SpriteRef sTileBase{"sTileBase"};

void play(rt::SoundId s) {
  if (s >= 0) rt::audio_play_sound(s, 10, false);
}

// The pointer relative to a reference point.
struct Offset {
  double dx, dy;
};
Offset pointer_from(double x, double y) {
  return {mouse_room_x() - x, mouse_room_y() - y};
}
// The reference point lies on the line between face and strip, so the face has negative dy and the
// buttons positive. The bounds are strict: a pointer exactly on a shared edge hits neither part.
bool on_face(Offset o) {
  return o.dx > 0 && o.dx < cn::kFaceSize && o.dy > -cn::kFaceSize && o.dy < 0;
}
bool on_minus(Offset o) {
  return o.dx > 0 && o.dx < cn::kButtonW && o.dy > 0 && o.dy < cn::kButtonH;
}
bool on_plus(Offset o) {
  return o.dx > cn::kButtonW && o.dx < 2 * cn::kButtonW && o.dy > 0 && o.dy < cn::kButtonH;
}

}  // namespace

void oCustomNightTile::on_create() {
  y += cn::kFaceSize;
  sprite_index = sCustomNightTile;
  image_speed = 0;
}

// An ID outside the level list reads as 0, and set_level() ignores it, so a step on such a tile
// changes no level.
int oCustomNightTile::level() const {
  return TileID >= 0 && TileID < static_cast<int>(global::AILevels.size())
             ? global::AILevels[static_cast<size_t>(TileID)]
             : 0;
}

void oCustomNightTile::set_level(int v) {
  if (TileID >= 0 && TileID < static_cast<int>(global::AILevels.size()))
    global::AILevels[static_cast<size_t>(TileID)] = v;
}

int oCustomNightTile::limit() const {
  return cheat_on(Cheat::SPCharacters) && cn::sp_character(TileID) ? cn::kSpLimit : cn::kNormalLimit;
}

bool oCustomNightTile::usable() const {
  return cn::unlocked(TileID) && (TileID < cn::kFirstExtra || cheat_on(Cheat::ExtraCharacters));
}

// Locked tiles count as hovered too, unlike in usable(), so that hover_text() can give their
// locked text.
bool oCustomNightTile::hovered() const {
  const Offset o = pointer_from(x, y);
  return o.dx > 0 && o.dx < cn::kFaceSize && o.dy > -cn::kFaceSize && o.dy < cn::kButtonH &&
         (TileID < cn::kFirstExtra || cheat_on(Cheat::ExtraCharacters));
}

std::string oCustomNightTile::hover_text() const {
  if (!cn::unlocked(TileID)) return cn::locked_text(TileID);
  if (TileID < 0 || TileID >= static_cast<int>(global::Descriptions.size())) return "";
  const auto& d = global::Descriptions[static_cast<size_t>(TileID)];
  return d[0] + ": " + d[1];
}

void oCustomNightTile::on_step() {
  const int top = limit();
  const bool held = rt::mouse_check_button(rt::mb::left);
  const bool pressed = rt::mouse_check_button_pressed(rt::mb::left);
  image_index = 0;
  if (!usable()) {
    image_index = 3;
  } else if (!custom_night_list_open()) {
    const Offset o = pointer_from(x, y);
    // ClickFrame still holds the count from before this step: 0 on the press itself, which steps
    // through pressed. With a hold delay of 10, say, the repeats would come at 12, 14 and 16. The
    // count runs wherever the pointer is, so a long-held button dragged onto another tile repeats
    // there without a new pause.
    const bool step = pressed || (ClickFrame > cn::kHoldDelay && ClickFrame % 2 == 0);
    if (pressed && on_face(o)) {
      // Goes to the normal limit even where the SP limit applies: 0 becomes 20, and the plus
      // button takes the last step to 21.
      set_level(level() > 0 ? 0 : cn::kNormalLimit);
      play(sfxBump);
    }
    if (held && on_minus(o)) {
      image_index = 1;
      if (step && level() != 0) {
        set_level(level() - 1);
        play(sfxTick);
      }
    } else if (held && on_plus(o)) {
      image_index = 2;
      if (step && level() < top) {
        set_level(level() + 1);
        play(sfxTick);
      }
    }
  }
  ClickFrame = held ? ClickFrame + 1 : 0;
  // Runs for unusable tiles and under an open list as well; a level of 21 falls back to 20 here
  // once the SP cheat is off.
  set_level(std::clamp(level(), 0, top));
  // A hovered tile comes forward, so that its text lies over the description window.
  const oCustomNightMenu* menu = rt::instance_first<oCustomNightMenu>();
  Forward = hovered();
  if (menu) depth = Forward ? menu->hover_depth() : menu->tile_depth();
}

void oCustomNightTile::draw_layer(int layer) const {
  const double face_y = y - cn::kFaceSize;
  const bool open = cn::unlocked(TileID);
  const oCustomNightMenu* menu = rt::instance_first<oCustomNightMenu>();
  switch (layer) {
    case kStripLayer:
      rt::draw_sprite(sprite_index, image_index, x, y);
      break;
    case kCounterLayer:
      // The level itself is the frame number, which the clamp in on_step() keeps between 0 and the
      // limit.
      rt::draw_sprite(sCustomNightCounter, level(), x + 2 * cn::kButtonW, y);
      break;
    case kBaseLayer:
      rt::draw_sprite(sTileBase, open ? 0 : 1, x, face_y);
      break;
    case kActiveFaceLayer:
    case kGreyFaceLayer:
      // A tile not unlocked shows no face; the coloured one stands for a level above 0.
      if (open && menu && (level() > 0) == (layer == kActiveFaceLayer)) {
        const int faces = layer == kActiveFaceLayer ? menu->SPRITE_FaceActive : menu->SPRITE_FaceInactive;
        if (faces >= 0) rt::draw_sprite(faces, TileID, x, face_y);
      }
      break;
    default:
      break;
  }
}

void oCustomNightTile::on_draw() {
  const oCustomNightMenu* menu = rt::instance_first<oCustomNightMenu>();
  // Behind the panels the controller draws every tile, layer by layer, so that each layer's pictures
  // go out together; a tile in front draws itself.
  if (menu && !Forward) return;
  for (int layer = 0; layer < kLayers; ++layer) draw_layer(layer);
  // Asked again because without a menu a tile gets this far whether hovered or not.
  if (!hovered()) return;
  rt::draw_set_font(global::FontW97Black);
  rt::draw_set_colour(rt::c_black);
  rt::draw_set_halign(rt::fa_left);
  rt::draw_set_valign(rt::fa_top);
  rt::draw_text_ext(cn::kTextX, menu ? menu->WindowY : cn::kWindowTop, hover_text(), cn::kTextSep,
                    cn::kTextWidth);
  rt::draw_set_colour(rt::c_white);
}

}  // namespace game
