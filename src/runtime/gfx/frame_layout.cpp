// The tiling of pictures into clear, solid and see-through parts.
#include "runtime/gfx/frame_layout.h"

#include <algorithm>

namespace rt::gfx {

namespace {

enum Kind : char { kClear = 0, kSeeThrough = 1, kSolid = 2 };

}  // namespace

FrameLayout lay_out_frame(const Image& img) {
  FrameLayout out;
  if (img.px.empty()) return out;
  out.opaque = std::all_of(img.px.begin(), img.px.end(), [](uint32_t p) { return p >> 24 == 255; });
  if (out.opaque || img.w * img.h < 128 * 128) return out;
  const int T = kLayoutTile;
  const int cols = (img.w + T - 1) / T, rows = (img.h + T - 1) / T;
  // Per tile, whether any pixel in it or on its one-pixel rim is non-zero, and whether all are opaque.
  std::vector<char> kind(static_cast<size_t>(cols * rows));
  int plain = 0;  // tiles that cost less than a blended one
  for (int ty = 0; ty < rows; ++ty)
    for (int tx = 0; tx < cols; ++tx) {
      const int x0 = std::max(0, tx * T - 1), x1 = std::min(img.w, tx * T + T + 1);
      const int y0 = std::max(0, ty * T - 1), y1 = std::min(img.h, ty * T + T + 1);
      uint32_t any = 0, all = 0xFFFFFFFFu;
      for (int y = y0; y < y1; ++y) {
        const uint32_t* row = &img.px[static_cast<size_t>(y) * static_cast<size_t>(img.w)];
        for (int x = x0; x < x1; ++x) {
          any |= row[x];
          all &= row[x];
        }
        if (any && all >> 24 != 255) break;  // see-through: the rest cannot change that
      }
      const char k = !any ? kClear : all >> 24 == 255 ? kSolid : kSeeThrough;
      kind[static_cast<size_t>(ty * cols + tx)] = k;
      plain += k != kSeeThrough;
    }
  if (plain * 10 < cols * rows * 3) return out;  // little to gain for the extra quads
  // Runs of one kind along each row of tiles; a run joins the box above it when they span the same tiles.
  std::vector<FrameBox> open;
  for (int ty = 0; ty < rows; ++ty) {
    std::vector<FrameBox> next;
    for (int tx = 0; tx < cols;) {
      const char k = kind[static_cast<size_t>(ty * cols + tx)];
      int end = tx + 1;
      while (end < cols && kind[static_cast<size_t>(ty * cols + end)] == k) ++end;
      if (k != kClear) {
        FrameBox run{tx * T, ty * T, std::min(img.w, end * T), std::min(img.h, (ty + 1) * T), k == kSolid};
        auto above = std::find_if(open.begin(), open.end(), [&](const FrameBox& o) {
          return o.x0 == run.x0 && o.x1 == run.x1 && o.solid == run.solid;
        });
        if (above != open.end()) {
          run.y0 = above->y0;
          open.erase(above);
        }
        next.push_back(run);
      }
      tx = end;
    }
    out.shown.insert(out.shown.end(), open.begin(), open.end());
    open = std::move(next);
  }
  out.shown.insert(out.shown.end(), open.begin(), open.end());
  if (out.shown.empty()) out.shown.push_back({});  // a clear picture shows nothing
  return out;
}

}  // namespace rt::gfx
