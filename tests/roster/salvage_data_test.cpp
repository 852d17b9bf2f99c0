// The salvage table: its 47 rows with their four fields, a fresh table on every call, the negative worth
// of the last row, and the checks of its data file.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "foundation/animatronic_ids.h"
#include "foundation/save_data.h"
#include "foundation/tables.h"
#include "roster/salvage_data.h"

namespace {

using game::SalvageRow;

// A row's position is its ID, so IDs 0 to 46 need exactly 47 rows. The size is asserted first
// because the lookups below index without a check.
TEST(SalvageData, TheTableHasARowForEachIdToFortySixWithTheirFieldsExactly) {
  const game::SalvageStats rows = game::get_salvage_data();
  ASSERT_EQ(rows.size(), 47u);
  // Sample rows are compared whole, in the order condition, threat, defence, value. Several lines
  // of defence form one string split by newlines, as in "Vents\nMask\nAudio Lure".
  struct Case {
    int id;
    SalvageRow row;
  } cases[] = {{0, {"Acceptable", "Manageable", "Cameras\nDoors", 0}},
               {20, {"Poor", "Concerning", "Cameras\nFlashlight", 2500}},
               {31, {"Good", "Negligible", "Audio Cues?", 900}},
               {46, {"???", "Negligible", "Earplugs", -100}},
               {7, {"Good", "Manageable", "Vents\nMask\nAudio Lure", 800}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id);
    EXPECT_EQ(rows[static_cast<size_t>(c.id)], c.row);
  }
  // Only the last row may have a negative value. It is recognised by its address, which works
  // because the loop takes references; a copy of the row would never match.
  for (const SalvageRow& r : rows) EXPECT_TRUE(r.value >= 0 || &r == &rows[46]);
}

// The first table is changed in both value and length, so a shared table would show up below as 46
// rows or as a 0 in row 20.
TEST(SalvageData, EachCallGivesANewTableThatAChangeToAnEarlierOneDoesNotReach) {
  game::SalvageStats first = game::get_salvage_data();
  first[20].value = 0;
  first.pop_back();
  const game::SalvageStats second = game::get_salvage_data();
  ASSERT_EQ(second.size(), 47u);
  EXPECT_EQ(second[20].value, 2500);
}

// The last row is worth -100, and -100 * 0.01 adds -1. The earnings are global, so they are put
// back at the end; the check is an EXPECT, which lets that line run even when it fails.
TEST(SalvageData, APaymentOfOnePercentOfTheLastRowLowersTheRunsMoneyByOne) {
  const double before = global::RunEarnings;
  global::RunEarnings += game::get_salvage_data()[46].value * 0.01;
  EXPECT_DOUBLE_EQ(global::RunEarnings, before - 1);
  global::RunEarnings = before;
}

TEST(SalvageData, ABadRowInTheFileIsAProblemNamingTheFileAndTheRow) {
  // A good file of 47 rows, then one row spoilt in each way.
  auto file_with = [](int bad_id, const std::string& bad_row) {
    // Builds the rows in ID order, each keyed by its ID's name, and swaps in bad_row at bad_id. A
    // bad_id of -1 matches no row and leaves the file good.
    std::string text = "{\"rows\": [";
    const game::tables::Names names = game::tables::names_of(game::anim::kIdNames);
    for (int id = 0; id < 47; ++id) {
      // The comma goes before every row but the first, so none trails before the closing bracket.
      if (id) text += ",";
      text += id == bad_id
                  ? bad_row
                  : "{\"key\": \"" + names[static_cast<size_t>(id)] +
                        "\", \"condition\": \"Good\", \"threat\": \"???\", \"defense\": [\"Doors\"], "
                        "\"value\": 10}";
    }
    return text + "]}";
  };
  game::SalvageStats rows;
  game::tables::File good("salvage.json", file_with(-1, ""));
  // The good file must read without problems first; otherwise a problem found below might come
  // from the shared row text and not from the spoilt field.
  EXPECT_TRUE(game::read_salvage_table(good, rows).empty());
  EXPECT_EQ(rows.size(), 47u);
  struct Case {
    const char* what;
    std::string row;
  } cases[] = {
      {"a condition not on the list",
       R"({"key": "Chipper", "condition": "Fine", "threat": "???", "defense": ["Doors"], "value": 10})"},
      {"four lines of defence",
       R"({"key": "Chipper", "condition": "Good", "threat": "???", "defense": ["a", "b", "c", "d"], "value": 10})"},
      {"a value past 2500",
       R"({"key": "Chipper", "condition": "Good", "threat": "???", "defense": ["Doors"], "value": 2600})"},
      {"no value", R"({"key": "Chipper", "condition": "Good", "threat": "???", "defense": ["Doors"]})"},
  };
  // The key that belongs to row 5 replaces the one written in each case, so the row's key is right
  // and just the field under test is wrong. The 7 below is the length of "Chipper".
  const std::string key = game::tables::names_of(game::anim::kIdNames)[5];
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::string row = c.row;
    row.replace(row.find("Chipper"), 7, key);
    game::tables::File bad("salvage.json", file_with(5, row));
    const std::vector<std::string> problems = game::read_salvage_table(bad, rows);
    // Stops here when nothing was reported, because the next checks read problems[0].
    ASSERT_FALSE(problems.empty());
    EXPECT_NE(problems[0].find("salvage.json"), std::string::npos) << problems[0];
    EXPECT_NE(problems[0].find("row 5"), std::string::npos) << problems[0];
  }
}

}  // namespace
