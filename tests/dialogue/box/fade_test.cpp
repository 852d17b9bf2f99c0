// The fade layer darkening the dialogue box: through the box's own cover, or the whole picture instead.
#include "box_support.h"
#include "foundation/trophies.h"

namespace boxtest {
namespace {

using FadeOnBox = BoxRig;

game::oFadeMachine* fade(double alpha, bool box) {
  auto* f = rt::instance_create_depth<game::oFadeMachine>(0, 0, 2);
  f->FadeSeconds = 2;
  f->Alpha = alpha;
  f->FadeBox = box;
  return f;
}

TEST_F(FadeOnBox, DarkensTheBoxOrTheWholePicture) {
  fade(0, true);  // no box yet: nothing to darken, nothing breaks
  h.run(2);
  rt::instance_destroy_all<game::oFadeMachine>();
  auto* box = open([](game::oTextBox& b) { b.add_page("In the dark", ""); });
  auto* f = fade(0.5, true);
  h.run(1);
  EXPECT_EQ(box->TextboxDarken, 0.5) << "the box takes the alpha before it grows";
  EXPECT_NEAR(f->Alpha, 0.5 + 1 / 120.0, 1e-12);
  f->FadeBox = false;
  h.run(1);
  EXPECT_EQ(box->TextboxDarken, 0) << "the whole picture is covered instead";
}

}  // namespace
}  // namespace boxtest
