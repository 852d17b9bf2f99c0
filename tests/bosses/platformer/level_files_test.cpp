// The platformer's level files: what a file makes, what a save writes, where the files are looked for, and
// what a damaged file or a bad record does.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <functional>
#include <random>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "bosses/platformer/level/level_files.h"
#include "bosses/platformer/level/merrytide_object.h"
#include "bosses/platformer/level/mtd_cam_zone.h"
#include "bosses/platformer/level/mtd_guard.h"
#include "bosses/platformer/level/mtd_moving_spike.h"
#include "bosses/platformer/level/mtd_spike_block.h"
#include "bosses/platformer/level/mtd_wall.h"
#include "bosses/platformer/level_editor.h"
#include "bosses/platformer/platformer_support.h"
#include "foundation/save_data.h"
#include "plain_room.h"
#include "rooms/game_boot.h"
#include "runtime/embedded.h"
#include "runtime/files.h"
#include "runtime/harness.h"
#include "runtime/input.h"
#include "runtime/log.h"
#include "runtime/world.h"

namespace {

namespace lf = game::level_files;
using json = nlohmann::json;

// A record of the eleven keys.
json record(const std::string& type, double x, double y, json vars = nullptr, double xscale = 1,
            double direction = 0, double range = 0, double timer = 0) {
  // A json object sorts its keys, so records made here do not reach a file in the order listed. A
  // default vars stays a JSON null under _Variables and is not left out.
  return json{{"_ObjID", type},          {"_x", x},
              {"_y", y},                 {"_depth", 0},
              {"_xscale", xscale},       {"_yscale", 1},
              {"_angle", 0},             {"_MovementDirection", direction},
              {"_MovementRange", range}, {"_Timer", timer},
              {"_Variables", vars}};
}

// A level object as a file records it: type, creation place, depth, scales, angle, path, settings.
using Seen = std::tuple<std::string, double, double, double, double, double, double, double, double, double,
                        std::string>;
// Looks keys up on a const object, so all eleven must be present. The settings are compared as
// dumped text: their keys come out sorted, so order does not matter, but 15 and 15.0 count as
// different.
Seen seen_of(const json& r) {
  return {r["_ObjID"].get<std::string>(), r["_x"].get<double>(), r["_y"].get<double>(), r["_depth"].get<double>(),
          r["_xscale"].get<double>(), r["_yscale"].get<double>(), r["_angle"].get<double>(),
          r["_MovementDirection"].get<double>(), r["_MovementRange"].get<double>(), r["_Timer"].get<double>(),
          r["_Variables"].dump()};
}
// A multiset ignores the order of the records yet counts duplicates, so an object saved twice
// makes two sets unequal. Text that does not parse throws and fails the test.
std::multiset<Seen> seen_in(const std::string& text) {
  std::multiset<Seen> out;
  for (const json& r : json::parse(text)) out.insert(seen_of(r));
  return out;
}
// Cuts at the first zero byte. Without one, find gives npos and the whole string comes back.
std::string text_of_bytes(const std::string& bytes) {
  return bytes.substr(0, bytes.find('\0'));
}
// Empty when no such level is embedded. A text may still end in its zero byte, so callers cut it
// with text_of_bytes before parsing.
std::string shipped(int n) {
  const rt::EmbeddedFile* f = rt::embedded_file(lf::shipped_path(n));
  return f ? f->text : "";
}

// Gives each test a booted game in a plain room, and helpers that write a level's bytes to the
// save folder, read them back and count what a load made. A test usually puts a file, loads it,
// then looks at the objects and the logs.
class LevelFiles : public ::testing::Test {
 public:
  void SetUp() override {
    h = std::make_unique<rt::Harness>(game::boot(), rt::Harness::Options{});
    ASSERT_TRUE(h->boot()) << h->error();
    h->goto_room(testkit::plain_room());
    h->run(1);
    // Tests compare the number of messages exactly, so whatever the boot logged has to go first.
    rt::clear_logs();
  }
  void TearDown() override { h.reset(); }

