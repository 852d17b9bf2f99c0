// The null back end: handles and sizes for surfaces and textures, no pixels. Headless runs use it, so
// every drawing call keeps its state and costs next to nothing.
#include <unordered_map>

#include "runtime/gfx/backend.h"

namespace rt::gfx {

namespace {

// Answers the drawing interface with bookkeeping alone: it hands out ids and remembers the size
// and depth flag of each live target. Textures and targets draw their ids from one counter, which
// is what lets a target's id double as its texture's id without clashing with a created texture.
// Drawing, clearing, copying and presenting leave this state untouched.
class NullBackend final : public Backend {
 public:
  bool draws() const override { return false; }
  int max_texture_size() const override { return 8192; }
  uint32_t texture_create(const Image&) override { return next_++; }
  void texture_destroy(uint32_t) override {}
  uint32_t target_create(int w, int h, bool depth) override {
    uint32_t id = next_++;
    targets_[id] = Target{w, h, depth};
    return id;
  }
  void target_destroy(uint32_t t) override { targets_.erase(t); }
  // An unknown or destroyed target gives 0, which the counter does not hand out at the start
  // because it begins at 1.
  uint32_t target_texture(uint32_t t) override { return targets_.count(t) ? t : 0; }
  void target_add_depth(uint32_t t) override {
    if (auto it = targets_.find(t); it != targets_.end()) it->second.depth = true;
  }
  bool target_has_depth(uint32_t t) const override {
    auto it = targets_.find(t);
    return it != targets_.end() && it->second.depth;
  }
  void bind_target(uint32_t, int, int, int, int) override {}
  void clear(float, float, float, float, bool) override {}
  void draw(const DrawState&, const ShaderDef&, Prim, const Vertex*, size_t) override {}
  // The image has the requested size, but its contents do not reflect anything drawn.
  Image read_pixels(uint32_t, int, int, int w, int h) override { return Image(w, h); }
  void copy(uint32_t, int, int, int, int, uint32_t, int, int) override {}
  bool shader_ok(const ShaderDef&, std::string&) override { return true; }
  void screen_size(int& w, int& h) override { w = 640, h = 360; }
  void begin_frame() override {}
  void present() override {}
  void finish() override {}

 private:
  struct Target {
    int w, h;
    bool depth;
  };
  uint32_t next_ = 1;
  std::unordered_map<uint32_t, Target> targets_;
};

}  // namespace

std::unique_ptr<Backend> make_null_backend() {
  return std::make_unique<NullBackend>();
}

}  // namespace rt::gfx
