// The building-viewer page's window and its way into the viewer.
#include "extras/pages/building_viewer_page.h"

#include "extras/hub/extras_ui.h"
#include "foundation/fonts.h"
#include "foundation/ui_functions.h"
#include "runtime/assets.h"
#include "runtime/audio/audio.h"
#include "runtime/gfx/draw.h"
#include "runtime/gfx/text.h"
#include "runtime/math.h"
#include "runtime/world.h"

namespace game {

namespace {

// Draws the warning window and, once Continue is clicked, runs the trip to the viewer from the
// same draw handler. TileSize slides the window in and out; Transitioning makes the handler close
// the bars and count frames until the room change. The two run side by side, so the window may
// slide away while the trip goes on.
constexpr const char* kViewerRoom = "MainLocationMap";
constexpr const char* kTitle = "Building Viewer";
constexpr const char* kWarning =
    "BE WARNED! The building model you're about to see wasn't exactly made with real-time rendering in mind "
    "- "
    "Because of that, it's VERY unoptimized, and will probably lag, especially on lower-end devices.\n\n"
    "If you want to see it anyway, press the continue button!";
constexpr const char* kContinue = "Continue";

const rt::SoundRef musExtras{"musExtras"};
const rt::SoundRef sfxClick{"sfxClick"};

// The window: 400 x 200, centred, its top 80 when open.
constexpr double kWindowX = 120, kWindowY = 80, kWindowW = 400, kWindowH = 200;
constexpr double kTextCentre = 320, kTextWidth = 376, kLineHeight = 15;
constexpr double kContinueW = 96;
constexpr double kEase = 5, kRoomChangeAt = 60;

}  // namespace

void oExtras_BuildingViewer::on_draw() {
  // At TileSize 1 the top is at 80; at 0 it is at 80 - 360 = -280, so the 200-pixel window ends at
  // -80, wholly above the screen.
  const double wx = kWindowX, wy = kWindowY - 360 * (1 - TileSize);
  extras::draw_window(extras::kWindow, wx, wy, kWindowW, kWindowH);
  extras::draw_back_button(wx + 4, wy + 4);
  extras::draw_window(extras::kTitleBar, wx + 28, wy + 4, kWindowW - 32, extras::kButtonSize);
  extras::draw_label(wx + 33, wy + 5, kTitle, true);
  extras::draw_window(extras::kInnerPanel, wx + 4, wy + 28, kWindowW - 8, 144);
  rt::draw_set_font(global::FontW97Black);
  rt::draw_set_colour(rt::c_white);
  rt::draw_set_halign(rt::fa_center);
  rt::draw_set_valign(rt::fa_middle);
  rt::draw_text_ext(kTextCentre, wy + 28 + 72, kWarning, kLineHeight, kTextWidth);
  rt::draw_set_halign(rt::fa_left);
  rt::draw_set_valign(rt::fa_top);

  const double cx = wx + 4, cy = wy + 174;
  extras::draw_button(cx, cy, kContinueW, kContinue);
  // A second click during the trip must not start the count again.
  if (clicked(cx, cy, kContinueW, extras::kButtonSize) && !Transitioning && Active) {
    Transitioning = true;
    rt::audio_play_sound(sfxClick, 10, false);
    rt::audio_stop_sound(musExtras);
  }
  if (Transitioning) {
    // Each frame closes a fifth of what is left: 0.2, 0.36, 0.488.
    TransitionAmount += (1 - TransitionAmount) / kEase;
    TransitionFrame += 1;
    extras::draw_closing_bars(TransitionAmount);
    // The counter rises by 1 a frame, so the equality holds once and the room change is requested
    // once.
    if (TransitionFrame == kRoomChangeAt) rt::room_goto(kViewerRoom);
  }
  // After Continue only the button still closes the window; the way into the viewer goes on regardless.
  if (back_requested(wx + 4, wy + 4, !Transitioning)) close_to_hub();
  ease_open();
  // Kept during the trip even when shrunk away, since the counter that leads to the room change
  // lives in this instance.
  if (shrunk_away() && !Transitioning) rt::instance_destroy(this);
}

void register_building_viewer_page() {
  rt::register_type<oExtras_BuildingViewer>();
}

}  // namespace game
