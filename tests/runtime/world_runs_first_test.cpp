// The claim to run first in a draw event: claiming instances run before the others whatever their depths,
// among themselves in draw order; the claim follows the instance through depth and type changes, can be
// dropped, lapses with the instance, and is refused for step events.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "runtime/harness.h"
#include "runtime/instance.h"
#include "runtime/log.h"
#include "runtime/world.h"

namespace {

std::vector<std::string>& order() {
  static std::vector<std::string> o;
  return o;
}

class oOrderNote : public rt::Instance {
  NG_OBJECT(oOrderNote, rt::Instance)
  std::string tag;
  NG_FIELDS(tag)
  void on_draw() override { order().push_back("draw " + tag); }
  void on_post_draw() override { order().push_back(tag); }
};

class oOrderNoteTwin : public rt::Instance {
  NG_OBJECT(oOrderNoteTwin, rt::Instance)
  std::string tag;
  NG_FIELDS(tag)
  void on_post_draw() override { order().push_back(tag + "'"); }
};

const rt::GameBoot& boot() {
  static const rt::GameBoot b{[] {
                                rt::register_type<oOrderNote>();
                                rt::register_type<oOrderNoteTwin>();
                              },
                              [] {}};
  return b;
}

class RunsFirst : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(h.boot()) << h.error();
    order().clear();
  }
  oOrderNote* make(const std::string& tag, double depth) {
    auto* i = rt::instance_create_depth<oOrderNote>(0, 0, depth);
    i->tag = tag;
    return i;
  }
  // The post-draw order of one frame.
  std::vector<std::string> post_draw_order() {
    order().clear();
    h.run(1);
    std::vector<std::string> out;
    for (const std::string& s : order())
      if (s.rfind("draw ", 0) != 0) out.push_back(s);
    return out;
  }
  rt::Harness h{boot()};
};

using V = std::vector<std::string>;

TEST_F(RunsFirst, ClaimsRunFirstWhateverTheDepthAndOnlyInTheirEvent) {
  rt::World& w = rt::World::get();
  make("a", 10);
  oOrderNote* b = make("b", 0);
  oOrderNote* c = make("c", -10);
  EXPECT_EQ(post_draw_order(), (V{"a", "b", "c"})) << "plain depth order";

  w.set_runs_first(c, rt::Ev::PostDraw);
  EXPECT_TRUE(w.runs_first(c, rt::Ev::PostDraw));
  EXPECT_FALSE(w.runs_first(c, rt::Ev::Draw));
  order().clear();
  h.run(1);
  EXPECT_EQ(order(), (V{"draw a", "draw b", "draw c", "c", "a", "b"})) << "the draw event keeps depth order";

  // Two claims: depth order between them; depth changes move nobody past the claim.
  w.set_runs_first(b, rt::Ev::PostDraw);
  EXPECT_EQ(post_draw_order(), (V{"b", "c", "a"}));
  c->depth = 100;
  b->depth = -100;
  EXPECT_EQ(post_draw_order(), (V{"c", "b", "a"}));

  w.set_runs_first(c, rt::Ev::PostDraw, false);
  EXPECT_EQ(post_draw_order(), (V{"b", "c", "a"})) << "c is back in plain depth order (100 is first anyway)";
  c->depth = -50;
  EXPECT_EQ(post_draw_order(), (V{"b", "a", "c"}));
}

TEST_F(RunsFirst, TheClaimFollowsTheInstanceAndLapsesWithIt) {
  rt::World& w = rt::World::get();
  make("a", 10);
  oOrderNote* b = make("b", -10);
  w.set_runs_first(b, rt::Ev::PostDraw);
  rt::InstanceId id = b->id();

  // Deactivated, it gets no event; reactivated, it is first again.
  rt::instance_deactivate(b);
  EXPECT_EQ(post_draw_order(), (V{"a"}));
  rt::instance_activate(id);
  EXPECT_EQ(post_draw_order(), (V{"b", "a"}));

  // A change of type keeps the id, and so the claim.
  rt::instance_change(b, oOrderNoteTwin::static_type(), false);
  EXPECT_EQ(post_draw_order(), (V{"b'", "a"}));

  // Destroyed, the claim goes with it; a new instance at the same place has none.
  rt::instance_destroy(id);
  EXPECT_EQ(post_draw_order(), (V{"a"}));
  oOrderNote* fresh = make("fresh", -10);
  EXPECT_FALSE(w.runs_first(fresh, rt::Ev::PostDraw));
  EXPECT_EQ(post_draw_order(), (V{"a", "fresh"}));
}

TEST_F(RunsFirst, StepEventsCannotBeClaimed) {
  rt::World& w = rt::World::get();
  oOrderNote* a = make("a", 0);
  rt::clear_logs();
  w.set_runs_first(a, rt::Ev::Step);
  EXPECT_FALSE(w.runs_first(a, rt::Ev::Step));
  ASSERT_FALSE(rt::debug_lines().empty());
  EXPECT_NE(rt::debug_lines().back().find("set_runs_first"), std::string::npos);
}

}  // namespace
