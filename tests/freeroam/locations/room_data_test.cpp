// Every salvage location's room data against its table in data/ (see location_checks.h): the values and
// counts the room sets, and the layout's constraints, reach and paths.
#include <gtest/gtest.h>

#include "location_checks.h"
#include "rooms/game_boot.h"
#include "runtime/harness.h"

namespace {

using locations::layout_errors;
using locations::read_table;
using locations::table_files;
using locations::value_errors;

// An empty list gives "", so comparing the result with "" both asserts that there are no faults
// and prints every fault, one per line, when there are some.
std::string joined(const std::vector<std::string>& lines) {
  std::string out;
  for (const std::string& l : lines) out += l + "\n";
  return out;
}

// One booted harness serves all the tables in turn. A failed ASSERT leaves the test body, so the
// tables after it are not checked; a failed EXPECT lets the loop go on to the next room.
TEST(LocationRoomData, EachLocationSetsTheValuesOfItsTableAndKeepsItsLayoutConstraints) {
  rt::Harness h(game::boot());
  ASSERT_TRUE(h.boot()) << h.error();
  for (const auto& path : table_files()) {
    SCOPED_TRACE(path.filename().string());
    const nlohmann::json table = read_table(path);
    // read_table parses without exceptions, so a syntax error arrives here as a discarded value,
    // which is not an object.
    ASSERT_TRUE(table.is_object()) << "not valid JSON";
    const std::string room = table.at("room").get<std::string>();
    const rt::RoomDef* def = rt::rooms::by_name(room);
    ASSERT_TRUE(def && def->defined) << room << " has no room file";
    // The load errors are not limited to this room, so they are filtered by name. The closing
    // quote in the search text keeps a room from matching one whose longer name starts the same
    // way.
    for (const std::string& e : rt::rooms::load_errors())
      EXPECT_EQ(e.find("room \"" + room + "\""), std::string::npos) << e;
    // This reads the room's definition and needs no live instances; layout_errors reads the live
    // world, so the room must be entered before it.
    EXPECT_EQ(joined(value_errors(*def, table)), "");
    h.goto_room(room);
    EXPECT_EQ(joined(layout_errors(table)), "");
  }
}

// A small walled room and its table: the checks pass on it, and each fault they look for fails it with a
// message naming the instance or the row.
class LocationChecks : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(h.boot()) << h.error(); }

  // The room: a box of walls, the camera at its west end, a point, a spawn point and a patrol point;
  // extra instances after them.
  std::vector<std::string> define(const std::string& extra = "", const std::string& point_fields = R"({"Text": "A", "Height": 64})") {
    // Both arguments are spliced into the JSON as raw text, so extra must begin with a comma. Wall
    // cells are 32 units, and the inner walls close off a pocket at columns 6 to 8, rows 4 to 6,
    // which the fault cases use as floor nobody can walk to.
    std::vector<std::string> errors;
    rt::rooms::define_checked("LocationChecksProbe", R"({
      "grids": [{"origin": [0, 0], "legend": {"#": {"type": "oMazeWall"}}, "rows": [
        "##########",
        "#........#",
        "#........#",
        "#....#####",
        "#....#...#",
        "#....#...#",
        "#....#...#",
        "##########"]}],
      "instances": [
        {"type": "oCamera3DMaze", "x": 48, "y": 48},
        {"type": "oInteractionPoint", "x": 200, "y": 60, "fields": )" + point_fields + R"(},
        {"type": "oEnemySpawnPoint", "x": 80, "y": 140},
        {"type": "oMinigamePatrolPoint", "x": 250, "y": 48})" + extra + "]}",
                                &errors);
    // The room is entered only when it loaded without errors, so callers assert on the returned
    // list before they look at live instances.
    if (errors.empty()) h.goto_room("LocationChecksProbe");
    return errors;
  }
  // Looked up on each call, so it gives the room as last defined; define() must have run first.
  const rt::RoomDef& def() { return *rt::rooms::by_name("LocationChecksProbe"); }

  rt::Harness h{game::boot()};
  // Only the interaction point sets fields, hence one valued instance. Each test gets its own
  // fixture, so a test may edit this table freely.
  nlohmann::json table = nlohmann::json::parse(R"({
    "room": "LocationChecksProbe", "valued": 1,
    "rows": [{"type": "oInteractionPoint", "fields": {"Text": "A", "Height": 64}, "count": 1}],
    "one": [{"type": "oInteractionPoint"}],
    "nearest": [{"to": "start", "among": "oInteractionPoint", "is": {"fields": {"Text": "A"}}}],
    "stand": [{"at": {"fields": {"Text": "A"}}, "reach": 64}]
  })");
};

