// Fonts and text. Sprite fonts are built from a glyph-strip sprite (one glyph a frame, in the order of a
// UTF-8 string); font -1 is the built-in font, always readable. Horizontal alignment applies per line,
// vertical alignment to the whole block; the line separation is the distance between line tops (-1:
// the height of "M"); wrapping breaks at blanks, a word longer than the width stays whole on a line of
// its own, and "\n" breaks a line. Metrics are the same with and without a GPU.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace rt {

constexpr int kBuiltinFont = -1;

// A font from a glyph strip: frame i draws the i-th character of string_map. Proportional glyphs are
// as wide as their visible pixel columns (a blank glyph is a third of the frame wide); fixed ones as
// wide as the frame. sep pixels stand between glyphs. Returns the font, or -1 (the built-in font) with
// a debug message when the sprite does not exist.
int font_add_sprite_ext(int sprite, std::string_view string_map, bool proportional, int sep);
bool font_exists(int font);
void font_delete(int font);
// The characters the font draws a glyph for (a character it lacks takes no room and draws nothing).
bool font_has_glyph(int font, char32_t c);

void draw_set_font(int font);
int draw_get_font();
void draw_set_halign(int align);  // fa_left, fa_center, fa_right
int draw_get_halign();
void draw_set_valign(int align);  // fa_top, fa_middle, fa_bottom
int draw_get_valign();

// Text in the draw colour and alpha, aligned at (x, y).
void draw_text(double x, double y, std::string_view text);
// With a line separation (-1: default) and a wrap width (-1: no wrapping).
void draw_text_ext(double x, double y, std::string_view text, double sep, double width);
// Scaled and turned about (x, y).
void draw_text_transformed(double x, double y, std::string_view text, double xscale, double yscale,
                           double angle);
void draw_text_ext_transformed(double x, double y, std::string_view text, double sep, double width,
                               double xscale, double yscale, double angle);
// A colour per corner of the text block (top-left, top-right, bottom-right, bottom-left) and an alpha.
void draw_text_colour(double x, double y, std::string_view text, int c1, int c2, int c3, int c4,
                      double alpha);
void draw_text_ext_colour(double x, double y, std::string_view text, double sep, double width, int c1, int c2,
                          int c3, int c4, double alpha);
void draw_text_transformed_colour(double x, double y, std::string_view text, double xscale, double yscale,
                                  double angle, int c1, int c2, int c3, int c4, double alpha);
void draw_text_ext_transformed_colour(double x, double y, std::string_view text, double sep, double width,
                                      double xscale, double yscale, double angle, int c1, int c2, int c3,
                                      int c4, double alpha);

// Sizes in the current font, unscaled: the widest line and the block's height.
double string_width(std::string_view text);
double string_height(std::string_view text);
double string_width_ext(std::string_view text, double sep, double width);
double string_height_ext(std::string_view text, double sep, double width);
// The lines a text breaks into with the current font and this wrap width (-1: no wrapping).
std::vector<std::string> string_wrap_lines(std::string_view text, double width);

}  // namespace rt
