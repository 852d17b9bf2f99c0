/*
 * Draws one red 10x10 rectangle and checks pixels at its edges on the 640-wide application
 * surface, then on the 1280-wide screen, where (10, 20) becomes (20, 40).
 */
#include "gfx_fixture.h"

using namespace gfxtest;

TEST_F(DrawTest, Smoke) {
  draw_frame([] {
    rt::draw_set_colour(0x0000FF);
    rt::draw_rectangle(10, 20, 19, 29, false);
  });
  Pixels p = app();
  ASSERT_EQ(p.w, 640);
  EXPECT_EQ(p.colour(10, 20), 0x0000FF);
  EXPECT_EQ(p.colour(19, 29), 0x0000FF);
  EXPECT_EQ(p.colour(20, 29), 0);
  EXPECT_EQ(p.colour(9, 20), 0);
  Pixels s = read_screen();
  ASSERT_EQ(s.w, 1280);
  EXPECT_EQ(s.colour(20, 40), 0x0000FF);
  EXPECT_EQ(s.colour(39, 59), 0x0000FF);
  EXPECT_EQ(s.colour(40, 59), 0);
}
