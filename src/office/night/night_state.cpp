// The night's shared values and their start values.
#include "office/night/night_state.h"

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

// The night-length factor while the custom-night menu's unit, which owns it, is not part of the game.
double g_night_speedup = 1;

// The start value of every value that both start-up and a night start set; the clock is the one they
// start differently.
void set_start_values(double clock) {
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
  global::Jumpscare = 0;
  global::TimeOfDeath = 0;
  global::Power = 100;
  global::Tokens = 0;
  global::Temperature = 0;
  global::CupcakeMeter = 0;
  global::Tools = game::ToolsRecord{};
}

// A global registered by another unit, looked up once it exists (entries of the registry never move).
const rt::Accessor* linked(const char* name, const rt::Accessor*& cache) {
  if (!cache) cache = rt::reflect::find_global(name);
  return cache;
}

}  // namespace

double night_speedup() {
  static const rt::Accessor* cache = nullptr;
  if (const rt::Accessor* a = linked("NightSpeedup", cache)) {
    rt::Value v = a->get();
    if (v.is_number() && v.number() > 0) return v.number();
  }
  return g_night_speedup;
}

void set_night_speedup(double v) {
  static const rt::Accessor* cache = nullptr;
  std::string err;
  if (const rt::Accessor* a = linked("NightSpeedup", cache); a && a->set(rt::Value(v), err)) return;
  g_night_speedup = v;
}

std::string challenge_title() {
  static const rt::Accessor* cache = nullptr;
  if (const rt::Accessor* a = linked("ChallengeTitle", cache)) {
    rt::Value v = a->get();
    if (v.is_string()) return v.str();
  }
  return "None";
}

rt::Value custom_night_music() {
  static const rt::Accessor* cache = nullptr;
  const rt::Accessor* a = linked("CustomNightMusic", cache);
  return a ? a->get() : rt::Value();
}

bool dev_mode() {
  static const rt::Accessor* cache = nullptr;
  const rt::Accessor* a = linked("DevMode", cache);
  return a && a->get().truthy();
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
  set_night_speedup(1);
}

void reset_night_state() {
  // A shorter night starts later, so that 6 AM comes at the same pace of the clock.
  set_start_values(kSixAM - kSixAM / night_speedup());
}

void register_night_state() {
  using rt::reflect::global;
  global("Timer", global::Timer);
  global("Power", global::Power);
  global("Tokens", global::Tokens);
  global("Doors", global::Doors);
  global("Tools", global::Tools);
  global("Jumpscare", global::Jumpscare);
  global("CamUp", global::CamUp);
  global("Cam", global::Cam);
  global("CamX", global::CamX);
  global("CamY", global::CamY);
  global("MaskDown", global::MaskDown);
  global("Fan", global::Fan);
  global("Flashlight", global::Flashlight);
  global("Music", global::Music);
  global("Freezeframe", global::Freezeframe);
  global("Usage", global::Usage);
  global("Temperature", global::Temperature);
  global("SavedCam", global::SavedCam);
  global("MonitorSystem", global::MonitorSystem);
  global("Heater", global::Heater);
  global("TimeOfDeath", global::TimeOfDeath);
  global("CupcakeMeter", global::CupcakeMeter);
  global("BaseBrightness", global::BaseBrightness);
  global("Brightness", global::Brightness);
  // The custom-night menu's unit registers the night-length factor once it is part of the game.
  if (!rt::reflect::has_global("NightSpeedup")) global("NightSpeedup", g_night_speedup);
}

}  // namespace game
