// The content-table kit on small fixtures given as text: the wording of each kind of problem (naming file,
// row and field), the good rows standing beside a bad one, and the registry's lookups.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "foundation/tables.h"

namespace {

using game::tables::File;
using game::tables::Names;
using game::tables::Registry;
using game::tables::Row;

// Feeds small JSON texts to File and Registry, then compares the returned problem lines and the
// stored records. For a table keyed by names the path is read_cast: File takes the text,
// fill_by_id matches a row's key to its position in a name list, and a callback turns the row into
// a record. A name's position here is its ID, so Tobbin is 0 and Vimsy is 2. Plain tables go
// through fill instead, where records stand in row order. Problem lists are mostly compared whole,
// so a change in wording, order or number of lines fails a test.
const Names kCast = {"Tobbin", "Zibbet", "Vimsy"};

// A record of the fixture table: a name, a colour, a level and a list of IDs it leads to.
struct Cast {
  // These defaults make up the fallback record. A colour of -1 cannot be mistaken for a read one,
  // since #rrggbb gives 0 to 0xffffff.
  std::string name = "?";
  int colour = -1;
  int level = 0;
  std::vector<int> next;
};

// Reads a fixture keyed by the cast's names; every name must have a row.
std::vector<std::string> read_cast(const std::string& text, Registry<Cast>& into) {
  File file("fixture.json", text);
  // Cast{} is what an ID holds when no row fills it, so the registry has three records even for an
  // unreadable file. The callback's second argument is not needed here.
  return into.fill_by_id(file, kCast, true, Cast{}, [](Row& row, int) {
    Cast c;
    c.name = row.text("name", "?");
    // A failed read notes its problem and returns a fallback instead of stopping, so the reads
    // after it still run and one pass reports several bad fields of a row.
    c.colour = row.colour("colour", -1);
    // Both ends are allowed: Vimsy's 20 passes, while 21 is reported as out of range.
    c.level = row.integer("level", 0, 20);
    // The argument is the number of IDs, not the highest one: with three names, 2 is accepted and
    // 3 is refused.
    c.next = row.ids("next", static_cast<int>(kCast.size()));
    return c;
  });
}

// Wraps comma-joined rows into a whole file. The "comment" entry is accepted beside "rows",
// whereas another extra entry, such as "colour", is reported.
std::string table(const std::string& rows) {
  return R"({"comment": "a fixture", "rows": [)" + rows + "]}";
}

const std::string kTobbin =
    R"({"key": "Tobbin", "name": "Tobbin", "colour": "#ff0000", "level": 3, "next": [1]})";
const std::string kZibbet =
    R"({"key": "Zibbet", "name": "Zibbet", "colour": "#00ff00", "level": 5, "next": []})";
// Sits on the limits on purpose, with the highest level and the highest ID, so a range check that
// is off by one breaks the test of the sound table.
const std::string kVimsy =
    R"({"key": "Vimsy", "name": "Vimsy", "colour": "#0000ff", "level": 20, "next": [0, 2]})";

TEST(Tables, ASoundTableHasNoProblemAndItsRecordsStandByIdAndByKey) {
  Registry<Cast> cast;
  EXPECT_EQ(read_cast(table(kTobbin + "," + kZibbet + "," + kVimsy), cast), std::vector<std::string>{});
  ASSERT_EQ(cast.size(), 3);
  // The byte order is turned round: "#ff0000" is stored as 0x0000ff, and "#0000ff" as 0xff0000.
  EXPECT_EQ(cast.at(0).colour, 0x0000ff) << "#rrggbb becomes red in the low byte";
  EXPECT_EQ(cast.at(2).colour, 0xff0000);
  EXPECT_EQ(cast.at(2).next, (std::vector<int>{0, 2}));
  EXPECT_EQ(cast.index_of("Zibbet"), 1);
  EXPECT_EQ(cast.find("Vimsy")->level, 20);
  EXPECT_EQ(cast.find("Skarvo"), nullptr);
  EXPECT_EQ(cast.key_at(1), "Zibbet");
}

TEST(Tables, EachKindOfProblemIsOneLineNamingFileRowAndField) {
  // The problem is the single line expected for the rows, so a case may break one rule only.
  struct Case {
    const char* what;
    std::string rows;
    std::string problem;
  };
  // Zibbet's fields without the key, so that a case can put another key, a stray field or nothing
  // in front. The misspelt case keeps the real "name" as well; without it a second line would
  // report the name as missing.
  const std::string zibbet_rest = R"("name": "Zibbet", "colour": "#00ff00", "level": 5, "next": [])";
  // Row numbers in the messages count from 0. The cases with an unknown, repeated or absent key
  // add a fourth row to three good ones, because dropping a good row would add a "no row for ID"
  // line.
  const Case cases[] = {
      {"a wrong type",
       kTobbin + R"(,{"key": "Zibbet", "name": "Zibbet", "colour": 12, "level": 5, "next": []},)" + kVimsy,
       R"(fixture.json: row 1 (Zibbet): "colour": expected a colour "#rrggbb", got 12)"},
      {"a colour that is not #rrggbb",
       kTobbin + R"(,{"key": "Zibbet", "name": "Zibbet", "colour": "#00ff0", "level": 5, "next": []},)" +
           kVimsy,
       R"(fixture.json: row 1 (Zibbet): "colour": expected a colour "#rrggbb", got "#00ff0")"},
      {"a missing field",
       kTobbin + R"(,{"key": "Zibbet", "colour": "#00ff00", "level": 5, "next": []},)" + kVimsy,
       R"(fixture.json: row 1 (Zibbet): "name": missing)"},
      {"a misspelt field", kTobbin + R"(,{"key": "Zibbet", "nmae": "x", )" + zibbet_rest + "}," + kVimsy,
       R"(fixture.json: row 1 (Zibbet): "nmae": not a field of this table)"},
      {"an integer out of its range",
       kTobbin + R"(,{"key": "Zibbet", "name": "Zibbet", "colour": "#00ff00", "level": 21, "next": []},)" +
           kVimsy,
       R"(fixture.json: row 1 (Zibbet): "level": 21 is out of range 0 to 20)"},
      {"a number that is not an integer",
       kTobbin + R"(,{"key": "Zibbet", "name": "Zibbet", "colour": "#00ff00", "level": 2.5, "next": []},)" +
           kVimsy,
       R"(fixture.json: row 1 (Zibbet): "level": expected an integer, got 2.5)"},
      {"an ID out of range",
       kTobbin + R"(,{"key": "Zibbet", "name": "Zibbet", "colour": "#00ff00", "level": 5, "next": [0, 3]},)" +
           kVimsy,
       R"(fixture.json: row 1 (Zibbet): "next": ID 3 is out of range 0 to 2)"},
      {"an unknown key",
       kTobbin + "," + kZibbet + "," + kVimsy + R"(,{"key": "Skarvo", )" + zibbet_rest + "}",
       R"(fixture.json: row 3 (Skarvo): "key": no ID is named "Skarvo")"},
      {"a duplicate key",
       kTobbin + "," + kZibbet + "," + kVimsy + R"(,{"key": "Tobbin", )" + zibbet_rest + "}",
       R"(fixture.json: row 3 (Tobbin): "key": "Tobbin" is also the key of row 0)"},
      {"a row out of ID order", kZibbet + "," + kTobbin + "," + kVimsy,
       R"(fixture.json: row 1 (Tobbin): "key": "Tobbin" is ID 0 and must come before "Zibbet" (ID 1))"},
      {"an ID without its row", kTobbin + "," + kVimsy, "fixture.json: no row for ID 1 (Zibbet)"},
      {"a row without a key", kTobbin + "," + kZibbet + "," + kVimsy + ",{" + zibbet_rest + "}",
       R"(fixture.json: row 3: "key": missing)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Registry<Cast> cast;
    // Comparing the whole list also shows that a row with a bad field still counts as the row of
    // its ID, as no line about a missing row joins the expected one.
    EXPECT_EQ(read_cast(table(c.rows), cast), std::vector<std::string>{c.problem});
  }
}

TEST(Tables, AFileThatIsNoTableSaysSo) {
  struct Case {
    const char* text;
    std::vector<std::string> problems;
  };
  // A file without usable rows gives its own problem first and then one line for each of the three
  // IDs, since the check for missing rows still runs.
  const Case cases[] = {
      {R"({"rows": [)",
       {"fixture.json: not valid JSON", "fixture.json: no row for ID 0 (Tobbin)",
        "fixture.json: no row for ID 1 (Zibbet)", "fixture.json: no row for ID 2 (Vimsy)"}},
      {R"([1, 2])",
       {"fixture.json: expected an object with a list \"rows\"", "fixture.json: no row for ID 0 (Tobbin)",
        "fixture.json: no row for ID 1 (Zibbet)", "fixture.json: no row for ID 2 (Vimsy)"}},
      {R"({"rows": [], "colour": 1})",
       {"fixture.json: \"colour\": not a field of a table file", "fixture.json: no row for ID 0 (Tobbin)",
        "fixture.json: no row for ID 1 (Zibbet)", "fixture.json: no row for ID 2 (Vimsy)"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    Registry<Cast> cast;
    EXPECT_EQ(read_cast(c.text, cast), c.problems);
    EXPECT_EQ(cast.size(), 3) << "every ID keeps the fallback record";
  }
  // No registry reads this file, so the row's absent fields go unnoticed and finish returns just
  // the wrong row count.
  File short_table("fixture.json", table(R"({"key": "Tobbin"})"));
  short_table.expect_rows(3, "slots");
  EXPECT_EQ(short_table.finish(), std::vector<std::string>{"fixture.json: expected 3 slots, got 1"});
  // A path that is not embedded does not fail at once; it becomes a problem that finish hands back
  // like the others.
  EXPECT_EQ(File::embedded("src/nowhere/data/none.json").finish(),
            std::vector<std::string>{"src/nowhere/data/none.json: no such file in the game"});
}

TEST(Tables, TheGoodRowsStandBesideABadOne) {
  Registry<Cast> cast;
  const std::string bad_zibbet =
      R"({"key": "Zibbet", "name": "Zibbet", "colour": "green", "level": 99, "next": []})";
  auto problems = read_cast(table(kTobbin + "," + bad_zibbet + "," + kVimsy), cast);
  // Both "green" and 99 are reported, so the first bad field does not hide the second.
  EXPECT_EQ(problems.size(), 2u) << "one line for each bad field of the row";
  EXPECT_EQ(cast.at(0).level, 3);
  EXPECT_EQ(cast.at(2).colour, 0xff0000);
  EXPECT_EQ(cast.at(1).name, "Zibbet") << "the row's sound fields are read";
  EXPECT_EQ(cast.at(1).colour, -1) << "a bad field gives its fallback";
  EXPECT_EQ(cast.at(1).level, 0);
  // A row with an unknown key is read (its own problems are found) but fills no ID.
  Registry<Cast> more;
  problems =
      read_cast(table(kTobbin + "," + kZibbet + "," + kVimsy + R"(,{"key": "Vimsy2", "level": "x"})"), more);
  EXPECT_EQ(more.size(), 3);
  EXPECT_EQ(more.at(2).level, 20);
  // The unknown key and the text given as level make two lines. The row lacks other fields too, so
  // only a lower bound is checked.
  EXPECT_GE(problems.size(), 2u);
}

TEST(Tables, KeysOfAPlainTableAreUniqueAndTheOtherReadsCheckTheirTypes) {
  File file("plain.json", R"({"rows": [
    {"key": "a", "on": true, "at": "opening", "weights": [1, 2.5], "words": ["x", "y"]},
    {"key": "b", "on": 1, "at": 60, "weights": [1, "2"], "words": "x"},
    {"key": "a", "on": false, "at": "closing", "weights": [], "words": []}]})");
  file.keys_unique();
  Registry<int> rows;
  const Names sets = {"start", "opening"};
  std::vector<std::vector<double>> weights;
  auto problems = rows.fill(file, [&](Row& row) {
    bool on = row.flag("on");
    // "at" may be a word or a number, so its type picks the read: a word becomes its position in
    // sets, so "opening" gives 1, and a number must lie in -30 to 360.
    int at = row.is_text("at") ? row.one_of("at", sets) : row.integer("at", -30, 360);
    weights.push_back(row.numbers("weights"));
    // The result is dropped; the call is there so that the type check runs and reports row 1.
    row.texts("words");
    return on ? at : -at;
  });
  // The lines follow the rows: although keys_unique is called before fill, the repeated key of row
  // 2 is listed after the problems of row 1.
  EXPECT_EQ(problems, (std::vector<std::string>{
                          R"(plain.json: row 1 (b): "on": expected true or false, got 1)",
                          R"(plain.json: row 1 (b): "weights": expected a list of numbers, got [1,"2"])",
                          R"(plain.json: row 1 (b): "words": expected a list of texts, got "x")",
                          R"(plain.json: row 2 (a): "key": "a" is also the key of row 0)",
                          R"(plain.json: row 2 (a): "at": "closing" is not one of start, opening)",
                      }));
  EXPECT_EQ(rows.at(0), 1);
  // "on" is 1, which is not a boolean, so flag reports it and gives false; the callback then
  // returns -60 for an "at" of 60.
  EXPECT_EQ(rows.at(1), -60);
  EXPECT_EQ(weights[0], (std::vector<double>{1, 2.5}));
  EXPECT_EQ(rows.index_of("a"), 0) << "a key that comes twice keeps its first row";
}

TEST(Tables, APairIsTwoNumbersElseTheFallbackWithOneProblem) {
  File file("pairs.json", R"({"rows": [
    {"key": "a", "at": [3, -4.5]},
    {"key": "b", "at": [3]},
    {"key": "c", "at": [1, 2, 3]},
    {"key": "d", "at": "3, 4"},
    {"key": "e"}]})");
  Registry<std::pair<double, double>> rows;
  // The pair 7, 8 stands in no row, so finding it in a record proves that the fallback was used.
  auto problems = rows.fill(file, [](Row& row) { return row.pair("at", {7, 8}); });
  EXPECT_EQ(problems, (std::vector<std::string>{
                          R"(pairs.json: row 1 (b): "at": expected two numbers [x, y], got [3])",
                          R"(pairs.json: row 2 (c): "at": expected two numbers [x, y], got [1,2,3])",
                          R"(pairs.json: row 3 (d): "at": expected two numbers [x, y], got "3, 4")",
                          R"(pairs.json: row 4 (e): "at": missing)",
                      }));
  EXPECT_EQ(rows.at(0), std::make_pair(3.0, -4.5));
  for (int i = 1; i <= 4; ++i) EXPECT_EQ(rows.at(i), std::make_pair(7.0, 8.0)) << "row " << i;
}

TEST(Tables, AFixtureLeavesTheShippedTablesErrorsAlone) {
  // A copy taken before the fixture is read. The fixture lacks the rows for IDs 1 and 2, so it
  // does have problems, and they must reach the caller without being added to this shared list.
  const std::vector<std::string> before = game::tables::errors();
  Registry<Cast> cast;
  read_cast(table(kTobbin), cast);
  EXPECT_EQ(game::tables::errors(), before);
}

}  // namespace
