// Following a clip through its subtitle track, and drawing its pieces.
#include "dialogue/subtitles/subtitle_display.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <set>

#include "foundation/fonts.h"
#include "foundation/outline_shader.h"
#include "runtime/assets.h"
#include "runtime/audio/audio.h"
#include "runtime/gfx/draw.h"
#include "runtime/gfx/shader.h"
#include "runtime/gfx/surface.h"
#include "runtime/gfx/text.h"
#include "runtime/math.h"

namespace game {

std::string subtitle_piece(const std::vector<std::string>& texts, int entry) {
  if (texts.empty()) return "";
  return texts[static_cast<size_t>(std::clamp(entry, 0, static_cast<int>(texts.size()) - 1))];
}

void advance_subtitle(const std::vector<double>& starts, int& entry, double position) {
  const size_t next = static_cast<size_t>(std::max(entry, 0)) + 1;
  if (next < starts.size() && position > starts[next]) entry = static_cast<int>(next);
}

std::string follow_subtitle(const std::vector<std::string>& texts, const std::vector<double>& starts,
                            int& entry, int playing, bool show) {
  if (playing < 0 || !rt::audio_is_playing(playing)) return "";
  std::string piece = show ? subtitle_piece(texts, entry) : "";
  advance_subtitle(starts, entry, rt::audio_sound_get_track_position(playing));
  return piece;
}

std::string labelled_subtitle(const std::string& label, const std::string& piece) {
  std::string out = label;
  for (char& c : out) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return out + piece;
}

const std::vector<std::pair<int, int>>& subtitle_outline_offsets(SubtitleOutline outline) {
  static const auto make = [](int radius, int step) {
    std::vector<std::pair<int, int>> out;
    std::set<std::pair<int, int>> seen;
    for (int r = 1; r <= radius; ++r)
      for (int a = 0; a < 360; a += step) {
        std::pair<int, int> o{rt::iround(r * rt::dcos(a)), rt::iround(-r * rt::dsin(a))};
        if (seen.insert(o).second) out.push_back(o);
      }
    return out;
  };
  static const std::vector<std::pair<int, int>> thin = make(1, 45), thick = make(3, 15);
  return outline == SubtitleOutline::kThin ? thin : thick;
}

namespace {

const rt::ShaderRef shSubtitleOutlineThin{"shSubtitleOutlineThin"};
const rt::ShaderRef shSubtitleOutlineThick{"shSubtitleOutlineThick"};

// The outline in one pass, as stamping the black text at every offset would paint it: each pixel is as
// black as the text is opaque at any of the offsets back from it.
std::string outline_fragment(SubtitleOutline outline) {
  std::vector<std::pair<int, int>> back;
  for (const auto& [dx, dy] : subtitle_outline_offsets(outline)) back.emplace_back(-dx, -dy);
  return outline_shader_opening() + "  float a = 1.0 - " + clear_at_all(back) + R"(;
  if (a <= 0.0) discard;
  out_Colour = vec4(0.0, 0.0, 0.0, a * v_Colour.a);
}
)";
}

// An outlined text is painted once into a picture of its own and that picture drawn each frame: the
// outline alone is dozens of texts, and a piece stays up for seconds. A few pictures are kept, so that
// two displays on screen at once do not repaint each other's every frame.
struct Picture {
  std::string text;
  SubtitleOutline outline = SubtitleOutline::kThin;
  int valign = rt::fa_top;
  double wrap = 0, line = 0;
  int surface = -1;
  int black = -1;                     // the text once in black, stamped at every offset of the outline
  double anchor_x = 0, anchor_y = 0;  // the text's anchor inside the picture
  long used = 0;
  bool same(const std::string& t, SubtitleOutline o, int v, double w, double l) const {
    return text == t && outline == o && valign == v && wrap == w && line == l && rt::surface_exists(surface);
  }
};
constexpr int kPictures = 4;
constexpr int kMargin = 3;  // the thickest outline

std::array<Picture, kPictures>& pictures() {
  static std::array<Picture, kPictures> p;
  return p;
}

