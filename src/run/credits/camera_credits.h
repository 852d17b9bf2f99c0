// The credits room's camera, oCameraCredits. Every finished run passes through room Credits on its way to
// the end screen: on creation the camera records the run once (the cleared-endings counter, the trophies
// in the order of their pop-ups, the gallery entries it opens), then rolls the credits list up the screen
// over a slow flight above the building in fog, with a photo slideshow in the right half on the
// ultimate route, and goes to RunResults once the list has left the top. While the extras' replay
// (oExtras_Credits) exists it records nothing and hands back to the replay at the end instead.
#pragma once

#include <string>
#include <vector>

#include "runtime/instance.h"

namespace game {

// One row of the credits list (run/credits/data/credits_rows.json).
struct CreditsRow {
  int mode = 0;         // 0: left text before the centre line, right text after it; 1: left text centred
  double gap = 0;       // pixels before the row
  std::string left, right;
  int name = -1;        // an animatronic whose name (after prefix) is the left text, or -1
  std::string prefix;
  int unlock = -1;      // an entry that shows hidden (then the left text), or -1
  std::string hidden;
};
const std::vector<CreditsRow>& credits_rows();
// A row's left text as the list shows it now: a name or the hidden part as "???" until unlocked.
std::string credits_left_text(const CreditsRow& row);

// The run and the list's fixed numbers.
constexpr double kCreditsStartFrame = 480;   // the list's top starts this far down (below the screen)
constexpr double kCreditsTitleHeight = 130;  // the title's share of the list
constexpr double kCreditsRowHeight = 20;
constexpr int kCreditsPhotoSlots = 12;
constexpr int kCreditsBuiltInPhotos = 15;    // slots 0 to 10, then one last photo per built-in guard

class oCameraCredits : public rt::Instance {
  NG_OBJECT(oCameraCredits, rt::Instance)

  double Frame = kCreditsStartFrame;  // the screen y of the list's top; decreases every frame
  double YOffset = 0;                 // while drawing, the y of the next row; after, the y below the list
  double XCenter = 320;               // the list's centre line: 160 when UltimateMode
  bool UltimateMode = false;          // the route was the ultimate one at creation
  double PhotoAlpha = 0;              // the opacity of this frame's slideshow photo
  NG_FIELDS(Frame, YOffset, XCenter, UltimateMode, PhotoAlpha)

  double Width = 640, Height = 360;  // the view size, for the projection's aspect
  double FOV = 64;
  double HeightOffset = 280;
  double CameraRotationH = -90, CameraRotationV = 89.9;  // heading and pitch in degrees
  double CameraX = 0, CameraY = 0, CameraZ = 0, CameraXTo = 0, CameraYTo = 0, CameraZTo = 0;
  double SpeedX = 0, SpeedY = 0;  // the drift the direction inputs give
  std::vector<std::string> PhotoCaptions;  // one a slideshow slot; "" for a photo alone
  int EndingPhotos = -1;                   // the slideshow's pictures, owned (deleted at clean-up)
  double ListHeight = 0;                   // the list's height as drawn this frame, title included
  int PhotoSlot = -1;                      // the slideshow slot drawn this frame, -1 for none
  int PhotoPicture = -1;                   // the picture of EndingPhotos it showed
  bool HandedBack = false;                 // the replay was asked to fade back
  NG_READ_FIELDS(Width, Height, FOV, HeightOffset, CameraRotationH, CameraRotationV, CameraX, CameraY, CameraZ,
                 CameraXTo, CameraYTo, CameraZTo, SpeedX, SpeedY, PhotoCaptions, EndingPhotos, ListHeight,
                 PhotoSlot, PhotoPicture, HandedBack)

  // The 3D state, the fog range, the start of the roll, the music, the recording (unless replayed) and
  // the slideshow's captions and pictures.
  void on_create() override;
  // Unloads the building's textures and deletes the slideshow's pictures.
  void on_clean_up() override;
  // The base position along the roll, the drift, the look-at point; R restarts in developer mode.
  void on_step() override;
  // Clears to black and sets the view, the projection and the listener before any scenery draws.
  void on_draw() override;
  // The list and the slideshow on the UI surface, the scroll, and the end.
  void on_post_draw() override;
  // Puts the composed screen up.
  void on_gui() override;

  // One row at YOffset in the white UI font, then YOffset grows by a row.
  void DrawCredit(int mode, const std::string& left, const std::string& right);
  // The display name of an animatronic once its gallery entry is unlocked, else "???".
  static std::string name(int id);

 private:
  void record_run();
  void set_up_slideshow();
  void draw_list();
  void draw_slideshow();
};

// Hangs the fog on the scenery layers of room Credits for the normal draw pass.
void hang_credits_fog();

// Reads the credits tables and registers the camera, the scenery and the room's creation code.
void register_camera_credits();

}  // namespace game
