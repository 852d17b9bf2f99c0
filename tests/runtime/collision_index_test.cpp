// The type tests through the spatial index answer exactly as a walk of the whole family does, whatever
// moves, turns, grows, changes type or comes and goes between tests; and the box distances.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <random>
#include <sstream>

#include "core_objects.h"
#include "runtime/collision.h"
#include "runtime/gfx/sprite_registry.h"

using namespace rt;
using namespace coretest;

namespace {

// Asks each random collision query twice, through the spatial index and by walking the family, and
// requires the same instance from both. Shaker makes the random changes and queries; it runs
// between frames in one test and inside step handlers in another. The remaining tests use fixed
// layouts with known answers: moves through the world's finders, which of two overlapping
// instances wins, huge masks, and distances between boxes. The index switch is shared state that
// has to be on whenever an indexed query is asked, so both walked() and TearDown turn it back on.
int add_box(const char* name, int w, int h, double xorigin, double yorigin) {
  SpriteInfo box;
  box.name = name;
  box.width = w;
  box.height = h;
  box.xorigin = xorigin;
  box.yorigin = yorigin;
  // The far edges name the last pixel, so a width of 32 gives 31. The distance tests still expect
  // that box at x = 100 to reach 132.
  box.bbox_right = w - 1;
  box.bbox_bottom = h - 1;
  return sprites::add(box);
}

// The same test asked with the index and without it.
template <class F>
Instance* walked(F&& ask) {
  // The callable runs once here and usually once more in the caller, so it must only ask and
  // change nothing. The index is back on before returning because compare() asserts that it is in
  // use.
  collision_filing::use_index(false);
  Instance* r = ask();
  collision_filing::use_index(true);
  return r;
}

std::string who(const Instance* i) {
  if (!i) return "none";
  std::ostringstream s;
  s << i->object_name() << "#" << i->id() << " at " << i->x << "," << i->y;
  return s.str();
}

class CollisionIndex_ : public ::testing::Test {
 protected:
  void SetUp() override {
    h = std::make_unique<Harness>(core_boot());
    ASSERT_TRUE(h->boot()) << h->error();
    sprites_[0] = add_box("index_box_20x10", 20, 10, 10, 5);
    sprites_[1] = add_box("index_box_8x30", 8, 30, 0, 0);
    sprites_[2] = add_box("index_block_32", 32, 32, 0, 0);
    sprites_[3] = -1;  // no sprite: never met, but found by nearest
  }
  void TearDown() override { collision_filing::use_index(true); }

  Instance* make(TypeInfo& type, double x, double y, int sprite) {
    Instance* i = World::get().create(type, x, y, 0);
    i->sprite_index = sprite;
    return i;
  }

  std::unique_ptr<Harness> h;
  int sprites_[4] = {};
};

// A random sequence of changes, each followed by random tests asked both ways.
struct Shaker {
  // Each seed gives its own repeatable sequence with a given standard library, so a failing round
  // can be run again.
  std::mt19937 rng;
  const int* sprites;
  std::vector<Instance*> live;  // kept by the test; pruned when destroyed

