// The run file and the records file on a real save folder: first launch, reload, damaged files, failed
// writes, the fix-ups of short lists and the form of the files.
#include <sys/wait.h>

#include <algorithm>
#include <cstdio>
#include <functional>

#include <gmock/gmock.h>

#include "save_test_support.h"

using nlohmann::json;
using namespace savetest;

namespace {

// Launches the game inside the test process on the test's own folder and compares the save files
// with the globals, in both directions. A typical test writes a file, calls launch, checks the
// messages, the debug lines and the globals, then saves and reads the file back. A save writes
// what the globals hold at that moment, so it comes after a launch. The globals belong to the
// process and not to one launch, which is why the tests that load or set a guard put it back to 0
// at their end. The last test runs the game binary instead and judges it by the JSON it dumps.
class SaveFiles : public SaveFolder {
 protected:
  // The records file as a first launch writes it, with a few values away from their defaults so that a
  // partial load would show.
  json sample_records() {
    // The launch writes the records file only when it is missing, so this is called on a folder
    // without one. The edits below change the returned copy and not the file; the caller puts it
    // on disk with write_json.
    launch();
    json rec = read_json(records_path());
    rec["_UnlockedAnimatronics"][5] = true;
    rec["_DeathRecord"][3] = 4;
    rec["_Settings"][2][0] = 3;
    // A first launch draws the first number from 0 to 99 and the second from six values, 421 among
    // them, so this is a pair the game could have drawn itself.
    rec["_FunValue"] = {12, 421};
    rec["_TipNum"] = 9;
    rec["_BossHiScores"][1][2] = 88.5;
    rec["_ExtrasNotifs"]["TrophyNotifs"][0] = false;
    rec["_ClearedChallenges"][4] = 3;
    return rec;
  }
};

TEST_F(SaveFiles, AFirstLaunchWritesBothFilesWithTheDefaults) {
  // Both arguments reach the records file: the seed decides _FunValue and the day becomes
  // _GameFirstOpened.
  launch(7, "2025-03-05");
  for (const std::string& p : {run_path(), records_path()}) {
    std::string b = bytes_of(p);
    ASSERT_FALSE(b.empty()) << p;
    EXPECT_EQ(b.back(), '\0') << "the text ends with exactly one zero byte";
    EXPECT_EQ(b.find('\0'), b.size() - 1) << "and there is no other";
  }
  json run = read_json(run_path());
  // The whole object is compared, so a key too many fails as surely as a missing one. The empty
  // list needs json::array(), because empty braces would not make a JSON array.
  json expected_run = {{"_Night", 1},
                       {"_StartRoom", rt::rooms::index_of("NightOpening")},
                       {"_Difficulty", 1},
                       {"_Guard", 0},
                       {"_Salvages", {0, 1, 2, 3, 16}},
                       {"_Masks", {false, false, false, false}},
                       {"_Scraps", {false, false, false, false}},
                       {"_Minigames", {false, false, false, false, false}},
                       {"_Paycheck", 0},
                       {"_PaycheckTotal", 0},
                       {"_CanContinue", false},
                       {"_Upgrades", json::array()},
                       {"_Deaths", {0, 0, 0, 0, 0, 0}},
                       {"_Route", 0},
                       {"_RunTime", 0}};
  EXPECT_EQ(run, expected_run);

  json rec = read_json(records_path());
  // Each of the twenty keys is checked below, so a key added to the file has to change this count
  // and bring its own check.
  EXPECT_EQ(rec.size(), 20u);
  // The length has to be tested as well, since all_of is true for an empty list. JSON equality
  // keeps false and 0 apart, so a list of zeros does not pass for a list of flags.
  auto all = [](const json& list, size_t n, const json& v) {
    return list.is_array() && list.size() == n &&
           std::all_of(list.begin(), list.end(), [&](auto& e) { return e == v; });
  };
  EXPECT_TRUE(all(rec["_UnlockedAnimatronics"], 70, false));
  EXPECT_TRUE(all(rec["_UnlockedTrophies"], 48, false));
  EXPECT_EQ(rec["_UnlockedMinigames"],
            json({true, true, false, false, false, false, false, false, false, false, false, false}));
  EXPECT_TRUE(all(rec["_DeathRecord"], 70, 0));
  EXPECT_TRUE(all(rec["_ClearedChallenges"], 30, false)) << "not cleared is stored as false";
  EXPECT_EQ(rec["_Playtime"], 0);
  EXPECT_EQ(rec["_UnlockFlags"], json::array());
  EXPECT_EQ(rec["_ClearedEndings"], json(std::vector<std::vector<int>>(4, std::vector<int>(5, 0))));
  EXPECT_TRUE(all(rec["_SalvageRecord"], 47, 0));
  EXPECT_TRUE(all(rec["_UpgradeRecord"], 51, 0));
  EXPECT_TRUE(all(rec["_TokensPerMinigame"], 15, 0));
  EXPECT_EQ(rec["_RunSpeedBest"], 999999);
  EXPECT_EQ(rec["_RunEarningsBest"], 0);
  EXPECT_EQ(rec["_HiScoresOverall"], json({360, 0, 0, 0, 360, 0, 0, 360, 0, 0, 0}));
  // The day is padded to two columns, hence the two spaces before the 5.
  EXPECT_EQ(rec["_GameFirstOpened"], "March  5, 2025");
  EXPECT_EQ(rec["_TipNum"], 0);
  EXPECT_EQ(rec["_BossHiScores"], json(std::vector<std::vector<int>>(3, std::vector<int>(5, 0))));
  EXPECT_TRUE(all(rec["_ExtrasNotifs"]["AnimatronicsNotifs"], 80, true));
  EXPECT_TRUE(all(rec["_ExtrasNotifs"]["ConceptArtNotifs"], 100, true));
  EXPECT_TRUE(all(rec["_ExtrasNotifs"]["TrophyNotifs"], 80, true));
  EXPECT_EQ(rec["_Settings"], json({{32, 27, 87, 65, 83, 68, 83, 87, 65, 68, 90, 88, 49,
                                     50, 51, 52, 53, 54, 55, 56, 81, 87, 69, 82, 32, 16},
                                    {0, 0},
                                    {10, 10, 10, 10, 0, 0, 0},
                                    {0, 4, 1, 0}}));
  ASSERT_EQ(rec["_FunValue"].size(), 2u);
  // The pair depends on the seed, so only its limits are checked and not the values that seed 7
  // gives.
  EXPECT_GE(rec["_FunValue"][0].get<int>(), 0);
  EXPECT_LE(rec["_FunValue"][0].get<int>(), 99);
  EXPECT_THAT(rec["_FunValue"][1].get<int>(), ::testing::AnyOf(179, 283, 421, 547, 673, 811));

  // Each write prints its text; nothing was loaded and nothing went wrong.
  std::string run_text = bytes_of(run_path()), rec_text = bytes_of(records_path());
  // The debug line shows the text without its closing zero byte, so that byte comes off before the
  // comparison. The order matters too: the run file is written first, then the records file.
  run_text.pop_back();
  rec_text.pop_back();
  EXPECT_EQ(rt::debug_lines(),
            (std::vector<std::string>{"GAME SAVED! " + run_text, "GAME SAVED! " + rec_text}));
  EXPECT_TRUE(rt::messages().empty());
  EXPECT_TRUE(rt::files::directory_exists(path("addons")));
}

TEST_F(SaveFiles, ASecondLaunchLoadsBothFilesUnchanged) {
  launch(1, "2025-03-05");
  // Raw bytes are taken rather than parsed JSON, so that a change in key order or number format
  // would also show at the end.
  const std::string run_before = bytes_of(run_path()), rec_before = bytes_of(records_path());
  const json fun = read_json(records_path())["_FunValue"];

  auto& h = launch(99, "2026-11-20");  // another seed and another day draw other defaults
  EXPECT_EQ(h.global("FunValue").to_json(), fun);
  EXPECT_EQ(h.global("GameFirstOpened").str(), "March  5, 2025");
  // Each launch starts with empty logs. Otherwise the two save lines of the first launch would
  // break the zero expected just below.
  EXPECT_EQ(count_lines_starting("GAME LOADED! "), 2);
  EXPECT_EQ(count_lines_starting("GAME SAVED! "), 0) << "loading writes nothing";
  EXPECT_TRUE(rt::messages().empty());
  // Written again, both files come out byte for byte as they were read.
  ASSERT_TRUE(game::create_save());
  ASSERT_TRUE(game::save_permanent_data());
  EXPECT_EQ(bytes_of(run_path()), run_before);
  EXPECT_EQ(bytes_of(records_path()), rec_before);
}

TEST_F(SaveFiles, RunValuesSurviveASaveAndALoad) {
  // The night can be a number or the text "Custom", so the second run holds the text form. It also
  // takes another start room that a run may resume in.
  for (json run : {sample_run(), [] {
                     json j = sample_run();
                     j["_Night"] = "Custom";
                     j["_Difficulty"] = 4;
                     j["_StartRoom"] = rt::rooms::index_of("MinigameStartup");
                     return j;
                   }()}) {
    SCOPED_TRACE(run.dump());
    write_json(run_path(), run);
    auto& h = launch();
    EXPECT_TRUE(rt::messages().empty());
    // Night is compared as JSON because it is a number in one round and a text in the other.
    EXPECT_EQ(h.global("Night").to_json(), run["_Night"]);
    EXPECT_EQ(h.global("StartRoom").number(), run["_StartRoom"].get<int>());
    EXPECT_EQ(h.global("Guard").number(), 2);
    // The key and the global differ in name here: _Paycheck is loaded into RunEarnings, as _Masks
    // is into SalvagedMasks. Values such as 41.25 are exact in binary, so plain equality holds.
    EXPECT_EQ(h.global("RunEarnings").number(), 41.25);
    EXPECT_EQ(h.global("RunTime").number(), 1234.75);
    EXPECT_EQ(h.global("SalvagedMasks").to_json(), run["_Masks"]);
    ASSERT_TRUE(game::create_save());
    // Parsed values are compared and not bytes: the game writes _Night first, while the test's own
    // dump sorts the keys by name.
    EXPECT_EQ(read_json(run_path()), run);
  }
  // A new game's defaults leave the guard as it is, so the 2 loaded here could otherwise reach a
  // later test in this process.
  global::Guard = 0;
}

TEST_F(SaveFiles, AReadStopsAtTheZeroByte) {
  json run = sample_run();
  // Adding the char '\0' appends a real zero byte. The three texts have something after the zero,
  // a second zero, and no zero at all; the last shows that the end of the file ends the text just
  // as well.
  for (const std::string& bytes :
       {run.dump() + '\0' + "{not json at all", run.dump() + '\0' + '\0', run.dump()}) {
    write_bytes(run_path(), bytes);
    auto& h = launch();
    EXPECT_TRUE(rt::messages().empty()) << bytes;
    EXPECT_EQ(h.global("Route").number(), 3) << bytes;
    // From the second round on the records file exists and gives a GAME LOADED! line of its own,
    // so the count looks for the run file's text.
    EXPECT_EQ(count_lines_starting("GAME LOADED! " + run.dump()), 1);
  }
  global::Guard = 0;
}

// A damaged run file: the message, the values held before, the file untouched by the load, and its bytes
// kept beside it when the next save replaces it.
TEST_F(SaveFiles, ADamagedRunFileChangesNothingAndIsKeptAside) {
  // The damaged files are good runs with one value changed or one key gone, and they keep the
  // closing zero byte, so each can be refused for one reason only.
  auto with = [](const char* key, json v) {
    json j = sample_run();
    j[key] = v;
    return j.dump() + '\0';
  };
  auto without = [](const char* key) {
    json j = sample_run();
    j.erase(key);
    return j.dump() + '\0';
  };
  // The cases mark the edges of what a run may hold: nights 0 and 7 are refused on either side of
  // 1 to 6, and "custom" is refused although "Custom" loads. Leaving out the first or the last key
  // shows that the keys read before the fault was found are not kept. The bytes are a std::string
  // because they contain zeros.
  struct Case {
    const char* what;
    std::string bytes;
  } cases[] = {
      {"empty file", ""},
      {"cut short", sample_run().dump().substr(0, 120)},
      {"not an object", "[1, 2, 3]" + std::string(1, '\0')},
      {"the last key missing", without("_RunTime")},
      {"the first key missing", without("_Night")},
      {"night 7", with("_Night", 7)},
      {"night 0", with("_Night", 0)},
      {"night 2.5", with("_Night", 2.5)},
      {"night in other words", with("_Night", "custom")},
      {"difficulty 5", with("_Difficulty", 5)},
      {"route -1", with("_Route", -1)},
      {"route 5", with("_Route", 5)},
      {"start room not a resume room", with("_StartRoom", rt::rooms::index_of("Office"))},
      {"guard below 0", with("_Guard", -1)},
      {"flags as numbers", with("_Masks", {1, 0, 0, 0})},
      {"a text among the salvages", with("_Salvages", {0, "one"})},
      {"continue as text", with("_CanContinue", "yes")},
      {"money as text", with("_Paycheck", "41")},
      {"deaths not a list", with("_Deaths", 3)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Emptying the folder removes the last round's .corrupt copy, which would push this round's
    // copy to .corrupt2. It also removes the records file, so that each round writes exactly one.
    for (const auto& f : rt::files::list_files(dir)) rt::files::remove_file(path(f));
    write_bytes(run_path(), c.bytes);
    auto& h = launch();
    EXPECT_EQ(rt::messages(), std::vector<std::string>{kRunMessage});
    EXPECT_EQ(count_lines_starting("GAME SAVED! "), 1) << "only the missing records file is written";
    // The sample run holds other values, such as night 3, guard 2 and 41.25 in earnings, so a
    // partial load would show in these checks.
    EXPECT_EQ(h.global("Night").to_json(), 1);
    EXPECT_EQ(h.global("Difficulty").number(), 1);
    EXPECT_EQ(h.global("RunEarnings").number(), 0);
    EXPECT_EQ(h.global("Guard").number(), 0);
    EXPECT_FALSE(h.global("CanContinue").truthy());
    EXPECT_EQ(bytes_of(run_path()), c.bytes) << "the load leaves the file alone";
    h.run(10);
    EXPECT_FALSE(h.session().ended()) << "play goes on";

    // This is the first write since the damage was found, so it is the one that has to put the old
    // bytes aside before replacing them.
    ASSERT_TRUE(game::create_save());
    EXPECT_EQ(bytes_of(run_path() + ".corrupt"), c.bytes);
    EXPECT_EQ(read_json(run_path())["_Night"], 1);
    // The second save replaces a good file. A copy made now would keep the game's own output as if
    // it were damage.
    ASSERT_TRUE(game::create_save());
    EXPECT_FALSE(rt::files::file_exists(run_path() + ".corrupt2"))
        << "kept once, before the first replacement";
  }
}

// The names are tried in the order .corrupt, .corrupt2, .corrupt3, and the first free one is
// taken. There is no .corrupt1.
TEST_F(SaveFiles, AKeptCopyNeverReplacesAnEarlierOne) {
  write_bytes(run_path() + ".corrupt", "older damage");
  write_bytes(run_path() + ".corrupt2", "even more");
  write_bytes(run_path(), "{\"_Night\":");
  launch();
  ASSERT_TRUE(game::create_save());
  EXPECT_EQ(bytes_of(run_path() + ".corrupt"), "older damage");
  EXPECT_EQ(bytes_of(run_path() + ".corrupt2"), "even more");
  EXPECT_EQ(bytes_of(run_path() + ".corrupt3"), "{\"_Night\":");
}

TEST_F(SaveFiles, RecordsSurviveASaveAndALoad) {
  json rec = sample_records();
  write_json(records_path(), rec);
  // With another seed and another day, a default that slipped in for _FunValue or _GameFirstOpened
  // would differ from the stored value and fail the comparison at the end.
  auto& h = launch(5, "2030-01-01");
  EXPECT_TRUE(rt::messages().empty());
  EXPECT_EQ(h.global("Settings").to_json()[2][0], 3);
  EXPECT_EQ(h.global("ClearedChallenges").to_json()[4], 3);
  EXPECT_EQ(h.global("BossHiScores").to_json()[1][2], 88.5);
  ASSERT_TRUE(game::save_permanent_data());
  EXPECT_EQ(read_json(records_path()), rec);
}

TEST_F(SaveFiles, ADamagedRecordsFileChangesNothingAndIsKeptAside) {
  const json good = sample_records();
  // Each change works on a fresh copy of the good records, so the cases do not build on one
  // another.
  auto edit = [&](const std::function<void(json&)>& change) {
    json j = good;
    change(j);
    return j.dump() + '\0';
  };
  // _ExtrasNotifs and _BossHiScores may be missing without harm, as the next test shows, but when
  // they are present with the wrong type the whole file is refused. The other cases drop a
  // required key or put a wrong type or range deep inside a list.
  struct Case {
    const char* what;
    std::string bytes;
  } cases[] = {
      {"not JSON", "records"},
      {"no settings", edit([](json& j) { j.erase("_Settings"); })},
      {"settings not a list", edit([](json& j) { j["_Settings"] = 5; })},
      {"a settings page of texts", edit([](json& j) {
         j["_Settings"][1] = {"x1", "Windowed"};
       })},
      {"the last required key missing", edit([](json& j) { j.erase("_TipNum"); })},
      {"a trophy flag as a number", edit([](json& j) { j["_UnlockedTrophies"][3] = 1; })},
      {"a grade out of range", edit([](json& j) { j["_ClearedChallenges"][0] = 7; })},
      {"an ending row of texts", edit([](json& j) { j["_ClearedEndings"][2] = {"a"}; })},
      {"the date as a number", edit([](json& j) { j["_GameFirstOpened"] = 20250305; })},
      {"extras marks not an object", edit([](json& j) { j["_ExtrasNotifs"] = json::array(); })},
      {"boss scores not rows", edit([](json& j) { j["_BossHiScores"] = "fast"; })},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Only the copy of the last round has to go, so that this one gets the plain .corrupt name.
    // The run file stays and loads, which leaves one message per round.
    rt::files::remove_file(records_path() + ".corrupt");
    write_bytes(records_path(), c.bytes);
    auto& h = launch(3);
    EXPECT_EQ(rt::messages(), std::vector<std::string>{kRecordsMessage});
    // These checks look at values that sample_records moved away from the defaults: flag 5 was
    // true, death count 3 was 4, the setting was 3 and the tip 9. One of them turning up here
    // would mean that part of the refused file was taken.
    EXPECT_FALSE(h.global("UnlockedAnimatronics").array()[5].truthy());
    EXPECT_EQ(h.global("DeathRecord").array()[3].number(), 0);
    EXPECT_EQ(h.global("Settings").to_json()[2][0], 10);
    EXPECT_EQ(h.global("TipNum").number(), 0);
    EXPECT_NE(h.global("FunValue").to_json(), json({12, 421}));
    EXPECT_TRUE(h.global("ExtrasNotifs").to_json()["TrophyNotifs"][0].get<bool>());
    EXPECT_EQ(bytes_of(records_path()), c.bytes);
    ASSERT_TRUE(game::save_permanent_data());
    EXPECT_EQ(bytes_of(records_path() + ".corrupt"), c.bytes);
    EXPECT_EQ(read_json(records_path())["_TipNum"], 0);
  }
}

// The fix-ups of short lists and out-of-range settings, each on an otherwise good records or run file.
TEST_F(SaveFiles, ShortListsAreFilledAndSettingsClamped) {
  const json good = sample_records();
  // change edits a copy of the good records before the launch, and check looks at the globals
  // after it.
  struct Case {
    const char* what;
    std::function<void(json&)> change;
    std::function<void(rt::Harness&)> check;
  } cases[] = {
      {"a short gameplay page takes the current gameplay settings, the other pages stay as stored",
       [](json& j) {
         // The short page 3 is replaced as a whole and not padded: {1, 8} becomes {0, 4, 1, 0},
         // where padding would have given {1, 8, 1, 0}. Page 1 needs only two entries, so it is
         // complete and stays.
         j["_Settings"][1] = {1, 1};
         j["_Settings"][3] = {1, 8};
       },
       [](rt::Harness& h) {
         json s = h.global("Settings").to_json();
         EXPECT_EQ(s[3], json({0, 4, 1, 0}));
         EXPECT_EQ(s[1], json({1, 1}));
         EXPECT_EQ(s[2][0], 3);
       }},
      {"a full gameplay page is kept",
       [](json& j) {
         j["_Settings"][3] = {1, 8, 0, 2};
       },
       [](rt::Harness& h) {
         EXPECT_EQ(h.global("Settings").to_json()[3], json({1, 8, 0, 2}));
       }},
      {"short audio and key pages and a missing page are filled from the defaults",
       [](json& j) {
         // These pages are padded, unlike the gameplay page. The stored 13 and 27 stay and entry 2
         // takes the default 87, up to 26 keys; {4, 5} grows to seven entries, and the missing
         // fourth page comes whole from the defaults.
         j["_Settings"] = {{13, 27}, {2, 1}, {4, 5}};
       },
       [](rt::Harness& h) {
         json s = h.global("Settings").to_json();
         EXPECT_EQ(s.size(), 4u);
         EXPECT_EQ(s[0].size(), 26u);
         EXPECT_EQ(s[0][0], 13);
         EXPECT_EQ(s[0][2], 87);
         EXPECT_EQ(s[2], json({4, 5, 10, 10, 0, 0, 0}));
         EXPECT_EQ(s[3], json({0, 4, 1, 0}));
       }},
      {"settings outside their options are clamped",
       [](json& j) {
         // Each entry has limits of its own, and a value past one moves to the nearest: 999
         // becomes 255 and -7 becomes -1, the lowest key value. On page 2 the 15 drops to 10 and
         // the -1 rises to 0, while the tens stay. Such a file loads without a message.
         j["_Settings"][0][0] = 999;
         j["_Settings"][0][1] = -7;
         j["_Settings"][1] = {-3, 2};
         j["_Settings"][2] = {15, -1, 10, 10, 4, 9, 2};
         j["_Settings"][3] = {3, 9, 1, 3};
       },
       [](rt::Harness& h) {
         json s = h.global("Settings").to_json();
         EXPECT_EQ(s[0][0], 255);
         EXPECT_EQ(s[0][1], -1);
         EXPECT_EQ(s[1], json({0, 1}));
         EXPECT_EQ(s[2], json({10, 0, 10, 10, 3, 4, 1}));
         EXPECT_EQ(s[3], json({1, 8, 1, 2}));
       }},
      {"a short concept-art list marks every entry new, the other lists stay as stored",
       [](json& j) {
         // Forty seen entries do not survive as the start of a longer list: all 100 come back as
         // new. Padding would have left the first 40 false.
         j["_ExtrasNotifs"]["ConceptArtNotifs"] = std::vector<bool>(40, false);
         j["_ExtrasNotifs"]["AnimatronicsNotifs"][0] = false;
       },
       [](rt::Harness& h) {
         json e = h.global("ExtrasNotifs").to_json();
         EXPECT_EQ(e["ConceptArtNotifs"], json(std::vector<bool>(100, true)));
         EXPECT_FALSE(e["AnimatronicsNotifs"][0].get<bool>());
         EXPECT_FALSE(e["TrophyNotifs"][0].get<bool>());
       }},
      {"no extras marks and no boss scores: both keep their values",
       [](json& j) {
         j.erase("_ExtrasNotifs");
         j.erase("_BossHiScores");
       },
       [](rt::Harness& h) {
         // The sample had this mark as false and a boss score of 88.5, so true here and zeros
         // below come from the defaults and not from the file.
         EXPECT_TRUE(h.global("ExtrasNotifs").to_json()["TrophyNotifs"][0].get<bool>());
         EXPECT_EQ(h.global("BossHiScores").to_json(),
                   json(std::vector<std::vector<int>>(3, std::vector<int>(5, 0))));
         EXPECT_EQ(h.global("TipNum").number(), 9) << "the rest loaded";
       }},
      {"short fixed lists are padded from the defaults, longer ones keep their length",
       [](json& j) {
         // Padding works by position. The 60 stored flags keep their places, with flag 5 still
         // true, and entries 60 to 69 come from the defaults.
         std::vector<bool> unlocked(60, false);
         unlocked[5] = true;
         j["_UnlockedAnimatronics"] = unlocked;
         // An empty list shows that the filling uses the defaults and not plain false: entry 1
         // comes back true.
         j["_UnlockedMinigames"] = json::array();
         j["_DeathRecord"] = std::vector<int>(75, 1);
         // Nested lists are filled on both levels: {1, 2, 3} gets two zeros, the full second row
         // stays, and two rows of zeros are added to make four.
         j["_ClearedEndings"] = {{1, 2, 3}, {4, 5, 6, 7, 8}};
         j["_BossHiScores"] = {{9.5}};
         j["_HiScoresOverall"] = {100};
         j["_ClearedChallenges"] = {2};
       },
       [](rt::Harness& h) {
         json a = h.global("UnlockedAnimatronics").to_json();
         EXPECT_EQ(a.size(), 70u);
         EXPECT_TRUE(a[5].get<bool>());
         EXPECT_FALSE(a[65].get<bool>());
         EXPECT_EQ(h.global("UnlockedMinigames").to_json()[1], true);
         EXPECT_EQ(h.global("DeathRecord").array().size(), 75u);
         EXPECT_EQ(h.global("ClearedEndings").to_json(),
                   json({{1, 2, 3, 0, 0}, {4, 5, 6, 7, 8}, {0, 0, 0, 0, 0}, {0, 0, 0, 0, 0}}));
         EXPECT_EQ(h.global("BossHiScores").to_json(),
                   json({{9.5, 0, 0, 0, 0}, {0, 0, 0, 0, 0}, {0, 0, 0, 0, 0}}));
         // The stored 100 replaces the default 360 at position 0, while the 360s at positions 4
         // and 7 are filled in from the defaults.
         EXPECT_EQ(h.global("HiScoresOverall").to_json(), json({100, 0, 0, 0, 360, 0, 0, 360, 0, 0, 0}));
         EXPECT_EQ(h.global("ClearedChallenges").array().size(), 30u);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    json j = good;
    c.change(j);
    write_json(records_path(), j);
    auto& h = launch();
    // Filling and clamping do not count as damage, so the player sees no message in any of these
    // cases.
    EXPECT_TRUE(rt::messages().empty());
    c.check(h);
  }

  // The run file's fixed lists too; lists of any length keep theirs.
  json run = sample_run();
  // The defaults have six deaths, four masks and five minigames. The first two lists are padded,
  // while the seven minigames are more than the default and are all kept.
  run["_Deaths"] = {1, 2};
  run["_Masks"] = {true};
  run["_Minigames"] = std::vector<bool>(7, true);
  run["_Upgrades"] = json::array();
  write_json(run_path(), run);
  auto& h = launch();
  EXPECT_TRUE(rt::messages().empty());
  EXPECT_EQ(h.global("Deaths").to_json(), json({1, 2, 0, 0, 0, 0}));
  EXPECT_EQ(h.global("SalvagedMasks").to_json(), json({true, false, false, false}));
  EXPECT_EQ(h.global("SalvagedMinigames").array().size(), 7u);
  EXPECT_EQ(h.global("Upgrades").to_json(), json::array());
  global::Guard = 0;
}

TEST_F(SaveFiles, AFailedWriteKeepsTheOldFileAndPlayGoesOn) {
  auto& h = launch();
  const std::string run_before = bytes_of(run_path()), rec_before = bytes_of(records_path());
  // The new values are in memory only, so the files on disk still hold the old ones when the
  // writes fail.
  ASSERT_TRUE(h.set("RunEarnings", "77"));
  ASSERT_TRUE(h.set("TipNum", "4"));
  for (auto save : {game::create_save, game::save_permanent_data}) {
    rt::clear_logs();
    // The hook fails a single write, so it is armed again for each of the two saves.
    rt::files::fail_next_write_for_test();
    EXPECT_FALSE(save());
    ASSERT_EQ(rt::debug_lines().size(), 1u);
    // rfind with position 0 can match only at the start, which makes this a test for the prefix.
    EXPECT_EQ(rt::debug_lines()[0].rfind("SAVE FAILED! ", 0), 0u) << rt::debug_lines()[0];
    EXPECT_TRUE(rt::messages().empty()) << "a failed write shows no message box";
  }
  EXPECT_EQ(bytes_of(run_path()), run_before);
  EXPECT_EQ(bytes_of(records_path()), rec_before);
  EXPECT_EQ(rt::files::list_files(dir),
            (std::vector<std::string>{game::records_file_name(), game::run_file_name()}))
      << "no half-written file is left behind";
  h.run(5);
  EXPECT_EQ(h.global("RunEarnings").number(), 77);
  // The failed saves left the globals as they were, so a later save still brings 77 and 4 to disk.
  ASSERT_TRUE(game::create_save());
  ASSERT_TRUE(game::save_permanent_data());
  EXPECT_EQ(read_json(run_path())["_Paycheck"], 77);
  EXPECT_EQ(read_json(records_path())["_TipNum"], 4);
}

TEST_F(SaveFiles, FreshDefaultsAreIndependentArraysAndLeaveTheGuardAlone) {
  auto& h = launch();
  ASSERT_TRUE(h.set("Guard", "3"));
  ASSERT_TRUE(h.set("Night", "5"));
  ASSERT_TRUE(h.set("Skins[4]", "2"));
  // This is the reset a new game makes: it puts back night 1 and a fresh Skins list but leaves out
  // the guard set above.
  game::initialize_save_data();
  EXPECT_EQ(h.global("Guard").number(), 3) << "the guard is chosen before a new game resets the run";
  EXPECT_EQ(h.global("Night").to_json(), 1);
  EXPECT_EQ(h.global("Skins").to_json(), json(std::vector<int>(70, -1)));
  // If the rows were one shared array, adding to row 1 would show up in the other rows too. The 1
  // must appear at [1][2] and nowhere else.
  global::ClearedEndings[1][2] += 1;
  global::BossHiScores[1][2] += 1;
  EXPECT_EQ(h.global("ClearedEndings").to_json(),
            json({{0, 0, 0, 0, 0}, {0, 0, 1, 0, 0}, {0, 0, 0, 0, 0}, {0, 0, 0, 0, 0}}));
  EXPECT_EQ(h.global("BossHiScores").to_json(), json({{0, 0, 0, 0, 0}, {0, 0, 1, 0, 0}, {0, 0, 0, 0, 0}}));
  global::Guard = 0;
}

TEST_F(SaveFiles, PerLaunchValuesStartOverAtEveryLaunch) {
  auto& first = launch();
  // None of these globals has a key in either file, so the next launch has to reset them itself;
  // in one process the old values would otherwise still be there. The values are given as JSON
  // text.
  for (auto [name, value] : std::vector<std::pair<const char*, const char*>>{{"Cheats", "[true,true,true]"},
                                                                             {"CallMuted", "true"},
                                                                             {"BossPhase", "2"},
                                                                             {"SalvagesCurrent", "[4,5]"},
                                                                             {"SavedTime", "31.5"},
                                                                             {"SavedBossTime", "12"},
                                                                             {"ThisBossHiScore", "40"},
                                                                             {"CurrentChallenge", "3"}})
    ASSERT_TRUE(first.set(name, value)) << name;
  auto& h = launch();
  // The three entries set above come back as the full ten, so the list is rebuilt and not just
  // cleared in place.
  EXPECT_EQ(h.global("Cheats").to_json(), json(std::vector<bool>(10, false)));
  EXPECT_FALSE(h.global("CallMuted").truthy());
  EXPECT_EQ(h.global("BossPhase").number(), 0);
  EXPECT_EQ(h.global("SalvagesCurrent").to_json(), json::array());
  EXPECT_EQ(h.global("SavedTime").number(), 0);
  EXPECT_EQ(h.global("SavedBossTime").number(), 0);
  EXPECT_EQ(h.global("ThisBossHiScore").number(), 0);
  // No challenge is held as undefined and not as 0, which would be a number like any other.
  EXPECT_TRUE(h.global("CurrentChallenge").is_undefined());
}

// The same through the game binary, as a player's damaged folder would be run.
TEST_F(SaveFiles, TheBinaryReportsADamagedRunFileAndPlaysOn) {
  write_json(records_path(), sample_records());
  json run = sample_run();
  // Route 9 is out of range, so the whole run is refused and its night 3 with it. The records file
  // is judged on its own and still loads.
  run["_Route"] = 9;
  write_json(run_path(), run);
  // The error stream is thrown away, because the whole standard output is parsed as one JSON
  // object below.
  std::string cmd = std::string(NG_GAME_BINARY) + " --headless --quiet --frames 30 --save-dir " + dir +
                    " --dump messages,Night,Route,TipNum,frame 2>/dev/null";
  FILE* p = popen(cmd.c_str(), "r");
  ASSERT_NE(p, nullptr);
  std::string out;
  char buf[4096];
  while (size_t n = fread(buf, 1, sizeof buf, p)) out.append(buf, n);
  // The output is read to its end before pclose waits for the child; a child with more to write
  // than the pipe holds could otherwise not finish.
  ASSERT_EQ(WEXITSTATUS(pclose(p)), 0) << out;
  json d = json::parse(out);
  EXPECT_EQ(d["messages"], json({kRunMessage}));
  EXPECT_EQ(d["Night"], 1) << "night 3 of the damaged file was not taken";
  EXPECT_EQ(d["Route"], 0);
  EXPECT_EQ(d["TipNum"], 9) << "the records still load";
  EXPECT_EQ(d["frame"], 30);
}

}  // namespace
