// The salvage locations' guard: at once the player body (walls, walking, sneaking, sprinting, noise), the
// first-person camera (mouse and touch look, head bob, view, projection and listener), the keeper of the
// visit's run state, the starter of the opening dialogue and the painter of the location's screen (the
// earnings counter, the gift, the salvage faces, the opening letterbox and the palette recolour).
//
// Map space: x right, y down, z up from the floor; angles in degrees counter-clockwise on the map, so
// direction a is (cos a, -sin a). The guard faces CameraRotationH + 180.
#pragma once

#include <vector>

#include "runtime/gfx/matrix.h"
#include "runtime/instance.h"

namespace game {

class oCamera3DMaze : public rt::Instance {
  NG_OBJECT(oCamera3DMaze, rt::Instance)

 public:
  // ---- look ----
  double CameraRotationH = 0, CameraRotationHTarget = 0;  // heading; free look eases H toward its target
  double CameraRotationV = 0, CameraRotationVTarget = 0;  // pitch, -89..89, positive looks down
  double CameraX = 0, CameraY = 0, CameraZ = 32;          // the eye of the last step
  double CameraXTo = 0, CameraYTo = -32, CameraZTo = 32;  // the point it looked at
  double FOV = 64;                                        // vertical, degrees

  // ---- the lock: while LockOnTarget is set the view turns toward (LockX, LockY) at height LockZ ----
  rt::InstanceId LockOnTarget = rt::noone;
  double LockX = 0, LockY = 0, LockZ = 0;

  // ---- body ----
  double Frame = 0;                 // head-bob phase, 0 to 180 degrees
  double SpeedX = 0, SpeedY = 0;    // units a frame
  double SpeedTurn = 0;             // the arrow keys' turn, degrees a frame
  double HeightOffset = 48;         // eye height before the bob
  double CustomHeight = 48;         // upright eye height ("player_height", 16..80)
  double CustomSneakHeight = 16;    // sneaking eye height ("player_sneak_height", 8..24)
  double Loudness = 0;              // how far the chaser hears the guard
  bool PlayOpening = true;          // the opening dialogue is still to start
  // The load zone under the guard at the last step: an instance id, rt::noone, or a value that is no
  // zone (99) so that the next step enters the zone under the guard anew.
  double CurrentLoadZone = rt::noone;
  rt::Matrix ViewMat{}, ProjMat{};  // the view and projection of the last draw
  int camera_touch_id = -1;         // the finger that drives touch-look, -1 none
  double last_mouse_x = 0, last_mouse_y = 0;

  // ---- overlay ----
  std::vector<std::vector<int>> Palettes;  // the shared palette table, rows of four colours
  int CurrentPalette = 0;                  // the row in use
  int SalvageAmount = 0;                   // salvage faces introduced so far
  double SalvageIconOffset = 48;           // how far the newest face still hangs above the screen
  double DisplayedEarnings = 0;            // the counter's money, ticking toward the run's
  double GiftOffset = -32;                 // the gift icon's drop
  double TransitionPercent = 1;            // the opening letterbox's closed fraction
  int TransitionFrames = 30;               // frames before the letterbox opens
  int ScreenshotsTaken = 0;                // developer screenshots taken in this visit

  NG_FIELDS(CameraRotationH, CameraRotationHTarget, CameraRotationV, CameraRotationVTarget, HeightOffset,
            CameraZ, Loudness, LockOnTarget, LockX, LockY, LockZ, CurrentPalette, CurrentLoadZone,
            DisplayedEarnings, TransitionPercent)

  void on_create() override;
  void on_step() override;
  // Clears the frame, sets the view, projection and listener before any geometry (runs first).
  void on_draw() override;
  // Starts the UI surface with the world image and paints the overlay (runs first).
  void on_post_draw() override;
  // Shows the UI surface through the recolour, then the key-green pass; Alt cycles the palette.
  void on_gui() override;
  // Tab in developer mode: a picture of the finished frame.
  void on_gui_end() override;
  void on_clean_up() override;

  // True while the view is held by a lock-on target.
  bool locked() const { return LockOnTarget != rt::noone; }
  // The location's number, 1 to 5 (the palette row in use when it was created, + 1).
  int location() const { return location_; }
  // True when the guard crouched in the last step.
  bool crouching() const { return crouching_; }
  // The row of Palettes in use, or the base colours when CurrentPalette is out of the table.
  std::vector<int> palette_row() const;

  // Hides and shows the location's animatronics for this visit (called once, in the first step).
  void randomize_animatronics();

 protected:
  // The steps a camera of the same kind builds its own step from: the mouse's turn of the targets at
  // strength k, the heading and pitch eased toward the targets or the lock, the walk of the frame at
  // speed w with the wall collision, and whether the guard would touch a wall that stops him at a point
  // (crouched, fewer walls do).
  void look_with_mouse(double k);
  void turn();
  void move(double w, double sideways, double lengthwise);
  bool blocked_at(double at_x, double at_y) const;
  // The rest of a step after the look: the pitch clamped, the turn, the walk from the arrows or keys (none
  // while locked), the bobbing and footsteps, the view's eye and aim, the crouch height, the noise, and
  // the lock dropped once no dialogue box is open.
  void walk_and_aim();

  bool crouching_ = false;

 private:
  void look();
  void look_with_touch(double k);
  void start_opening();
  void paint_overlay();
  void tick_overlay();

  int location_ = 1;
  bool cursor_hidden_ = false;
};

// Registers the camera, its globals and its pictures (once per process).
void register_camera_3d_maze();

}  // namespace game
