// A room file's placed instances: the depth a placed instance may give (its layer's without one) and the
// frame it is placed with, both in place before its creation runs; the grids that place instances cell by
// cell; and the load errors of unknown characters, types and fields.
#include <gtest/gtest.h>

#include <iterator>
#include <memory>

#include "core_objects.h"
#include "runtime/room_checks.h"

using namespace rt;
using namespace coretest;

namespace {

// Notes what it holds when its creation runs.
class oPlacedProbe : public Instance {
  // Both start at -1, which no case here expects, so a creation event that never ran can't pass
  // for a real depth or frame of 0.
  NG_OBJECT(oPlacedProbe, Instance)
  double DepthAtCreate = -1, FrameAtCreate = -1;
  double Tag = 0;
  // Declaring Tag here is what lets a room's "fields" set it by name; the near miss "Tog" below is
  // undeclared and gives a load error.
  NG_FIELDS(Tag)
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
  // Text that doesn't parse gives -1, while a room that loads gives an index of 0 or more.
  EXPECT_EQ(rooms::define_from_text("RoomFileBroken", "{not json"), -1);
  auto h = std::make_unique<Harness>(core_boot());
  ASSERT_TRUE(h->boot()) << h->error();
  h->goto_room("RoomFileProbe");
  const std::vector<oPlacedProbe*> p = instances_of<oPlacedProbe>();
  ASSERT_EQ(p.size(), 3u);
  // Matched by position, so instances must come back in the order the room lists them. The third
  // shows that an explicit depth of 0 counts as given and doesn't fall back to the layer's 300,
  // and that a frame that isn't a number gives 0.
  struct Expect {
    double depth, frame;
  } expect[] = {{64, 3}, {300, 0}, {0, 0}};
  for (size_t k = 0; k < 3; ++k) {
    SCOPED_TRACE(k);
    EXPECT_EQ(p[k]->depth, expect[k].depth);
    // The depth is checked twice: as it stands now, and as on_create saw it, which fails if the
    // depth is assigned only after creation.
    EXPECT_EQ(p[k]->DepthAtCreate, expect[k].depth);
    EXPECT_EQ(p[k]->FrameAtCreate, expect[k].frame);
  }
}

TEST(RoomFile, AGridPlacesItsLegendCentredInEachCellBeforeTheListedInstances) {
  register_type<oPlacedProbe>();
  std::vector<std::string> errors;
  ASSERT_GE(rooms::define_checked("RoomGridProbe", R"({
    "layers": [{"name": "Low", "depth": 10}, {"name": "High", "depth": 20}],
    "grids": [
      {"layer": "High", "origin": [100, 200], "cell": 32,
       "legend": {"#": {"type": "oPlacedProbe"},
                  "v": {"type": "oPlacedProbe", "yscale": 3, "angle": 90, "depth": 5, "frame": 2, "fields": {"Tag": 7}}},
       "rows": ["#.v", " # "]},
      {"origin": [0, 0], "cell": 16, "legend": {"#": {"type": "oPlacedProbe", "fields": {"Tag": 1}}}, "rows": ["", ".#"]}
    ],
    "instances": [{"type": "oPlacedProbe", "x": 1, "y": 2, "fields": {"Tag": 9}}]
  })", &errors),
            0)
      << (errors.empty() ? "" : errors.front());
  auto h = std::make_unique<Harness>(core_boot());
  ASSERT_TRUE(h->boot()) << h->error();
  h->goto_room("RoomGridProbe");
  const std::vector<oPlacedProbe*> p = instances_of<oPlacedProbe>();
  // A cell's centre is origin + (index + 0.5) * cell: "v" in column 2, row 0 gives x = 100 + 80 =
  // 180 and y = 200 + 16 = 216. "." and the space place nothing, yet still take up a column. In
  // the second grid the empty row counts too, so "#" lands in row 1 at y = 24. That grid and the
  // listed instance name no layer and get Low's depth of 10.
  struct Expect {
    double x, y, yscale, angle, depth, frame, tag;
  } expect[] = {{116, 216, 1, 0, 20, 0, 0}, {180, 216, 3, 90, 5, 2, 7}, {148, 248, 1, 0, 20, 0, 0},
                {24, 24, 1, 0, 10, 0, 1},   {1, 2, 1, 0, 10, 0, 9}};
  // Must stop the test on a mismatch, since the loop indexes expect by p's size.
  ASSERT_EQ(p.size(), std::size(expect));
  for (size_t k = 0; k < p.size(); ++k) {
    SCOPED_TRACE(k);
    EXPECT_EQ(p[k]->x, expect[k].x);
    EXPECT_EQ(p[k]->y, expect[k].y);
    EXPECT_EQ(p[k]->image_yscale, expect[k].yscale);
    EXPECT_EQ(p[k]->image_angle, expect[k].angle);
    EXPECT_EQ(p[k]->DepthAtCreate, expect[k].depth);
    EXPECT_EQ(p[k]->FrameAtCreate, expect[k].frame);
    EXPECT_EQ(p[k]->Tag, expect[k].tag);
  }
}

// Grids, rows, columns and instances are counted from 0 in the messages. A bad key in a legend
// entry is reported against the entry, without a cell.
TEST(RoomFile, AnUnknownCharacterTypeOrFieldIsALoadErrorNamingItsPlace) {
  register_type<oPlacedProbe>();
  struct Case {
    const char* body;
    const char* message;
  } cases[] = {
      {R"("grids": [{"legend": {"#": {"type": "oPlacedProbe"}}, "rows": ["##", "#x#"]}])",
       R"(room "RoomBadProbe", grid 0, row 1, column 1: "x" is not in the legend)"},
      {R"("grids": [{"rows": []}, {"legend": {"#": {"type": "oNoSuchType"}}, "rows": [".#"]}])",
       R"(room "RoomBadProbe", grid 1, row 0, column 1: "oNoSuchType" is no registered object type)"},
      {R"("grids": [{"legend": {"#": {"type": "oPlacedProbe", "fields": {"Tog": 1}}}, "rows": ["#"]}])",
       R"(room "RoomBadProbe", grid 0, row 0, column 0: oPlacedProbe declares no field "Tog")"},
      {R"("grids": [{"legend": {"#": {"type": "oPlacedProbe", "yscal": 3}}, "rows": ["#"]}])",
       R"(room "RoomBadProbe", grid 0: legend entry "#" has an unknown key "yscal")"},
      {R"("instances": [{"type": "oPlacedProbe", "fields": {"Tag": 1}}, {"type": "oPlacedProbe", "fields": {"Tog": 1}}])",
       R"(room "RoomBadProbe", instance 1: oPlacedProbe declares no field "Tog")"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.body);
    std::vector<std::string> errors;
    EXPECT_EQ(rooms::define_checked("RoomBadProbe", std::string("{") + c.body + "}", &errors), -1);
    // Comparing the whole list also fails on any extra error, so valid neighbours such as the "#"
    // cells must add none.
    EXPECT_EQ(errors, std::vector<std::string>{c.message});
  }
}

}  // namespace
