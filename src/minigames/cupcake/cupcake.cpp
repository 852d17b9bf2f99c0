// A frame of Cupcake Clicker and of MAX OUT!: the texts, the click, the burst's flight, the blinking
// face and the meter along the bottom edge.
#include "minigames/cupcake/cupcake.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "foundation/input_slots.h"
#include "foundation/save_data.h"
#include "foundation/trophies.h"
#include "foundation/ui_functions.h"
#include "office/night/night_state.h"
#include "office/night/office_actions.h"
#include "runtime/assets.h"
#include "runtime/audio/audio.h"
#include "runtime/gfx/draw.h"
#include "runtime/gfx/text.h"
#include "runtime/input.h"
#include "runtime/math.h"

namespace game {

namespace {

// Draws and plays a clicking game in one pass per frame: play_frame takes the click, moves the
// meter, flies the burst, picks the face and draws the result. The meter is reached only through
// the virtual meter(), so the same code fills the global one or the microgame's own. A click that
// fills it calls filled(), which starts the burst, and from then on a full meter refuses clicks.
// The order matters: the score is counted before score_click judges it, and drain runs after the
// fill is tested, so it cannot undo a winning click.
constexpr double kCentreX = 80, kCentreY = 72, kBarTop = 140;
constexpr double kClickShake = 5, kShakeFade = 0.9;
// The burst: an upward jump, then a spin, a shrink and a fall each frame.
constexpr double kBurstJump = -6, kSpin = 15, kShrink = 0.9, kFall = 0.3;
constexpr int kClicksPerToken = 5;
// Frames to the first blink, between blinks, and of each blink step.
constexpr int kFirstBlinkLow = 60, kFirstBlinkHigh = 120, kBlinkLow = 60, kBlinkHigh = 240, kBlinkStep = 5;
constexpr double kMicroDrain = 0.002;
// A full meter is 1, within the rounding of thirty thirtieths.
constexpr double kFull = 1 - 1e-9;

const rt::SpriteRef sCC_Cupcake{"sCC_Cupcake"};
const rt::SoundRef sfxBitCrunch{"sfxBitCrunch"};
const rt::SoundRef sfxBitExplosion{"sfxBitExplosion"};

void play(int sound) {
  if (sound >= 0) rt::audio_play_sound(sound, 10, false);
}

}  // namespace

// ---- oMinigame_CupcakeClicker ----

void oMinigame_CupcakeClicker::on_create() {
  // Size 0 keeps the cupcake undrawn, since shrinking multiplies it and 0 stays 0.
  CupcakeSize = meter() >= kFull ? 0 : 1;
  BlinkFrame = static_cast<int>(rt::irandom_range(kFirstBlinkLow, kFirstBlinkHigh));
}

double& oMinigame_CupcakeClicker::meter() {
  return global::CupcakeMeter;
}

bool oMinigame_CupcakeClicker::clicked() const {
  return (rt::mouse_check_button_pressed(rt::mb::left) && mouse_in_minigame_window()) ||
         input_check_pressed(slot::Confirm);
}

void oMinigame_CupcakeClicker::score_click() {
  // The click is already counted, so Score is at least 1 here and the first token comes at 5, not
  // at 0.
  if (Score % kClicksPerToken == 0) {
    add_tokens(1);
    count_game_tokens(minigame::CupcakeClicker, 1);
  }
  raise_score(global::HiScores, minigame::CupcakeClicker, Score);
  raise_score(global::HiScoresOverall, minigame::CupcakeClicker, Score);
}

void oMinigame_CupcakeClicker::filled() {
  play(sfxBitExplosion);
  CupcakeYSpeed = kBurstJump;
  get_trophy(Trophy::DestroyTheCupcake);
}

void oMinigame_CupcakeClicker::draw_texts() const {
  rt::draw_set_valign(rt::fa_top);
  rt::draw_set_halign(rt::fa_left);
  draw_handheld_text(2, 2, std::to_string(Score), kHandheldLightest);
  rt::draw_set_halign(rt::fa_right);
  // Whole division gives the tokens earned so far: 14 clicks show 2.
  draw_handheld_text(158, 2, std::to_string(Score / kClicksPerToken), kHandheldLightest);
  rt::draw_set_halign(rt::fa_left);
}

void oMinigame_CupcakeClicker::step_face() {
  face_ = 0;
  if (AnimFrame > BlinkFrame) {
    // Each step lasts 5 frames, and steps 0 to 4 count from the blink's start. Frames 5 to 9 show
    // face 1, 10 to 14 face 2 and 15 to 19 face 1 again; at 20 the next start is set, measured
    // from the old start.
    int b = (AnimFrame - BlinkFrame) / kBlinkStep;
    if (b >= 4)
      BlinkFrame += static_cast<int>(rt::irandom_range(kBlinkLow, kBlinkHigh));
    else
      face_ = 2 - std::abs(b - 2);
  }
  // Overrides the blink. A shake of 5 losing a tenth a frame rounds to at least 1 for 22 frames,
  // the click's own included.
  if (std::round(Shake) > 0 || meter() >= kFull) face_ = 3;
}

void oMinigame_CupcakeClicker::play_frame() {
  rt::draw_set_alpha(1);
  rt::draw_set_colour(kHandheldDarkest);
  rt::draw_rectangle(0, 0, kMinigameScreenWidth - 1, kMinigameScreenHeight - 1, false);
  draw_texts();
  // A pause refuses only the click; the burst, the blink and the fading shake go on.
  const bool paused = office_pauses_minigames();
  if (clicked() && !paused && meter() < kFull) {
    Shake = kClickShake;
    play(sfxBitCrunch);
    ++Score;
    score_click();
    meter() = std::min(meter() + click_fill(), 1.0);
    if (meter() >= kFull) {
      // Thirty additions of 1/30 may stop a hair short of 1, so the sum is set to exactly 1.
      meter() = 1;
      filled();
    }
  }
  drain();
  if (meter() >= kFull) {
    CupcakeAngle += kSpin;
    // The speed changes before the position does, so the first step up is 5.7 pixels. The rise
    // ends after 20 frames, 57 pixels up, with the cupcake at about an eighth of its size.
    CupcakeSize *= kShrink;
    CupcakeYSpeed += kFall;
  }
  // Runs in every frame, but the speed stays 0 until filled() sets it.
  CupcakeY += CupcakeYSpeed;
  step_face();
  const long long jitter = std::lround(Shake);
  const double dx = static_cast<double>(rt::irandom_range(-jitter, jitter));
  const double dy = static_cast<double>(rt::irandom_range(-jitter, jitter));
  rt::draw_set_colour(rt::c_white);
  if (CupcakeSize > 0)
    rt::draw_sprite_ext(sCC_Cupcake, face_, kCentreX + dx, kCentreY + CupcakeY + dy, CupcakeSize, CupcakeSize,
                        CupcakeAngle, rt::c_white, 1);
  // An empty meter is skipped because its right edge would lie at -1.
  if (meter() > 0) {
    rt::draw_set_colour(kHandheldLightest);
    rt::draw_rectangle(0, kBarTop, kMinigameScreenWidth * meter() - 1, kMinigameScreenHeight - 1, false);
  }
  rt::draw_set_colour(rt::c_white);
  Shake -= Shake / 10;
  ++AnimFrame;
}

void oMinigame_CupcakeClicker::on_draw() {
  draw_on_minigame_screen([this] { play_frame(); });
}

// ---- oMicrogame_CupcakeClicker ----

void oMicrogame_CupcakeClicker::on_create() {
  turn_.begin(object_name());
  // Emptied before the base's on_create, which reads the meter to choose the cupcake's size.
  CupcakeMeter = 0;
  oMinigame_CupcakeClicker::on_create();
}

bool oMicrogame_CupcakeClicker::clicked() const {
  return rt::mouse_check_button_pressed(rt::mb::left) && mouse_in_minigame_window();
}

// Pays the token but neither adds it to the game's count nor raises a record.
void oMicrogame_CupcakeClicker::score_click() {
  if (Score % kClicksPerToken == 0) add_tokens(1);
}

void oMicrogame_CupcakeClicker::filled() {
  play(sfxBitExplosion);
  CupcakeYSpeed = kBurstJump;
  turn_.decide(true);
}

void oMicrogame_CupcakeClicker::drain() {
  // A full meter no longer drains, so the burst plays to its end. A click's tenth lasts 50 frames,
  // and even a click in every frame needs eleven: the tenth reaches only 0.982, as nine drains
  // have come between.
  if (CupcakeMeter < kFull) CupcakeMeter = std::max(CupcakeMeter - kMicroDrain, 0.0);
}

void register_cupcake() {
  rt::register_type<oMinigame_CupcakeClicker>();
  rt::register_type<oMicrogame_CupcakeClicker>();
}

}  // namespace game
