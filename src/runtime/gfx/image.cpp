// CPU images: drawing helpers for placeholders and the PNG reader and writer (stb).
#include "runtime/gfx/image.h"

#include <stb_image.h>
#include <stb_image_write.h>

#include <algorithm>
#include <cstring>

#include "runtime/files.h"

namespace rt::gfx {

// Negative sizes become 0. The pixel count uses the clamped members, which works because w and h
// are declared before px and so are initialised first.
Image::Image(int width, int height, uint32_t fill)
    : w(std::max(0, width)), h(std::max(0, height)), px(static_cast<size_t>(w) * h, fill) {}

// Clipping the edges first keeps the loop free of checks: x -2 with rw 5 fills columns 0 to 2. A
// negative width or height leaves an empty range.
void Image::fill_rect(int x, int y, int rw, int rh, uint32_t p) {
  int x0 = std::max(0, x), y0 = std::max(0, y);
  int x1 = std::min(w, x + rw), y1 = std::min(h, y + rh);
  for (int yy = y0; yy < y1; ++yy)
    for (int xx = x0; xx < x1; ++xx) at(xx, yy) = p;
}

// Pixels are replaced as they are, alpha included, with no blending. Each pixel needs both its
// source and its destination inside the images; others are skipped.
void Image::blit(const Image& src, int sx, int sy, int sw, int sh, int dx, int dy) {
  for (int yy = 0; yy < sh; ++yy) {
    int ty = dy + yy, fy = sy + yy;
    if (ty < 0 || ty >= h || fy < 0 || fy >= src.h) continue;
    for (int xx = 0; xx < sw; ++xx) {
      int tx = dx + xx, fx = sx + xx;
      if (tx < 0 || tx >= w || fx < 0 || fx >= src.w) continue;
      at(tx, ty) = src.at(fx, fy);
    }
  }
}

void Image::blend(const Image& src, int dx, int dy) {
  for (int yy = 0; yy < src.h; ++yy) {
    int ty = dy + yy;
    if (ty < 0 || ty >= h) continue;
    for (int xx = 0; xx < src.w; ++xx) {
      int tx = dx + xx;
      if (tx < 0 || tx >= w) continue;
      uint32_t s = src.at(xx, yy);
      int sa = pixel_alpha(s);
      if (sa == 0) continue;
      if (sa == 255) {
        at(tx, ty) = s;
        continue;
      }
      uint32_t d = at(tx, ty);
      int da = pixel_alpha(d);
      // The colours are not premultiplied, so the sum is divided by the output alpha. With source
      // alpha 128 over an opaque pixel, oa is 128 + 127 = 255, and red 200 over 100 gives (25600 +
      // 12700) / 255 = 150.
      int oa = sa + da * (255 - sa) / 255;
      uint32_t out = 0;
      for (int c = 0; c < 3; ++c) {
        int sc = (s >> (8 * c)) & 255, dc = (d >> (8 * c)) & 255;
        int v = oa ? (sc * sa + dc * da * (255 - sa) / 255) / oa : 0;
        // Rounding down oa can push v past 255: with both alphas 1 and both channels 255, oa is 1
        // and v is 255 + 254 = 509. Without the clamp the extra bits would spill into the next
        // channel.
        out |= static_cast<uint32_t>(std::clamp(v, 0, 255)) << (8 * c);
      }
      at(tx, ty) = out | (static_cast<uint32_t>(oa) << 24);
    }
  }
}

// The result has the requested size even where the rectangle leaves the image; those pixels stay
// transparent black.
Image Image::crop(int x, int y, int cw, int ch) const {
  Image out(cw, ch);
  out.blit(*this, x, y, cw, ch, 0, 0);
  return out;
}

Image Image::resized(int nw, int nh) const {
  Image out(nw, nh);
  if (empty() || out.empty()) return out;
  // The source column of each output column, worked out once rather than per pixel.
  std::vector<int> column(static_cast<size_t>(out.w));
  for (int x = 0; x < out.w; ++x)
    column[static_cast<size_t>(x)] = static_cast<int>(static_cast<long long>(x) * w / out.w);
  for (int y = 0; y < out.h; ++y) {
    // Rows are picked as columns are, rounding down: 2 rows scaled to 4 read 0, 0, 1, 1, and 4
    // scaled to 2 read 0, 2. The 64-bit product avoids overflow on large sides.
    const uint32_t* src = &px[static_cast<size_t>(static_cast<long long>(y) * h / out.h) * w];
    uint32_t* dst = &out.px[static_cast<size_t>(y) * out.w];
    for (int x = 0; x < out.w; ++x) dst[x] = src[column[static_cast<size_t>(x)]];
  }
  return out;
}

std::optional<Image> decode_image(const void* data, size_t size, std::string& err, int max_side) {
  // stb takes the length as an int, and this limit keeps the casts below in range.
  if (size == 0 || size > static_cast<size_t>(1) << 30) {
    err = size == 0 ? "the file is empty" : "the file is too large";
    return std::nullopt;
  }
  int w = 0, h = 0, n = 0;
  auto* bytes = static_cast<const stbi_uc*>(data);
  // Only the header is read here, so an oversized image is refused before memory for its pixels is
  // allocated.
  if (!stbi_info_from_memory(bytes, static_cast<int>(size), &w, &h, &n)) {
    err = std::string("not a readable image (") + stbi_failure_reason() + ")";
    return std::nullopt;
  }
  if (w <= 0 || h <= 0 || w > max_side || h > max_side) {
    err = "the image is " + std::to_string(w) + "x" + std::to_string(h) + ", larger than " +
          std::to_string(max_side) + " pixels a side";
    return std::nullopt;
  }
  // The final 4 asks for RGBA whatever the file holds; n still reports the file's own channel
  // count.
  stbi_uc* pixels = stbi_load_from_memory(bytes, static_cast<int>(size), &w, &h, &n, 4);
  if (!pixels) {
    err = std::string("cannot decode the image (") + stbi_failure_reason() + ")";
    return std::nullopt;
  }
  Image img(w, h);
  std::memcpy(img.px.data(), pixels, static_cast<size_t>(w) * h * 4);
  stbi_image_free(pixels);
  return img;
}

std::optional<Image> load_image_file(const std::string& path, std::string& err, int max_side) {
  auto text = files::read_file(path, static_cast<size_t>(256) << 20);
  if (!text) {
    err = "cannot read \"" + path + "\"";
    return std::nullopt;
  }
  auto img = decode_image(text->data(), text->size(), err, max_side);
  // The decoder's reason is kept and the path put in front of it.
  if (!img) err = "\"" + path + "\": " + err;
  return img;
}

bool save_png(const std::string& path, const Image& img, std::string* err) {
  if (img.empty()) {
    if (err) *err = "empty image";
    return false;
  }
  std::string out;
  // stb takes a plain function pointer, so the lambda captures nothing and reaches the string
  // through ctx. The PNG is built fully in memory, so a failed encoding never touches the file.
  auto sink = [](void* ctx, void* data, int size) {
    static_cast<std::string*>(ctx)->append(static_cast<const char*>(data), static_cast<size_t>(size));
  };
  if (!stbi_write_png_to_func(sink, &out, img.w, img.h, 4, img.px.data(), img.w * 4)) {
    if (err) *err = "cannot encode the PNG";
    return false;
  }
  return files::write_file_atomic(path, out, err);
}

}  // namespace rt::gfx
