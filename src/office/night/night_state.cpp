// The night's shared values and their start values.
#include "office/night/night_state.h"

namespace global {
double Timer = 0;
double Power = 100;
double Tokens = 0;
std::array<int, 2> Doors{0, 0};
game::ToolsRecord Tools;
int Jumpscare = 0;
int CamUp = 0;
int Cam = 1;
double CamX = 0, CamY = 0;
int MaskDown = 0;
int Fan = 0;
bool Flashlight = false;
int Music = -1;
int Freezeframe = -1;
int Usage = 0;
double Temperature = 0;
int SavedCam = 1;
std::string MonitorSystem = "Cameras";
bool Heater = false;
double TimeOfDeath = 0;
double CupcakeMeter = 0;
double BaseBrightness = 0.5;
double Brightness = 0.5;
}  // namespace global

namespace game {

namespace {

// The night-length factor while the custom-night menu's unit, which owns it, is not part of the game.
double g_night_speedup = 1;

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
  global::Timer = 0;
  global::Usage = 0;
  global::Temperature = 0;
  global::CupcakeMeter = 0;
  global::BaseBrightness = 0.5;
  global::Brightness = 0.5;
  global::SavedCam = 1;
  global::MonitorSystem = "Cameras";
  global::Heater = false;
  global::TimeOfDeath = 0;
  set_night_speedup(1);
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
