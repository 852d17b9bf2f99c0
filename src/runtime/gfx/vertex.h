// Vertex formats and vertex buffers for 3D drawing: buffers are built on the CPU (position, texture
// coordinate, colour), submitted as primitives with one texture through the current shader, matrices,
// depth switches and texture repeat, and are cheap enough to build and delete hundreds of times a frame.
// There is no face culling. Without a GPU the buffers fill and submit as usual and nothing is drawn.
#pragma once

#include <cstdint>
#include <vector>

#include "runtime/gfx/draw.h"

namespace rt {

// A format lists which elements each vertex carries, in order; the same list gives the same format.
void vertex_format_begin();
void vertex_format_add_position_3d();
void vertex_format_add_position();  // 2D: z is 0
void vertex_format_add_texcoord();
void vertex_format_add_colour();
int vertex_format_end();

int vertex_create_buffer();
// Starts filling a buffer (what it held is dropped).
void vertex_begin(int buffer, int format);
// A position starts a new vertex (texture coordinate 0, 0 and white at full alpha until set).
void vertex_position_3d(int buffer, double x, double y, double z);
void vertex_position(int buffer, double x, double y);
// These set the vertex started last.
void vertex_texcoord(int buffer, double u, double v);
void vertex_colour(int buffer, int colour, double alpha);
void vertex_end(int buffer);
// Draws the buffer as primitives (pr_trianglelist...) with a texture (kNoTexture: plain white).
void vertex_submit(int buffer, int kind, Texture tex);
void vertex_delete_buffer(int buffer);
int vertex_get_number(int buffer);  // vertices in the buffer
bool vertex_buffer_exists(int buffer);
// Whether submitted vertices go anywhere: to the GPU, or to a test's record of submits. Headless runs
// say no, and a draw handler may then skip working its vertices out (its state calls still run).
bool vertex_data_used();

namespace gfx {

// One vertex as a buffer holds it.
struct BufferVertex {
  double x, y, z, u, v;
  int colour;
  double alpha;
};

// Test aid: while on, every vertex_submit is kept (its primitive kind, texture, vertices and the shader
// current at the submit, -1 for the default), with or without a GPU.
struct SubmitRecord {
  int kind;
  Texture tex;
  std::vector<BufferVertex> vertices;
  int shader = -1;
};
void record_submits(bool on);
const std::vector<SubmitRecord>& recorded_submits();
void clear_recorded_submits();

}  // namespace gfx

}  // namespace rt
