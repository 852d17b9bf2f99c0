// A room file's placed instances: the depth a placed instance may give (its layer's without one) and the
// frame it is placed with, both in place before its creation runs.
#include <gtest/gtest.h>

#include <memory>

#include "core_objects.h"
#include "runtime/room.h"

using namespace rt;
using namespace coretest;

namespace {

// Notes what it holds when its creation runs.
class oPlacedProbe : public Instance {
  NG_OBJECT(oPlacedProbe, Instance)
  double DepthAtCreate = -1, FrameAtCreate = -1;
  void on_create() override {
    DepthAtCreate = depth;
    FrameAtCreate = image_index;
  }
};

TEST(RoomFile, APlacedInstanceTakesItsOwnDepthOrItsLayersAndTheFrameItIsPlacedWith) {
  register_type<oPlacedProbe>();
  ASSERT_GE(rooms::define_from_text("RoomFileProbe", R"({
    "layers": [{"name": "Floor", "depth": 300}],
    "instances": [
      {"type": "oPlacedProbe", "x": 1, "layer": "Floor", "depth": 64, "frame": 3},
      {"type": "oPlacedProbe", "x": 2, "layer": "Floor"},
      {"type": "oPlacedProbe", "x": 3, "layer": "Floor", "depth": 0, "frame": "two"}
    ]})"),
            0);
  EXPECT_EQ(rooms::define_from_text("RoomFileBroken", "{not json"), -1);
  auto h = std::make_unique<Harness>(core_boot());
  ASSERT_TRUE(h->boot()) << h->error();
  h->goto_room("RoomFileProbe");
  const std::vector<oPlacedProbe*> p = instances_of<oPlacedProbe>();
  ASSERT_EQ(p.size(), 3u);
  struct Expect {
    double depth, frame;
  } expect[] = {{64, 3}, {300, 0}, {0, 0}};
  for (size_t k = 0; k < 3; ++k) {
    SCOPED_TRACE(k);
    EXPECT_EQ(p[k]->depth, expect[k].depth);
    EXPECT_EQ(p[k]->DepthAtCreate, expect[k].depth);
    EXPECT_EQ(p[k]->FrameAtCreate, expect[k].frame);
  }
}

}  // namespace
