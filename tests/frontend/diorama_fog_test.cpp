// The diorama's fog: the shader every prop selects with the camera's range of the frame, left selected
// for what is drawn after it until the post-draw, switched off by the test panel; and on the GPU a room of
// every prop, the near ones lit and the far ones sunk into the dark.
#include <cmath>
#include <cstdlib>

#include "diorama_support.h"
#include "foundation/block_script.h"
#include "runtime/gfx/core.h"
#include "runtime/gfx/image.h"
#include "runtime/gfx/surface.h"
#include "runtime/gfx_fixture.h"

namespace dioramatest {
namespace {

using namespace game;

float uniform_value(const char* name) {
  const rt::gfx::ShaderDef& def = rt::gfx::shader_def(rt::shader_find("shFog"));
  for (const rt::gfx::UniformSlot& u : def.uniforms)
    if (u.name == name && !u.values.empty()) return u.values[0];
  return -1;
}

TEST_F(DioramaTest, TheNextFrameDrawsWithTheFogTheCameraSet) {
  place("oDioramaTestCamera", 0, 0);
  place("oTitle_Table", 100, 100);
  place("oTitle_Door", 200, 100);
  eye().fog_start = 0;
  eye().fog_end = 200;
  enter();
  const int fog = rt::shader_find("shFog");
  ASSERT_GE(fog, 0);
  for (double end : {200.0, 160.0}) {
    eye().fog_end = end;
    const auto all = frame();
    ASSERT_EQ(all.size(), 3u);
    for (const Record& r : all) EXPECT_EQ(r.shader, fog);
    EXPECT_EQ(uniform_value("fogEnd"), end);
    EXPECT_EQ(uniform_value("fogStart"), 0);
  }
  EXPECT_EQ(rt::shader_current(), -1) << "the post-draw puts the default shader back";
}

TEST_F(DioramaTest, TheFogStaysSelectedForTheShelfUntilATestPanelSwitchesItOff) {
  struct Case {
    const char* what;
    std::vector<const char*> before;
    bool shelf_fogged;
  } cases[] = {
      {"a shelf alone", {}, false},
      {"a shelf after a table", {"oTitle_Table"}, true},
      {"a shelf after a table and a test panel", {"oTitle_Table", "oTitle_Wall_Test"}, false},
  };
  const int fog = rt::shader_find("shFog");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    room.instances.clear();
    double x = 100;
    for (const char* type : c.before) place(type, x += 100, 100);
    place("oTitle_Shelf", 100, 300);
    enter();
    const auto all = frame();
    const auto shelf = of_sprite(all, sTitleTex_Shelf);
    ASSERT_EQ(shelf.size(), 5u);
    for (const Record& r : shelf) EXPECT_EQ(r.shader, c.shelf_fogged ? fog : -1);
    for (const Record& r : of_sprite(all, sTitleTex_Wall_Test))
      EXPECT_EQ(r.shader, -1) << "the panel is unfogged";
  }
}

// A room of every prop round a fixed camera at (512, 900), looking toward -y: the near props within the
// fog's start, the far ones beyond its end.
class DioramaFrame : public DioramaGlTest {
 protected:
  void build() {
    eye() = Eye{512, 900, 70, 512, 700, 50, 120, 620};
    place("oDioramaTestCamera", 512, 900);
    struct Prop {
      const char* type;
      double x, y, angle;
    } props[] = {
        {"oTitle_Table", 400, 780, 0},          {"oTitle_BoothTable", 470, 760, 0},
        {"oTitle_TableSeperator", 560, 760, 0}, {"oTitle_BoothChair", 560, 800, 0},
        {"oTitle_Chair", 630, 780, 0},          {"oTitle_PuppetBox", 360, 700, 0},
        {"oTitle_Ballpit", 440, 690, 0},        {"oTitle_Window", 520, 680, 0},
        {"oTitle_Doorway", 600, 680, 0},        {"oTitle_Doorway_Arch", 690, 690, 0},
        {"oTitle_Door", 300, 640, 0},           {"oTitle_TV", 512, 740, 0},
        {"oTitle_ArcadeCabinet", 380, 600, 0},  {"oTitle_SkeeBall", 460, 600, 0},
        {"oTitle_Shelf", 560, 620, 0},          {"oTitle_Showstage", 700, 520, 0},
        {"oTitle_Wall_Test", 300, 520, 0},      {"oTitle_Floor", 420, 700, 0},
    };
    for (const Prop& p : props) place(p.type, p.x, p.y, p.angle);
    room.instances.back().image_xscale = 6;
    room.instances.back().image_yscale = 6;
    place("oTitle_Shelf", 560, 620).fields["Height"] = rt::Value(40.0);
    // The same wall panel near and far, and the test panel far beyond the fog.
    place("oTitle_Wall", 600, 840);
    place("oTitle_Wall", 480, 100, 0, 4);
    place("oTitle_Wall_Test", 560, 100, 0, 4);
    enter();
    h->run(2);
  }
  // The brightness of the screen at a world point through the camera's view.
  int brightness_at(const gfxtest::Pixels& px, double x, double y, double z) {
    const Eye& e = eye();
    const rt::Matrix view = rt::matrix_build_lookat(e.x, e.y, e.z, e.tx, e.ty, e.tz, 0, 0, -1);
    const rt::Matrix proj = rt::matrix_build_projection_perspective_fov(60, -640.0 / 360, 1, 32000);
    const auto s = game::world_to_screen(x, y, z, view, proj);
    const int sx = static_cast<int>(s[0] * px.w / 640), sy = static_cast<int>(s[1] * px.h / 360);
    const uint32_t p = px.at(std::clamp(sx, 0, px.w - 1), std::clamp(sy, 0, px.h - 1));
    return static_cast<int>((p & 255) + ((p >> 8) & 255) + ((p >> 16) & 255));
  }
};

TEST_F(DioramaFrame, TheNearPropsAreLitAndTheFarOnesSinkIntoTheDark) {
  build();
  const gfxtest::Pixels px = gfxtest::read_surface(rt::application_surface());
  if (const char* shot = std::getenv("NG_DIORAMA_SHOT")) {
    rt::gfx::Image img(px.w, px.h);
    img.px = px.px;
    rt::gfx::save_png(shot, img);
  }
  EXPECT_GT(brightness_at(px, 600, 848, 64), 60) << "the near wall is within the fog's start";
  EXPECT_LT(brightness_at(px, 480, 108, 64), 8) << "the far wall is beyond its end";
  EXPECT_GT(brightness_at(px, 560, 108, 64), 60) << "the test panel takes no fog";
  EXPECT_GT(brightness_at(px, 400, 780, 32), 60) << "the table's top";
}

}  // namespace
}  // namespace dioramatest