  // Writes bytes as level n in the save folder.
  static void put(int n, const std::string& bytes) {
    // A failed write marks the test as failed but returns only from this helper.
    ASSERT_TRUE(rt::files::write_file_atomic(*rt::files::save_path(lf::file_name(n)), bytes));
  }
  // Adds the closing zero byte that a saved level carries. Tests of damaged files use put instead,
  // to decide each byte themselves.
  static void put_json(int n, const json& j) { put(n, j.dump() + std::string(1, '\0')); }
  static std::string saved(int n) {
    // An unreadable or absent file gives an empty string, which is how tests tell that nothing was
    // written.
    return rt::files::read_file(*rt::files::save_path(lf::file_name(n))).value_or("");
  }
  // Counts instances of the derived types too, so this is the number of all level objects in the
  // room.
  static int level_objects() { return rt::instance_number<game::oMerrytideObject>(); }
  static bool debug_has(const std::string& part) {
    for (const std::string& l : rt::debug_lines())
      if (l.find(part) != std::string::npos) return true;
    return false;
  }

  std::unique_ptr<rt::Harness> h;
};

// ---- Reading and writing ----

TEST_F(LevelFiles, ASavedLevelIsItsTextAndOneZeroByteAndReadsBackTheSameObjects) {
  // The spike's path is given both in its settings and in the record's own fields, and _Timer is
  // 45 while BaseTimer is 0, so mixing up the two sources would change the saved record. After 30
  // frames the save must still say 45, not the running timer.
  put_json(7, json::array({record("oMTD_Wall", 0, 144), record("oMTD_Wall", 16, 144, nullptr, -1),
                           record("oMTD_MovingSpike", 64, 80,
                                  {{"MovementDirection", 90}, {"MovementRange", 24}, {"BaseTimer", 0},
                                   {"TimerSpeed", 2}},
                                  1, 90, 24, 45),
                           record("oMTD_SpikeBlock", 96, 128,
                                  {{"SpikeFrames", 15}, {"SafeFrames", 75}, {"BaseTimer", 20}}),
                           record("oMTD_Guard", 24, 136), record("oMTD_CamZone", 0, 0, nullptr, 10)}));
  const std::string written = text_of_bytes(saved(7));
  lf::load_level(7);
  h->run(30);  // the spike moves and the guard falls: positions come from where they were made
  ASSERT_TRUE(lf::save_level(8));
  const std::string bytes = saved(8);
  ASSERT_FALSE(bytes.empty());
  EXPECT_EQ(bytes.back(), '\0');
  EXPECT_EQ(bytes.find('\0'), bytes.size() - 1) << "one zero byte, at the end";
  EXPECT_EQ(seen_in(text_of_bytes(bytes)), seen_in(written));
  // Every record has the eleven keys, in the writer's order.
  const std::vector<std::string> keys = {"_ObjID",  "_x",     "_y",
                                         "_depth",  "_xscale", "_yscale",
                                         "_angle",  "_MovementDirection", "_MovementRange",
                                         "_Timer",  "_Variables"};
  // ordered_json keeps keys as they stand in the file. The plain json type would sort them and the
  // check of their order could not work.
  for (const auto& r : nlohmann::ordered_json::parse(text_of_bytes(bytes))) {
    std::vector<std::string> got;
    for (const auto& [k, v] : r.items()) got.push_back(k);
    EXPECT_EQ(got, keys);
  }
}

// A full round trip for levels 1 to 5: load the embedded text, play sixty frames, save, and
// compare the two sets of records.
TEST_F(LevelFiles, EachShippedLevelReadAndSavedAgainWritesTheSameRecords) {
  for (int n = 1; n <= 5; ++n) {
    SCOPED_TRACE("level " + std::to_string(n));
    ASSERT_FALSE(shipped(n).empty());
    lf::load_level(n);
    h->run(60);
    ASSERT_TRUE(lf::save_level(n));
    // Walking enemies turn and the guard faces its way: the scales are saved as they stand, the rest as
    // the objects were made.
    auto unscaled = [](std::multiset<Seen> in) {
      // Elements of a set cannot be changed in place, since they are its sort keys, so altered
      // copies go into a new one.
      std::multiset<Seen> out;
      for (Seen r : in) {
        // Element 4 of Seen is _xscale. Its size still counts and only the sign is dropped, so -1
        // and 1 compare equal but 1 and 2 do not.
        std::get<4>(r) = std::abs(std::get<4>(r));
        out.insert(r);
      }
      return out;
    };
    const auto again = unscaled(seen_in(text_of_bytes(saved(n))));
    const auto first = unscaled(seen_in(text_of_bytes(shipped(n))));
    EXPECT_EQ(again.size(), first.size());
    // With equal sizes, equal counts for each shipped record also rule out extra ones. Comparing
    // record by record names the object that differs, instead of printing two whole levels.
    for (const Seen& r : first)
      EXPECT_EQ(again.count(r), first.count(r)) << std::get<0>(r) << " at " << std::get<1>(r) << ", " << std::get<2>(r);
    // A copy in the save folder is preferred over the shipped level, so one left here would be
    // what a later load of this number reads.
    rt::files::remove_file(*rt::files::save_path(lf::file_name(n)));
  }
}

TEST_F(LevelFiles, ARecordsValuesAreGivenToItsObjectAfterCreation) {
  // The order matters to the checks on seq below: the guard is the last record and must be made
  // first, then the block, then the wall.
  put_json(4, json::array({record("oMTD_Wall", 32, 48, nullptr, -1),
                           record("oMTD_SpikeBlock", 0, 0, nullptr),
                           record("oMTD_Guard", 100, 40)}));
  // The load hands back the guard it made, or null when the level gives none, as with a number
  // that has no file.
  const rt::Instance* guard = lf::load_level(4);
  ASSERT_NE(guard, nullptr);
  // Made last record first.
  auto* block = rt::instance_first<game::oMTD_SpikeBlock>();
  ASSERT_NE(block, nullptr);
  game::oMTD_Wall* plain = nullptr;
  // The spike block is passed over in case it is listed among the walls, so that plain can only be
  // the object of the first record.
  for (auto* w : rt::instances_of<game::oMTD_Wall>())
    if (!w->is<game::oMTD_SpikeBlock>()) plain = w;
  ASSERT_NE(plain, nullptr);
  EXPECT_LT(guard->seq(), block->seq());
  EXPECT_LT(block->seq(), plain->seq());
  // A mirrored record makes a mirrored object, at its creation place.
  EXPECT_EQ(plain->image_xscale, -1);
  EXPECT_EQ(plain->OriginalX, 32);
  // Null settings give a block without settings, which cycles by its defaults (60 + 120 frames).
  EXPECT_TRUE(block->Variables.is_undefined());
  EXPECT_EQ(block->spike_frames() + block->safe_frames(), 180);
  EXPECT_TRUE(debug_has("GAME LOADED! ["));
}

TEST_F(LevelFiles, AMovingSpikeFromAFileMovesAtOneDegreeAFrameWhateverItsVariablesSay) {
  put_json(2, json::array({record("oMTD_MovingSpike", 200, 100,
                                  {{"MovementDirection", 90}, {"MovementRange", 32}, {"BaseTimer", 0},
                                   {"TimerSpeed", 3}},
                                  1, 90, 32, 0)}));
  lf::load_level(2);
  auto* spike = rt::instance_first<game::oMTD_MovingSpike>();
  ASSERT_NE(spike, nullptr);
  // The file's 3 stays in Variables and does not reach the field that drives the motion.
  EXPECT_EQ(spike->TimerSpeed, 1);
  EXPECT_EQ(spike->Variables.members().at("TimerSpeed").number(), 3) << "carried along";
  // The first step places it at 0 degrees, so the 91st uses 90: 200 + 32 * sin(90) = 232. At the
  // file's speed of 3 it would stand at 270 degrees by then, at x 168.
  h->run(91);  // placed at 90 degrees in its 91st step
  EXPECT_NEAR(spike->x, 232, 0.5);
  // Another 90 steps bring it to 180 degrees, where the sine is 0 and the spike is back at its
  // start.
  h->run(90);
  EXPECT_NEAR(spike->x, 200, 0.5);
}

TEST_F(LevelFiles, LoadingALevelTwiceLeavesOneCopyOfEachObject) {
  lf::load_level(1);
  const int once = level_objects();
  ASSERT_GT(once, 0);
  // Lets the first copy play a little, so the second load has to clear objects that are already
  // running.
  h->run(5);
  lf::load_level(1);
  EXPECT_EQ(level_objects(), once);
  EXPECT_EQ(rt::instance_number<game::oMTD_Guard>(), 1);
}

TEST_F(LevelFiles, ALevelWithoutAFileIsEmptyAndSaysNothing) {
  // A level is loaded first so that the count of 0 below proves the old objects were cleared even
  // though there was nothing to replace them with.
  lf::load_level(1);
  rt::clear_logs();
  EXPECT_EQ(lf::load_level(9), nullptr);
  EXPECT_EQ(level_objects(), 0);
  EXPECT_TRUE(rt::debug_lines().empty());
  EXPECT_TRUE(rt::messages().empty());
}

TEST_F(LevelFiles, ACopyInTheSaveFolderIsPlayedInsteadOfTheShippedOne) {
  put_json(3, json::array({record("oMTD_Guard", 40, 40), record("oMTD_CamZone", 0, 0)}));
  lf::load_level(3);
  // Two is what the copy holds, so none of the shipped level's objects were added to it.
  EXPECT_EQ(level_objects(), 2);
  EXPECT_TRUE(rt::messages().empty());
}

// ---- Damaged files ----

struct Damage {
  const char* what;
  // The file exactly as written: a case that wants the closing zero byte has to bring it.
  std::string bytes;
  const char* why;  // in the message
};

TEST_F(LevelFiles, ADamagedSaveFolderCopyIsReportedOnceAndTheShippedLevelPlays) {
  // One level past the limit of 64. The brackets balance, so this is valid JSON and only the depth
  // check can refuse it.
  std::string deep(65, '[');
  deep += std::string(65, ']');
  // Each case breaks one rule. The oversized one is a valid empty array padded with spaces to two
  // bytes over the limit, so only its size can be the reason, and the bytes FF and FE never occur
  // in UTF-8.
  const std::vector<Damage> cases = {
      {"an object", std::string("{\"_ObjID\": \"oMTD_Wall\"}") + '\0', "not an array"},
      {"not JSON", std::string("[{\"_ObjID\": ") + '\0' + "]", "not valid JSON"},
      {"bad UTF-8", std::string("[\"\xff\xfe\"]") + '\0', "not valid JSON"},
      {"nested too deep", deep + '\0', "nested deeper than 64"},
      {"over 4 MiB", "[" + std::string(lf::kMaxFileBytes, ' ') + "]", "4194304"},
      {"empty", "", "not valid JSON"},
  };
  // Taken before any copy exists, this is the count that each fallback below must reach.
  lf::load_level(3);
  const int shipped_count = level_objects();
  for (const Damage& d : cases) {
    SCOPED_TRACE(d.what);
    // A file is reported once per launch, so without this the cases after the first would add no
    // message.
    lf::new_launch();
    put(3, d.bytes);
    rt::clear_logs();
    // The second load must fall back to the shipped level again but stay silent, which is why one
    // message is expected from two loads.
    lf::load_level(3);
    lf::load_level(3);
    ASSERT_EQ(rt::messages().size(), 1u) << "one message per file and launch";
    EXPECT_NE(rt::messages()[0].find("leveldata3.txt"), std::string::npos) << rt::messages()[0];
    EXPECT_NE(rt::messages()[0].find(d.why), std::string::npos) << rt::messages()[0];
    EXPECT_EQ(level_objects(), shipped_count);
  }
}

TEST_F(LevelFiles, ASaveFolderCopyThatIsAFolderIsReportedAndTheShippedLevelPlays) {
  // The name exists but cannot be read as a file, a different failure from having no copy at all,
  // which is not reported.
  ASSERT_TRUE(rt::files::create_directory(*rt::files::save_path(lf::file_name(2))));
  lf::load_level(2);
  ASSERT_EQ(rt::messages().size(), 1u);
  EXPECT_NE(rt::messages()[0].find("leveldata2.txt"), std::string::npos);
  EXPECT_NE(rt::instance_first<game::oMTD_Guard>(), nullptr);
}

// ---- Bad records ----

struct BadRecord {
  const char* what;
  json record;
  // A part of the debug line, looked for anywhere in it.
  const char* why;
};

TEST_F(LevelFiles, ABadRecordIsSkippedWithADebugLineAndTheRestLoads) {
  json missing = record("oMTD_Wall", 0, 0);
  missing.erase("_angle");
  json string_x = record("oMTD_Wall", 0, 0);
  string_x["_x"] = "16";
  json number_vars = record("oMTD_SpikeBlock", 0, 0);
  number_vars["_Variables"] = 5;
  json numeric_id = record("oMTD_Wall", 0, 0);
  numeric_id["_ObjID"] = 7;
  json far = record("oMTD_Wall", 0, 0);
  // Finite, so it survives being written as JSON and is refused for its range, not for its type.
  far["_y"] = 1e300;
  const std::vector<BadRecord> cases = {
      {"another subsystem's type", record("oCamera", 0, 0), "names no level-object type"},
      {"a piece made during play", record("oMTD_Puff", 0, 0), "names no level-object type"},
      {"the editor", record("oMerrytideDrawer_TEST", 0, 0), "names no level-object type"},
      {"no such type", record("oNothing", 0, 0), "names no level-object type"},
      {"a missing key", missing, "has no _angle"},
      {"a string for a number", string_x, "_x is string"},
      {"a number for the settings", number_vars, "_Variables is number"},
      {"a number for the type", numeric_id, "_ObjID is number"},
      {"a place out of reach", far, "_y is out of reach"},
      {"not an object", json::array({1, 2}), "not an object"},
  };
  for (const BadRecord& c : cases) {
    SCOPED_TRACE(c.what);
    // The bad record stands between two good ones. It is number 1 because records are counted from
    // 0, and both neighbours must load for the count to be 2.
    put_json(6, json::array({record("oMTD_Guard", 40, 40), c.record, record("oMTD_CamZone", 0, 0)}));
    // Each case logs a line starting the same way, so lines left from the case before could
    // satisfy the checks.
    rt::clear_logs();
    lf::load_level(6);
    EXPECT_EQ(level_objects(), 2);
    EXPECT_EQ(rt::instance_number<game::oMTD_Guard>(), 1);
    EXPECT_TRUE(debug_has("leveldata6.txt: record 1 (_ObjID ")) << c.what;
    EXPECT_TRUE(debug_has(c.why)) << (rt::debug_lines().empty() ? "" : rt::debug_lines().front());
    EXPECT_TRUE(rt::messages().empty());
  }
}

TEST_F(LevelFiles, SettingsKeepOnlyTheKeysTheirTypeKnowsAsNumbers) {
  // SafeFrames is a known key but holds a string, and Bogus holds a number but is not a known key.
  // Both go, which leaves the two members counted below.
  put_json(6, json::array({record("oMTD_SpikeBlock", 0, 0,
                                  {{"SpikeFrames", 15}, {"SafeFrames", "75"}, {"Bogus", 3}, {"BaseTimer", 20}}),
                           record("oMTD_Wall", 32, 0, {{"SpikeFrames", 15}})}));
  lf::load_level(6);
  auto* block = rt::instance_first<game::oMTD_SpikeBlock>();
  ASSERT_NE(block, nullptr);
  ASSERT_TRUE(block->Variables.is_struct());
  const auto& m = block->Variables.members();
  EXPECT_EQ(m.size(), 2u);
  EXPECT_EQ(m.at("SpikeFrames").number(), 15);
  EXPECT_EQ(m.at("BaseTimer").number(), 20);
  // The dropped key leaves no trace: the block uses its default as if the file had never named it.
  EXPECT_EQ(block->safe_frames(), game::oMTD_SpikeBlock::kSafeFrames);
}

TEST_F(LevelFiles, RecordsPastTheTwentyThousandthAreSkippedWithOneLine) {
  json many = json::array();
  // Three more than the limit: records 0 to 19999 are made, while 20000, 20001 and 20002 share a
  // single debug line.
  for (size_t i = 0; i < lf::kMaxRecords + 3; ++i) many.push_back(record("oMTD_CamZone", 0, 0));
  put_json(6, many);
  rt::clear_logs();
  lf::load_level(6);
  EXPECT_EQ(static_cast<size_t>(rt::instance_number<game::oMTD_CamZone>()), lf::kMaxRecords);
  EXPECT_TRUE(debug_has("records 20000 to 20002 (_ObjID \"oMTD_CamZone\" first) skipped"));
}

// Random bytes and random JSON as level files: nothing breaks, and only level objects of the loadable
// types come of them.
TEST_F(LevelFiles, RandomFilesLoadWithoutHarmAndMakeOnlyLevelObjects) {
  // A fixed seed, so a failing round comes back when the same build is run again.
  std::mt19937 rng(95);
  // Gives 0 to n - 1. n must be above zero, or the remainder divides by zero.
  auto pick = [&](int n) { return static_cast<int>(rng() % static_cast<unsigned>(n)); };
  const std::vector<std::string> names = {"oMTD_Guard",      "oMTD_Wall",       "oMTD_SpikeBlock", "oMTD_MovingSpike",
                                          "oMTD_Sprocklet",  "oMTD_CamZone",    "oCamera",         "oMTD_Respawner",
                                          "oMTD_Puff",       "oMerrytideObject", "oMTD_WallParent", ""};
  const std::vector<std::string> keys = {"_ObjID", "_x", "_y", "_depth", "_xscale", "_yscale", "_angle",
                                         "_MovementDirection", "_MovementRange", "_Timer", "_Variables",
                                         "SpikeFrames", "TimerSpeed"};
  // A std::function, because the lambda has to call itself by name for nested values.
  std::function<json(int)> value = [&](int depth) -> json {
    // Below depth 4 there are eight outcomes and three of them nest: 5 is an array, 6 and 7 an
    // object. From depth 4 on only the five plain values are left, so the recursion ends.
    switch (pick(depth > 3 ? 5 : 8)) {
      case 0: return nullptr;
      case 1: return pick(2) == 0;
      // rng gives 0 to 4294967295, so the difference runs from -2e9 to about 2.3e9. Dividing by
      // 1e3 gives values up to about 2.3 million, and by 1e-3 up to about 2.3e12, far outside a
      // level.
      case 2: return (static_cast<double>(rng()) - 2e9) / (pick(3) == 0 ? 1e-3 : 1e3);
      case 3: return names[static_cast<size_t>(pick(static_cast<int>(names.size())))];
      case 4: return pick(1000) - 500;
      case 5: {
        json a = json::array();
        for (int i = pick(4); i > 0; --i) a.push_back(value(depth + 1));
        return a;
      }
      default: {
        json o = json::object();
        // A key drawn twice is overwritten, so the object can end up with fewer keys than the
        // number of turns.
        for (int i = pick(12); i > 0; --i) o[keys[static_cast<size_t>(pick(static_cast<int>(keys.size())))]] = value(depth + 1);
        return o;
      }
    }
  };
  // Counts live instances that are not level objects. The number must not change in any round,
  // which catches a record such as oCamera being made.
  auto others = [] {
    int n = 0;
    for (rt::Instance* i : rt::World::get().all_instances())
      if (i->alive() && !i->is<game::oMerrytideObject>()) ++n;
    return n;
  };
  const int before = others();
  for (int round = 0; round < 300; ++round) {
    std::string bytes;
    // One round in three is raw bytes, which mostly tests the parser. The others start from real
    // JSON, so that many get as far as the checks on single records.
    if (round % 3 == 0) {
      for (int i = pick(400); i > 0; --i) bytes.push_back(static_cast<char>(rng()));
    } else {
      json level = json::array();
      for (int i = pick(30); i > 0; --i) {
        // A quarter of the entries are any value at all; the rest are complete records, though
        // their type may be one that must be refused. The compiler chooses the order in which the
        // arguments draw numbers, so a round can differ between builds.
        json r = pick(4) == 0 ? value(0) : record(names[static_cast<size_t>(pick(static_cast<int>(names.size())))],
                                                   pick(400), pick(200));
        // Spoils one key of about half the objects. The test for an object comes first because
        // indexing an array or a plain value by a string throws.
        if (r.is_object() && pick(2) == 0) r[keys[static_cast<size_t>(pick(static_cast<int>(keys.size())))]] = value(1);
        level.push_back(r);
      }
      bytes = (pick(8) == 0 ? value(0) : level).dump() + std::string(1, '\0');
      // Changes one byte in about a sixth of these files. It can hit the closing zero byte,
      // leaving a file without its end mark.
      if (pick(6) == 0 && !bytes.empty()) bytes[static_cast<size_t>(pick(static_cast<int>(bytes.size())))] = static_cast<char>(rng());
    }
    put(5, bytes);
    lf::load_level(5);
    // Objects made with odd values must also get through their own steps, not just the load.
    h->run(2);
    for (rt::Instance* i : rt::World::get().all_instances()) {
      if (!i->alive() || !i->is<game::oMerrytideObject>()) continue;
      const std::string& t = i->type().name;
      // A puff or a respawner is accepted because play itself can leave one, as a stomp does,
      // though no record may name either.
      EXPECT_TRUE(lf::loadable_type(t) || t == "oMTD_Puff" || t == "oMTD_Respawner")
          << "round " << round << " made " << t;
    }
    // Stops at the first round that leaks, since each later one would fail against the same count.
    ASSERT_EQ(others(), before) << "round " << round << " made something outside the level objects";
  }
}

// ---- The level editor in its layout rooms ----

class LevelEditor : public LevelFiles {
 public:
  // The layout room brings the editor with it; nothing here creates one.
  void enter(const std::string& room) {
    h->goto_room(room);
    h->run(2);
    ASSERT_NE(rt::instance_first<game::oMerrytideDrawer_TEST>(), nullptr);
  }
};

TEST_F(LevelEditor, EachLayoutRoomSavesAsItsShippedLevel) {
  const char* rooms[] = {"MerrytideBackup", "Merrytide_Backup2", "Merrytide_Backup3", "Merrytide_Backup4",
                         "Merrytide_Backup5"};
  for (int n = 1; n <= 5; ++n) {
    SCOPED_TRACE(rooms[n - 1]);
    enter(rooms[n - 1]);
    // Number pad key codes are consecutive, so adding n gives the key with that digit.
    h->tap(rt::vk::numpad0 + n);
    h->run(2);
    // The scales are compared with their signs, unlike in the sixty-frame round trip, because the
    // save comes within a few frames of the room's start.
    EXPECT_EQ(seen_in(text_of_bytes(saved(n))), seen_in(text_of_bytes(shipped(n))));
  }
}

TEST_F(LevelEditor, TheNumberPadWritesTheFileAndTheRoomComesBackAsPlaced) {
  enter("Merrytide_Backup3");
  game::oMTD_Guard* g = rt::instance_first<game::oMTD_Guard>();
  const double start_x = g->x, start_y = g->y;
  const int placed = level_objects();
  // Walks the guard away from its start, so that a save which used current positions would differ
  // from the shipped records.
  h->press('D');
  h->run(40);
  h->release('D');
  g = rt::instance_first<game::oMTD_Guard>();
  ASSERT_GT(g->x, start_x + 40);
  rt::audio::clear_trace();
  h->tap(rt::vk::numpad0 + 3);
  // One frame only: the file has to be there before the restart is looked at.
  h->run(1);
  // Written in that frame, from the creation places; the room restarts after it.
  const std::string bytes = saved(3);
  ASSERT_FALSE(bytes.empty());
  EXPECT_EQ(seen_in(text_of_bytes(bytes)), seen_in(text_of_bytes(shipped(3))));
  EXPECT_EQ(platformertest::PlatformerNight::starts_of("sfxBitBoost").size(), 1u);
  h->run(1);
  // The restart makes a new guard, so the pointer from before it must not be used again.
  g = rt::instance_first<game::oMTD_Guard>();
  ASSERT_NE(g, nullptr);
  EXPECT_EQ(g->x, start_x);
  // The two heights may be read at different ages of the guard, so a pixel of settling is allowed.
  EXPECT_NEAR(g->y, start_y, 1);
  EXPECT_EQ(level_objects(), placed);
}

TEST_F(LevelEditor, TheDigitRowLoadsWithADebugLinePerRecordAndTheNumberPadIsNotTheDigitRow) {
  enter("Merrytide_Backup3");
  // Three records that differ from the room's own layout, so a count of 3 shows that the load
  // replaced what the room had placed.
  put_json(3, json::array({record("oMTD_Guard", 40, 40), record("oMTD_CamZone", 0, 0, nullptr, 10),
                           record("oMTD_Wall", 32, 64)}));
  const std::string put_bytes = saved(3);
  rt::clear_logs();
  rt::audio::clear_trace();
  h->tap('3');
  h->run(1);
  EXPECT_EQ(level_objects(), 3);
  // A line counts when it begins with a record's first key. That is _ObjID in the writer's order
  // and _MovementDirection when the keys are sorted, so either form is accepted.
  int record_lines = 0;
  for (const std::string& l : rt::debug_lines())
    if (l.rfind("{\"_ObjID\"", 0) == 0 || l.rfind("{\"_MovementDirection\"", 0) == 0) ++record_lines;
  EXPECT_EQ(record_lines, 3);
  EXPECT_TRUE(debug_has("GAME LOADED! "));
  EXPECT_EQ(platformertest::PlatformerNight::starts_of("sfxBitPunish").size(), 1u);
  EXPECT_EQ(saved(3), put_bytes) << "the digit does not save";
  EXPECT_TRUE(saved(4).empty());
  // Saves under another number than the one loaded: the key pressed picks the file, and the
  // objects in the room give its contents.
  h->tap(rt::vk::numpad0 + 4);
  h->run(2);
  EXPECT_EQ(seen_in(text_of_bytes(saved(4))), seen_in(text_of_bytes(put_bytes)))
      << "the number pad saves what the room holds";
}

// ---- The host on a retried night ----

class HostLevelFiles : public platformertest::PlatformerNight {};

TEST_F(HostLevelFiles, ARetryAtLevelThreeWithADamagedCopyNamesItOnceAndPlaysTheShippedLevel) {
  // The damaged copy is written in the callback given to start, so that it is in place when the
  // host loads its level.
  start({"6", 1, 3}, [&] {
    rt::files::write_file_atomic(dir + "/leveldata3.txt", std::string("{\"not\": \"an array\"}") + '\0');
  });
  h->run(3);
  ASSERT_EQ(host()->Screen, game::merrytide_screen::kLevel);
  ASSERT_EQ(rt::messages().size(), 1u);
  EXPECT_NE(rt::messages()[0].find("leveldata3.txt"), std::string::npos);
  const auto* guard = rt::instance_first<game::oMTD_Guard>();
  ASSERT_NE(guard, nullptr);
  // level_text describes the level now in play, so this compares every record and would show a
  // fallback that loaded only in part.
  EXPECT_EQ(seen_in(lf::level_text()), seen_in(text_of_bytes(shipped(3))));
  EXPECT_NEAR(host()->x, guard->x, 40) << "the camera starts on the guard";
}

TEST_F(HostLevelFiles, ARetryAtLevelThreeWithAGoodCopyPlaysThatCopyAndKeepsTheBossTime) {
  const json mine = json::array({record("oMTD_Guard", 40, 40), record("oMTD_CamZone", 0, 0, nullptr, 10)});
  start({"Custom", 1, 3}, [&] {
    rt::files::write_file_atomic(dir + "/leveldata3.txt", mine.dump() + std::string(1, '\0'));
    global::SavedBossTime = 12.5;  // the boss time a retry resumes
  });
  h->run(3);
  ASSERT_EQ(host()->Screen, game::merrytide_screen::kLevel);
  EXPECT_TRUE(rt::messages().empty());
  EXPECT_EQ(rt::instance_number<game::oMerrytideObject>(), 2);
  // Each load stores the boss time as it stands, for a retry to resume from.
  controller()->BossTimer = 30;
  host()->load_level(3);
  // 30 is not the 12.5 stored at the start, so the match has to come from this load.
  EXPECT_EQ(global::SavedBossTime, 30);
  // Loading the level over itself leaves two objects, not four.
  EXPECT_EQ(rt::instance_number<game::oMerrytideObject>(), 2);
}

}  // namespace