  explicit Shaker(uint32_t seed, const int* s) : rng(seed), sprites(s) {}
  double real(double lo, double hi) { return std::uniform_real_distribution<double>(lo, hi)(rng); }
  int pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng); }
  Instance* any() { return live.empty() ? nullptr : live[static_cast<size_t>(pick(int(live.size())))]; }
  // Keeps an entry only if its id still leads to the same pointer. Testing for null alone would
  // not do: after a change of type the id can lead to another object while the list holds the old
  // one.
  void prune() {
    live.erase(std::remove_if(live.begin(), live.end(),
                              [](Instance* i) { return World::get().find_any_by_id(i->id()) != i; }),
               live.end());
  }
  Instance* spawn() {
    TypeInfo& t = pick(2) ? oLogger::static_type() : oChildLogger::static_type();
    Instance* i = World::get().create(t, real(0, 1200), real(0, 1200), 0);
    i->sprite_index = sprites[pick(4)];
    live.push_back(i);
    return i;
  }

  // One change to one instance, or to the population.
  void change(bool may_destroy) {
    Instance* i = any();
    if (!i) return;
    // Without may_destroy the draw stops at 9, which leaves out the cases that add, destroy or
    // replace instances. An empty list returns before this, so spawning here cannot start a
    // population; callers spawn one first.
    switch (pick(may_destroy ? 13 : 10)) {
      case 0: i->x += real(-40, 40), i->y += real(-40, 40); break;
      case 1: i->x = real(-100, 1300), i->y = real(-100, 1300); break;
      // Negative scales mirror the box about its origin. A scale of 200 makes a 20 wide box 4,000
      // wide, larger than the 1,200 field the instances are spawned in.
      case 2: i->image_xscale = std::array<double, 5>{1, 2, -1.5, 0.3, 200}[size_t(pick(5))]; break;
      case 3: i->image_yscale = std::array<double, 4>{1, 0.5, -2, 200}[size_t(pick(4))]; break;
      case 4: i->image_angle = std::array<double, 5>{0, 30, 90, 45.5, 180}[size_t(pick(5))]; break;
      case 5: i->sprite_index = sprites[pick(4)]; break;
      // Only the first three sprites are drawn for the mask, since -1 is already the other branch;
      // sprite_index draws from all four.
      case 6: i->mask_index = pick(2) ? -1 : sprites[pick(3)]; break;
      case 7: i->x = pick(3) ? i->xstart : std::nan(""); break;  // not a number, mostly back again
      case 8: World::get().set_active(i, !i->active()); break;
      case 9: i->image_xscale = 1, i->image_yscale = 1, i->image_angle = 0; break;
      case 10: spawn(); break;
      case 11:
        instance_destroy(i);
        prune();
        break;
      case 12: {
        TypeInfo& other = i->is<oChildLogger>() ? oLogger::static_type() : oChildLogger::static_type();
        // Taken before the change, because afterwards the instance has to be looked up again by
        // id: the old pointer may no longer be the one in the world.
        const InstanceId id = i->id();
        instance_change(i, other, false);
        prune();
        if (Instance* now = World::get().find_any_by_id(id)) live.push_back(now);
        break;
      }
    }
  }

  // Random tests against the family, each asked with and without the index.
  void compare(int tests, const char* where) {
    for (int k = 0; k < tests; ++k) {
      Instance* self = any();
      TypeInfo& type = pick(3) ? oLogger::static_type() : oChildLogger::static_type();
      const double x = real(-50, 1250), y = real(-50, 1250), w = real(0, 120), hgt = real(0, 120);
      // Part of the range is negative on purpose: both ways must also agree on a radius below
      // zero.
      const double r = real(-40, 60);
      const int kind = pick(6);
      std::function<Instance*()> ask;
      const char* name = "";
      switch (kind) {
        case 0:
          // An instance is needed to place, so the round is skipped when none are left; the other
          // queries are also asked with a null self.
          if (!self) continue;
          name = "place";
          ask = [&] { return instance_place(*self, x, y, type); };
          break;
        case 1:
          name = "point";
          ask = [&] { return collision_point(x, y, type, self); };
          break;
        case 2:
          name = "rectangle";
          ask = [&] { return collision_rectangle(x, y, x + w, y + hgt, type); };
          break;
        case 3:
          name = "circle";
          ask = [&] { return collision_circle(x, y, r, type, self); };
          break;
        case 4:
          name = "line";
          // Maps 0..120 to -240..240, so lines run in every direction: w = 0 ends 240 to the left,
          // w = 60 straight above or below, w = 120 to the right.
          ask = [&] { return collision_line(x, y, x + w * 4 - 240, y + hgt * 4 - 240, type); };
          break;
        default: {
          name = "nearest";
          const Instance* left_out = pick(2) ? self : nullptr;
          // left_out is copied into the callable because it lives only in this block, while the
          // callable runs after the switch. The other captures last for the whole pass of the
          // loop.
          ask = [&, left_out] { return World::get().nearest(type, x, y, left_out); };
          break;
        }
      }
      // If the type were not indexed, both answers would come from the walk and agree without
      // proving anything.
      ASSERT_TRUE(collision_filing::indexes(type));
      // The index is asked first, so it has to take in the latest changes by itself before the
      // walk is made.
      Instance* indexed = ask();
      Instance* walk = walked(ask);
      ASSERT_EQ(indexed, walk) << where << ": " << name << " at " << x << "," << y << " gave "
                               << who(indexed) << ", the walk " << who(walk);
    }
  }
};

