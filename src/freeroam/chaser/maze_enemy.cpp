/*
 * Drives a chaser as a state machine over Mode: wandering between patrol points, chasing the
 * guard, and pausing where it lost him. Each step senses first, then lets the mode pick a target
 * and speed, advances the frame counters, and tests for a catch. The end step moves the body along
 * the planned route and takes the heading from that movement, which the next step's sight test
 * reads. Frame is shared: planning a route zeroes it, and both chasing and pausing measure their
 * waits by it.
 */
#include "freeroam/chaser/maze_enemy.h"

#include <cmath>
#include <vector>

#include "dialogue/box/text_box.h"
#include "foundation/block_script.h"
#include "freeroam/camera/camera_3d_maze.h"
#include "freeroam/chaser/minigame_jumpscare.h"
#include "freeroam/chaser/minigame_patrol_point.h"
#include "freeroam/maze/maze_object.h"
#include "runtime/assets.h"
#include "runtime/collision.h"
#include "runtime/gfx/draw.h"
#include "runtime/gfx/shader.h"
#include "runtime/gfx/vertex.h"
#include "runtime/math.h"
#include "runtime/world.h"
#include "scenes/game_text.h"

namespace game {

namespace {

const rt::SpriteRef sMaze_Endo{"sMaze_Endo"};
const rt::SpriteRef sMazeEnemyMask{"sMazeEnemyMask"};
const rt::SoundRef sfxWindowScare{"sfxWindowScare"};
const rt::SoundRef sfxMetalFootstep{"sfxMetalFootstep"};

constexpr double kReach = 16;           // how near a target counts as reached
constexpr int kWanderReplan = 60;       // frames between a wanderer's plans
constexpr int kChaseReplan = 15;        // frames between a chaser's plans while it sees the guard
constexpr int kPauseFrames = 60;        // how long it searches the last seen spot
constexpr double kWanderSpeed = 0.5, kChaseSpeed = 5;
// Half angles, measured to either side of the heading: 45 covers a wedge of 90 degrees.
constexpr double kWanderCone = 22.5, kChaseCone = 45;
constexpr double kStepFrames = 30;      // a footstep every 30 / speed frames (speed held to 0.5 .. 2)
constexpr double kWalkCycle = 60, kWalkPicture = 15;
constexpr double kHearFull = 128, kHearNone = 1600;
constexpr double kSoundPriority = 10, kSpotGain = 4;
constexpr double kLockHeight = 96;
constexpr double kBoardHalf = 48, kBoardHeight = 128;
constexpr double kAtlasColumn = 0.2, kAtlasRow = 0.25;

const char* const kCaughtScene = "Endo_Death";

}  // namespace

void oMazeEnemy::on_create() {
  mask_index = sMazeEnemyMask;
  if (const oCamera3DMaze* cam = rt::instance_first<oCamera3DMaze>()) Player = cam->id();
  // Starting on its own target counts as having arrived, so the first wandering step picks a
  // patrol point at once.
  TargetX = x;
  TargetY = y;
  start_x_ = x;
  start_y_ = y;
  grid_ = rt::path_grid_for_family(0, 0, kGridCells, kGridCells, kGridCell, oMazeWallParent::static_type());
  SelfEmitter = rt::audio_emitter_create();
  rt::audio_emitter_falloff(SelfEmitter, kHearFull, kHearNone, 1);
  rt::audio_emitter_position(SelfEmitter, x, y, 0);
  // A random phase keeps chasers created together from stepping in unison; AnimFrame shares it so
  // that pictures and sounds stay matched.
  SoundFrame = static_cast<int>(rt::irandom(static_cast<long long>(kStepFrames)));
  AnimFrame = SoundFrame;
}

void oMazeEnemy::on_clean_up() {
  if (SelfEmitter >= 0 && rt::audio_emitter_exists(SelfEmitter)) rt::audio_emitter_free(SelfEmitter);
  SelfEmitter = -1;
}

// Plans from the present position and hands Speed to the follower, so callers set Speed first.
// With no route the follower stops.
void oMazeEnemy::new_path() {
  rt::Path route;
  if (grid_ && rt::path_plan(*grid_, x, y, TargetX, TargetY, true, route))
    rt::path_follow_start(follower_, std::move(route), Speed);
  else
    rt::path_follow_stop(follower_);
  Frame = 0;
}

bool oMazeEnemy::senses_player() const {
  const auto* cam = dynamic_cast<const oCamera3DMaze*>(rt::World::get().find_by_id(Player));
  if (!cam) return false;
  // A wall in between blocks hearing as well as sight.
  if (rt::collision_line_bounds(x, y, cam->x, cam->y, oMazeWallParent::static_type())) return false;
  const double toward = rt::point_direction(x, y, cam->x, cam->y);
  const bool in_cone = std::abs(rt::angle_difference(Direction, toward)) < SightAngle &&
                       rt::distance_to_point(*this, cam->x, cam->y) < SightDistance;
  // Loudness is a radius in map units; at 0 nothing is heard, since the comparison is strict.
  const bool heard = rt::point_distance(x, y, cam->x, cam->y) < cam->Loudness;
  return in_cone || heard;
}

void oMazeEnemy::wander() {
  SightAngle = kWanderCone;
  Speed = kWanderSpeed;
  if (rt::point_distance(x, y, TargetX, TargetY) < kReach) {
    std::vector<const oMinigamePatrolPoint*> mine;
    for (const oMinigamePatrolPoint* p : rt::instances_of<oMinigamePatrolPoint>())
      if (p->PatrolID == PatrolID) mine.push_back(p);
    // A group without points leaves the target where it is.
    if (!mine.empty()) {
      const oMinigamePatrolPoint* p = rt::choose(mine);
      TargetX = p->x;
      TargetY = p->y;
      new_path();
    }
  }
  // The scare sounds only on this change; going from pausing back to chasing is silent.
  if (SeesPlayer) {
    Mode = "Chasing";
    rt::audio_play_sound_on(SelfEmitter, sfxWindowScare, false, kSoundPriority, kSpotGain);
  }
  if (--PathResetTimer <= 0) {
    new_path();
    PathResetTimer = kWanderReplan;
  }
}

void oMazeEnemy::pause() {
  Speed = 0;
  // Held at zero so that no footstep falls while it stands.
  SoundFrame = 0;
  if (Frame > kPauseFrames) Mode = "Wander";
  // Tested last, so seeing the guard overrides a return to wandering in the same step.
  if (SeesPlayer) Mode = "Chasing";
}

void oMazeEnemy::chase() {
  Speed = kChaseSpeed;
  SightAngle = kChaseCone;
  // Out of sight the target is left alone, so the chaser runs on to the last spot it planned for
  // and pauses there.
  if (Frame >= kChaseReplan && SeesPlayer) {
    if (const rt::Instance* cam = rt::World::get().find_by_id(Player)) {
      TargetX = cam->x;
      TargetY = cam->y;
    }
    new_path();
  }
  if (rt::point_distance(x, y, TargetX, TargetY) < kReach && !SeesPlayer) {
    Mode = "Pause";
    Frame = 0;
  }
}

void oMazeEnemy::footsteps() {
  // The lower bound also keeps the division below from being by zero while paused. Wandering at
  // 0.5 steps every 60 frames; chasing at 5 is held to 2 and steps every 15. Either way AnimFrame
  // gains 30, half a walk cycle, per footstep.
  const double s = rt::clamp(Speed, 0.5, 2);
  if (SoundFrame >= kStepFrames / s) {
    rt::audio_play_sound_on(SelfEmitter, sfxMetalFootstep, false, kSoundPriority, 1, 0, rt::random_range(0.9, 1.1));
    SoundFrame = 0;
    if (AnimFrame >= kWalkCycle) AnimFrame = 0;
  }
  ++Frame;
  ++SoundFrame;
  AnimFrame += s;
}

bool oMazeEnemy::catch_player() {
  auto* cam = dynamic_cast<oCamera3DMaze*>(rt::World::get().find_by_id(Player));
  if (!cam || !rt::masks_overlap(rt::instance_mask(*this), rt::instance_mask(*cam))) return false;
  // A box the guard was reading goes first, so that one box alone takes the next confirm.
  for (oTextBox* open : rt::instances_of<oTextBox>()) rt::instance_destroy(open);
  game_text(*rt::instance_create_depth<oTextBox>(0, 0, 0), kCaughtScene);
  // The lock's position is copied because this chaser is destroyed below; locked() only compares
  // the id with noone, so the view stays held.
  cam->LockOnTarget = id();
  cam->LockX = x;
  cam->LockY = y;
  cam->LockZ = kLockHeight;
  rt::instance_create_depth<oMinigameJumpscare>(0, 0, depth);
  for (oMazeEnemy* chaser : rt::instances_of<oMazeEnemy>()) rt::instance_destroy(chaser);
  return true;
}

void oMazeEnemy::on_step() {
  start_x_ = x;
  start_y_ = y;
  if (!rt::World::get().find_by_id(Player))
    if (const oCamera3DMaze* cam = rt::instance_first<oCamera3DMaze>()) Player = cam->id();
  SeesPlayer = senses_player();
  // A mode set by one block is handled by the blocks after it in the same step.
  if (Mode == "Wander") wander();
  if (Mode == "Pause") pause();
  if (Mode == "Chasing") chase();
  footsteps();
  // A catch has destroyed this chaser too, so nothing after it may run.
  if (catch_player()) return;
  rt::audio_emitter_position(SelfEmitter, x, y, 0);
}

void oMazeEnemy::on_end_step() {
  rt::path_follow_step(follower_, x, y);
  // Compares with the position saved at the start of the step; a chaser that did not move gets
  // heading 0.
  Direction = x == start_x_ && y == start_y_ ? 0 : rt::point_direction(start_x_, start_y_, x, y);
}

oMazeEnemy::AtlasCell oMazeEnemy::atlas_cell(double cx, double cy) const {
  const double a = rt::point_direction(x, y, cx, cy) + 90;
  const int column =
      Mode == "Pause" ? 0 : 1 + static_cast<int>(std::floor(rt::fmod_floor(AnimFrame, kWalkCycle) / kWalkPicture));
  // Facing the viewer gives r = 270, k = 3 and row 0, the front; facing away gives r = 90, k = 1
  // and row 2, the back. Near 360, k rounds to 4 and shares row 1 with k = 0.
  const double r = rt::fmod_floor(Direction - a + 3600, 360);
  const int k = static_cast<int>(rt::round_even(r / 90));
  return {column, (k + 1) % 4, k};
}

void oMazeEnemy::on_draw() {
  const oCamera3DMaze* cam = rt::instance_first<oCamera3DMaze>();
  if (!cam || !rt::vertex_data_used()) return;
  const double a = rt::point_direction(x, y, cam->x, cam->y) + 90;
  // Offsets at right angles to the line of sight turn the board's flat side to the camera.
  const double dx = rt::lengthdir_x(kBoardHalf, a), dy = rt::lengthdir_y(kBoardHalf, a);
  const double ax = x - dx, ay = y - dy, bx = x + dx, by = y + dy;
  const AtlasCell cell = atlas_cell(cam->x, cam->y);
  // The range from k / 4 + 1 / 4 wraps through the repeat: the row shown is (k + 1) mod 4 from the top.
  const double v_top = kAtlasRow * cell.k + kAtlasRow, v_bottom = v_top + kAtlasRow;
  const double u0 = kAtlasColumn * cell.column, u1 = u0 + kAtlasColumn;
  const int buf = rt::vertex_create_buffer();
  rt::vertex_begin(buf, global::VertexFormat);
  vertex_set_point(buf, ax, ay, 0, u0, v_bottom);
  vertex_set_point(buf, ax, ay, kBoardHeight, u0, v_top);
  vertex_set_point(buf, bx, by, 0, u1, v_bottom);
  vertex_set_point(buf, bx, by, 0, u1, v_bottom);
  vertex_set_point(buf, ax, ay, kBoardHeight, u0, v_top);
  vertex_set_point(buf, bx, by, kBoardHeight, u1, v_top);
  rt::vertex_end(buf);
  // Needed for k of 3 and 4, whose v coordinates reach 1 and beyond.
  rt::gpu_set_texrepeat(true);
  rt::shader_set(TransparencyShader);
  rt::vertex_submit(buf, rt::pr_trianglelist, rt::sprite_get_texture(sMaze_Endo, 0));
  rt::shader_reset();
  rt::vertex_delete_buffer(buf);
}

}  // namespace game
