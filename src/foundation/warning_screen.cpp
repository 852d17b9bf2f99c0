// oWarningScreen: the launch warning, its texts and its way on to the title.
#include "foundation/warning_screen.h"

#include "foundation/art/warning_screen_art.h"
#include "foundation/fonts.h"
#include "foundation/game_manager.h"
#include "foundation/input_slots.h"
#include "foundation/settings.h"
#include "foundation/sound_helpers.h"
#include "runtime/assets.h"
#include "runtime/audio/audio.h"
#include "runtime/gfx/draw.h"
#include "runtime/gfx/sprites.h"
#include "runtime/gfx/text.h"
#include "runtime/reflect.h"
#include "runtime/world.h"

namespace global {

// Shows the launch warning and makes one game restart per launch before the texts appear. The
// first visit finds this flag empty, sets it and asks for the restart; the screen created
// afterwards finds it set, slides in and waits for Confirm to go on to the title room. Whether the
// flag holds a value is what counts, not the value itself, so a new launch has to empty it:
// storing false would still skip the restart.
std::optional<bool> GameRestarted;

}  // namespace global

namespace game {

namespace {

const rt::SpriteRef sWarningScreen{"sWarningScreen"};
const rt::SoundRef sfxClick{"sfxClick"};

// Colours here carry red in the low byte, so 255 alone is full red.
constexpr int kRed = 255;
constexpr int kWhite = 0xFFFFFF;

}  // namespace

// Both lists are static, so the returned reference stays valid after the call. Each y is the
// line's resting place, to which on_draw() adds the slide offset.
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
    // Keeps on_draw() from showing the texts or acting on Confirm if this instance is still drawn
    // before the restart happens.
    restarting_ = true;
    rt::game_restart();
  }
  rt::World::get().app_surface_auto_draw = true;
}

void oWarningScreen::on_draw() {
  if (restarting_) return;
  // One copy of the offset serves the whole frame, so the picture and the texts move together.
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
  // Alignment is shared drawing state; left centred, it would shift text drawn later by code that
  // expects left alignment.
  rt::draw_set_halign(rt::fa_left);

  // Confirm isn't held back until the slide ends, so a press during it already leaves the screen.
  if (input_check_pressed(slot::Confirm)) {
    rt::audio_play_sound(sfxClick, 10, false);
    rt::room_goto("TitleScreenMap");
    apply_settings(false);
  }
  // Each draw covers a tenth of the distance left: 480, 432, 388.8 and so on, slowing towards 0
  // without overshooting. The speed therefore depends on how often the screen is drawn.
  YOffset += (0 - YOffset) / 10;
}

void register_warning_screen() {
  rt::register_type<oWarningScreen>();
  NG_GLOBAL(GameRestarted);
  register_warning_screen_art();
}

void warning_screen_launch() {
  global::GameRestarted.reset();
}

}  // namespace game
