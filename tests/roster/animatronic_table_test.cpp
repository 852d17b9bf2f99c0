// The animatronic ID table: the lookup from ID to object type with its fallback, the AI-level sum, and
// the roster unit's start-up values and their order before the save unit.
#include <gtest/gtest.h>

#include <fstream>
#include <set>

#include <nlohmann/json.hpp>

#include "bosses/salvage/salvage.h"
#include "foundation/save_data.h"
#include "named_ids.h"
#include "rooms/game_boot.h"
#include "roster/animatronic_table.h"
#include "roster/door_attackers/jollock_tobbin.h"
#include "roster/nuisances/pippit.h"
#include "runtime/files.h"
#include "runtime/harness.h"
#include "runtime/world.h"

namespace {

// Stand-ins for roster and boss types that later parts of the game bring.
namespace standin {
// The namespace keeps this class apart from a game class of the same name. The registered name
// carries no namespace, so the table's lookup by name finds it.
class oGrumwaldAttack_Parent : public rt::Instance {
  NG_OBJECT(oGrumwaldAttack_Parent, rt::Instance)
};
}  // namespace standin

std::string type_name(int id) {
  return game::get_animatronic_object(id).name;
}

TEST(AnimatronicTable, LooksUpTheTypeOfEachIdAndFallsBackForTheRest) {
  rt::register_type<game::oPippit>();
  rt::register_type<game::oJollockTobbin>();
  rt::register_type<game::oSalvage>();
  EXPECT_EQ(type_name(30), "oPippit");
  EXPECT_EQ(type_name(27), "oJollockTobbin");
  EXPECT_EQ(type_name(49), "oSalvage");
  // IDs without an object of their own, and values outside the table.
  for (int id : {48, 50, 51, 52, 53, 54, 56, 60, 66, 69, -1, 70, 1000, -2000})
    EXPECT_EQ(type_name(id), game::animatronic_fallback_type().name) << id;
  // A type that is not part of the game yet gives the fallback, and is found once it exists.
  EXPECT_EQ(type_name(55), game::animatronic_fallback_type().name);
  // The registration has to stay between the two checks: the first needs the name to be unknown,
  // the second needs it known.
  rt::register_type<standin::oGrumwaldAttack_Parent>();
  EXPECT_EQ(type_name(55), "oGrumwaldAttack_Parent");
}

TEST(AnimatronicTable, HoldsSeventyNamedRowsWithDistinctObjectTypes) {
  std::set<std::string> objects;
  int with_object = 0;
  for (int id = 0; id < game::anim::kCount; ++id) {
    const game::AnimatronicRow* row = game::animatronic_row(id);
    ASSERT_NE(row, nullptr) << id;
    EXPECT_FALSE(std::string(row->name).empty()) << id;
    // A row may have a name and no object type; such an ID gets the fallback type from the lookup.
    if (!row->object) continue;
    ++with_object;
    EXPECT_EQ(row->object[0], 'o') << id;
    // insert() reports false for a name already in the set, so two rows sharing one type fail here
    // with that name.
    EXPECT_TRUE(objects.insert(row->object).second) << "object type used twice: " << row->object;
  }
  EXPECT_EQ(with_object, 48 + 2) << "the roster, the salvage boss and the final boss";
  // Valid IDs run from 0 to 69, so -1 and 70 are the nearest values outside on either side.
  EXPECT_EQ(game::animatronic_row(-1), nullptr);
  EXPECT_EQ(game::animatronic_row(70), nullptr);
  EXPECT_EQ(game::animatronic_table_name(26), "Carnivelle");
  EXPECT_EQ(game::animatronic_table_name(44), "Zidav");
  EXPECT_EQ(game::animatronic_table_name(69), "Kasimo Dobbler");
}

TEST(AnimatronicTable, EveryIdHasItsOwnPlaceholderColour) {
  std::set<int> colours;
  for (int id = 0; id < game::anim::kCount; ++id) colours.insert(game::animatronic_colour(id));
  // A set keeps equal colours once, so its size reaches the number of IDs only when no two IDs
  // share a colour.
  EXPECT_EQ(colours.size(), static_cast<size_t>(game::anim::kCount));
}

class RosterBoot : public ::testing::Test {
 protected:
  void SetUp() override { dir = rt::make_temp_dir("ng-roster-"); }
  // The harness goes before the directory, so no game is still using the save files when they are
  // removed.
  void TearDown() override {
    game_.reset();
    rt::remove_tree(dir);
  }
  // Starts the game on the test's one save directory. A second call in the same test therefore
  // finds the files the first one wrote, as a real restart would.
  rt::Harness& launch(std::vector<std::pair<std::string, std::string>> sets = {}) {
    // Without this the new harness would be built while the old one is still alive, because the
    // assignment below destroys the old one last.
    game_.reset();
    rt::Harness::Options o;
    o.save_dir = dir;
    o.sets = std::move(sets);
    game_ = std::make_unique<rt::Harness>(game::boot(), o);
    EXPECT_TRUE(game_->boot()) << game_->error();
    return *game_;
  }
  nlohmann::json run_file() {
    // The run file is JSON followed by a zero byte, which the parser must not see. Without a zero
    // byte find() gives npos and the whole text is kept; a file that cannot be read becomes an
    // empty text, on which parse() throws.
    std::string b = rt::files::read_file(dir + "/" + game::run_file_name()).value_or("");
    return nlohmann::json::parse(b.substr(0, b.find('\0')));
  }
  std::string dir;
  std::unique_ptr<rt::Harness> game_;
};

TEST_F(RosterBoot, StartsWithFortyEightIdleLevelsAndWritesGuardZeroIntoAFreshRunFile) {
  // Values left from an earlier session in this process must not survive start-up.
  global::AILevels.assign(10, 7);
  global::Guard = 3;
  launch();
  EXPECT_EQ(global::AILevels, std::vector<int>(48, 0));
  EXPECT_EQ(global::Guard, 0);
  EXPECT_EQ(run_file()["_Guard"], 0) << "the roster unit runs before the save unit writes the run file";
}

TEST_F(RosterBoot, ARunFileGuardIsLoadedAfterTheRosterReset) {
  // This first launch is only there to create a complete run file that can be edited.
  launch();
  nlohmann::json run = run_file();
  run["_Guard"] = 2;
  // The stream is a temporary, so the file is flushed and closed at the end of this statement,
  // before the next launch reads it.
  std::ofstream(dir + "/" + game::run_file_name(), std::ios::binary) << run.dump() << '\0';
  launch();
  EXPECT_EQ(global::Guard, 2);
}

TEST_F(RosterBoot, SumsEveryLevelWithTheSpecialLevelCountingTwentyOne) {
  rt::Harness& h = launch({{"AILevels[5]", "20"}});
  EXPECT_EQ(game::get_total_ai_levels(), 20);
  ASSERT_TRUE(h.set("AILevels", "[20,20]"));
  // Entries 0 and 1 become 20 and entry 5 still has its 20 from the launch, which makes 60.
  EXPECT_EQ(game::get_total_ai_levels(), 60) << "a shorter array sets the first entries and keeps the rest";
  global::AILevels.assign(48, 20);
  global::AILevels[anim::JollockVimsy] = 21;
  EXPECT_EQ(game::get_total_ai_levels(), 47 * 20 + 21);
}

TEST_F(RosterBoot, AStoredLevelOutsideZeroToTwentyOneReadsAsTheNearest) {
  launch();
  global::AILevels.assign(48, 0);
  global::AILevels[anim::Tobbin] = 2147483647;
  // Written as a subtraction because 2147483648 does not fit an int, so the lowest int has no
  // literal of its own.
  global::AILevels[anim::Zibbet] = -2147483647 - 1;
  global::AILevels[anim::Vimsy] = 7;
  EXPECT_EQ(game::ai_level(anim::Tobbin), 21);
  EXPECT_EQ(game::ai_level(anim::Zibbet), 0);
  EXPECT_EQ(game::ai_level(anim::Vimsy), 7);
  // The sum takes the limited levels, 21 + 0 + 7 = 28, and not the stored ones.
  EXPECT_EQ(game::get_total_ai_levels(), 28) << "and the sum cannot overflow";
}

TEST_F(RosterBoot, NoInstanceOfTheFallbackTypeExists) {
  launch();
  game_->goto_room("Office");
  game_->run(2);
  // IDs 48 and 51 both give the fallback type, so code that counts instances through the lookup
  // gets zero for an ID without an object.
  EXPECT_EQ(rt::World::get().count(game::get_animatronic_object(48)), 0);
  EXPECT_EQ(rt::World::get().count(game::get_animatronic_object(51)), 0);
}

}  // namespace
