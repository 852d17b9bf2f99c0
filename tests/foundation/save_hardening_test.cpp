// The save files against a damaged folder and a killed process: things that are not files at the save
// paths, oversized files, bad numbers, unknown IDs, saves made together and cut short, and the leftover
// temporaries of killed writes.
#include <sys/stat.h>
#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <functional>

#include <gmock/gmock.h>

#include "save_test_support.h"

using nlohmann::json;
using namespace savetest;

namespace {

// Puts the save folder into a bad state, launches the game on it and checks that the player is
// told, that the defaults or the good values stand, and that nothing of the player's is lost. The
// number, ID and death tests mostly write or save, launch and then compare globals and debug
// lines. A second launch in the same process plays the part of the next start after a kill. The
// test hooks of rt::files act on the next write or the next joint save, so they are set right
// before it. Two tests run the game on hostile numbers through --set, once in this process and
// once through the binary.
class SaveHardening : public SaveFolder {
 protected:
  // Gives the full lines rather than a count, so a test can compare their wording and their order.
  // They reach back to the last launch or clear_logs.
  std::vector<std::string> lines_starting(const std::string& prefix) const {
    std::vector<std::string> out;
    for (const auto& l : rt::debug_lines())
      if (l.rfind(prefix, 0) == 0) out.push_back(l);
    return out;
  }
  // A records file as a first launch writes it.
  json fresh_records() {
    // When a records file is already there, the launch loads it and this returns that one instead
    // of new defaults.
    launch();
    return read_json(records_path());
  }
};

// ---- things at the save paths that are not files ----

TEST_F(SaveHardening, AFolderOrAFIFOAtEitherSavePathIsLeftAloneAndPlayGoesOnWithoutSavingIt) {
  // The two flags give all four pairs of path and kind, and each round checks that the file at the
  // other path is not affected.
  struct Case {
    const char* what;
    bool run;  // at the run path, or else at the records path
    bool fifo;
  } cases[] = {{"a folder at the run path", true, false},
               {"a FIFO at the run path", true, true},
               {"a folder at the records path", false, false},
               {"a FIFO at the records path", false, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The whole folder goes, because the last round may have left a FIFO or a folder with a file
    // in it.
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    const std::string in_the_way = c.run ? run_path() : records_path();
    if (c.fifo) {
      // A plain open of a FIFO for reading waits until something writes to it, so a load that
      // opened this path like a file would hang. The kind of the path has to be known first.
      ASSERT_EQ(::mkfifo(in_the_way.c_str(), 0600), 0);
    } else {
      std::filesystem::create_directory(in_the_way);
      // The file inside shows at the end that the folder was neither emptied nor replaced.
      write_bytes(in_the_way + "/player's notes", "kept");
    }
    auto& h = launch();
    // The missing file at the other path is an ordinary first launch and adds no message, so there
    // is exactly one.
    ASSERT_EQ(rt::messages().size(), 1u) << "the player is told";
    EXPECT_THAT(rt::messages()[0], ::testing::StartsWith(c.run ? "ERR: Your run data cannot be saved: "
                                                               : "ERR: Your save data cannot be saved: "));
    EXPECT_THAT(rt::messages()[0],
                ::testing::HasSubstr(c.fifo ? "is a FIFO, not a file" : "is a folder, not a file"));
    EXPECT_EQ(h.global("Night").to_json(), 1) << "the defaults stand";
    EXPECT_EQ(h.global("TipNum").number(), 0);
    const std::string other = c.run ? records_path() : run_path();
    EXPECT_TRUE(rt::files::file_exists(other)) << "the other file is written as on any first launch";
    h.run(10);
    EXPECT_FALSE(h.session().ended()) << "play goes on";
    // The blocked file is tried four times, twice alone and twice in a joint save. The message
    // from the launch must still be the only one, while the other half of the joint save goes
    // through.
    for (int k = 0; k < 2; ++k) {
      EXPECT_FALSE(c.run ? game::create_save() : game::save_permanent_data());
      game::save_together([] {
        game::create_save();
        game::save_permanent_data();
      });
    }
    EXPECT_EQ(rt::messages().size(), 1u) << "said once";
    EXPECT_TRUE(rt::files::file_exists(other)) << "the other file still saves";
    EXPECT_EQ(rt::files::path_kind(in_the_way),
              c.fifo ? rt::files::PathKind::Other : rt::files::PathKind::Directory);
    if (!c.fifo) {
      EXPECT_EQ(bytes_of(in_the_way + "/player's notes"), "kept");
    }
    // Nothing is put aside here: the .corrupt copies are for files that could be read and were
    // refused.
    EXPECT_FALSE(rt::files::file_exists(in_the_way + ".corrupt"));
  }
}

// A valid file of any size is still not one the game wrote once it passes the cap: damaged, kept whole.
TEST_F(SaveHardening, AnOversizedSaveFileIsHandledAsDamagedAndKeptAsideWhole) {
  for (bool run : {true, false}) {
    SCOPED_TRACE(run ? "run file" : "records file");
    json j = run ? sample_run() : fresh_records();
    // The padding alone is as long as the cap, so the JSON around it takes the file past the limit
    // while it stays well formed.
    j["_Padding"] = std::string(rt::files::kMaxTextFileBytes, ' ');
    const std::string bytes = j.dump() + '\0';
    // The launch inside fresh_records leaves files behind. They go, so that the oversized file is
    // the only one this launch finds.
    for (const auto& f : rt::files::list_files(dir)) rt::files::remove_file(path(f));
    const std::string p = run ? run_path() : records_path();
    write_bytes(p, bytes);
    auto& h = launch();
    EXPECT_EQ(rt::messages(), std::vector<std::string>{run ? kRunMessage : kRecordsMessage});
    // The number in brackets is the size of the file on disk, closing zero byte included.
    EXPECT_THAT(lines_starting("GAME LOAD FAILED! "),
                ::testing::ElementsAre(::testing::EndsWith("file: larger than 1048576 bytes (" +
                                                           std::to_string(bytes.size()) + ")")));
    EXPECT_EQ(h.global(run ? "Night" : "TipNum").number(), run ? 1 : 0);
    ASSERT_TRUE(run ? game::create_save() : game::save_permanent_data());
    // The copy has to be as long as the original, so it cannot come from a read that stops at the
    // cap.
    EXPECT_EQ(bytes_of(p + ".corrupt").size(), bytes.size()) << "kept aside whole before it is replaced";
    EXPECT_LT(bytes_of(p).size(), 10000u);
  }
}

TEST_F(SaveHardening, DebugLinesShowAFewKilobytesOfAFileAndItsFullLength) {
  json rec = fresh_records();
  // The 2000 names add about 20,900 bytes, which is well past the length of a debug line and far
  // below the cap on a save file, so the file still loads.
  for (int k = 0; k < 2000; ++k) rec["_UnlockFlags"].push_back("Flag" + std::to_string(k));
  write_json(records_path(), rec);
  launch();
  const std::string text = rec.dump();
  auto loaded = lines_starting("GAME LOADED! ");
  // The run file is loaded first, so its line is entry 0 and the records line is entry 1.
  ASSERT_EQ(loaded.size(), 2u);
  const std::string& line = loaded[1];
  // The limit covers the whole line: the prefix, the shown part of the text and the closing note
  // with the full length.
  EXPECT_LE(line.size(), 8300u);
  EXPECT_THAT(line, ::testing::EndsWith("... (" + std::to_string(text.size()) + " bytes)"));
  // "GAME LOADED! " has 13 characters, so the file's own text starts at index 13.
  EXPECT_EQ(line.substr(13, 100), text.substr(0, 100));
  std::string run_text = bytes_of(run_path());
  run_text.pop_back();
  EXPECT_EQ(loaded[0], "GAME LOADED! " + run_text) << "a small file is shown whole";
  rt::clear_logs();
  ASSERT_TRUE(game::save_permanent_data());
  ASSERT_EQ(rt::debug_lines().size(), 1u);
  EXPECT_LE(rt::debug_lines()[0].size(), 8300u);
  EXPECT_THAT(rt::debug_lines()[0], ::testing::StartsWith("GAME SAVED! {"));
}

// ---- numbers ----

TEST_F(SaveHardening, ANumberWithoutASafeValueFailsTheLoadNamingTheKeyAndTheRange) {
  json rec = fresh_records();
  // fault is the part of the log line after the file name, with the key, the value and the allowed
  // range. Some values lie one step outside an int, such as 2147483648. The literal
  // 9007199254740993.0 has no double of its own and becomes the neighbour ending in 992, which is
  // what the message shows. A settings entry of -1e300 is refused although 999 would be clamped,
  // because clamping is for values that fit an int.
  struct Case {
    bool run;
    std::function<void(json&)> damage;
    std::string fault;
  } cases[] = {
      {true, [](json& j) { j["_Difficulty"] = 1e300; },
       "_Difficulty: 1e+300 is not a whole number from 0 to 4"},
      {true, [](json& j) { j["_Difficulty"] = -2147483649.0; },
       "_Difficulty: -2147483649 is not a whole number from 0 to 4"},
      {true, [](json& j) { j["_Difficulty"] = 2147483648.0; },
       "_Difficulty: 2147483648 is not a whole number from 0 to 4"},
      {true, [](json& j) { j["_Night"] = 2.5; }, "_Night: 2.5 is not a whole number from 1 to 6"},
      {true, [](json& j) { j["_Guard"] = 1e300; },
       "_Guard: 1e+300 is not a whole number from 0 to 1073741824"},
      {true, [](json& j) { j["_Deaths"][2] = -1e300; },
       "_Deaths: -1e+300 is not a whole number from -2147483648 to 2147483647"},
      {true, [](json& j) { j["_Salvages"][0] = 0.5; },
       "_Salvages: 0.5 is not a whole number from -2147483648 to 2147483647"},
      {false, [](json& j) { j["_TipNum"] = 9007199254740993.0; },
       "_TipNum: 9007199254740992 is not a whole number from -2147483648 to 2147483647"},
      {false, [](json& j) { j["_DeathRecord"][0] = 2147483648.0; },
       "_DeathRecord: 2147483648 is not a whole number from -2147483648 to 2147483647"},
      {false, [](json& j) { j["_ClearedChallenges"][3] = 3.5; },
       "_ClearedChallenges: 3.5 is not a whole number from 0 to 3"},
      {false, [](json& j) { j["_Settings"][2][0] = -1e300; },
       "_Settings: -1e+300 is not a whole number from -2147483648 to 2147483647"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.fault);
    // With an empty folder the undamaged file of the pair is simply missing and written new, so
    // the one message belongs to the case.
    for (const auto& f : rt::files::list_files(dir)) rt::files::remove_file(path(f));
    json j = c.run ? sample_run() : rec;
    c.damage(j);
    write_json(c.run ? run_path() : records_path(), j);
    launch();
    EXPECT_EQ(rt::messages(), std::vector<std::string>{c.run ? kRunMessage : kRecordsMessage});
    EXPECT_EQ(lines_starting("GAME LOAD FAILED! "),
              std::vector<std::string>{"GAME LOAD FAILED! " +
                                       (c.run ? game::run_file_name() : game::records_file_name()) + ": " +
                                       c.fault});
  }
  // NaN and the infinities have no JSON: such a file is not JSON at all.
  for (const char* number : {"NaN", "Infinity", "-Infinity", "1e400"}) {
    SCOPED_TRACE(number);
    for (const auto& f : rt::files::list_files(dir)) rt::files::remove_file(path(f));
    std::string text = sample_run().dump();
    // The number goes into the text, since a json value cannot print NaN or an infinity as such.
    // The 15 characters replaced are "_Difficulty":2 with its quotes, so sample_run has to keep
    // difficulty 2. 1e400 is written like a JSON number but is too large for a double, and the
    // parser refuses it.
    text.replace(text.find("\"_Difficulty\":2"), 15, std::string("\"_Difficulty\":") + number);
    write_bytes(run_path(), text + '\0');
    launch();
    EXPECT_EQ(rt::messages(), std::vector<std::string>{kRunMessage});
    EXPECT_THAT(lines_starting("GAME LOAD FAILED! "),
                ::testing::ElementsAre(::testing::EndsWith("file: not JSON")));
  }
}

// --set goes through the registry's checked conversion; the console and addons will too.
TEST_F(SaveHardening, SetRefusesEveryNumberWithoutASafeValueNamingTheGlobal) {
  auto& h = launch();
  // 1e400 already fails as JSON, before any conversion. 18446744073709551616 is one more than 64
  // bits can hold, so it is read as a double and shown as 1.8446744073709552e+19. In a list the
  // message names the entry, counted from 0.
  struct Case {
    const char* name;
    const char* json;
    const char* says;
  } cases[] = {
      {"Difficulty", "1e300",
       "global \"Difficulty\": 1e+300 is not a whole number from -2147483648 to 2147483647"},
      {"Difficulty", "-2147483649", "global \"Difficulty\": -2147483649 is not a whole number"},
      {"Difficulty", "2147483648", "global \"Difficulty\": 2147483648 is not a whole number"},
      {"Difficulty", "1.5", "global \"Difficulty\": 1.5 is not a whole number"},
      {"Difficulty", "1e400", "is not valid JSON"},
      {"Night", "1e300", "global \"Night\": 1e+300 is not a whole number"},
      {"Night", "3.25", "global \"Night\": 3.25 is not a whole number"},
      {"Deaths[1]", "-1e300", "global \"Deaths\": entry 1: -1e+300 is not a whole number"},
      {"Upgrades", "[1, 18446744073709551616]",
       "global \"Upgrades\": entry 1: 1.8446744073709552e+19 is not a whole number"},
      {"CurrentChallenge", "1e300", "global \"CurrentChallenge\": 1e+300 is not a whole number"},
      {"CustomNightMusic", "1e300", "expected the name of a sound"},
      {"CustomNightMusic", "-2147483649", "expected the name of a sound"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.name) + "=" + c.json);
    // "Deaths[1]" is cut to "Deaths", so the whole list is compared and not only the entry. A name
    // without a bracket stays whole, because find then gives npos.
    const json before = h.global(std::string(c.name).substr(0, std::string(c.name).find('['))).to_json();
    EXPECT_FALSE(h.set(c.name, c.json));
    EXPECT_THAT(h.error(), ::testing::HasSubstr(c.says));
    EXPECT_THAT(h.error(), ::testing::StartsWith(std::string("--set ") + c.name + ": "));
    EXPECT_EQ(h.global(std::string(c.name).substr(0, std::string(c.name).find('['))).to_json(), before);
  }
  // The check here is for an int and not for a sensible difficulty; the range 0 to 4 applies when
  // a run file is loaded.
  EXPECT_TRUE(h.set("Difficulty", "-2147483648")) << "the limits themselves are ints";
  EXPECT_TRUE(h.set("Difficulty", "2147483647"));
  // The global outlives this test, so the default goes back in place of the extreme value.
  global::Difficulty = 1;
}

TEST_F(SaveHardening, TheBinaryStopsOnABadNumberInSetOrInTheInputScriptAndSaysWhy) {
  write_bytes(path("script.txt"), "1 tap A\n1e300 tap A\n");
  write_bytes(path("touch.txt"), "1 touch nan 5 5\n");
  struct Case {
    std::string args;
    const char* says;
  } cases[] = {
      {"--set Difficulty=1e300",
       "--set Difficulty: global \"Difficulty\": 1e+300 is not a whole number from -2147483648 to "
       "2147483647"},
      {"--set Difficulty=-2147483649",
       "--set Difficulty: global \"Difficulty\": -2147483649 is not a whole number"},
      {"--set Night=2.5", "--set Night: global \"Night\": 2.5 is not a whole number"},
      {"--set Timer=1e400", "--set Timer: \"1e400\" is not valid JSON"},
      {"--input " + path("script.txt"), "input script line 2: frame: 1e+300 is not a whole number from 1"},
      {"--input " + path("touch.txt"), "input script line 1: finger: nan is not a whole number from 0 to 4"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.args);
    // The reason for stopping is looked for in the returned output, together with exit code 2.
    auto [code, out] = run_binary("--headless --quiet --frames 5 " + c.args);
    EXPECT_EQ(code, 2) << out;
    EXPECT_THAT(out, ::testing::HasSubstr(c.says));
  }
}

// ---- ID lists ----

TEST_F(SaveHardening, UnknownIdsAreDroppedWithALineNamingEachAndTheRestOfTheFileLoads) {
  json run = sample_run();
  // Salvage 69 is kept and 70 is not; among the upgrades 41 is kept and 42 is not. The known IDs
  // keep their order.
  run["_Salvages"] = {0, 1, 70, 16, -1, 69};
  run["_Upgrades"] = {4, 42, 12, -5, 41, 1000000};
  write_json(run_path(), run);
  auto& h = launch();
  EXPECT_TRUE(rt::messages().empty()) << "a dropped ID is no damage";
  EXPECT_EQ(h.global("AllTimeSalvages").to_json(), json({0, 1, 16, 69}));
  EXPECT_EQ(h.global("Upgrades").to_json(), json({4, 12, 41}));
  // An unknown whole number in an ID list costs only that entry, while a fraction such as 0.5 in
  // the same list makes the load refuse the file.
  EXPECT_EQ(h.global("Night").to_json(), 3) << "the rest of the file loads";
  EXPECT_EQ(h.global("RunEarnings").number(), 41.25);
  EXPECT_EQ(lines_starting("GAME LOAD: "), (std::vector<std::string>{
                                               "GAME LOAD: _Salvages: unknown ID 70 dropped",
                                               "GAME LOAD: _Salvages: unknown ID -1 dropped",
                                               "GAME LOAD: _Upgrades: unknown ID 42 dropped",
                                               "GAME LOAD: _Upgrades: unknown ID -5 dropped",
                                               "GAME LOAD: _Upgrades: unknown ID 1000000 dropped",
                                           }));
}

// ---- saves made together ----

class SavesTogether : public SaveHardening {
 protected:
  // The two halves of a death: the run file's count of the night and the records file's count of the
  // attacker, saved together as a jumpscare saves them.
  static void die_once() {
    // Both counts go up before either save is called, and both saves sit in one body, so the two
    // files change as one step.
    game::save_together([] {
      global::DeathRecord[3] += 1;
      global::Deaths[0] += 1;
      game::create_save();
      game::save_permanent_data();
    });
  }
  // Reads the files and not the globals, since the globals already hold the new counts when a save
  // is cut short. The run file's count comes first.
  std::pair<int, int> counts_on_disk() const {
    return {read_json(run_path())["_Deaths"][0].get<int>(),
            read_json(records_path())["_DeathRecord"][3].get<int>()};
  }
};

TEST_F(SavesTogether, NothingIsWrittenUntilTheBodyEndsAndThenBothFilesAreNew) {
  launch();
  const std::string run_before = bytes_of(run_path()), records_before = bytes_of(records_path());
  rt::clear_logs();
  game::save_together([&] {
    global::Deaths[0] = 5;
    // True means here that the text was taken for writing, not that it is on disk; the next checks
    // find the old bytes.
    EXPECT_TRUE(game::create_save());
    game::save_together([] { EXPECT_TRUE(game::save_permanent_data()); });
    EXPECT_EQ(bytes_of(run_path()), run_before) << "held back, also past the end of an inner call";
    EXPECT_EQ(bytes_of(records_path()), records_before);
    // This changes after the inner call has already saved the records once. The 5 reaches the disk
    // only because the second save replaces the text that was waiting.
    global::DeathRecord[3] = 5;
    game::save_permanent_data();  // the last text of a file is the one written
  });
  EXPECT_EQ(counts_on_disk(), std::make_pair(5, 5));
  // Three saves were asked for, but each file is written once, the run file first.
  ASSERT_EQ(rt::debug_lines().size(), 2u);
  EXPECT_THAT(rt::debug_lines()[0], ::testing::StartsWith("GAME SAVED! {\"_Night\""));
  EXPECT_THAT(rt::debug_lines()[1], ::testing::StartsWith("GAME SAVED! {\"_UnlockedAnimatronics\""));
  EXPECT_EQ(rt::files::list_files(dir),
            (std::vector<std::string>{game::records_file_name(), game::run_file_name()}));
}

// A stop is where a kill would leave the folder; the next launch must see one death in both or in neither.
TEST_F(SavesTogether, ADeathIsInBothFilesOrInNeitherWhereverTheSaveStops) {
  // The number given to the stop hook is how many of the two files are replaced before the stop.
  // Once the journal is written, the next launch can finish the save from it, so 0, 1 and 2 all
  // end with the death in both files. If the journal itself fails, neither file has been touched
  // and the death is in neither.
  struct Case {
    const char* what;
    std::function<void()> inject;
    int expected;
  } cases[] = {
      {"the journal cannot be written", [] { rt::files::fail_next_write_for_test(); }, 0},
      {"stopped with the journal written, before either file",
       [] { rt::files::stop_next_together_after_for_test(0); }, 1},
      {"stopped between the two files", [] { rt::files::stop_next_together_after_for_test(1); }, 1},
      {"stopped before the journal is removed", [] { rt::files::stop_next_together_after_for_test(2); }, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    launch();
    // The hook is set after the launch, because a first launch writes files of its own and would
    // use it up.
    c.inject();
    die_once();
    // This launch takes the globals from the files again, so a count that was only in memory is
    // gone.
    auto& h = launch();
    EXPECT_TRUE(rt::messages().empty());
    EXPECT_EQ(counts_on_disk(), std::make_pair(c.expected, c.expected));
    EXPECT_EQ(h.global("Deaths").array()[0].number(), c.expected);
    EXPECT_EQ(h.global("DeathRecord").array()[3].number(), c.expected);
    // Both files are written again from the journal, even when one or both had been replaced
    // before the stop. Writing the same full text twice changes nothing.
    EXPECT_EQ(lines_starting("GAME SAVE FINISHED! ").size(), c.expected ? 2u : 0u);
    EXPECT_EQ(rt::files::list_files(dir),
              (std::vector<std::string>{game::records_file_name(), game::run_file_name()}))
        << "no journal and no temporary is left";
    // From 1 this gives 2 in both files, and from 0 it gives 1, so neither the stop nor the failed
    // journal blocks the next joint save.
    die_once();
    EXPECT_EQ(counts_on_disk(), std::make_pair(c.expected + 1, c.expected + 1)) << "and saving goes on";
  }
}

// ---- leftovers ----

TEST_F(SaveHardening, StartUpRemovesTheLeftoverTemporariesOfTheGamesOwnFilesAndNothingElse) {
  // The first launch makes two good save files, so that the second one has nothing to report but
  // the leftovers.
  launch();
  const std::string run = game::run_file_name(), records = game::records_file_name();
  // A leftover's name is a dot, the name of a save file, of its .corrupt copy with or without a
  // number, or of the journal, and then a dot with six letters or digits.
  const std::vector<std::string> leftovers = {
      "." + run + ".Ab12Cd", "." + records + ".x9Y8z7", "." + run + ".corrupt.000000",
      "." + records + ".corrupt12.QQQQQQ", std::string(".") + rt::files::kTogetherJournal + ".aBcDeF"};
  // Most of these miss that form by one detail: five characters instead of six, something after
  // them, a letter where the copy's number goes, or no dot in front. The plain .corrupt copy is
  // the player's old data and has to stay.
  const std::vector<std::string> kept = {
      "." + run + ".Ab12C",
      "." + run + ".Ab12Cd.old",
      "." + run + ".corruptX.Ab12Cd",
      ".savedata2-13-24.vevoz.Ab12Cd",  // another version's, not this one's
      run + ".Ab12Cd",
      ".notes.Ab12Cd",
      "notes.txt",
      run + ".corrupt"};
  for (const auto& n : leftovers) write_bytes(path(n), "{\"_Ni");
  for (const auto& n : kept) write_bytes(path(n), "player's");
  launch();
  EXPECT_TRUE(rt::messages().empty());
  for (const auto& n : leftovers) EXPECT_FALSE(rt::files::file_exists(path(n))) << n;
  for (const auto& n : kept) EXPECT_EQ(bytes_of(path(n)), "player's") << n;
  // One line for each removed file, five here, so a removal does not go unlogged.
  EXPECT_EQ(lines_starting("SAVE FOLDER: removed the leftover temporary file ").size(), leftovers.size());
}

}  // namespace
