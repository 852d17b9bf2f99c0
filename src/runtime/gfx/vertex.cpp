// Vertex formats and buffers: plain CPU arrays reused through a free list, sent into the drawing batch
// on submit (so buffers with the same texture share a draw call).
#include "runtime/gfx/vertex.h"

#include <algorithm>

#include "runtime/gfx/core.h"
#include "runtime/gfx/shader.h"
#include "runtime/log.h"

namespace rt {

using namespace gfx;

namespace {

// Vertices are gathered in CPU arrays that live in one function-local store and are addressed by
// integer id. A caller creates a buffer, begins it with a format, pushes positions, sets the
// texture coordinate or colour of the newest vertex, and submits the result to the drawing batch,
// the record list or both. Submitting leaves the contents in place, so a filled buffer can be
// submitted again until it is begun anew or deleted. An id that is not live produces a limited
// number of warnings and the call has no other effect.
enum Element { kPos3, kPos2, kTex, kColour };

struct Buffer {
  bool live = false;
  int format = -1;
  std::vector<Vertex> v;
};

struct Store {
  std::vector<std::vector<int>> formats;
  std::vector<int> building;
  std::vector<Buffer> buffers;
  std::vector<int> free_ids;
  bool recording = false;
  std::vector<SubmitRecord> records;
  int warnings = 0;
};

Store& store() {
  static Store s;
  return s;
}

// The counter is shared with last_vertex, so both kinds of warning together print at most five
// messages and a bad id used every frame cannot flood the log.
[[gnu::noinline]] void warn_missing(int id) {
  Store& s = store();
  if (s.warnings++ < 5) show_debug_message("vertex buffer " + std::to_string(id) + " does not exist");
}

// Every vertex call looks its buffer up: the common case stays small enough to inline.
inline Buffer* buffer(int id) {
  Store& s = store();
  // The range is tested before the live flag is read, so a negative id or one past the end never
  // indexes the vector.
  if (id < 0 || id >= static_cast<int>(s.buffers.size()) || !s.buffers[static_cast<size_t>(id)].live) {
    warn_missing(id);
    return nullptr;
  }
  // This points into a vector that vertex_create_buffer may grow, so it must not be kept across a
  // create.
  return &s.buffers[static_cast<size_t>(id)];
}

Vertex* last_vertex(int id, const char* what) {
  Buffer* b = buffer(id);
  if (!b) return nullptr;
  if (b->v.empty()) {
    Store& s = store();
    if (s.warnings++ < 5) show_debug_message(std::string(what) + " before the vertex's position");
    return nullptr;
  }
  return &b->v.back();
}

}  // namespace

void vertex_format_begin() {
  store().building.clear();
}
void vertex_format_add_position_3d() {
  store().building.push_back(kPos3);
}
void vertex_format_add_position() {
  store().building.push_back(kPos2);
}
void vertex_format_add_texcoord() {
  store().building.push_back(kTex);
}
void vertex_format_add_colour() {
  store().building.push_back(kColour);
}

// The list is compared element by element, so the same elements in another order make another
// format. The id is the position in formats, which means entries must not be removed or reordered.
int vertex_format_end() {
  Store& s = store();
  auto it = std::find(s.formats.begin(), s.formats.end(), s.building);
  if (it != s.formats.end()) return static_cast<int>(it - s.formats.begin());
  s.formats.push_back(s.building);
  return static_cast<int>(s.formats.size()) - 1;
}

int vertex_create_buffer() {
  Store& s = store();
  int id;
  // The id freed last is reused first: after deleting 3 and then 7, the next create returns 7.
  if (!s.free_ids.empty()) {
    id = s.free_ids.back();
    s.free_ids.pop_back();
  } else {
    id = static_cast<int>(s.buffers.size());
    s.buffers.emplace_back();
  }
  Buffer& b = s.buffers[static_cast<size_t>(id)];
  b.live = true;
  b.format = -1;
  b.v.clear();
  return id;
}

void vertex_begin(int id, int format) {
  if (Buffer* b = buffer(id)) {
    b->format = format;
    b->v.clear();
  }
}

void vertex_position_3d(int id, double x, double y, double z) {
  if (Buffer* b = buffer(id))
    b->v.push_back(
        Vertex{static_cast<float>(x), static_cast<float>(y), static_cast<float>(z), 0, 0, 0xFFFFFFFFu});
}

void vertex_position(int id, double x, double y) {
  vertex_position_3d(id, x, y, 0);
}

void vertex_texcoord(int id, double u, double v) {
  if (Vertex* p = last_vertex(id, "vertex_texcoord")) {
    p->u = static_cast<float>(u);
    p->v = static_cast<float>(v);
  }
}

void vertex_colour(int id, int colour, double alpha) {
  if (Vertex* p = last_vertex(id, "vertex_colour")) p->colour = pack(colour, alpha);
}

// Vertices are complete as soon as they are pushed, so the lookup is made just for its warning.
void vertex_end(int id) {
  buffer(id);
}

void vertex_submit(int id, int kind, Texture tex) {
  Buffer* b = buffer(id);
  if (!b) return;
  Store& s = store();
  // Recording comes before the drawing test, so a run that draws nothing still keeps its submits,
  // those of empty buffers included.
  if (s.recording) {
    SubmitRecord r{kind, tex, {}, shader_current()};
    r.vertices.reserve(b->v.size());
    // The packed colour is split again: the low 24 bits are the colour and the top byte is alpha,
    // so 0xFFFFFFFF gives 0xFFFFFF and 255 / 255 = 1.0.
    for (const Vertex& v : b->v)
      r.vertices.push_back(BufferVertex{v.x, v.y, v.z, v.u, v.v, static_cast<int>(v.colour & 0xFFFFFF),
                                        static_cast<double>(v.colour >> 24) / 255.0});
    s.records.push_back(std::move(r));
  }
  if (!core().drawing || b->v.empty()) return;
  uint32_t handle = 0;
  if (tex != kNoTexture) {
    int w = 0, h = 0;
    if (!resolve_texture(tex, handle, w, h)) return;  // a texture that is gone draws nothing
  }
  // The flag applies to this submit alone and is cleared right after it, so that later drawing
  // does not inherit it.
  core().next_quad_opaque = tex != kNoTexture && texture_is_opaque(tex);
  submit_primitive(kind, handle, b->v.data(), b->v.size());
  core().next_quad_opaque = false;
}

void vertex_delete_buffer(int id) {
  Buffer* b = buffer(id);
  if (!b) return;
  b->live = false;
  b->v.clear();
  // A second delete of the same id stops at the live test above, so an id cannot enter the free
  // list twice.
  store().free_ids.push_back(id);
}

int vertex_get_number(int id) {
  Buffer* b = buffer(id);
  return b ? static_cast<int>(b->v.size()) : 0;
}

bool vertex_buffer_exists(int id) {
  Store& s = store();
  return id >= 0 && id < static_cast<int>(s.buffers.size()) && s.buffers[static_cast<size_t>(id)].live;
}

bool vertex_data_used() {
  return core().drawing || store().recording;
}

namespace gfx {

// Switching recording off keeps what was recorded; clear_recorded_submits is what empties it.
void record_submits(bool on) {
  store().recording = on;
}
const std::vector<SubmitRecord>& recorded_submits() {
  return store().records;
}
void clear_recorded_submits() {
  store().records.clear();
}

}  // namespace gfx

}  // namespace rt
