// Hooks on named layers in the normal draw pass: they wrap the layer's instances in the draw event and
// nothing else, each unbroken run of them once, skip a frame where none of them draws, and go with the
// room. And the runtime's fog shader on the GPU, whose start may lie behind the eye.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "gfx_fixture.h"
#include "runtime/gfx/fog_shader.h"
#include "runtime/gfx/matrix.h"
#include "runtime/gfx/shader.h"
#include "runtime/harness.h"
#include "runtime/log.h"
#include "runtime/room.h"
#include "runtime/world.h"

namespace {

std::vector<std::string>& trace() {
  static std::vector<std::string> t;
  return t;
}

// Notes every draw-family event it gets.
class oHookNote : public rt::Instance {
  NG_OBJECT(oHookNote, rt::Instance)
  std::string tag;
  NG_FIELDS(tag)
  void on_pre_draw() override { trace().push_back("pre " + tag); }
  void on_draw_begin() override { trace().push_back("begin " + tag); }
  void on_draw() override { trace().push_back(tag); }
  void on_draw_end() override { trace().push_back("end " + tag); }
  void on_post_draw() override { trace().push_back("post " + tag); }
  void on_gui() override { trace().push_back("gui " + tag); }
};

const rt::GameBoot& boot() {
  static const rt::GameBoot b{[] { rt::register_type<oHookNote>(); }, [] {}};
  return b;
}

// Far (depth 100), Fogged (50) and Near (0), one note on Far and Near, two on Fogged.
void define_room() {
  rt::RoomDef def;
  def.name = "HookRoom";
  def.layers = {rt::RoomLayer{-1, "Far", 100, true}, rt::RoomLayer{-1, "Fogged", 50, true},
                rt::RoomLayer{-1, "Near", 0, true}};
  for (auto [tag, layer] : {std::pair{"far", "Far"}, {"fog1", "Fogged"}, {"fog2", "Fogged"}, {"near", "Near"}}) {
    rt::PlacedInstance p;
    p.type = "oHookNote";
    p.layer = layer;
    p.fields["tag"] = rt::Value(std::string(tag));
    def.instances.push_back(p);
  }
  rt::rooms::define(def);
}

class LayerDrawHooks : public ::testing::Test {
 protected:
  void SetUp() override {
    define_room();
    ASSERT_TRUE(h.boot()) << h.error();
    h.goto_room("HookRoom");
    h.run(1);
    ASSERT_EQ(h.room(), "HookRoom");
  }
  void hook(const std::string& layer) {
    ASSERT_TRUE(rt::layer_set_draw_hooks(
        layer, [layer] { trace().push_back("[" + layer); }, [layer] { trace().push_back(layer + "]"); }));
  }
  // One frame's trace.
  std::vector<std::string> frame() {
    trace().clear();
    h.run(1);
    return trace();
  }
  static std::vector<std::string> between(const std::vector<std::string>& t, const std::string& from,
                                          const std::string& to) {
    auto a = std::find(t.begin(), t.end(), from), b = std::find(t.begin(), t.end(), to);
    if (a == t.end() || b == t.end() || b < a) return {"(not found)"};
    return {a, b + 1};
  }
  rt::Harness h{boot()};
};

TEST_F(LayerDrawHooks, WrapTheLayersInstancesInTheDrawEventAndNoOtherPass) {
  hook("Fogged");
  const auto t = frame();
  EXPECT_EQ(between(t, "far", "near"), (std::vector<std::string>{"far", "[Fogged", "fog1", "fog2", "Fogged]", "near"}));
  EXPECT_EQ(std::count(t.begin(), t.end(), "[Fogged"), 1) << "the other passes go by without the hooks";
  EXPECT_EQ(std::count(t.begin(), t.end(), "Fogged]"), 1);
  EXPECT_EQ(between(t, "begin far", "begin near"),
            (std::vector<std::string>{"begin far", "begin fog1", "begin fog2", "begin near"}));
  EXPECT_EQ(between(t, "post far", "post near"),
            (std::vector<std::string>{"post far", "post fog1", "post fog2", "post near"}));
}

TEST_F(LayerDrawHooks, RunOncePerUnbrokenRunAndNotAtAllWhenNothingOfTheLayerDraws) {
  hook("Fogged");
  hook("Near");
  auto notes = rt::instances_of<oHookNote>();
  auto find = [&](const std::string& tag) {
    return *std::find_if(notes.begin(), notes.end(), [&](oHookNote* n) { return n->tag == tag; });
  };
  // Two hooked layers side by side: each closes before the next opens.
  EXPECT_EQ(between(frame(), "fog1", "near"), (std::vector<std::string>{"fog1", "fog2", "Fogged]", "[Near", "near"}));
  // A note of the layer moved behind the far one splits the layer into two runs.
  find("fog2")->depth = 200;
  EXPECT_EQ(between(frame(), "fog2", "fog1"),
            (std::vector<std::string>{"fog2", "Fogged]", "far", "[Fogged", "fog1"}));
  find("fog2")->depth = 50;
  // Nothing of the layer draws: neither hook runs.
  for (const char* tag : {"fog1", "fog2"}) find(tag)->visible = false;
  auto t = frame();
  EXPECT_EQ(std::count(t.begin(), t.end(), "[Fogged"), 0);
  EXPECT_EQ(std::count(t.begin(), t.end(), "Fogged]"), 0);
  EXPECT_EQ(std::count(t.begin(), t.end(), "[Near"), 1);
  // Both hooks empty: the layer is unhooked.
  ASSERT_TRUE(rt::layer_set_draw_hooks("Near", nullptr, nullptr));
  t = frame();
  EXPECT_EQ(std::count(t.begin(), t.end(), "[Near"), 0);
}

TEST_F(LayerDrawHooks, GoWithTheRoomAndRefuseAnUnknownLayer) {
  rt::clear_logs();
  EXPECT_FALSE(rt::layer_set_draw_hooks("Nowhere", [] {}, [] {}));
  const auto& lines = rt::debug_lines();
  EXPECT_NE(std::find(lines.begin(), lines.end(), "layer_set_draw_hooks: no layer \"Nowhere\" in this room"),
            lines.end());
  hook("Fogged");
  rt::room_restart();
  h.run(1);
  const auto t = frame();
  EXPECT_EQ(std::count(t.begin(), t.end(), "[Fogged"), 0) << "a restarted room starts without hooks";
  EXPECT_NE(std::find(t.begin(), t.end(), "fog1"), t.end());
}

// The fog on the GPU: a white patch straight below an eye 280 up, through a view like the 3D rooms'.
class FogShader : public gfxtest::DrawTest {
 protected:
  // The brightness (0 to 255) of the screen's centre with a small white square at height z below the eye.
  int centre_at(double z, double start, double end) {
    const int fog = rt::register_fog_shader();
    draw_frame([&] {
      rt::draw_clear(0);
      rt::matrix_set(rt::matrix_view, rt::matrix_build_lookat(0, 0, 280, 0, -0.22, 152, 0, 0, -1));
      rt::matrix_set(rt::matrix_projection,
                     rt::matrix_build_projection_perspective_fov(64, -640.0 / 360, 1, 32000));
      rt::shader_set(fog);
      rt::shader_set_uniform_f(rt::shader_get_uniform(fog, "fogStart"), start);
      rt::shader_set_uniform_f(rt::shader_get_uniform(fog, "fogEnd"), end);
      rt::gpu_set_depth(z);
      rt::draw_set_colour(0xFFFFFF);
      rt::draw_rectangle(-4, -4, 4, 4, false);  // small: the shader takes the distance at the corners
      rt::gpu_reset_depth();
      rt::shader_reset();
    });
    return app().colour(320, 180) & 255;
  }
};

TEST_F(FogShader, FadesLinearlyWithTheDistanceFromTheEyeEvenFromAStartBehindIt) {
  struct Case {
    double z, start, end;
  } cases[] = {
      {0, -560, 620},    // 280 away: already 840 / 1180 into the fog
      {200, -560, 620},  // 80 away: 640 / 1180
      {0, 0, 620},       // the same floor with the start at the eye: 280 / 620
      {0, 0, 200},       // beyond the end: black
      {0, 300, 620},     // before the start: untouched
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "height " << c.z << ", fog " << c.start << " to " << c.end);
    const double d = 280 - c.z;
    const double fade = std::clamp((d - c.start) / (c.end - c.start), 0.0, 1.0);
    EXPECT_NEAR(centre_at(c.z, c.start, c.end), 255 * (1 - fade), 3);
  }
}

}  // namespace
