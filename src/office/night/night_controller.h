// The night controller oCamera: one instance in room Office runs every night. Its create resets the
// night and applies the run's upgrades; its begin step runs the AI schedule (ai_schedule.h); its step
// reads the office tools and moves power, temperature and the clock up to 6 AM; its draw events show the
// office view and its HUD (office_view.h). Every handler is in night_controller.cpp.
#pragma once

#include <vector>

#include "office/night/night_calls.h"
#include "runtime/audio/audio.h"
#include "runtime/gfx/matrix.h"
#include "runtime/instance.h"
#include "runtime/math.h"

namespace game {

class oCamera : public rt::Instance {
  NG_OBJECT(oCamera, rt::Instance)

  int BossMode = boss_mode::kNone;
  // The 3D view of the seated guard (the office view turns and eases it).
  double CameraRotation = 0;
  double CameraX = 0, CameraY = 0, CameraZ = 256;        // eye
  double CameraXTo = 0, CameraYTo = 0, CameraZTo = 512;  // look-at point
  double ShakeX = 0, ShakeY = 0;                         // added to the look-at point
  double FOV = 64;
  rt::Matrix ViewMat = rt::matrix_identity(), ProjMat = rt::matrix_identity();
  // Power drain factor: 0.75 x speed-up + 0.25.
  double DrainRate = 1;
  double CamAnimation = 0, MaskAnimation = 0;  // slides, 0 down to 1 up
  double CamAlpha = 1;                         // opacity of the office overlays
  double MinTokens = 0;                        // lowest balance a purchase may leave
  double MinTemperature = 0;
  double FanSpeed = 1;
  double FlashlightPower = 1;
  double InfinitePowerCutoffTime = 0;  // seconds of drain-free power left
  bool Freeze = false;                 // the office takes no tool input and hides its HUD
  double JawLevel = 0;
  bool ShowVexhop = false;
  double StareFrames = -180;
  int Itemless = 2;  // 2 nothing bought, at most 1 after a purchase, 0 after a death coin
  bool OnetimersScheduled = false;
  double EntranceAlpha = 1;
  double TokenBoxSpeed = 0, TokenBoxOffset = 0, TokenBoxValue = 0;
  bool HandheldUp = false;
  double HandheldOffset = 740;
  double TimeOffset = 0;  // game minutes by which the AI schedule lags (Head Start)
  rt::AudioEffect Muffler;
  int MaskImage = 0;  // 1: the mask frame with the glasses
  int FaceSprites = -1, MaskSprite = -1;
  int TintColor = rt::c_white;
  bool Block6AMTransition = false;
  double BossTimer = 0;
  // The activation times the one-timers were given tonight, in the order drawn.
  std::vector<double> OnetimerTimes;
  NG_FIELDS(BossMode, CameraRotation, CameraX, CameraY, CameraZ, CameraXTo, CameraYTo, CameraZTo, ShakeX,
            ShakeY, FOV, DrainRate, CamAnimation, MaskAnimation, CamAlpha, MinTokens, MinTemperature,
            FanSpeed, FlashlightPower, InfinitePowerCutoffTime, Freeze, JawLevel, ShowVexhop, StareFrames,
            Itemless, OnetimersScheduled, EntranceAlpha, TokenBoxSpeed, TokenBoxOffset, TokenBoxValue,
            HandheldUp, HandheldOffset, TimeOffset, MaskImage, TintColor, Block6AMTransition, BossTimer)
  NG_READ_FIELDS(ViewMat, ProjMat, FaceSprites, MaskSprite, OnetimerTimes)

  bool ViewStored = false;  // ViewMat and ProjMat hold the office view of a draw

  void on_create() override;
  void on_begin_step() override;  // the AI schedule, before any animatronic acts
  void on_step() override;
  void on_pre_draw() override;   // claims the compositor's place in the draw events
  void on_draw() override;       // the office view
  void on_post_draw() override;  // the overlays and the HUD into the UI surface
  void on_gui() override;        // the composed screen
  void on_clean_up() override;   // what the view made for the night

  // The schedule's two operations: raise a level by the timetable (only for animatronics salvaged in
  // the run, or on a custom night; scaled by difficulty, at most 20, never lowering one), and the
  // schedule time in hours.
  void ai_set(int id, double level);
  double get_time() const;
  // The schedule minute: the clock lagged by the Head Start offset, in whole game minutes.
  int schedule_minute() const;

  // Gives the run's starter items (death coin, golden cupcake or starter tokens).
  void spawn_starter_items();
  // Creates the salvage boss and starts its music as the night's music.
  void start_salvage_fight();

 private:
  void decide_boss_mode();
  void start_music();
  void apply_upgrades();
  void start_boss_night();

  void read_tools();
  void move_power();
  void move_temperature();
  void check_6AM();
  void end_final_stage();
  void developer_skip();
  void schedule_onetimers();
};

// Registers oCamera and its fields.
void register_night_controller();

}  // namespace game
