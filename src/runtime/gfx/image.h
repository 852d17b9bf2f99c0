// RGBA pixel images on the CPU: sprite frames, placeholders, glyph strips, read-backs and PNG files.
// A pixel is r | g << 8 | b << 16 | a << 24, the game's colour with alpha on top; rows run top first.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace rt::gfx {

constexpr uint32_t rgba(int colour, int alpha = 255) {
  return (static_cast<uint32_t>(colour) & 0xFFFFFFu) | (static_cast<uint32_t>(alpha & 255) << 24);
}
constexpr int pixel_colour(uint32_t p) {
  return static_cast<int>(p & 0xFFFFFFu);
}
constexpr int pixel_alpha(uint32_t p) {
  return static_cast<int>(p >> 24);
}

struct Image {
  int w = 0, h = 0;
  std::vector<uint32_t> px;

  Image() = default;
  Image(int width, int height, uint32_t fill = 0);
  bool empty() const { return w <= 0 || h <= 0; }
  uint32_t at(int x, int y) const { return px[static_cast<size_t>(y) * w + x]; }
  uint32_t& at(int x, int y) { return px[static_cast<size_t>(y) * w + x]; }
  // Reads outside the image give transparent black.
  uint32_t get(int x, int y) const { return (x < 0 || y < 0 || x >= w || y >= h) ? 0u : at(x, y); }
  void set(int x, int y, uint32_t p) {
    if (x >= 0 && y >= 0 && x < w && y < h) at(x, y) = p;
  }
  void fill_rect(int x, int y, int rw, int rh, uint32_t p);
  // Copies a rectangle of src to (dx, dy), clipped to both images.
  void blit(const Image& src, int sx, int sy, int sw, int sh, int dx, int dy);
  // Alpha-composites src over this image (source-over), clipped.
  void blend(const Image& src, int dx, int dy);
  Image crop(int x, int y, int cw, int ch) const;
  // Nearest-neighbour resize.
  Image resized(int nw, int nh) const;
};

// Largest side accepted from an image file (bigger files are refused, not scaled).
constexpr int kMaxImageSide = 8192;

// Decodes an image file (PNG and the other formats stb_image reads). Refuses files whose sides exceed
// max_side; on failure returns nullopt with the reason in err.
std::optional<Image> load_image_file(const std::string& path, std::string& err, int max_side = kMaxImageSide);
std::optional<Image> decode_image(const void* data, size_t size, std::string& err,
                                  int max_side = kMaxImageSide);
// Writes a PNG (atomically: a crash never leaves half a file).
bool save_png(const std::string& path, const Image& img, std::string* err = nullptr);

}  // namespace rt::gfx
