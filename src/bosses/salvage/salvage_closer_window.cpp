// The defeat at the window: the lit boss, his last clip and the score, the punch through the glass and
// the flicker that leads to the close-up.
#include "bosses/salvage/salvage_closer_window.h"

#include <algorithm>

#include "bosses/salvage/salvage_closer_upclose.h"
#include "bosses/salvage/scene_spring.h"
#include "dialogue/subtitles/subtitle_display.h"
#include "dialogue/subtitles/subtitle_table.h"
#include "foundation/audio_groups.h"
#include "foundation/block_script.h"
#include "foundation/compositing.h"
#include "foundation/run_predicates.h"
#include "foundation/save_data.h"
#include "foundation/sound_helpers.h"
#include "foundation/ui_functions.h"
#include "office/night/night_state.h"
#include "office/night/office_actions.h"
#include "roster/contract.h"
#include "runtime/assets.h"
#include "runtime/audio/audio.h"
#include "runtime/gfx/surface.h"
#include "runtime/gfx/text.h"
#include "runtime/math.h"
#include "runtime/world.h"

namespace game {

namespace {

using salvage::spring_step;

// Longer than one step, so the locks hold without a gap while the scene lives and lapse by
// themselves soon after it goes.
constexpr double kToolLock = 0.1;  // seconds, renewed every step
constexpr double kFigureX = 1344, kFigureY = 736;
// Delay starts at 180 and drops by one a draw, so the clip starts after 120 draws.
constexpr int kClipDelay = 60;  // Delay when the last clip starts
// Values of PostVoiceTimer, except the last, which is a count of draws. The flicker runs from 61
// to 120, and the close-up is made on its 60th draw.
constexpr int kCreak = 1, kPunch = 30, kFlicker = 60, kFlickerLength = 60;
constexpr double kGlassX = 1411, kGlassY = 659;
constexpr double kSubtitleX = 320, kSubtitleBottom = 300;

const rt::SpriteRef sBossSalvage_CutsceneBody{"sBossSalvage_CutsceneBody"};
const rt::SpriteRef sBossSalvage_CutsceneHead{"sBossSalvage_CutsceneHead"};
const rt::SpriteRef sBossSalvage_CutsceneFist{"sBossSalvage_CutsceneFist"};
const rt::SpriteRef sBrokenGlass{"sBrokenGlass"};
const rt::SoundRef sfxMetalImpact{"sfxMetalImpact"};
const rt::SoundRef voc_Salvage_FinalHit{"voc_Salvage_FinalHit"};
const rt::SoundRef voc_Salvage_Ending1{"voc_Salvage_Ending1"};
const rt::SoundRef sfxEndoCreak{"sfxEndoCreak"};
const rt::SoundRef sfxJumpscare_Funny_OurTable{"sfxJumpscare_Funny_OurTable"};
const rt::SoundRef sfxPowerOn{"sfxPowerOn"};

// The animation is stopped because dress picks the frames by hand.
oOfficeSprite* wall_sprite(double x, double y, const char* layer) {
  auto* s = rt::instance_create_layer<oOfficeSprite>(x, y, layer);
  s->image_speed = 0;
  return s;
}

void play(rt::SoundId s, double priority) {
  if (s >= 0) rt::audio_play_sound(s, priority, false);
}

}  // namespace

// The order matters: stopping all sound has to come before the final-hit sounds, or they would be
// cut off too. The fight controller is itself an oAnimatronicParent, so it goes with the
// animatronics if it still exists. The closing dress gives the new sprites their images before the
// first draw.
void oSalvageCloser_Window::on_create() {
  rt::audio_group_load(agEssentialLines);
  rt::audio_stop_all();
  force_mask_off();
  for (rt::SoundId s :
       {static_cast<rt::SoundId>(sfxMetalImpact), static_cast<rt::SoundId>(voc_Salvage_FinalHit)})
    if (s >= 0) reverb_sound(s, 0, 0, false, 1.2);
  rt::instance_destroy_all<oAnimatronicParent>();
  Fist = wall_sprite(kWallFrontX + FistX, kWallTopY + FistY, kLayerBehindWall);
  Head = wall_sprite(kFigureX, kFigureY, kLayerBehindWall);
  Body = wall_sprite(kFigureX, kFigureY, kLayerBehindWall);
  dress();
}

void oSalvageCloser_Window::on_step() {
  disable_camera(kToolLock);
  disable_doors(kToolLock);
  disable_fan(kToolLock);
  disable_flashlight(kToolLock);
  disable_mask(kToolLock);
  global::Temperature = 0;
}

void oSalvageCloser_Window::on_draw() {
  // Where the figure stands, from the values at the start of the draw.
  const double body_x = kFigureX, body_y = kFigureY + BodyY + 2 * rt::dsin(Frame);
  // Height of the head above the body's point, before tilt. At the first draw it is -80 + 24 + 2 -
  // 2 = -56. A quarter of BodyY is added on top of the body's own movement, so the head sinks a
  // little further than the body.
  const double h = -80 + HeadY + BodyY / 4 + 4 * rt::dsin(Frame - 30);
  // The offset is turned by the body's angle, so the head stays on the shoulders when the body
  // leans.
  const double head_x = body_x + rot_x(0, h, BodyAngle), head_y = body_y + rot_y(0, h, BodyAngle);
  if (oOfficeSprite* b = Body.get()) {
    b->x = body_x;
    b->y = body_y;
  }
  if (oOfficeSprite* hd = Head.get()) {
    hd->x = head_x;
    hd->y = head_y;
  }

  spring_step(BodyAngle, BodyAngleSpeed, BodyAngleTarget, BodyAngleSnappiness, BodyAngleBounce);
  spring_step(BodyY, BodyYSpeed, BodyYTarget, BodyYSnappiness, BodyYBounce);
  if (BodyAngleSpeed < 0 || BodyYSpeed < 0) CurrentBodyImage = BodyImage;
  spring_step(HeadAngle, HeadAngleSpeed, HeadAngleTarget, HeadAngleSnappiness, HeadAngleBounce);
  spring_step(HeadY, HeadYSpeed, HeadYTarget, HeadYSnappiness, HeadYBounce);

  // The fist covers a fixed share of the remaining distance. With 0.15 and a target of 192, the
  // first move from 350 is 23.7 pixels, to 326.3; the punch raises the share to 0.5.
  FistX += (FistXTarget - FistX) * FistSnappiness;
  FistY += (FistYTarget - FistY) * FistSnappiness;
  spring_step(FistSize, FistSizeSpeed, FistSizeTarget, 0.25, 0.5);

  // Brightness is the strength of the darkness: 1 is fully dark. With a base of 0.7 it drops to
  // 0.9 as the clip starts and reaches about 0.703 at Delay 1. Below 1 nothing is written here,
  // which leaves the value to the flicker.
  if (Delay > kClipDelay)
    global::Brightness = 1;
  else if (Delay >= 1)
    global::Brightness = global::BaseBrightness + (1 - global::BaseBrightness) * Delay / 90.0;

  if (Delay == kClipDelay) {
    if (voc_Salvage_Ending1 >= 0) SoundPlaying = rt::audio_play_sound(voc_Salvage_Ending1, 5, false);
    const SubtitleTrack track = subtitle(voc_Salvage_Ending1);
    SubtitleTexts = track.texts;
    SubtitleStarts = track.starts;
    CurrentSubtitleLine = 0;
    // Recorded before the branch, so a custom night, which leaves through win_night, has its score
    // kept as well.
    update_boss_scores();
    if (global::Night.is_custom()) {
      win_night();  // stops every sound, this clip too, and leaves for the results
      return;
    }
  }

  // Before the clip starts SoundPlaying is -1, which would count as a finished clip and set off
  // the punch during the darkness. This test holds both checks back until the draw after the
  // start.
  if (Delay < kClipDelay) {
    // The one head cue, at 9.8 seconds: the head frame goes from 7 to 8, both parts are kicked
    // upwards on softer springs, and the head comes to rest 8 pixels higher. The new NextPoint
    // keeps it from firing again.
    if (rt::audio_sound_get_track_position(SoundPlaying) > NextPoint) {
      CurrentHeadImage += 1;
      HeadYSnappiness = BodyYSnappiness = 0.05;
      HeadYBounce = BodyYBounce = 0.5;
      HeadYSpeed = BodyYSpeed = -4;
      HeadYTarget = 16;
      NextPoint = 99;
    }
    if (!rt::audio_is_playing(SoundPlaying)) {
      ++PostVoiceTimer;
      after_clip();
      if (!alive()) return;  // the close-up has taken over
    }
  }

  // Small random twitches of tilt, which the springs pull back to 0. They stop once the clip has
  // ended, so they can't disturb the lean and the punch.
  if (PostVoiceTimer == 0) {
    if (rt::irandom(100) == 0) HeadAngleSpeed = random_sign();
    if (rt::irandom(100) == 0) BodyAngleSpeed = random_sign();
  }

  dress();
  ++Frame;
  --Delay;
}

// A timeline on PostVoiceTimer, called once a draw after the clip. The timer rises by one each
// time, so every equality test fires once. The targets set here are first followed by the springs
// in the next draw, since on_draw has already moved them.
void oSalvageCloser_Window::after_clip() {
  if (PostVoiceTimer == kCreak) {
    play(sfxEndoCreak, 10);
    BodyAngleTarget = 15;
    BodyAngleSnappiness = 0.1;
    BodyAngleBounce = 1;
    // Both are set, so the frame changes at once instead of waiting for the body to move up.
    BodyImage = CurrentBodyImage = 1;
    BodyYTarget = 8;
    HeadYTarget = 24;
    FistYTarget = 192;  // up into the window
  }
  if (PostVoiceTimer == kPunch) {
    FistSizeTarget = 1;
    FistSizeSpeed = 1;
    FistXTarget = FistYTarget = 288;
    FistSnappiness = 0.5;
    BodyImage = CurrentBodyImage = -1;
    BodyYSpeed = 5;
    HeadYSpeed = 2;
    BodyAngleTarget = 0;
    BodyAngleSnappiness = 0.5;
    BodyAngleBounce = 0.25;
    if (!Glass) {
      oOfficeSprite* g = wall_sprite(kGlassX, kGlassY, kLayerOnWall);
      g->sprite_index = sBrokenGlass;
      Glass = g;
    }
    // From now on the fist is in front of the wall.
    if (oOfficeSprite* f = Fist.get()) rt::instance_destroy(f);
    // The layer is given at creation, hence a new sprite rather than a move. It starts at the
    // fist's present offset, so nothing jumps, and dress gives it image, angle and scale later in
    // this draw.
    Fist = wall_sprite(kWallFrontX + FistX, kWallTopY + FistY, kLayerInFrontOfWall);
    play(sfxJumpscare_Funny_OurTable, 30);
  }
  if (PostVoiceTimer > kFlicker) {
    if (FistTimer == 0) play(sfxPowerOn, 5);
    // b climbs from 0.5 to 1 over 30 draws. At FistTimer 15 Brightness falls between 0.75 and 1.5;
    // from 30 on it is at least 1, so the scene goes dark before the close-up takes over.
    const double b = 0.5 + 0.5 * std::min(FistTimer, 30) / 30.0;
    global::Brightness = rt::random_range(b, 2 * b);
    global::MaskDown = 0;
    if (++FistTimer >= kFlickerLength) {
      rt::instance_create_depth<oSalvageCloser_UpClose>(0, 0, 0);
      // Runs on_destroy, which removes the figure; on_draw tests alive() straight after this call
      // and stops there.
      rt::instance_destroy(this);
    }
  }
}

void oSalvageCloser_Window::dress() {
  if (oOfficeSprite* b = Body.get()) {
    b->sprite_index = sBossSalvage_CutsceneBody;
    // The offset lets the stored number go down to -1: the punch's -1 is frame 0, the start's 0 is
    // frame 1 and the creak's 1 is frame 2.
    b->image_index = CurrentBodyImage + 1;
    b->DrawDepth = 1;
    b->image_angle = -BodyAngle;
    b->image_blend = rt::c_white;  // lit, where the intro showed a silhouette
  }
  if (oOfficeSprite* h = Head.get()) {
    h->sprite_index = sBossSalvage_CutsceneHead;
    h->image_index = CurrentHeadImage + 3;
    h->DrawDepth = 2;
    h->image_angle = -HeadAngle;
    h->image_blend = rt::c_white;
  }
  if (oOfficeSprite* f = Fist.get()) {
    f->sprite_index = sBossSalvage_CutsceneFist;
    f->image_index = 0;
    f->DrawDepth = 3;
    f->x = kWallFrontX + FistX;
    f->y = kWallTopY + FistY;
    // Tied to the scale: at 0.75 the fist is tilted by -11.25 degrees, and at the punch's full
    // size it is straight.
    f->image_angle = -45 + 45 * FistSize;
    f->image_xscale = f->image_yscale = FistSize;
  }
}

void oSalvageCloser_Window::on_post_draw() {
  const std::string text =
      follow_subtitle(SubtitleTexts, SubtitleStarts, CurrentSubtitleLine, SoundPlaying, subtitles_enabled());
  // Leaves before the UI surface is set as target, so there is nothing to reset.
  if (text.empty()) return;
  set_target_to_ui();
  draw_outlined_subtitle(text, SubtitleOutline::kThin, kSubtitleX, kSubtitleBottom, rt::fa_bottom);
  rt::surface_reset_target();
}

void oSalvageCloser_Window::on_destroy() {
  for (rt::Ref<oOfficeSprite>* part : {&Head, &Body, &Fist})
    if (oOfficeSprite* s = part->get()) rt::instance_destroy(s);
}

void register_salvage_closer_window() {
  rt::register_type<oSalvageCloser_Window>();
}

}  // namespace game
