// Collision masks follow the sprite's box, origin, scale and angle; tests against a type include its
// children and leave the asking instance out.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "core_objects.h"
#include "runtime/collision.h"
#include "runtime/gfx/sprite_registry.h"

using namespace rt;
using namespace coretest;

namespace {

// Tests masks on a freshly booted harness, using one 20x10 sprite with its origin at the centre.
// The tests place instances with make(), change their position, scale, angle or sprite, and
// compare edges and hits with worked-out numbers. Two further tests hold the kept forms, MaskShape
// and MaskMemo, against a mask computed afresh with instance_mask(), so that function is their
// measure of what is right.
class Collision_ : public ::testing::Test {
 protected:
  void SetUp() override {
    h = std::make_unique<Harness>(core_boot());
    // A fatal failure in SetUp keeps the test body from running, so no test works on a harness
    // that did not boot.
    ASSERT_TRUE(h->boot()) << h->error();
    spr = add_box("test_box_20x10", 20, 10, 10, 5);
  }
  // A sprite whose collision box is all of it.
  static int add_box(const char* name, int w, int h, double xorigin, double yorigin) {
    SpriteInfo box;
    box.name = name;
    box.width = w;
    box.height = h;
    box.xorigin = xorigin;
    box.yorigin = yorigin;
    // The sprite's box names its last pixel, not the one after it: a width of 20 gives 19.
    box.bbox_right = w - 1;
    box.bbox_bottom = h - 1;
    return sprites::add(box);
  }
  oLogger* make(double x, double y) {
    auto* i = instance_create_depth<oLogger>(x, y, 0);
    i->sprite_index = spr;
    return i;
  }
  std::unique_ptr<Harness> h;
  int spr = -1;
};

TEST_F(Collision_, TheBoxCoversWholePixelsAroundTheOrigin) {
  auto* a = make(100, 100);
  // The origin is 10,5 inside the sprite, so the left edge is 100 - 10 = 90. The right edge is 90
  // + 20 = 110, one past the last covered pixel.
  EXPECT_EQ(bbox_left(*a), 90);
  EXPECT_EQ(bbox_right(*a), 110);
  EXPECT_EQ(bbox_top(*a), 95);
  EXPECT_EQ(bbox_bottom(*a), 105);
  // Left and top edges belong to the box, right and bottom edges do not: x = 90 hits, 109.9 hits
  // and 110 misses.
  struct Case {
    double x, y;
    bool hit;
  } cases[] = {
      {90, 95, true}, {109.9, 104.9, true}, {110, 100, false}, {100, 105, false}, {89.9, 100, false}};
  for (const auto& c : cases)
    EXPECT_EQ(collision_point(c.x, c.y, oLogger::static_type()) == a, c.hit) << c.x << "," << c.y;
}

TEST_F(Collision_, ScaleAndAngleTurnTheBox) {
  auto* a = make(100, 100);
  a->image_angle = 90;  // now 10 wide and 20 tall
  // Turning goes through sines and cosines, so the edges are compared with a small tolerance here
  // and exactly again once the angle is back at 0.
  EXPECT_NEAR(bbox_left(*a), 95, 1e-9);
  EXPECT_NEAR(bbox_top(*a), 90, 1e-9);
  EXPECT_EQ(instance_position<oLogger>(100, 91), a);
  EXPECT_EQ(instance_position<oLogger>(108, 100), nullptr);
  a->image_angle = 45;
  EXPECT_EQ(instance_position<oLogger>(100, 100), a);
  // The turned box has bounds reaching about 10.6 px each way, so this point, 8 px right and 8 px
  // up, is within them. Along the long axis it is about 11.3 px out, past the half-length of 10,
  // so a test by bounds alone would wrongly hit.
  EXPECT_EQ(instance_position<oLogger>(108, 92), nullptr) << "a corner of the unturned box lies outside";
  a->image_angle = 0;
  a->image_xscale = -2;  // mirrored and doubled: 40 wide, still centred
  // The edges stay in order under a negative scale: the half-width becomes 20, giving 80 to 120
  // and not the reverse.
  EXPECT_EQ(bbox_left(*a), 80);
  EXPECT_EQ(bbox_right(*a), 120);
}

TEST_F(Collision_, PlaceMeetingTestsAnOffsetAgainstATypeAndItsChildren) {
  auto* a = make(100, 100);
  auto* b = instance_create_depth<oChildLogger>(125, 100, 0);
  b->sprite_index = spr;
  EXPECT_FALSE(place_meeting<oLogger>(*a, 100, 100)) << "itself is left out";
  // At 105 the right edge of a is 115, exactly the left edge of b; one pixel further, at 106, they
  // overlap.
  EXPECT_FALSE(place_meeting<oLogger>(*a, 105, 100)) << "edges that only touch do not overlap";
  EXPECT_EQ(instance_place<oLogger>(*a, 106, 100), b);
  EXPECT_TRUE(place_meeting<oChildLogger>(*a, 120, 100));
  b->image_angle = 30;
  EXPECT_TRUE(place_meeting<oLogger>(*a, 110, 100));
  EXPECT_EQ(collision_rectangle<oLogger>(0, 0, 50, 50), nullptr);
  EXPECT_EQ(collision_rectangle<oLogger>(0, 0, 95, 100), a);
  // The centre is 15 px above the top edge, so a radius of 16 reaches it and 14 does not.
  EXPECT_EQ(collision_circle<oLogger>(100, 80, 16), a) << "the circle reaches the top edge at 95";
  EXPECT_EQ(collision_circle<oLogger>(100, 80, 14), nullptr);
  // The line crosses both boxes; the last argument leaves a out, so the answer must be b.
  EXPECT_EQ(collision_line<oLogger>(0, 100, 300, 100, a), b);
  EXPECT_EQ(collision_line<oLogger>(0, 50, 300, 50), nullptr);
  // The destroyed instance must stop being found at once, at a place where the boxes would have
  // overlapped.
  instance_destroy(b);
  EXPECT_EQ(instance_place<oLogger>(*a, 120, 100), nullptr);
}

// The ray march's shortcut: a kept shape gives the very masks and answers of the full tests, turned or not,
// mirrored, touching edge to edge, and at places that are not numbers.
TEST_F(Collision_, AKeptShapeMeetsWhatItsMaskAtEachPlaceMeets) {
  auto* other = make(100, 100);
  auto* probe = make(0, 0);
  struct Shape {
    double angle, xscale, yscale;
  } shapes[] = {{0, 1, 1}, {0, -2, 0.5}, {90, 1, 1}, {30, 1, 1}, {0, 0.3, -1.7}};
  // At scale 1 and no turn, x = 80 and 120 and y = 90 and 110 lay the probe's edges exactly on the
  // other box's; the fractions fall just beside such limits.
  const double places[] = {75, 80, 84.9, 85, 90, 99.5, 100, 110, 114.7, 115, 120, 125, 130, std::nan("")};
  for (double other_angle : {0.0, 30.0}) {
    other->image_angle = other_angle;
    const Mask wall = instance_mask(*other);
    for (const Shape& sh : shapes) {
      probe->image_angle = sh.angle;
      probe->image_xscale = sh.xscale;
      probe->image_yscale = sh.yscale;
      // The shape is built only after angle and scale are set, because one kept shape is then
      // asked about all places.
      const MaskShape kept(*probe);
      int hits = 0;
      for (double x : places)
        for (double y : places) {
          const Mask m = kept.at(x, y), full = instance_mask(*probe, x, y);
          for (int k = 0; k < 4; ++k)
            if (!std::isnan(x) && !std::isnan(y)) {
              // The corners must be equal exactly, not nearly, so that the shortcut cannot differ
              // at touching edges. Places that are not numbers are skipped, since NaN never equals
              // itself, but the overlap answers below are compared there too.
              ASSERT_EQ(m.cx[k], full.cx[k]);
              ASSERT_EQ(m.cy[k], full.cy[k]);
            }
          const bool expected = masks_overlap(full, wall);
          hits += expected;
          ASSERT_EQ(kept.meets(x, y, wall), expected)
              << "at " << x << "," << y << " turned " << sh.angle << " scaled " << sh.xscale << "x"
              << sh.yscale << " against a box turned " << other_angle;
          if (kept.meets_by_bounds(wall) && !std::isnan(x) && !std::isnan(y)) {
            ASSERT_EQ(kept.bounds_meet(x, y, wall), expected) << "bounds alone at " << x << "," << y;
          }
        }
      // Guards against an empty proof: if every place missed, two tests that always say no would
      // agree.
      EXPECT_GT(hits, 0) << "the places reach the other box";
      EXPECT_EQ(kept.meets_by_bounds(wall), sh.angle == 0 && other_angle == 0)
          << "bounds alone only for upright boxes";
    }
  }
}

TEST_F(Collision_, AKeptMaskFollowsEveryChangeOfItsInstanceAndSprite) {
  auto* i = make(100, 100);
  const int spr2 = add_box("test_box_8x30", 8, 30, 0, 0);
  MaskMemo memo;
  auto same_as_fresh = [&](const char* what) {
    const Mask kept = memo.of(*i), fresh = instance_mask(*i);
    ASSERT_EQ(kept.valid, fresh.valid) << what;
    if (!fresh.valid) return;
    // Two NaN corners count as the same here, which plain == would deny.
    auto same = [](double a, double b) { return a == b || (std::isnan(a) && std::isnan(b)); };
    for (int k = 0; k < 4; ++k) {
      ASSERT_TRUE(same(kept.cx[k], fresh.cx[k])) << what << ": " << kept.cx[k] << " vs " << fresh.cx[k];
      ASSERT_TRUE(same(kept.cy[k], fresh.cy[k])) << what << ": " << kept.cy[k] << " vs " << fresh.cy[k];
    }
    ASSERT_TRUE(same(kept.left, fresh.left)) << what;
    ASSERT_TRUE(same(kept.bottom, fresh.bottom)) << what;
  };
  same_as_fresh("first");
  // The changes build on one another and their order matters. Setting mask_index to spr comes
  // before the edits to that sprite, since sprite_index has already moved on to spr2. Those edits
  // leave the instance untouched, so the memo must notice changes in the sprite itself.
  struct Change {
    const char* what;
    std::function<void()> apply;
  } changes[] = {
      {"moved", [&] { i->x = 130; }},
      {"moved down", [&] { i->y = 70; }},
      {"scaled", [&] { i->image_xscale = 2; }},
      {"mirrored", [&] { i->image_yscale = -1; }},
      {"turned", [&] { i->image_angle = 30; }},
      {"another sprite", [&] { i->sprite_index = spr2; }},
      {"a mask sprite", [&] { i->mask_index = spr; }},
      {"the sprite's origin moved", [&] { sprites::info_mut(spr)->xorigin = 3; }},
      {"the sprite's box shrunk", [&] { sprites::info_mut(spr)->bbox_right = 12; }},
      {"no sprite", [&] { i->mask_index = -1, i->sprite_index = -1; }},
      {"a sprite again", [&] { i->sprite_index = spr2; }},
      {"at no number", [&] { i->x = std::nan(""); }},
      {"back at a number", [&] { i->x = 5; }},
  };
  for (const Change& c : changes) {
    // The first comparison catches a memo that missed the change, the second one that stored a
    // wrong mask while renewing it.
    c.apply();
    same_as_fresh(c.what);
    same_as_fresh(c.what);  // asked again unchanged
  }
}

}  // namespace
