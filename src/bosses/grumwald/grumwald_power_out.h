// "SHOCK!": the golden bear puts the office's lights out, oGrumwaldAttack_PowerOut. He hides from the
// cameras until the guard has looked at four different ones, then shows on the one being looked at; the
// monitor's shock button on that camera zaps him, after which the lights come back and the attack ends
// three seconds later. Its garbling loop is loudest on his camera. Unzapped, he strikes when time runs out.
#pragma once

#include <vector>

#include "bosses/grumwald/grumwald_attack_parent.h"
#include "runtime/audio/audio.h"

namespace game {

class oGrumwaldAttack_PowerOut : public oGrumwaldAttack_Parent {
  NG_OBJECT(oGrumwaldAttack_PowerOut, oGrumwaldAttack_Parent)

 public:
  static constexpr int kNotPlaced = 99;
  static constexpr double kZapSeconds = 3;

  bool Active = true;            // the power is out and he has not been zapped
  double ShockTimer = 0;         // seconds left in the zap
  int PoweroutTimer = 0;         // frames of the current change of the lights
  int CurrentCam = kNotPlaced;   // the camera he shows on
  std::vector<int> PossibleCams;  // the cameras not looked at yet, shuffled
  int CamSwitchesToFind = 3;
  double KillTimer = 15;         // seconds
  double Difficulty = 0;
  NG_FIELDS(Active, ShockTimer, PoweroutTimer, CurrentCam, PossibleCams, CamSwitchesToFind, KillTimer,
            Difficulty)

  // True while the monitor shows the camera he is on.
  bool on_shown_camera() const;
  // True while the shock button would zap him: he is placed and unzapped, and the monitor shows him.
  bool zappable() const { return Active && on_shown_camera(); }
  // The shock button's zap (its click and zap sounds are the button's).
  void zap();

  void on_create() override;
  void on_draw() override;
  void on_clean_up() override;

 private:
  rt::SoundId garble_ = -1;
  void lights();
};

void register_grumwald_power_out();

}  // namespace game
