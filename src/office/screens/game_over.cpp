// The game-over screen and the death-screen test object.
#include "office/screens/game_over.h"

#include <algorithm>
#include <cmath>

#include "dialogue/addons/import_media.h"
#include "dialogue/quips/tips.h"
#include "dialogue/quips/voice_lines.h"
#include "dialogue/skins/skins.h"
#include "dialogue/subtitles/subtitle_display.h"
#include "dialogue/subtitles/subtitle_table.h"
#include "foundation/animatronic_ids.h"
#include "foundation/fonts.h"
#include "foundation/input_slots.h"
#include "foundation/run_ids.h"
#include "foundation/run_predicates.h"
#include "foundation/save_data.h"
#include "foundation/sound_helpers.h"
#include "foundation/ui_functions.h"
#include "office/night/night_state.h"
#include "office/night/office_actions.h"
#include "roster/animatronic_table.h"
#include "runtime/assets.h"
#include "runtime/audio/audio.h"
#include "runtime/gfx/draw.h"
#include "runtime/gfx/sprites.h"
#include "runtime/gfx/text.h"
#include "runtime/math.h"
#include "runtime/world.h"

namespace game {

namespace {

// Runs the room shown after a death from one frame counter that on_draw advances, so drawing,
// input and timing all happen in that method. The killer stored in global::Jumpscare selects the
// picture, the tip and the spoken quip. The quip starts on draw 15, and the options take input
// from draw 121. Confirming sets ExitFrame, which freezes the choice and lets close() run on each
// draw until act() changes room or ends the game. Skin pictures and streams belong to the object
// and are released in on_clean_up.
const rt::SpriteRef sJumpscareDeathscreen{"sJumpscareDeathscreen"};
const rt::SpriteRef sNOTHING{"sNOTHING"};
const rt::SoundRef sfxNOTHING{"sfxNOTHING"};
const rt::SpriteRef sGameOverOverlay{"sGameOverOverlay"};
const rt::SoundRef sfxCamSwitch{"sfxCamSwitch"};
const rt::SoundRef sfxClick{"sfxClick"};

constexpr int kRed = rt::make_colour_rgb(255, 0, 0);
constexpr int kHeatDeathScreen = anim::JJ;  // the death screen of an ID that never kills
constexpr double kLongestNight = 359.99;
// The index is the value of SelectedOption, so this order must match the cases in act().
constexpr const char* kOptions[oGameOver::kOptionCount] = {"Retry Night", "Quit to Menu", "Quit Game"};

// The two special cases return before get_tips is asked, so the heat death always gives the same
// line.
std::string pick_tip(int killer) {
  if (killer == anim::HeatDeath) return "You passed out.";
  // The salvage boss's own tips replace those of its slot.
  static const std::vector<std::string> salvage_boss_tips = {
      "The flashlight will force Salvage to move faster.",
      "Salvage will always go for the doors after being zapped, and will typically go for the breakers "
      "after that.",
      "Wires in the vents will squeak when they first appear. Listen out for them.",
  };
  if (killer == anim::Salvage) return rt::choose(salvage_boss_tips);
  return get_tips(killer);
}

// Wraps at 600 px with 14 px between lines. Colour and alpha stay set afterwards, and on_draw
// resets them at its end.
void draw_red_text(double x, double y, const std::string& text, double alpha) {
  rt::draw_set_colour(kRed);
  rt::draw_set_alpha(alpha);
  rt::draw_text_ext(x, y, text, 14, 600);
}

}  // namespace

std::string oGameOver::time_line() {
  if (boss_fight_night()) return "Died on phase " + std::to_string(global::BossPhase);
  // A Rewind Clock bought before 1 AM can leave the clock below 0.
  double lasted = std::clamp(global::TimeOfDeath, 0.0, kLongestNight);
  return "Time Lasted: " + format_as_timer(lasted, true);
}

void oGameOver::on_create() {
  rt::texturegroup_load("DeathScreen");
  // Picked once and stored, because drawing a random tip on each frame would make the text
  // flicker.
  Tip = pick_tip(global::Jumpscare);
  if (global::Jumpscare != anim::HeatDeath && skin_folder(global::Jumpscare))
    SkinPicture = skin_sprite(sNOTHING, global::Jumpscare, {"jumpscare_deathscreen.png"}, 1, 320, 320);
  if (sprite_index < 0) sprite_index = sGameOverOverlay;
  // Keeps the overlay on a single frame.
  image_speed = 0;
  // The office composes its own screen; here the world image reaches the screen as usual.
  rt::World::get().app_surface_auto_draw = true;
  rt::audio_listener_position(0, 0, 0);
}

// The order of the steps matters: the picture comes first, the overlay over it and the texts on
// top, and the closing bars are drawn last so that they cover everything.
void oGameOver::on_draw() {
  int screen = global::Jumpscare == anim::HeatDeath ? kHeatDeathScreen : global::Jumpscare;
  if (SkinPicture >= 0)
    draw_imported_deathscreen(SkinPicture);
  else
    rt::draw_sprite(sJumpscareDeathscreen, screen, 320, 180);
  draw_self();
  rt::draw_set_font(global::FontW97White);
  rt::draw_set_halign(rt::fa_center);
  rt::draw_set_valign(rt::fa_top);
  draw_texts();
  follow_subtitles();
  // The texts are drawn with alpha 0 until here, then take 60 draws to reach 1. Input opens one
  // draw before the fade begins, so an option can be confirmed while still invisible.
  if (Frame > kChoosableAfter) Alpha = std::min(Alpha + 1.0 / 60, 1.0);
  Frame += 1;
  if (Frame > kChoosableAfter) choose_option();
  // Runs after choose_option, so a move and a confirm pressed in the same frame act on the newly
  // selected option.
  if (ExitFrame == 0 && Frame > kChoosableAfter && input_check_pressed(slot::Confirm)) confirm();
  if (Frame == kQuipFrame && global::Jumpscare != anim::HeatDeath) start_quip();
  if (ExitFrame != 0) close();
  rt::draw_set_alpha(1);
  rt::draw_set_colour(rt::c_white);
  rt::draw_set_halign(rt::fa_left);
}

void oGameOver::draw_texts() const {
  draw_red_text(320, 216, Tip, Alpha);
  draw_red_text(320, 12, time_line(), Alpha);
}

void oGameOver::follow_subtitles() {
  ShownSubtitle.clear();
  // The lists are filled by start_quip at kQuipFrame, so there is nothing to follow before that.
  if (Frame <= kQuipFrame) return;
  ShownSubtitle =
      follow_subtitle(SubtitleList, SubtitleTimingList, SubtitleEntry, SoundPlaying, subtitles_enabled());
  if (!ShownSubtitle.empty()) draw_plain_subtitle(ShownSubtitle, 320, 330, kRed);
}

void oGameOver::choose_option() {
  for (int k = 0; k < kOptionCount; ++k) {
    // An option is opaque when the scroll equals -10 times its index and vanishes 20 px from
    // there. With option 1 selected and the scroll settled at -10, option 1 sits at y 280 with
    // full alpha, while options 0 and 2 sit at 260 and 300 with half.
    double alpha = Alpha * (1 - std::abs(-10.0 * k - OptionOffset) / 20);
    if (alpha > 0) draw_red_text(320, 270 + 20 * k + OptionOffset, kOptions[k], alpha);
  }
  // Covers a fifth of the remaining way each frame: from 0 towards -10 it goes to -2, then -3.6.
  OptionOffset += (-10.0 * SelectedOption - OptionOffset) / 5;
  bool down = input_check_pressed(slot::Down), up = input_check_pressed(slot::Up);
  if (ExitFrame == 0) {
    SelectedOption += static_cast<int>(down) - static_cast<int>(up);
    // Wraps at both ends: up from 0 gives -1, which becomes 2, and down from 2 gives 3, which
    // becomes 0.
    SelectedOption = static_cast<int>(rt::imod_floor(SelectedOption, kOptionCount));
  }
  if (down) rt::audio_play_sound(sfxCamSwitch, 99, false);
  if (up) rt::audio_play_sound(sfxCamSwitch, 99, false);
}

void oGameOver::confirm() {
  // Any value but 0 locks the selection and starts close() in this same draw.
  ExitFrame = 1;
  if (SoundPlaying >= 0) rt::audio_stop_sound(SoundPlaying);
  SoundPlaying = -1;
  rt::instance_destroy_all<oSoundPlayer>();
  rt::audio_play_sound(sfxClick, 10, false);
}

void oGameOver::start_quip() {
  // A skinned killer uses the skin's own lines, even when the skin has none.
  if (skin_folder(global::Jumpscare)) return start_skin_quip();
  Sound = get_deathquip(global::Jumpscare);
  SubtitleTrack track = subtitle(Sound);
  SubtitleList = track.texts;
  SubtitleTimingList = track.starts;
  SoundPlaying = reverb_sound(Sound, 0, 0, false, 1.25);
  SubtitleEntry = 0;
}

void oGameOver::start_skin_quip() {
  std::vector<std::string> quips = skin_sound_array(global::Jumpscare, "voc_deathquip");
  SubtitleTrack track;
  // Without a skin quip the silent sound stands in, so the code below needs no special case.
  if (quips.empty()) {
    Sound = sfxNOTHING;
    track = subtitle(Sound);
  } else {
    int n = static_cast<int>(quips.size());
    const std::string& path = quips[static_cast<size_t>(
        rotating_pick(global::DeathRecord[static_cast<size_t>(global::Jumpscare)], n))];
    SkinStream = skin_stream(path);
    // SkinStream keeps the handle for on_clean_up. If the stream could not be opened, the silent
    // sound plays while the subtitles still come from the file's path.
    Sound = SkinStream >= 0 ? SkinStream : static_cast<int>(sfxNOTHING);
    track = skin_sound_subtitles(path);
  }
  SubtitleList = track.texts;
  SubtitleTimingList = track.starts;
  SoundPlaying = reverb_sound(Sound, 0, 0, false, 1.25);
  SubtitleEntry = 0;
}

void oGameOver::close() {
  rt::draw_set_colour(rt::c_black);
  rt::draw_set_alpha(1);
  // The two bars meet at y 180 when ExitDegree reaches 1. It goes 0, 0.2, 0.36, so each bar is 0,
  // 36 and then 64.8 px high, and by kActFrame the gap is far below a pixel.
  rt::draw_rectangle(0, 0, 640, 180 * ExitDegree, false);
  rt::draw_rectangle(0, 360 - 180 * ExitDegree, 640, 360, false);
  ExitDegree += (1 - ExitDegree) / 5;
  // ExitFrame moves on afterwards, so act() runs once.
  if (ExitFrame == kActFrame) act();
  ExitFrame += 1;
}

void oGameOver::act() {
  switch (SelectedOption) {
    case 0:
      // The same night again, straight into the office; a boss fight resumes at its phase.
      clear_summons();
      rt::room_goto("Office");
      break;
    case 1:
      rt::room_goto(global::Night.is_custom() ? "CustomNightMenu" : "TitleScreenMap");
      break;
    default:
      rt::game_end();
      break;
  }
}

void oGameOver::on_clean_up() {
  rt::texturegroup_unload("DeathScreen");
  if (SkinPicture >= 0) rt::sprite_delete(SkinPicture);
  SkinPicture = -1;
  // The stream is stopped before it is destroyed, and the handles are set to -1 so that a second
  // clean-up does nothing.
  if (SkinStream >= 0) {
    rt::audio_stop_sound(SkinStream);
    rt::audio_destroy_stream(SkinStream);
  }
  SkinStream = -1;
}

// ---- oDeathscreenTest ----

void oDeathscreenTest::on_draw() {
  // The column is the remainder by 10 and the row the quotient, so frame 46 lands at 288, 192.
  for (int i = 0; i < 47; ++i) rt::draw_sprite(Sprites, i, (i % 10) * 48, (i / 10) * 48);
}

void oDeathscreenTest::on_key_press(int key) {
  if (key == 'R') rt::room_restart();
}

void oDeathscreenTest::on_clean_up() {
  if (Sprites >= 0) rt::sprite_delete(Sprites);
  Sprites = -1;
}

void register_game_over() {
  rt::register_type<oGameOver>();
  rt::register_type<oDeathscreenTest>();
}

}  // namespace game
