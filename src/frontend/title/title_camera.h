// The title room's camera: the 3D view of the diorama, the intro (black, lightning, the glide, the logo
// fading in), the overlay painted over the world, the confirm press that throws the logo off and opens the
// title menu, the camera move of the new-game cutscene, the fog distances and the final-route flag.
#pragma once

#include "runtime/instance.h"

namespace game {

// One place of the camera path: position on the floor plan, eye height, heading and pitch (degrees).
struct TitlePose {
  double x = 0, y = 0, height = 0, heading = 0, pitch = 0;
};

// The three places of the path: the street of the intro, the rest of the title screen and the end of the
// new-game move. Read from frontend/data/title_poses.json.
const TitlePose& title_street_pose();
const TitlePose& title_rest_pose();
const TitlePose& title_cutscene_pose();

class oCameraTitleScreen : public rt::Instance {
  NG_OBJECT(oCameraTitleScreen, rt::Instance)

  double Frame = -90;  // the timeline's counter, raised in every step before anything is drawn
  double HeightOffset = 48;
  double CameraRotationH = 90, CameraRotationHTarget = 90;
  double CameraRotationV = 0, CameraRotationVTarget = 0;
  double CameraRotationD = 0;  // roll: only its cosine is used, in the up vector
  double FOV = 64;
  double Brightness = 0;       // 0: the screen is black; 1: the world is fully visible
  double TitleAlpha = 0;       // of the logo, the version text and the prompt
  double TitleBrightness = 0;  // of the white flash over the logo
  double TitleFlyY = 0;        // how far the logo has risen (and the texts sunk), at most 360
  double TitleFlySpeed = 0;
  bool SpacePressed = false;               // the logo flight has started
  bool TransitionToCutscene = false;       // the new-game cutscene's camera move
  double LookX = 0, LookY = 0, LookZ = 0;  // the look-at point the step computed
  NG_FIELDS(Frame, HeightOffset, CameraRotationH, CameraRotationHTarget, CameraRotationV,
            CameraRotationVTarget, CameraRotationD, FOV, Brightness, TitleAlpha, TitleBrightness, TitleFlyY,
            TitleFlySpeed, SpacePressed, TransitionToCutscene, LookX, LookY, LookZ)

  void on_create() override;
  void on_clean_up() override;
  // The look-at point from this frame's fields, then the next frame of the timeline.
  void on_step() override;
  // Clears to black and sets this frame's view and projection and the audio listener, before any prop
  // draws.
  void on_draw() override;
  // The overlay, the confirm press, then the timeline for the next frame.
  void on_post_draw() override;
  // Puts the composed screen up.
  void on_gui() override;

 private:
  void paint_overlay() const;
  void take_confirm();
  void run_timeline();
  // Moves toward the blend of two poses by the frame's weight, with the heading and pitch swaying.
  void glide(const TitlePose& from, const TitlePose& to);
};

// Reads the pose table and registers the camera (once per process).
void register_title_camera();

}  // namespace game
