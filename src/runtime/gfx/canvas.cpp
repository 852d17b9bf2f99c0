// The raster kit for pictures drawn in code.
#include "runtime/gfx/canvas.h"

#include <algorithm>
#include <cmath>

#include "runtime/gfx/builtin_font.h"
#include "runtime/gfx/sprite_registry.h"
#include "runtime/gfx/sprites.h"

namespace rt::gfx::paint {

namespace bf = rt::gfx::builtin_font;

// Each xor-shift and each multiply by an odd number can be undone, so two different inputs never
// give the same result, and 0 stays 0.
uint32_t hash32(uint32_t v) {
  v ^= v >> 16;
  v *= 0x7feb352dU;
  v ^= v >> 15;
  v *= 0x846ca68bU;
  v ^= v >> 16;
  return v;
}

// Reads from the far end of each row into a new image, so the source stays whole: in a picture 4
// wide, column 0 takes column 3.
Image mirrored(const Image& img) {
  Image out(img.w, img.h);
  for (int y = 0; y < img.h; ++y)
    for (int x = 0; x < img.w; ++x) out.at(x, y) = img.at(img.w - 1 - x, y);
  return out;
}

// Reached from over() only for a pixel inside the image and an alpha strictly between 0 and 1.
// Pixels hold plain colours, not colours multiplied by their alpha, so the mix has to be divided
// by the resulting alpha oa. With 0.5 over a pixel of alpha 0.5, oa is 0.75 and the new colour
// weighs 0.5 / 0.75, two thirds. Over a fully transparent pixel the new colour counts alone.
void Canvas::blend(uint32_t& d, int colour, double a) const {
  double da = pixel_alpha(d) / 255.0;
  double oa = a + da * (1 - a);
  if (rounding == Rounding::Toward) {
    d = px(mix_colour(pixel_colour(d), colour, a / std::max(oa, 1e-6)), oa);
    return;
  }
  const int dc = pixel_colour(d);
  auto sum = [&](int shift) {
    // The two weights, a and da * (1 - a), add up to oa, so the division makes them sum to 1. It
    // can't be by zero, since oa is at least a.
    double v = (channel(colour, shift) * a + channel(dc, shift) * da * (1 - a)) / oa;
    return std::clamp(static_cast<int>(std::lround(v)), 0, 255);
  };
  d = rgba(sum(0) | (sum(8) << 8) | (sum(16) << 16), static_cast<int>(std::lround(oa * 255)));
}

// The loop bounds are cut to the image, so a rectangle partly or wholly outside it is fine, and
// reversed corners touch nothing.
void Canvas::clear(int x0, int y0, int x1, int y1) {
  for (int y = std::max(0, y0); y <= std::min(img.h - 1, y1); ++y)
    for (int x = std::max(0, x0); x <= std::min(img.w - 1, x1); ++x) img.at(x, y) = 0;
}

// The pixel is packed once, before the loops, because it is stored as it stands: a low alpha here
// makes the picture itself translucent, where rect() would tint what lies below.
void Canvas::fill(int x0, int y0, int x1, int y1, int colour, double a) {
  const uint32_t p = px(colour, a);
  for (int y = std::max(0, y0); y <= std::min(img.h - 1, y1); ++y)
    for (int x = std::max(0, x0); x <= std::min(img.w - 1, x1); ++x) img.at(x, y) = p;
}

void Canvas::rect(int x0, int y0, int x1, int y1, int colour, double a) {
  for (int y = std::max(0, y0); y <= std::min(img.h - 1, y1); ++y)
    for (int x = std::max(0, x0); x <= std::min(img.w - 1, x1); ++x) over(x, y, colour, a);
}

// Each corner pixel belongs to two of the four strips and is painted twice: at alpha 0.5 over a
// transparent pixel, a corner ends at 0.75 and the rest of the border at 0.5.
void Canvas::outline(int x0, int y0, int x1, int y1, int colour, double a) {
  rect(x0, y0, x1, y0, colour, a);
  rect(x0, y1, x1, y1, colour, a);
  rect(x0, y0, x0, y1, colour, a);
  rect(x1, y0, x1, y1, colour, a);
}

void Canvas::vgrad(int x0, int y0, int x1, int y1, int top, int bottom, double grain, int seed) {
  const int h = y1 - y0 + 1;
  for (int j = 0; j < h; ++j) {
    // Dividing by h - 1 lets the last row reach the bottom colour exactly: five rows take t = 0,
    // 0.25, 0.5, 0.75 and 1. A single row takes the top colour and avoids dividing by zero.
    const int c = mix_colour(top, bottom, h > 1 ? j / static_cast<double>(h - 1) : 0);
    for (int x = x0; x <= x1; ++x) {
      const int y = y0 + j;
      // The noise is centred on 1, so grain leaves the mean shade alone: 0.2 scales a pixel by 0.9
      // up to just under 1.1. It depends on image coordinates, so the same pixel and seed give the
      // same grain in every run.
      const double g = grain > 0 ? 1 + (hash01(x, y, seed) - 0.5) * grain : 1;
      img.set(x, y, px(scale_colour(c, g)));
    }
  }
}

// Ring k lies k pixels further in. The dark edges are painted after the light ones, so the top
// right and bottom left corners, which both share, come out dark.
void Canvas::rim(int x0, int y0, int x1, int y1, int light, int dark, int width) {
  for (int k = 0; k < width; ++k) {
    rect(x0 + k, y0 + k, x1 - k, y0 + k, light);
    rect(x0 + k, y0 + k, x0 + k, y1 - k, light);
    rect(x0 + k, y1 - k, x1 - k, y1 - k, dark);
    rect(x1 - k, y0 + k, x1 - k, y1 - k, dark);
  }
}

void Canvas::bevel(int x0, int y0, int x1, int y1, bool raised, bool doubled) {
  rim(x0, y0, x1, y1, raised ? 0xFFFFFF : 0x000000, raised ? 0x000000 : 0xFFFFFF);
  // The second ring lies one pixel further in and uses softer greys, swapped in the same way as
  // the outer pair when the panel is sunken.
  if (doubled)
    rim(x0 + 1, y0 + 1, x1 - 1, y1 - 1, raised ? 0xDFDFDF : 0x808080, raised ? 0x808080 : 0xDFDFDF);
}

void Canvas::triangle(double ax, double ay, double bx, double by, double cx, double cy, int colour,
                      double a) {
  // Twice the signed area of a triangle; the sign tells on which side of the line p-q the point r
  // lies.
  auto edge = [](double px, double py, double qx, double qy, double rx, double ry) {
    return (qx - px) * (ry - py) - (qy - py) * (rx - px);
  };
  // Dividing by this signed area cancels its sign, so the corners may come in either winding.
  // Corners on one line have no area and must leave before the division.
  const double area = edge(ax, ay, bx, by, cx, cy);
  if (area == 0) return;
  const int x0 = static_cast<int>(std::floor(std::min({ax, bx, cx}))),
            x1 = static_cast<int>(std::ceil(std::max({ax, bx, cx})));
  const int y0 = static_cast<int>(std::floor(std::min({ay, by, cy}))),
            y1 = static_cast<int>(std::ceil(std::max({ay, by, cy})));
  for (int y = y0; y <= y1; ++y)
    for (int x = x0; x <= x1; ++x) {
      const double px = x + 0.5, py = y + 0.5;
      // w0 and w1 are the weights of corners a and b, and 1 - w0 - w1 is that of c; the point is
      // inside when none is negative. For (0,0), (4,0), (0,4) the centre of pixel (0,0) gets 0.75,
      // 0.125 and 0.125.
      const double w0 = edge(bx, by, cx, cy, px, py) / area, w1 = edge(cx, cy, ax, ay, px, py) / area;
      if (w0 >= 0 && w1 >= 0 && 1 - w0 - w1 >= 0) over(x, y, colour, a);
    }
}

// Works row by row: it finds where the outline crosses the line through the pixel centres, sorts
// the crossings and fills between each pair. Fewer than three points paint nothing.
void Canvas::poly(const std::vector<std::array<double, 2>>& p, int colour, double a) {
  if (p.size() < 3) return;
  double top = p[0][1], bottom = p[0][1];
  for (const auto& q : p) top = std::min(top, q[1]), bottom = std::max(bottom, q[1]);
  std::vector<double> xs;
  for (int y = std::max(0, static_cast<int>(std::floor(top)));
       y <= std::min(img.h - 1, static_cast<int>(bottom)); ++y) {
    double cy = y + 0.5;
    xs.clear();
    for (size_t i = 0; i < p.size(); ++i) {
      const auto& a0 = p[i];
      const auto& b0 = p[(i + 1) % p.size()];
      // An edge counts only if its ends lie on different sides of the centre line, an end exactly
      // on it counting as above. So a vertex shared by two edges isn't counted twice in passing,
      // crossings come in pairs, and horizontal edges never reach the division below.
      if ((a0[1] <= cy) == (b0[1] <= cy)) continue;
      xs.push_back(a0[0] + (cy - a0[1]) / (b0[1] - a0[1]) * (b0[0] - a0[0]));
    }
    std::sort(xs.begin(), xs.end());
    // Crossings at 2.0 and 5.0 fill pixels 2 to 4. Crossings at 2.5 and 4.5 fill the same three,
    // because centres exactly on either side are included.
    for (size_t i = 0; i + 1 < xs.size(); i += 2)
      for (int x = static_cast<int>(std::ceil(xs[i] - 0.5));
           x <= static_cast<int>(std::floor(xs[i + 1] - 0.5)); ++x)
        over(x, y, colour, a);
  }
}

void Canvas::poly_open(const std::vector<std::array<double, 2>>& p, int colour, double a) {
  if (p.size() < 3) return;
  double top = p[0][1], bottom = p[0][1], left = p[0][0], right = p[0][0];
  for (const auto& q : p) {
    top = std::min(top, q[1]), bottom = std::max(bottom, q[1]);
    left = std::min(left, q[0]), right = std::max(right, q[0]);
  }
  for (int y = static_cast<int>(std::floor(top)); y <= static_cast<int>(std::ceil(bottom)); ++y)
    for (int x = static_cast<int>(std::floor(left)); x <= static_cast<int>(std::ceil(right)); ++x) {
      const double cx = x + 0.5, cy = y + 0.5;
      bool in = false;
      // m trails k by one and starts at the last point, so the closing edge is tested too.
      for (size_t k = 0, m = p.size() - 1; k < p.size(); m = k++) {
        const double xk = p[k][0], yk = p[k][1], xm = p[m][0], ym = p[m][1];
        // Each edge to the right of the centre flips the answer. The strict comparison drops a
        // centre lying on a right-hand edge: a square from x = 0.5 to 2.5 paints columns 0 and 1,
        // where poly() paints 0 to 2. The first test also keeps horizontal edges out of the
        // division.
        if ((yk > cy) != (ym > cy) && cx < (xm - xk) * (cy - yk) / (ym - yk) + xk) in = !in;
      }
      if (in) over(x, y, colour, a);
    }
}

void Canvas::line(double x0, double y0, double x1, double y1, int colour, double width, double a) {
  double len = std::hypot(x1 - x0, y1 - y0);
  // Ends this close give no direction to divide by, so the band becomes a dot of the same width.
  if (len < 1e-6) {
    disc(x0, y0, width / 2, colour, a);
    return;
  }
  // The unit normal times half the width, added and subtracted to get the four corners. Whole
  // coordinates are pixel corners, not centres: a line of width 1 from (0, 3.5) to (10, 3.5) fills
  // row 3, columns 0 to 9.
  double nx = -(y1 - y0) / len * width / 2, ny = (x1 - x0) / len * width / 2;
  poly({{{x0 + nx, y0 + ny}, {x1 + nx, y1 + ny}, {x1 - nx, y1 - ny}, {x0 - nx, y0 - ny}}}, colour, a);
}

void Canvas::disc(double cx, double cy, double r, int colour, double a) {
  ellipse(cx, cy, r, r, colour, a);
}

// Scales each centre's offset by the radii so the edge becomes the unit circle. A radius of zero
// or less paints nothing and never gets to the division; disc() inherits that.
void Canvas::ellipse(double cx, double cy, double rx, double ry, int colour, double a) {
  if (rx <= 0 || ry <= 0) return;
  for (int y = static_cast<int>(std::floor(cy - ry)); y <= static_cast<int>(std::ceil(cy + ry)); ++y)
    for (int x = static_cast<int>(std::floor(cx - rx)); x <= static_cast<int>(std::ceil(cx + rx)); ++x) {
      double dx = (x + 0.5 - cx) / rx, dy = (y + 0.5 - cy) / ry;
      if (dx * dx + dy * dy <= 1) over(x, y, colour, a);
    }
}

void Canvas::ring(double cx, double cy, double r, double width, int colour, double a) {
  for (int y = static_cast<int>(std::floor(cy - r)); y <= static_cast<int>(std::ceil(cy + r)); ++y)
    for (int x = static_cast<int>(std::floor(cx - r)); x <= static_cast<int>(std::ceil(cx + r)); ++x) {
      double d = std::hypot(x + 0.5 - cx, y + 0.5 - cy);
      // Both limits are inclusive, and a width of r or more fills the whole disc.
      if (d <= r && d >= r - width) over(x, y, colour, a);
    }
}

void Canvas::text(int x, int y, const std::string& s, int colour, int scale, double a) {
  bf::draw_text(img, x, y, s, px(colour, a), scale);
}

void Canvas::text_centred(int cx, int y, const std::string& s, int colour, int scale) {
  text(cx - bf::text_width(s, scale) / 2, y, s, colour, scale);
}

void Canvas::text_outlined(int x, int y, const std::string& s, int colour, int outline, int scale) {
  bf::draw_text_outlined(img, x, y, s, px(colour), px(outline), scale);
}

void Canvas::text_outlined_centred(int cx, int y, const std::string& s, int colour, int scale) {
  text_outlined(cx - bf::text_width(s, scale) / 2, y, s, colour, 0x000000, scale);
}

// Pen shapes hand shape() a signed distance in pixels, which it turns into coverage: 1 at half a
// pixel inside, 0.5 on the edge, 0 at half a pixel outside.
void Pen::disc(double cx, double cy, double r, int colour, double a) {
  shape(
      cx - r, cy - r, cx + r, cy + r, colour,
      [&](double x, double y) { return std::hypot(x - cx, y - cy) - r; }, a);
}

void Pen::ring(double cx, double cy, double r, double width, int colour, double a) {
  shape(
      cx - r, cy - r, cx + r, cy + r, colour,
      [&](double x, double y) { return std::abs(std::hypot(x - cx, y - cy) - (r - width / 2)) - width / 2; },
      a);
}

void Pen::ellipse(double cx, double cy, double rx, double ry, int colour, double a) {
  shape(
      cx - rx, cy - ry, cx + rx, cy + ry, colour,
      [&](double x, double y) {
        double k = std::hypot((x - cx) / rx, (y - cy) / ry);
        // k is 1 on the rim, so this only approximates a distance, scaled to suit the shorter
        // axis. With radii 10 and 2, a point one pixel past the long end gets 0.2 instead of 1, so
        // the rim fades more slowly there.
        return (k - 1) * std::min(rx, ry);
      },
      a);
}

void Pen::ellipse_clipped(double cx, double cy, double rx, double ry, int colour, double a) {
  // The pen's box reaches a pixel past both ends; this one stops at the far edges.
  shape(
      cx - rx, cy - ry, cx + rx - 1, cy + ry - 1, colour,
      [&](double x, double y) { return (std::hypot((x - cx) / rx, (y - cy) / ry) - 1) * std::min(rx, ry); },
      a);
}

void Pen::box(double x0, double y0, double x1, double y1, double r, int colour) {
  shape(x0, y0, x1, y1, colour, [&](double x, double y) {
    // qx and qy measure how far the point lies beyond the rectangle shrunk by r on each side; abs
    // folds the four quadrants into one. Past a corner the hypotenuse rounds it, inside the larger
    // term counts. At the centre of a 10 by 10 box with r = 2 both are -3, giving -5, the distance
    // to the sides.
    double qx = std::abs(x - (x0 + x1) / 2) - ((x1 - x0) / 2 - r);
    double qy = std::abs(y - (y0 + y1) / 2) - ((y1 - y0) / 2 - r);
    return std::hypot(std::max(qx, 0.0), std::max(qy, 0.0)) + std::min(std::max(qx, qy), 0.0) - r;
  });
}

void Pen::rod(double x0, double y0, double x1, double y1, double width, int colour, double a) {
  double r = width / 2;
  shape(
      std::min(x0, x1) - r, std::min(y0, y1) - r, std::max(x0, x1) + r, std::max(y0, y1) + r, colour,
      [&](double x, double y) {
        const double dx = x1 - x0, dy = y1 - y0, len2 = std::max(dx * dx + dy * dy, 1e-9);
        // The nearest point of the segment, as a fraction of its length. Clamping it makes the
        // round ends, and the floor under len2 turns a rod of no length into a disc.
        const double t = std::clamp(((x - x0) * dx + (y - y0) * dy) / len2, 0.0, 1.0);
        return std::hypot(x - x0 - t * dx, y - y0 - t * dy) - r;
      },
      a);
}

void Pen::trace(double x0, double y0, double x1, double y1, int colour, double a, double width) {
  const double len = std::max(std::abs(x1 - x0), std::abs(y1 - y0));
  // Two steps per pixel along the longer axis, and at least one. A trace 10 pixels long has 20
  // steps and 21 stamps, as both ends are stamped.
  const int n = std::max(1, static_cast<int>(std::ceil(len * 2)));
  for (int k = 0; k <= n; ++k) {
    const double t = k / static_cast<double>(n);
    const double x = x0 + (x1 - x0) * t, y = y0 + (y1 - y0) * t;
    if (width <= 1) {
      // over() takes image coordinates, so the origin is added here; ellipse() adds it by itself
      // through shape().
      over(static_cast<int>(ox + x), static_cast<int>(oy + y), colour, a);
    } else {
      ellipse(x, y, width / 2, width / 2, colour, a);
    }
  }
}

void Pen::poly(const std::vector<std::array<double, 2>>& p, int colour, double a) {
  std::vector<std::array<double, 2>> at = p;
  // Canvas knows no origin, so a copy of the points is moved before painting.
  for (auto& q : at) q = {q[0] + ox, q[1] + oy};
  Canvas{img, rounding}.poly(at, colour, a);
}

void Pen::star(double cx, double cy, double rx, double ry, int colour, double turn) {
  std::vector<std::array<double, 2>> p;
  for (int k = 0; k < 10; ++k) {
    // Ten points 36 degrees apart, even ones on the outer radius and odd ones on the inner. As y
    // grows downwards, -90 degrees puts the first point straight up.
    const double ang = rt::degtorad(-90 + k * 36 + turn), f = k % 2 ? 0.45 : 1;
    p.push_back({ox + cx + std::cos(ang) * rx * f, oy + cy + std::sin(ang) * ry * f});
  }
  Canvas{img, rounding}.poly_open(p, colour);
}

void Pen::text(double x, double y, const std::string& s, int colour, int scale) {
  bf::draw_text(img, static_cast<int>(ox + x), static_cast<int>(oy + y), s, rgba(colour), scale);
}

void Pen::text_centred(double cx, double y, const std::string& s, int colour, int scale) {
  // Halving as a double keeps the half pixel of an odd width until text() has added the origin and
  // drops the fraction.
  text(cx - bf::text_width(s, scale) / 2.0, y, s, colour, scale);
}

std::vector<Image> paint_frames(const SpriteInfo& sprite, const std::function<void(Canvas&, int)>& paint) {
  std::vector<Image> out;
  for (int f = 0; f < sprite.frames; ++f) {
    Image img(sprite.width, sprite.height);
    Canvas c{img};
    // The canvas refers to img, so the image may be moved into the list only once the painter has
    // finished with it.
    paint(c, f);
    out.push_back(std::move(img));
  }
  return out;
}

ArtMaker one_picture(std::function<Image(const SpriteInfo&)> paint) {
  return [paint = std::move(paint)](const SpriteInfo& s) {
    // The painter runs once per call and its picture is copied for each frame. A sprite that
    // states no frames still gets one picture.
    return std::vector<Image>(static_cast<size_t>(std::max(1, s.frames)), paint(s));
  };
}

std::vector<Image> paint_from(const ArtBook& book, const SpriteInfo& sprite) {
  auto it = book.find(sprite.name);
  return it == book.end() ? std::vector<Image>{} : it->second(sprite);
}

std::vector<std::string> names_of(const ArtBook& book) {
  std::vector<std::string> out;
  for (const auto& [name, maker] : book) out.push_back(name);
  // The book is an unordered map, whose order isn't fixed, so sorting makes the list repeatable.
  std::sort(out.begin(), out.end());
  return out;
}

void use_as_generated_art(const ArtBook& book) {
  for (const auto& [name, maker] : book) sprite_set_generated_art(name, maker);
}

}  // namespace rt::gfx::paint
