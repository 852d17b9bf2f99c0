// The evil ending's burning room: its timeline, its clips and their outlined subtitles.
#include "run/endings/salvage_endscene.h"

#include <cmath>

#include "dialogue/subtitles/subtitle_table.h"
#include "foundation/fonts.h"
#include "foundation/save_data.h"
#include "run/endings/art/ending_art.h"
#include "runtime/assets.h"
#include "runtime/audio/audio.h"
#include "runtime/gfx/draw.h"
#include "runtime/gfx/sprites.h"
#include "runtime/gfx/text.h"
#include "runtime/math.h"
#include "runtime/room.h"
#include "runtime/world.h"

namespace game {

namespace {

const rt::SoundRef sfxBurning{"sfxBurning"};
const rt::SoundRef voc_Brevin_HadToDoThis{"voc_Brevin_HadToDoThis"};
const rt::SoundRef voc_Brevin_HadToComeToThis{"voc_Brevin_HadToComeToThis"};
const rt::SoundRef voc_Brevin_PlayWithFire{"voc_Brevin_PlayWithFire"};
const rt::SoundRef voc_Brevin_GetBurned{"voc_Brevin_GetBurned"};

constexpr const char* kBurningRoomGroup = "SalvageEnding";
constexpr double kStep = 1.0 / 60;
constexpr int kRoomFrames = 7;
constexpr double kPan = 112, kBackWidth = 360, kCloseUpDrop = 280;
constexpr double kSubtitleX = 320, kSubtitleBottom = 326, kSubtitleSpacing = 15, kSubtitleWidth = 400;

// Rounds to whole sixtieths, so 7.5 gives 450. Timer is a running sum of 1/60 and drifts a little;
// without the rounding, a cue tested by equality could be missed.
long ticks(double seconds) {
  return std::lround(seconds * 60);
}

// A negative clip is skipped, and the timeline runs on without it.
void say(int clip) {
  if (clip >= 0) rt::audio_play_sound(clip, 10, false);
}

// A clip's words as its subtitle track gives them, the pieces joined.
std::string words_of(int clip) {
  std::string out;
  // The space goes in only once there is text before it. A clip with no pieces gives an empty
  // string, which on_draw takes as no subtitle.
  for (const std::string& piece : subtitle(clip).texts) out += (out.empty() ? "" : " ") + piece;
  return out;
}

}  // namespace

// Both the voice in on_draw and the words in subtitle_now ask here, so the two agree on the
// wording.
int oSalvageEndscene::first_clip() const {
  return FailedUltimate ? voc_Brevin_HadToComeToThis : voc_Brevin_HadToDoThis;
}

std::string oSalvageEndscene::subtitle_now() const {
  // The windows follow Timer alone, not whether a clip is still playing. Each includes its start
  // and excludes its end, so ticks 420 to 449 show nothing.
  const long t = ticks(Timer);
  if (t >= ticks(4) && t < ticks(7)) return words_of(first_clip());
  if (t >= ticks(7.5) && t < ticks(11)) return words_of(voc_Brevin_PlayWithFire);
  if (t >= ticks(11.5) && t < ticks(14.5)) return words_of(voc_Brevin_GetBurned);
  return "";
}

void oSalvageEndscene::on_create() {
  Timer = ShiftTimer = CamShift = 0;
  // The empty test must come first: a run without any mask flags counts as false instead of
  // reading past the list.
  FailedUltimate = !global::SalvagedMasks.empty() && global::SalvagedMasks[0];
  rt::World::get().app_surface_auto_draw = true;
  // The scene halves this gain at second 4, so it is put back to full before the loop starts at
  // second 1.
  if (sfxBurning >= 0) rt::audio_sound_gain(sfxBurning, 1, 0);
  // The room's pictures are made now, in the second of black before they show.
  rt::texturegroup_load(kBurningRoomGroup);
}

void oSalvageEndscene::on_clean_up() {
  rt::texturegroup_unload(kBurningRoomGroup);
}

void oSalvageEndscene::on_draw() {
  // Half a cosine wave eases the shift at both ends: 0 degrees gives 0, 90 gives 0.5, 180 gives 1.
  // It uses the ShiftTimer left by the previous frame.
  CamShift = (1 - rt::dcos(ShiftTimer)) / 2;
  // Timer moves only at the end of the draw, so the tick holds for the whole frame and each cue
  // comes true in one frame only.
  const long t = ticks(Timer);
  auto at = [t](double second) { return t == ticks(second); };

  if (at(1) && sfxBurning >= 0) rt::audio_play_sound(sfxBurning, 10, true);
  if (t >= ticks(1) && t < ticks(7)) {
    // Four pictures a second, wrapping after seven: at second 2 this is 8 % 7, picture 1.
    const int frame = static_cast<int>(std::floor(Timer * 4)) % kRoomFrames;
    rt::draw_sprite(sBrevinEndscene_BG, frame, kPan * CamShift, 0);
    rt::draw_sprite(sBrevinEndscene_Back, 0, -kBackWidth + kBackWidth * CamShift, 0);
  }
  if (at(4)) {
    say(first_clip());
    if (sfxBurning >= 0) rt::audio_sound_gain(sfxBurning, 0.5, 1000);
  }
  // Ticks 240 to 329 are 90 frames of 2 degrees, 180 in all, so the pan ends with CamShift at 1
  // and stays there.
  if (t >= ticks(4) && t < ticks(5.5)) ShiftTimer += 2;
  // CamShift was already worked out for this frame as 1. Unless it is cleared too, the close-up
  // would show in its final place for one frame before sliding.
  if (at(7)) ShiftTimer = CamShift = 0;
  // Ticks 421 to 599 are 179 frames of 1 degree, which leaves the close-up about 0.02 of a pixel
  // short of y 0.
  if (t > ticks(7) && t < ticks(10)) ShiftTimer += 1;
  if (t >= ticks(7) && t < ticks(11))
    rt::draw_sprite(sBrevinEndscene_Front, 0, 0, -kCloseUpDrop + kCloseUpDrop * CamShift);
  if (at(7.5)) say(voc_Brevin_PlayWithFire);
  // This also ends the looping fire, so it must come before the last clip starts at 11.5.
  if (at(11)) rt::audio_stop_all();
  if (at(11.5)) say(voc_Brevin_GetBurned);
  if (t >= ticks(kEndSecond)) rt::room_goto("Credits");

  // The subtitle whatever the setting: eight black copies a pixel round it, then white on top.
  if (const std::string line = subtitle_now(); !line.empty()) {
    rt::draw_set_halign(rt::fa_center);
    rt::draw_set_valign(rt::fa_bottom);
    rt::draw_set_font(global::FontW97Black);
    for (int k = 0; k < 8; ++k) {
      // Rounding turns a diagonal's 0.707 into a full pixel, so all eight copies sit on whole
      // pixels around the text.
      const double dx = std::round(rt::lengthdir_x(1, 45.0 * k)), dy = std::round(rt::lengthdir_y(1, 45.0 * k));
      rt::draw_text_ext(kSubtitleX + dx, kSubtitleBottom + dy, line, kSubtitleSpacing, kSubtitleWidth);
    }
    rt::draw_set_font(global::FontW97White);
    rt::draw_text_ext(kSubtitleX, kSubtitleBottom, line, kSubtitleSpacing, kSubtitleWidth);
    rt::draw_set_halign(rt::fa_left);
    rt::draw_set_valign(rt::fa_top);
  }
  Timer += kStep;
}

void register_salvage_endscene() {
  rt::register_type<oSalvageEndscene>();
}

}  // namespace game