// Runs 400 changes with four queries after each, for three seeds. The assertion around compare()
// is needed because a fatal failure inside it returns only from compare(), not from this loop.
TEST_F(CollisionIndex_, TestsAskedBetweenRandomChangesAnswerAsTheWalk) {
  for (uint32_t seed : {1u, 2u, 3u}) {
    Shaker s(seed, sprites_);
    for (int k = 0; k < 90; ++k) s.spawn();
    for (int round = 0; round < 400; ++round) {
      s.change(true);
      ASSERT_NO_FATAL_FAILURE(s.compare(4, "outside handlers"));
    }
    event_log().clear();
    // The Shaker's list goes with the loop body but its instances stay in the world, so the family
    // is destroyed and a frame run before the next seed spawns its own ninety.
    instance_destroy(oLogger::static_type());
    h->run(1);
  }
}

// Inside the frame loop: one instance changes others in its step, the next tests in its own, moving
// itself and what its tests found between tests.
TEST_F(CollisionIndex_, TestsInsideHandlersSeeEveryMoveMadeBeforeThem) {
  Shaker s(7, sprites_);
  for (int k = 0; k < 90; ++k) s.spawn();
  auto* mover = instance_create_depth<oActor>(0, 0, 0);
  auto* prober = instance_create_depth<oActor>(300, 300, 0);
  prober->sprite_index = sprites_[0];
  mover->on_step_fn = [&](oActor*) {
    for (int k = 0; k < 6; ++k) s.change(true);
  };
  // The root type, so these queries range over the actors as well as the loggers. That is why a
  // hit is checked to be a logger before it is moved.
  TypeInfo& all = Instance::static_type();
  int found = 0;
  prober->on_step_fn = [&](oActor* self) {
    for (int k = 0; k < 12; ++k) {
      ASSERT_NO_FATAL_FAILURE(s.compare(2, "after another's step"));
      const double px = s.real(0, 1200), py = s.real(0, 1200);
      auto ask = [&] { return instance_place(*self, px, py, all); };
      Instance* hit = ask();
      ASSERT_EQ(hit, walked(ask)) << "the whole family at " << px << "," << py;
      if (hit && hit->is<oLogger>()) {
        ++found;
        hit->x += s.real(-300, 300);  // what a test gave the handler may move before its next test
        hit->image_angle += 30;
      }
      // The query after this names no instance to leave out, so the prober can meet its own box. A
      // scale of 4 widens that box from 20 to 80, which the index must notice along with the move.
      self->x = s.real(0, 1200);  // and so may the handler's own instance
      self->image_xscale = s.pick(2) ? 1 : 4;
      ASSERT_EQ(collision_point(self->x, self->y, all), walked([&] { return collision_point(self->x, self->y, all); }))
          << "its own box where it went";
    }
  };
  h->run(40);
  EXPECT_FALSE(HasFailure());
  // Over 40 frames the handler asks 480 queries of the whole family. Too few hits would mean that
  // moving a found instance was hardly tried.
  EXPECT_GT(found, 20) << "the handler's tests found instances to move";
}

