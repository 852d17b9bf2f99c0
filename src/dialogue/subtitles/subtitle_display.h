// What every display of a voice clip's subtitles shares: following the clip's playback through its
// track, and the three ways a piece is drawn (a one-pixel or three-pixel black outline under white
// text, or the death screen's plain text).
#pragma once

#include <string>
#include <utility>
#include <vector>

namespace game {

// The piece at a display's index, the index kept inside the track ("" for an empty track).
std::string subtitle_piece(const std::vector<std::string>& texts, int entry);
// After a frame's drawing: the next piece becomes current once the clip's position is strictly past its
// start; at most one piece a frame, never past the last.
void advance_subtitle(const std::vector<double>& starts, int& entry, double position);
// One frame of a display of the playing sound: the piece to draw now ("" once the sound has stopped or
// with show false), then the index moves on as advance_subtitle says, shown or not. A silenced sound
// still plays, so its pieces still follow.
std::string follow_subtitle(const std::vector<std::string>& texts, const std::vector<double>& starts,
                            int& entry, int playing, bool show = true);
// A speaker's label in capitals in front of the piece: "ZEDUZ ADI: " and the piece.
std::string labelled_subtitle(const std::string& label, const std::string& piece);

// The outlines under the white text: one pixel in the 8 directions, or one to three pixels in the 24
// directions 0, 15, ..., 345.
enum class SubtitleOutline { kThin, kThick };
// The distinct whole-pixel offsets (dx, dy) of an outline's black copies.
const std::vector<std::pair<int, int>>& subtitle_outline_offsets(SubtitleOutline outline);
// White text in global::FontW97White over its black outline in global::FontW97Black, centred on x,
// wrapped at wrap with line px between lines; valign (rt::fa_top, fa_middle, fa_bottom) puts the block's
// top, middle or bottom on y. Draws into the current target; leaves the text aligned left and top.
void draw_outlined_subtitle(const std::string& text, SubtitleOutline outline, double x, double y, int valign,
                            double wrap = 400, double line = 15);
// The death screen's: the text in global::FontW97White in one colour, centred on x with its top on y,
// wrapped at 600 with 14 px lines.
void draw_plain_subtitle(const std::string& text, double x, double y, int colour, double alpha = 1);

// Registers the outline shaders.
void register_subtitle_display();

}  // namespace game
