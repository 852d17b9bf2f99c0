// The office of the boss's microgames (room Grumwald_Office): a night controller cut down to the seated
// guard and the tools. The doors, monitor, fan, mask and flashlight work with their locks and sounds,
// power and temperature run and show, but there is no clock, no schedule, no music, no 6 AM, no heat
// death and no power-out. Every visit makes a fresh one, so each microgame starts with the office reset.
// Being a kind of oCamera, every lookup of the night controller in the room finds it; none of the night
// controller's own handlers run (no schedule in the begin step, no composed screen in the GUI: the
// boss's manager composes the screen).
#pragma once

#include "office/night/night_controller.h"
#include "runtime/audio/audio.h"

namespace game {

class oCamera_GrumwaldOffice : public oCamera {
  NG_OBJECT(oCamera_GrumwaldOffice, oCamera)

 public:
  // The look-at point closes this share of its gap a frame at speed s: 1 - (14/15)^s, and while frozen
  // 1 - 0.8^s.
  static double view_ease(double speed);
  static double frozen_ease(double speed);

  void on_create() override;
  void on_begin_step() override {}
  void on_step() override;
  void on_draw() override;
  void on_post_draw() override;
  void on_gui() override {}
  void on_clean_up() override;

 private:
  void use_tools();
  rt::SoundId fan_loop_ = -1;
};

void register_grumwald_office_camera();

}  // namespace game
