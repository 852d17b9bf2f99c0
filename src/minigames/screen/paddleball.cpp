// The PADDLEBALL! rally: the serve, the guard's returns and misses, the walls, the rabbit's paddle and
// the court folding shut once the ball is out.
#include "minigames/screen/paddleball.h"

#include <algorithm>
#include <cmath>

#include "foundation/run_predicates.h"
#include "runtime/assets.h"
#include "runtime/audio/audio.h"
#include "runtime/gfx/draw.h"
#include "runtime/input.h"
#include "runtime/math.h"

namespace game {

namespace {

const rt::SpriteRef sCoffee{"sCoffee"};
const rt::SpriteRef sCoffeeGrid{"sCoffeeGrid"};
const rt::SoundRef sfxCoffeeBounce{"sfxCoffeeBounce"};
const rt::SoundRef sfxCoffeeWarning{"sfxCoffeeWarning"};
const rt::SoundRef sfxBitExplosion{"sfxBitExplosion"};

constexpr double kServe = 5;        // pixels per frame on both axes, times the chain's speed
constexpr double kCourtHalf = 352;  // the ball is out this far from the middle
constexpr double kMiddle = 320;
constexpr double kCell = 96, kHalfCell = 48;
constexpr double kGuardPaddleX = 8;  // the guard's paddle's left edge at level 0
constexpr double kBallInset = 32;    // the ball's cell starts this far left of the ball
constexpr double kFold = 1.0 / 60;   // of SpriteDraw a frame once the court is cleared

void play(int sound, double gain = 1) {
  if (sound >= 0) rt::audio_play_sound(sound, 15, false, gain);
}

}  // namespace

void oMicrogame_Coffee::on_create() {
  turn_.begin(object_name());
  BallX = 544;
  BallY = static_cast<double>(rt::irandom_range(32, 328));
  XSpeed = -4;
  YSpeed = 4;
  BunnyY = 180;
  BunnySpeed = 0;
  Returns = 0;
  Cleared = false;
  SpriteDraw = 1;
  Frame = 0;
}

void oMicrogame_Coffee::bounce(bool paddle) const {
  play(sfxCoffeeBounce, paddle ? 0.5 : 0.25);
}

void oMicrogame_Coffee::rally() {
  const bool passed = BallX <= left_line();
  const bool missed = passed || std::abs(rt::mouse_gui_y() - BallY) > kReach;
  const double guard_line = missed ? kMissLine : left_line();
  const bool rabbit_returns = Returns < kRabbitReturns;

  if (!passed && BallX + XSpeed <= guard_line) {
    BallX = guard_line;
    XSpeed = -XSpeed;
    bounce(true);
  } else if (rabbit_returns && BallX + XSpeed >= right_line()) {
    BallX = right_line();
    XSpeed = -XSpeed;
    ++Returns;
    bounce(true);
  } else {
    BallX += XSpeed;
  }

  const double next_y = BallY + YSpeed;
  if (next_y <= kTop || next_y >= kBottom) {
    BallY = next_y <= kTop ? kTop : kBottom;
    YSpeed = -YSpeed;
    bounce(false);
  } else {
    BallY = next_y;
  }

  // Only for show: the rabbit returns every ball that reaches its line, wherever its paddle is.
  if (XSpeed > 0 && Returns < kRabbitReturns)
    BunnySpeed = rt::lerp(BunnySpeed, (BallY - BunnyY) * 0.5, 0.1);
  else
    BunnySpeed *= 0.8;
  BunnyY += BunnySpeed;

  if (std::abs(BallX - kMiddle) > kCourtHalf) clear_court();
}

void oMicrogame_Coffee::clear_court() {
  Cleared = true;
  play(sfxCoffeeWarning);
  if (BallX >= kMiddle) return;  // out past the rabbit: the guard has outlasted it
  play(sfxBitExplosion);
  turn_.decide(false);
}

void oMicrogame_Coffee::on_step() {
  if (!Cleared) rally();
  if (!served_) {
    served_ = true;
    XSpeed = -kServe * pace::speed();
    YSpeed = -kServe * pace::speed();
    bounce(true);
  }
  if (Cleared) SpriteDraw = std::max(0.0, SpriteDraw - kFold);
  Frame += 1.0 / 60;
}

void oMicrogame_Coffee::on_draw() {
  if (SpriteDraw <= 0) return;
  const int beat = static_cast<int>(std::floor(Frame * 2)) % 2;
  const double band = kCell * SpriteDraw;
  const double guard_x = kGuardPaddleX + kLevelStep * turn_.level(), pointer_y = rt::mouse_gui_y();
  // Each cell cut to a band round its middle row, placed by its left edge and that row.
  const auto cell = [&](int sprite, int frame, double left, double middle) {
    rt::draw_sprite_part(sprite, frame, 0, kHalfCell - band / 2, kCell, band, left, middle - band / 2);
  };
  rt::draw_set_alpha(1);
  cell(sCoffee, 2 + beat, BallX - kBallInset, BallY);
  cell(sCoffee, 0 + beat, guard_x, pointer_y);
  cell(sCoffee, 4 + beat, right_line(), BunnyY);
  rt::draw_set_alpha(0.5);
  cell(sCoffeeGrid, 0 + beat, guard_x, pointer_y);
  cell(sCoffeeGrid, 4 + beat, right_line(), BunnyY);
  rt::draw_set_alpha(1);
}

void register_paddleball() {
  rt::register_type<oMicrogame_Coffee>();
}

}  // namespace game