void set_style(int font, int valign) {
  rt::draw_set_font(font);
  rt::draw_set_halign(rt::fa_center);
  rt::draw_set_valign(valign);
  rt::draw_set_colour(rt::c_white);
  rt::draw_set_alpha(1);
}

void paint(Picture& p) {
  set_style(global::FontW97White, p.valign);
  const double w = std::ceil(rt::string_width_ext(p.text, p.line, p.wrap)) + 2 * kMargin + 2;
  const double h = std::ceil(rt::string_height_ext(p.text, p.line, p.wrap)) + 2 * kMargin + 2;
  const int sw = static_cast<int>(std::max(1.0, w)), sh = static_cast<int>(std::max(1.0, h));
  for (int* surf : {&p.surface, &p.black}) {
    if (rt::surface_exists(*surf) && rt::surface_get_width(*surf) == sw &&
        rt::surface_get_height(*surf) == sh)
      continue;
    if (rt::surface_exists(*surf)) rt::surface_free(*surf);
    *surf = rt::surface_create(sw, sh);
  }
  // The anchor falls on whole pixels, inside the margin for a block hung from it or stood on it.
  p.anchor_x = std::floor(sw / 2.0);
  p.anchor_y = p.valign == rt::fa_top      ? kMargin + 1
               : p.valign == rt::fa_bottom ? sh - kMargin - 1
                                           : std::floor(sh / 2.0);
  rt::surface_set_target(p.black);
  rt::draw_clear_alpha(rt::c_black, 0);
  set_style(global::FontW97Black, p.valign);
  rt::draw_text_ext(p.anchor_x, p.anchor_y, p.text, p.line, p.wrap);
  rt::surface_reset_target();
  rt::surface_set_target(p.surface);
  rt::draw_clear_alpha(rt::c_black, 0);
  rt::shader_set(p.outline == SubtitleOutline::kThin ? shSubtitleOutlineThin : shSubtitleOutlineThick);
  rt::draw_surface(p.black, 0, 0);
  rt::shader_reset();
  set_style(global::FontW97White, p.valign);
  rt::draw_text_ext(p.anchor_x, p.anchor_y, p.text, p.line, p.wrap);
  rt::surface_reset_target();
}

Picture& picture_of(const std::string& text, SubtitleOutline outline, int valign, double wrap, double line) {
  static long clock = 0;
  ++clock;
  auto& all = pictures();
  for (Picture& p : all)
    if (p.same(text, outline, valign, wrap, line)) {
      p.used = clock;
      return p;
    }
  Picture& p = *std::min_element(all.begin(), all.end(),
                                 [](const Picture& a, const Picture& b) { return a.used < b.used; });
  p.text = text;
  p.outline = outline;
  p.valign = valign;
  p.wrap = wrap;
  p.line = line;
  p.used = clock;
  paint(p);
  return p;
}

}  // namespace

void draw_outlined_subtitle(const std::string& text, SubtitleOutline outline, double x, double y, int valign,
                            double wrap, double line) {
  if (text.empty()) return;
  Picture& p = picture_of(text, outline, valign, wrap, line);
  rt::draw_surface(p.surface, x - p.anchor_x, y - p.anchor_y);
  rt::draw_set_halign(rt::fa_left);
  rt::draw_set_valign(rt::fa_top);
}

void draw_plain_subtitle(const std::string& text, double x, double y, int colour, double alpha) {
  rt::draw_set_font(global::FontW97White);
  rt::draw_set_halign(rt::fa_center);
  rt::draw_set_valign(rt::fa_top);
  rt::draw_set_colour(colour);
  rt::draw_set_alpha(alpha);
  rt::draw_text_ext(x, y, text, 14, 600);
}

void register_subtitle_display() {
  rt::shader_register("shSubtitleOutlineThin", "", outline_fragment(SubtitleOutline::kThin));
  rt::shader_register("shSubtitleOutlineThick", "", outline_fragment(SubtitleOutline::kThick));
}

}  // namespace game
