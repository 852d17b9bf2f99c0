// Hexlark's pick window, its rig of body parts and its challenge night's batches.
#include "roster/onetimers/hexlark.h"

#include <algorithm>
#include <cmath>
#include <deque>
#include <memory>
#include <string>

#include "bosses/salvage/salvage_summoner.h"
#include "dialogue/quips/voice_lines.h"
#include "foundation/block_script.h"
#include "foundation/compositing.h"
#include "foundation/fonts.h"
#include "foundation/sound_helpers.h"
#include "foundation/tables.h"
#include "foundation/ui_functions.h"
#include "office/night/office_actions.h"
#include "office/view/office_box.h"
#include "roster/animatronic_table.h"
#include "roster/descriptions.h"
#include "runtime/assets.h"
#include "runtime/audio/audio.h"
#include "runtime/gfx/draw.h"
#include "runtime/gfx/sprite_registry.h"
#include "runtime/gfx/surface.h"
#include "runtime/gfx/text.h"
#include "runtime/input.h"
#include "runtime/math.h"
#include "runtime/world.h"

namespace game {

namespace {

// Offers a few sleeping animatronics in a pick window, wakes the chosen one, and animates a
// hanging rig of six sprites meanwhile. tick runs the start delay, opens the window, counts it
// down and hands the pick to choose; post_draw_art paints the window from the SummonList and
// selected_ that tick left. draw_art poses the rig and then moves it, and the move after a choice
// ends by destroying the instance. At level 21 draw_art instead summons batches from the list
// shuffled in reset and keeps the delay from running out, so the window never opens.
const rt::SpriteRef sHexlarkMenu{"sHexlarkMenu"};
const rt::SpriteRef sMysteryTile{"sMysteryTile"};
const rt::SpriteRef sTileBase{"sTileBase"};
const rt::SpriteRef sCustomNightFaces{"sCustomNightFaces"};
const rt::SpriteRef sCustomNightFacesInactive{"sCustomNightFacesInactive"};
const rt::SpriteRef sDeathcoinWindow{"sDeathcoinWindow"};
const rt::SpriteRef sHexlark_Body{"sHexlark_Body"};
const rt::SpriteRef sHexlark_Head{"sHexlark_Head"};
const rt::SpriteRef sHexlark_Arm{"sHexlark_Arm"};
const rt::SpriteRef sHexlark_Antenna{"sHexlark_Antenna"};
const rt::SoundRef sfxSalvageStatic{"sfxSalvageStatic"};
const rt::SoundRef sfxMeleeConfirm{"sfxMeleeConfirm"};
const rt::SoundRef mus_Hexlark{"mus_Hexlark"};

constexpr const char* kLinesPath = "src/roster/onetimers/data/hexlark_lines.json";
constexpr const char* kTitle = "Select an animatronic to summon.";
constexpr const char* kMysteryName = "Random";
constexpr double kRigX = 1376, kRigY = 480;  // the body's rest point on the front wall, flat coordinates
constexpr int kSpinFrames = 45;              // the head shows its spinning frames until this frame

// One row of the lines table: the clips of a use, each a sound reference made once.
struct LineSet {
  // Borrowed pointers: the references are owned by the static list in lines() and are not freed
  // with the set.
  std::vector<const rt::SoundRef*> clips;
};

// The clips' names outlive their references (a reference keeps a pointer to its name).
std::deque<std::string>& clip_names() {
  // A deque, because push_back leaves its existing elements where they are; a vector would move
  // the strings as it grows and leave earlier references pointing at dead names.
  static std::deque<std::string> names;
  return names;
}

tables::Registry<LineSet>& lines() {
  static tables::Registry<LineSet> table = tables::load_keyed<LineSet>(kLinesPath, [](tables::Row& row) {
    LineSet set;
    for (const std::string& name : row.texts("clips")) {
      clip_names().push_back(name);
      static std::vector<std::unique_ptr<rt::SoundRef>> refs;
      // Each reference is allocated by itself, so the raw pointers already stored in clips stay
      // valid when refs grows.
      refs.push_back(std::make_unique<rt::SoundRef>(clip_names().back().c_str()));
      set.clips.push_back(refs.back().get());
    }
    if (set.clips.empty()) row.problem("clips", "at least one clip");
    return set;
  });
  return table;
}

// One clip of a use, drawn at random; -1 when the table has none.
rt::SoundId line_of(const char* use) {
  const LineSet* set = lines().find(use);
  if (!set || set->clips.empty()) return -1;
  return *rt::choose(set->clips);
}

// The cast is unchecked, so pass only IDs that make_rig stored. has_rig and place rely on null for
// a part that does not exist.
oOfficeSprite* part(rt::InstanceId id) {
  return static_cast<oOfficeSprite*>(rt::World::get().find_any_by_id(id));
}

void place(rt::InstanceId id, double x, double y, double angle, int frame = 0) {
  if (oOfficeSprite* p = part(id)) {
    p->x = x;
    p->y = y;
    // The rig's angles turn the opposite way to image_angle, hence the sign.
    p->image_angle = -angle;
    p->image_index = frame;
  }
}

}  // namespace

void oHexlark::reset() {
  // Level 21's list is fixed now: the IDs asleep at create, shuffled.
  ChallengeArray.clear();
  // Filled at every level, though only summon_batch reads it. The levels are not looked at again
  // later, so an ID woken by other means in between is still taken in its turn.
  for (int id = 0; id < anim::JollockVimsy; ++id)
    if (ai_level(id) == 0) ChallengeArray.push_back(id);
  rt::shuffle(ChallengeArray);
}

void oHexlark::generate_summon_list() {
  std::vector<int> pool;
  for (int id = 0; id < anim::kRosterCount; ++id)
    if (id != anim::JollockVimsy && !character_active(id) &&
        rt::World::get().first(get_animatronic_object(id)) != nullptr)
      pool.push_back(id);
  for (int n = 0; n < kOffers && !pool.empty(); ++n) {
    // irandom includes its upper bound, so size - 1 is the last valid index. Erasing the drawn
    // entry is what prevents a repeated offer.
    const auto k = static_cast<size_t>(rt::irandom(static_cast<long long>(pool.size()) - 1));
    SummonList.push_back(pool[k]);
    pool.erase(pool.begin() + static_cast<long>(k));
  }
}

int oHexlark::tiles() const {
  return std::min(static_cast<int>(SummonList.size()), kOffers);
}

double oHexlark::window_width() const {
  const int across = std::min(tiles(), std::max(1, MaxWidth));
  // Tiles beyond the fifth in a row widen the window; with at most three offers nothing is added.
  return rt::sprite_get_width(sDeathcoinWindow) + kTile * std::max(0, across - 5);
}

double oHexlark::window_height() const {
  const int per_row = std::max(1, MaxWidth);
  // Rounds up to whole rows: 3 tiles at 8 per row give (3 + 7) / 8 = 1. The outer max keeps one
  // row when there are no tiles.
  const int rows = std::max(1, (tiles() + per_row - 1) / per_row);
  return rt::sprite_get_height(sDeathcoinWindow) + kTile * (rows - 1);
}

bool oHexlark::has_rig() const {
  for (rt::InstanceId id : {Head, Body, LArm, RArm, LTenna, RTenna})
    if (!part(id)) return false;
  return true;
}

void oHexlark::tick() {
  // Must return at once when open_window fails, since the instance has then destroyed itself. At
  // AI 0 the delay still runs out, and the window opens on the first tick after the level rises.
  if (WaitToStart && AI > 0 && delay_over() && !open_window()) return;
  // Anything under half a frame counts as zero, which absorbs rounding from repeated subtraction:
  // 0.5 seconds takes 30 ticks.
  if (Delay > 0) Delay = delay_over() ? 0 : Delay - 1.0 / 60;
  if (WaitToStart) return;

  const double target = FadeOut ? kWindowGone : kWindowRest;
  // Covers a fifth of the remaining distance per tick: from 720 towards 218 the first step is
  // 100.4 pixels, to 619.6.
  WindowY += (target - WindowY) / 5;
  if (!FadeOut) Timer = std::max(0.0, Timer - 1.0 / 60);

  const int n = tiles();
  selected_.assign(static_cast<size_t>(n), false);
  if (FadeOut) return;
  for (int i = 0; i < n; ++i)
    selected_[static_cast<size_t>(i)] =
        mouse_in_zone(tile_x(i), tile_y(), kTile, kTile) || (i == kOffers - 1 && countdown_over());
  const bool click = rt::mouse_check_button_pressed(rt::mb::left);
  for (int i = 0; i < n; ++i) {
    // Only index 2 can be picked by the countdown, so with one or two offers the window waits for
    // a click. Tiles are tried in order, so a click on an earlier tile wins over a countdown
    // ending in the same tick.
    const bool by_countdown = i == kOffers - 1 && countdown_over();
    if ((click && selected_[static_cast<size_t>(i)]) || by_countdown) {
      choose(i);
      return;
    }
  }
}

bool oHexlark::open_window() {
  generate_summon_list();
  if (SummonList.empty()) {
    rt::instance_destroy(this);
    return false;
  }
  WaitToStart = false;
  CurrentVoiceClip = reverb_sound(line_of("announce"), 0, 0, false, 1.5);
  rt::audio_play_sound(sfxSalvageStatic, 10, false);
  music_ = own_sound(rt::audio_play_sound(mus_Hexlark, 5, true, 0.5));
  // Raised above 0 after its start: the rig was never made, so it drops in now.
  if (!has_rig() && AI >= 1 && AI <= 20) {
    // move_rig has been running without any parts, so the offsets have drifted towards rest; put
    // them back to the start of the drop.
    YOffset = -300;
    YOffsetSpeed = 4;
    HeadRotation = 180;
    HeadRotationSpeed = -90;
    WoahMyHeadsSpinning = true;
    Frame = 0;
    make_rig();
  }
  return true;
}

void oHexlark::choose(int tile) {
  const int id = SummonList[static_cast<size_t>(tile)];
  FadeOut = true;
  // Nothing stays highlighted while the window slides away.
  selected_.assign(selected_.size(), false);
  if (id >= 0 && id < static_cast<int>(global::AILevels.size()))
    global::AILevels[static_cast<size_t>(id)] = AI;
  global::SummonedAnimatronics.push_back(id);
  rt::audio_play_sound(sfxMeleeConfirm, 5, false);
  for (rt::SoundId s : {music_, static_cast<rt::SoundId>(CurrentVoiceClip)})
    if (s >= 0 && rt::audio_is_playing(s)) rt::audio_stop_sound(s);
  // The mystery pick is revealed by its own line; an open pick gets a laugh.
  if (tile == kOffers - 1)
    reverb_sound(get_selection_voiceline(id), 0, 0, false, 1);
  else
    reverb_sound(line_of("laugh"), 0, 0, false, 1.5);
  // A downward push before the haul: from rest the rig dips 16 pixels in the next move, the speed
  // falls to 11.44, and it soon turns upwards.
  YOffsetSpeed = 16;
  SelectionMade = true;
}

void oHexlark::make_rig() {
  if (has_rig()) return;
  auto make = [this](int sprite, double xscale, double draw_depth) {
    auto* p = static_cast<oOfficeSprite*>(
        own_part(rt::instance_create_layer(kRigX, kRigY, kLayerInFrontOfWall, oOfficeSprite::static_type())));
    p->sprite_index = sprite;
    // The frame is set by place alone; the sprite must not animate by itself.
    p->image_speed = 0;
    p->image_xscale = xscale;
    p->DrawDepth = draw_depth;
    return p->id();
  };
  // Painted back to front: the antennas and arms behind the body, the head over it.
  LTenna = make(sHexlark_Antenna, 1, 0);
  RTenna = make(sHexlark_Antenna, -1, 0);
  LArm = make(sHexlark_Arm, 1, 1);
  RArm = make(sHexlark_Arm, -1, 1);
  Body = make(sHexlark_Body, 1, 2);
  Head = make(sHexlark_Head, 1, 3);
  // Posed at once, so the parts do not stay at the shared rest point they were created on.
  pose_rig();
}

void oHexlark::pose_rig() {
  // Below level 1 no rig is made, and then there is nothing to place.
  if (Body == rt::noone && Head == rt::noone && LArm == rt::noone && RArm == rt::noone &&
      LTenna == rt::noone && RTenna == rt::noone)
    return;
  const double f = Frame;
  // Frame advances the sine by 4 degrees, so a sway lasts 90 frames. Negative YOffset is upwards:
  // at Frame 0 and YOffset -300 the body is at 180.
  const double bx = kRigX, by = kRigY + 8 * rt::dsin(4 * f) + YOffset;
  // Subtracting the body's bob leaves the head its own, 15 pixels and 30 degrees later. The extra
  // tenth of YOffset makes it travel further than the body: at Frame 0 and YOffset -300, 180 + 160
  // - 7.5 - 30 = 302.5.
  const double hx = bx, hy = by + 160 - 8 * rt::dsin(4 * f) + 15 * rt::dsin(4 * f - 30) + 0.1 * YOffset;
  const double larm = -8 * rt::dsin(4 * f - 45), rarm = 8 * rt::dsin(4 * f - 45);
  // Alternates frames 1 and 2 every four frames while spinning; frame 0 is the still head.
  const int head_frame = WoahMyHeadsSpinning ? static_cast<int>(std::floor(f / 4)) % 2 + 1 : 0;
  place(Body, bx, by, 0);
  place(Head, hx, hy, HeadRotation, head_frame);
  place(LArm, bx - 108, by + 140, larm);
  place(RArm, bx + 108, by + 140, rarm);
  // The antenna's root is turned with the head about the head's origin, so it stays attached
  // during the spin; the arm's swing is added to its angle.
  place(LTenna, hx + rot_x(-31, -85, HeadRotation), hy + rot_y(-31, -85, HeadRotation), larm + HeadRotation);
  place(RTenna, hx + rot_x(31, -85, HeadRotation), hy + rot_y(31, -85, HeadRotation), rarm + HeadRotation);
}

bool oHexlark::move_rig() {
  YOffset += YOffsetSpeed;
  if (!SelectionMade)
    YOffsetSpeed += ((0 - YOffset) * 0.1 - YOffsetSpeed) / 5;  // drops in from above and settles
  else
    YOffsetSpeed += ((-360 - YOffset) * 0.2 - YOffsetSpeed) / 20;  // hauled up
  HeadRotation += HeadRotationSpeed;
  HeadRotationSpeed += ((0 - HeadRotation) * 0.25 - HeadRotationSpeed) / 10;
  if (Frame > kSpinFrames) WoahMyHeadsSpinning = false;
  Frame += 1;
  // The upward pull is weakly damped and overshoots its target of -360, so this limit is crossed
  // and the instance ends.
  if (SelectionMade && YOffset < -360) {
    rt::instance_destroy(this);
    return false;
  }
  return true;
}

void oHexlark::draw_art() {
  const int level = ai_level(ID);
  if (level == kChallengeLevel) {
    // The timer starts at 0, so the first batch comes on the first draw. Once the list is empty
    // the timer stays at 0 and nothing more is summoned.
    if (ChallengeTimer < 1.0 / 120 && !ChallengeArray.empty()) summon_batch();
    ChallengeTimer = std::max(0.0, ChallengeTimer - 1.0 / 60);
    // Renewed on each draw, so the delay is not over: this holds back both the rig below and the
    // window in tick.
    Delay = 1;
  }
  if (!delay_over()) return;
  if (!rig_checked_) {
    // The level is looked at once, when the delay ends; a later rise from 0 gets its rig from
    // open_window.
    rig_checked_ = true;
    if (level >= 1 && level <= 20) make_rig();
  }
  pose_rig();
  move_rig();  // after it, Hexlark may be gone
}

void oHexlark::summon_batch() {
  ChallengeTimer = kChallengeSeconds;
  std::vector<int> taken;
  // The last batch may be smaller: 8 IDs come out as 3, 3 and 2.
  for (int n = 0; n < AmountToSummon && !ChallengeArray.empty(); ++n) {
    const int id = ChallengeArray.back();
    ChallengeArray.pop_back();
    if (id >= 0 && id < static_cast<int>(global::AILevels.size()))
      global::AILevels[static_cast<size_t>(id)] = kChallengeSummonLevel;
    global::SummonedAnimatronics.push_back(id);
    taken.push_back(id);
  }
  rt::instance_create_depth<oSalvage_Summoner>(0, 0, 0)->Summons = std::move(taken);
  reverb_sound(line_of("laugh"), 0, 0, false, 1.5);
}

void oHexlark::post_draw_art() {
  if (WaitToStart) return;
  const double x = window_x(), y = WindowY;
  set_target_to_ui();
  rt::draw_set_alpha(1);
  rt::draw_sprite(sHexlarkMenu, 0, x, y);
  rt::draw_set_colour(rt::c_black);
  // The bar shrinks to the left with the countdown: 236 pixels at 10 seconds, 118 at 5.
  rt::draw_rectangle(x + 8, y + 128, x + 8 + 236 * Timer / 10, y + 133, false);
  rt::draw_set_font(global::FontW97Black);
  rt::draw_set_halign(rt::fa_left);
  rt::draw_set_valign(rt::fa_top);
  rt::draw_text(x + 11, y + 23, kTitle);
  const int n = tiles();
  for (int i = 0; i < n; ++i) {
    const bool on = i < static_cast<int>(selected_.size()) && selected_[static_cast<size_t>(i)];
    const double tx = tile_x(i), ty = tile_y();
    rt::draw_sprite(sTileBase, 0, tx, ty);
    // The third offer's face and name stay hidden; its ID is already drawn in SummonList.
    const bool mystery = i == kOffers - 1;
    if (mystery)
      rt::draw_sprite(sMysteryTile, on ? 0 : 1, tx, ty);
    else
      rt::draw_sprite(on ? sCustomNightFaces : sCustomNightFacesInactive, SummonList[static_cast<size_t>(i)],
                      tx, ty);
    if (on)
      rt::draw_text(x + 11, y + 101,
                    mystery ? kMysteryName : display_name(SummonList[static_cast<size_t>(i)]));
  }
  rt::draw_set_colour(rt::c_white);
  rt::surface_reset_target();
}

void register_hexlark() {
  // Loads the table at registration, so that the first clip does not have to wait for it.
  lines();
  rt::register_type<oHexlark>();
}

}  // namespace game
