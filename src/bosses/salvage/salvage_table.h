// The salvage boss's content tables: the cameras he walks (neighbours, button points, drawing depths,
// breakers), his phases (damage multipliers, summons, phone clips) and his lines, read from data/.
#pragma once

#include <string>
#include <vector>

namespace game::salvage {

// The office doorway, where his head waits, and the number of cameras he walks.
constexpr int kDoorway = 0;
constexpr int kCameras = 8;
// The last phase, his defeat.
constexpr int kDefeatPhase = 6;

// One place of his walk: the doorway (0) or a camera (1 to 8).
struct Place {
  std::vector<int> neighbours;  // in the order a tie is settled
  double x = 0, y = 0;          // the camera's monitor button; the office point for the doorway
  double depth = 100;           // his drawing depth on that camera
  int breaker_frame = -1;       // frame of the siphon picture; -1 where there is no breaker
};

// One phase's entry.
struct PhaseRow {
  double rate = 1, rate_per_drain = 0;  // damage multiplier = rate + rate_per_drain x difficulty drain
  int summons = 0, summons_per_difficulty = 0;
  std::string boss_clip;                       // "" when the phase has none
  std::vector<std::string> call, call_masked;  // clips queued on the phone on entry
};

// The place of camera n (0 the doorway); a number outside 0 to 8 gives a place with no neighbours.
const Place& place(int cam);
// True where a breaker stands: the dead ends he siphons from.
bool has_breaker(int cam);
// The row of phase p (1 to 6); a number outside gives an empty row.
const PhaseRow& phase_row(int phase);
// The clips of a line list ("Deathcoin", "ZappedSiphon", "ZappedDeadEnd", "Hurt", "HurtFinish",
// "HurtFinishSuperRare"); empty for an unknown key.
const std::vector<std::string>& voice_lines(const std::string& key);

// Reads the three tables (once; the registration calls it).
void load_salvage_tables();

}  // namespace game::salvage
