// The boss nights' phone callers.
#include "dialogue/phone/boss_callers.h"

#include <algorithm>

#include "dialogue/subtitles/subtitle_display.h"
#include "dialogue/subtitles/subtitle_table.h"
#include "foundation/animatronic_ids.h"
#include "foundation/compositing.h"
#include "foundation/fonts.h"
#include "foundation/save_data.h"
#include "foundation/sound_helpers.h"
#include "foundation/ui_functions.h"
#include "office/night/office_actions.h"
#include "office/screens/jumpscare.h"
#include "runtime/assets.h"
#include "runtime/audio/audio.h"
#include "runtime/gfx/draw.h"
#include "runtime/gfx/surface.h"
#include "runtime/gfx/text.h"
#include "runtime/input.h"
#include "runtime/math.h"
#include "runtime/world.h"

namespace game {

namespace {

// Plays the calls of two boss nights and draws their subtitles from the post-draw step, one frame
// at a time. One caller counts CallTimer down to a single clip and offers a Skip strip. The other
// takes clips from a queue, with each clip's name deciding its gain and label. In both,
// CurrentSound is the state that says whether a clip is on the air, with sfxNOTHING for silence,
// while SoundPlaying is the handle asked whether it still sounds. Starting a clip replaces its
// subtitle track and resets SubtitleEntry, so these must change together.
const rt::SpriteRef sWindowBase{"sWindowBase"};
const rt::SoundRef sfxNOTHING{"sfxNOTHING"};
const rt::SoundRef sfxPhoneRing{"sfxPhoneRing"};
const rt::SoundRef sfxPhonePickup{"sfxPhonePickup"};
const rt::SoundRef voc_Brevin_Call1{"voc_Brevin_Call1"};

// The raised strip spans 336 to 336 + 24 = 360, and the lowered one starts at 360, so it slides by
// exactly its own height. Its middle, 280 + 80 / 2 = 320, lines up with kSubtitleX.
constexpr double kSkipLeft = 280, kSkipWidth = 80, kSkipHeight = 24, kSkipUp = 336, kSkipDown = 360;
constexpr double kSubtitleX = 320, kSubtitleTop = 300;
// The ring and the pick-up hold the queue this long; the next clip starts while they still sound.
constexpr double kPhoneSoundHold = 1;
constexpr double kBossGain = 0.75;

// Brevin's clips on the salvage-boss night, and the boss's four phase taunts.
const char* const kBrevinClips[] = {"voc_Brevin_SalvagePhase1Part1", "voc_Brevin_SalvagePhase1Part1_Pissed",
                                    "voc_Brevin_SalvagePhase1Part2", "voc_Brevin_SalvagePhase2",
                                    "voc_Brevin_SalvagePhase3",      "voc_Brevin_SalvagePhase4",
                                    "voc_Brevin_SalvagePhase5"};
// These tables drive both label and gain. A clip in neither, phone sounds aside, plays at
// kBossGain and shows no subtitle, so a new clip has to be listed here or above.
const char* const kBossTaunts[] = {"voc_Salvage_Phase2", "voc_Salvage_Phase3", "voc_Salvage_Phase4",
                                   "voc_Salvage_Phase5"};

// Matches by asset name because the tables hold strings while callers pass ids; N is deduced, so a
// table can grow without a count to update.
template <size_t N>
bool one_of(int sound, const char* const (&names)[N]) {
  const std::string& name = rt::audio_get_name(sound);
  return std::find(std::begin(names), std::end(names), name) != std::end(names);
}

bool phone_sound(int sound) {
  return sound == sfxPhoneRing || sound == sfxPhonePickup;
}

// Draws the piece under the label; the text drawn, "" for none.
std::string draw_caller_subtitle(const std::string& label, const std::string& piece) {
  if (piece.empty()) return "";
  std::string text = labelled_subtitle(label, piece);
  draw_outlined_subtitle(text, SubtitleOutline::kThick, kSubtitleX, kSubtitleTop, rt::fa_top);
  return text;
}

bool pressed_in(double x, double y, double w, double h) {
  return rt::mouse_check_button_pressed(rt::mb::left) && mouse_in_zone(x, y, w, h);
}

}  // namespace

// ---- oZeduzAdi_Nightmare ----

void oZeduzAdi_Nightmare::on_create() {
  // Past phase 0 the timer starts at 0, so no call starts by itself until something sets
  // CallTimer.
  CallTimer = global::BossPhase > 0 ? 0 : kOpeningCountdown;
  VoiceClip = voc_Brevin_Call1;
  CurrentSound = sfxNOTHING;
}

bool oZeduzAdi_Nightmare::talking() const {
  return CurrentSound != sfxNOTHING;
}

// SubtitleEntry goes back to 0 because it indexes the lists just replaced; a position left from a
// longer track could lie past the end of the new one.
void oZeduzAdi_Nightmare::set_soundclip(int sound) {
  SubtitleTrack track = subtitle(sound);
  SubtitleList = track.texts;
  SubtitleTimingList = track.starts;
  CurrentSound = sound;
  SoundPlaying = rt::audio_play_sound(sound, 5, false);
  SubtitleEntry = 0;
}

void oZeduzAdi_Nightmare::on_post_draw() {
  set_target_to_ui();
  ShownSubtitle.clear();
  const bool opening = global::BossPhase == 0;
  if (talking()) {
    // The monitor stays down while the opening call talks.
    if (opening) disable_camera(0.1);
    ShownSubtitle = draw_caller_subtitle(
        "BREVIN: ", follow_subtitle(SubtitleList, SubtitleTimingList, SubtitleEntry, SoundPlaying));
    // A negative handle, as when no clip started, also ends the call, so the caller can't stay
    // stuck talking.
    if (SoundPlaying < 0 || !rt::audio_is_playing(SoundPlaying)) {
      CurrentSound = sfxNOTHING;
      rt::audio_play_sound(sfxPhonePickup, 10, false);
    }
  }
  // The marks are tested before the decrement, so each value is seen in one frame. From 180, the
  // ring comes after 60 frames, the pick-up after 120, and the clip starts in the 180th frame,
  // when 1 drops to 0.
  if (CallTimer == kRingAt) rt::audio_play_sound(sfxPhoneRing, 10, false);
  if (CallTimer == kPickUpAt) {
    rt::audio_stop_sound(sfxPhoneRing);
    rt::audio_play_sound(sfxPhonePickup, 10, false);
  }
  if (CallTimer > 0) {
    if (opening) disable_camera(0.1);
    CallTimer -= 1;
    if (CallTimer == 0) set_soundclip(VoiceClip);
  }
  // Covers a tenth of the remaining distance per frame: rising from 360 towards 336 gives 357.6,
  // then 355.44. The press test below uses this moving edge, so the clickable area follows the
  // drawn strip.
  PhoneButtonY += ((talking() || CallTimer > 0 ? kSkipUp : kSkipDown) - PhoneButtonY) / 10;
  if (pressed_in(kSkipLeft, PhoneButtonY, kSkipWidth, kSkipHeight)) skip();
  draw_skip_button(kSkipLeft, PhoneButtonY, kSkipWidth, kSkipHeight);
  rt::surface_reset_target();
}

// Serves both the countdown and the call itself: zeroing CallTimer keeps a pending clip from
// starting, and sfxNOTHING ends the subtitles of a running one.
void oZeduzAdi_Nightmare::skip() {
  rt::audio_stop_sound(sfxPhoneRing);
  if (VoiceClip >= 0) rt::audio_stop_sound(VoiceClip);
  CallTimer = 0;
  CurrentSound = sfxNOTHING;
  rt::audio_play_sound(sfxPhonePickup, 10, false);
  disable_camera(0);
}

// ---- oZeduzAdi_Salvage ----

void oZeduzAdi_Salvage::on_create() {
  CurrentSound = sfxNOTHING;
  const bool mask = !global::SalvagedMasks.empty() && global::SalvagedMasks[0];
  // The size test must come first, since the list may be too short to hold Brevin's entry. The
  // label is settled here, so an unlock later in the night leaves it as it is.
  const bool known = global::UnlockedAnimatronics.size() > anim::BrevinCrowle &&
                     global::UnlockedAnimatronics[anim::BrevinCrowle];
  BrevinName = mask || known ? "BREVIN: " : "???: ";
}

void oZeduzAdi_Salvage::add_soundclip(int sound, bool reverb) {
  SoundQueue.push_back(sound);
  ReverbQueue.push_back(reverb);
}

// CurrentSound is left alone: the next frame finds the clip stopped and clears it, and a clip
// queued after the cut starts in the frame after that.
void oZeduzAdi_Salvage::cut() {
  if (SoundPlaying >= 0) rt::audio_stop_sound(SoundPlaying);
  SoundQueue.clear();
  ReverbQueue.clear();
}

// The conditional applies to the whole "or": phone sounds and Brevin's clips play at 1, everything
// else at 0.75.
double oZeduzAdi_Salvage::gain_of(int sound) {
  return phone_sound(sound) || one_of(sound, kBrevinClips) ? 1 : kBossGain;
}

std::string oZeduzAdi_Salvage::label_of(int sound) const {
  if (one_of(sound, kBrevinClips)) return BrevinName;
  if (one_of(sound, kBossTaunts)) return "SALVAGE: ";
  return "";
}

bool oZeduzAdi_Salvage::clip_over() const {
  if (SoundPlaying < 0 || !rt::audio_is_playing(SoundPlaying)) return true;
  // A ring or pick-up counts as over once its position passes kPhoneSoundHold, though nothing
  // stops it, which lets the next clip overlap its tail.
  return phone_sound(CurrentSound) && rt::audio_sound_get_track_position(SoundPlaying) > kPhoneSoundHold;
}

// Needs a non-empty SoundQueue, which on_post_draw checks. A missing reverb flag counts as false,
// so ReverbQueue may be the shorter list; both fronts are removed together to keep the flags
// paired with their clips.
void oZeduzAdi_Salvage::start_next() {
  const int sound = SoundQueue.front();
  const bool reverb = !ReverbQueue.empty() && ReverbQueue.front();
  SoundQueue.erase(SoundQueue.begin());
  if (!ReverbQueue.empty()) ReverbQueue.erase(ReverbQueue.begin());
  SubtitleTrack track = subtitle(sound);
  SubtitleList = track.texts;
  SubtitleTimingList = track.starts;
  CurrentSound = sound;
  const double gain = gain_of(sound);
  SoundPlaying = reverb ? reverb_sound(sound, 0, 0, false, gain) : simple_sound(sound, 0, 0, false, gain);
  SubtitleEntry = 0;
}

void oZeduzAdi_Salvage::on_post_draw() {
  set_target_to_ui();
  ShownSubtitle.clear();
  if (CurrentSound == sfxNOTHING && !SoundQueue.empty()) start_next();
  if (CurrentSound != sfxNOTHING) {
    const std::string label = label_of(CurrentSound);
    const std::string piece = follow_subtitle(SubtitleList, SubtitleTimingList, SubtitleEntry, SoundPlaying);
    if (!label.empty()) ShownSubtitle = draw_caller_subtitle(label, piece);
    // The queue moves on in the next frame.
    if (clip_over()) CurrentSound = sfxNOTHING;
  }
  rt::draw_set_font(global::FontW97Black);
  rt::draw_set_halign(rt::fa_left);
  rt::draw_set_valign(rt::fa_top);
  rt::surface_reset_target();
  // Comes last, after the target is reset, so that leaving on a jumpscare doesn't leave drawing
  // pointed at the UI surface.
  if (jumpscare_showing()) rt::instance_destroy(this);
}

void draw_skip_button(double left, double top, double width, double height) {
  rt::draw_sprite_stretched(sWindowBase, 0, left, top, width, height);
  rt::draw_set_font(global::FontW97Black);
  rt::draw_set_halign(rt::fa_center);
  rt::draw_set_valign(rt::fa_middle);
  rt::draw_set_colour(rt::c_white);
  // With middle alignment the label centres 10 below the top edge, 2 above the true middle of a
  // 24-high strip.
  rt::draw_text(left + width / 2, top + 10, "Skip");
  rt::draw_set_halign(rt::fa_left);
  rt::draw_set_valign(rt::fa_top);
}

void register_boss_callers() {
  rt::register_type<oZeduzAdi_Nightmare>();
  rt::register_type<oZeduzAdi_Salvage>();
  rt::FieldEntry length;
  length.get = [](const rt::Instance* inst) {
    return rt::Value(static_cast<const oZeduzAdi_Salvage*>(inst)->queue_length());
  };
  // Writes are refused with a message, because the length is computed from SoundQueue and has no
  // storage of its own.
  length.set = [](rt::Instance*, const rt::Value&, std::string& err) {
    err = "the queue's length follows the queue";
    return false;
  };
  length.access = rt::kRead;
  oZeduzAdi_Salvage::static_type().add_field("QueueLength", std::move(length));
}

}  // namespace game
