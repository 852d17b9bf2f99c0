#include "bosses/platformer/level/mtd_wall.h"

#include "bosses/platformer/level/level_space.h"
#include "foundation/pie_autotile.h"
#include "runtime/assets.h"
#include "runtime/gfx/sprite_registry.h"

namespace game {

namespace {
const rt::SpriteRef sMTD_Wall{"sMTD_Wall"};
}  // namespace

void oMTD_Wall::on_create() {
  oMerrytideObject::on_create();
  sprite_index = sMTD_Wall;
  CheckNeighbors = true;
  Image = 0;
}

void oMTD_Wall::on_step() {
  if (CheckNeighbors) {
    CheckNeighbors = false;
    // The neighbours as autotile() finds them, but through the level's wall grid (a level's first frame
    // looks at every wall's eight neighbours at once) and of this very type: platforms, pots and spike
    // blocks beside a wall leave its tile alone.
    using namespace tile_dir;
    const double s = rt::sprite_get_width(sprite_index) * image_xscale;
    struct Probe {
      int bit;
      double dx, dy;
    };
    const Probe probes[8] = {{Up, 0, -s},      {Right, s, 0},     {Down, 0, s},     {Left, -s, 0},
                             {UpLeft, -s, -s}, {DownLeft, -s, s}, {UpRight, s, -s}, {DownRight, s, s}};
    int n = 0;
    for (const Probe& p : probes)
      if (mtd::plain_wall_meeting(*this, x + p.dx, y + p.dy)) n |= p.bit;
    Image = autotile_index(n);
  }
  image_index = Image;
}

}  // namespace game
