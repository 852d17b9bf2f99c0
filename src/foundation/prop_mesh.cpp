// The transient prop mesh.
#include "foundation/prop_mesh.h"

#include "foundation/block_script.h"
#include "runtime/gfx/shader.h"
#include "runtime/gfx/vertex.h"

namespace game {

// Gathers faces into one vertex buffer opened on construction: quad and triangle append corners
// through put until submit_texture draws and deletes the buffer, after which further faces and
// submits do nothing.
PropMesh::PropMesh() : buffer_(rt::vertex_create_buffer()), fill_(rt::vertex_data_used()) {
  rt::vertex_begin(buffer_, global::VertexFormat);
}

PropMesh::~PropMesh() {
  // A mesh that was never submitted still owns its buffer here.
  if (buffer_ >= 0) rt::vertex_delete_buffer(buffer_);
}

void PropMesh::put(const MeshPoint& p) {
  vertex_set_point(buffer_, p.x, p.y, p.z, p.u, p.v);
}

void PropMesh::quad(const MeshPoint& a, const MeshPoint& b, const MeshPoint& c, const MeshPoint& d) {
  if (!filling()) return;
  for (const MeshPoint* p : {&a, &b, &c, &b, &c, &d}) put(*p);
}

void PropMesh::triangle(const MeshPoint& a, const MeshPoint& b, const MeshPoint& c) {
  if (!filling()) return;
  for (const MeshPoint* p : {&a, &b, &c}) put(*p);
}

void PropMesh::submit(int sprite) {
  submit_texture(rt::sprite_get_texture(sprite, 0));
}

void PropMesh::submit_texture(rt::Texture tex) {
  if (buffer_ < 0) return;
  rt::vertex_end(buffer_);
  rt::vertex_submit(buffer_, rt::pr_trianglelist, tex);
  rt::vertex_delete_buffer(buffer_);
  // Marks the buffer as gone, so the destructor does not delete it a second time.
  buffer_ = -1;
}

}  // namespace game
