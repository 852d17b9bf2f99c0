// The roster's placeholder figures and shapes, and the camera sheets painted from their table.
#include "roster/art/roster_figures.h"

#include <algorithm>
#include <set>

#include "foundation/tables.h"
#include "roster/animatronic_table.h"
#include "runtime/gfx/builtin_font.h"
#include "runtime/gfx/canvas.h"
#include "runtime/gfx/placeholder.h"
#include "runtime/gfx/sprite_registry.h"

namespace game {

namespace {

using rt::gfx::Image;
using namespace rt::gfx::paint;

constexpr const char* kCameraArtPath = "src/roster/data/camera_art.json";

struct CameraFigure {
  std::string sprite;
  int frame = 0;
  int owner = 0;
  std::string caption;
  ArtBox box;
};

// The rows sit in a function-local static, so the first caller reads the file and later callers
// share the result. load_camera_art exists to make that first call.
tables::Registry<CameraFigure>& camera_figures() {
  static tables::Registry<CameraFigure> table =
      tables::load_rows<CameraFigure>(kCameraArtPath, [](tables::Row& row) {
        CameraFigure f;
        f.sprite = row.text("sprite");
        f.frame = row.integer("frame", 0, 999);
        // The position of the name in anim::kIdNames serves as the ID; the clamp keeps a negative
        // result out of the lookups.
        f.owner = std::max(0, row.one_of("owner", tables::names_of(anim::kIdNames), 0));
        f.caption = row.text("caption");
        std::vector<double> box = row.numbers("box");
        // Equal corners pass, since corners are inclusive and such a box is one pixel wide or
        // high. A rejected box is reported and f.box keeps its zeros.
        if (box.size() != 4 || box[0] > box[2] || box[1] > box[3])
          row.problem("box", "four numbers x0, y0, x1, y1 with x0 <= x1 and y0 <= y1");
        else
          f.box = {static_cast<int>(box[0]), static_cast<int>(box[1]), static_cast<int>(box[2]),
                   static_cast<int>(box[3])};
        return f;
      });
  return table;
}

struct FramePainter {
  std::string sprite;
  std::vector<int> frames;
  CameraFramePainter paint;
};
std::vector<FramePainter>& frame_painters() {
  static std::vector<FramePainter> painters;
  return painters;
}

int colour_of(int id) {
  const AnimatronicRow* row = animatronic_row(id);
  return row ? row->colour : 0x808080;
}

// The label's text scale: large enough to read on a camera picture, small enough to fit the box.
int label_scale(const std::string& text, int width) {
  // In a box 120 wide, text of 240 pixels at scale 2 still gets scale 2, while 241 pixels drops to
  // 1; a box under 120 gets 1 whatever the text.
  return width >= 120 && rt::gfx::builtin_font::text_width(text, 2) <= width * 2 ? 2 : 1;
}

}  // namespace

int roster_colour(int id) {
  return colour_of(id);
}

std::string roster_label(int id, const std::string& caption) {
  std::string name = animatronic_table_name(id);
  return caption.empty() ? name : name + " - " + caption;
}

void paint_roster_figure(Image& img, const ArtBox& box, int id, const std::string& caption) {
  // Inclusive corners need the + 1: x0 10 and x1 19 make 10 pixels. An inverted box draws nothing,
  // not even the label.
  int w = box.x1 - box.x0 + 1, h = box.y1 - box.y0 + 1;
  if (w <= 0 || h <= 0) return;
  int colour = colour_of(id);
  // draw_figure takes no box, so the figure is painted on a clear image of the box's size and then
  // blended into place.
  Image figure(w, h, 0);
  rt::gfx::draw_figure(figure, rt::gfx::rgba(colour), rt::gfx::rgba(scale_colour(colour, 0.35)));
  img.blend(figure, box.x0, box.y0);
  // The name and caption under the head, where the figure is widest; text may run past a narrow figure.
  std::string text = roster_label(id, caption);
  int scale = label_scale(text, w);
  Canvas c{img};
  // Multiplying before dividing keeps the integer result: y0 20 with h 100 puts the text at 60.
  c.text_outlined_centred((box.x0 + box.x1) / 2, box.y0 + h * 2 / 5, text, 0xFFFFFF, scale);
}

void paint_roster_shape(Image& img, const ArtBox& box, int id, const std::string& label) {
  int w = box.x1 - box.x0 + 1, h = box.y1 - box.y0 + 1;
  if (w <= 0 || h <= 0) return;
  int colour = colour_of(id);
  Pen pen{img};
  double r = std::min(w, h) / 4.0;
  pen.box(box.x0, box.y0, box.x1 + 1, box.y1 + 1, r, scale_colour(colour, 0.35));
  // The far edges passed here lie one past the last pixel, so corners 0 to 9 give an outer box 0
  // to 10 and an inner one 2 to 8, a rim of 2 pixels. At a side of 4 or less the inner box would
  // have no area, so the shape stays dark.
  if (w > 4 && h > 4) pen.box(box.x0 + 2, box.y0 + 2, box.x1 - 1, box.y1 - 1, std::max(0.0, r - 2), colour);
  Canvas c{img};
  int th = rt::gfx::builtin_font::text_height(1);
  c.text_outlined_centred((box.x0 + box.x1) / 2, (box.y0 + box.y1 - th) / 2, label, 0xFFFFFF, 1);
}

std::vector<std::string> camera_art_names() {
  // The set merges sheets named by several rows or painters and returns them in sorted order.
  std::set<std::string> names;
  for (const CameraFigure& f : camera_figures().records()) names.insert(f.sprite);
  for (const FramePainter& p : frame_painters()) names.insert(p.sprite);
  return {names.begin(), names.end()};
}

std::vector<Image> make_camera_art(const rt::SpriteInfo& sprite) {
  std::vector<Image> frames;
  for (int i = 0; i < sprite.frames; ++i) frames.emplace_back(sprite.width, sprite.height, 0);
  // Rows are drawn in table order, so a later row for the same frame lands over an earlier one. A
  // row whose frame the sheet does not have is skipped.
  for (const CameraFigure& f : camera_figures().records())
    if (f.sprite == sprite.name && f.frame < sprite.frames)
      paint_roster_figure(frames[static_cast<size_t>(f.frame)], f.box, f.owner, f.caption);
  // Painters run last, in the order they were added. Their frame numbers come straight from the
  // caller, so both ends are checked before indexing.
  for (const FramePainter& p : frame_painters())
    if (p.sprite == sprite.name)
      for (int f : p.frames)
        if (f >= 0 && f < sprite.frames) p.paint(frames[static_cast<size_t>(f)], f);
  return frames;
}

void add_camera_frame_painter(const std::string& sprite, const std::vector<int>& frames,
                              CameraFramePainter paint) {
  // Nothing is merged here: a painter added twice for a frame runs twice on it.
  frame_painters().push_back(FramePainter{sprite, frames, std::move(paint)});
}

void load_camera_art() {
  camera_figures();
}

void register_roster_art() {
  ArtBook book;
  // Names are collected at this call, so a sheet known only through a painter must have that
  // painter added first, or it gets no entry in the book.
  for (const std::string& name : camera_art_names()) book[name] = make_camera_art;
  use_as_generated_art(book);
}

}  // namespace game
