// The guards: the built-in names, the addon guard folders (directories only, sorted by name, matching the
// pattern) and what start-up and the game manager make of them.
#include <gmock/gmock.h>

#include <fstream>

#include <nlohmann/json.hpp>

#include "dialogue/guards.h"
#include "rooms/game_boot.h"
#include "roster/descriptions.h"
#include "runtime/files.h"
#include "runtime/harness.h"

using testing::ElementsAre;

namespace {

// The order counts: a guard is known by its index in this list, and addon guards are appended
// behind these four.
const std::vector<std::string> kBuiltIn = {"Jorvel", "Tavik", "Odalie", "Kasimo"};

// Each test fills its own save folder and then calls launch() itself, because start-up already
// reads the addon folders.
class GuardFolders : public ::testing::Test {
 protected:
  void SetUp() override { dir = rt::make_temp_dir("ng-guards-"); }
  void TearDown() override {
    // The game goes first, so that nothing is still using the folder when it is removed.
    game_.reset();
    rt::remove_tree(dir);
  }
  rt::Harness& launch() {
    rt::Harness::Options o;
    o.save_dir = dir;
    game_ = std::make_unique<rt::Harness>(game::boot(), o);
    // An EXPECT, since gtest's ASSERT macros return without a value and cannot be used in a
    // function that returns one.
    EXPECT_TRUE(game_->boot()) << game_->error();
    return *game_;
  }
  void folder(const std::string& rel) { ASSERT_TRUE(rt::files::create_directory(dir + "/" + rel)) << rel; }
  // The stream is a temporary, so the file is written and closed by the end of the statement.
  void file(const std::string& rel) { std::ofstream(dir + "/" + rel) << "x"; }

  std::string dir;
  std::unique_ptr<rt::Harness> game_;
};

TEST_F(GuardFolders, AddonFoldersAreDirectoriesOnlySortedByName) {
  folder("addons");
  // Made out of order, with files and a nested folder beside them.
  for (const char* g : {"zelda", "Mira", "Bram", "bram2", "Mira/songs"}) folder(std::string("addons/") + g);
  file("addons/readme.txt");
  file("addons/Alpha");  // a file named like a guard
  launch();
  EXPECT_THAT(game::get_folders(), ElementsAre("Bram", "Mira", "bram2", "zelda"));
  EXPECT_THAT(global::GuardNames,
              ElementsAre("Jorvel", "Tavik", "Odalie", "Kasimo", "Bram", "Mira", "bram2", "zelda"));
  EXPECT_EQ(global::GuardAmount, 8) << "counted by the game manager's create";
}

TEST_F(GuardFolders, ThePatternChoosesFolders) {
  folder("addons");
  for (const char* g : {"guard_one", "guard_two", "skin_red", "g"}) folder(std::string("addons/") + g);
  launch();
  // The call also rebuilds global::GuardNames from the built-in names plus what it found. The four
  // folders from start-up are replaced by the two matches, not added to.
  EXPECT_THAT(game::get_folders("addons", "guard_*"), ElementsAre("guard_one", "guard_two"));
  EXPECT_THAT(global::GuardNames,
              ElementsAre("Jorvel", "Tavik", "Odalie", "Kasimo", "guard_one", "guard_two"));
  // "?" stands for exactly one character, so only the folder with a one-letter name fits.
  EXPECT_THAT(game::get_folders("addons", "?"), ElementsAre("g"));
  EXPECT_TRUE(game::get_folders("addons", "nothing*").empty());
  // A search that finds nothing still rebuilds the list, leaving the built-in names alone.
  EXPECT_EQ(global::GuardNames, kBuiltIn);
}

TEST_F(GuardFolders, AMissingFolderHasNoGuards) {
  launch();
  // Removed after start-up, so the folder is missing for certain when the calls below look for it.
  rt::remove_tree(dir + "/addons");
  EXPECT_TRUE(game::get_folders().empty());
  EXPECT_TRUE(game::get_folders("no/such/folder").empty());
  EXPECT_TRUE(game::get_folders("../outside").empty()) << "no way out of the save area";
  EXPECT_EQ(global::GuardNames, kBuiltIn);
}

TEST_F(GuardFolders, StartUpSetsTheBuiltInGuardsBeforeTheManagerCountsTheAddons) {
  folder("addons");
  folder("addons/Extra");
  rt::Harness& h = launch();
  // Four built-in guards and the one addon folder.
  EXPECT_EQ(global::GuardAmount, 5);
  // A wrong list is planted to show that the next call replaces it whole. The count falls back to
  // 4 although the addon folder is still there, so this step does not look at addons.
  global::GuardNames = {"stale"};
  game::generate_custom_guards();
  EXPECT_EQ(global::GuardAmount, 4);
  EXPECT_EQ(global::GuardNames, kBuiltIn);
  EXPECT_EQ(global::Descriptions.size(), 70u) << "and the description table is built";
  // The same value is read by its name through the harness, so both views must agree.
  EXPECT_EQ(h.global("GuardAmount").number(), 4);
}

TEST(GuardPatterns, Wildcards) {
  struct Case {
    const char* name;
    const char* pattern;
    bool match;
  };
  // The whole name has to match, so "Mir" does not fit "Mira". For "aaab" against "*ab" the star
  // must try again after its first "a" leads nowhere. The dot is an ordinary character.
  const Case cases[] = {
      {"Mira", "*", true},    {"", "*", true},         {"", "", true},         {"Mira", "", false},
      {"Mira", "Mira", true}, {"Mira", "mira", false}, {"Mira", "M*", true},   {"Mira", "*a", true},
      {"Mira", "*i*", true},  {"Mira", "M?ra", true},  {"Mra", "M?ra", false}, {"Mira", "M*r*a*", true},
      {"aaab", "*ab", true},  {"abab", "*a*b", true},  {"abc", "*a*b", false}, {"guard.v2", "*.v?", true},
      {"Mira", "Mir", false}, {"Mira", "Mira*", true},
  };
  for (const Case& c : cases)
    EXPECT_EQ(game::folder_name_matches(c.name, c.pattern), c.match) << c.name << " ~ " << c.pattern;
}

}  // namespace
