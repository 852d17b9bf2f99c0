// The night's shared values and their start values.
#include "office/night/night_state.h"

#include "foundation/run_predicates.h"

// Start-up gives each its start value (night_state_init).
namespace global {
double Timer;
double Power;
double Tokens;
std::array<int, 2> Doors;
game::ToolsRecord Tools;
int Jumpscare;
int CamUp;
int Cam;
double CamX, CamY;
int MaskDown;
int Fan;
bool Flashlight;
int Music;
int Freezeframe;
int Usage;
double Temperature;
int SavedCam;
std::string MonitorSystem;
bool Heater;
double TimeOfDeath;
double CupcakeMeter;
double BaseBrightness;
double Brightness;
}  // namespace global

namespace game {

namespace {

// The start value of every value that both start-up and a night start set; the clock is the one they
// start differently.
void set_start_values(double clock) {
  reset_office_values(clock);
  global::Jumpscare = 0;
}

}  // namespace

void reset_office_values(double clock) {
  global::BaseBrightness = 0.5;
  global::Brightness = 0.5;
  global::Doors = {0, 0};
  global::Flashlight = false;
  global::Timer = clock;
  global::CamUp = 0;
  global::Cam = 1;
  global::SavedCam = 1;
  global::MaskDown = 0;
  global::Fan = 0;
  global::MonitorSystem = "Cameras";
  global::Heater = false;
  global::TimeOfDeath = 0;
  global::Power = 100;
  global::Tokens = 0;
  global::Temperature = 0;
  global::CupcakeMeter = 0;
  global::Tools = game::ToolsRecord{};
}

void night_state_init() {
  set_start_values(0);
  // A night computes its usage in its first step, chooses its music and places the camera feed with the
  // monitor; the office picture is made at 6 AM and freed by the results screen.
  global::Usage = 0;
  global::Music = -1;
  global::CamX = 0;
  global::CamY = 0;
  global::Freezeframe = -1;
  global::NightSpeedup = 1;
}

void reset_night_state() {
  // A shorter night starts later, so that 6 AM comes at the same pace of the clock.
  set_start_values(kSixAM - kSixAM / global::NightSpeedup);
}

void register_night_state() {
  NG_GLOBAL(Timer);
  NG_GLOBAL(Power);
  NG_GLOBAL(Tokens);
  NG_GLOBAL(Doors);
  NG_GLOBAL(Tools);
  NG_GLOBAL(Jumpscare);
  NG_GLOBAL(CamUp);
  NG_GLOBAL(Cam);
  NG_GLOBAL(CamX);
  NG_GLOBAL(CamY);
  NG_GLOBAL(MaskDown);
  NG_GLOBAL(Fan);
  NG_GLOBAL(Flashlight);
  NG_GLOBAL(Music);
  NG_GLOBAL(Freezeframe);
  NG_GLOBAL(Usage);
  NG_GLOBAL(Temperature);
  NG_GLOBAL(SavedCam);
  NG_GLOBAL(MonitorSystem);
  NG_GLOBAL(Heater);
  NG_GLOBAL(TimeOfDeath);
  NG_GLOBAL(CupcakeMeter);
  NG_GLOBAL(BaseBrightness);
  NG_GLOBAL(Brightness);
}

}  // namespace game
