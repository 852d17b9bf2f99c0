// The night results and their bonus pop-ups.
#include "office/screens/night_clear.h"

#include "foundation/fonts.h"
#include "foundation/run_predicates.h"
#include "foundation/ui_functions.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "foundation/animatronic_ids.h"
#include "foundation/compositing.h"
#include "foundation/run_ids.h"
#include "foundation/save_data.h"
#include "foundation/sound_helpers.h"
#include "office/night/night_state.h"
#include "office/screens/art/night_clear_art.h"
#include "roster/animatronic_table.h"
#include "runtime/assets.h"
#include "runtime/gfx/draw.h"
#include "runtime/gfx/shader.h"
#include "runtime/gfx/sprite_registry.h"
#include "runtime/gfx/sprites.h"
#include "runtime/gfx/surface.h"
#include "runtime/gfx/text.h"
#include "runtime/math.h"
#include "runtime/world.h"

namespace game {

namespace {

// Runs the results screen on a clock in seconds, Frame, which on_post_draw advances by a sixtieth
// per call. That method starts the UI surface, draws the frozen office, fades in the 6 AM picture,
// adds the result lines, darkens the screen and finally changes room. Music is keyed to the same
// clock. The two bonus pop-ups created at the start draw onto the same surface afterwards, and
// on_gui brings the result to the screen. The frozen picture in global::Freezeframe is freed here,
// either on leaving or in on_clean_up.
const rt::SpriteRef s6AM{"s6AM"};
const rt::SoundRef sfxVevozWin{"sfxVevozWin"};
const rt::SoundRef sfxVevozWinDeluxe{"sfxVevozWinDeluxe"};
const rt::SoundRef sfxVevozWinUltimate{"sfxVevozWinUltimate"};
const rt::SoundRef mus_BossGrumwald_End{"mus_BossGrumwald_End"};
const rt::SoundRef kWinLines[] = {
    rt::SoundRef{"voc_Quillon_Win_BeginnersLuck"},       rt::SoundRef{"voc_Quillon_Win_BigBrother"},
    rt::SoundRef{"voc_Quillon_Win_GamblingRegulations"}, rt::SoundRef{"voc_Quillon_Win_GetToLeave"},
    rt::SoundRef{"voc_Quillon_Win_HarderWithoutMe"},     rt::SoundRef{"voc_Quillon_Win_NotImpressed"},
};

const rt::SoundRef sfx6AM{"sfx6AM"};  // the chime win_night starts (the office's sound)

// The office view's darkness overlay. Found by name, so this screen works (without it) before the office
// view has its art.
int darkness_sprite() {
  return rt::sprite_find("sFlashlight");
}

constexpr double kStep = 1.0 / 60;
// Half a step. Adding 1/60 repeatedly does not land exactly on a value such as 4, so timed events
// accept the frame nearest to it, which also keeps them from firing twice.
constexpr double kTolerance = 1.0 / 120;
// Seconds at which each line begins to slide in. This array and kLineY have four entries, the most
// that result_lines can return.
constexpr double kLineStarts[4] = {4.7, 5.6, 6.5, 7.4};
constexpr double kLineY[4] = {230, 250, 270, 290};

// A number with the given decimals; a value that rounds to zero shows no minus sign.
std::string fixed(double v, int decimals) {
  // Infinity and NaN would print as words, so they count as 0.
  if (!std::isfinite(v)) v = 0;
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.*f", decimals, v);
  std::string s = buf;
  // With two decimals, -0.001 prints as -0.00 and loses its sign, while -0.01 contains another
  // digit and keeps it.
  if (s[0] == '-' && s.find_first_not_of("-0.") == std::string::npos) s.erase(0, 1);
  return s;
}

// A score as a plain number: whole scores without decimals, others with two.
std::string plain_number(double v) {
  return fixed(v, std::floor(v) == v ? 0 : 2);
}

}  // namespace

// A tenth of the power left, rounded to cents: 45.67 gives 4.567 and so 4.57. Negative power gives
// 0.
double power_bonus(double power) {
  return std::max(rt::round_even(power * 0.1 * 100) / 100, 0.0);
}

// A tenth of the tokens, rounded to one decimal, so 37 gives 3.7. Unlike the power bonus it has no
// lower limit.
double token_bonus(double tokens) {
  return rt::round_even(tokens * 0.1 * 10) / 10;
}

std::string dollar_text(double amount) {
  return std::string("+$").append(fixed(amount, 2));
}

// Returns two to four lines: four on a numbered night, three on the other routes, and only power
// and tokens on the slacker route.
std::vector<oNightClear::Line> oNightClear::result_lines() {
  double power = std::max(0.0, global::Power);
  std::vector<Line> lines = {{"Power Saved:", fixed(power, 2) + "%"},
                             {"Tokens Saved:", fixed(global::Tokens, 0)}};
  if (numbered_night()) {
    // Nights count from 1 and the list from 0. The lower bound prevents an index below 0, and a
    // night beyond the end of the list counts as no deaths.
    size_t night = static_cast<size_t>(std::max(0, global::Night.number - 1));
    int deaths = night < global::Deaths.size() ? global::Deaths[night] : 0;
    lines.push_back({"Deaths:", std::to_string(deaths)});
    // Rounded once from the sum: 37 tokens and 45.67 power give 8.267, shown as $8.27.
    lines.push_back({"Performance Bonus:", std::string("$").append(fixed((global::Tokens + power) / 10, 2))});
  } else if (global::Route != route::kSlacker) {
    bool score = global::Route == route::kUltimate;
    lines.push_back({score ? "Score: " : "Time: ", score ? plain_number(global::ThisBossHiScore)
                                                         : format_as_timer(global::ThisBossHiScore, true)});
  }
  return lines;
}

// Numbered nights are tested first, so the boss test decides only among the remaining ones.
const char* oNightClear::next_room() {
  if (numbered_night()) return "MidnightCutscnes";
  return boss_fight_night() ? "Extras" : "CustomNightMenu";
}

void oNightClear::on_create() {
  rt::texturegroup_load("NightClear");                // its own pictures, before its first frame is drawn
  rt::audio_bus_clear_effect(rt::audio_bus_main, 0);  // the mask's muffler
  rt::shader_reset();
  // This screen composes itself: the world reaches the screen only through the UI surface, which its
  // post-draw starts before the pop-ups paint on it.
  rt::World::get().app_surface_auto_draw = false;
  claim_compositor(this);

  // Both amounts must be set before the pop-ups are created, because their set-up functions read
  // them.
  Bonus_Power = power_bonus(global::Power);
  Bonus_Tokens = token_bonus(global::Tokens);
  // Starts near the lower edge and rises by 32 px; the one for tokens starts near the top and
  // sinks by 32.
  rt::instance_create_depth<oScorePopup>(89, 347, -1, [this](oScorePopup* p) {
    p->TargetOffset = -32;
    p->DollarAmount = Bonus_Power;
  });
  rt::instance_create_depth<oScorePopup>(576, 13, -1, [this](oScorePopup* p) {
    p->TargetOffset = 32;
    p->DollarAmount = Bonus_Tokens;
  });

  // The size is checked before the index is used. The random number includes its upper bound,
  // hence the minus 1.
  if (global::AILevels.size() > anim::Quillon && global::AILevels[anim::Quillon] > 0) {
    const rt::SoundRef& line = kWinLines[rt::irandom(std::size(kWinLines) - 1)];
    reverb_sound(line, 0, 0, false, 3, 1, 0.05);
  }

  // play_music picks by position, so the order must stay default, night 5, night 6.
  VictoryThemes = get_guard_themes(
      {{sfxVevozWin, 0.75, false}, {sfxVevozWinDeluxe, 0.5, false}, {sfxVevozWinUltimate, 0.5, false}},
      {"theme_victory", "theme_victory_night5", "theme_victory_night6"});
}

void oNightClear::on_post_draw() {
  auto at = [this](double t) { return std::fabs(Frame - t) < kTolerance; };
  // Redirects drawing to the UI surface until the reset at the end of this method.
  initialize_ui_surface();
  rt::draw_set_alpha(1);
  rt::draw_set_colour(0xFFFFFF);
  if (rt::sprite_exists(global::Freezeframe)) rt::draw_sprite(global::Freezeframe, 0, 0, 0);
  if (int dark = darkness_sprite(); dark >= 0)
    rt::draw_sprite_ext(dark, 0, 0, 0, 1, 1, 0, 0xFFFFFF, global::Brightness);

  if (Frame < 2) {
    rt::draw_sprite_ext(s6AM, 0, 0, 0, 1, 1, 0, 0xFFFFFF, Alpha);
    // Reaches 1 after 120 frames, just as this stage ends at second 2. The next stage holds it
    // there.
    Alpha += 1.0 / 120;
  } else if (Frame < 3.5) {
    rt::draw_sprite_ext(s6AM, 0, 0, 0, 1, 1, 0, 0xFFFFFF, Alpha);
  } else {
    // Alpha now runs from 1 to 2 over 240 frames, so this layer slides from y 64 up to 0 beneath
    // the other one.
    rt::draw_sprite(s6AM, 2, 0, (2 - Alpha) * 64);
    rt::draw_sprite(s6AM, 1, 0, 0);
    draw_results();
    Alpha += 1.0 / 240;
    if (Frame >= 10.5) {
      rt::draw_set_colour(0x000000);
      // Drawn after the results so that it covers them, and gaining 1 in two seconds.
      rt::draw_set_alpha(FadeoutAlpha);
      rt::draw_rectangle(0, 0, 640, 360, false);
      rt::draw_set_colour(0xFFFFFF);
      rt::draw_set_alpha(1);
      FadeoutAlpha += 1.0 / 120;
      if (at(kLeaveAt)) {
        if (rt::sprite_exists(global::Freezeframe)) rt::sprite_delete(global::Freezeframe);
        // Cleared along with the deletion, so on_clean_up does not delete the same sprite again.
        global::Freezeframe = -1;
        rt::room_goto(next_room());
      }
    }
  }

  // The upper limit of 2 stops the sliding layer at y 0.
  Alpha = std::clamp(Alpha, 0.0, 2.0);
  Frame += kStep;
  play_music();
  rt::surface_reset_target();
}

void oNightClear::draw_results() {
  for (int k = 0; k < 4; ++k)
    if (Frame > kLineStarts[k] - kTolerance)
      LineOffsets[static_cast<size_t>(k)] -= LineOffsets[static_cast<size_t>(k)] / 5;

  std::vector<Line> lines = result_lines();
  rt::draw_set_font(global::FontW97White);
  rt::draw_set_colour(0xFFFFFF);
  // Alpha goes up to 2 for the sliding picture, but as an opacity it must stay within 1.
  rt::draw_set_alpha(std::clamp(Alpha, 0.0, 1.0));
  rt::draw_set_valign(rt::fa_top);
  for (size_t k = 0; k < lines.size(); ++k) {
    double y = kLineY[k] + LineOffsets[k];
    rt::draw_set_halign(rt::fa_left);
    rt::draw_text(200, y, lines[k].label);
    rt::draw_set_halign(rt::fa_right);
    rt::draw_text(400, y, lines[k].value);
  }
  rt::draw_set_halign(rt::fa_left);
  rt::draw_set_alpha(1);
}

void oNightClear::play_music() {
  auto at = [this](double t) { return std::fabs(Frame - t) < kTolerance; };
  // The ultimate route has its own ending: the chime begins to fade at second 1, the boss music
  // enters at 4.5, and the return keeps the victory themes out.
  if (global::Route == route::kUltimate) {
    if (at(1)) rt::audio_sound_gain(sfx6AM, 0, 4000);
    if (at(4.5)) rt::audio_play_sound(mus_BossGrumwald_End, 99, false, 1);
    return;
  }
  if (!at(4) || VictoryThemes.size() < 3) return;
  // Matches the order in which on_create listed the themes.
  size_t theme = global::Night == 5 ? 1 : global::Night == kLastNight ? 2 : 0;
  rt::audio_play_sound(VictoryThemes[theme].sound, 99, false, VictoryThemes[theme].gain);
}

void oNightClear::on_gui() {
  draw_filtered_screen();
}

void oNightClear::on_clean_up() {
  for (GuardTheme& t : VictoryThemes)
    if (t.stream) rt::audio_destroy_stream(t.sound);
  VictoryThemes.clear();
  // Left early (a restart, the console): the picture is still this screen's to free.
  if (rt::sprite_exists(global::Freezeframe)) rt::sprite_delete(global::Freezeframe);
  global::Freezeframe = -1;
  // Gives the next room the usual path from the world image to the screen, which on_create had
  // switched off.
  rt::World::get().app_surface_auto_draw = true;
}

void oScorePopup::on_post_draw() {
  set_target_to_ui();
  // Stays opaque for 45 frames, where the formula gives 1 or more and is clamped, then fades over
  // the next 45: frame 54 gives 0.8 and frame 90 gives 0.
  double alpha = 1 - std::min((Frame - 45) / 45.0, 1.0);
  rt::draw_set_font(global::FontHanddrawn);
  rt::draw_set_halign(rt::fa_center);
  rt::draw_set_valign(rt::fa_middle);
  rt::draw_text_transformed_colour(x, y + YOffset, dollar_text(DollarAmount), Size, Size, 0, 0xFFFFFF,
                                   0xFFFFFF, 0xFFFFFF, 0xFFFFFF, std::clamp(alpha, 0.0, 1.0));
  rt::draw_set_halign(rt::fa_left);
  rt::draw_set_valign(rt::fa_top);
  rt::surface_reset_target();

  // Position and size each cover a tenth of the remaining way per frame.
  YOffset += (TargetOffset - YOffset) / 10;
  Size += (1 - Size) / 10;
  // Kept last, so nothing touches the object after it is destroyed.
  if (++Frame >= kLife) rt::instance_destroy(this);
}

void register_night_clear() {
  register_night_clear_art();
  rt::register_type<oNightClear>();
  rt::register_type<oScorePopup>();
}

}  // namespace game
