// PLKMOIJNBU's anger, its flashlight test, its glitching picture in the office's 3D view and its two
// looping sounds.
#include "roster/haunts/plkmoijnbu.h"

#include <algorithm>
#include <cmath>

#include "foundation/block_script.h"
#include "foundation/sound_helpers.h"
#include "office/night/night_controller.h"
#include "office/night/night_state.h"
#include "office/view/office_pointer.h"
#include "runtime/assets.h"
#include "runtime/audio/audio.h"
#include "runtime/gfx/shader.h"
#include "runtime/gfx/sprites.h"
#include "runtime/gfx/vertex.h"
#include "runtime/math.h"
#include "runtime/world.h"

namespace game {

namespace {

// Anger drives everything here: tick turns it into the picture's size, opacity and glitch and into
// the gain of two loops, then lowers it under the flashlight or raises it otherwise. The corners
// are rolled in tick and kept in quad_, so draw_art only reads them and Alpha. Anger below 0 is a
// hidden stretch in which nothing shows or sounds and the light has no effect.
const rt::SpriteRef sPKLOffice{"sPKLOffice"};
const rt::SoundRef sfxPLK{"sfxPLK"};
const rt::SoundRef sfxPLKFade{"sfxPLKFade"};

constexpr double kDistance = 128;
constexpr double kHalfWidth = 128;
constexpr double kMidHeight = 256, kHalfHeight = 256;

}  // namespace

// tick divides this by 1200 for each frame. Level 20 at temperature 20 gives 1 * 2 = 2, so 1/600 a
// frame: 300 frames from -0.5 to 0, then 600 more to 1.
double oPLKMOIJNBU::growth(int level, double temperature) {
  return (1 + level / 10.0) / 3 * (1 + std::max(temperature / 20, 0.0));
}

double oPLKMOIJNBU::corrupt_offset() const {
  // The floor of 0.25 keeps the division finite near zero anger. At anger 0.5 the offset lies
  // between -1 and 3, and while lit between -33 and 35.
  double c = 1 / std::max(Anger, 0.25) + (Flashed ? 32 : 0);
  return rt::random_range(1 - c, 1 + c);
}

void oPLKMOIJNBU::reset() {
  // Beside the guard, front left, wherever the night's controller sits.
  if (const oCamera* guard = rt::instance_first<oCamera>()) {
    // This offset is at right angles to the width direction (cos, sin) used in tick, so the flat
    // picture faces the guard.
    x = guard->x + kDistance * rt::dsin(kFacing);
    y = guard->y - kDistance * rt::dcos(kFacing);
  }
}

void oPLKMOIJNBU::start_loops() {
  // Gain is set on the sound itself, as tick does each frame, so the loops start silent.
  for (rt::SoundId s : {sfxPLK.id(), sfxPLKFade.id()})
    if (s >= 0) rt::audio_sound_gain(s, 0, 0);
  double dx = 0, dy = 0;
  if (const oCamera* guard = rt::instance_first<oCamera>()) {
    dx = x - guard->x;
    dy = y - guard->y;
  }
  loop_ = own_sound(simple_sound(sfxPLK, dx, dy, true, 0.5));
  fade_ = own_sound(simple_sound(sfxPLKFade, dx, dy, true, 1));
}

void oPLKMOIJNBU::tick() {
  // Cleared first, so the early return at level 0 leaves nothing for draw_art to show.
  Alpha = 0;
  if (AI <= 0) return;
  if (!rt::audio_is_playing(sfxPLK)) start_loops();

  const o3DMouse* pointer = rt::instance_first<o3DMouse>();
  Flashed = global::Flashlight && Anger > 0 && pointer && std::abs(pointer->x - kLightX) < kLightReach &&
            !global::CamUp;
  // The scale runs from 0.375 just above zero anger to 0.5 at full anger, a half width of 48 to
  // 64.
  double s = 0.5 * (0.75 + 0.25 * Anger);

  double loop_gain = 0, fade_gain = 0;
  if (Anger > 0) {
    double ex = kHalfWidth * rt::dcos(kFacing) * s, ey = kHalfWidth * rt::dsin(kFacing) * s;
    quad_.x1 = x + ex + corrupt_offset();
    quad_.y1 = y + ey + corrupt_offset();
    quad_.x2 = x - ex + corrupt_offset();
    quad_.y2 = y - ey + corrupt_offset();
    quad_.top = kMidHeight + kHalfHeight * s + corrupt_offset();
    quad_.bottom = kMidHeight - kHalfHeight * s + corrupt_offset();
    quad_.u = Flashed ? 0.5 : 0;
    double c = 0.01 / std::max(Anger, 0.25);
    // The floor of 0.1 makes it visible as soon as anger passes 0; the flicker is at most 4
    // percent either way.
    Alpha = std::max(0.1, std::pow(Anger, 1.5) * rt::random_range(1 - c, 1 + c));
    loop_gain = Alpha * Anger * Anger;
    fade_gain = Flashed ? Anger : 0;
  }
  if (sfxPLK >= 0) rt::audio_sound_gain(sfxPLK, loop_gain, 0);
  if (sfxPLKFade >= 0) rt::audio_sound_gain(sfxPLKFade, fade_gain, 0);

  if (Flashed) {
    const oCamera* guard = rt::instance_first<oCamera>();
    Anger -= (guard ? guard->FlashlightPower : 1) / 180;
    // Driven out, it drops straight to -0.5 and has to climb that stretch unseen before it shows
    // again.
    if (Anger <= 0) Anger = kHiddenAnger;
  } else {
    Anger += growth(AI, global::Temperature) / 1200;
  }
  if (Anger >= 1) {
    attack(-1);
    return;
  }
}

void oPLKMOIJNBU::draw_art() {
  if (Alpha <= 0 || !rt::vertex_data_used()) return;
  rt::shader_set(TransparencyShaderAlpha);
  rt::shader_set_uniform_f(rt::shader_get_uniform(TransparencyShaderAlpha, "Alpha_Value"), Alpha);
  const int buffer = rt::vertex_create_buffer();
  rt::vertex_begin(buffer, global::VertexFormat);
  const Quad& q = quad_;
  // The end at +(cos, sin) of its facing is its left as the guard sees it; triangles A-B-C and B-C-D.
  struct Corner {
    double x, y, z, u, v;
  } c[4] = {{q.x1, q.y1, q.top, q.u, 0},
            {q.x1, q.y1, q.bottom, q.u, 1},
            {q.x2, q.y2, q.top, q.u + 0.5, 0},
            {q.x2, q.y2, q.bottom, q.u + 0.5, 1}};
  // Two triangles sharing the edge B-C make up the four-cornered picture.
  for (int k : {0, 1, 2, 1, 2, 3}) vertex_set_point(buffer, c[k].x, c[k].y, c[k].z, c[k].u, c[k].v);
  rt::vertex_end(buffer);
  rt::vertex_submit(buffer, rt::pr_trianglelist, rt::sprite_get_texture(sPKLOffice, 0));
  rt::vertex_delete_buffer(buffer);
  rt::shader_reset();
}

}  // namespace game
