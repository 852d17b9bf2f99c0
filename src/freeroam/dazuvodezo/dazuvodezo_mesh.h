// The Dazuvodezo's mesh table (freeroam/dazuvodezo/data/dazuvodezo_mesh.json): its quads in drawing order,
// each with its atlas tiles and four corners in the prop's own frame.
#pragma once

#include <array>
#include <vector>

namespace game {

// A tile of the 4 x 4 atlas: column, row.
using MeshTile = std::array<int, 2>;

struct DazuvodezoQuad {
  MeshTile tile{};            // the tile shown
  MeshTile activated_tile{};  // the tile once the mask is taken (the tile itself for most quads)
  bool held_mask = false;     // drawn only while it holds the mask and is not activated
  std::vector<MeshTile> tiles_by_night;  // the held mask's tile for nights 1, 2, ...
  std::array<std::array<double, 3>, 4> corners{};  // (across, forward, up), corner 0 to 3
};

// The quads in drawing order (read once per process).
const std::vector<DazuvodezoQuad>& dazuvodezo_mesh();
// Reads the table (the registration table calls it).
void load_dazuvodezo_mesh();

}  // namespace game
