// The round stages, the elevator and their rings.
#include "freeroam/props/round_stages.h"

#include "foundation/block_script.h"
#include "freeroam/maze/upright_pictures.h"
#include "freeroam/maze/vent_duct.h"
#include "freeroam/props/prop_frame.h"
#include "freeroam/props/prop_textures.h"
#include "office/props/office_props.h"
#include "runtime/gfx/shader.h"
#include "runtime/math.h"
#include "runtime/world.h"

namespace game {

namespace {

// A curtain from S to N at the angles t0 and t1, h high: the lower h/128 of the curtain picture.
void curtain(const MazeRingProp& p, double t0, double t1, double h) {
  PropMesh m;
  if (m.filling()) {
    // The top edge's v drops as the curtain grows: at h = 32 it is 1 - 32/128 = 0.75, and at the
    // full height it is 0, so the picture is cut and not squashed.
    const double r = p.Radius, tv = 1 - h / oMazeProp_PiratesCove::kCurtain;
    const MeshPoint s_top{p.px(r, t0), p.py(r, t0), h, 0, tv}, s_foot{p.px(r, t0), p.py(r, t0), 0, 0, 1};
    const MeshPoint n_top{p.px(r, t1), p.py(r, t1), h, 1, tv}, n_foot{p.px(r, t1), p.py(r, t1), 0, 1, 1};
    // Both triangles share the diagonal from s_top to n_foot.
    m.triangle(s_top, n_foot, s_foot);
    m.triangle(s_top, n_foot, n_top);
  }
  m.submit(sMazeWall_Curtain);
}

// The stage's floor over one side, at 32.
void floor_piece(const MazeRingProp& p, double t0, double t1, int sprite) {
  PropMesh m;
  if (m.filling()) {
    const double r = p.Radius, z = oMazeProp_PiratesCove::kFloor;
    // One wedge from two rim points to the prop's centre; the wedges of all sides together close
    // the floor. The picture narrows to its top middle at the centre.
    m.triangle({p.px(r, t0), p.py(r, t0), z, 0, 1}, {p.px(r, t1), p.py(r, t1), z, 1, 1}, {p.x, p.y, z, 0.5, 0});
  }
  m.submit(sprite);
}

}  // namespace

// Derived types call this before they stand their walls. The scale follows Radius as it is at
// creation, so a radius of 160 gives a scale of 10.
void MazeRingProp::on_create() {
  oMaze_PropWalkthrough::on_create();
  sprite_index = sMazeTex_Ceiling;
  image_xscale = image_yscale = Radius / 16;
}

double MazeRingProp::px(double r, double t) const {
  return x + r * rt::dcos(t);
}

// The sine is subtracted because y runs down the map, so an angle of 90 gives a smaller y. Neither
// function adds image_angle; callers that want the turn add it to t.
double MazeRingProp::py(double r, double t) const {
  return y - r * rt::dsin(t);
}

// Turning the wall by 90 from the radius lays it along the ring: at g = 0 it stands at x + Radius
// and runs along y.
void MazeRingProp::stand_flat(double g, int sprite) const {
  const double fx = px(Radius, g), fy = py(Radius, g);
  rt::instance_create_depth<oMazeWall_Flat>(fx, fy, 0, [&](oMazeWall_Flat* f) {
    f->image_angle = g + 90;
    f->Sprite = sprite;
  });
}

void oMazeProp_PiratesCove::on_create() {
  MazeRingProp::on_create();
  for (int k = 0; k < Sides; ++k) stand_flat(kSideTurn * k, sMazeNothing);
}

void oMazeProp_PiratesCove::on_draw() {
  for (int k = 0; k < Sides; ++k) {
    const double t0 = side_angle(k) + image_angle, t1 = t0 + kSideTurn;
    // Side 0 is hung only up to the floor's height, which leaves the stage open there; the other
    // sides rise to the full curtain.
    curtain(*this, t0, t1, k == 0 ? kFloor : kCurtain);
    floor_piece(*this, t0, t1, sMazeTex_Wood);
  }
}

void oMazeProp_JollockStage::on_create() {
  MazeRingProp::on_create();
  for (int k = 0; k < Sides; ++k) stand_flat(kSideTurn * k, sMazeNothing);
}

// Every side has the low curtain, so the stage is open all round. The angles leave out
// image_angle, so turning the prop does not turn what is drawn.
void oMazeProp_JollockStage::on_draw() {
  for (int k = 0; k < Sides; ++k) {
    const double t0 = side_angle(k), t1 = t0 + kSideTurn;
    curtain(*this, t0, t1, oMazeProp_PiratesCove::kFloor);
    floor_piece(*this, t0, t1, sMazeTex_Ceiling);
  }
}

void oMazeProp_Elevator::on_create() {
  MazeRingProp::on_create();
  for (int k = 0; k < Sides; ++k) {
    const double g = kSideTurn * k;
    // The gap is tested on the unturned angle and image_angle added afterwards, so the entrance
    // turns with the prop. Both limits are inclusive: a side exactly at kEntrance still gets its
    // wall.
    if (g >= kEntrance && g <= 360 - kEntrance) stand_flat(g + image_angle, sMazeTex_Vent);
  }
}

void oMazeProp_Elevator::on_draw() {
  rt::shader_set(TransparencyShader);
  const double r = Radius, step = 1.0 / 16;
  for (int k = 0; k < Sides; ++k) {
    const double t0 = side_angle(k), t1 = t0 + kSideTurn;
    // Here image_angle shifts the picture and not the corners: a turn of 90 adds 0.25 to u. Values
    // past 1 repeat the picture.
    const double u0 = (t0 + image_angle) / 360, u1 = u0 + step;
    {
      PropMesh m;
      if (m.filling()) {
        const MeshPoint s_top{px(r, t0), py(r, t0), kTall, u0, 0.25}, s_foot{px(r, t0), py(r, t0), 0, u0, 1};
        const MeshPoint n_top{px(r, t1), py(r, t1), kTall, u1, 0.25}, n_foot{px(r, t1), py(r, t1), 0, u1, 1};
        m.triangle(s_top, n_foot, s_foot);
        m.triangle(s_top, n_foot, n_top);
      }
      m.submit(sMazeTex_Elevator);
    }
    {
      PropMesh m;
      if (m.filling()) {
        // The flat ring at the top, from Radius in to kInner. Each side repeats the same corner
        // tile, so its u starts at 0 and not at u0.
        const MeshPoint s_out{px(r, t0), py(r, t0), kTall, 0, 0}, n_out{px(r, t1), py(r, t1), kTall, step, 0};
        const MeshPoint s_in{px(kInner, t0), py(kInner, t0), kTall, 0, 0.25};
        const MeshPoint n_in{px(kInner, t1), py(kInner, t1), kTall, step, 0.25};
        m.triangle(s_out, n_in, s_in);
        m.triangle(s_out, n_in, n_out);
      }
      m.submit(sMazeTex_Elevator);
    }
  }
  // Reset only after the loop, since the walls and the top ring of every side are submitted under
  // the one shader.
  rt::shader_reset();
}

}  // namespace game
