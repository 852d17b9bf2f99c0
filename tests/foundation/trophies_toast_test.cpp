// Trophies and their toast queue, the collection trophies, notices and the fade overlay, in a running game.
#include <optional>

#include <nlohmann/json.hpp>

#include "foundation/save_data.h"
#include "foundation/trophies.h"
#include "runtime/files.h"
#include "shared_probe.h"

namespace sharedtest {
namespace {

using game::Trophy;
using game::TrophyQueueEntry;

// The toasts are drawn and moved by the game manager's GUI draw, which runs in every room.
class Trophies : public Game {
 protected:
  // Hands out the live global by reference, so a test that clears it empties the same queue the
  // game draws from.
  std::vector<TrophyQueueEntry>& queue() { return global::TrophyQueue; }
  // Reads the records straight from disk, so a test can tell a saved trophy from one that is only
  // set in memory. A missing file gives null.
  nlohmann::json records_file() const {
    std::optional<std::string> b = rt::files::read_file(h->save_dir() + "/" + game::records_file_name());
    if (!b) return nullptr;
    // The text is cut at its first NUL; without one, find returns npos and substr keeps
    // everything. The last argument turns exceptions off, so malformed text gives a discarded
    // value instead of a throw.
    return nlohmann::json::parse(b->substr(0, b->find('\0')), nullptr, false);
  }
};

TEST(TrophyNames, TitlesAsWritten) {
  EXPECT_EQ(game::get_trophy_name(0), "Jorvel's For You and Me");
  EXPECT_EQ(game::get_trophy_name(12), "FIVE FIFTY-NINE!?");
  EXPECT_EQ(game::get_trophy_name(24),
            "You Know If You Beat It Even Faster You Get to See Tobbin in a Bikini");
  EXPECT_EQ(game::get_trophy_name(40), "These Truly Were Quintnox at Brumbleby's");
  EXPECT_EQ(game::get_trophy_name(46), "Unkillable");
  EXPECT_EQ(game::get_trophy_name(47), "No Trophy Title Found :(");
  EXPECT_EQ(game::get_trophy_name(-1), "No Trophy Title Found :(");
  // Compares each id in range with the title of -1, the fallback, so a trophy added without a
  // title fails here.
  for (int id = 0; id < game::kTrophyCount; ++id)
    EXPECT_NE(game::get_trophy_name(id), game::get_trophy_name(-1));
}

TEST_F(Trophies, AGrantQueuesOneToastAndTheNextRecordsSaveKeepsIt) {
  ASSERT_FALSE(records_file()["_UnlockedTrophies"][19].get<bool>());
  game::get_trophy(Trophy::BuyThePickles);
  EXPECT_TRUE(global::UnlockedTrophies[19]);
  ASSERT_EQ(queue().size(), 1u);
  // A toast starts at x 640 and slides left from there. The first one's height is 360 - 56 = 304,
  // and each toast already queued takes off another 56.
  EXPECT_EQ(queue()[0]._x, 640);
  EXPECT_EQ(queue()[0]._y, 304);
  EXPECT_EQ(queue()[0].TrophyID, 19);
  EXPECT_EQ(queue()[0].Name, "True Happiness Achieved");
  EXPECT_EQ(queue()[0].Timer, 0);
  EXPECT_FALSE(records_file()["_UnlockedTrophies"][19].get<bool>()) << "granting saves nothing";

  game::get_trophy(Trophy::BuyThePickles);
  EXPECT_EQ(queue().size(), 1u) << "an unlocked trophy queues no second toast";
  for (int bad : {-1, 47, 1000}) game::get_trophy(static_cast<Trophy>(bad));
  EXPECT_EQ(queue().size(), 1u);

  ASSERT_TRUE(game::save_permanent_data());
  EXPECT_TRUE(records_file()["_UnlockedTrophies"][19].get<bool>());
  EXPECT_EQ(h->dump({"TrophyQueue"}).find("\"TrophyID\":19") != std::string::npos, true);
}

TEST_F(Trophies, AToastSlidesInHoldsAndLeaves) {
  game::get_trophy(Trophy::ChompingCombo);
  std::vector<double> xs;
  // The cap of 400 frames makes a toast that never leaves fail the check below instead of hanging
  // the test. xs[i] is the position after frame i + 1, and the frame that removes the toast adds
  // no entry.
  while (!queue().empty() && xs.size() < 400) {
    h->run(1);
    if (!queue().empty()) xs.push_back(queue()[0]._x);
  }
  ASSERT_TRUE(queue().empty());
  ASSERT_GE(xs.size(), 120u);
  // Frame 1 draws it at 640 and moves it a fifth of the way to 400.
  EXPECT_DOUBLE_EQ(xs[0], 640 - 240 / 5.0);
  for (size_t i = 1; i < 120; ++i) EXPECT_LT(xs[i], xs[i - 1]) << i;
  // Each move leaves four fifths of the distance, so after 61 moves 240 x 0.8^61 is about 0.0003.
  EXPECT_NEAR(xs[60], 400, 0.01) << "settled at 400 within a second";
  EXPECT_NEAR(xs[119], 400, 1e-6);
  // From its 120th frame on it speeds off, each move half again the last.
  for (size_t i = 121; i < xs.size(); ++i) {
    EXPECT_GT(xs[i], xs[i - 1]);
    // The growth is measured from 399, not 400, so a toast at rest on 400 has a gap of 1 to grow
    // from. Thirteen moves make the gap about 195, x 594; a fourteenth makes it about 292, which
    // is past 640.
    EXPECT_NEAR(xs[i] - 399, (xs[i - 1] - 399) * 1.5, 1e-6);
  }
  EXPECT_LE(xs.back(), 640);
  EXPECT_LT(xs.size(), 140u) << "gone a few frames after it starts leaving";
}

TEST_F(Trophies, ABurstStacksUpwardAndEachLeaves120FramesAfterItsFirstDrawing) {
  for (int id : {5, 6, 7}) game::get_trophy(static_cast<Trophy>(id));
  ASSERT_EQ(queue().size(), 3u);
  EXPECT_EQ(queue()[0]._y, 304);
  EXPECT_EQ(queue()[1]._y, 248);
  EXPECT_EQ(queue()[2]._y, 192);
  // Holds the first frame in which each id is missing from the queue, -1 until then. Ids 5 to 7
  // use slots 0 to 2.
  std::vector<long> left(3, -1);
  for (long f = 1; f <= 300 && !queue().empty(); ++f) {
    h->run(1);
    for (int id = 5; id <= 7; ++id) {
      bool there = false;
      for (auto& e : queue()) there |= e.TrophyID == id;
      if (!there && left[id - 5] < 0) left[id - 5] = f;
    }
    // The height is worked out from the id and not from the queue position, so the check still
    // holds when entries are removed: id 6 stays at 304 - 56 = 248.
    for (auto& e : queue()) EXPECT_EQ(e._y, 304 - 56 * (e.TrophyID - 5)) << "toasts keep their height";
  }
  // A toast that never left still has -1 here and fails the lower bound.
  for (long f : left) {
    EXPECT_GT(f, 120);
    EXPECT_LT(f, 140);
  }
  EXPECT_EQ(left[0], left[1]) << "all three were first drawn in the same frame";
  EXPECT_EQ(left[1], left[2]);

  game::get_trophy(Trophy::SkrindleTangleScore);
  EXPECT_EQ(queue()[0]._y, 304) << "once the queue is empty a toast starts at the bottom again";
}

TEST_F(Trophies, ALateToastSitsAboveTheOnesStillShowing) {
  game::get_trophy(Trophy::QuickZuravuvazed);
  h->run(50);
  game::get_trophy(Trophy::AirAdventureScore);
  ASSERT_EQ(queue().size(), 2u);
  EXPECT_EQ(queue()[1]._y, 248);
  long f = 0;
  while (queue().size() == 2 && f < 200) h->run(1), ++f;
  ASSERT_EQ(queue().size(), 1u);
  EXPECT_EQ(queue()[0].TrophyID, 2);
  EXPECT_EQ(queue()[0]._y, 248) << "the toast below leaving does not move it";
  // The first toast goes after about 134 frames, when this one is about 84 frames old: settled,
  // but not yet due to leave.
  EXPECT_NEAR(queue()[0]._x, 400, 1e-3);
}

TEST_F(Trophies, ToastsShowInEveryRoom) {
  game::get_trophy(Trophy::DestroyTheCupcake);
  h->run(10);
  h->goto_room("Office");
  h->run(10);
  ASSERT_EQ(queue().size(), 1u);
  // Ten frames in each room add up to 20, so the change of room neither resets the timer nor stops
  // it.
  EXPECT_EQ(queue()[0].Timer, 20);
}

TEST_F(Trophies, TheSingleToastObjectSlidesInAndRemovesItself) {
  // TrophyID is set only after creation, so the title is checked once a frame has run and not
  // straight away.
  auto* popup = rt::instance_create_depth<game::oTrophyPopup>(0, 0, 0);
  popup->TrophyID = 5;
  // The id is kept because the popup is gone by the end, and existence can be asked by id without
  // touching the pointer.
  rt::InstanceId id = popup->id();
  h->run(1);
  EXPECT_EQ(popup->Name, "Consider Your Hares Paired");
  EXPECT_LT(popup->XOffset, 240);
  h->run(118);
  EXPECT_NEAR(popup->XOffset, 0, 1e-6) << "at rest";
  long frames = 0;
  while (rt::instance_exists(id) && frames < 100) h->run(1), ++frames;
  EXPECT_FALSE(rt::instance_exists(id));
  EXPECT_LT(frames, 20) << "it leaves soon after 120 frames";
  EXPECT_TRUE(queue().empty()) << "the queue is not involved";
}

class UnlockTrophies : public Trophies {
 protected:
  // Replaces the flags after the base set-up, so each test starts with nothing unlocked, whatever
  // that set-up left in them.
  void SetUp() override {
    Trophies::SetUp();
    global::UnlockedAnimatronics.assign(70, false);
    global::UnlockedMinigames.assign(12, false);
    global::UnlockedTrophies.assign(48, false);
  }
  // Keeps the queue order, which is the order of granting, so a test can check the sequence as
  // well as the set.
  std::vector<int> queued() {
    std::vector<int> ids;
    for (auto& e : queue()) ids.push_back(e.TrophyID);
    return ids;
  }
  // Both ends are included: unlock(0, 39) sets 40 flags.
  void unlock(int from, int to) {
    for (int i = from; i <= to; ++i) global::UnlockedAnimatronics[static_cast<size_t>(i)] = true;
  }
};

TEST_F(UnlockTrophies, TheRegularAnimatronicsSkipTenIds) {
  unlock(0, 39);
  // Trophy 25 comes although these two are locked, so neither counts towards it.
  for (int skip : {25, 39}) global::UnlockedAnimatronics[static_cast<size_t>(skip)] = false;
  game::check_for_unlock_trophies();
  EXPECT_EQ(queued(), std::vector<int>{25});
  queue().clear();
  // The flag has to be cleared along with the queue. A trophy still marked as unlocked would queue
  // nothing, and the check on 24 would pass for the wrong reason.
  global::UnlockedTrophies[25] = false;
  global::UnlockedAnimatronics[24] = false;
  game::check_for_unlock_trophies();
  EXPECT_TRUE(queued().empty()) << "24 is required";
}

TEST_F(UnlockTrophies, EveryMinigameButTheSeventhUnlocksItToo) {
  // Slot 11 stays false in this loop, and the trophy is granted all the same.
  for (int g = 0; g <= 10; ++g) global::UnlockedMinigames[static_cast<size_t>(g)] = g != 7;
  game::check_for_unlock_trophies();
  EXPECT_EQ(queued(), std::vector<int>{21});
  EXPECT_TRUE(global::UnlockedMinigames[7]);
  game::check_for_unlock_trophies();
  EXPECT_EQ(queued(), std::vector<int>{21}) << "granted once";
  // Slot 7 was filled in by the first call, so slot 10 is now the one gap among the first eleven.
  global::UnlockedMinigames[10] = false;
  global::UnlockedTrophies[21] = false;
  queue().clear();
  game::check_for_unlock_trophies();
  EXPECT_TRUE(queued().empty()) << "the eleventh game counts";
}

TEST_F(UnlockTrophies, AllFourInTheirOrder) {
  for (int g = 0; g <= 10; ++g) global::UnlockedMinigames[static_cast<size_t>(g)] = true;
  unlock(0, 69);
  game::check_for_unlock_trophies();
  EXPECT_EQ(queued(), (std::vector<int>{21, 40, 33, 25}));
  EXPECT_EQ(queue()[3]._y, 360 - 4 * 56);

  queue().clear();
  global::UnlockedTrophies.assign(48, false);
  global::UnlockedAnimatronics[69] = false;
  game::check_for_unlock_trophies();
  EXPECT_EQ(queued(), (std::vector<int>{21, 33, 25})) << "one gallery page missing";
  queue().clear();
  global::UnlockedTrophies.assign(48, false);
  // Id 69 is still locked from the step before, so 40 stays out too. Locking 46 takes away 33 but
  // not 25, which needs nothing above 39.
  global::UnlockedAnimatronics[46] = false;
  game::check_for_unlock_trophies();
  EXPECT_EQ(queued(), (std::vector<int>{21, 25})) << "a roster animatronic missing";
}

class Notices : public Game {
 protected:
  std::vector<game::oNotificationWindow*> notices() { return rt::instances_of<game::oNotificationWindow>(); }
};

TEST_F(Notices, ANoticeOfThreeSecondsIsOpaqueFor180FramesAndGoneAfter240) {
  // Alpha starts at the seconds plus one and falls by 1/60 a frame: 4 reaches 1 after 180 frames
  // and 0 after 240. The part above 1 is the time the window stays opaque.
  game::notification("Hello!", 3);
  auto* n = notices().at(0);
  EXPECT_EQ(n->x, 320);
  EXPECT_EQ(n->y, -28);
  EXPECT_EQ(n->Alpha, 4);
  EXPECT_EQ(n->YTarget, 32);
  rt::InstanceId id = n->id();
  h->run(180);
  ASSERT_TRUE(rt::instance_exists(id));
  EXPECT_NEAR(n->Alpha, 1, 1e-9) << "still fully visible when drawn next";
  // The window comes to rest 28 above its YTarget: 32 - 28 = 4.
  EXPECT_NEAR(n->y, 4, 0.01) << "settled at the top";
  h->run(59);
  EXPECT_TRUE(rt::instance_exists(id)) << "fading in its last second";
  h->run(1);
  EXPECT_FALSE(rt::instance_exists(id)) << "gone after 240 frames";
}

TEST_F(Notices, ANoticeLastsOneSecondPlusOneByDefault) {
  game::notification("Quick");
  rt::InstanceId id = notices().at(0)->id();
  h->run(119);
  EXPECT_TRUE(rt::instance_exists(id));
  h->run(1);
  EXPECT_FALSE(rt::instance_exists(id));
}

TEST_F(Notices, TwoNoticesStack) {
  game::notification("First", 5);
  h->run(30);
  game::notification("Second", 5);
  ASSERT_EQ(notices().size(), 2u);
  auto* older = notices()[0];
  auto* newer = notices()[1];
  EXPECT_EQ(older->Text, "First");
  // A new notice pushes the target of the one already there down by a row of 24, from 32 to 56;
  // the slide follows over the next frames.
  EXPECT_EQ(older->YTarget, 56);
  EXPECT_EQ(newer->YTarget, 32);
  h->run(120);
  EXPECT_NEAR(older->y, 28, 0.01) << "the older slides one row down";
  EXPECT_NEAR(newer->y, 4, 0.01) << "the newer takes the top";
  game::notification("Third", 5);
  h->run(120);
  // The oldest notice has run 270 frames by now and a five-second one lasts 360, so its pointer
  // can still be used.
  EXPECT_NEAR(older->y, 52, 0.01);
  EXPECT_NEAR(newer->y, 28, 0.01);
  EXPECT_NEAR(notices()[2]->y, 4, 0.01);
}

class Fade : public Game {
 protected:
  // The fields are set before the first frame runs, so they replace the start values in time. A
  // negative length runs the fade backwards, from the given alpha down.
  game::oFadeMachine* fade(double seconds, double alpha, bool box) {
    auto* f = rt::instance_create_depth<game::oFadeMachine>(0, 0, 2);
    f->FadeSeconds = seconds;
    f->Alpha = alpha;
    f->FadeBox = box;
    return f;
  }
};

TEST_F(Fade, StartValues) {
  auto* f = rt::instance_create_depth<game::oFadeMachine>(0, 0, 0);
  EXPECT_EQ(f->Alpha, 0);
  EXPECT_EQ(f->FadeSeconds, 2);
  EXPECT_FALSE(f->FadeBox);
}

TEST_F(Fade, ThreeSecondsToBlackAndTwoBackWithoutEnd) {
  // Alpha moves by 1 / (60 x FadeSeconds) a frame and is not clamped: 1/180 here, so it stands at
  // 4/3 after 240 frames.
  auto* f = fade(3, 0, false);
  h->run(180);
  EXPECT_NEAR(f->Alpha, 1, 1e-9) << "full black after 180 frames";
  h->run(60);
  EXPECT_GT(f->Alpha, 1) << "it keeps growing";
  // A length of -2 takes off 1/120 a frame. Starting at 2 instead of 1 holds the screen black for
  // the first 120 frames.
  auto* back = fade(-2, 2, false);
  h->run(120);
  EXPECT_NEAR(back->Alpha, 1, 1e-9) << "still black after 120 frames";
  h->run(120);
  EXPECT_NEAR(back->Alpha, 0, 1e-9) << "clear after 240";
  h->run(60);
  EXPECT_LT(back->Alpha, 0);
  EXPECT_TRUE(rt::instance_exists(back)) << "a fade never removes itself";
}

TEST_F(Fade, AFadeOfNoLengthIsACut) {
  // A length of 0 allows no step per frame, so Alpha goes to 1 in the first frame and must stay
  // there in the next.
  auto* f = fade(0, 0, false);
  h->run(1);
  EXPECT_EQ(f->Alpha, 1);
  h->run(1);
  EXPECT_EQ(f->Alpha, 1);
}

}  // namespace
}  // namespace sharedtest
