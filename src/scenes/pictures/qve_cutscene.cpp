// The slide show's frame: the slide's current animation frame at the show's opacity, then the fade.
#include "scenes/pictures/qve_cutscene.h"

#include <algorithm>
#include <cmath>

#include "foundation/compositing.h"
#include "runtime/assets.h"
#include "runtime/gfx/sprite_registry.h"
#include "runtime/gfx/draw.h"
#include "scenes/pictures/picture_fade.h"

namespace game {

namespace {

const rt::SpriteRef sQVECutscene{"sQVECutscene"};

}  // namespace

int oQVECutscene::shown_frame() const {
  // A script may write any slide; the show stays on its eight.
  const int slide = std::clamp(CurrentSlide, 0, kSlides - 1);
  return kFramesPerSlide * slide + static_cast<int>(std::floor(Frame / kFrameLength)) % kFramesPerSlide;
}

void oQVECutscene::on_draw() {
  if (Fade > 0) {
    // The slides fill the screen whatever size their pictures are.
    const double scale = kUiWidth / std::max(1.0, static_cast<double>(rt::sprite_get_width(sQVECutscene)));
    rt::draw_sprite_ext(sQVECutscene, shown_frame(), 0, 0, scale, scale, 0, rt::c_white, std::min(Fade, 1.0));
  }
  Fade = fade_step(Fade, FadeTarget, FadeSpeed, kFadeFrames);
  Frame += 1;
}

}  // namespace game
