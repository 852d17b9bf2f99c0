// The office view of the night controller: the seated guard's 3D view that turns with the pointer (or,
// with the monitor fully raised, the flat view of the monitor's area), the listener, and the overlays and
// the HUD painted into the UI surface. oCamera's draw events call this work (night_controller.cpp); the
// HUD's rules are here as functions of their values.
#pragma once

#include <string>

#include "foundation/save_data.h"
#include "runtime/assets.h"

namespace game {

class oCamera;

inline const rt::SpriteRef sFlashlight{"sFlashlight"};
inline const rt::SpriteRef sMonitorScreen{"sMonitorScreen"};
inline const rt::SpriteRef sMonitorReflection{"sMonitorReflection"};
inline const rt::SpriteRef sBurningVignette{"sBurningVignette"};
inline const rt::SpriteRef sGrumwaldJaw{"sGrumwaldJaw"};
inline const rt::SpriteRef sMarriOverlay{"sMarriOverlay"};
inline const rt::SpriteRef sNightmareGameBorder{"sNightmareGameBorder"};
inline const rt::SpriteRef sNightmareMinigameMiniWindow{"sNightmareMinigameMiniWindow"};
inline const rt::SpriteRef sVexhop{"sVexhop"};
inline const rt::SpriteRef sVexhopLives{"sVexhopLives"};
inline const rt::SpriteRef sOfficeUI{"sOfficeUI"};
inline const rt::SpriteRef sMeter{"sMeter"};
inline const rt::SpriteRef sWindowBase{"sWindowBase"};
inline const rt::SoundRef sfxStareStatic{"sfxStareStatic"};
inline const rt::SoundRef voc_Vexhop_LaughAppear{"voc_Vexhop_LaughAppear"};
inline const rt::SoundRef voc_Vexhop_LaughEnd{"voc_Vexhop_LaughEnd"};
inline const rt::SoundRef sfxVexhopBlip{"sfxVexhopBlip"};

// The draw: the guard's eye eased toward where the pointer looks (straight ahead once caught, plus the
// shake), the view and the listener set from it; with the monitor's slide complete, the flat view of the
// monitor's area instead, the office overlays fading out.
void set_office_view(oCamera& c);
// Whether the raised monitor fills the screen this frame (the flat view of set_office_view is in force):
// nothing of the 3D office can be seen then.
bool monitor_covers_view();
// The post-draw: the office overlays, the monitor and mask slides, the reflection, the rabbit mask, the
// HUD, the entrance fade and the jumpscare painted into the UI surface. Without night_extras (the boss's
// office microgames) the tokens box stays put under the pointer, the night line reads "Custom" on any
// custom night and the rabbit mask does not laugh.
void paint_office_ui(oCamera& c, bool night_extras = true);
// The clean-up: frees what the view made for the night (the minigame and UI surfaces, the guard's
// pictures) and takes the mask's muffler off the main bus.
void free_office_view(const oCamera& c);

// The view: the turn in degrees for a GUI pointer x in a room of that width (0 with the monitor up).
double view_turn(double pointer_x, double room_width, bool monitor_up);
// True once the monitor's slide is complete (the slide to the nearest hundredth is 1).
bool monitor_slide_complete(double cam_animation);

// The clock: "12:00 AM" at timer 0, "5:59 AM" at 359.99; a negative timer reads back from midnight.
std::string clock_text(double timer);
// The HUD's time line: the clock, or "Phase " and the boss phase in boss modes 1 and 2.
std::string time_line(int boss_mode, int boss_phase, double timer);

// The HUD's night line: "Night " and the number; a custom night reads "Custom", a boss rematch (a custom
// night on a route) its running time.
std::string night_text(const NightValue& night, int route, double boss_timer);

// One bar of a meter: a frame of sMeter drawn from its left edge at x, `width` pixels of it (0: none).
struct MeterBar {
  int frame = 0;
  double x = 0;
  int width = 0;
};
constexpr double kPowerMeterX = 49, kUsageMeterX = 184, kTemperatureMeterX = 511, kMeterY = 344;
constexpr int kMeterWidth = 120, kMeterHeight = 6;

// Power: the main bar (frame 0), and above 100 percent the overcharge bar (frame 4) over it.
MeterBar power_bar(double power);
MeterBar overcharge_bar(double power);
// The drain-free bar (frame 5, full width) while drain-free power lasts; it blinks in its last 5 seconds.
bool drain_free_bar_shown(double seconds_left, double timer);
MeterBar usage_bar(int usage);
// Temperature: the warm bar by heat (frames 0 to 4), or below zero the cold bar (frame 5) against the
// box's right end.
MeterBar temperature_bar(double temperature);
// The tokens box's count: the whole part of the balance.
std::string tokens_text(double tokens);

// Registers what the office view needs (its art, the box, the pointer); called once from the game's
// registration table.
void register_office_view();

}  // namespace game
