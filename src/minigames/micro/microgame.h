// What every microgame of the final boss's chain shares: the table of the twenty turns the boss's manager
// plays, the result set by the turn's kind at creation, the decisive moment taken once, and the pace of
// the chain's speed applied to counters, clocks, velocities and easings.
#pragma once

#include <string>
#include <vector>

namespace game {

// A do-it turn fails unless its task is completed; a survive turn wins unless the player fails it.
enum class MicrogameKind { DoIt, Survive };

// One turn of the chain: the command shown before it, the object that plays it, the stage room it is
// played in, its seconds (one value, or one per level) and its kind.
struct MicrogameEntry {
  std::string command, object, room;
  std::vector<double> seconds;
  MicrogameKind kind = MicrogameKind::DoIt;

  // The turn's seconds at a level (0 to 2, clamped); a single value holds at every level.
  double seconds_at(int level) const;
};

// Reads the table from minigames/data/microgames.json (once).
void load_microgames();
// The twenty turns in the manager's order (before it shuffles them).
const std::vector<MicrogameEntry>& microgames();
// The turn played by an object type, or null.
const MicrogameEntry* find_microgame(const std::string& object);

// The seconds left of the running turn on the boss's manager; none (a negative value) without one.
double microgame_time_left();
// Lowers the manager's seconds left to at most limit (end_microgame() is this with 1 second).
void cut_microgame_time(double limit);

// The chain's pace, read from global::MicrogameSpeed at each call.
namespace pace {
// The speed factor (1 and up).
double speed();
// What a frame counter advances by in a frame.
double frames();
// What a clock in seconds moves by in a frame.
double seconds();
// A velocity of v per frame at the chain's speed.
double velocity(double v);
// An acceleration of a per frame, where a turn scales it by the square of the speed.
double acceleration(double a);
// The share of the remaining distance an easing of f per frame covers in a frame at the chain's speed.
double ease(double f);
}  // namespace pace

// The result of one turn, held by the microgame that plays it. begin() at the very start of its creation
// sets global::MicrogameWin by the turn's kind and reads the level; decide() takes the decisive moment
// once and ends the turn within a second.
class MicrogameTurn {
 public:
  // Sets the result for a turn of this object type (its kind from the table; do-it when it is missing)
  // and takes the level of the chain.
  void begin(const std::string& object);
  // Sets the result for a turn of this kind and takes the level of the chain.
  void begin(MicrogameKind kind);
  // The level read at the start (0 to 2).
  int level() const { return level_; }
  // True once the turn is decided.
  bool decided() const { return decided_; }
  // The decisive moment: the result becomes won, and the turn ends within limit seconds. False, with
  // nothing changed, when the turn was already decided.
  bool decide(bool won, double limit = 1);

 private:
  int level_ = 0;
  bool decided_ = false;
};

}  // namespace game
