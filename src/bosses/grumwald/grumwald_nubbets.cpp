// The golden bear's small bears.
#include "bosses/grumwald/grumwald_nubbets.h"

#include <cmath>

#include "bosses/grumwald/grumwald.h"
#include "foundation/animatronic_ids.h"
#include "foundation/sound_helpers.h"
#include "foundation/tables.h"
#include "office/night/night_state.h"
#include "office/night/office_actions.h"
#include "office/view/office_pointer.h"
#include "roster/platformer/cast.h"
#include "runtime/assets.h"
#include "runtime/audio/audio.h"
#include "runtime/math.h"
#include "runtime/reflect.h"
#include "runtime/world.h"

namespace game {

namespace {

// The spawner's step creates the bears one by one, passing each its slot angle and time limit, and
// destroys itself when none is left to place and none is alive. Each bear then runs on its own
// from its draw handler: it places its two parts, moves, and tests the flashlight against the head
// point just computed. Being lit and running out of time both lead to scare(), which starts the
// retreat. What remains in TimeToKill then decides whether the end of the retreat calls
// jumpscare().
constexpr const char* kSlotPath = "src/bosses/grumwald/data/grumwald_nubbet_slots.json";
const rt::SpriteRef sGrumwald_PFNubbet_Body{"sGrumwald_PFNubbet_Body"};
const rt::SpriteRef sGrumwald_PFNubbet_Head{"sGrumwald_PFNubbet_Head"};
const rt::SoundRef sfxNubbetScreech{"sfxNubbetScreech"};
const rt::SoundRef sfxNubbetScare{"sfxNubbetScare"};

constexpr double kStep = 1.0 / 60;
constexpr int kBears = 4;
constexpr double kBodyDepth = 100, kHeadDepth = 101;

// The rows are read on the first call and kept for the rest of the run, so the references handed
// out stay valid.
const tables::Registry<NubbetSlot>& slot_table() {
  static const auto t = tables::load_rows<NubbetSlot>(kSlotPath, [](tables::Row& row) {
    NubbetSlot s;
    s.x = row.number("x");
    s.y = row.number("y");
    s.angle = row.number("angle");
    return s;
  });
  return t;
}

// -1, 0 or +1, 0 ten times as likely as each of the others.
double jitter() {
  return std::round(rt::random_range(-0.6, 0.6));
}

}  // namespace

const std::vector<NubbetSlot>& grumwald_nubbet_slots() {
  return slot_table().records();
}

// Called for its side effect only: it makes the first read happen here instead of at the first
// attack.
void load_grumwald_nubbet_slots() {
  slot_table();
}

// ---- the spawner ----

void oGrumwaldAttack_Nubbets::on_create() {
  Difficulty = grumwald_difficulty();
  NubbetCountdown = 0;
  NubbetsToSummon = kBears;
  // One flag per table row, so a slot number indexes both lists.
  NubbetSlots.assign(grumwald_nubbet_slots().size(), false);
}

void oGrumwaldAttack_Nubbets::summon() {
  const std::vector<NubbetSlot>& slots = grumwald_nubbet_slots();
  const int n = static_cast<int>(slots.size());
  // An empty table would leave no valid range for the draw and a modulo by zero below.
  if (n == 0) return;
  // A random slot, moved on to the first free one after it.
  int slot = static_cast<int>(rt::irandom_range(0, n - 1));
  // With nine slots, a draw of 7 while 7 and 8 are taken moves on to 8, then wraps to 0. The tries
  // limit ends the search after one full round, back at a taken slot, which the next line catches.
  for (int tries = 0; tries < n && NubbetSlots[static_cast<size_t>(slot)]; ++tries) slot = (slot + 1) % n;
  if (NubbetSlots[static_cast<size_t>(slot)]) return;  // every slot taken: no more bears this attack
  const NubbetSlot& s = slots[static_cast<size_t>(slot)];
  auto* bear = static_cast<oGrumwald_Nubbet*>(
      rt::instance_create_layer(s.x, s.y, "Room", oGrumwald_Nubbet::static_type()));
  bear->image_angle = s.angle;
  bear->SlotID = slot;
  // Difficulty 0 gives 10 seconds, 0.5 gives 7.5 and 1 gives 5.
  bear->TimeToKill = rt::lerp(10, 5, Difficulty);
  NubbetSlots[static_cast<size_t>(slot)] = true;
}

void oGrumwaldAttack_Nubbets::on_step() {
  NubbetCountdown -= kStep;
  if (NubbetCountdown <= 0 && NubbetsToSummon > 0) {
    summon();
    // Counted down even when summon() placed nothing, so the attack can still end with an empty
    // table or full slots.
    NubbetsToSummon -= 1;
    NubbetCountdown = rt::random_range(0.05, 0.2);
  }
  // Both tests are needed: the first bears may be gone before the last is placed.
  if (NubbetsToSummon <= 0 && !rt::instance_exists<oGrumwald_Nubbet>()) rt::instance_destroy(this);
}

void oGrumwaldAttack_Nubbets::on_clean_up() {
  if (sfxNubbetScreech >= 0) rt::audio_stop_sound(sfxNubbetScreech);
}

// ---- a bear ----

void oGrumwald_Nubbet::on_create() {
  HeadSprite = static_cast<int>(rt::irandom_range(0, 2));
  Body = make_cast_part(sGrumwald_PFNubbet_Body, kBodyDepth)->id();
  Head = make_cast_part(sGrumwald_PFNubbet_Head, kHeadDepth)->id();
}

// HeightOffset is the distance from the slot along the bear's direction: at 100 the body stands
// 100 px out and the head 44. The jitter is added to the drawn angle only, so the shake never
// builds up.
void oGrumwald_Nubbet::place_parts() {
  const double d = direction();
  const double cx = rt::lengthdir_x(1, d), cy = rt::lengthdir_y(1, d);
  HeadX = x + (HeightOffset - kHeadDrop) * cx;
  HeadY = y + (HeightOffset - kHeadDrop) * cy;
  place_cast_part(Body, x + HeightOffset * cx, y + HeightOffset * cy, -(BodyAngle + image_angle));
  place_cast_part(Head, HeadX, HeadY, -(BodyAngle + image_angle + HeadAngle + jitter()));
  if (rt::Instance* head = rt::World::get().find_any_by_id(Head)) head->image_index = HeadSprite;
}

// Fills the sound offset that scare() uses again, so it has to run first; on_draw sees to that
// with started_.
void oGrumwald_Nubbet::start_screech() {
  nubbet_heard_from(x, sound_dx_, sound_dy_);
  sound_ = play_nubbet_screech(sound_dx_, sound_dy_);
}

void oGrumwald_Nubbet::scare() {
  if (sound_ >= 0) rt::audio_stop_sound(sound_);
  sound_ = -1;
  // The retreat opens with a jerk the other way: on_draw adds 0.75 a frame, so the speed turns
  // positive on the seventh (-5 + 7 x 0.75 = 0.25).
  OffsetSpeed = -5;
  HeadAngleSpeed = 20;
  HeadAngleTarget = 0;
  Flashed = true;
  simple_sound(sfxNubbetScare, sound_dx_, sound_dy_, false, 1);
}

void oGrumwald_Nubbet::on_draw() {
  place_parts();
  if (!started_) {
    started_ = true;
    start_screech();
  }
  if (!Flashed) {
    rise_and_tilt();
    // Runs only until the bear is scared, so one lit with time left keeps a positive value and
    // does not strike. One lit on the very frame its time reaches zero still does.
    TimeToKill -= kStep;
  } else {
    OffsetSpeed += 0.75;
    BodyAngle = HeadAngle / -4;
    if (HeightOffset > kGone) {
      // Only one that timed out strikes, once it is back in the wall.
      if (TimeToKill <= 0) {
        jumpscare(anim::PsychoFoeGrumwald);
        if (!alive()) return;  // a blocked strike ends every attack, this bear too
      }
      rt::instance_destroy(this);
      return;
    }
  }
  move();
  if (Flashed) return;
  // Without a pointer object the bear counts as unlit, and only its time can end the wait.
  const o3DMouse* pointer = rt::instance_first<o3DMouse>();
  const bool lit = global::Flashlight && !global::CamUp && pointer &&
                   rt::point_distance(pointer->x, pointer->y, HeadX, HeadY) < kScareRadius;
  if (lit || TimeToKill <= 0) scare();
}

void oGrumwald_Nubbet::on_clean_up() {
  if (sound_ >= 0 && rt::audio_is_playing(sound_)) rt::audio_stop_sound(sound_);
  sound_ = -1;
  // The parts are separate instances that would outlive the bear; one already gone is not found
  // and is skipped.
  for (rt::InstanceId id : {Head, Body})
    if (rt::Instance* part = rt::World::get().find_any_by_id(id)) rt::instance_destroy(part, false);
  Head = Body = rt::noone;
}

void register_grumwald_nubbets() {
  rt::register_type<oGrumwaldAttack_Nubbets>();
  rt::register_type<oGrumwald_Nubbet>();
}

}  // namespace game
