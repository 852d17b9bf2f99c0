// Coffee's paddle duel, run and painted on the UI surface once a frame.
#include "roster/onetimers/coffee.h"

#include <algorithm>
#include <cmath>

#include "foundation/compositing.h"
#include "foundation/type_links.h"
#include "office/night/night_state.h"
#include "roster/nuisances/pippit.h"
#include "roster/stage/skarvo.h"
#include "runtime/assets.h"
#include "runtime/audio/audio.h"
#include "runtime/gfx/draw.h"
#include "runtime/gfx/surface.h"
#include "runtime/input.h"
#include "runtime/math.h"
#include "runtime/world.h"

namespace game {

namespace {

// Runs a duel in which the pointer is the guard's paddle. Once the night's timer reaches
// ActivationTime, tick counts down three seconds, launches the ball and then calls rally each
// frame to move ball and opponent. When the ball leaves the screen, end_duel sets Cleared, which
// stops the rally and fades the pieces out, and cuts the power if the guard missed. post_draw_art
// paints from the same positions.
const rt::SpriteRef sCoffee{"sCoffee"};
const rt::SpriteRef sCoffeeGrid{"sCoffeeGrid"};
const rt::SoundRef sfxCoffeeWarning{"sfxCoffeeWarning"};
const rt::SoundRef sfxCoffeeBounce{"sfxCoffeeBounce"};
const rt::SoundRef sfxBitExplosion{"sfxBitExplosion"};

constexpr int kChallengeLevel = 21;
constexpr double kChallengeStart = 240;     // 4 AM: the challenge's night starts here
constexpr double kPippitQuietUntil = 290;   // 4:50 AM
constexpr double kChallengeWinAfter = 355;  // 5:55 AM
constexpr double kSkarvoWaits = 344;        // Skarvo's waiting counter after a lost challenge duel
constexpr long kCountdownFrames = 180;
constexpr double kPiece = 96, kHalf = 48;  // a piece's frame and its middle row

}  // namespace

void oCoffee::reset() {
  ActivationTime = static_cast<double>(rt::irandom_range(5, 270));
  Frame = -3;
  frames_ = 0;
}

bool oCoffee::completed() const {
  // At the challenge level the returns alone are not enough: the opponent keeps playing until the
  // timer is past 355.
  return Rallies >= by_level(2, 8) && (AI != kChallengeLevel || global::Timer > kChallengeWinAfter);
}

void oCoffee::bounce(bool paddle) {
  if (paddle && AI == kChallengeLevel) {
    // Speed grows from 4 at timer 240 to 10 at 360; at 300, t is 0.5 and the speed 7. Only the
    // signs of the old speeds survive, so callers must flip the direction before calling.
    const double t = (global::Timer - kChallengeStart) / 120;
    XSpeed = rt::sign(XSpeed) * (4 + (10 - 4) * t);
    YSpeed = rt::sign(YSpeed) * std::abs(XSpeed) * rt::random_range(0.9, 1.1);
  }
  rt::audio_play_sound(sfxCoffeeBounce, 15, false, paddle ? 0.5 : 0.25, 0, 1);
}

void oCoffee::tick() {
  if (AI == kChallengeLevel) {
    ActivationTime = 1;
    global::Timer = std::max(kChallengeStart, global::Timer);
    if (global::Timer < kPippitQuietUntil) set_pippit_timer(0);
  }
  if (global::Timer < ActivationTime || AI == 0) return;

  if (Frame >= 0 && !Cleared) rally();

  SpriteDraw = Cleared ? std::max(0.0, SpriteDraw - 1.0 / 60) : std::min(1.0, SpriteDraw + 1.0 / 120);
  // Sounds at counts 1, 61 and 121, one warning for each second of the countdown.
  if (frames_ < kCountdownFrames && frames_ % 60 == 1) rt::audio_play_sound(sfxCoffeeWarning, 15, false);
  if (frames_ == kCountdownFrames) {
    XSpeed = by_level(2, 5);
    bounce(true);
    // Set after bounce, which may have replaced XSpeed with the challenge speed, so that the ball
    // starts at 45 degrees.
    YSpeed = XSpeed;
  }
  ++frames_;
  // Worked out from the whole count rather than summed up, so it is exactly 0 at count 180, where
  // rally may begin.
  Frame = -3 + static_cast<double>(frames_) / 60;
}

void oCoffee::rally() {
  // Judged before the move: a ball already at or behind the paddle's line can no longer be
  // returned. Just after a return BallX equals kLeft too, but XSpeed then points right and carries
  // it away.
  const bool passed = BallX <= kLeft;
  // Taken before Rallies goes up, so with 2 returns needed the opponent sends the ball back twice
  // and lets the third one by.
  const bool done = completed();
  const bool missed = passed || std::abs(rt::mouse_gui_y() - BallY) > kReach;
  const double left = missed ? kMissLeft : kLeft;

  if (BallX + XSpeed <= left && !passed) {
    BallX = left;
    XSpeed = -XSpeed;
    bounce(true);
  } else if (BallX + XSpeed >= kRight && !done) {
    BallX = kRight;
    XSpeed = -XSpeed;
    ++Rallies;
    bounce(true);
  } else {
    BallX += XSpeed;
  }

  if (BallY + YSpeed <= kTop) {
    BallY = kTop;
    YSpeed = -YSpeed;
    bounce(false);
  } else if (BallY + YSpeed >= kBottom) {
    BallY = kBottom;
    YSpeed = -YSpeed;
    bounce(false);
  } else {
    BallY += YSpeed;
  }

  if (XSpeed > 0 && !done)
    BunnySpeed += ((BallY - BunnyY) * 0.5 - BunnySpeed) * 0.1;
  else
    BunnySpeed *= 0.8;
  BunnyY += BunnySpeed;

  // True once BallX is below -32 or above 672.
  if (std::abs(BallX - 320) > 352) end_duel();
}

void oCoffee::end_duel() {
  Cleared = true;
  rt::audio_play_sound(sfxCoffeeWarning, 15, false);
  if (BallX >= 320) return;  // it left on the opponent's side: the guard has won
  rt::audio_play_sound(sfxBitExplosion, 15, false);
  global::Power = 0;
  if (AI == kChallengeLevel)
    for (oSkarvo* s : rt::instances_of<oSkarvo>()) s->Phase = kSkarvoWaits;
}

void oCoffee::post_draw_art() {
  if (SpriteDraw <= 0) return;
  // Frame starts at -3; adding 10 keeps the value positive, since % on a negative number could
  // give -1. The picture changes every half second.
  const int image = static_cast<int>(std::floor((Frame + 10) * 2)) % 2;
  // Shows a band around the middle row: at SpriteDraw 0.5 it is 48 rows from row 24, lifted by 24
  // so that it stays centred on y.
  const double rows = kPiece * SpriteDraw, from = kHalf - kHalf * SpriteDraw, lift = kHalf * SpriteDraw;
  const double pointer_y = rt::mouse_gui_y();
  auto piece = [&](int sprite, int frame, double x, double y) {
    rt::draw_sprite_part(sprite, frame, 0, from, kPiece, rows, x, y - lift);
  };
  set_target_to_ui();
  rt::draw_set_alpha(1);
  piece(sCoffee, 2 + image, BallX - 32, BallY);
  piece(sCoffee, 0 + image, 8, pointer_y);
  piece(sCoffee, 4 + image, kRight, BunnyY);
  rt::draw_set_alpha(0.5);
  piece(sCoffeeGrid, 0 + image, 8, pointer_y);
  piece(sCoffeeGrid, 4 + image, kRight, BunnyY);
  rt::draw_set_alpha(1);
  rt::surface_reset_target();
}

void register_coffee() {
  rt::register_type<oCoffee>();
}

}  // namespace game
