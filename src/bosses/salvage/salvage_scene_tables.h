// The content tables of the salvage boss's overlays and closing scenes, read from data/: the close-up's
// expression cues and the summon banner's face layouts.
#pragma once

#include <vector>

namespace game::salvage {

// One expression cue of the close-up: from track position time on, face frame face (0 to 7) under
// overlay frame 8 + overlay, the head jolted by kick pixels per step (downward) as it comes.
struct CloseUpCue {
  double time = 0;
  int face = 0, overlay = 0;
  double kick = 0;
};

// The close-up's cues in order; the first is the starting state.
const std::vector<CloseUpCue>& closeup_cues();

// The most faces one summon banner shows.
constexpr int kBannerFaces = 5;

struct BannerPoint {
  double x = 0, y = 0;
};

// Where the banner puts each of n faces on its surface (n from 1 to 5); empty for any other n.
const std::vector<BannerPoint>& banner_layout(int faces);

// Reads both tables (once; the registration calls it).
void load_salvage_scene_tables();

}  // namespace game::salvage
