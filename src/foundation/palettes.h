// The shared palette table, the recolour shader that maps the four handheld base colours onto a row of
// it, the key-green highlight shader, the full-screen recolourer and the palette test object.
//
// Colours are the game's 24-bit numbers, red in the lowest byte (13695200 is #E0F8D0).
#pragma once

#include <array>
#include <vector>

#include "runtime/instance.h"

namespace game {

// A colour written #RRGGBB in the source, as the game's number: rgb(0xE0F8D0) == 13695200.
constexpr int rgb(int rrggbb) {
  return ((rrggbb >> 16) & 0xFF) | (rrggbb & 0xFF00) | ((rrggbb & 0xFF) << 16);
}

using PaletteRow = std::array<int, 4>;

constexpr int kPaletteRows = 20;
// The handheld art's base colours, lightest to darkest (row 2 of the table).
inline constexpr PaletteRow kBaseColours = {rgb(0xE0F8D0), rgb(0x88C070), rgb(0x346856), rgb(0x002F33)};
// The base palette's four shades by name, lightest first (the handheld screen's and the dialogue's).
namespace base_shade {
inline constexpr int kLightest = kBaseColours[0], kLight = kBaseColours[1], kDark = kBaseColours[2],
                     kDarkest = kBaseColours[3];
}  // namespace base_shade

// Rows of four colours replacing the base colours in order; lightest to darkest except row 12.
inline constexpr std::array<PaletteRow, kPaletteRows> kPalettes = {{
    {rgb(0xFFF3CD), rgb(0xFCA18B), rgb(0xE61F24), rgb(0x540038)},  // 0
    {rgb(0xEAFDFF), rgb(0x35C3ED), rgb(0x0A62A0), rgb(0x00223B)},  // 1
    {rgb(0xE0F8D0), rgb(0x88C070), rgb(0x346856), rgb(0x002F33)},  // 2: the base colours themselves
    {rgb(0xFFE4F1), rgb(0xE491E5), rgb(0x7A3991), rgb(0x29003D)},  // 3
    {rgb(0xFFF8E3), rgb(0xFFAECD), rgb(0xFF4AAE), rgb(0x540038)},  // 4
    {rgb(0xFFFAE6), rgb(0xE1D029), rgb(0xDC772B), rgb(0x411100)},  // 5
    {rgb(0xEDEDED), rgb(0x8C8C8C), rgb(0x505050), rgb(0x181818)},  // 6
    {rgb(0xFFEFFF), rgb(0xF7B58C), rgb(0x84739C), rgb(0x181010)},  // 7
    {rgb(0xF00000), rgb(0x900000), rgb(0x480000), rgb(0x000000)},  // 8
    {rgb(0xFFFFFF), rgb(0x9F9F9F), rgb(0xC40E13), rgb(0x000000)},  // 9
    {rgb(0xFFFFFF), rgb(0xFF8282), rgb(0xC40E13), rgb(0x000000)},  // 10
    {rgb(0x111111), rgb(0x050505), rgb(0x020202), rgb(0x000000)},  // 11
    {rgb(0x000000), rgb(0x480000), rgb(0x900000), rgb(0xF00000)},  // 12: darkest to lightest
    {rgb(0xE56B6F), rgb(0xB56576), rgb(0x6D597A), rgb(0x355070)},  // 13
    {rgb(0x002A2E), rgb(0x002026), rgb(0x000412), rgb(0x000000)},  // 14
    {rgb(0xFF00BE), rgb(0x7E009C), rgb(0x32007D), rgb(0x000535)},  // 15
    {rgb(0x952700), rgb(0x6D0600), rgb(0x300000), rgb(0x060600)},  // 16
    {rgb(0xFFF200), rgb(0xFF5D00), rgb(0x8A00A4), rgb(0x380059)},  // 17
    {rgb(0x77002B), rgb(0x57003F), rgb(0x260032), rgb(0x07000E)},  // 18
    {rgb(0xFFFFFF), rgb(0xACACAC), rgb(0x505050), rgb(0x000000)},  // 19: greys
}};

// The table's first rows followed by more rows, as the objects that keep their own copy hold it.
std::vector<std::vector<int>> palette_copy(int first_rows, std::initializer_list<int> extra_rows = {});

// The key green that the highlight pass paints white (#00FF00), and how far a texel may stray from it
// in each channel (of 255) and still count.
constexpr int kKeyGreen = rgb(0x00FF00);
constexpr int kKeyGreenTolerance = 48;

// Loads a mapping into the uniforms of the current shader (shRecolor, set by the caller): "range" 1,
// "colorMatch_A".."colorMatch_D" the matches and "colorReplace_A".."colorReplace_D" the replacements,
// as red, green, blue from 0 to 1. The caller draws, then resets the shader.
void replace_color(int match1, int match2, int match3, int match4, int replace1, int replace2, int replace3,
                   int replace4);
// Sets shRecolor with the base colours mapped onto a row (any four colours); the caller draws and resets.
void set_recolour(const PaletteRow& row);

// Onto the current target (the UI surface over a copy of the world image): frame `frame` of a darkness
// sprite at (x, y) scaled by `scale` at `alpha`, then the world image's key-green pixels painted white
// over it (the highlight pass). Done as one pass when the darkness covers the whole target and the
// world image is opaque and of the target's size, which gives the same pixels as the two passes at half
// the fill; false, having drawn nothing, when they must be drawn apart.
bool draw_darkness_with_highlights(int sprite, double frame, double x, double y, double scale, double alpha);

// Draws the application surface through shRecolor with a row of its own table from GUI begin on, and
// leaves the shader set, so everything drawn in the GUI events of the frame after it is recoloured too
// (until the next frame's pre-draw).
class oScreenRecolorer : public rt::Instance {
  NG_OBJECT(oScreenRecolorer, rt::Instance)
  std::vector<std::vector<int>> Palettes;
  int CurrentPalette = 16;
  NG_FIELDS(Palettes, CurrentPalette)
  void on_create() override;
  void on_pre_draw() override;
  void on_gui_begin() override;
};

// Draws itself through shRecolor with one swap: the second base colour (#88C070) becomes #FCA18B.
class oPalleteSwapTest : public rt::Instance {
  NG_OBJECT(oPalleteSwapTest, rt::Instance)
  void on_create() override;
  void on_draw() override;
};

// The palette shaders and object types (called by register_compositing_types).
void register_palette_types();

}  // namespace game