// Inside one handler, after a first test: an instance reached through the world's finders may be moved
// before the next test, and that test sees where it went.
TEST_F(CollisionIndex_, AMoveThroughTheWorldsFindersBetweenTwoTestsOfOneHandlerIsSeen) {
  // These forty stand at y = 0 and the target is made after them. That makes it number 40 counting
  // from zero for instance_find, the last of instances_of, the nearest to (505, 505) and the only
  // one at y = 500, so each channel moves the target alone.
  for (int k = 0; k < 40; ++k) make(oLogger::static_type(), k * 40, 0, sprites_[2]);
  Instance* target = make(oLogger::static_type(), 500, 500, sprites_[2]);
  const InstanceId id = target->id();
  struct Channel {
    const char* what;
    std::function<void()> move;
  } channels[] = {
      {"a handle", [&] { Ref<oLogger>(id)->x = 2000; }},
      {"instance_find", [&] { instance_find<oLogger>(40)->x = 2000; }},
      {"instance_nearest", [&] { instance_nearest<oLogger>(505, 505)->x = 2000; }},
      {"with", [&] { with<oLogger>([](oLogger* l) { if (l->y == 500) l->x = 2000; }); }},
      {"instances_of", [&] { instances_of<oLogger>().back()->x = 2000; }},
  };
  auto* actor = instance_create_depth<oActor>(0, 0, 0);
  for (const Channel& c : channels) {
    target->x = 500;
    bool ran = false;
    actor->on_step_fn = [&](oActor*) {
      // Shows that the handler ran at all; without it a step that is not called would pass with no
      // expectation checked.
      ran = true;
      // This first query matters beyond its answer: it lets the index file the target at its old
      // place, so the move that follows has to be noticed within the same handler.
      EXPECT_EQ(collision_point(510, 510, oLogger::static_type()), target) << c.what << ": before";
      c.move();
      EXPECT_EQ(collision_point(510, 510, oLogger::static_type()), nullptr) << c.what << ": moved away";
      EXPECT_EQ(collision_point(2010, 510, oLogger::static_type()), target) << c.what << ": where it went";
    };
    h->run(1);
    EXPECT_TRUE(ran);
  }
}

TEST_F(CollisionIndex_, TheOldestOfOverlappingInstancesIsFoundAfterRefilingAndChangesOfType) {
  std::vector<Instance*> fill;
  // The filler starts at x = 2000, clear of the queried points, and gives the family enough
  // members to check the index with; the assertion below confirms that it is in use.
  for (int k = 0; k < 40; ++k) fill.push_back(make(oLogger::static_type(), 2000 + k * 40, 0, sprites_[2]));
  Instance* older = make(oLogger::static_type(), 100, 100, sprites_[2]);
  Instance* younger = make(oChildLogger::static_type(), 110, 110, sprites_[2]);
  ASSERT_TRUE(collision_filing::indexes(oLogger::static_type()));
  // The steps build on each other. The older box covers 100 to 132 and the younger 110 to 142, so
  // the point and the rectangle queried lie in both and only age decides. The query made while the
  // older is at 900 forces it to be filed there before it returns. A change of type keeps the id,
  // and the expected pointer is fetched again through it.
  struct Step {
    const char* what;
    std::function<void()> apply;
  } steps[] = {
      {"as created", [] {}},
      {"the older moved away and back", [&] { older->x = 900, collision_point(115, 115, oLogger::static_type()), older->x = 100; }},
      {"the older turned right round", [&] { older->image_angle = 360; }},
      {"the older changed type in place",
       [&] {
         const InstanceId id = older->id();
         instance_change(older, oChildLogger::static_type(), false);
         older = World::get().find_any_by_id(id);
       }},
  };
  for (const Step& st : steps) {
    st.apply();
    EXPECT_EQ(collision_point(115, 115, oLogger::static_type()), older) << st.what;
    EXPECT_EQ(collision_rectangle(112, 112, 120, 120, oLogger::static_type()), older) << st.what;
  }
  World::get().set_active(older, false);
  EXPECT_EQ(collision_point(115, 115, oLogger::static_type()), younger) << "a deactivated instance is passed over";
  World::get().set_active(older, true);
  // No frame runs between this and the next query, so the destroyed instance must drop out
  // straight away.
  instance_destroy(older);
  EXPECT_EQ(collision_point(115, 115, oLogger::static_type()), younger) << "a destroyed one is gone at once";
}

