// The rendered screen as the render tests read it: the colour at a point of GUI space (640x360, whatever
// the window's size), counts of the pixels of a rectangle that pass a test, and the channels of a colour.
// With NG_KEEP_SCREENSHOTS=DIR every grabbed frame is also saved there as a PNG file, to look at.
#pragma once

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "runtime/gfx/frame.h"
#include "runtime/gfx/surface.h"

namespace testkit {

inline int red(int c) {
  return c & 255;
}
inline int green(int c) {
  return (c >> 8) & 255;
}
inline int blue(int c) {
  return (c >> 16) & 255;
}

struct Screen {
  int w = 0, h = 0;
  std::vector<uint32_t> px;
  // The colour (red in the low byte) of the pixel under a point of GUI space.
  int colour(double gx, double gy) const {
    int x = static_cast<int>(gx * w / 640), y = static_cast<int>(gy * h / 360);
    return static_cast<int>(px.at(static_cast<size_t>(y) * w + x) & 0xFFFFFF);
  }
  // GUI pixels of the rectangle [x0, x1) x [y0, y1) whose colour passes the test.
  template <class F>
  int count(int x0, int y0, int x1, int y1, F test) const {
    int n = 0;
    for (int y = y0; y < y1; ++y)
      for (int x = x0; x < x1; ++x) n += test(colour(x, y));
    return n;
  }
  // Distinct colours in a rectangle, every other pixel (a picture has many, a flat fill one).
  int colours(int x0, int y0, int x1, int y1) const {
    std::vector<int> seen;
    for (int y = y0; y < y1; y += 2)
      for (int x = x0; x < x1; x += 2) {
        int c = colour(x, y) & 0xF0F0F0;
        if (std::find(seen.begin(), seen.end(), c) == seen.end()) seen.push_back(c);
      }
    return static_cast<int>(seen.size());
  }
};

// The last frame shown, kept as keep_as under NG_KEEP_SCREENSHOTS when that is set.
inline Screen grab(const std::string& keep_as) {
  Screen s;
  s.px = rt::gfx::screen_read(s.w, s.h);
  if (const char* dir = std::getenv("NG_KEEP_SCREENSHOTS"))
    rt::gfx::save_screenshot(std::string(dir) + "/" + keep_as);
  return s;
}

}  // namespace testkit
