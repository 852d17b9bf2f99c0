// Placeholder art: plain cards, character figures, four-colour cards and font glyphs, each labelled with
// the built-in font so a player can tell what is on the screen.
#include "runtime/gfx/placeholder.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "runtime/gfx/builtin_font.h"
#include "runtime/gfx/utf8.h"

namespace rt::gfx {

const int kFourColours[4] = {0xD0F8E0, 0x70C088, 0x566834, 0x332F00};

namespace {

namespace bf = builtin_font;

int hsv(double h, double s, double v) {
  double c = v * s, hp = std::fmod(h, 360.0) / 60.0, x = c * (1 - std::fabs(std::fmod(hp, 2.0) - 1));
  double r = 0, g = 0, b = 0;
  if (hp < 1)
    r = c, g = x;
  else if (hp < 2)
    r = x, g = c;
  else if (hp < 3)
    g = c, b = x;
  else if (hp < 4)
    g = x, b = c;
  else if (hp < 5)
    r = x, b = c;
  else
    r = c, b = x;
  double m = v - c;
  auto byte = [&](double f) { return std::clamp(static_cast<int>(std::lround((f + m) * 255)), 0, 255); };
  return byte(r) | (byte(g) << 8) | (byte(b) << 16);
}

int scaled(int colour, double f) {
  int r = colour & 255, g = (colour >> 8) & 255, b = (colour >> 16) & 255;
  auto s = [&](int v) { return std::clamp(static_cast<int>(v * f), 0, 255); };
  return s(r) | (s(g) << 8) | (s(b) << 16);
}

bool light(int colour) {
  int r = colour & 255, g = (colour >> 8) & 255, b = (colour >> 16) & 255;
  return r * 299 + g * 587 + b * 114 > 140000;
}

bool has_word(const std::string& kind, const char* word) {
  return kind.find(word) != std::string::npos;
}

// Splits a name at its capitals so it can take several lines.
std::vector<std::string> camel_words(const std::string& s) {
  std::vector<std::string> words;
  std::string cur;
  for (size_t i = 0; i < s.size(); ++i) {
    char ch = s[i];
    bool upper = ch >= 'A' && ch <= 'Z';
    bool prev_lower = i > 0 && ((s[i - 1] >= 'a' && s[i - 1] <= 'z') || (s[i - 1] >= '0' && s[i - 1] <= '9'));
    if (ch == '_' || ch == ' ') {
      if (!cur.empty()) words.push_back(cur);
      cur.clear();
      continue;
    }
    if (upper && prev_lower && !cur.empty()) {
      words.push_back(cur);
      cur.clear();
    }
    cur += ch;
  }
  if (!cur.empty()) words.push_back(cur);
  return words;
}

// Greedy lines of words that fit max_w at the scale.
std::vector<std::string> fit_lines(const std::string& text, int max_w, int scale) {
  if (bf::text_width(text, scale) <= max_w) return {text};
  std::vector<std::string> lines;
  std::string line;
  for (const std::string& w : camel_words(text)) {
    if (!line.empty() && bf::text_width(line + w, scale) > max_w) {
      lines.push_back(line);
      line.clear();
    }
    line += w;
  }
  if (!line.empty()) lines.push_back(line);
  return lines;
}

std::string truncate_to(const std::string& text, int max_w, int scale) {
  std::string t = text;
  while (!t.empty() && bf::text_width(t, scale) > max_w) t.pop_back();
  return t;
}

struct Label {
  std::vector<std::string> lines;
  int scale = 1;
};

// Chooses the largest scale (up to max_scale) at which the name, caption and frame number fit the box;
// at scale 1 what does not fit is cut, the frame number last.
Label layout(const std::string& name, const std::string& caption, const std::string& frame, int box_w,
             int box_h, int max_scale) {
  for (int scale = max_scale; scale >= 1; --scale) {
    std::vector<std::string> lines = fit_lines(name, box_w, scale);
    if (!caption.empty())
      for (const std::string& l : fit_lines(caption, box_w, scale)) lines.push_back(l);
    lines.push_back(frame);
    bool wide = false;
    for (const std::string& l : lines) wide = wide || bf::text_width(l, scale) > box_w;
    int height = static_cast<int>(lines.size()) * bf::text_height(scale);
    if (!wide && height <= box_h) return {lines, scale};
  }
  // Too small for everything: the shortest form of the frame number that fits, then as much of the
  // name as the room left allows.
  Label out;
  std::string num =
      frame.substr(1, frame.find('/') == std::string::npos ? std::string::npos : frame.find('/') - 1);
  std::string short_frame = frame;
  for (const std::string& f : {frame, "#" + num, num}) {
    short_frame = f;
    if (bf::text_width(f, 1) <= box_w) break;
  }
  int room = std::max(1, box_h / bf::text_height(1));
  for (const std::string& l : fit_lines(name, box_w, 1)) {
    if (static_cast<int>(out.lines.size()) + 1 >= room) break;
    out.lines.push_back(truncate_to(l, box_w, 1));
  }
  out.lines.push_back(short_frame);
  return out;
}

int label_height(const Label& l) {
  return static_cast<int>(l.lines.size()) * bf::text_height(l.scale);
}

// Where a label goes: centred on a small picture, which it fills anyway; on a larger one small, in the
// bottom-left corner, so it stays clear of the middle of a full-screen picture and of the texts the
// game draws over it (titles and menus sit centred).
struct Placement {
  Label label;
  int left = 0, top = 0;  // the label's box
  bool centred = true;    // lines centred in the picture's width, else starting at left
};

constexpr int kEdgeLabelW = 64, kEdgeLabelH = 48;  // from this size on, a picture's label keeps to its edge

bool small_picture(const SpriteInfo& s) {
  return s.width < kEdgeLabelW || s.height < kEdgeLabelH;
}

// The label of a picture that is not small: at the built-in font's own size, in the bottom-left corner,
// at most a third of the height (or the three lines of name, caption and frame number on a low one).
Placement edge_label(const std::string& name, const std::string& caption, const std::string& frame, int w,
                     int h, int pad) {
  Placement p;
  const int band = std::min(h - 2 * pad, std::max(h / 3, 3 * bf::text_height(1)));
  p.label = layout(name, caption, frame, w - 2 * pad, band, 1);
  p.centred = false;
  p.left = pad;
  p.top = h - pad - label_height(p.label);
  return p;
}

void draw_label(Image& img, const Placement& at, uint32_t colour, uint32_t outline, bool outlined) {
  const Label& label = at.label;
  int y = at.top;
  for (const std::string& l : label.lines) {
    int w = bf::text_width(l, label.scale);
    int x = at.centred ? img.w / 2 - w / 2 : at.left;
    if (outlined) {
      bf::draw_text_outlined(img, x, y, l, colour, outline, label.scale);
    } else {
      bf::draw_text(img, x, y, l, colour, label.scale);
    }
    y += bf::text_height(label.scale);
  }
}

void fill_ellipse(Image& img, double cx, double cy, double rx, double ry, uint32_t p) {
  if (rx <= 0 || ry <= 0) return;
  for (int y = static_cast<int>(cy - ry); y <= static_cast<int>(cy + ry) + 1; ++y)
    for (int x = static_cast<int>(cx - rx); x <= static_cast<int>(cx + rx) + 1; ++x) {
      double dx = (x + 0.5 - cx) / rx, dy = (y + 0.5 - cy) / ry;
      if (dx * dx + dy * dy <= 1) img.set(x, y, p);
    }
}

void fill_box(Image& img, double x0, double y0, double x1, double y1, uint32_t p) {
  img.fill_rect(static_cast<int>(std::lround(x0)), static_cast<int>(std::lround(y0)),
                static_cast<int>(std::lround(x1 - x0)), static_cast<int>(std::lround(y1 - y0)), p);
}

}  // namespace

void draw_figure(Image& img, uint32_t body, uint32_t rim) {
  // The figure keeps a standing shape in a wide frame: at most three quarters as wide as high, centred.
  double h = img.h, w = std::min<double>(img.w, img.h * 0.75), left = (img.w - w) / 2;
  Image mask(img.w, img.h);
  const uint32_t on = 0xFFFFFFFFu;
  auto X = [&](double f) { return left + w * f; };
  double head_r = std::max(1.0, std::min(w * 0.16, h * 0.11));
  double head_y = h * 0.05 + head_r * 1.6;
  fill_ellipse(mask, X(0.5) - head_r * 0.8, head_y - head_r * 1.0, head_r * 0.45, head_r * 0.55, on);
  fill_ellipse(mask, X(0.5) + head_r * 0.8, head_y - head_r * 1.0, head_r * 0.45, head_r * 0.55, on);
  fill_ellipse(mask, X(0.5), head_y, head_r, head_r, on);
  double body_top = head_y + head_r * 0.9, body_bottom = h * 0.72;
  fill_ellipse(mask, X(0.5), (body_top + body_bottom) / 2, w * 0.24, (body_bottom - body_top) / 2, on);
  fill_box(mask, X(0.14), body_top + h * 0.03, X(0.25), h * 0.62, on);
  fill_box(mask, X(0.75), body_top + h * 0.03, X(0.86), h * 0.62, on);
  fill_box(mask, X(0.33), body_bottom - h * 0.04, X(0.46), h * 0.98, on);
  fill_box(mask, X(0.54), body_bottom - h * 0.04, X(0.67), h * 0.98, on);
  for (int y = 0; y < img.h; ++y)
    for (int x = 0; x < img.w; ++x) {
      if (!mask.at(x, y)) continue;
      bool edge = !mask.get(x - 1, y) || !mask.get(x + 1, y) || !mask.get(x, y - 1) || !mask.get(x, y + 1) ||
                  x == 0 || y == 0 || x == img.w - 1 || y == img.h - 1;
      img.at(x, y) = edge ? rim : body;
    }
  // Eyes, so the figure faces the viewer.
  if (head_r >= 3) {
    fill_ellipse(img, X(0.5) - head_r * 0.4, head_y - head_r * 0.15, head_r * 0.18, head_r * 0.22, rim);
    fill_ellipse(img, X(0.5) + head_r * 0.4, head_y - head_r * 0.15, head_r * 0.18, head_r * 0.22, rim);
  }
}

namespace {

std::string frame_text(int f, int frames) {
  std::string s = "#";
  s += std::to_string(f);
  if (frames > 1) {
    s += '/';
    s += std::to_string(frames);
  }
  return s;
}

Image card(const SpriteInfo& s, int f, int base, bool four) {
  Image img(s.width, s.height, rgba(four ? kFourColours[1] : base));
  uint32_t border = rgba(four ? kFourColours[2] : scaled(base, 0.45));
  if (s.width >= 4 && s.height >= 4) {
    img.fill_rect(0, 0, s.width, 1, border);
    img.fill_rect(0, s.height - 1, s.width, 1, border);
    img.fill_rect(0, 0, 1, s.height, border);
    img.fill_rect(s.width - 1, 0, 1, s.height, border);
    if (four && s.width >= 8 && s.height >= 8) {
      img.fill_rect(1, 1, s.width - 2, 1, rgba(kFourColours[0]));
      img.fill_rect(1, 1, 1, s.height - 2, rgba(kFourColours[0]));
    }
  }
  std::string caption = f < static_cast<int>(s.captions.size()) ? s.captions[static_cast<size_t>(f)] : "";
  int pad = s.width >= 12 ? 3 : 0;
  const std::string name = short_name(s.name), frame = frame_text(f, s.frames);
  Placement at;
  if (small_picture(s)) {
    at.label = layout(name, caption, frame, s.width - 2 * pad, s.height - 2 * pad, 4);
    at.top = (s.height - label_height(at.label)) / 2;
  } else {
    at = edge_label(name, caption, frame, s.width, s.height, pad);
  }
  if (four) {
    draw_label(img, at, rgba(kFourColours[3]), 0, false);
  } else {
    uint32_t ink = rgba(light(base) ? 0x000000 : 0xFFFFFF);
    uint32_t halo = rgba(light(base) ? 0xFFFFFF : 0x000000);
    draw_label(img, at, ink, halo, s.width >= 24 && s.height >= 16);
  }
  return img;
}

Image figure(const SpriteInfo& s, int f, int base, bool four) {
  Image img(s.width, s.height, 0);
  if (four) {
    draw_figure(img, rgba(kFourColours[2]), rgba(kFourColours[3]));
  } else {
    draw_figure(img, rgba(base), rgba(scaled(base, 0.35)));
  }
  std::string caption = f < static_cast<int>(s.captions.size()) ? s.captions[static_cast<size_t>(f)] : "";
  const std::string name = short_name(s.name), frame = frame_text(f, s.frames);
  Placement at;
  if (small_picture(s)) {
    // Across the chest, where a small figure is widest.
    at.label = layout(name, caption, frame, s.width - 2, s.height / 2, 4);
    at.top = std::max(0, static_cast<int>(s.height * 0.45) - label_height(at.label) / 2);
  } else {
    at = edge_label(name, caption, frame, s.width, s.height, 2);
  }
  if (four) {
    draw_label(img, at, rgba(kFourColours[0]), rgba(kFourColours[3]), true);
  } else {
    draw_label(img, at, rgba(0xFFFFFF), rgba(0x000000), true);
  }
  return img;
}

Image glyph(const SpriteInfo& s, char32_t c, int colour, bool four) {
  Image img(s.width, s.height, 0);
  int scale = std::max(1, s.height / bf::kCellH);
  std::string text = utf8_encode(c);
  int w = bf::text_width(text, scale);
  int x = std::max(0, (s.width - w) / 2);
  int y = std::max(0, (s.height - bf::text_height(scale)) / 2);
  int ink = colour >= 0 ? colour : four ? kFourColours[3] : 0xFFFFFF;
  if (c != U' ') bf::draw_text(img, x, y, text, rgba(ink), scale);
  return img;
}

}  // namespace

int name_colour(const std::string& name) {
  uint32_t h = 2166136261u;
  for (unsigned char ch : name) h = (h ^ ch) * 16777619u;
  double hue = h % 360;
  double sat = 0.45 + ((h >> 9) % 30) / 100.0;
  double val = 0.62 + ((h >> 17) % 30) / 100.0;
  return hsv(hue, sat, val);
}

std::string short_name(const std::string& name) {
  if (name.size() > 3 && name.compare(0, 3, "spr") == 0 &&
      (std::isupper(static_cast<unsigned char>(name[3])) || name[3] == '_'))
    return name.substr(name[3] == '_' ? 4 : 3);
  if (name.size() > 1 && name[0] == 's' &&
      (std::isupper(static_cast<unsigned char>(name[1])) || name[1] == '_'))
    return name.substr(name[1] == '_' ? 2 : 1);
  return name;
}

Image make_placeholder_frame(const SpriteInfo& s, int f, const std::function<int(int)>& owner_colour) {
  bool four = has_word(s.kind, "handheld") || has_word(s.kind, "fourcolour");
  int owner = f < static_cast<int>(s.frame_owners.size()) && s.frame_owners[static_cast<size_t>(f)] >= 0
                  ? s.frame_owners[static_cast<size_t>(f)]
                  : s.owner;
  bool character = has_word(s.kind, "character") || owner >= 0;
  bool font = has_word(s.kind, "font") && !s.glyphs.empty();
  if (font) {
    std::u32string glyphs = utf8_decode(s.glyphs);
    return f < static_cast<int>(glyphs.size()) ? glyph(s, glyphs[static_cast<size_t>(f)], s.colour, four)
                                               : Image(s.width, s.height, 0);
  }
  int base = s.colour >= 0 ? s.colour : name_colour(s.name);
  if (character && owner >= 0 && owner_colour && s.colour < 0) {
    int c = owner_colour(owner);
    if (c >= 0) base = c;
  }
  return character ? figure(s, f, base, four) : card(s, f, base, four);
}

std::vector<Image> make_placeholder(const SpriteInfo& s, const std::function<int(int)>& owner_colour) {
  std::vector<Image> frames;
  frames.reserve(static_cast<size_t>(s.frames));
  for (int f = 0; f < s.frames; ++f) frames.push_back(make_placeholder_frame(s, f, owner_colour));
  return frames;
}

}  // namespace rt::gfx
