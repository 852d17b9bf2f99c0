// Animatronic 30: pop-up advertisements over the screen at a steady pace, each with its bit-crushed
// opening line, each closed only by its small close box (with a closing line); destroying Pippit closes
// them all.
#pragma once

#include "foundation/animatronic_ids.h"
#include "roster/contract.h"
#include "runtime/assets.h"

namespace game {

inline const rt::SpriteRef sPippitWindow{"sPippitWindow"};
inline const rt::SpriteRef sPippitAd{"sPippitAd"};
inline const rt::SpriteRef sPippitDance{"sPippitDance"};

// The close box of a pop-up, from its window's top-left corner, in GUI pixels.
constexpr double kPippitCloseX = 182, kPippitCloseY = 6, kPippitCloseW = 16, kPippitCloseH = 14;
// Where the advertisement sits in the window, and where the dancer stands from the window's bottom left.
constexpr double kPippitAdX = 6, kPippitAdY = 26, kPippitDanceX = -16, kPippitDanceFromBottom = 32;

class oPippit : public RosterObject {
  NG_OBJECT(oPippit, RosterObject)
  oPippit() : RosterObject(anim::Pippit) {}

  double Timer = 0;           // frames since the last pop-up; held at 0 while the level is 0
  int CurrentClip = -1;       // the last opening line
  int CurrentCloseClip = -1;  // the last closing line
  int SoundPlaying = -1;      // the line now playing
  NG_FIELDS(Timer, CurrentClip, CurrentCloseClip, SoundPlaying)

  // Seconds between pop-ups at the current level: 20 - level / 2.
  double interval() const { return 20 - AI / 2.0; }
  // The closing line of a closed pop-up: the opening line stops, a closing one plays bit-crushed.
  void say_closing_line();

 protected:
  void reset() override;
  void tick() override;
  void release() override;

 private:
  void open_popup();
};

// One advertisement window, painted in post-draw into the UI surface; a left press on its close box
// closes it. It catches no other clicks.
class oPippitPopup : public rt::Instance {
  NG_OBJECT(oPippitPopup, rt::Instance)
  int Ad = 0;               // the frame of sPippitAd shown
  int PippitAnimation = 0;  // which of the two dances
  double PippitFrame = 0;   // frames of the dance, wrapping at 60
  NG_FIELDS(Ad, PippitAnimation, PippitFrame)

  void on_create() override;
  void on_post_draw() override;

  // The frame of sPippitDance shown now: the pose changes every half second.
  int dance_frame() const;
};

// Writes Pippit's Timer (another animatronic's effect resets or speeds it); nothing without a Pippit.
void set_pippit_timer(double frames);

}  // namespace game