TEST_F(LocationChecks, ASoundRoomPassesItsTable) {
  ASSERT_EQ(joined(define()), "");
  EXPECT_EQ(joined(value_errors(def(), table)), "");
  // The spawn point (column 2, row 4) has to go north round the inner walls to reach the patrol
  // point (column 7, row 1).
  EXPECT_EQ(joined(layout_errors(table)), "");
}

TEST_F(LocationChecks, AChangedValueNamesTheInstanceAndAChangedCountTheRow) {
  ASSERT_EQ(joined(define("", R"({"Text": "A", "Height": 65})")), "");
  // The whole list is compared, so order counts: row faults, then leftover instances, then totals.
  // The totals still agree here, one counted and one valued, so they add no message.
  EXPECT_EQ(value_errors(def(), table),
            (std::vector<std::string>{
                R"(row {"count":1,"fields":{"Height":64,"Text":"A"},"type":"oInteractionPoint"}: the room has 0 such instances)",
                R"(instance 1 (oInteractionPoint at 200, 60) sets {"Height":65,"Text":"A"}: no row of the table is left for it)"}));
  // Defining the room again puts Height back to 64, so the row takes the instance and none is left
  // over.
  ASSERT_EQ(joined(define()), "");
  table["rows"][0]["count"] = 2;
  // Raised along with the row's count so that the rows still add up to it; only the room's own
  // number, 1, then disagrees.
  table["valued"] = 2;
  EXPECT_EQ(value_errors(def(), table),
            (std::vector<std::string>{
                R"(row {"count":2,"fields":{"Height":64,"Text":"A"},"type":"oInteractionPoint"}: the room has 1 such instances)",
                "the room has 1 valued instances, not 2"}));
}

// Each layout fault, added to the sound room, and the words its message must hold.
TEST_F(LocationChecks, EachLayoutFaultFailsNamingTheInstance) {
  // The first extra point is about 34 units from the start against about 152 for "A", so it
  // becomes the nearest. The two at 256, 208 stand in the closed pocket (column 8, row 6). The
  // spawn point at 80, 80 is on open floor and fails only by its group, and the barrier lies over
  // the point itself.
  struct Case {
    const char* extra;
    const char* message;
  } cases[] = {
      {R"(, {"type": "oInteractionPoint", "x": 60, "y": 80})",
       R"(nearest to "start" among "oInteractionPoint" is oInteractionPoint "Test" at 60, 80, not {"fields":{"Text":"A"}})"},
      {R"(, {"type": "oInteractionPoint", "x": 256, "y": 208})",
       R"(the reticle cannot reach oInteractionPoint "Test" at 256, 208 from floor the guard can walk to)"},
      {R"(, {"type": "oEnemySpawnPoint", "x": 256, "y": 208})",
       "oEnemySpawnPoint at 256, 208 has no path on the chaser's grid to a patrol point of its group"},
      {R"(, {"type": "oEnemySpawnPoint", "x": 80, "y": 80, "fields": {"PatrolID": 1}})",
       "oEnemySpawnPoint at 80, 80 has no path on the chaser's grid to a patrol point of its group"},
      {R"(, {"type": "oInteractionBarrier", "x": 200, "y": 60, "xscale": 8, "yscale": 8})",
       R"(the reticle cannot reach oInteractionPoint "A" at 200, 60 from floor the guard can walk to)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.extra);
    // The fault must be one of layout alone: the room still has to load cleanly.
    ASSERT_EQ(joined(define(c.extra)), "");
    const auto errors = layout_errors(table);
    bool found = false;
    // The message must match in full, but others may stand beside it: a second interaction point
    // also breaks the table's "one" constraint.
    for (const std::string& e : errors) found = found || e == c.message;
    EXPECT_TRUE(found) << joined(errors);
  }
}

}  // namespace
