// Counters of the drawing back end, per frame: what the tests and benchmarks read to hold the batching
// to its promise (one draw call per change of texture or state).
#pragma once

#include <string>
#include <vector>

namespace rt::gfx {

struct Stats {
  long draw_calls = 0;  // draw calls sent to the GPU
  long vertices = 0;
  long texture_changes = 0;  // changes of the base texture between drawing calls
  long state_changes = 0;    // other changes that end a batch (blend, shader, matrices, target...)
  long target_changes = 0;
  long flushes_empty = 0;  // state changes with nothing pending (cost nothing)
  // With timing on: CPU time of this thread spent inside the driver's draw calls. A software rasteriser
  // runs its vertex and triangle-setup stages there, so this is GPU work done by the CPU.
  double driver_draw_ms = 0;
};

// The counters of the last finished frame, and of the frame so far.
const Stats& last_frame_stats();
const Stats& current_stats();
void reset_current_stats();
// Sends the pending batch to the GPU now (for counting and timing).
void flush_pending();
// Waits until the GPU has finished every command sent (timing only).
void finish_gpu();
// Benchmarks: time the driver's draw calls (driver_draw_ms); or build every batch and send none, to
// time the drawing front end alone.
void set_timing(bool on);
void set_discard_draws(bool on);
// CPU time of the calling thread, in milliseconds (declared with the back ends).
double thread_cpu_ms();
// CPU time of the whole process (every thread, a software rasteriser's own among them), in milliseconds.
double process_cpu_ms();

// One piece of GPU work of a frame as the pass trace times it: the GPU is finished before and after it,
// so its time includes the fill (a software rasteriser's whole cost of that pass).
struct PassCost {
  std::string what;  // "draw", "clear", "copy" or "present"
  std::string target, shader;
  std::string texture;  // the base texture's size
  std::string label;    // the sprite whose quad began the batch ("" for other work)
  long vertices = 0;
  float x0 = 0, y0 = 0, x1 = 0, y1 = 0;  // the box of a draw's vertices on its target
  bool blended = false;
  double ms = 0;  // wall time with the GPU finished
};
// Benchmarks: traces every piece of GPU work with its time (slow: the GPU is waited for each time).
void set_pass_trace(bool on);
// The trace of the last finished frame.
const std::vector<PassCost>& last_frame_passes();

}  // namespace rt::gfx
