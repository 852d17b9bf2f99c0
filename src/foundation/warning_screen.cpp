// oWarningScreen and its background art.
#include "foundation/warning_screen.h"

#include <algorithm>
#include <cmath>

#include "foundation/fonts.h"
#include "foundation/game_manager.h"
#include "foundation/input_slots.h"
#include "foundation/settings.h"
#include "foundation/sound_helpers.h"
#include "runtime/assets.h"
#include "runtime/audio/audio.h"
#include "runtime/gfx/builtin_font.h"
#include "runtime/gfx/draw.h"
#include "runtime/gfx/placeholder.h"
#include "runtime/gfx/sprite_registry.h"
#include "runtime/gfx/sprites.h"
#include "runtime/gfx/text.h"
#include "runtime/reflect.h"
#include "runtime/world.h"

namespace global {

std::optional<bool> GameRestarted;

}  // namespace global

namespace game {

namespace {

const rt::SpriteRef sWarningScreen{"sWarningScreen"};
const rt::SoundRef sfxClick{"sfxClick"};

constexpr int kRed = 255;
constexpr int kWhite = 0xFFFFFF;

constexpr int rgb(int r, int g, int b) {
  return r | g << 8 | b << 16;
}

}  // namespace

const std::vector<WarningLine>& warning_lines(bool grumwald) {
  static const std::vector<WarningLine> warning = {
      {78,
       "While deliberately very goofy and unthreatening in tone, this game still contains plenty of rapidly "
       "flashing lights, loud noises, and, you guessed it, jumpscares! If you're prone to epilepsy or are "
       "easily "
       "frightened by cartoon bears, this game may not be for you.",
       true},
      {190,
       "Additionally, this game heavily relies on audio cues. It's highly recommended you wear a good pair "
       "of "
       "stereo headphones or earbuds before playing.",
       true},
      {270, "If you accept these terms and conditions, press space to proceed.", true},
      {319, "Thank you! -Management", false},
  };
  static const std::vector<WarningLine> threat = {
      {78, "If you keep trying, I'll just keep killing you.", true},
      {319, "Don't be a hero. -Your Pal, Grumwald", false},
  };
  return grumwald ? threat : warning;
}

void oWarningScreen::on_create() {
  load_audio_groups();
  YOffset = 480;
  if (!global::GameRestarted) {
    // Once per launch: every instance, the manager too, is made again from the first room; the flag is
    // a global, so the second visit finds it.
    global::GameRestarted = true;
    restarting_ = true;
    rt::game_restart();
  }
  rt::World::get().app_surface_auto_draw = true;
}

void oWarningScreen::on_draw() {
  if (restarting_) return;
  const double y = YOffset;
  rt::draw_sprite(sWarningScreen, 0, 320, 360 + y);
  rt::draw_set_halign(rt::fa_center);
  rt::draw_set_font(global::FontHanddrawn);
  rt::draw_set_colour(kRed);
  rt::draw_text(320, 40 + y, "BEAR IN MIND!");
  rt::draw_set_font(global::FontW97Black);
  rt::draw_set_colour(kWhite);
  for (const WarningLine& line : warning_lines(global::GrumwaldMode)) {
    if (line.wrapped) {
      rt::draw_text_ext(320, line.y + y, line.text, kWarningLineSeparation, kWarningWrapWidth);
    } else {
      rt::draw_text(320, line.y + y, line.text);
    }
  }
  rt::draw_set_halign(rt::fa_left);

  if (input_check_pressed(slot::Confirm)) {
    rt::audio_play_sound(sfxClick, 10, false);
    rt::room_goto("TitleScreenMap");
    apply_settings(false);
  }
  YOffset += (0 - YOffset) / 10;
}

std::vector<rt::gfx::Image> make_warning_background(const rt::SpriteInfo& info) {
  using rt::gfx::rgba;
  rt::gfx::Image img(info.width, info.height, rgba(rgb(22, 24, 32)));
  // A dim wall, darker towards the edges.
  for (int yy = 0; yy < img.h; ++yy)
    for (int xx = 0; xx < img.w; ++xx) {
      double dx = (xx - img.w / 2.0) / (img.w / 2.0), dy = (yy - img.h / 2.0) / (img.h / 2.0);
      double f = std::max(0.45, 1.0 - 0.35 * (dx * dx + dy * dy));
      img.at(xx, yy) =
          rgba(rgb(static_cast<int>(30 * f), static_cast<int>(32 * f), static_cast<int>(44 * f)));
    }
  // Hazard stripes along the top and the bottom.
  for (int band : {0, img.h - 10})
    for (int yy = band; yy < band + 10; ++yy)
      for (int xx = 0; xx < img.w; ++xx)
        img.at(xx, yy) = rgba(((xx + yy) / 10) % 2 ? rgb(18, 18, 18) : rgb(232, 184, 24));
  // The notice: a cream sheet with a shadow, a rim and two strips of tape.
  const int left = 184, top = 22, w = 272, h = 324;
  img.fill_rect(left + 5, top + 5, w, h, rgba(rgb(8, 8, 12)));
  img.fill_rect(left, top, w, h, rgba(rgb(176, 164, 140)));
  img.fill_rect(left + 1, top + 1, w - 2, h - 2, rgba(rgb(242, 234, 216)));
  img.fill_rect(left + 12, top + 36, w - 24, 1, rgba(rgb(228, 170, 160)));
  for (int tx : {left - 10, left + w - 38}) img.fill_rect(tx, top - 6, 48, 14, rgba(rgb(214, 204, 170)));
  // Its name, small, as every placeholder shows it.
  rt::gfx::builtin_font::draw_text(img, 6, img.h - 24, rt::gfx::short_name(info.name),
                                   rgba(rgb(90, 96, 116)));
  return {img};
}

void register_warning_screen() {
  rt::register_type<oWarningScreen>().field("YOffset", &oWarningScreen::YOffset);
  rt::reflect::global("GameRestarted", global::GameRestarted);
  rt::sprite_set_generated_art("sWarningScreen", make_warning_background);
}

void warning_screen_launch() {
  global::GameRestarted.reset();
}

}  // namespace game
