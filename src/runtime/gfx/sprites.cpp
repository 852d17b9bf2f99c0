// Sprite pictures: CPU pixels (art file or placeholder, made once, or ahead on the picture worker),
// their sheets on the GPU (each frame's box of what is not clear, packed with a one-pixel edge so that
// filtering never bleeds; the draws leave out or fill in the rest, see emit_frame_part), own textures
// of frames used as 3D textures, and the sprites made at run time. A manifest sprite's CPU copy is
// dropped once its sheet is uploaded unless the game reads its pixels (fonts, frame textures, copies);
// it can always be made again. Big placeholder sheets, of which a run shows a frame or two (one per
// character), are made and uploaded a frame at a time on first draw.
#include "runtime/gfx/sprites.h"

#include <malloc.h>
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstring>
#include <deque>
#include <filesystem>
#include <unordered_map>

#include "runtime/files.h"
#include "runtime/gfx/core.h"
#include "runtime/gfx/frame_layout.h"
#include "runtime/gfx/picture_jobs.h"
#include "runtime/gfx/placeholder.h"
#include "runtime/gfx/sprite_registry.h"
#include "runtime/gfx/surface.h"
#include "runtime/log.h"
#include "runtime/platform.h"

namespace rt {

using namespace gfx;

namespace {

// The bytes of every sprite texture, by texture.
std::unordered_map<uint32_t, size_t>& texture_bytes() {
  static std::unordered_map<uint32_t, size_t> m;
  return m;
}

uint32_t upload(const Image& img) {
  const uint32_t t = core().be->texture_create(img);
  if (t) texture_bytes()[t] = img.px.size() * sizeof(uint32_t);
  return t;
}

void unload(uint32_t t) {
  texture_bytes().erase(t);
  destroy_texture(t);
}

struct Cell {
  int page = 0;
  float u0 = 0, v0 = 0, u1 = 1, v1 = 1;
  // The part of the frame its page holds (x1 and y1 exclusive; all zero: the whole frame), and the middle
  // of the page's clear corner, which a draw samples for the rest of the frame.
  int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  float zu = 0, zv = 0;
  bool opaque = false;
  bool clear = false;           // clear throughout: it samples the sheet's small clear page
  std::vector<FrameBox> shown;  // empty: draw the whole frame
};

void lay_out(Cell& cell, const Image& img) {
  FrameLayout layout = lay_out_frame(img);
  cell.opaque = layout.opaque;
  cell.shown = std::move(layout.shown);
}

// The part of a frame kept on its sheet: the box of its pixels that are not all zero, grown by a clear
// pixel on each side where it stops short of the frame's edge, so that filtering at the box's edge reads
// what it read in the whole frame. The whole frame when that would save less than a tenth of it.
struct CropBox {
  int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  bool whole(const Image& img) const { return x0 == 0 && y0 == 0 && x1 == img.w && y1 == img.h; }
};

CropBox crop_box(const Image& img) {
  int l = img.w, t = img.h, r = -1, b = -1;
  for (int y = 0; y < img.h; ++y) {
    const uint32_t* row = &img.px[static_cast<size_t>(y) * static_cast<size_t>(img.w)];
    int first = 0;
    while (first < img.w && row[first] == 0) ++first;
    if (first == img.w) continue;
    int last = img.w - 1;
    while (row[last] == 0) --last;
    l = std::min(l, first), r = std::max(r, last);
    t = std::min(t, y), b = y;
  }
  CropBox box{0, 0, img.w, img.h};
  if (r < 0) return box;
  CropBox cut{std::max(0, l - 1), std::max(0, t - 1), std::min(img.w, r + 2), std::min(img.h, b + 2)};
  const long kept = static_cast<long>(cut.x1 - cut.x0) * (cut.y1 - cut.y0);
  return kept * 10 <= static_cast<long>(img.w) * img.h * 9 ? cut : box;
}

// Sets a cell's crop box.
void set_crop(Cell& cell, const CropBox& box, const Image& img) {
  if (box.whole(img)) return;
  cell.x0 = box.x0, cell.y0 = box.y0, cell.x1 = box.x1, cell.y1 = box.y1;
}

bool is_cropped(const Cell& cell) {
  return cell.x1 > 0;
}

struct SpriteGfx {
  bool has_pixels = false;   // frames hold every picture of the sprite
  bool own_pixels = false;   // given at creation (file, surface, copy): never regenerated
  bool keep_pixels = false;  // read by the game: the CPU copy stays once uploaded
  int sparse = -1;           // 1: made and uploaded a frame at a time; -1: not decided yet
  std::vector<Image> frames;
  std::vector<uint32_t> pages;  // of a sparse sheet: one a frame, 0 until that frame is first drawn
  std::vector<Cell> cells;
  std::vector<uint32_t> frame_tex;
  std::shared_ptr<PictureJob> job;  // the pictures being made on the worker
};

// A placeholder sheet bigger than this is made a frame at a time.
constexpr size_t kSparseBytes = 4u << 20;
// How much the picture worker makes ahead of the uploads.
constexpr size_t kMadeAheadBytes = 16u << 20;

size_t sheet_bytes(const SpriteInfo& info) {
  return static_cast<size_t>(info.width) * static_cast<size_t>(info.height) *
         static_cast<size_t>(info.frames) * 4;
}

// A deque: growing it keeps references to earlier entries valid.
std::deque<SpriteGfx>& store() {
  static std::deque<SpriteGfx> s;
  return s;
}

std::function<int(int)>& owner_hook() {
  static std::function<int(int)> h;
  return h;
}

using ArtMaker = std::function<std::vector<Image>(const SpriteInfo&)>;
using OwnerHook = std::function<int(int)>;
std::unordered_map<std::string, ArtMaker>& generated_art() {
  static std::unordered_map<std::string, ArtMaker> m;
  return m;
}

SpriteGfx* gfx_of(int id) {
  if (!sprite_info(id)) return nullptr;
  auto& s = store();
  if (id >= static_cast<int>(s.size())) s.resize(static_cast<size_t>(id) + 1);
  return &s[static_cast<size_t>(id)];
}

void release_gpu(SpriteGfx& g) {
  Core& c = core();
  if (!c.be) return;
  flush();
  for (uint32_t t : g.frame_tex)
    if (t && (g.pages.empty() || t != g.pages[0])) unload(t);
  for (uint32_t t : g.pages)
    if (t) unload(t);
  g.pages.clear();
  g.cells.clear();
  g.frame_tex.clear();
}

std::string art_path(const SpriteInfo& info) {
  return files::asset_dir() + "/art/" + info.name + ".png";
}

// The art file of a sprite when it exists and fits the manifest; otherwise its maker's pictures or the
// placeholder. Touches nothing but its arguments and the file, so it may run on the picture worker.
MadePictures make_pictures(const SpriteInfo& info, const std::string& path, const ArtMaker& maker,
                           const OwnerHook& owner) {
  MadePictures out;
  if (files::file_exists(path)) {
    std::string err;
    auto img = load_image_file(path, err);
    if (!img) {
      out.notes.push_back("sprite " + info.name + ": " + err + "; using a placeholder");
    } else if (img->w != info.width * info.frames || img->h != info.height) {
      out.notes.push_back("sprite " + info.name + ": " + path + " is " + std::to_string(img->w) + "x" +
                          std::to_string(img->h) + ", the manifest wants " + std::to_string(info.frames) +
                          " frames of " + std::to_string(info.width) + "x" + std::to_string(info.height) +
                          "; using a placeholder");
    } else {
      for (int f = 0; f < info.frames; ++f)
        out.frames.push_back(img->crop(f * info.width, 0, info.width, info.height));
      return out;
    }
  }
  if (maker) {
    std::vector<Image> frames = maker(info);
    bool fits = static_cast<int>(frames.size()) == info.frames;
    for (const Image& f : frames) fits = fits && f.w == info.width && f.h == info.height;
    if (fits) {
      out.frames = std::move(frames);
      return out;
    }
    out.notes.push_back("sprite " + info.name +
                        ": its generated art does not fit the manifest; using a placeholder");
  }
  out.frames = make_placeholder(info, owner);
  return out;
}

// Pictures are big and most live only until their upload, the worker's freed by the main thread. While
// a group goes up, allocations from 256 KiB on are mapped on their own so that freeing a picture gives
// its memory back (the allocator would otherwise keep it for pictures that never come); after, they come
// from the heap again as glibc's own threshold would have them, which keeps a frame's large buffers cheap.
void pictures_going_up(bool going_up) {
  static int now = -1;
  if (now == static_cast<int>(going_up)) return;
  now = going_up;
  mallopt(M_MMAP_THRESHOLD, going_up ? 256 << 10 : 32 << 20);
  if (!going_up) malloc_trim(0);
}

// The making of a sprite's pictures with copies of everything it needs, to run now or on the worker.
PictureMaker maker_for(const SpriteInfo& info) {
  auto it = generated_art().find(info.name);
  ArtMaker maker = it == generated_art().end() ? ArtMaker{} : it->second;
  return [info, path = art_path(info), maker = std::move(maker), owner = owner_hook()] {
    return make_pictures(info, path, maker, owner);
  };
}

void take_made(SpriteGfx& g, MadePictures made) {
  for (const std::string& note : made.notes) show_debug_message(note);
  g.frames = std::move(made.frames);
  g.has_pixels = true;
}

// Every picture of the sprite on the CPU: kept, taken from the worker, or made now.
SpriteGfx* with_pixels(int id) {
  SpriteGfx* g = gfx_of(id);
  if (!g) return nullptr;
  if (!g->has_pixels) {
    if (g->job) {
      std::shared_ptr<PictureJob> job = std::move(g->job);
      take_made(*g, take_pictures(*job));
    } else {
      take_made(*g, maker_for(*sprite_info(id))());
    }
  }
  return g;
}

// The pixels for a reader of them: kept from now on.
SpriteGfx* pixels_to_read(int id) {
  SpriteGfx* g = with_pixels(id);
  if (g) g->keep_pixels = true;
  return g;
}

void drop_pixels(SpriteGfx& g) {
  if (g.own_pixels || g.keep_pixels || !g.has_pixels) return;
  std::vector<Image>().swap(g.frames);
  g.has_pixels = false;
}

// A copy of every picture of a sprite, for a new sprite: an uploaded sprite drops its CPU copy again.
std::vector<Image> copy_of_pixels(int id) {
  SpriteGfx* g = with_pixels(id);
  std::vector<Image> frames = g->frames;
  if (!g->pages.empty()) drop_pixels(*g);
  return frames;
}

void forget_job(SpriteGfx& g) {
  if (!g.job) return;
  cancel_pictures(*g.job);
  g.job.reset();
}

// A big placeholder sheet with more than one frame (a frame a character): made a frame at a time.
bool is_sparse(SpriteGfx& g, const SpriteInfo& info) {
  if (g.sparse < 0) {
    g.sparse = !g.own_pixels && !info.dynamic && info.frames > 1 && sheet_bytes(info) > kSparseBytes &&
               !generated_art().count(info.name) && !files::file_exists(art_path(info));
  }
  return g.sparse == 1;
}

uint32_t own_page(Cell& cell, const Image& img, bool may_crop);

// The texture of one frame of a sparse sheet, made and uploaded on its first draw.
void upload_sparse_frame(SpriteGfx& g, const SpriteInfo& info, int f) {
  if (g.pages.empty()) {
    g.pages.assign(static_cast<size_t>(info.frames), 0);
    g.cells.assign(static_cast<size_t>(info.frames), Cell{});
    for (int k = 0; k < info.frames; ++k) g.cells[static_cast<size_t>(k)].page = k;
  }
  uint32_t& page = g.pages[static_cast<size_t>(f)];
  if (page) return;
  Cell& cell = g.cells[static_cast<size_t>(f)];
  if (g.has_pixels) {
    page = own_page(cell, g.frames[static_cast<size_t>(f)], !g.keep_pixels);
  } else {
    page = own_page(cell, make_placeholder_frame(info, f, owner_hook()), !g.keep_pixels);
  }
}

// A page's clear corner: a cropped frame samples its middle over what lies outside its crop box, and
// filtering there reads nothing but clear pixels.
constexpr int kClearCorner = 3;

// Frames to pack: the picture and the part of it to keep.
struct Piece {
  const Image* img;
  CropBox box;
  int x = 0, y = 0, page = 0;
};

// Packs pieces into pages of at most max pixels a side: each piece's box with its edge pixels repeated
// once around it, so that filtering never bleeds from a neighbour, laid in rows (tallest first) after the
// clear corner. Uploads the pages after `pages`, and gives each piece its cell (indexed like the pieces).
void pack(std::vector<Piece>& pieces, int max, std::vector<uint32_t>& pages, std::vector<Cell>& cells) {
  std::vector<size_t> order(pieces.size());
  double area = 0;
  int widest = 1;
  for (size_t k = 0; k < pieces.size(); ++k) {
    order[k] = k;
    const CropBox& b = pieces[k].box;
    area += static_cast<double>(b.x1 - b.x0 + 2) * (b.y1 - b.y0 + 2);
    widest = std::max(widest, b.x1 - b.x0 + 2);
  }
  std::stable_sort(order.begin(), order.end(), [&](size_t l, size_t r) {
    return pieces[l].box.y1 - pieces[l].box.y0 > pieces[r].box.y1 - pieces[r].box.y0;
  });
  // Lays the pieces in rows of at most row_width pixels; the sizes of the pages it takes.
  auto lay_rows = [&](int row_width) {
    std::vector<std::pair<int, int>> sizes;
    int px = kClearCorner, py = 0, row_h = kClearCorner, page_w = kClearCorner;
    for (size_t k : order) {
      Piece& p = pieces[k];
      const int cw = p.box.x1 - p.box.x0 + 2, ch = p.box.y1 - p.box.y0 + 2;
      if (px + cw > row_width) px = 0, py += row_h, row_h = 0;
      if (py > 0 && py + ch > max) {
        sizes.emplace_back(page_w, py);
        px = kClearCorner, py = 0, row_h = kClearCorner, page_w = kClearCorner;
      }
      p.x = px, p.y = py, p.page = static_cast<int>(sizes.size());
      px += cw;
      row_h = std::max(row_h, ch);
      page_w = std::max(page_w, px);
    }
    sizes.emplace_back(page_w, py + row_h);
    return sizes;
  };
  auto area_of = [](const std::vector<std::pair<int, int>>& sizes) {
    double a = 0;
    for (const auto& [w, h] : sizes) a += static_cast<double>(w) * h;
    return a;
  };
  // Rows as wide as the largest texture (boxes of one height waste nothing so), or about as wide as a
  // square page of everything would be (boxes of many heights waste less so): the smaller.
  const int square =
      std::clamp(static_cast<int>(std::ceil(std::sqrt(area))), std::min(widest + kClearCorner, max), max);
  std::vector<std::pair<int, int>> sizes = lay_rows(max);
  if (area_of(lay_rows(square)) < area_of(sizes))
    sizes = lay_rows(square);
  else
    sizes = lay_rows(max);
  cells.assign(pieces.size(), Cell{});
  const int first_page = static_cast<int>(pages.size());
  for (int pg = 0; pg < static_cast<int>(sizes.size()); ++pg) {
    Image page(sizes[static_cast<size_t>(pg)].first, sizes[static_cast<size_t>(pg)].second);
    for (size_t k = 0; k < pieces.size(); ++k) {
      const Piece& p = pieces[k];
      if (p.page != pg) continue;
      const Image& fr = *p.img;
      const CropBox& b = p.box;
      const int bw = b.x1 - b.x0;
      // A row at a time, the box's first and last rows repeated above and below it.
      for (int y = b.y0 - 1; y <= b.y1; ++y) {
        const uint32_t* src =
            &fr.px[static_cast<size_t>(std::clamp(y, b.y0, b.y1 - 1)) * static_cast<size_t>(fr.w) +
                   static_cast<size_t>(b.x0)];
        uint32_t* dst = &page.px[static_cast<size_t>(p.y + 1 + y - b.y0) * static_cast<size_t>(page.w) +
                                 static_cast<size_t>(p.x)];
        dst[0] = src[0];
        std::memcpy(dst + 1, src, static_cast<size_t>(bw) * sizeof(uint32_t));
        dst[bw + 1] = src[bw - 1];
      }
      Cell& cell = cells[k];
      cell.page = first_page + pg;
      cell.u0 = static_cast<float>(p.x + 1) / page.w;
      cell.v0 = static_cast<float>(p.y + 1) / page.h;
      cell.u1 = static_cast<float>(p.x + 1 + bw) / page.w;
      cell.v1 = static_cast<float>(p.y + 1 + b.y1 - b.y0) / page.h;
      set_crop(cell, b, fr);
      cell.zu = kClearCorner * 0.5f / page.w;
      cell.zv = kClearCorner * 0.5f / page.h;
      lay_out(cell, fr);
    }
    pages.push_back(upload(page));
  }
}

// The texture of a frame on a page of its own: the frame itself when it is kept whole, else its crop box
// packed alone.
uint32_t own_page(Cell& cell, const Image& img, bool may_crop) {
  const CropBox box = may_crop ? crop_box(img) : CropBox{0, 0, img.w, img.h};
  if (box.whole(img)) {
    lay_out(cell, img);
    return upload(img);
  }
  std::vector<Piece> one{Piece{&img, box}};
  std::vector<uint32_t> page;
  std::vector<Cell> made;
  pack(one, std::min(8192, core().be->max_texture_size()), page, made);
  const int index = cell.page;
  cell = std::move(made[0]);
  cell.page = index;
  return page[0];
}

// Packs the frames into pages (a single frame is its own page, unpadded when kept whole) and uploads them.
// The frames of a sprite whose pixels the game reads (a font) are kept whole: its CPU copy stays anyway,
// and its text is drawn a glyph at a time. So are those of a sprite drawn turned or as a shape's texture
// (whole_frames): such draws take the whole frame, which would otherwise be a texture of its own made
// from pixels made again mid-room.
void make_sheet(SpriteGfx& g, const SpriteInfo& info) {
  Core& c = core();
  if (!g.pages.empty() || g.frames.empty()) return;
  int w = info.width, h = info.height;
  if (g.frames.size() == 1) {
    g.cells.push_back(Cell{});
    if (g.frames[0].w == w && g.frames[0].h == h)
      g.pages.push_back(own_page(g.cells.back(), g.frames[0], !g.keep_pixels && !info.whole_frames));
    else
      g.pages.push_back(upload(g.frames[0]));
    return;
  }
  // A frame that is clear throughout takes no room in the pages: it samples a small clear page of its own,
  // which gives every draw of it the same pixels. A shared sheet leaves many of its frames clear.
  g.cells.assign(g.frames.size(), Cell{});
  std::vector<Image> fitted(g.frames.size());  // frames of another size, stretched to the sprite's
  std::vector<Piece> pieces;
  std::vector<int> frame_of;
  int clear_page = -1;
  for (int f = 0; f < static_cast<int>(g.frames.size()); ++f) {
    const Image& fr = g.frames[static_cast<size_t>(f)];
    if (fr.w == w && fr.h == h &&
        std::all_of(fr.px.begin(), fr.px.end(), [](uint32_t p) { return p == 0; })) {
      if (clear_page < 0) {
        clear_page = static_cast<int>(g.pages.size());
        g.pages.push_back(upload(Image(2, 2, 0)));
      }
      Cell& cell = g.cells[static_cast<size_t>(f)];
      cell.page = clear_page;
      cell.u0 = cell.v0 = 0.25f;
      cell.u1 = cell.v1 = 0.75f;
      cell.clear = true;
      lay_out(cell, fr);
      continue;
    }
    const Image* img = &fr;
    if (fr.w != w || fr.h != h) img = &(fitted[static_cast<size_t>(f)] = fr.resized(w, h));
    pieces.push_back(Piece{img, g.keep_pixels || info.whole_frames ? CropBox{0, 0, w, h} : crop_box(*img)});
    frame_of.push_back(f);
  }
  if (pieces.empty()) return;
  std::vector<Cell> cells;
  pack(pieces, std::min(8192, c.be->max_texture_size()), g.pages, cells);
  for (size_t k = 0; k < pieces.size(); ++k) g.cells[static_cast<size_t>(frame_of[k])] = std::move(cells[k]);
}

Image blank_or_read(int surf, int x, int y, int w, int h) {
  Core& c = core();
  SurfaceRec* s = surface_rec(surf);
  if (!s || !c.drawing) return Image(w, h);
  flush();
  return c.be->read_pixels(s->target, x, y, w, h);
}

void remove_back(Image& img, bool smooth) {
  if (img.empty()) return;
  int key = pixel_colour(img.at(0, img.h - 1));
  Image mask(img.w, img.h);
  for (int y = 0; y < img.h; ++y)
    for (int x = 0; x < img.w; ++x)
      if (pixel_colour(img.at(x, y)) == key) {
        img.at(x, y) = 0;
        mask.at(x, y) = 1;
      }
  if (!smooth) return;
  for (int y = 0; y < img.h; ++y)
    for (int x = 0; x < img.w; ++x) {
      if (mask.at(x, y)) continue;
      if (mask.get(x - 1, y) || mask.get(x + 1, y) || mask.get(x, y - 1) || mask.get(x, y + 1)) {
        uint32_t p = img.at(x, y);
        img.at(x, y) = (p & 0xFFFFFFu) | (static_cast<uint32_t>(pixel_alpha(p) / 2) << 24);
      }
    }
}

// The box of the non-transparent pixels over all frames (the whole frame when there are none).
void fit_bbox(SpriteInfo& info, const std::vector<Image>& frames) {
  int l = info.width, t = info.height, r = -1, b = -1;
  for (const Image& f : frames)
    for (int y = 0; y < f.h; ++y)
      for (int x = 0; x < f.w; ++x)
        if (pixel_alpha(f.at(x, y))) {
          l = std::min(l, x), t = std::min(t, y), r = std::max(r, x), b = std::max(b, y);
        }
  if (r < 0) l = 0, t = 0, r = info.width - 1, b = info.height - 1;
  info.bbox_left = l, info.bbox_top = t, info.bbox_right = r, info.bbox_bottom = b;
}

int make_sprite(const std::string& name, std::vector<Image> frames, double xorig, double yorig) {
  SpriteInfo info;
  info.name = name;
  info.width = std::max(1, frames.empty() ? 1 : frames[0].w);
  info.height = std::max(1, frames.empty() ? 1 : frames[0].h);
  info.frames = std::max(1, static_cast<int>(frames.size()));
  if (frames.empty()) frames.push_back(Image(1, 1));
  info.xorigin = xorig;
  info.yorigin = yorig;
  info.texture_group = "";
  fit_bbox(info, frames);
  int id = sprites::add(info);
  SpriteGfx* g = gfx_of(id);
  g->frames = std::move(frames);
  g->has_pixels = true;
  g->own_pixels = true;
  return id;
}

int fallback_sprite(const std::string& file, int frames) {
  SpriteInfo info;
  info.name = "missing " + std::filesystem::path(file).filename().string();
  info.width = 32;
  info.height = 32;
  info.frames = std::clamp(frames, 1, 64);
  info.bbox_right = 31;
  info.bbox_bottom = 31;
  info.colour = 0xFF00FF;
  info.texture_group = "";
  return sprites::add(info);
}

}  // namespace

namespace gfx {

bool sprite_frame_for_draw(int sprite, double frame, SpriteFrameRef& out) {
  const SpriteInfo* info = sprite_info(sprite);
  if (!info) return false;
  SpriteGfx* g = gfx_of(sprite);
  if (is_sparse(*g, *info)) {
    upload_sparse_frame(*g, *info, wrap_frame(frame, info->frames));
  } else if (g->pages.empty()) {
    with_pixels(sprite);
    make_sheet(*g, *info);
    drop_pixels(*g);
  }
  if (g->cells.empty()) return false;
  const Cell& cell = g->cells[static_cast<size_t>(wrap_frame(frame, static_cast<int>(g->cells.size())))];
  out.tex = g->pages[static_cast<size_t>(cell.page)];
  out.u0 = cell.u0, out.v0 = cell.v0, out.u1 = cell.u1, out.v1 = cell.v1;
  out.w = info->width;
  out.h = info->height;
  out.sprite = sprite;
  out.frame = wrap_frame(frame, static_cast<int>(g->cells.size()));
  if (is_cropped(cell)) {
    out.cx0 = cell.x0, out.cy0 = cell.y0, out.cx1 = cell.x1, out.cy1 = cell.y1;
    out.zu = cell.zu, out.zv = cell.zv;
  } else {
    out.cx0 = out.cy0 = 0, out.cx1 = out.w, out.cy1 = out.h;
  }
  out.xorig = info->xorigin;
  out.yorig = info->yorigin;
  out.opaque = cell.opaque;
  out.clear = cell.clear;
  out.name = info->name.c_str();
  out.shown = cell.shown.empty() ? nullptr : &cell.shown;
  return true;
}

uint32_t sprite_frame_texture(int sprite, int frame) {
  const SpriteInfo* info = sprite_info(sprite);
  if (!info || !core().drawing) return 0;
  if (info->frames == 1 && !is_sparse(*gfx_of(sprite), *info)) {
    // The sheet's page when it holds the whole frame.
    SpriteFrameRef ref;
    if (!sprite_frame_for_draw(sprite, 0, ref)) return 0;
    if (!frame_is_cropped(ref)) return ref.tex;
  }
  // A frame of its own is made from the frame's pixels, which stay for the next one.
  SpriteGfx* g = pixels_to_read(sprite);
  int n = static_cast<int>(g->frames.size());
  if (n == 0) return 0;
  int f = wrap_frame(frame, n);
  if (g->frame_tex.size() < static_cast<size_t>(n)) g->frame_tex.resize(static_cast<size_t>(n), 0);
  uint32_t& t = g->frame_tex[static_cast<size_t>(f)];
  if (!t) t = upload(g->frames[static_cast<size_t>(f)]);
  return t;
}

int sprite_from_frames(const std::string& name, std::vector<Image> frames, double xorig, double yorig) {
  return make_sprite(name, std::move(frames), xorig, yorig);
}

const std::vector<Image>* sprite_pixels(int sprite) {
  SpriteGfx* g = pixels_to_read(sprite);
  return g ? &g->frames : nullptr;
}

void sprites_release_gpu() {
  for (SpriteGfx& g : store()) {
    forget_job(g);
    release_gpu(g);
  }
  texture_bytes().clear();
  stop_picture_worker();
}

size_t sprite_texture_bytes() {
  size_t total = 0;
  for (const auto& [tex, bytes] : texture_bytes()) total += bytes;
  return total;
}

void set_owner_colour_hook(std::function<int(int owner)> hook) {
  owner_hook() = std::move(hook);
}

void forget_sprite_pixels() {
  for (SpriteGfx& g : store()) {
    if (g.own_pixels) continue;
    forget_job(g);
    release_gpu(g);
    g.frames.clear();
    g.has_pixels = false;
    g.keep_pixels = false;
    g.sparse = -1;
  }
}

}  // namespace gfx

const gfx::Image* sprite_frame_pixels(int sprite, double frame) {
  const std::vector<Image>* frames = sprite_pixels(sprite);
  if (!frames || frames->empty()) return nullptr;
  return &(*frames)[static_cast<size_t>(wrap_frame(frame, static_cast<int>(frames->size())))];
}

int sprite_add(const std::string& file, int frames, double xorig, double yorig) {
  frames = std::max(1, frames);
  std::string err;
  auto img = load_image_file(file, err);
  if (!img) {
    show_debug_message("sprite_add: " + err);
    return fallback_sprite(file, frames);
  }
  if (img->w < frames) {
    show_debug_message("sprite_add: \"" + file + "\" is too narrow for " + std::to_string(frames) +
                       " frames");
    return fallback_sprite(file, frames);
  }
  int fw = img->w / frames;
  std::vector<Image> list;
  for (int f = 0; f < frames; ++f) list.push_back(img->crop(f * fw, 0, fw, img->h));
  return make_sprite(std::filesystem::path(file).stem().string(), std::move(list), xorig, yorig);
}

int sprite_create_from_images(const std::string& name, std::vector<Image> frames, double xorig,
                              double yorig) {
  for (Image& f : frames)
    if (f.w != frames[0].w || f.h != frames[0].h) f = f.resized(frames[0].w, frames[0].h);
  return make_sprite(name, std::move(frames), xorig, yorig);
}

int sprite_duplicate(int sprite) {
  const SpriteInfo* info = sprite_info(sprite);
  if (!info) return -1;
  SpriteInfo copy = *info;
  std::vector<Image> frames = copy_of_pixels(sprite);
  copy.dynamic = true;
  int id = sprites::add(copy);
  SpriteGfx* g = gfx_of(id);
  g->frames = std::move(frames);
  g->has_pixels = true;
  g->own_pixels = true;
  return id;
}

bool sprite_append_images(int into, std::vector<Image> frames) {
  SpriteInfo* dst = sprites::info_mut(into);
  if (!dst || !dst->dynamic) {
    show_debug_message("sprite_append_images: needs a run-time sprite to add to");
    return false;
  }
  SpriteGfx* g = with_pixels(into);
  release_gpu(*g);
  for (Image& f : frames)
    g->frames.push_back(f.w == dst->width && f.h == dst->height ? std::move(f)
                                                                : f.resized(dst->width, dst->height));
  g->own_pixels = true;
  dst->frames = static_cast<int>(g->frames.size());
  return true;
}

bool sprite_merge(int into, int from) {
  SpriteInfo* dst = sprites::info_mut(into);
  if (!dst || !dst->dynamic || !sprite_info(from)) {
    show_debug_message("sprite_merge: needs a run-time sprite to add to and a sprite to take from");
    return false;
  }
  std::vector<Image> add = copy_of_pixels(from);  // copied first: the store may grow
  SpriteGfx* g = with_pixels(into);
  release_gpu(*g);
  for (const Image& f : add)
    g->frames.push_back(f.w == dst->width && f.h == dst->height ? f : f.resized(dst->width, dst->height));
  g->own_pixels = true;
  dst->frames = static_cast<int>(g->frames.size());
  return true;
}

int sprite_create_from_surface(int surf, int x, int y, int w, int h, bool removeback, bool smooth,
                               double xorig, double yorig) {
  int sw = surface_get_width(surf), sh = surface_get_height(surf);
  if (sw <= 0) {
    show_debug_message("sprite_create_from_surface: surface " + std::to_string(surf) + " does not exist");
    return -1;
  }
  x = std::clamp(x, 0, sw - 1);
  y = std::clamp(y, 0, sh - 1);
  w = std::clamp(w, 1, sw - x);
  h = std::clamp(h, 1, sh - y);
  Image img = blank_or_read(surf, x, y, w, h);
  if (removeback) remove_back(img, smooth);
  std::vector<Image> frames;
  frames.push_back(std::move(img));
  return make_sprite("from surface", std::move(frames), xorig, yorig);
}

bool sprite_add_from_surface(int sprite, int surf, int x, int y, int w, int h, bool removeback, bool smooth) {
  int tmp = sprite_create_from_surface(surf, x, y, w, h, removeback, smooth, 0, 0);
  if (tmp < 0) return false;
  bool ok = sprite_merge(sprite, tmp);
  sprite_delete(tmp);
  return ok;
}

int sprite_create_from_screen(int x, int y, int w, int h, bool removeback, bool smooth, double xorig,
                              double yorig) {
  Core& c = core();
  w = std::max(1, w);
  h = std::max(1, h);
  Image img(w, h);
  if (c.drawing) {
    flush();
    const platform::Viewport& vp = platform::viewport();
    int px = vp.x + x * vp.w / 640, py = vp.y + y * vp.h / 360;
    int pw = std::max(1, w * vp.w / 640), ph = std::max(1, h * vp.h / 360);
    Image shot = c.be->read_pixels(0, px, py, pw, ph);
    img = shot.resized(w, h);
    for (uint32_t& p : img.px) p |= 0xFF000000u;
  }
  if (removeback) remove_back(img, smooth);
  std::vector<Image> frames;
  frames.push_back(std::move(img));
  return make_sprite("from screen", std::move(frames), xorig, yorig);
}

bool sprite_delete(int sprite) {
  const SpriteInfo* info = sprite_info(sprite);
  if (!info || !info->dynamic) return false;
  if (SpriteGfx* g = gfx_of(sprite)) {
    release_gpu(*g);
    *g = SpriteGfx{};
  }
  return sprites::remove(sprite);
}

void sprite_set_generated_art(const std::string& name,
                              std::function<std::vector<Image>(const SpriteInfo&)> make) {
  generated_art()[name] = std::move(make);
  // Pictures made before the maker was known are made again on their next use.
  for (int id = 0; id < sprites::count(); ++id) {
    const SpriteInfo* info = sprite_info(id);
    if (!info || info->name != name) continue;
    SpriteGfx* g = gfx_of(id);
    if (g->own_pixels) continue;
    forget_job(*g);
    release_gpu(*g);
    g->frames.clear();
    g->has_pixels = false;
    g->sparse = -1;
  }
}

void sprite_set_offset(int sprite, double xorig, double yorig) {
  if (SpriteInfo* info = sprites::info_mut(sprite)) {
    info->xorigin = xorig;
    info->yorigin = yorig;
  }
}

std::vector<std::string> sprite_generated_art_names() {
  std::vector<std::string> out;
  for (const auto& [name, make] : generated_art()) out.push_back(name);
  std::sort(out.begin(), out.end());
  return out;
}

std::vector<Image> sprite_make_generated_art(const SpriteInfo& info) {
  auto it = generated_art().find(info.name);
  return it == generated_art().end() ? std::vector<Image>{} : it->second(info);
}

namespace {

// The sprites of a texture group whose sheets are still to be uploaded (a sparse sheet's frames come
// on their first draw); false for an unknown group.
std::function<bool(int)>& owner_filter() {
  static std::function<bool(int)> f;
  return f;
}

bool group_to_upload(const std::string& group, std::vector<int>& out) {
  bool any = false;
  for (int id = 0; id < sprites::count(); ++id) {
    const SpriteInfo* info = sprite_info(id);
    if (!info || info->texture_group != group) continue;
    any = true;
    if (info->only_while_owner_acts && owner_filter() && !owner_filter()(info->owner)) continue;
    SpriteGfx* g = gfx_of(id);
    if (g->pages.empty() && !is_sparse(*g, *info)) out.push_back(id);
  }
  return any;
}

// Uploads the sheet of a sprite and drops its CPU copy.
void upload_sheet(int id) {
  SpriteGfx* g = with_pixels(id);
  make_sheet(*g, *sprite_info(id));
  drop_pixels(*g);
}

}  // namespace

bool texturegroup_load(const std::string& group) {
  std::vector<int> ids;
  bool any = group_to_upload(group, ids);
  if (!core().drawing || ids.empty()) return any;
  pictures_going_up(true);
  for (int id : ids) upload_sheet(id);
  pictures_going_up(false);
  return any;
}

bool texturegroup_load_within(const std::string& group, double budget_ms) {
  std::vector<int> ids;
  if (!core().drawing || !group_to_upload(group, ids) || ids.empty()) return true;
  pictures_going_up(true);
  auto start = std::chrono::steady_clock::now();
  auto spent = [&] {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
  };
  // What is on the CPU already, or made by the worker, goes up while the budget lasts.
  std::vector<int> left;
  for (int id : ids) {
    SpriteGfx* g = gfx_of(id);
    bool ready = g->job ? pictures_ready(*g->job) : g->has_pixels;
    if (ready && spent() < budget_ms)
      upload_sheet(id);
    else
      left.push_back(id);
  }
  // The worker keeps a bounded lead of made pictures waiting for their upload, so that a group never
  // sits on the CPU whole beside its textures.
  size_t ahead = 0;
  for (int id : left) {
    SpriteGfx* g = gfx_of(id);
    if (!g->has_pixels && !g->job) {
      if (ahead >= kMadeAheadBytes) continue;
      g->job = make_pictures_later(maker_for(*sprite_info(id)));
    }
    ahead += sheet_bytes(*sprite_info(id));
  }
  if (left.empty()) pictures_going_up(false);
  return left.empty();
}

void texturegroup_set_owner_filter(std::function<bool(int owner)> may_act) {
  owner_filter() = std::move(may_act);
}

bool texturegroup_unload(const std::string& group) {
  bool any = false;
  for (int id = 0; id < sprites::count(); ++id) {
    const SpriteInfo* info = sprite_info(id);
    if (!info || info->texture_group != group) continue;
    any = true;
    if (SpriteGfx* g = gfx_of(id)) release_gpu(*g);
  }
  return any;
}

}  // namespace rt
