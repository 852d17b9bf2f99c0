// The developer console's commands: what each one answers and in which colour, which globals it changes
// (and that an unlock changes nothing else), the rooms it reaches, and the command lines it refuses.
#include <gmock/gmock.h>

#include <algorithm>

#include <nlohmann/json.hpp>

#include "foundation/game_manager.h"
#include "foundation/save_data.h"
#include "foundation/trophy_ids.h"
#include "run/console_support.h"
#include "run/upgrade_ids.h"
#include "runtime/files.h"
#include "runtime/reflect.h"

using namespace consoletest;
using testing::ElementsAre;

namespace {

// Index of the first line a test's own command adds after boot(), for use as the start of
// history().
constexpr int kWelcomeLines = 2;

// Lists the positions of the true flags in rising order, so a failed comparison prints the entries
// that differ: {false, true, true} gives {1, 2}.
std::vector<int> set_indexes(const std::vector<bool>& flags) {
  std::vector<int> out;
  for (size_t i = 0; i < flags.size(); ++i)
    if (flags[i]) out.push_back(static_cast<int>(i));
  return out;
}

// Both ends are included: range(0, 46) holds 47 ids, the number that the animatronics reply names.
// A first above last gives an empty list.
std::vector<int> range(int first, int last) {
  std::vector<int> out;
  for (int i = first; i <= last; ++i) out.push_back(i);
  return out;
}

TEST_F(Console, OpensWithTheTwoWelcomeLinesInGreenAndAnEmptyLine) {
  // Text is already waiting in the keyboard string when the room opens. It has to be set before
  // boot(), so that the empty typing line below shows the console did not take it over.
  rt::keyboard_string() = "typed before the room";
  boot();
  EXPECT_THAT(history(), ElementsAre(Line{"Welcome to the command prompt!", colour::kReply},
                                     Line{"Press F12 again to quit.", colour::kReply}));
  // One frame gives the console the chance to read the keyboard string; without it the empty line
  // would prove nothing.
  h->run(1);
  EXPECT_EQ(prompter()->CurrentLine, "");
  EXPECT_EQ(prompter()->PrompterOffset, 0);
}

// Every line echoes in grey, then the command's replies follow in theirs.
TEST_F(Console, EachCommandLineAnswersWithItsReplyInItsColour) {
  // The replies leave out the grey echo, which the loop below puts in front of them.
  struct Case {
    const char* line;
    std::vector<Line> replies;
  };
  const Line invalid{"ERR: Invalid command.", colour::kError};
  const Line no_room{"ERR: Room does not exist.", colour::kError};
  // A known first word with an unknown second word answers with an error, while an unknown first
  // word only echoes. Both words are case-sensitive, and words after the second are ignored by
  // unlock, as "unlock trophies and more" shows.
  const Case cases[] = {
      {"unlock lunaticmode", {{"You can now play on Lunatic difficulty!", colour::kReply}}},
      {"unlock animatronics", {{"All 47 animatronics have been unlocked!", colour::kReply}}},
      {"unlock pages", {{"All gallery pages unlocked!", colour::kReply}}},
      {"unlock ultimateroute", {{"Recieved credit for all other endings!", colour::kReply}}},
      {"unlock extras", {{"You can now access the extras menu!", colour::kReply}}},
      {"unlock minigames", {{"You can now access all minigames!", colour::kReply}}},
      {"unlock trophies", {{"Got credit for all trophies!", colour::kReply}}},
      {"unlock trophies and more", {{"Got credit for all trophies!", colour::kReply}}},
      {"unlock", {invalid}},
      {"unlock everything", {invalid}},
      {"unlock Trophies", {invalid}},
      {"unlock  trophies", {invalid}},  // two blanks: the second word is empty
      {"room", {no_room}},
      {"room Nowhere", {no_room}},
      {"room office", {no_room}},
      {"room oCheatPrompter", {no_room}},  // a type, not a room
      {"room ", {no_room}},
      {"Unlock animatronics", {}},
      {"UNLOCK trophies", {}},
      {"", {}},
      {"hello world", {}},
      {" unlock trophies", {}},  // a leading blank makes an empty first word
  };
  boot();
  for (const Case& c : cases) {
    // The cases share one console, so the history keeps growing; its size before the command marks
    // where this case's lines begin.
    const size_t before = prompter()->PreviousInputs.size();
    enter(c.line);
    // The echo is expected even for an empty command, which adds one grey line with no text.
    std::vector<Line> want{{c.line, colour::kEcho}};
    want.insert(want.end(), c.replies.begin(), c.replies.end());
    // history() reads through the console instance, so a command that wrongly left the room has to
    // end the test before that read.
    ASSERT_EQ(h->room(), "CheatRoom") << c.line;
    EXPECT_EQ(history(before), want) << '"' << c.line << '"';
  }
}

TEST_F(Console, DevmodeSwitchesDeveloperModeAndSaysWhich) {
  boot();
  // The command toggles, so the order of the two replies below depends on starting with the mode
  // off.
  ASSERT_FALSE(global::DevMode);
  enter("devmode");
  EXPECT_TRUE(global::DevMode);
  enter("devmode");
  EXPECT_FALSE(global::DevMode);
  EXPECT_THAT(history(kWelcomeLines),
              ElementsAre(Line{"devmode", colour::kEcho}, Line{"Developer mode enabled.", colour::kReply},
                          Line{"devmode", colour::kEcho}, Line{"Developer mode disabled.", colour::kReply}));
}

// Each unlock sets its entries and no others, queues no toast and writes nothing to disk.
TEST_F(Console, UnlocksSetExactlyTheirFlagsAndNothingElse) {
  constexpr int kEvery = -1;  // stands for every entry of the list
  // The lists hold the indexes a command adds to what was already set, not the whole result; flags
  // is the complete list expected afterwards.
  struct Case {
    const char* line;
    std::vector<int> animatronics, trophies, minigames;
    std::vector<std::string> flags;
  };
  // The animatronics list has 70 entries. "unlock animatronics" sets 0 to 46 and leaves 47 to 69
  // as they were, whereas "unlock pages" sets all 70. The last case has an unknown word and must
  // leave everything alone.
  const Case cases[] = {
      {"unlock lunaticmode", {68}, {}, {}, {}},
      {"unlock animatronics", range(0, 46), {}, {}, {}},
      {"unlock pages", {kEvery}, {}, {}, {}},
      {"unlock ultimateroute",
       {56, 61, 62, 63},
       {15, 29, 30, 31},
       {},
       {"GrumwaldCloser_Slacker", "GrumwaldCloser_Good", "GrumwaldCloser_Evil", "GrumwaldCloser_Money"}},
      {"unlock extras", {56}, {}, {}, {}},
      {"unlock minigames", {}, {}, {kEvery}, {}},
      {"unlock trophies", {}, {kEvery}, {}, {}},
      {"unlock nothing", {}, {}, {}, {}},
  };
  // The flags set before the command, with the case's entries added.
  auto expected = [&](const std::vector<bool>& before, const std::vector<int>& added) {
    std::vector<bool> want = before;
    for (int id : added) {
      // Fills the list at its present length, so the marker works for lists of different sizes.
      if (id == kEvery) want.assign(before.size(), true);
      // The marker -1 fails the first test before the cast, which would turn it into a huge index.
      // An id past the end is skipped and does not lengthen the list.
      if (id >= 0 && static_cast<size_t>(id) < want.size()) want[static_cast<size_t>(id)] = true;
    }
    return set_indexes(want);
  };
  for (const Case& c : cases) {
    // A new boot for each case keeps the unlocks of one command out of the starting flags of the
    // next.
    boot();
    h->run(1);
    const std::string records = h->save_dir() + "/" + game::records_file_name();
    const auto on_disk = rt::files::read_file(records);
    ASSERT_TRUE(on_disk) << "the launch wrote the records file";
    // These are copies, because the command changes the globals in place and the comparison needs
    // the state from before it.
    const std::vector<bool> animatronics = global::UnlockedAnimatronics, trophies = global::UnlockedTrophies,
                            minigames = global::UnlockedMinigames;
    ASSERT_EQ(animatronics.size(), 70u);
    // If most entries were already set, the checks below could pass without the command doing
    // anything.
    ASSERT_LT(set_indexes(animatronics).size(), 5u) << "a fresh records file unlocks little";
    // Run values that no unlock may touch, kept as one dumped string and compared whole after the
    // command.
    const std::string run_values = h->dump({"Night", "Route", "Difficulty", "Upgrades", "DevMode"});

    enter(c.line);
    EXPECT_EQ(set_indexes(global::UnlockedAnimatronics), expected(animatronics, c.animatronics)) << c.line;
    EXPECT_EQ(set_indexes(global::UnlockedTrophies), expected(trophies, c.trophies)) << c.line;
    EXPECT_EQ(set_indexes(global::UnlockedMinigames), expected(minigames, c.minigames)) << c.line;
    // set_indexes() sees only true entries, so an extra false entry at the end would go unnoticed
    // without these size checks.
    EXPECT_EQ(global::UnlockedAnimatronics.size(), animatronics.size()) << "no entry added";
    EXPECT_EQ(global::UnlockedTrophies.size(), trophies.size());
    EXPECT_EQ(global::UnlockedMinigames.size(), minigames.size());
    EXPECT_EQ(global::UnlockFlags, c.flags) << c.line;
    EXPECT_TRUE(global::TrophyQueue.empty()) << c.line << ": no toast";
    EXPECT_EQ(h->dump({"Night", "Route", "Difficulty", "Upgrades", "DevMode"}), run_values) << c.line;
    // The extra frames give a delayed save time to happen before the file is compared with its
    // earlier contents.
    h->run(5);
    EXPECT_EQ(rt::files::read_file(records), on_disk) << c.line << ": nothing saved";
  }
}

TEST_F(Console, UnlockingTheUltimateRouteTwiceAddsEachStoryFlagOnce) {
  boot({{"UnlockFlags", R"(["GrumwaldCloser_Good"])"}});
  enter("unlock ultimateroute");
  enter("unlock ultimateroute");
  // The flag present at boot keeps its first place, and the three missing ones follow in the order
  // the command adds them. The second run finds all four and adds none.
  EXPECT_THAT(global::UnlockFlags, ElementsAre("GrumwaldCloser_Good", "GrumwaldCloser_Slacker",
                                               "GrumwaldCloser_Evil", "GrumwaldCloser_Money"));
}

TEST_F(Console, RoomGoesToARoomOfTheTableWithTheGlobalsAsTheyAre) {
  boot({{"Night", "3"}, {"Difficulty", "2"}});
  enter("room Office");
  EXPECT_EQ(h->room(), "Office");
  // The console instance goes away with its room, so prompter() must not be used after this
  // command.
  EXPECT_EQ(rt::instance_number<game::oCheatPrompter>(), 0);
  EXPECT_EQ(h->global("Night").number(), 3);
  EXPECT_EQ(h->global("Difficulty").number(), 2);
}

TEST_F(Console, RoomReachesStandInRoomsAndTheConsoleItself) {
  boot();
  enter("room Extras");
  EXPECT_EQ(h->room(), "Extras");
  // Extras has no console to type at, so the harness itself brings the game back.
  h->goto_room("CheatRoom");
  // Adds an echo and a reply, making four history lines. Only then does a count of two after
  // re-entering the room prove that a new console replaced the old one.
  enter("devmode");
  enter("room CheatRoom");
  EXPECT_EQ(h->room(), "CheatRoom");
  ASSERT_EQ(rt::instance_number<game::oCheatPrompter>(), 1);
  EXPECT_EQ(prompter()->PreviousInputs.size(), 2u) << "a fresh console with its welcome lines";
}

TEST_F(Console, RoomInitKeepsTheOneGameManager) {
  boot();
  auto* manager = rt::instance_first<game::oSuperGameManager>();
  ASSERT_NE(manager, nullptr);
  // The count of one would also hold if a new manager had replaced the old one; the id shows that
  // the original is the one that stays.
  const rt::InstanceId id = manager->id();
  enter("room Init");
  // Three frames let the room's own manager remove itself, and would also show a move on to
  // another room.
  h->run(3);
  EXPECT_EQ(rt::World::get().collect(game::oSuperGameManager::static_type(), true).size(), 1u);
  EXPECT_EQ(rt::instance_first<game::oSuperGameManager>()->id(), id);
  EXPECT_EQ(h->room(), "Init") << "the copy went without sending the game on to the warning";
}

// "boss": night 6 on Easy with the fixed salvages, the route by its word, then the night's title card.
TEST_F(Console, BossSetsUpTheBossNightOfTheRouteItNames) {
  struct Case {
    const char* line;
    int route_after;
  };
  // The route word is case-sensitive. A missing or unknown word keeps the route set at boot, here
  // 1, so "boss salvage" stays at 1 while "boss Salvage" gives 3.
  const Case cases[] = {
      {"boss", 1}, {"boss Salvage", 3}, {"boss Nightmare", 2}, {"boss salvage", 1}, {"boss Grumwald", 1},
  };
  for (const Case& c : cases) {
    // Night, difficulty and salvages start at values other than the expected ones, so a command
    // that skipped one of them would fail.
    boot({{"Night", "2"}, {"Route", "1"}, {"Difficulty", "3"}, {"AllTimeSalvages", "[5]"}});
    enter(c.line);
    EXPECT_EQ(h->room(), "NightOpening") << c.line;
    EXPECT_EQ(h->global("Night").to_json(), 6) << c.line;
    EXPECT_EQ(global::Route, c.route_after) << c.line;
    EXPECT_EQ(global::Difficulty, 0) << c.line;
    EXPECT_THAT(global::AllTimeSalvages, ElementsAre(20, 33, 35, 34, 0, 1, 2, 3, 16, 13, 14, 7, 30, 38))
        << c.line;
  }
}

// "cutscene KIND NIGHT [tillwick]": the night, the masks and scraps of the kind, the upgrades emptied
// (or Tillwick's files alone), then the after-night conversation.
TEST_F(Console, CutsceneSetsUpTheConversationOfItsKindAndNight) {
  using B = std::vector<bool>;
  // Parentheses choose the constructor taking a count and a value, giving four equal entries.
  const B all(4, true), none(4, false);
  struct Case {
    const char* line;
    int night;
    B masks, scraps;
    std::vector<int> upgrades;
  };
  const int tillwick = static_cast<int>(game::Upgrade::TillwicksFiles);
  // Good fills the masks, evil the scraps, ultimate both and money neither. Failed depends on the
  // night: none on 2, the first two of each on 4, all four on 6. An unknown kind such as "Good"
  // still plays but fills nothing, and "Tillwick" with a capital adds no upgrade.
  const Case cases[] = {
      {"cutscene ultimate 5 tillwick", 5, all, all, {tillwick}},
      {"cutscene good 3", 3, all, none, {}},
      {"cutscene evil 2", 2, none, all, {}},
      {"cutscene failed 4", 4, {true, true, false, false}, {true, true, false, false}, {}},
      {"cutscene failed 2", 2, none, none, {}},
      {"cutscene failed 6 tillwick", 6, all, all, {tillwick}},
      {"cutscene money 1", 1, none, none, {}},
      {"cutscene Good 4", 4, none, none, {}},
      {"cutscene good 4 Tillwick", 4, all, none, {}},
  };
  for (const Case& c : cases) {
    // The mixed masks and scraps match none of the expected patterns, so leftovers would show. The
    // night starts as text to check that a number replaces it.
    boot({{"Night", "\"Custom\""},
          {"Upgrades", "[3, 13]"},
          {"SalvagedMasks", "[true, false, true, false]"},
          {"SalvagedScraps", "[false, true, false, true]"}});
    enter(c.line);
    EXPECT_EQ(h->room(), "MidnightCutscnes") << c.line;
    EXPECT_EQ(h->global("Night").to_json(), c.night) << c.line;
    EXPECT_EQ(global::SalvagedMasks, c.masks) << c.line;
    EXPECT_EQ(global::SalvagedScraps, c.scraps) << c.line;
    EXPECT_EQ(global::Upgrades, c.upgrades) << c.line;
  }
}

// A night that is not a whole number from 1 to 6, or a missing word, would leave a run that indexes past
// the six nights and that the run loader refuses: the console refuses it first and changes nothing.
TEST_F(Console, CutsceneWithoutAKindOrAGoodNightChangesNothingAndSaysSo) {
  // Blanks count here: "cutscene  3" has an empty kind before its night, and "cutscene good  3"
  // has an empty night, with the 3 as a fourth word.
  const char* lines[] = {"cutscene",           "cutscene good",
                         "cutscene good 0",    "cutscene good 7",
                         "cutscene good -1",   "cutscene good 2.5",
                         "cutscene good five", "cutscene good 3x",
                         "cutscene good nan",  "cutscene good inf",
                         "cutscene good 1e9",  "cutscene  3",
                         "cutscene good  3",   "cutscene good 99999999999999999999"};
  // Accepting any of the "good" lines would fill the masks and empty the upgrades, so these values
  // make a wrong acceptance visible.
  boot({{"Night", "2"}, {"Upgrades", "[3]"}, {"SalvagedMasks", "[true, false, false, false]"}});
  // Taken once for the whole list: since no line may change anything, the same dump must hold
  // after each of them.
  const std::string before = h->dump({"Night", "Upgrades", "SalvagedMasks", "SalvagedScraps", "Route"});
  for (const char* line : lines) {
    const size_t from = prompter()->PreviousInputs.size();
    enter(line);
    EXPECT_EQ(h->dump({"Night", "Upgrades", "SalvagedMasks", "SalvagedScraps", "Route"}), before) << line;
    ASSERT_EQ(h->room(), "CheatRoom") << line;
    EXPECT_THAT(history(from),
                ElementsAre(Line{line, colour::kEcho}, Line{"ERR: Invalid command.", colour::kError}))
        << line;
  }
}

TEST_F(Console, TheNightWordOfCutsceneReadsAsANumber) {
  struct Case {
    const char* word;
    int night;
  };
  // Zero means refused. "4.0" and "1e0" pass because their value is whole, while a plus sign, a
  // trailing blank or a hexadecimal prefix is refused even though the value would be in range. The
  // last word is a digit outside ASCII.
  const Case cases[] = {{"1", 1},  {"6", 6},  {"4.0", 4}, {"0", 0},  {"6.5", 0}, {"", 0},
                        {"+3", 0}, {"3 ", 0}, {"0x3", 0}, {"-0", 0}, {"1e0", 1}, {"١", 0}};
  for (const Case& c : cases) EXPECT_EQ(game::cutscene_night(c.word), c.night) << '"' << c.word << '"';
}

}  // namespace
