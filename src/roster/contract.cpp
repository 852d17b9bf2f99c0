// The roster contract: the base of every roster object and room Office's placement of the roster.
#include "roster/contract.h"

#include <algorithm>
#include <cmath>

#include "office/night/night_state.h"
#include "office/night/office_actions.h"
#include "office/props/garlands.h"
#include "office/screens/jumpscare.h"
#include "roster/animatronic_table.h"
#include "runtime/gfx/sprites.h"
#include "runtime/math.h"
#include "runtime/room.h"
#include "runtime/world.h"

namespace game {

namespace {

constexpr size_t kAttackRecordLimit = 512;

std::vector<RosterAttack>& attack_record() {
  static std::vector<RosterAttack> record;
  return record;
}

void record_attack(const RosterAttack& a) {
  std::vector<RosterAttack>& r = attack_record();
  // At the limit the oldest attack is dropped, so the record holds the latest 512 in order.
  if (r.size() >= kAttackRecordLimit) r.erase(r.begin());
  r.push_back(a);
}

std::vector<void (*)()>& office_placements() {
  static std::vector<void (*)()> placements;
  return placements;
}

bool has_live_instance(const rt::TypeInfo& t) {
  return std::any_of(t.instances.begin(), t.instances.end(),
                     [](const rt::Instance* i) { return i->alive(); });
}

}  // namespace

// Gives the event that carries an ID's tick. The constructors use it unless the caller names an
// event; a number outside the roster ticks in Step.
TickEvent tick_event_of(int id) {
  switch (id) {
    case 13:
    case 18:
    case 23:
    case 26:
    case 27:
    case 28:
    case 36:
    case 43:
    case 45:
      return TickEvent::Draw;
    case 39:
    case 40:
    case 46:
      return TickEvent::PostDraw;
    default:
      return TickEvent::Step;
  }
}

const std::vector<RosterAttack>& roster_attacks() {
  return attack_record();
}

template <class ParentT>
RosterBase<ParentT>::RosterBase(int id) : RosterBase(id, tick_event_of(id)) {}

template <class ParentT>
RosterBase<ParentT>::RosterBase(int id, TickEvent when) : ID(id), when_(when) {}

template <class ParentT>
RosterBase<ParentT>::RosterBase(int id, Level level) : ID(id), when_(tick_event_of(id)), level_(level) {}

template <class ParentT>
void RosterBase<ParentT>::on_create() {
  // The random value is drawn before reset, so a reset override can already read it or replace it.
  draw_random_value();
  reset();
}

template <class ParentT>
void RosterBase<ParentT>::run_tick() {
  // Exactly once per frame, whichever handler carries it.
  long frame = rt::World::get().frame();
  if (frame == last_tick_frame_) return;
  // Marked before tick runs, so a nested call during the tick returns at once.
  last_tick_frame_ = frame;
  // Read again on each tick, so a change to global::AILevels takes effect at the next one. With
  // another level source, AI is left as it stands.
  if (level_ == Level::FromAILevels) AI = ai_level(ID);
  tick();
}

template <class ParentT>
void RosterBase<ParentT>::on_step() {
  if (when_ == TickEvent::Step) run_tick();
}

template <class ParentT>
void RosterBase<ParentT>::on_draw() {
  if (when_ == TickEvent::Draw) run_tick();
  // The tick may have destroyed the instance or started an attack; in either case its art is held
  // back this frame.
  if (this->alive() && attack_frame_ != rt::World::get().frame()) draw_art();
}

template <class ParentT>
void RosterBase<ParentT>::on_post_draw() {
  if (when_ == TickEvent::PostDraw) run_tick();
  // An ID that ticks in post-draw has already drawn its draw_art when its tick attacks, so only
  // this second part is held back.
  if (this->alive() && attack_frame_ != rt::World::get().frame()) post_draw_art();
}

template <class ParentT>
void RosterBase<ParentT>::on_clean_up() {
  // release comes first, while the owned parts, sounds and emitters are still there for an
  // override to use. Sounds are then stopped before the emitters and streams they may be using are
  // freed.
  release();
  for (rt::InstanceId id : parts_)
    if (rt::Instance* part = rt::World::get().find_any_by_id(id)) rt::instance_destroy(part, false);
  for (rt::SoundId s : sounds_)
    if (rt::audio_is_playing(s)) rt::audio_stop_sound(s);
  for (rt::AudioEmitter e : emitters_)
    if (rt::audio_emitter_exists(e)) rt::audio_emitter_free(e);
  // Sprites and streams go without an existence check, so handing one over gives up the right to
  // delete it elsewhere.
  for (int s : sprites_) rt::sprite_delete(s);
  for (rt::SoundId s : streams_) rt::audio_destroy_stream(s);
  // Emptied lists keep a second clean-up from freeing anything twice.
  parts_.clear();
  sounds_.clear();
  emitters_.clear();
  sprites_.clear();
  streams_.clear();
}

template <class ParentT>
bool RosterBase<ParentT>::jumpscare_at_6AM() {
  // With several instances asked in turn, one that brings up a jumpscare makes the later ones
  // decline.
  if (jumpscare_showing()) return false;
  if (level_ == Level::FromAILevels) AI = ai_level(ID);
  if (AI <= 0 || !strikes_at_6AM()) return false;
  return attack(0);
}

template <class ParentT>
bool RosterBase<ParentT>::level_roll() const {
  // AI 5 succeeds on 5 of 20 rolls, AI 0 on none, and 20 and 21 on all of them.
  return rt::irandom_range(1, 20) <= AI;
}

template <class ParentT>
void RosterBase<ParentT>::draw_random_value(double low, double high) {
  RandomValue = rt::random_range(low, high);
}

template <class ParentT>
bool RosterBase<ParentT>::at_time(double seconds, double value) {
  // Half-open, so a counter stepping past the value is equal in exactly one frame.
  constexpr double kHalfStep = 1.0 / 120;
  // For a value of 5 the window runs from about 4.9917 up to, but not including, 5.0083. It is one
  // sixtieth wide, so a counter moving in larger steps can jump over it.
  double d = seconds - value;
  return d >= -kHalfStep && d < kHalfStep;
}

template <class ParentT>
bool RosterBase<ParentT>::door_closed(int side) {
  // A negative side reads door 0; zero and above read door 1.
  return global::Doors[static_cast<size_t>(side < 0 ? 0 : 1)] != 0;
}

template <class ParentT>
bool RosterBase<ParentT>::attack_as(int id, int side) {
  // Set before the jumpscare call, because on_draw and on_post_draw compare it with the current
  // frame to hold back the art.
  attack_frame_ = rt::World::get().frame();
  RosterAttack a{id, side, attack_frame_, false};
  jumpscare(id, side);
  // A request counts as blocked when no jumpscare is showing right after it. The function returns
  // true even then, so the refusal is seen only in the record.
  a.blocked = !jumpscare_showing();
  record_attack(a);
  return true;
}

template <class ParentT>
rt::Instance* RosterBase<ParentT>::own_part(rt::Instance* part) {
  // Stored by ID, not pointer, so a part destroyed earlier is simply not found at clean-up. Null
  // passes through unrecorded, which lets the call wrap a creation directly.
  if (part) parts_.push_back(part->id());
  return part;
}

template <class ParentT>
rt::SoundId RosterBase<ParentT>::own_sound(rt::SoundId playing) {
  // A negative handle is returned but not recorded; the emitter, sprite and stream versions follow
  // the same rule.
  if (playing >= 0) sounds_.push_back(playing);
  return playing;
}

template <class ParentT>
rt::AudioEmitter RosterBase<ParentT>::own_emitter(rt::AudioEmitter emitter) {
  if (emitter >= 0) emitters_.push_back(emitter);
  return emitter;
}

template <class ParentT>
int RosterBase<ParentT>::own_sprite(int sprite) {
  if (sprite >= 0) sprites_.push_back(sprite);
  return sprite;
}

template <class ParentT>
rt::SoundId RosterBase<ParentT>::own_stream(rt::SoundId stream) {
  if (stream >= 0) streams_.push_back(stream);
  return stream;
}

// The member definitions live in this source file, so a further parent class needs its own
// instantiation here to link.
template class RosterBase<oAnimatronicParent>;
template class RosterBase<oVentParent>;

void place_roster() {
  // Cleared on each placement, so roster_attacks covers only what happened since the room was last
  // set up.
  attack_record().clear();
  std::vector<const rt::TypeInfo*> placed;
  for (int id = 0; id < anim::kRosterCount; ++id) {
    rt::TypeInfo& t = get_animatronic_object(id);
    // IDs without a registered type share the fallback and are passed over; a type shared by
    // several IDs is placed once, at its lowest ID.
    if (is_fallback_type(t) || std::find(placed.begin(), placed.end(), &t) != placed.end()) continue;
    placed.push_back(&t);
    if (!has_live_instance(t)) rt::instance_create_layer(0, 0, "Room", t);
  }
  // These run after the loop, so a placement can count on the roster's instances being there.
  for (void (*place)() : office_placements()) place();
  // The room's creation code also dresses the office's garlands.
  dress_office_garlands();
}

void add_office_placement(void (*place)()) {
  auto& all = office_placements();
  // Compared by function address, so adding the same placement again does not make it run twice.
  if (std::find(all.begin(), all.end(), place) == all.end()) all.push_back(place);
}

void register_roster_contract() {
  rt::register_type<oAnimatronicParent>();
  rt::register_type<oVentParent>();
  rt::rooms::register_room_code("Office", place_roster);
}

}  // namespace game
