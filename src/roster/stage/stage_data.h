// The stage family's tables: the walkers' halls, doorway limits and eyes, where each walker shows on the
// cameras, Coilwick's route, and Skarvo's lines when he is blocked.
#pragma once

#include <string>
#include <vector>

namespace game {

struct WalkerParams {
  int side = -1;               // the hall it starts toward
  double doorway_watched = 0;  // frames in the doorway with the monitor up before it goes in
  int eyes_frame = 0;          // of sHallwayEyes
  double eyes_y = 0;           // the eye part's base height on the office plan
  double eyes_rise = 0;        // how far it rises as the eyes light up
  double eyes_drop = 0;        // how far below the base it rests while they are dark
};
// The parameters of walker ID 0, 1 or 2 (defaults for another).
const WalkerParams& walker_params(int id);

// One camera picture of a walker: while in one of the stages, on that hall side (0: either), shown on
// that camera.
struct WalkerArt {
  int owner = 0;
  std::vector<std::string> stages;
  int side = 0;
  int camera = 0;
  int frame = 0;
  double depth = 0;
};
// The picture of walker id in a stage on a side, or null when it shows on no camera there.
const WalkerArt* walker_art(int id, const std::string& stage, int side);

struct RouteStop {
  int camera = 0;
  std::string sound;
  double dx = 0, dy = 0, gain = 1;
  int frame = 0;
  double depth = 0;
};
// Coilwick's five stops, stage 0 first.
const std::vector<RouteStop>& coilwick_route();

struct WeightedLine {
  std::string sound;
  double weight = 1;
};
// Skarvo's blocked lines.
const std::vector<WeightedLine>& skarvo_blocked_lines();

// Reads the tables (once; the registration calls it before the first night).
void load_stage_tables();

}  // namespace game
