// The defeat's close-up: the face, its cues, the burn over the last third of the clip, and the way into
// the route's ending.
#include "bosses/salvage/salvage_closer_upclose.h"

#include <algorithm>
#include <cmath>

#include "bosses/salvage/salvage_scene_tables.h"
#include "bosses/salvage/scene_spring.h"
#include "dialogue/subtitles/subtitle_display.h"
#include "dialogue/subtitles/subtitle_table.h"
#include "foundation/compositing.h"
#include "foundation/run_predicates.h"
#include "foundation/save_data.h"
#include "office/night/night_controller.h"
#include "office/night/night_state.h"
#include "runtime/assets.h"
#include "runtime/audio/audio.h"
#include "runtime/gfx/draw.h"
#include "runtime/gfx/surface.h"
#include "runtime/gfx/text.h"
#include "runtime/math.h"
#include "runtime/world.h"

namespace game {

namespace {

using salvage::spring_step;

// In the faces strip the expressions are indexed straight from frame 0 and the overlays from frame
// 8, so a cue's overlay 2 is frame 10.
constexpr int kBodyFrame = 0, kHeadFrame = 6, kOverlayFrames = 8;
constexpr int kMusicFrame = 60;
constexpr double kBurnLead = 15;        // seconds before the clip's end the burning sound starts
constexpr double kMusicFadeMs = 10000;  // the opening music fades out over this
constexpr double kSubtitleX = 320, kSubtitleBottom = 326;

const rt::SpriteRef sBossSalvage_CloseUp{"sBossSalvage_CloseUp"};
const rt::SpriteRef sBossSalvage_JumpscareFaces{"sBossSalvage_JumpscareFaces"};
const rt::SpriteRef sFlashlight{"sFlashlight"};
const rt::SpriteRef sBurningVignette{"sBurningVignette"};
const rt::SoundRef sfxSalvageStinger{"sfxSalvageStinger"};
const rt::SoundRef voc_Salvage_Ending2{"voc_Salvage_Ending2"};
const rt::SoundRef mus_BossSalvage_Opening{"mus_BossSalvage_Opening"};
const rt::SoundRef sfxSalvageBurning{"sfxSalvageBurning"};

// Gives back the id of the playing copy, or -1 when the sound has no id. Callers keep that -1 as
// "nothing started", as burning_ does before its gain is touched.
rt::SoundId play(rt::SoundId s, double priority, double gain = 1) {
  return s >= 0 ? rt::audio_play_sound(s, priority, false, gain) : -1;
}

}  // namespace

// Places the face without touching its speeds. Side 0 with vertical -1 gives x 320 and y 180 + 540
// = 720, upright; side -1 would give x 0 and a tilt of -15.
void oSalvageCloser_UpClose::jump_origin(double side, double vertical) {
  OriginX = side;
  JumpX = 320 + 320 * side;
  JumpY = 180 - 540 * vertical;
  JumpAngle = 15 * side;
  SizeBody = SizeHead = 0.01;
  Frame = 0;
}

void oSalvageCloser_UpClose::on_create() {
  play(sfxSalvageStinger, 5);
  play(voc_Salvage_Ending2, 5);  // heard doubled: the scene follows the second copy
  // Only this copy's id is kept; track position, cues, subtitles and the end of the scene are all
  // read from it.
  SoundPlaying = play(voc_Salvage_Ending2, 5);
  const SubtitleTrack track = subtitle(voc_Salvage_Ending2);
  SubtitleTexts = track.texts;
  SubtitleStarts = track.starts;
  if (oCamera* c = rt::instance_first<oCamera>()) c->Freeze = true;
}

void oSalvageCloser_UpClose::on_step() {
  // True on the first step only, as Frame is raised below. It moves the face from the declared x
  // of 640 to the middle, while the starting speeds in the fields stay and drive the swoop.
  if (Frame == 0) jump_origin(0, -1);
  spring_step(JumpY, JumpYSpeed, 180, 0.2, 0.25);
  spring_step(SizeBody, SizeBodySpeed, 1, 0.2, 0.25);
  // The head's scale follows the body's speed, so the two swell and settle a little apart.
  SizeHeadSpeed = SizeBodySpeed + 0.2 * (0.2 * (1 - SizeHead) - SizeBodySpeed);
  // The speed just set works out as 0.8 of the body's plus 0.04 of the head's distance from full
  // size: body speed 0.1 and head size 0.5 give 0.08 + 0.02 = 0.1. SizeHeadSpeed's previous value
  // plays no part, so a kick to the head has to go through SizeBodySpeed.
  SizeHead += SizeHeadSpeed;
  spring_step(YOffset, YOffsetSpeed, 0, 0.3, 0.2);
  ++Frame;

  const std::vector<salvage::CloseUpCue>& cues = salvage::closeup_cues();
  // CutscenePosition is the cue on show, so the search starts one after it. Cue 0 shows from the
  // start and its time and kick go unread here. One cue at most is taken per step, and the table
  // has to be in order of time.
  const size_t next = static_cast<size_t>(CutscenePosition) + 1;
  if (next < cues.size() && rt::audio_sound_get_track_position(SoundPlaying) > cues[next].time) {
    ++CutscenePosition;
    // Set after the spring has run, so the jolt first shows in the next step and then dies away
    // towards 0.
    YOffsetSpeed = cues[next].kick;
  }
  // The window scene's flicker can leave Brightness as high as 2. A tenth of the gap closes each
  // step: from 2 towards a base of 1 it goes 1.9, then 1.81.
  global::Brightness += (global::BaseBrightness - global::Brightness) / 10;
}

void oSalvageCloser_UpClose::on_post_draw() {
  set_target_to_ui();
  // The frozen night controller no longer draws the darkness.
  rt::draw_sprite_ext(sFlashlight, 0, 320, 180, 1, 1, 0, rt::c_white, std::min(global::Brightness, 1.0));
  const double body_y = JumpY + 5 * rt::dsin(Frame);
  // The head bobs 30 degrees, so 30 steps, behind the body, and it alone takes the cue's jolt. The
  // face and overlay below share this position and the head's scale, or they would slide off it.
  const double head_y = JumpY + 5 * rt::dsin(Frame - 30) + YOffset;
  rt::draw_sprite_ext(sBossSalvage_CloseUp, kBodyFrame, JumpX, body_y, SizeBody, SizeBody, JumpAngle,
                      rt::c_white, Alpha);
  rt::draw_sprite_ext(sBossSalvage_CloseUp, kHeadFrame, JumpX, head_y, SizeHead, SizeHead, JumpAngle,
                      rt::c_white, Alpha);
  const std::vector<salvage::CloseUpCue>& cues = salvage::closeup_cues();
  if (static_cast<size_t>(CutscenePosition) < cues.size()) {
    const salvage::CloseUpCue& cue = cues[static_cast<size_t>(CutscenePosition)];
    rt::draw_sprite_ext(sBossSalvage_JumpscareFaces, cue.face, JumpX, head_y, SizeHead, SizeHead, JumpAngle,
                        rt::c_white, 1);
    rt::draw_sprite_ext(sBossSalvage_JumpscareFaces, kOverlayFrames + cue.overlay, JumpX, head_y, SizeHead,
                        SizeHead, JumpAngle, rt::c_white, 1);
  }

  if (Frame == kMusicFrame) play(mus_BossSalvage_Opening, 5);

  // A clip that no longer plays has played out.
  const bool playing = rt::audio_is_playing(SoundPlaying);
  const double length = rt::audio_sound_length(voc_Salvage_Ending2);
  const double position = playing ? rt::audio_sound_get_track_position(SoundPlaying) : length;
  // The playing test keeps the sound from being started again on every draw. It starts at gain 0,
  // and the gain is set from p on each draw below.
  if (length - position <= kBurnLead && !rt::audio_is_playing(burning_)) {
    burning_ = play(sfxSalvageBurning, 5, 0);
    if (mus_BossSalvage_Opening >= 0) rt::audio_sound_gain(mus_BossSalvage_Opening, 0, kMusicFadeMs);
  }
  // p is 0 for the first two thirds and climbs to 1 at the end. In a 90 second clip it is 0 at 60
  // seconds and 0.5 at 75, where the burning sound starts with a gain of 0.0625 and the vignette
  // has scale 2.5 and alpha 0.25. A length of 0 gives 1 and avoids the division.
  const double p = length > 0 ? std::max((position - 2 * length / 3) / (length / 3), 0.0) : 1;
  if (burning_ >= 0) rt::audio_sound_gain(burning_, std::pow(p, 4), 0);
  rt::draw_sprite_ext(sBurningVignette, 0, 320, 180, 3 - p, 3 - p, 0, rt::c_white, p / 2);

  if (position >= length) {
    rt::audio_stop_all();
    global::BossPhase = 0;
    rt::room_goto("SalvageEnding");
    // This early way out has to undo set_target_to_ui as the normal end does, or later drawing
    // would still go to the UI surface.
    rt::surface_reset_target();
    return;
  }

  const std::string text =
      follow_subtitle(SubtitleTexts, SubtitleStarts, CurrentSubtitleLine, SoundPlaying, subtitles_enabled());
  if (!text.empty())
    draw_outlined_subtitle(text, SubtitleOutline::kThin, kSubtitleX, kSubtitleBottom, rt::fa_bottom);
  rt::surface_reset_target();
}

void oSalvageCloser_UpClose::on_clean_up() {
  if (mus_BossSalvage_Opening < 0) return;
  // The fade was set on the music itself, not on one copy, so without this its gain would stay at
  // 0 for later plays.
  rt::audio_sound_gain(mus_BossSalvage_Opening, 1, 0);
  rt::audio_stop_sound(mus_BossSalvage_Opening);
}

void register_salvage_closer_upclose() {
  rt::register_type<oSalvageCloser_UpClose>();
}

}  // namespace game
