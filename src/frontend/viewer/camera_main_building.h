// The building viewer's camera: free flight through the whole building with the direction keys, climbing
// and sinking, mouse look while the cursor is locked, eight preset views with their fog ranges, the
// sliding guide panel with the current key names, and the black bars on the way back to the extras.
#pragma once

#include <string>
#include <vector>

#include "runtime/instance.h"

namespace game {

// One preset view: eye on the floor plan and its height, heading and pitch (degrees), the fog range,
// and whether the switch plays its sound.
struct CameraWarp {
  double x = 0, y = 0, height = 0, heading = 0, pitch = 0;
  double fog_start = 0, fog_end = 0;
  bool sound = true;
};

// The eight warps in hotkey order (frontend/viewer/data/camera_warps.json).
const std::vector<CameraWarp>& camera_warps();
// The guide panel's lines with the current key names filled in.
std::vector<std::string> viewer_guide_lines();

class oCameraMainBuilding : public rt::Instance {
  NG_OBJECT(oCameraMainBuilding, rt::Instance)

  double HeightOffset = 126;
  double CameraRotationH = 220, CameraRotationHTarget = 220;  // heading; the view looks along it + 180
  double CameraRotationV = 30, CameraRotationVTarget = 30;    // pitch below the horizontal
  double SpeedX = 0, SpeedY = 0;
  bool Perspective = false;  // the cursor is free and the mouse does not steer
  bool ShowGuide = true;
  double GuideOffset = -240;    // the guide panel's left edge on the screen
  bool Transitioning = false;   // on the way back to the extras
  double TransitionAmount = 1;  // how far the black bars are closed
  double TransitionFrame = 0;   // frames since leaving began
  double FOV = 64;
  double Width = 640, Height = 360;  // the room's size, for the aspect
  double CameraX = 0, CameraY = 0, CameraZ = 0, CameraXTo = 0, CameraYTo = 0, CameraZTo = 0;
  NG_FIELDS(HeightOffset, CameraRotationH, CameraRotationHTarget, CameraRotationV, CameraRotationVTarget,
            SpeedX, SpeedY, Perspective, ShowGuide, GuideOffset, Transitioning, TransitionAmount,
            TransitionFrame, FOV, Width, Height, CameraX, CameraY, CameraZ, CameraXTo, CameraYTo, CameraZTo)

  // Stops the title music, turns on depth and texture repeat, shows the ceiling and floor layers as the
  // camera is shown, and takes warp 1's view without its sound.
  void on_create() override;
  void on_clean_up() override;
  // Mouse look, easing, flight, the look-at point, the toggles, climbing and the back key.
  void on_step() override;
  // Clears to black and sets the view, the projection and the audio listener before any prop draws.
  void on_draw() override;
  // The guide panel, the bars, the way out and the warps.
  void on_post_draw() override;
  // Puts the composed screen up.
  void on_gui() override;

  // Takes the view and fog range of warp n (1 to 8), with its sound when audible; the velocity stays.
  void warp(int n, bool audible);

 private:
  void look_with_mouse();
  void fly();
  void take_keys();
  void paint_guide();
  void paint_bars() const;
  bool cursor_hidden_ = false;
};

// Reads the warps and the guide and registers the camera (once per process).
void register_camera_main_building();

}  // namespace game