TEST_F(CollisionIndex_, AHugeMaskIsMetFarFromItsPosition) {
  for (int k = 0; k < 40; ++k) make(oLogger::static_type(), k * 40, 5000, sprites_[2]);
  Instance* big = make(oLogger::static_type(), 0, 0, sprites_[2]);
  big->image_xscale = big->image_yscale = 200;  // 6,400 units on a side
  EXPECT_EQ(collision_point(6000, 6000, oLogger::static_type()), big);
  EXPECT_EQ(collision_point(6401, 100, oLogger::static_type()), nullptr);
  // Turned about its corner at (0, 0), the square's diagonal lies along the x axis and reaches
  // 6,400 * 1.414, about 9,050, so x = 8000 is now inside.
  big->image_angle = 45;
  EXPECT_EQ(collision_point(8000, 0, oLogger::static_type()), big) << "turned, it reaches past its unturned side";
}

TEST_F(CollisionIndex_, DistancesAreMeasuredFromTheBoxEdges) {
  // A 32 box at (100, 100)-(132, 132) and a 20x10 box centred where each case puts it.
  Instance* box = make(oLogger::static_type(), 100, 100, sprites_[2]);
  Instance* bare = make(oLogger::static_type(), 50, 60, -1);
  // Distances are 0 inside and on the edges, including the far edge at 132. Beside a side only one
  // axis counts: (129, 136) is 136 - 132 = 4 away. Off a corner both do: (135, 136) is 3 and 4
  // away, which gives 5.
  struct PointCase {
    double x, y, distance;
  } points[] = {
      {116, 116, 0},  {100, 100, 0}, {132, 132, 0},  {132, 116, 0},   {90, 116, 10},
      {140, 116, 8},  {116, 95, 5},  {116, 150, 18}, {129, 136, 4},   {96, 97, 5},
      {135, 136, 5},  {-900, 116, 1000},
  };
  for (const PointCase& c : points)
    EXPECT_DOUBLE_EQ(distance_to_point(*box, c.x, c.y), c.distance) << c.x << "," << c.y;
  EXPECT_DOUBLE_EQ(distance_to_point(*bare, 53, 64), 5) << "without a mask the box is its position";
  // A coordinate that is not a number must come through as such and not be clamped to 0, which
  // would read as touching.
  EXPECT_TRUE(std::isnan(distance_to_point(*box, std::nan(""), 116)));

  Instance* other = make(oLogger::static_type(), 0, 0, sprites_[0]);
  // With its origin at the centre the second box reaches 10 sideways and 5 up and down. At (145,
  // 141) its corner is (135, 136), 3 and 4 from (132, 132), so the gap is 5. Turned by 90 at (116,
  // 150) it reaches 10 upwards, to 140, and the gap is 8.
  struct BoxCase {
    double x, y, angle, gap;
    const char* what;
  } boxes[] = {
      {116, 116, 0, 0, "overlapping"},
      {142, 116, 0, 0, "edge to edge on the right"},
      {116, 95, 0, 0, "edge to edge above"},
      {142, 95, 0, 0, "corner to corner"},
      {150, 116, 0, 8, "apart on the right"},
      {80, 116, 0, 10, "apart on the left"},
      {116, 140, 0, 3, "apart below"},
      {145, 141, 0, 5, "apart on a diagonal"},
      {116, 150, 90, 8, "turned upright below: its bounds count"},
  };
  for (const BoxCase& c : boxes) {
    other->x = c.x, other->y = c.y, other->image_angle = c.angle;
    EXPECT_NEAR(distance_to_instance(*box, *other), c.gap, 1e-9) << c.what;
    EXPECT_NEAR(distance_to_instance(*other, *box), c.gap, 1e-9) << c.what << ", asked the other way";
  }
  EXPECT_DOUBLE_EQ(distance_to_instance(*bare, *box), std::hypot(50, 40));
}

// All four edges fall on the position itself, with no pixel of width added. The distances from a
// maskless instance in the test above rest on this.
TEST_F(CollisionIndex_, AnInstanceWithoutAMaskHasTheBoxOfItsPosition) {
  Instance* bare = make(oLogger::static_type(), 50, 60, -1);
  EXPECT_EQ(bbox_left(*bare), 50);
  EXPECT_EQ(bbox_right(*bare), 50);
  EXPECT_EQ(bbox_top(*bare), 60);
  EXPECT_EQ(bbox_bottom(*bare), 60);
}

}  // namespace
