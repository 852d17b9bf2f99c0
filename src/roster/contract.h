// What every roster object shares: the parent types that make the roster one set, the C++ base each
// animatronic's object derives from (a create that is a complete reset, the AI level read afresh at every
// tick, the tick in step, draw or post-draw by ID, the level-scaling helpers, the attack and the 6 AM
// strike, the clean-up of what it owns), and room Office's placement of one instance per roster type.
#pragma once

#include <vector>

#include "office/night/night_calls.h"
#include "runtime/audio/audio.h"
#include "runtime/instance.h"

namespace game {

// The set of every roster object; it has no handlers and no fields.
class oAnimatronicParent : public rt::Instance {
  NG_OBJECT(oAnimatronicParent, rt::Instance)
};

// The set of the vent crawlers, inside the roster.
class oVentParent : public oAnimatronicParent {
  NG_OBJECT(oVentParent, oAnimatronicParent)
};

// The handler an ID's AI tick runs in. Draw and post-draw ticks run after every step handler of the frame.
enum class TickEvent { Step, Draw, PostDraw };
TickEvent tick_event_of(int id);

// One attack a roster object made in the running night, as the record for tests and the console keeps it.
struct RosterAttack {
  int id = 0;
  int side = 0;          // -1 left, 0 front, 1 right
  long frame = 0;        // the world's frame counter
  bool blocked = false;  // a beartrap or the immunity cheat turned it into a reset
};
// The attacks since room Office last started (the latest few hundred).
const std::vector<RosterAttack>& roster_attacks();

// The base of every roster object: derive from RosterObject (or VentRosterObject for a vent crawler),
// pass the ID, and override the hooks. Field defaults are the start values: the beartrap resets an
// attacker by destroying it and creating a fresh instance at (0, 0) on layer "Room", so nothing may
// depend on the placed position or on state kept from before. Keep `visible` true (a draw or post-draw
// tick runs only for a visible instance); to show nothing, draw nothing.
template <class ParentT>
class RosterBase : public ParentT, public SixAMStriker {
 public:
  int ID;                  // set by the constructor
  int AI = 0;              // global::AILevels[ID], read at the top of every tick (unless it keeps its own)
  double RandomValue = 1;  // drawn at create and again whenever the object moves
  double Frame = 0;        // the counter of the current state
  int Side = 0;            // -1 left, 1 right, 0 front
  NG_READ_FIELDS(ID)
  NG_FIELDS(AI, RandomValue, Frame, Side)

  void on_create() final;
  void on_step() override;
  void on_draw() override;
  void on_post_draw() override;
  void on_clean_up() override;
  // The 6 AM strike: false at once while a jumpscare shows; otherwise, at a level above 0 and when the
  // object's own condition holds, the attack, and true.
  bool jumpscare_at_6AM() final;

 protected:
  explicit RosterBase(int id);
  RosterBase(int id, TickEvent when);
  // Whether AI is read from the ID's level: an object whose level is set on it by another keeps its own.
  enum class Level { FromAILevels, OwnField };
  RosterBase(int id, Level level);

  // Create: the start state beyond the field defaults (a RandomValue of another range, owned parts).
  virtual void reset() {}
  // The AI, once per frame with AI fresh. After attack() it must return at once.
  virtual void tick() = 0;
  // Draw: camera art and the positions of the office parts; post-draw: overlays on the UI surface.
  virtual void draw_art() {}
  virtual void post_draw_art() {}
  // The object's own 6 AM condition (only the three 6 AM strikers have one).
  virtual bool strikes_at_6AM() { return false; }
  // Clean-up beyond the handles taken with the own_ calls.
  virtual void release() {}

  // Level scaling. A value a -> b by level: a + (b - a) x AI / 20, not clamped (level 21 goes one step
  // beyond b). A linear form: base + step x AI. The chance roll: a random integer 1 to 20 is at most AI.
  double by_level(double at0, double at20) const { return at0 + (at20 - at0) * AI / 20.0; }
  double per_level(double base, double step) const { return base + step * AI; }
  bool level_roll() const;
  // A new RandomValue, uniform in [low, high).
  void draw_random_value(double low = 0.75, double high = 1.25);
  // A seconds counter stepped by 1/60 equals a value when it lies within half a step of it.
  static bool at_time(double seconds, double value);

  // The door of a side closed (-1 left, 1 right); the hall camera of a side (4 left, 5 right).
  static bool door_closed(int side);
  static int hall_camera(int side) { return 4 + (1 + side) / 2; }

  // The attack from a side. Always true: the caller returns at once. The instance is gone either way
  // (a beartrap block makes a fresh one); its art is not drawn in that frame.
  bool attack(int side = 0) { return attack_as(ID, side); }
  // The same under another ID (an animatronic with two attacks).
  bool attack_as(int id, int side);

  // What the object owns, freed by its clean-up: office parts (destroyed), playing sounds (stopped),
  // emitters (freed), run-time sprites (deleted) and sound streams (destroyed). Each returns its argument.
  rt::Instance* own_part(rt::Instance* part);
  rt::SoundId own_sound(rt::SoundId playing);
  rt::AudioEmitter own_emitter(rt::AudioEmitter emitter);
  int own_sprite(int sprite);
  rt::SoundId own_stream(rt::SoundId stream);

 private:
  void run_tick();

  TickEvent when_;
  Level level_ = Level::FromAILevels;
  long last_tick_frame_ = -1;
  long attack_frame_ = -1;
  std::vector<rt::InstanceId> parts_;
  std::vector<rt::SoundId> sounds_;
  std::vector<rt::AudioEmitter> emitters_;
  std::vector<int> sprites_;
  std::vector<rt::SoundId> streams_;
};

using RosterObject = RosterBase<oAnimatronicParent>;
using VentRosterObject = RosterBase<oVentParent>;

extern template class RosterBase<oAnimatronicParent>;
extern template class RosterBase<oVentParent>;

// Room Office's creation code: one instance of every roster type that is part of the game (IDs 0 to 47),
// at (0, 0) on layer "Room", unless the room placed one already, then the added placements in order; the
// night's attack record starts empty.
void place_roster();
// Adds a placement that room Office's creation code runs after the roster's (a roster object without an ID).
void add_office_placement(void (*place)());

// Registers the parent types and room Office's creation code.
void register_roster_contract();

}  // namespace game
