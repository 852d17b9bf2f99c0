// The document folder in its room through the frame loop: its rise and the cover's own turn at frame 60,
// turning with left and right (both at once, back past the front cover, past the back cover), its
// sounds, which side of a log leaf shows its text, its fall and the hand-over to the bear's monologue;
// its texts; and the game binary played as a player would.
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "bosses/grumwald/scary_grumwald.h"
#include "dialogue/box/text_box.h"
#include "foundation/input_slots.h"
#include "game_binary.h"
#include "rooms/game_boot.h"
#include "run/folder/tillwick_cutscene.h"
#include "runtime/audio/audio.h"
#include "runtime/gfx/sprite_registry.h"
#include "runtime/harness.h"
#include "runtime/world.h"

namespace {

using game::oScaryGrumwald;
using game::oTillwickCutscene;

int starts_of(const std::string& name) {
  int n = 0;
  for (const auto& r : rt::audio::trace()) n += r.start && r.name == name;
  return n;
}

class Folder : public ::testing::Test {
 protected:
  void SetUp() override {
    h = std::make_unique<rt::Harness>(game::boot());
    ASSERT_TRUE(h->boot()) << h->error();
    rt::audio::clear_trace();
    h->goto_room("TillwickRoom");
    h->run(1);
    folder = rt::instance_first<oTillwickCutscene>();
    ASSERT_NE(folder, nullptr);
    left = game::input_binding(game::slot::Left);
    right = game::input_binding(game::slot::Right);
  }
  // Runs until the folder has drawn its frame 60 (the cover's own turn) and the turn has eased in.
  void opened() {
    while (folder->Frame <= oTillwickCutscene::kCoverOpens) h->run(1);
    h->run(60);
  }
  // Presses the keys in the next frame, which runs; then lets the turn ease in.
  void press(std::initializer_list<int> keys, int settle = 30) {
    for (int k : keys) h->press(k);
    h->run(1);
    for (int k : keys) h->release(k);
    h->run(settle);
  }

