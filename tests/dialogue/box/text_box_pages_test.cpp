// The dialogue box moving through its pages: delays, locked and paused pages, closing, choices, the
// pages a page action appends, and a page longer than the box holds.
#include "box_support.h"
#include "runtime/log.h"

namespace boxtest {
namespace {

using Pages = BoxRig;

// The count starts in the frame after page 1 comes up. The loop takes 59 frames with no letter,
// one of them the confirm at k = 30, and the single run after it is the 60th, which types the
// first letter.
TEST_F(Pages, ADelayedPageTypesSixtyFramesAfterItStartsAndIgnoresConfirmUntilThen) {
  auto* box = open([](game::oTextBox& b) {
    // TextPageNumber is the number of pages so far, so before add_page it is the index the coming
    // page will get, here 1. Set after add_page, the delay would land on the page behind it.
    b.set_delay(b.TextPageNumber, 60);
    b.add_page("Hi", "Jorvel");
  });
  // Page 0 passes by itself in this frame, and the delayed page becomes current.
  h.run(1);
  ASSERT_EQ(box->TextPage, 1);
  for (int k = 1; k < 60; ++k) {
    // confirm() takes the place of a run here, so it has to last exactly one frame or the count to
    // 60 slips.
    if (k == 30)
      confirm();
    else
      h.run(1);
    ASSERT_EQ(box->TextDrawChar, 0) << "frame " << k;
  }
  EXPECT_EQ(box->TextPage, 1) << "confirm did nothing";
  // A larger y is lower on the screen: the box waits below 355 during the delay and settles near
  // 232 once typing has begun.
  EXPECT_GT(box->CurrentTextboxY, 355) << "the box stays hidden";
  EXPECT_GT(box->CurrentNameboxY, 600);
  h.run(1);
  EXPECT_EQ(box->TextDrawChar, 1) << "the first letter, 60 frames after the page started";
  h.run(20);
  EXPECT_NEAR(box->CurrentTextboxY, 232, 2) << "now it rises";
}

TEST_F(Pages, ConfirmShowsAPageWholeThenMovesOn) {
  auto* box = open([](game::oTextBox& b) {
    b.add_page("Hello there", "");
    b.add_page("Second", "");
  });
  // One frame for page 0 and two for letters, so the confirm finds 2 of 11 letters shown and has
  // something to reveal.
  h.run(3);
  confirm();
  EXPECT_EQ(box->TextPage, 1);
  EXPECT_EQ(box->TextDrawChar, 11) << "shown whole";
  // With the text whole, the same key now turns the page, and the letter count restarts from 0.
  confirm();
  EXPECT_EQ(box->TextPage, 2);
  EXPECT_EQ(box->TextDrawChar, 0);
}

TEST_F(Pages, ALockedPageIgnoresConfirmAndMovesOnlyBySkipOrFromOutside) {
  auto* box = open([](game::oTextBox& b) {
    b.set_lock(b.TextPageNumber, true);
    b.add_page("Hold on", "");
  });
  h.run(3);
  confirm();
  // Two letters were typed in the three frames before, and the frame of the confirm types the
  // third as usual. A reveal would have shown all 7.
  EXPECT_EQ(box->TextDrawChar, 3) << "not revealed early";
  // Four letters are left, so 20 frames finish the page and the next confirm meets the other case,
  // a lock on a typed page.
  h.run(20);
  confirm();
  EXPECT_EQ(box->TextPage, 1) << "typed, and still confirm does nothing";
  // The skip is set from outside on a page already showing; it is obeyed in the next frame
  // although the lock is still on.
  box->set_skip(1, true);
  h.run(1);
  EXPECT_EQ(box->TextPage, 2) << "a skip moves it";
}

TEST_F(Pages, AnExternalPauseHoldsEveryPageButTypingGoesOn) {
  auto* box = open([](game::oTextBox& b) {
    // The skip makes the page leave without a key, so the pause has both ways forward to hold
    // back.
    b.set_skip(b.TextPageNumber, true);
    b.add_page("Wait", "");
  });
  // Set before the first frame, because page 0 would otherwise be gone after one.
  box->ExternalPause = true;
  h.run(5);
  EXPECT_EQ(box->TextPage, 0) << "page 0 does not pass";
  // The pause is lifted for one frame only, enough for page 0 to give way to page 1, and is back
  // before page 1 can leave.
  box->ExternalPause = false;
  h.run(1);
  box->ExternalPause = true;
  h.run(10);
  EXPECT_EQ(box->TextDrawChar, 4) << "the page types to its end";
  confirm();
  EXPECT_EQ(box->TextPage, 1) << "neither skip nor confirm moves it";
  box->ExternalPause = false;
  // The skip was held back, not lost: one free frame is enough for it to act.
  h.run(1);
  EXPECT_EQ(box->TextPage, 2);
}

TEST_F(Pages, TheLastPageLastsSixteenFramesOrEndsOnConfirm) {
  // Asked by id: a box that is gone has been freed.
  auto* waiting = open([](game::oTextBox& b) { b.add_page("x", ""); });
  const rt::InstanceId waiting_id = waiting->id();
  // Page 0 passes, then the only letter is typed. One confirm is therefore enough to reach the
  // closing page that follows the text.
  h.run(3);
  confirm();
  ASSERT_TRUE(waiting->on_last_page());
  // The box must survive 15 frames on the closing page; the run after the loop is the 16th.
  for (int k = 1; k < 16; ++k) {
    h.run(1);
    ASSERT_TRUE(rt::instance_exists(waiting_id)) << k;
  }
  h.run(1);
  EXPECT_FALSE(rt::instance_exists(waiting_id)) << "gone in the 16th frame";

  const rt::InstanceId confirmed = open([](game::oTextBox& b) { b.add_page("x", ""); })->id();
  h.run(3);
  confirm();
  // The first confirm leaves the typed page, the second is pressed on the closing page and ends
  // the box without the 16-frame wait.
  confirm();
  EXPECT_FALSE(rt::instance_exists(confirmed)) << "confirm on the last page ends it at once";
}

TEST_F(Pages, AKeyWithoutASceneIsGoneWithinSeventeenFrames) {
  auto* box = open("No such scene");
  const rt::InstanceId id = box->id();
  EXPECT_EQ(box->TextPageNumber, 2);
  // The two pages are page 0 and the closing page. One frame passes page 0 and the closing page
  // lasts 16, so the box is still there after 16 frames and gone after 17.
  h.run(16);
  ASSERT_TRUE(rt::instance_exists(id));
  EXPECT_EQ(box->TextDrawChar, 0) << "no text";
  h.run(1);
  EXPECT_FALSE(rt::instance_exists(id));
}

TEST_F(Pages, TheLastPageReleasesTheLocationCamera) {
  auto* cam = rt::instance_create_depth<oCamera3DMaze>(0, 0, 0);
  // Any target other than rt::noone will do, so that the release can be seen.
  cam->LockOnTarget = 7;
  auto* box = open([](game::oTextBox& b) { b.add_page("x", ""); });
  h.run(3);
  EXPECT_EQ(cam->LockOnTarget, 7) << "held while a page shows";
  confirm();
  ASSERT_TRUE(box->on_last_page());
  EXPECT_EQ(cam->LockOnTarget, rt::noone);
  // The target is set again after the release: a box that let go only on entering its last page
  // would leave this 7 in place.
  cam->LockOnTarget = 7;
  h.run(1);
  EXPECT_EQ(cam->LockOnTarget, rt::noone) << "every frame";
  rt::instance_destroy(cam);
}

TEST_F(Pages, AChoiceSceneWithoutContentTakesTheFirstChoiceAtOnce) {
  auto* box = open([](game::oTextBox& b) {
    b.add_option("Onward", "Test2");
    b.add_option("Back", "No such scene");
  });
  // One frame does it all: page 0 passes, the first choice is taken, its scene replaces this one
  // and the new scene's page 1 starts.
  std::vector<std::string> sounds = frame();
  EXPECT_EQ(box->TextPage, 1);
  EXPECT_EQ(box->TextPageNumber, 3) << "Test2 has one page between its empty ones";
  // The two choices went with the old scene; none may linger on the new one.
  EXPECT_EQ(box->TextOptionNumber, 0);
  EXPECT_EQ(sounds, std::vector<std::string>{"sfxCamSwitch"});
}

TEST_F(Pages, TheCursorWrapsAndEveryPressBumps) {
  auto* box = open([](game::oTextBox& b) {
    b.add_page("Pick", "");
    for (const char* o : {"One", "Two", "Three"}) b.add_option(o, "Test2");
  });
  // One frame for page 0, four for the letters of "Pick" and one to spare.
  h.run(6);
  ASSERT_TRUE(box->fully_typed());
  struct Press {
    int key;
    int position;
  };
  // The presses build on each other, so their order matters. From 0, up wraps to 2 and then goes
  // to 1; down goes to 2, wraps to 0 and ends on 1.
  for (const Press& p : {Press{kUp, 2}, Press{kUp, 1}, Press{kDown, 2}, Press{kDown, 0}, Press{kDown, 1}}) {
    EXPECT_EQ(press_frame(p.key), std::vector<std::string>{"sfxBump"});
    EXPECT_EQ(box->TextOptionPosition, p.position);
  }
  h.run(30);
  // The hand glides to its row, so it is compared after 30 frames and with a tolerance. The last
  // press left the cursor on 1.
  EXPECT_NEAR(box->OptionArrowOffset, 1, 1e-3) << "the hand follows the cursor";
  EXPECT_GT(box->OptionOffset, 64) << "the panel is in";
}

TEST_F(Pages, AChoiceOnAPageWithoutChoicesStillBumps) {
  auto* box = open([](game::oTextBox& b) { b.add_page("No", ""); });
  h.run(4);
  EXPECT_EQ(press_frame(kDown), std::vector<std::string>{"sfxBump"});
  // With no choices there is nothing to wrap around, and the cursor has to stay on 0.
  EXPECT_EQ(box->TextOptionPosition, 0);
  EXPECT_LT(box->OptionOffset, 0) << "no panel";
}

TEST_F(Pages, APageAppendedByAPageActionIsLaidOutAndShown) {
  auto* box = open([](game::oTextBox& b) {
    b.add_function([](game::oTextBox& running) {
      // Appended behind the closing page: the new pages take over the end of the scene.
      running.add_page("Appended later", "Tavik");
      // The added scene needs an empty closing page of its own. The order becomes: 1 "First", 2
      // the old closing page, 3 the new text, 4 the new closing page.
      running.add_page("", "");
    });
    b.add_page("First", "");
  });
  h.run(8);
  confirm();
  ASSERT_EQ(box->TextPage, 2);
  EXPECT_EQ(box->Text[2], "") << "the old closing page";
  // Page 2 is no longer the last, so a confirm moves past it where it would have ended the box
  // before.
  confirm();
  ASSERT_EQ(box->TextPage, 3);
  h.run(20);
  // Length and letters are checked for page 3 because it did not exist when the scene was opened;
  // its layout has to be made later.
  EXPECT_EQ(box->TextLength[3], 14);
  EXPECT_EQ(box->TextDrawChar, 14) << "its text types";
  EXPECT_EQ(box->Layout[3].letter[0], "A");
}

TEST_F(Pages, APageOfTwelveHundredLettersShowsItsFirst999) {
  auto* box = open([](game::oTextBox& b) { b.add_page(std::string(1200, 'x'), ""); });
  // The cut is already made after the first frame, before any letter is typed.
  h.run(1);
  EXPECT_EQ(box->TextLength[1], 999);
  bool told = false;
  // The whole log is searched for the number alone, so the wording of the message is free to
  // change.
  for (const std::string& line : rt::debug_lines()) told |= line.find("999") != std::string::npos;
  EXPECT_TRUE(told) << "a debug line says so";
  confirm();
  // The reveal stops at the cut length too, not at the 1200 letters handed in.
  EXPECT_EQ(box->TextDrawChar, 999);
  h.run(2);
  EXPECT_EQ(box->Layout[1].letter.size(), 999u);
}

TEST_F(Pages, ABoxThatIsNotDrawnStandsStill) {
  auto* box = open([](game::oTextBox& b) { b.add_page("abc", ""); });
  // One frame for page 0 and one for the first letter.
  h.run(2);
  box->visible = false;
  // Typing advances with the drawing of the box, so ten hidden frames add nothing and the count
  // goes on from 1 to 2 once it is visible again.
  h.run(10);
  EXPECT_EQ(box->TextDrawChar, 1);
  box->visible = true;
  h.run(1);
  EXPECT_EQ(box->TextDrawChar, 2);
}

}  // namespace
}  // namespace boxtest
