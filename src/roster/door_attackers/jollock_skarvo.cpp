// Jollock Skarvo's showtimes and its cutout on the dining-area camera.
#include "roster/door_attackers/jollock_skarvo.h"

#include <algorithm>
#include <cmath>

#include "foundation/sound_helpers.h"
#include "office/night/night_state.h"
#include "office/night/office_actions.h"
#include "runtime/assets.h"
#include "runtime/gfx/draw.h"
#include "runtime/math.h"

namespace game {

namespace {

const rt::SoundRef sfxBlock{"sfxBlock"};
const rt::SoundRef sfxCartoonDing{"sfxCartoonDing"};
const rt::SpriteRef sJollockSkarvoCutout{"sJollockSkarvoCutout"};

constexpr int kCutoutCam = 2;
constexpr double kCutoutDepth = 15;
constexpr double kSoundX = 300;
constexpr double kHalfStep = 1.0 / 120;
// The cutout's frames: the board, then the quarter's minutes (1 to 4), then the hour (5 for 12).
constexpr int kBoardFrame = 0, kQuarterFrame = 1, kHourFrame = 5;

}  // namespace

void oJollockSkarvo::delay_showtime() {
  Showtime += 1440.0 / (AI + 10) * rt::random_range(0.75, 1.25);
  Showtime = std::clamp(rt::round_even(Showtime / kQuarter) * kQuarter, kEarliest, kLatest);
}

std::array<int, 3> oJollockSkarvo::cutout_frames() const {
  int hour = static_cast<int>(std::floor(Showtime / 60));
  int quarter = static_cast<int>(std::fmod(Showtime, 60) / kQuarter);
  return {kBoardFrame, kHourFrame + hour, kQuarterFrame + quarter};
}

void oJollockSkarvo::tick() {
  if (AI <= 0) return;
  if (Initialize) {
    Initialize = false;
    Showtime = global::Timer;
    delay_showtime();
  }
  // The clock steps by 1/60 of a minute: it has reached the showtime within half a step of it.
  if (global::Timer < Showtime - kHalfStep) return;
  if (!door_closed(1)) {
    attack(1);
    return;
  }
  simple_sound(sfxBlock, kSoundX, 0, false, 1);
  simple_sound(sfxCartoonDing, kSoundX, 0, false, 0.5);
  block_tokens();
  fuzz_up(kCutoutCam);
  delay_showtime();
}

void oJollockSkarvo::draw_art() {
  if (AI <= 0 || global::Cam != kCutoutCam) return;
  depth = kCutoutDepth;
  double x = global::CamX + 400, y = global::CamY + 300;
  for (int frame : cutout_frames()) rt::draw_sprite(sJollockSkarvoCutout, frame, x, y);
}

}  // namespace game
