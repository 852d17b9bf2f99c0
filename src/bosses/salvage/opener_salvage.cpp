// The boss at the window: his clips, his springs and poses, his subtitles, and the lights going out.
#include "bosses/salvage/opener_salvage.h"

#include <cmath>
#include <iterator>

#include "bosses/salvage/salvage_opener.h"
#include "dialogue/subtitles/subtitle_display.h"
#include "foundation/audio_groups.h"
#include "foundation/block_script.h"
#include "foundation/run_predicates.h"
#include "foundation/save_data.h"
#include "office/night/night_controller.h"
#include "office/night/night_state.h"
#include "runtime/assets.h"
#include "runtime/log.h"
#include "runtime/math.h"
#include "runtime/world.h"

namespace game {

namespace {

const rt::SpriteRef sBossSalvage_CutsceneBody{"sBossSalvage_CutsceneBody"};
const rt::SpriteRef sBossSalvage_CutsceneHead{"sBossSalvage_CutsceneHead"};
const rt::SoundRef sfxSalvageClatter{"sfxSalvageClatter"};
const rt::SoundRef voc_Salvage_Open1{"voc_Salvage_Open1"};
const rt::SoundRef voc_Salvage_Open2_Generic{"voc_Salvage_Open2_Generic"};
const rt::SoundRef voc_Salvage_Open3{"voc_Salvage_Open3"};
const rt::SoundRef voc_Salvage_Open3_Kasimo{"voc_Salvage_Open3_Kasimo"};
const rt::SoundRef voc_Salvage_Open4{"voc_Salvage_Open4"};
const rt::SoundRef voc_Salvage_Open5{"voc_Salvage_Open5"};

// The greeting of each built-in guard, by guard number.
const rt::SoundRef kGuardGreetings[] = {
    rt::SoundRef{"voc_Salvage_Open2_Jorvel"}, rt::SoundRef{"voc_Salvage_Open2_Tavik"},
    rt::SoundRef{"voc_Salvage_Open2_Odalie"}, rt::SoundRef{"voc_Salvage_Open2_Kasimo"}};
// Guard 3 hears a third clip of his own, with its own poses.
constexpr int kKasimo = 3;

// Blend colours: black leaves the body a plain dark shape, while 0x40 of 0xFF lets about a quarter
// of the head's colour through.
constexpr int kSilhouette = 0x000000, kHeadShade = 0x404040;
constexpr double kBodyDrawDepth = 1, kHeadDrawDepth = 2;
// The body breathes 2 pixels up and down, the head 4, over 360 steps, the head 30 steps behind.
constexpr double kBodyBreath = 2, kHeadBreath = 4, kHeadLag = 30;
// This goes into HeadImage, so the frame drawn is 3 + 3 = 6.
constexpr int kClosingHead = 3;

// The part is made at 0, 0 and gets its real place from dress() at the end of on_step.
oOfficeSprite* make_part(int sprite, double draw_depth, int blend) {
  auto* p = rt::instance_create_layer<oOfficeSprite>(0, 0, kLayerBehindWall);
  p->sprite_index = sprite;
  p->image_speed = 0;
  p->DrawDepth = draw_depth;
  p->image_blend = blend;
  return p;
}

// Does nothing once the part is gone. The springs' angle has the opposite sign to the sprite's,
// hence the minus.
void dress(const rt::Ref<oOfficeSprite>& part, double px, double py, double frame, double angle) {
  oOfficeSprite* p = part.get();
  if (!p) return;
  p->x = px;
  p->y = py;
  p->image_index = frame;
  p->image_angle = -angle;
}

}  // namespace

// A guard number outside 0 to 3 gets the generic greeting. A nickname's clip then replaces
// whichever greeting was picked, but a clip name the assets don't know gives a negative index and
// leaves the first choice standing. The list must keep kClips entries, since on_step counts its
// places against that constant.
std::vector<rt::SoundId> oSalvageOpener_Salvage::clips_for_guard() {
  const int guard = global::Guard;
  const bool built_in = guard >= 0 && guard < static_cast<int>(std::size(kGuardGreetings));
  rt::SoundId second = built_in ? kGuardGreetings[guard].id() : voc_Salvage_Open2_Generic.id();
  const std::string nickname_clip = salvage::nickname_greeting(guard_nickname());
  if (!nickname_clip.empty()) {
    const rt::SoundId s = rt::audio_get_index(nickname_clip);
    if (s >= 0) second = s;
  }
  const rt::SoundId third = guard == kKasimo ? voc_Salvage_Open3_Kasimo.id() : voc_Salvage_Open3.id();
  return {voc_Salvage_Open1, second, third, voc_Salvage_Open4, voc_Salvage_Open5};
}

// The choice goes by guard number alone, so a nickname greeting is played with the same poses as
// the clip it replaced.
std::string oSalvageOpener_Salvage::pose_table(int queue_pos) {
  const bool kasimo = global::Guard == kKasimo;
  switch (queue_pos) {
    case 0:
      return "Open1";
    case 1:
      return kasimo ? "Open2_Kasimo" : "Open2";
    case 2:
      return kasimo ? "Open3_Kasimo" : "Open3";
    case 3:
      return "Open4";
    default:
      return "Open5";
  }
}

// SoundQueue has to be filled before start_clip(0), which indexes it without a check.
void oSalvageOpener_Salvage::on_create() {
  rt::audio_group_load(agEssentialLines);
  SoundQueue = clips_for_guard();
  start_clip(0);
  Body = make_part(sBossSalvage_CutsceneBody, kBodyDrawDepth, kSilhouette);
  Head = make_part(sBossSalvage_CutsceneHead, kHeadDrawDepth, kHeadShade);
}

// Clip, subtitle track and subtitle line change together so that the captions follow the right
// sound. Zeroing NextPoint and SequenceStep makes the next pose check in on_step take step 1 of
// the new clip's table at once.
void oSalvageOpener_Salvage::start_clip(int queue_pos) {
  SoundQueuePos = queue_pos;
  const rt::SoundId clip = SoundQueue[static_cast<size_t>(queue_pos)];
  SoundPlaying = rt::audio_play_sound(clip, 5, false);
  SubtitleQueue = subtitle(clip);
  CurrentSubtitleLine = 0;
  NextPoint = 0;
  SequenceStep = 0;
}

// Carries one table row into the springs. Fields the row leaves empty keep their old values, so a
// pose can change a single channel and let the others settle.
void oSalvageOpener_Salvage::apply(const salvage::PoseStep& step) {
  struct Spring {
    double &speed, &target, &snap, &bounce;
  };
  // The order here must match the channel order of PoseStep: body height, body angle, head height,
  // head angle. The entries are references, so the loop below writes straight into the members.
  Spring springs[salvage::kPoseChannels] = {
      {BodyYSpeed, BodyYTarget, BodyYSnappiness, BodyYBounce},
      {BodyAngleSpeed, BodyAngleTarget, BodyAngleSnappiness, BodyAngleBounce},
      {HeadYSpeed, HeadYTarget, HeadYSnappiness, HeadYBounce},
      {HeadAngleSpeed, HeadAngleTarget, HeadAngleSnappiness, HeadAngleBounce}};
  // The nod comes before the channels, so a channel's own kick in the same row overrides it.
  if (step.motion != 0) {
    BodyYSpeed = step.motion * salvage::kNodBody;
    HeadYSpeed = step.motion * salvage::kNodHead;
  }
  for (int c = 0; c < salvage::kPoseChannels; ++c) {
    const salvage::ChannelChange& ch = step.channels[static_cast<size_t>(c)];
    Spring& s = springs[c];
    if (ch.to) s.target = *ch.to;
    // Applied after `to`: a row with both 10 and -1 ends at -10, and a row with -1 alone mirrors
    // the present target.
    if (ch.times) s.target *= *ch.times;
    if (ch.snap) s.snap = *ch.snap;
    if (ch.bounce) s.bounce = *ch.bounce;
    if (ch.kick) s.speed = *ch.kick;
  }
  // These are requests; on_step shows them once the part's springs run negative.
  if (step.head_image) HeadImage = *step.head_image;
  if (step.body_image) BodyImage = *step.body_image;
  NextPoint = step.next;
}

// FadingOut falls from 30 to 0 while the lower bound b climbs from about 0.52 to 1. At 15 left, b
// is 0.75 and the brightness jumps between 0.75 and 1.5.
bool oSalvageOpener_Salvage::fade_out() {
  // Set again on each call, ahead of the point where on_step picks the head to show, so a pose
  // step applied during the fade can't bring in another one.
  HeadImage = kClosingHead;
  FadingOut -= 1;
  const double b = 1 - 0.5 * FadingOut / kFadeSteps;
  global::Brightness = rt::random_range(b, 2 * b);
  if (FadingOut > 0) return false;
  global::Brightness = 1;
  rt::instance_destroy_all<oSalvageOpener_Manager>();
  if (oCamera* c = rt::instance_first<oCamera>()) c->start_salvage_fight();
  rt::instance_destroy(this);
  // The caller must return at once on true, because this instance has just been destroyed.
  return true;
}

void oSalvageOpener_Salvage::on_step() {
  // Where the parts stand this step, from the values before the springs move.
  const double bx = kStandX, by = kStandY + BodyY + kBodyBreath * rt::dsin(Frame);
  // The head's offset from the body's point, negative being up. On the first step it is -80 + 0 +
  // 160 / 4 + 4 * sin(-30°) = -42. Turning it by BodyAngle makes the head swing round with a
  // leaning body.
  const double h = -kHeadAbove + HeadY + BodyY / 4 + kHeadBreath * rt::dsin(Frame - kHeadLag);
  const double hx = bx + rot_x(0, h, BodyAngle), hy = by + rot_y(0, h, BodyAngle);

  BodyAngleSpeed =
      salvage::spring_speed(BodyAngle, BodyAngleSpeed, BodyAngleTarget, BodyAngleSnappiness, BodyAngleBounce);
  BodyAngle += BodyAngleSpeed;
  BodyYSpeed = salvage::spring_speed(BodyY, BodyYSpeed, BodyYTarget, BodyYSnappiness, BodyYBounce);
  BodyY += BodyYSpeed;
  // A requested frame waits until the body moves up or turns towards smaller angles, so the
  // picture changes in the middle of a movement.
  if (BodyAngleSpeed < 0 || BodyYSpeed < 0) CurrentBodyImage = BodyImage;
  HeadAngleSpeed =
      salvage::spring_speed(HeadAngle, HeadAngleSpeed, HeadAngleTarget, HeadAngleSnappiness, HeadAngleBounce);
  HeadAngle += HeadAngleSpeed;
  HeadYSpeed = salvage::spring_speed(HeadY, HeadYSpeed, HeadYTarget, HeadYSnappiness, HeadYBounce);
  HeadY += HeadYSpeed;

  // While the fade runs, the clip check below is skipped; otherwise the finished last clip would
  // restart the countdown on each step.
  if (FadingOut > 0) {
    if (fade_out()) return;
  } else if (SoundPlaying < 0 || !rt::audio_is_playing(SoundPlaying)) {
    if (SoundQueuePos >= kClips - 1) {
      FadingOut = kFadeSteps;
      rt::audio_play_sound(sfxSalvageClatter, 10, false);
    } else {
      // start_clip zeroes NextPoint, so the pose check further down takes the new clip's first row
      // in this same step.
      start_clip(SoundQueuePos + 1);
    }
  }

  if (HeadAngleSpeed < 0 || HeadYSpeed < 0) CurrentHeadImage = HeadImage;

  // At most one row is taken per step. SequenceStep goes up before the look-up, so the tables
  // count from 1, and a missing row leaves springs and NextPoint untouched.
  if (NextPoint <= 0 || rt::audio_sound_get_track_position(SoundPlaying) > NextPoint) {
    SequenceStep += 1;
    if (const salvage::PoseStep* step = salvage::pose_step(pose_table(SoundQueuePos), SequenceStep))
      apply(*step);
  }

  // The starting values -1 and -2 give body frame 0 and head frame 1.
  dress(Body, bx, by, CurrentBodyImage + 1, BodyAngle);
  dress(Head, hx, hy, CurrentHeadImage + 3, HeadAngle);
  Frame += 1;
  rt::show_debug_message(std::to_string(SequenceStep));
}

void oSalvageOpener_Salvage::on_post_draw() {
  ShownSubtitle = follow_subtitle(SubtitleQueue.texts, SubtitleQueue.starts, CurrentSubtitleLine,
                                  SoundPlaying, subtitles_enabled());
  salvage::draw_scene_subtitle(ShownSubtitle);
}

// Runs however this instance ends, and a part that is already gone is passed over.
void oSalvageOpener_Salvage::on_destroy() {
  for (const rt::Ref<oOfficeSprite>* part : {&Head, &Body})
    if (oOfficeSprite* p = part->get()) rt::instance_destroy(p);
}

void register_salvage_opener_salvage() {
  rt::register_type<oSalvageOpener_Salvage>();
}

}  // namespace game
