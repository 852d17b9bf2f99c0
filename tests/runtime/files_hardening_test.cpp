// The file layer against what a damaged or odd folder holds: reading only regular files of a bounded
// size, files written together surviving a stop at any step, and the sweep of leftover temporaries.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "runtime/files.h"
#include "runtime/harness.h"

using namespace rt;

namespace {

// Gives each test its own temporary folder, removed afterwards with all it holds. The helpers take
// names relative to that folder.
class Folder : public ::testing::Test {
 protected:
  void SetUp() override { dir = make_temp_dir("ng-files-"); }
  void TearDown() override { remove_tree(dir); }
  std::string at(const std::string& name) const { return dir + "/" + name; }
  void write(const std::string& name, const std::string& bytes) const {
    // Writes through a plain stream rather than the file layer, so it does not use up an injected
    // failure. The temporary stream closes at the end of the statement, which puts the bytes in
    // place before the next call.
    std::ofstream(at(name), std::ios::binary) << bytes;
  }
  std::string contents(const std::string& name) const {
    // The marker keeps a file that cannot be read apart from an empty one, which gives an empty
    // string.
    return files::read_file(at(name)).value_or("<none>");
  }
  std::string dir;
};

TEST_F(Folder, OnlyARegularFileIsReadAndAnythingElseIsRefusedWithoutWaiting) {
  std::filesystem::create_directory(at("folder"));
  ASSERT_EQ(::mkfifo(at("fifo").c_str(), 0600), 0);
  struct Case {
    std::string path;
    const char* says;
  } cases[] = {{at("folder"), "a folder, not a regular file"},
               {at("fifo"), "a FIFO, not a regular file"},
               {"/dev/zero", "a device node, not a regular file"},
               {at("missing"), "missing, not a regular file"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    std::string err;
    // A FIFO opened for reading would wait for a writer for ever; /dev/zero would fill the memory.
    EXPECT_FALSE(files::read_file(c.path, SIZE_MAX, &err).has_value());
    // The whole message is compared, so the kind found has to be named correctly and not just
    // refused.
    EXPECT_EQ(err, c.says);
  }
  EXPECT_EQ(files::path_kind(at("folder")), files::PathKind::Directory);
  EXPECT_EQ(files::path_kind(at("fifo")), files::PathKind::Other);
  EXPECT_EQ(files::path_kind(at("missing")), files::PathKind::Missing);
}

TEST_F(Folder, AFileLargerThanTheCapIsRefusedAndOneAtTheCapIsRead) {
  write("big", std::string(1000, 'b'));
  std::string err;
  // The cap is inclusive: 1000 bytes are refused at 999 and read at 1000. The message gives the
  // limit first, then the actual size.
  EXPECT_FALSE(files::read_file(at("big"), 999, &err).has_value());
  EXPECT_EQ(err, "larger than 999 bytes (1000)");
  EXPECT_EQ(files::read_file(at("big"), 1000).value_or("").size(), 1000u);
  write("empty", "");
  // An empty file under a cap of 0 is a success holding an empty string, not a missing value.
  EXPECT_EQ(files::read_file(at("empty"), 0), std::string());
  // A link to a regular file is read as the file.
  std::filesystem::create_symlink(at("big"), at("link"));
  EXPECT_EQ(files::read_file(at("link")).value_or("").size(), 1000u);
}

// ---- files written together ----

TEST_F(Folder, FilesWrittenTogetherAreAllNewAndLeaveNoJournal) {
  write("a", "old a");
  write("b", "old b");
  std::string err;
  // The explicit length of 5 keeps the zero byte and the b after it, which a plain literal would
  // lose. Contents must therefore be carried by length, not by terminator.
  ASSERT_TRUE(files::write_together(dir, {{"a", "new a"}, {"b", std::string("new\0b", 5)}}, &err)) << err;
  EXPECT_EQ(contents("a"), "new a");
  EXPECT_EQ(contents("b"), std::string("new\0b", 5));
  EXPECT_EQ(files::list_files(dir), (std::vector<std::string>{"a", "b"}));
}

// A stop after k replacements is the state a kill at that moment leaves; the next start finishes it.
TEST_F(Folder, AWriteStoppedAfterAnyFileIsFinishedWholeFromItsJournal) {
  // With three files, stopping after 0, 1 or 2 replacements leaves c untouched each time, so at
  // the stop its new contents exist only in the journal.
  for (int stopped_after : {0, 1, 2}) {
    SCOPED_TRACE(stopped_after);
    write("a", "old a");
    write("b", "old b");
    files::stop_next_together_after_for_test(stopped_after);
    std::string err;
    std::vector<files::NamedFile> news = {{"a", "new a"}, {"b", "new b"}, {"c", "new c"}};
    // False means not finished, not undone: the journal already holds the full set, and a later
    // finish brings in the new contents.
    EXPECT_FALSE(files::write_together(dir, news, &err));
    EXPECT_NE(err.find("injected"), std::string::npos) << err;
    EXPECT_TRUE(files::file_exists(at(files::kTogetherJournal)));
    EXPECT_EQ(contents("a"), stopped_after >= 1 ? "new a" : "old a");
    EXPECT_EQ(contents("b"), stopped_after >= 2 ? "new b" : "old b");
    // The replay writes every file in the journal, those already replaced included, so the result
    // does not depend on where the stop fell.
    EXPECT_EQ(files::finish_together(dir, &err), (std::vector<std::string>{"a", "b", "c"}));
    EXPECT_EQ(contents("a"), "new a");
    EXPECT_EQ(contents("b"), "new b");
    EXPECT_EQ(contents("c"), "new c");
    EXPECT_FALSE(files::file_exists(at(files::kTogetherJournal)));
    EXPECT_TRUE(files::finish_together(dir).empty()) << "nothing is left to finish";
    // Removes c so that the next round starts without it again; a and b are rewritten at the top
    // of the loop.
    files::remove_file(at("c"));
  }
}

TEST_F(Folder, AJournalThatFailedToBeWrittenChangesNothing) {
  write("a", "old a");
  write("b", "old b");
  // The journal is written before any target, so a failure here leaves all the old contents. Once
  // the journal stands, the outcome is all the new contents.
  files::fail_next_write_for_test();  // the journal's own atomic write
  EXPECT_FALSE(files::write_together(dir, {{"a", "new a"}, {"b", "new b"}}));
  EXPECT_EQ(contents("a"), "old a");
  EXPECT_EQ(contents("b"), "old b");
  EXPECT_EQ(files::list_files(dir), (std::vector<std::string>{"a", "b"}));
}

// A journal still pending from an earlier failure must not replay over newer contents, nor be lost.
TEST_F(Folder, ALaterWriteJoinsAPendingJournalSoNothingOlderReplaysOverIt) {
  write("a", "a0");
  write("b", "b0");
  // Stops before the first replacement, leaving a1 and b1 only in the journal while the files
  // still hold a0 and b0.
  files::stop_next_together_after_for_test(0);
  EXPECT_FALSE(files::write_together(dir, {{"a", "a1"}, {"b", "b1"}}));
  std::string err;
  ASSERT_TRUE(files::write_together(dir, {{"a", "a2"}}, &err)) << err;
  EXPECT_EQ(contents("a"), "a2");
  EXPECT_EQ(contents("b"), "b1") << "the pending change of b is kept";
  EXPECT_FALSE(files::file_exists(at(files::kTogetherJournal)));
  EXPECT_TRUE(files::finish_together(dir).empty());
  // Checked again after the extra finish, since a journal left behind would have put a1 back over
  // a2.
  EXPECT_EQ(contents("a"), "a2");
}

TEST_F(Folder, AJournalThatDoesNotReadBackIsRemovedAndTouchesNothing) {
  write("a", "old a");
  // In turn: a length of 99 with far fewer bytes following, a wrong first line, a name that climbs
  // out of the folder, and a length of 1 followed by y where a line break belongs.
  for (const std::string& junk :
       {std::string("night-guard files written together\na\n99\nshort\n"), std::string("something else"),
        std::string("night-guard files written together\n../x\n1\nx\n"),
        std::string("night-guard files written together\na\n1\nxy")}) {
    SCOPED_TRACE(junk);
    write(files::kTogetherJournal, junk);
    std::string err;
    EXPECT_TRUE(files::finish_together(dir, &err).empty());
    EXPECT_NE(err.find("does not read back"), std::string::npos) << err;
    EXPECT_FALSE(files::file_exists(at(files::kTogetherJournal)));
    EXPECT_EQ(contents("a"), "old a");
    EXPECT_FALSE(files::file_exists(dir + "/../x"));
  }
}

TEST_F(Folder, AReplayLeavesAFolderInAFilesPlaceAlone) {
  write("b", "old b");
  files::stop_next_together_after_for_test(0);
  EXPECT_FALSE(files::write_together(dir, {{"a", "new a"}, {"b", "new b"}}));
  // Made only after the stopped write, so the journal already lists a as a file when the replay
  // finds a folder there.
  std::filesystem::create_directory(at("a"));
  write("a/inside", "kept");
  // The skipped name is left out of the result, and b is still finished after it.
  EXPECT_EQ(files::finish_together(dir), std::vector<std::string>{"b"});
  EXPECT_EQ(contents("a/inside"), "kept");
  EXPECT_EQ(contents("b"), "new b");
}

// ---- leftover temporaries ----

TEST_F(Folder, OnlyTheAtomicWritesOwnLeftoversOfChosenFilesAreRemoved) {
  const std::vector<std::string> leftovers = {".save.dat.Ab12Cd", ".save.dat.zzzzzz", ".other.dat.000000"};
  // Most of these break the shape of a dot, the target's name, a dot and six letters or digits.
  // The .notes.txt and .bashrc entries do fit it and are kept only because their targets are not
  // chosen.
  const std::vector<std::string> kept = {
      "save.dat",          ".save.dat",        ".save.dat.Ab12C",  // five characters
      ".save.dat.Ab12Cd7", ".save.dat.Ab-2Cd", "save.dat.Ab12Cd",  // no leading dot
      ".notes.txt.Ab12Cd", ".bashrc.backup",   ".save.dat.Ab12Cd.bak"};
  for (const auto& n : leftovers) write(n, "partial");
  for (const auto& n : kept) write(n, "player's");
  // The name fits the shape and the target is a chosen one, so being a folder is all that keeps
  // it.
  std::filesystem::create_directory(at(".save.dat.DIR123"));
  // Receives the target's name with the leading dot and the suffix removed: ".save.dat.Ab12Cd" is
  // asked about as "save.dat".
  auto ours = [](const std::string& target) { return target == "save.dat" || target == "other.dat"; };
  EXPECT_EQ(files::remove_leftover_temporaries(dir, ours),
            (std::vector<std::string>{".other.dat.000000", ".save.dat.Ab12Cd", ".save.dat.zzzzzz"}));
  for (const auto& n : kept) EXPECT_EQ(contents(n), "player's") << n;
  EXPECT_TRUE(files::directory_exists(at(".save.dat.DIR123"))) << "a folder is never removed";
  // A second sweep finds nothing, so the folder is not reported as removed either.
  EXPECT_TRUE(files::remove_leftover_temporaries(dir, ours).empty());
}

}  // namespace
