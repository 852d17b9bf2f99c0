// The talk sprites' frame, run while they draw so that an actor that is not drawn stands still.
#include "dialogue/talk/talksprite.h"

#include <algorithm>
#include <cmath>

#include "dialogue/box/text_box.h"
#include "dialogue/talk/art/talksprite_art.h"
#include "foundation/compositing.h"
#include "foundation/palettes.h"
#include "freeroam/camera/camera_3d_maze.h"
#include "runtime/assets.h"
#include "runtime/gfx/draw.h"
#include "runtime/gfx/shader.h"
#include "runtime/gfx/sprites.h"
#include "runtime/gfx/surface.h"
#include "runtime/math.h"
#include "runtime/world.h"

namespace game {

namespace {

const rt::SpriteRef sNOTHING{"sNOTHING"};
const rt::SpriteRef sTalksprites_Brevin{"sTalksprites_Brevin"};

constexpr double kBounceStep = 45, kBounceEnd = 900, kBounceHeight = 10;
constexpr double kGone = -320;  // an actor leaving is destroyed left of this
constexpr double kSwing = 640;  // how far apart the two actors stand
constexpr double kBandTop = 232, kBandBottom = 361, kBandSink = 129;

double room_middle() {
  return rt::World::get().room().width / 2;
}

}  // namespace

void TalkActor::on_create() {
  BaseY = y - 8;
}

bool TalkActor::draws_on_ui() {
  return rt::instance_exists<oCamera3DMaze>() || rt::room_name() == "TitleScreenMap";
}

void TalkActor::on_post_draw() {
  if (!draws_on_ui()) return;
  set_target_to_ui();
  run_frame();
  rt::surface_reset_target();
}

bool TalkActor::move() {
  // A wobble that first dips, swings back past the rest and fades out by the ninth quarter turn.
  y = BaseY + rt::dsin(BounceFrame) * kBounceHeight / (2 * std::floor(BounceFrame / 90) + 1);
  BounceFrame = std::min(BounceFrame + kBounceStep, kBounceEnd);
  if (Enter) {
    x += (room_middle() - x) / 10;
  } else {
    x += LeaveAcceleration;
    LeaveAcceleration -= 1;
    if (x < kGone) {
      rt::instance_destroy(this);
      return false;
    }
  }
  if (Image != CurrentImage) {
    CurrentImage = Image;
    BounceFrame = 0;
  }
  return true;
}

void TalkActor::run_frame() {
  if (!move()) return;
  // While a dialogue box is open the actors take its colours, as everything drawn with it does.
  const bool recoloured = rt::instance_exists<oTextBox>();
  if (recoloured) set_recolour(text_box_palette());
  draw_actor();
  if (recoloured) rt::shader_reset();
}

// ---- the talk sprite ----

void oTalksprite::on_create() {
  TalkActor::on_create();
  // The hooded man's strip is the actor's own; a creator may have given another.
  if (sprite_index < 0) sprite_index = sTalksprites_Brevin;
  SecondarySprite = sNOTHING;
}

void oTalksprite::on_clean_up() {
  if (Sprite >= 0) rt::sprite_delete(Sprite);
  Sprite = -1;
}

void oTalksprite::on_draw() {
  if (!draws_on_ui()) draw_everything();
}

void oTalksprite::switch_chars(int image, int side) {
  CharacterSpeaking = side;
  SecondaryImage = CurrentImage;
  Image = image;
}

void oTalksprite::draw_everything() {
  run_frame();
}

void oTalksprite::draw_actor() {
  if (sprite_index >= 0) rt::draw_sprite(sprite_index, primary_frame(), x + CharOffset, y);
  if (SecondarySprite >= 0) rt::draw_sprite(SecondarySprite, secondary_frame(), x + CharOffset - kSwing, y);
  // The band sits under the box while the actor stands in the middle and sinks away as it leaves.
  rt::draw_set_colour(rt::c_black);
  rt::draw_rectangle(0, kBandTop + kBandSink * std::abs(x - 320) / 320, kUiWidth, kBandBottom, false);
  rt::draw_set_colour(rt::c_white);
  CharOffsetSpeed += 0.4 * (0.2 * (kSwing * CharacterSpeaking - CharOffset) - CharOffsetSpeed);
  CharOffset += CharOffsetSpeed;
}

// ---- the leftover test actor ----

void oTalkspriteTest::on_draw() {
  if (!draws_on_ui() && rt::room_name() == "MidnightCutscnes") run_frame();
}

void oTalkspriteTest::draw_actor() {
  if (sprite_index >= 0) rt::draw_sprite(sprite_index, CurrentImage, x, y);
}

void register_talksprites() {
  register_talksprite_art();
  // Addon dialogue scripts bring actors in, steer and remove them. Sprite stays closed to them: the actor
  // deletes that sprite when it ends, so a script could name one of the game's own.
  rt::register_type<oTalksprite>().open_to_scripts(rt::kScriptCreate, {"Image", "Enter", "SecondarySprite"});
  rt::register_type<oTalkspriteTest>();
}

}  // namespace game
