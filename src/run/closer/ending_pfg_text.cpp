// The endings count: its text, its spring, its ticks and its way out.
#include "run/closer/ending_pfg_text.h"

#include <algorithm>

#include "foundation/fonts.h"
#include "foundation/run_ids.h"
#include "foundation/save_data.h"
#include "run/closer/closer_routes.h"
#include "run/endscreen/results_window.h"
#include "runtime/assets.h"
#include "runtime/audio/audio.h"
#include "runtime/gfx/draw.h"
#include "runtime/gfx/text.h"
#include "runtime/math.h"
#include "runtime/world.h"

namespace game {

namespace {

// Shows the endings count and moves it, with one frame counter timing the rise, the sounds, the
// kicks, the fade and the exit. The number found is fixed on creation and also picks the short or
// the long schedule. Each draw paints first and moves afterwards, so a change made in one frame is
// seen in the next. The counter must rise in whole steps of one, because the ticks test it for
// equality.
const rt::SoundRef sfxSparkleImpact{"sfxSparkleImpact"};
const rt::SoundRef sfxFifthEndingReveal{"sfxFifthEndingReveal"};
constexpr double kStartY = 360, kRestY = 180, kKick = 8;
constexpr double kSoundPriority = 50, kRevealGain = 0.25, kLowPitch = 0.9;
constexpr int kEndingsBeforeTheFifth = 4, kUltimateTotal = 5;

}  // namespace

int oEndingPFG_Text::fade_start() const {
  return EndingsFound == kEndingsBeforeTheFifth ? kLateFadeStart : kFadeStart;
}

std::string oEndingPFG_Text::text() const {
  // Frame 90 is drawn before its tick is handled, so it still shows the old number: with three
  // found, 2 / 4 up to frame 90 and 3 / 4 from 91.
  const int found = Timer <= kFirstTick ? EndingsFound - 1 : EndingsFound;
  return "Endings Discovered: " + std::to_string(found) + " / " + std::to_string(EndingsTotal);
}

void oEndingPFG_Text::on_create() {
  y = kStartY;
  Timer = 0;
  SpeedY = 0;
  EndingsFound = endings_discovered();
  EndingsTotal = global::Route == route::kUltimate ? kUltimateTotal : kEndingsBeforeTheFifth;
  // The closer is gone: its pictures are not needed again.
  release_end_of_run_pictures();
}

void oEndingPFG_Text::on_draw() {
  const int fade = fade_start();
  rt::draw_set_font(global::FontHanddrawn);
  rt::draw_set_halign(rt::fa_center);
  rt::draw_set_valign(rt::fa_middle);
  rt::draw_set_colour(rt::c_white);
  // With the fade at 180, frame 210 gives 1 - 30 / 60 = 0.5 and frame 240 gives 0; the clamp holds
  // 1 before and 0 after.
  rt::draw_set_alpha(std::clamp(1 - (Timer - fade) / kFadeFrames, 0.0, 1.0));
  rt::draw_text(x, y, text());
  rt::draw_set_alpha(1);
  rt::draw_set_halign(rt::fa_left);
  rt::draw_set_valign(rt::fa_top);
  if (Timer > fade + kLeaveAfter) rt::room_goto("TitleScreenMap");
  if (Timer < kFirstTick) {
    // Covers a tenth of the gap each frame (360, 342, 325.8), so the text is practically at rest
    // when the spring takes over.
    y += (kRestY - y) / 10;
  } else {
    // A kick of 8 at rest becomes 8 + (0 - 8) / 5 = 6.4 in the next frame: the text dips, then is
    // pulled back to 180.
    SpeedY += ((kRestY - y) / 5 - SpeedY) / 5;
    y += SpeedY;
  }
  if (Timer == kFirstTick) {
    SpeedY = kKick;
    rt::audio_play_sound(sfxSparkleImpact, kSoundPriority, false);
  }
  if (EndingsFound == kEndingsBeforeTheFifth) {
    if (Timer == kRevealSound)
      rt::audio_play_sound(sfxFifthEndingReveal, kSoundPriority, false, kRevealGain, 0, kLowPitch);
    if (Timer == kSecondTick) {
      SpeedY = kKick;
      EndingsTotal += 1;
      rt::audio_play_sound(sfxSparkleImpact, kSoundPriority, false, 1, 0, kLowPitch);
    }
  }
  Timer += 1;
}

void register_ending_pfg_text() {
  rt::register_type<oEndingPFG_Text>();
}

}  // namespace game
