// The window pieces every extras page is drawn from: windows and bars stretched from the shared window
// sprite, the mini buttons with their labels, the back button, and the black bars that close over the
// screen on the way to another room.
#pragma once

#include <string>

namespace game::extras {

// Frames of the shared window sprite.
constexpr int kWindow = 0, kTitleBar = 1, kInnerPanel = 2;
// The back button and the mini buttons are this tall (the back button is as wide).
constexpr double kButtonSize = 22;

// A window piece (kWindow, kTitleBar or kInnerPanel) stretched over the rectangle.
void draw_window(int frame, double x, double y, double w, double h);
// A text in the interface font with its top left at (x, y), or right-aligned at x; light: in the light
// twin of the font, for the dark title bars.
void draw_label(double x, double y, const std::string& text, bool light = false);
void draw_label_right(double x, double y, const std::string& text, bool light = false);
// The same centred on x.
void draw_label_centred(double x, double y, const std::string& text, bool light = false);
// A mini button of the given width, pressed or raised, its label at (+6, +1).
void draw_button(double x, double y, double w, const std::string& label, bool pressed = false);
// The back button: a 22 x 22 mini button with the back icon centred on it.
void draw_back_button(double x, double y);
// True when the back button at (x, y) is clicked in this frame.
bool back_button_clicked(double x, double y);
// The two black bars closed to the given share (0 open, 1 meeting in the middle of the screen); nothing
// once they are less than half a pixel tall.
void draw_closing_bars(double amount);

}  // namespace game::extras
