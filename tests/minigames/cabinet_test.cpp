// The arcade cabinet in its test room: the targets it shows and clears, the clear dialogue, the flash
// and the cheering, a frame without the screen, and the slide.
#include <algorithm>

#include "foundation/save_data.h"
#include "foundation/ui_functions.h"
#include "minigames/cabinet/minigame_drawer.h"
#include "minigames_support.h"
#include "runtime/assets.h"
#include "scenes/game_text.h"

namespace minitest {
namespace {

using game::oMinigameDrawer;

// Asset references live as long as the program (the asset tables re-resolve every one of them).
const rt::SoundRef sfxChildrenCheering{"sfxChildrenCheering"};

// Each test opens the room with a chosen result, writes a score into the table and runs a frame in
// which the cabinet compares the two. MinigameCleared counts the targets reached, from 0 to 2, and
// is the main thing checked.
class Cabinet : public MinigameTest {
 protected:
  // The test room on a night with the cabinet's result so far; the room makes the game and the cabinet.
  void open(int night, int cleared) {
    start();
    // The night and its result must be in place before the room is entered, because the cabinet
    // picks the target it shows as it opens and keeps it.
    global::Night.custom = false;
    global::Night.number = night;
    global::MinigameCleared = cleared;
    h->goto_room("ArcadeCabinetTest");
    h->run(1);
    ASSERT_NE(cabinet(), nullptr);
  }
  oMinigameDrawer* cabinet() { return rt::instance_first<oMinigameDrawer>(); }
  std::vector<oTextBox*> boxes() { return rt::instances_of<oTextBox>(); }
  // The night's score as its game would write it.
  void score(int game, double s) { global::HiScores[static_cast<size_t>(game)] = s; }
};

TEST_F(Cabinet, ItPlaysTonightsBoardsGameAndSlidesUpIntoPlace) {
  open(1, 0);
  oMinigameDrawer* c = cabinet();
  EXPECT_EQ(c->DisplayScore, 0);
  // The offset loses a tenth each frame: 360 becomes 324 in the first, and after the 120 further
  // frames below it is about 0.001.
  EXPECT_NEAR(c->YOffset, 360 * 0.9, 1e-9) << "a tenth of the way in its first frame";
  EXPECT_EQ(global::MinigameWindowX, 284);
  EXPECT_EQ(global::MinigameWindowY, 36);
  EXPECT_EQ(global::MinigameWindowScale, 2);
  h->run(120);
  EXPECT_LT(c->YOffset, 0.1);
  // The board's game index is one above the night here. That index also picks the score entry, so
  // night 1 is scored through score(2, ...).
  EXPECT_EQ(game::cabinet_game(1).game, 2);
  EXPECT_EQ(game::cabinet_game(5).game, 6);
}

TEST_F(Cabinet, BothTargetsInOneFrameLeaveOneClearDialogueAndTheSecondResult) {
  open(1, 0);
  clear_sounds();
  score(2, 150);  // past 50 and 100 at once
  h->run(1);
  EXPECT_EQ(global::MinigameCleared, 2);
  std::vector<oTextBox*> b = boxes();
  ASSERT_EQ(b.size(), 1u);
  // A second box is filled with the clear scene purely to compare texts. It has to go again before
  // the boxes are counted further down.
  auto* clear_scene = rt::instance_create_depth<oTextBox>(0, 0, 0);
  game::game_text(*clear_scene, game::kArcadeClearScene);
  EXPECT_EQ(b[0]->Text, clear_scene->Text) << "the box runs the clear scene";
  rt::instance_destroy(clear_scene);
  EXPECT_EQ(starts("sfxChildrenCheering"), 1);
  EXPECT_EQ(cabinet()->FlashFrames, 119) << "the flash starts and counts down in the same frame";
  EXPECT_EQ(cabinet()->DisplayScore, 0) << "the shown target never changes while open";
  // Longer than the 119 frames left of the flash, and long enough for a repeated clear to show as
  // a second box.
  h->run(200);
  EXPECT_EQ(boxes().size(), 1u) << "nothing clears again";
  EXPECT_EQ(cabinet()->FlashFrames, 0);
}

TEST_F(Cabinet, TheTargetsAreClearedOneAfterTheOtherAndTheCheeringIsNotRestarted) {
  open(2, 0);
  clear_sounds();
  // 25 lies between the two targets, so only the first is cleared.
  score(3, 25);  // Puppet Patrol: 20 first, 40 second
  h->run(1);
  EXPECT_EQ(global::MinigameCleared, 1);
  ASSERT_EQ(boxes().size(), 1u);
  // The id is kept, not the pointer, because the box is destroyed when the second clear replaces
  // it.
  rt::InstanceId first = boxes()[0]->id();
  h->run(10);
  score(3, 40);
  h->run(1);
  EXPECT_EQ(global::MinigameCleared, 2);
  ASSERT_EQ(boxes().size(), 1u);
  EXPECT_NE(boxes()[0]->id(), first) << "the pending dialogue is replaced";
  EXPECT_EQ(starts("sfxChildrenCheering"), 1) << "still playing: not started again";
  EXPECT_EQ(cabinet()->FlashFrames, 119) << "the flash starts over";
}

TEST_F(Cabinet, ATimeGameClearsAtOrUnderItsTargetsAndWritesThemAsTimes) {
  open(3, 0);  // Hare Pairs: 180 s, then 40 s
  // With no finished board the score stands at six minutes, slower than both targets, so an
  // unplayed game clears nothing.
  EXPECT_EQ(cabinet()->score_text(cabinet()->score()), "6:00") << "before the first finished board";
  EXPECT_EQ(cabinet()->score_text(180), "3:00");
  EXPECT_EQ(cabinet()->score_text(40), "0:40");
  // Lower is better here and the target itself counts: 180.5 fails and 180 clears. For the second
  // target 41 fails and 39 clears.
  score(4, 180.5);
  h->run(1);
  EXPECT_EQ(global::MinigameCleared, 0) << "just over the target";
  score(4, 180);
  h->run(1);
  EXPECT_EQ(global::MinigameCleared, 1) << "at the target";
  score(4, 41);
  h->run(1);
  EXPECT_EQ(global::MinigameCleared, 1);
  score(4, 39);
  h->run(1);
  EXPECT_EQ(global::MinigameCleared, 2);
}

TEST_F(Cabinet, OpenedWithTheBoardFoundItShowsAndClearsOnlyTheSecondTarget) {
  open(1, 1);
  EXPECT_EQ(cabinet()->DisplayScore, 1);
  // 60 is past 50 but short of 100. As the first target is already counted, it must not be
  // celebrated again.
  score(2, 60);  // past the first target only
  h->run(5);
  EXPECT_EQ(global::MinigameCleared, 1);
  EXPECT_TRUE(boxes().empty());
  score(2, 100);
  h->run(1);
  EXPECT_EQ(global::MinigameCleared, 2);
  EXPECT_EQ(boxes().size(), 1u);
}

TEST_F(Cabinet, OpenedAfterASecondClearItNeverClearsAgain) {
  open(5, 2);
  // The shown target stays at the second, index 1, although two are cleared; there is no third to
  // move on to.
  EXPECT_EQ(cabinet()->DisplayScore, 1);
  clear_sounds();
  score(6, 500);
  h->run(30);
  EXPECT_EQ(global::MinigameCleared, 2);
  EXPECT_TRUE(boxes().empty());
  EXPECT_EQ(starts("sfxChildrenCheering"), 0);
  EXPECT_EQ(cabinet()->FlashFrames, 0);
}

TEST_F(Cabinet, AFrameWithoutTheScreenOnlySlides) {
  open(1, 0);
  game::close_minigames();
  h->run(1);
  rt::surface_free(global::MinigameSurface);
  // Zeroed so that a write by the cabinet would show, since it normally puts 284 here.
  global::MinigameWindowX = 0;
  // Enough for both targets at once, so only the missing screen can hold the clear back.
  score(2, 150);
  double before = cabinet()->YOffset;
  h->run(1);
  EXPECT_EQ(global::MinigameCleared, 0) << "no clear test without the screen";
  EXPECT_TRUE(boxes().empty());
  EXPECT_EQ(global::MinigameWindowX, 0) << "nor the window's globals";
  EXPECT_NEAR(cabinet()->YOffset, before * 0.9, 1e-9) << "the slide goes on";
}

TEST_F(Cabinet, ClosingTheCabinetStopsTheCheering) {
  open(1, 0);
  score(2, 60);
  h->run(1);
  // Checked first, as silence after closing means something only if the sound was playing.
  ASSERT_TRUE(rt::audio_is_playing(sfxChildrenCheering));
  rt::instance_destroy(cabinet());
  game::close_minigames();
  h->run(1);
  EXPECT_FALSE(rt::audio_is_playing(sfxChildrenCheering));
}

}  // namespace
}  // namespace minitest
