// Animatronic 30 and its pop-up windows.
#include "roster/nuisances/pippit.h"

#include <cmath>

#include "foundation/compositing.h"
#include "foundation/sound_helpers.h"
#include "foundation/ui_functions.h"
#include "runtime/audio/audio.h"
#include "runtime/gfx/draw.h"
#include "runtime/gfx/sprite_registry.h"
#include "runtime/gfx/surface.h"
#include "runtime/math.h"
#include "runtime/world.h"

namespace game {

namespace {

// Counts frames until the interval for the current level has run out, then opens an advertisement
// window at a random spot and plays a random bit-crushed line. The windows are separate instances
// that paint themselves and test their own close box; a closed one reports back through
// say_closing_line. Both paths keep the playing line in SoundPlaying, which is how a closing line
// can cut off the one before it.
const rt::SoundRef sfxWindowNotif{"sfxWindowNotif"};
const rt::SoundRef sfxClick{"sfxClick"};
const rt::SoundRef voc_Pippit_ClickHere{"voc_Pippit_ClickHere"};
const rt::SoundRef voc_Pippit_Doh{"voc_Pippit_Doh"};
const rt::SoundRef sfxNOTHING{"sfxNOTHING"};

// A line's pick: the rare pair when a random integer 0 to 20 is 7, else one of the common ones.
struct LinePick {
  rt::SoundRef rare[2];
  rt::SoundRef common[3];
};
const LinePick kOpeningLines{{rt::SoundRef{"voc_Pippit_SendEmail"}, rt::SoundRef{"voc_Pippit_BuyBuyBuy"}},
                             {rt::SoundRef{"voc_Pippit_ClickHere"}, rt::SoundRef{"voc_Pippit_HelloThere1"},
                              rt::SoundRef{"voc_Pippit_HelloThere2"}}};
const LinePick kClosingLines{
    {rt::SoundRef{"voc_Pippit_Fiddlesticks"}, rt::SoundRef{"voc_Pippit_Sonofa"}},
    {rt::SoundRef{"voc_Pippit_DarnIt"}, rt::SoundRef{"voc_Pippit_Dawww"}, rt::SoundRef{"voc_Pippit_Doh"}}};
constexpr int kRareRoll = 7;

// irandom includes its upper bound, so the first roll has 21 outcomes: each rare line comes up 1
// time in 42, each common one 20 times in 63.
int pick(const LinePick& lines) {
  if (rt::irandom(20) == kRareRoll) return lines.rare[rt::irandom(1)];
  return lines.common[rt::irandom(2)];
}

rt::SoundId crushed(int line) {
  return bitcrush_sound(line, 0, 0, false, 1, 4);
}

void stop(int sound) {
  if (sound >= 0) rt::audio_stop_sound(sound);
}

}  // namespace

// ---- oPippit ----

void oPippit::reset() {
  CurrentClip = voc_Pippit_ClickHere;
  CurrentCloseClip = voc_Pippit_Doh;
  SoundPlaying = sfxNOTHING;
}

void oPippit::tick() {
  if (AI > 0)
    Timer += 1;
  else
    Timer = 0;
  // Timer is in frames, interval() in seconds. At level 20 the interval is 10, so a window opens
  // when Timer reaches 601, the first count whose sixtieth is above 10.
  if (Timer / 60 > interval()) open_popup();
}

void oPippit::open_popup() {
  stop(CurrentClip);
  stop(CurrentCloseClip);
  CurrentClip = pick(kOpeningLines);
  SoundPlaying = crushed(CurrentClip);
  const int w = rt::sprite_get_width(sPippitWindow), h = rt::sprite_get_height(sPippitWindow);
  // The ranges leave at least 32 pixels between the window and each edge of the UI.
  double px = static_cast<double>(rt::irandom_range(32, kUiWidth - (w + 32)));
  double py = static_cast<double>(rt::irandom_range(32, kUiHeight - (h + 32)));
  // The count is taken before the new window exists: the first gets depth -1, a second beside it
  // -2.
  rt::instance_create_depth<oPippitPopup>(px, py, -1 - rt::instance_number<oPippitPopup>());
  if (sfxWindowNotif >= 0) rt::audio_play_sound(sfxWindowNotif, 10, false);
  Timer = 0;
}

void oPippit::say_closing_line() {
  stop(SoundPlaying);
  CurrentCloseClip = pick(kClosingLines);
  SoundPlaying = crushed(CurrentCloseClip);
}

void oPippit::release() {
  rt::instance_destroy_all<oPippitPopup>();
}

void set_pippit_timer(double frames) {
  // Timer counts on from the written value: 600 at level 20 opens a window on the next tick, while
  // writing 0 every tick keeps windows from opening.
  for (oPippit* p : rt::instances_of<oPippit>()) p->Timer = frames;
}

// ---- oPippitPopup ----

void oPippitPopup::on_create() {
  Ad = static_cast<int>(rt::irandom(std::max(1, rt::sprite_get_number(sPippitAd)) - 1));
  PippitAnimation = static_cast<int>(rt::irandom(1));
  PippitFrame = 0;
}

int oPippitPopup::dance_frame() const {
  // Dance 0 uses frames 0 and 1, dance 1 frames 2 and 3: PippitFrame 45 in dance 1 gives
  // floor(1.5) = 1, plus 2, so frame 3.
  return static_cast<int>(rt::imod_floor(static_cast<long long>(std::floor(PippitFrame / 30)), 2)) +
         2 * PippitAnimation;
}

void oPippitPopup::on_post_draw() {
  set_target_to_ui();
  const double h = rt::sprite_get_height(sPippitWindow);
  rt::draw_sprite(sPippitWindow, 0, x, y);
  rt::draw_sprite(sPippitAd, Ad, x + kPippitAdX, y + kPippitAdY);
  rt::draw_sprite(sPippitDance, dance_frame(), x + kPippitDanceX, y + h - kPippitDanceFromBottom);
  rt::surface_reset_target();
  PippitFrame = std::fmod(PippitFrame + 1, 60);
  if (!clicked(x + kPippitCloseX, y + kPippitCloseY, kPippitCloseW, kPippitCloseH)) return;
  if (sfxClick >= 0) rt::audio_play_sound(sfxClick, 10, false);
  // Without a Pippit there is no closing line, but the window still closes.
  if (oPippit* pippit = rt::instance_first<oPippit>()) pippit->say_closing_line();
  rt::instance_destroy(this);
}

}  // namespace game
