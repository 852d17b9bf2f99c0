// The description table: every entry built at start-up, names from the ID table, and templates that
// insert the pronoun forms and extra words in the order each ID's row asks for.
#include <gtest/gtest.h>

#include <regex>

#include "rooms/game_boot.h"
#include "roster/animatronic_table.h"
#include "roster/descriptions.h"
#include "runtime/harness.h"

namespace {

using game::update_description;

// Boots the whole game for each test, so the table under test is the one start-up builds rather
// than one filled by hand. The harness is a member so that the booted game lasts through the test
// body.
class Descriptions : public ::testing::Test {
 protected:
  void SetUp() override {
    // The table is global and outlives a test. Without this, entries left by an earlier boot could
    // hide a start-up that sets nothing.
    global::Descriptions.clear();
    h = std::make_unique<rt::Harness>(game::boot());
    // A fatal failure in SetUp makes the framework skip the test body, so no test reads the table
    // after a failed boot.
    ASSERT_TRUE(h->boot()) << h->error();
  }
  // The bounds check of at() turns a missing entry into an exception. A negative id becomes a huge
  // index through the cast and throws too.
  static const std::string& name(int id) { return global::Descriptions.at(static_cast<size_t>(id))[0]; }
  static const std::string& text(int id) { return global::Descriptions.at(static_cast<size_t>(id))[1]; }
  std::unique_ptr<rt::Harness> h;
};

// Cuts at each period followed by a space and drops both, so "A. B." gives "A" and "B."; the last
// piece keeps its period. Empty text gives an empty list.
std::vector<std::string> sentences(const std::string& t) {
  std::vector<std::string> out;
  size_t start = 0;
  while (start < t.size()) {
    size_t end = t.find(". ", start);
    if (end == std::string::npos) end = t.size();
    out.push_back(t.substr(start, end - start));
    // When no separator was left, end is the text's size, so this moves start past it and ends the
    // loop.
    start = end + 2;
  }
  return out;
}

TEST_F(Descriptions, StartUpSetsEveryEntryWithTheTableNames) {
  ASSERT_EQ(global::Descriptions.size(), 70u);
  for (int id = 0; id < 70; ++id) {
    EXPECT_EQ(name(id), game::animatronic_table_name(id)) << id;
    EXPECT_NE(name(id), "UNKNOWN") << id;
    EXPECT_EQ(text(id).find('{'), std::string::npos) << id << ": " << text(id);
    EXPECT_EQ(text(id).find("UNUSED"), std::string::npos) << id << ": " << text(id);
    // The comparison works both ways: entries 49 and 55 to 69 must have a name but an empty text,
    // and the others must have some text.
    bool has_text = id <= 48 || (id >= 50 && id <= 54);
    EXPECT_EQ(!text(id).empty(), has_text) << id << ": \"" << text(id) << "\"";
  }
  EXPECT_EQ(name(0), "Tobbin");
  EXPECT_EQ(text(1), "Approaches from the left. Close the door when he's near.");
  EXPECT_EQ(h->global("Descriptions").array().size(), 70u) << "reachable by name";
}

TEST_F(Descriptions, PronounFormsOpeningASentenceKeepTheirCapital) {
  // Searching backwards from position 0 can match only at the very start. Index 2 is the third
  // sentence, and at() throws if the text has fewer.
  EXPECT_EQ(sentences(text(14)).at(2).rfind("He's ", 0), 0u) << text(14);
  EXPECT_EQ(sentences(text(15)).at(2).rfind("She's ", 0), 0u) << text(15);
  EXPECT_EQ(text(19).rfind("They ", 0), 0u) << text(19);
  EXPECT_EQ(sentences(text(19)).at(2).rfind("They ", 0), 0u) << text(19);
  // The mixed set: "She" opens the text, "he's" follows inside it.
  EXPECT_EQ(text(9).rfind("She ", 0), 0u) << text(9);
  // The leading space keeps the "he's" inside "She's" from matching.
  EXPECT_NE(text(9).find(" he's "), std::string::npos) << text(9);
}

// Marker pronouns and extra words show which slot went where: every template must insert exactly its
// row's forms in its row's order, lower-cased inside a sentence.
TEST(DescriptionTemplates, InsertTheFormsOfTheirRowInOrder) {
  const game::PronounSet markers{"Qsub", "Qobj", "Qpos", "Qvrb"};
  // A capital slot letter expects the form as given, a small one its lower-cased form. The extra
  // words have a single spelling.
  const std::map<std::string, std::string> marker_of = {
      {"S", "Qsub"}, {"s", "qsub"}, {"O", "Qobj"}, {"o", "qobj"},  {"P", "Qpos"},
      {"p", "qpos"}, {"V", "Qvrb"}, {"v", "qvrb"}, {"E1", "Xone"}, {"E2", "Xtwo"}};
  // The index is the ID, and an empty row means that nothing may be inserted. Row 8 expects Qsub,
  // Xone, Xone, Xtwo, qpos. Keep all 47 strings: a missing one would leave a null pointer for the
  // string stream below.
  const char* const slots[47] = {"o p v",
                                 "v",
                                 "v",
                                 "o o s",
                                 "s",
                                 "v o",
                                 "p",
                                 "o o",
                                 "S E1 E1 E2 p",
                                 "S v",  // 0-9
                                 "S o v s",
                                 "s s",
                                 "o o",
                                 "S o o",
                                 "v V s",
                                 "v V s",
                                 "E1",
                                 "S",
                                 "o o",
                                 "S p S s",  // 10-19
                                 "S p o o s s",
                                 "S v",
                                 "p E1",
                                 "S o o s",
                                 "p s",
                                 "",
                                 "E1",
                                 "S E1 o o E1 o v E1",
                                 "",
                                 "p E1 p E2",
                                 "",
                                 "",
                                 "o o p s s",
                                 "s o",
                                 "E1 v",
                                 "S o",
                                 "S p E1 p",
                                 "S",
                                 "S s E1 E2 o o",
                                 "S",  // 30-39
                                 "S E1 E2 E2",
                                 "",
                                 "p E1",
                                 "o E1 o p E2 o",
                                 "",
                                 "S s s E1",
                                 "o"};  // 40-46
  // Both cases of the first letter match, so a form with the wrong capital is collected and fails
  // the comparison.
  const std::regex marker("[Qq](sub|obj|pos|vrb)|Xone|Xtwo");
  for (int id = 0; id < 47; ++id) {
    std::string t = update_description(id, markers, "Xone", "Xtwo");
    std::vector<std::string> got, want;
    for (auto it = std::sregex_iterator(t.begin(), t.end(), marker); it != std::sregex_iterator(); ++it)
      got.push_back(it->str());
    std::istringstream row(slots[id]);
    // A slot code absent from the map throws here.
    for (std::string slot; row >> slot;) want.push_back(marker_of.at(slot));
    EXPECT_EQ(got, want) << "ID " << id << ": " << t;
  }
}

TEST(DescriptionTemplates, RewordForOtherPronounsButFixedTextsStayAsTheyAre) {
  std::string she = update_description(0, game::kPronounsShe);
  EXPECT_NE(she.find("listen for her voice"), std::string::npos) << she;
  EXPECT_NE(she.find("when she's near."), std::string::npos) << she;
  // This also matches inside longer words such as "this", so the text may not contain those
  // either.
  EXPECT_EQ(she.find("his"), std::string::npos) << she;
  EXPECT_EQ(update_description(8, game::kPronounsHe, "his cupcake", "it").rfind("He sends his cupcake", 0),
            0u);
  // These are the IDs with empty rows in the slot table above, so neither the pronouns nor the
  // extra words may change them.
  for (int id : {25, 28, 30, 31, 41, 44})
    EXPECT_EQ(update_description(id, game::kPronounsIt, "a", "b"), update_description(id, game::kPronounsHe))
        << id;
  // 47 is the first ID past the templates. 47 and 48 have text after start-up, yet asking for them
  // here gives the error text, as do IDs outside the table.
  for (int id : {47, 48, 69, -1, 1000}) EXPECT_EQ(update_description(id, game::kPronounsHe), "ERROR!") << id;
}

}  // namespace
