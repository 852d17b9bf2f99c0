// The held documents turning into the puppet behind the guard, and the two picture sets it owns.
#include "scenes/pictures/tillwick_reveal.h"

#include <algorithm>
#include <cmath>

#include "dialogue/addons/import_media.h"
#include "foundation/save_data.h"
#include "runtime/assets.h"
#include "runtime/gfx/draw.h"
#include "runtime/gfx/sprite_registry.h"
#include "runtime/gfx/sprites.h"
#include "runtime/math.h"
#include "scenes/pictures/picture_fade.h"

namespace game {

namespace {

// Shows one picture that turns from held documents into a puppet with the guard's back. Creation
// takes two sprite sets and clean-up deletes them. In between, each draw asks shown() what the
// current angle calls for and draws it. Only then does it step the fade, the angle and the frame
// count, so the first draw after creation still has opacity 0.
const rt::SpriteRef sTillwickHeldFile{"sTillwickHeldFile"};
const rt::SpriteRef sTillwickPuppet{"sTillwickPuppet"};

constexpr int kBuiltInGuards = 4;
constexpr double kHeldX = 224, kPuppetX = 80, kSlide = 480;
constexpr double kTurned = 180, kEdgeOn = 90, kTurnShare = 10;

}  // namespace

void oTillwickReveal::on_create() {
  GuardSprites = import_guard_sprites("Files");
  HandSprites = import_guard_sprites("HeldFiles");
}

oTillwickReveal::Shown oTillwickReveal::shown() const {
  Shown s;
  const int step = static_cast<int>(std::floor(Frame / kFrameLength)) % kHeldFrames;
  const int g = std::max(global::Guard, 0);
  if (CurDirection < kEdgeOn) {
    if (g < kBuiltInGuards) {
      s.held_sprite = sTillwickHeldFile;
      s.held_frame = step;
    } else {
      s.held_sprite = HandSprites;
      // Guard 4 at step 2 reads frame 3 * (4 - 3) + 2 = 5.
      s.held_frame = kHeldFrames * (g - 3) + step;
    }
  } else if (CurDirection > kEdgeOn) {
    s.puppet = true;
  }
  s.guard_frame = g + 1;
  return s;
}

void oTillwickReveal::on_draw() {
  const Shown s = shown();
  const double alpha = std::clamp(Fade, 0.0, 1.0);
  const int step = static_cast<int>(std::floor(Frame / kFrameLength)) % kHeldFrames;
  if (s.held_sprite >= 0) {
    rt::draw_sprite_ext(s.held_sprite, s.held_frame, kHeldX - kSlide * rt::dsin(CurDirection), 0, 1, 1, 0,
                        rt::c_white, alpha);
  } else if (s.puppet) {
    const double x = kPuppetX + kSlide * rt::dsin(CurDirection);
    rt::draw_sprite_ext(sTillwickPuppet, step, x, 0, 1, 1, 0, rt::c_white, alpha);
    if (GuardSprites >= 0) rt::draw_sprite_ext(GuardSprites, s.guard_frame, x, 0, 1, 1, 0, rt::c_white, alpha);
  }
  Fade = fade_step(Fade, FadeTarget, FadeSpeed, kFadeFrames);
  // The angle runs 0, 18, 34.2 and passes 90 on the seventh step, at about 93.9. The sine is then
  // near 1, so the pictures swap at their furthest out: the documents last drawn near x -254, the
  // puppet first near x 559.
  CurDirection += ((PuppetReveal ? kTurned : 0) - CurDirection) / kTurnShare;
  Frame += 1;
}

void oTillwickReveal::on_clean_up() {
  for (int* s : {&GuardSprites, &HandSprites}) {
    if (*s >= 0) rt::sprite_delete(*s);
    *s = -1;
  }
}

}  // namespace game
