// The night's shared values and their start values.
#include "office/night_state.h"

namespace global {
// Defines the values shared by the office code, with the start values they have when the program
// loads, and makes each one reachable by name through register_night_state. A value added here
// needs its own line there.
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
// -1 stands for no music; stop_sound skips negative values, so powerdown works without any.
int Music = -1;
int Freezeframe = -1;
}  // namespace global

namespace game {

void register_night_state() {
  using rt::reflect::global;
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
}

}  // namespace game