  std::unique_ptr<rt::Harness> h;
  oTillwickCutscene* folder = nullptr;
  int left = -1, right = -1;
};

TEST_F(Folder, TheFolderRisesFromBelowAndItsCoverOpensByItselfAtFrame60WhateverIsPressedBefore) {
  EXPECT_EQ(starts_of("sfxCreepyKidLaugh"), 1);
  EXPECT_DOUBLE_EQ(folder->Offset, 360) << "waiting below the screen";
  while (folder->Frame < 0) h->run(1);
  EXPECT_DOUBLE_EQ(folder->Offset, 360);
  h->run(1);
  EXPECT_DOUBLE_EQ(folder->Offset, 324) << "a tenth of the way up a frame";
  press({right}, 0);
  press({left}, 0);
  while (folder->Frame < oTillwickCutscene::kCoverOpens) {
    EXPECT_EQ(folder->CurrentPage, 0);
    h->run(1);
  }
  EXPECT_EQ(starts_of("sfxPaperFlip"), 0);
  h->run(1);
  EXPECT_EQ(folder->CurrentPage, 1);
  EXPECT_EQ(starts_of("sfxPaperFlip"), 1);
  const auto flip = rt::audio::trace().back();  // the trace is a copy
  EXPECT_EQ(flip.name, "sfxPaperFlip");
  EXPECT_EQ(flip.priority, 10);
  EXPECT_DOUBLE_EQ(flip.pitch, 1.2);
  EXPECT_LT(folder->Offset, 1) << "risen into view";
}

TEST_F(Folder, LeftAndRightTogetherTurnNothingAndBackPastTheFrontCoverIsSilentAndThenDoesNothing) {
  opened();
  ASSERT_EQ(folder->CurrentPage, 1);
  rt::audio::clear_trace();
  press({left, right});
  EXPECT_EQ(folder->CurrentPage, 1);
  EXPECT_EQ(starts_of("sfxPaperFlip"), 0);
  press({left});
  EXPECT_EQ(folder->CurrentPage, 0) << "the cover closed";
  EXPECT_NEAR(folder->PageTurn[0], 0, 0.02);
  press({left});
  EXPECT_EQ(folder->CurrentPage, 0);
  EXPECT_EQ(starts_of("sfxPaperFlip") + starts_of("sfxBump"), 0) << "closing and pressing on are silent";
  press({right});
  EXPECT_EQ(folder->CurrentPage, 1);
  EXPECT_EQ(starts_of("sfxPaperFlip"), 1);
}

TEST_F(Folder, EachLeafShowsItsPictureAndTheTextOfTheSideThatFacesTheReader) {
  struct Case {
    int leaf;
    double turn;
    int frame;
    std::vector<int> texts;  // indices shown
  };
  for (const Case& c :
       {Case{0, 0, 2, {}}, Case{0, 1, 0, {}}, Case{1, 0, 1, {0}}, Case{1, 0.51, 1, {}}, Case{2, 0, 2, {}},
        Case{2, 1, 3, {}}, Case{4, 1, 7, {}}, Case{5, 0, 0, {8}}, Case{5, 0.49, 0, {8}}, Case{5, 0.5, 0, {8}},
        Case{5, 0.51, 0, {9}}, Case{5, 1, 0, {9}}, Case{7, 1, 0, {13}}, Case{8, 0, 0, {14}},
        Case{8, 1, 0, {}}, Case{9, 0, 1, {}}, Case{9, 1, 3, {}}}) {
    folder->PageTurn[static_cast<size_t>(c.leaf)] = c.turn;
    const oTillwickCutscene::Leaf l = folder->leaf(c.leaf);
    EXPECT_EQ(l.frame, c.frame) << c.leaf << " at " << c.turn;
    std::vector<int> shown;
    for (const auto& t : l.texts) shown.push_back(t.index);
    EXPECT_EQ(shown, c.texts) << c.leaf << " at " << c.turn;
  }
  // Where the log sides are printed: the front from the spine out, the back read as it lies turned.
  folder->Offset = 0;
  folder->PageTurn[6] = 0;
  auto front = folder->leaf(6).texts.at(0);
  EXPECT_DOUBLE_EQ(front.x, 351);
  EXPECT_DOUBLE_EQ(front.y, 45);
  EXPECT_DOUBLE_EQ(front.xscale, 1);
  EXPECT_TRUE(front.log);
  folder->PageTurn[6] = 1;
  auto back = folder->leaf(6).texts.at(0);
  EXPECT_NEAR(back.x, 57, 1e-9);
  EXPECT_NEAR(back.xscale, 1, 1e-9);
  folder->PageTurn[1] = 0;
  auto letter = folder->leaf(1).texts.at(0);
  EXPECT_DOUBLE_EQ(letter.x, 335);
  EXPECT_DOUBLE_EQ(letter.y, 28);
  EXPECT_FALSE(letter.log);
}

TEST_F(Folder, TheFolderStaysUntilTurnedPastTheBackCoverThenFallsAndTheMonologueTakesOver) {
  opened();
  for (int k = 0; k < 8; ++k) press({right}, 12);
  ASSERT_EQ(folder->CurrentPage, 9);
  h->run(600);
  ASSERT_TRUE(rt::instance_exists<oTillwickCutscene>()) << "the folder waits at its back cover";
  EXPECT_LT(folder->Offset, 1);
  rt::audio::clear_trace();
  h->press(right);
  h->run(1);
  h->release(right);
  EXPECT_EQ(folder->CurrentPage, 10);
  EXPECT_EQ(starts_of("sfxBump"), 1);
  EXPECT_EQ(starts_of("sfxPaperFlip"), 0);
  int fell = 0;
  while (rt::instance_exists<oTillwickCutscene>() && fell < 100) {
    // Every further press bumps and turns nothing.
    if (fell == 3) h->tap(left);
    h->run(1);
    ++fell;
    if (rt::instance_exists<oTillwickCutscene>()) {
      EXPECT_EQ(folder->CurrentPage, 10);
    }
  }
  EXPECT_NEAR(fell, 17, 1) << "about 17 frames";
  EXPECT_EQ(starts_of("sfxBump"), 2);
  ASSERT_EQ(rt::instance_number<oScaryGrumwald>(), 1);
  auto* bear = rt::instance_first<oScaryGrumwald>();
  EXPECT_EQ(bear->depth, 10) << "moved behind its box";
  auto* box = rt::instance_first<game::oTextBox>();
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(box->TextBoxSprite, rt::sprite_find("sNOTHING"));
  EXPECT_GT(box->TextPageNumber, 20) << "the monologue";
  h->run(60);
  EXPECT_EQ(rt::instance_number<oScaryGrumwald>(), 1);
  EXPECT_EQ(rt::room_name(), "TillwickRoom");
}

TEST(FolderTexts, TheLetterIsSignedAndTheLogsSevenSidesFollowThePictureLeavesBlank) {
  rt::Harness h(game::boot());
  ASSERT_TRUE(h.boot()) << h.error();
  const std::vector<std::string>& t = game::folder_texts();
  ASSERT_EQ(t.size(), 15u);
  EXPECT_GT(t[0].size(), 450u);
  EXPECT_NE(t[0].find("\n\n"), std::string::npos) << "in paragraphs";
  EXPECT_LT(t[0].rfind("\n\n"), t[0].size() - 3) << "a signature after the last";
  for (size_t i = 1; i <= 7; ++i) EXPECT_TRUE(t[i].empty()) << i;
  for (size_t i = 8; i < 15; ++i) {
    EXPECT_GE(t[i].size(), 125u) << i;
    EXPECT_LE(t[i].size(), 465u) << i;
    for (unsigned char ch : t[i])
      EXPECT_TRUE(ch == '\n' || (ch >= ' ' && ch <= '~')) << i << ": the sheet's font";
  }
}

// The game as a player would play it: nine taps of D from frame 240 read the folder through.
TEST(FolderInTheGame, TheCoverOpensAtFrame181AndNineTapsOfDLeaveTheMonologueAlone) {
  const std::string dir = rt::make_temp_dir("ng-folder-");
  auto run = [&](long frames, const std::string& dump) {
    std::ofstream input(dir + "/input.txt");
    for (int k = 0; k < 9; ++k) input << 240 + 12 * k << " tap D\n";
    input.close();
    auto [code, out] =
        gametest::run_game("--headless --frames " + std::to_string(frames) + " --save-dir " + dir +
                           "/save --room TillwickRoom --input " + dir + "/input.txt --dump " + dump);
    EXPECT_EQ(code, 0) << out;
    return nlohmann::json::parse(out, nullptr, false);
  };
  EXPECT_EQ(run(180, "oTillwickCutscene.CurrentPage")["oTillwickCutscene.CurrentPage"], 0);
  EXPECT_EQ(run(181, "oTillwickCutscene.CurrentPage")["oTillwickCutscene.CurrentPage"], 1);
  nlohmann::json j = run(380, "instances,room");
  EXPECT_EQ(j["room"], "TillwickRoom");
  EXPECT_EQ(j["instances"].value("oScaryGrumwald", 0), 1);
  EXPECT_EQ(j["instances"].value("oTillwickCutscene", 0), 0);
  rt::remove_tree(dir);
}

}  // namespace
