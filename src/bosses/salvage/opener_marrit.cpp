// Marrit at the window: her dark opening, her pose cues and her subtitles.
#include "bosses/salvage/opener_marrit.h"

#include "bosses/salvage/opener_dead_marrit.h"
#include "dialogue/subtitles/subtitle_display.h"
#include "dialogue/subtitles/subtitle_table.h"
#include "foundation/run_predicates.h"
#include "foundation/sound_helpers.h"
#include "office/night/night_state.h"
#include "runtime/assets.h"
#include "runtime/math.h"
#include "runtime/world.h"

namespace game {

namespace {

const rt::SpriteRef sBossSalvage_CutsceneMarrit{"sBossSalvage_CutsceneMarrit"};
const rt::SoundRef sfxMarritOpener{"sfxMarritOpener"};
const rt::SoundRef sfxPowerOn{"sfxPowerOn"};
const rt::SoundRef voc_Marrit_Opener{"voc_Marrit_Opener"};

// Her clip sounds from 200 units ahead of the guard, in a small room's echo.
constexpr double kVoiceAhead = 200, kVoiceRoom = 0.5, kVoiceEcho = 0.25;

}  // namespace

void oSalvageOpener_Marrit::on_create() {
  oOfficeSprite::on_create();
  sprite_index = sBossSalvage_CutsceneMarrit;
  image_speed = 0;
  CutsceneQueue = salvage::marrit_cues();
  SubtitleQueue = subtitle(voc_Marrit_Opener);
}

void oSalvageOpener_Marrit::on_step() {
  x = kStandX;
  y = kStandY + YOffset;
  image_index = Image;

  if (salvage::at_time(Timer, -8.5)) {
    rt::audio_stop_all();
    rt::audio_play_sound(sfxMarritOpener, 10, false);
  }

  // The dark pause, the power coming back on with a flicker, then the office's usual darkness.
  if (!salvage::reached(Timer, kPowerOnAt)) {
    global::Brightness = 1;
  } else if (salvage::at_time(Timer, kPowerOnAt)) {
    rt::audio_play_sound(sfxPowerOn, 15, false, 0.5);
  } else if (!salvage::reached(Timer, kLightsAt)) {
    global::Brightness = rt::random_range(0.5, 2);
  } else {
    global::Brightness = global::BaseBrightness;
  }

  if (salvage::at_time(Timer, 0))
    Audio = reverb_sound(voc_Marrit_Opener, 0, kVoiceAhead, false, 1, kVoiceRoom, kVoiceEcho);

  // The new pose shows as the dip turns back up.
  if (YSpeed < 0 && CutscenePosition < static_cast<int>(CutsceneQueue.size()))
    Image = CutsceneQueue[static_cast<size_t>(CutscenePosition)].pose;

  YOffset += YSpeed;
  YSpeed = salvage::spring_speed(YOffset, YSpeed, YTarget, YSnap, YBounce);

  const size_t next = static_cast<size_t>(CutscenePosition) + 1;
  if (next < CutsceneQueue.size() && salvage::reached(Timer, CutsceneQueue[next].time)) {
    CutscenePosition += 1;
    YSpeed = kCueKick;
  }

  if (salvage::at_time(Timer, kEndAt)) rt::instance_create_depth<oSalvageOpener_DeadMarrit>(0, 0, depth - 1);
  if (salvage::reached(Timer, kEndAt) && !salvage::at_time(Timer, kEndAt)) {
    rt::instance_destroy(this);
    return;
  }

  Timer += salvage::kSceneStep;
}

void oSalvageOpener_Marrit::post_draw_subtitles() {
  const std::string piece = follow_subtitle(SubtitleQueue.texts, SubtitleQueue.starts, CurrentSubtitleLine,
                                            Audio, subtitles_enabled());
  ShownSubtitle = piece.empty() ? "" : labelled_subtitle("MARRIT: ", piece);
  salvage::draw_scene_subtitle(ShownSubtitle);
}

void register_salvage_opener_marrit() {
  rt::register_type<oSalvageOpener_Marrit>();
}

}  // namespace game
