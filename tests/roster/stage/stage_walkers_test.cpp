// The three stage walkers at the door: how long they stand in the doorway with the monitor up, a door shut
// in the deciding frame, a door shut and opened again while blocked, which of them a door stops once they
// go in, Tobbin's hall chosen as he leaves the dining area, the eyes in the doorway, and the radar's marks.
#include "../contract_fixture.h"
#include "office/monitor/cam_buttons.h"
#include "office/night/night_state.h"
#include "office/shop/items/passive_items.h"
#include "office/view/office_box.h"
#include "roster/stage/eyed_walkers.h"
#include "roster/stage/tobbin.h"
#include "runtime/audio/audio.h"

namespace rostertest {
namespace {

using game::StageWalker;

struct WalkerCase {
  const char* name;
  int id;
  int side;
  long watched_limit;  // frames in the doorway with the monitor up
  bool blockable_in_kill;
};
const WalkerCase kWalkers[] = {
    {"oTobbin", game::anim::Tobbin, -1, 180, false},
    {"oZibbet", game::anim::Zibbet, -1, 150, true},
    {"oVimsy", game::anim::Vimsy, 1, 150, true},
};

class StageWalkers : public RosterNight {
 protected:
  // A night with only this walker, at level 1 (a wait of at least 1440 frames), its state set.
  StageWalker* night_with(const WalkerCase& c, const char* stage, double frame, int level = 1) {
    NightSetup s;
    s.levels = {{c.id, level}};
    start(s);
    StageWalker* w = walker(c);
    if (!w) return nullptr;
    w->Stage = stage;
    w->Frame = frame;
    w->Side = c.side;
    return w;
  }
  StageWalker* walker(const WalkerCase& c) {
    rt::TypeInfo* t = rt::find_type(c.name);
    return t ? static_cast<StageWalker*>(rt::World::get().first(*t)) : nullptr;
  }
  // Frames run until the walker's stage is another than now; -1 when it stays for max frames.
  long frames_until_stage_changes(StageWalker* w, long max) {
    std::string at = w->Stage;
    for (long n = 1; n <= max; ++n) {
      run(1);
      if (!w->alive() || w->Stage != at) return n;
    }
    return -1;
  }
  static int started(const std::string& sound) {
    int n = 0;
    for (const rt::audio::TraceRecord& r : rt::audio::trace()) n += r.start && r.name == sound;
    return n;
  }
  static void door(int side, bool closed) { global::Doors[side < 0 ? 0 : 1] = closed ? 1 : 0; }
};

TEST_F(StageWalkers, WithTheMonitorUpEachGoesInAfterItsDoorwayLimitAndAttacksFromItsSide) {
  for (const WalkerCase& c : kWalkers) {
    SCOPED_TRACE(c.name);
    StageWalker* w = night_with(c, "Doorway", 0);
    ASSERT_NE(w, nullptr);
    global::CamUp = 1;
    // Frame 0 now: the tick of frame n sees n - 1, and goes in once that is past the limit.
    EXPECT_EQ(frames_until_stage_changes(w, 400), c.watched_limit + 2);
    EXPECT_EQ(w->Stage, "Kill");
    run(40);
    ASSERT_TRUE(first_attack().has_value());
    EXPECT_EQ(*first_attack(), (Outcome{c.id, c.side, c.watched_limit + 2 + 31, false}));
    EXPECT_TRUE(died());
  }
}

TEST_F(StageWalkers, WithTheMonitorDownEachWaitsItsWholeWait) {
  for (const WalkerCase& c : kWalkers) {
    SCOPED_TRACE(c.name);
    StageWalker* w = night_with(c, "Doorway", 0);
    ASSERT_NE(w, nullptr);
    long left = frames_until_stage_changes(w, 3000);
    ASSERT_GT(left, 0);
    EXPECT_EQ(w->Stage, "Kill");
    // It went in on the first frame its counter was past the wait of that frame.
    EXPECT_GT(left - 1, w->WaitTime);
    EXPECT_GE(left - 1, 0.75 * 1920);
  }
}

TEST_F(StageWalkers, ADoorShutInTheDecidingFrameStillBlocks) {
  for (const WalkerCase& c : kWalkers) {
    SCOPED_TRACE(c.name);
    // The monitor up and the counter at the limit: the next tick decides to go in.
    StageWalker* w = night_with(c, "Doorway", c.watched_limit + 1);
    ASSERT_NE(w, nullptr);
    global::CamUp = 1;
    door(c.side, true);
    double tokens = global::Tokens;
    run(1);
    EXPECT_EQ(w->Stage, "Blocked");
    run(30);
    EXPECT_EQ(w->Stage, "ShowStage") << "turned back at the door";
    EXPECT_DOUBLE_EQ(global::Tokens, tokens + 1);
    EXPECT_TRUE(attacks().empty());
  }
}

TEST_F(StageWalkers, ShutAndOpenedWhileBlockedItComesBackToTheDoorwayAtFrame120WithoutANewSound) {
  for (const WalkerCase& c : kWalkers) {
    SCOPED_TRACE(c.name);
    StageWalker* w = night_with(c, "Doorway", 5);
    ASSERT_NE(w, nullptr);
    global::CamUp = 1;
    door(c.side, true);
    run(1);
    ASSERT_EQ(w->Stage, "Blocked");
    run(10);
    door(c.side, false);
    rt::audio::clear_trace();
    // Blocked entered with Frame 0; at its 30th frame the open door sends it back.
    long back = frames_until_stage_changes(w, 40);
    EXPECT_EQ(back, 30 - 10);
    EXPECT_EQ(w->Stage, "Doorway");
    EXPECT_EQ(w->Frame, 121) << "set to 120, then counted";
    EXPECT_EQ(frames_until_stage_changes(w, 200), c.watched_limit - 120 + 1);
    EXPECT_EQ(w->Stage, "Kill");
    EXPECT_EQ(started("sfxTobbinLaugh2") + started("sfxGrowl"), 0);
  }
}

TEST_F(StageWalkers, OnlyZibbetAndVimsyAreStillShutOutOnceTheyGoIn) {
  for (const WalkerCase& c : kWalkers) {
    SCOPED_TRACE(c.name);
    StageWalker* w = night_with(c, "Kill", 10);
    ASSERT_NE(w, nullptr);
    door(c.side, true);
    run(40);
    if (c.blockable_in_kill) {
      EXPECT_TRUE(attacks().empty());
      EXPECT_EQ(w->Stage, "ShowStage");
    } else {
      ASSERT_EQ(attacks().size(), 1u);
      EXPECT_EQ(attacks()[0], (Outcome{c.id, c.side, 22, false})) << "the door is no longer looked at";
    }
  }
}

TEST_F(StageWalkers, TobbinChoosesHisHallOnlyAsHeLeavesTheDiningArea) {
  const WalkerCase& c = kWalkers[0];
  StageWalker* w = night_with(c, "ShowStage", 0);
  ASSERT_NE(w, nullptr);
  w->Side = 1;
  w->Frame = 5000;  // past any wait
  run(1);
  ASSERT_EQ(w->Stage, "DiningArea");
  EXPECT_EQ(w->Side, 1) << "leaving the stage decides nothing";
  run(200);
  EXPECT_EQ(w->Side, 1);
  std::set<int> halls;
  for (int trip = 0; trip < 24; ++trip) {
    w->Stage = "DiningArea";
    w->Frame = 5000;
    run(1);
    ASSERT_EQ(w->Stage, "Hallway");
    halls.insert(w->Side);
    int side = w->Side;
    run(100);
    EXPECT_EQ(w->Side, side) << "kept down the hall";
  }
  EXPECT_EQ(halls, (std::set<int>{-1, 1}));
}

TEST_F(StageWalkers, TheEyesLightUpInTheDoorwayAndGoWithTheirWalker) {
  for (const WalkerCase& c : {kWalkers[1], kWalkers[2]}) {
    SCOPED_TRACE(c.name);
    auto* w = static_cast<game::EyedWalker*>(night_with(c, "Doorway", 0));
    ASSERT_NE(w, nullptr);
    rt::Instance* eyes = rt::World::get().find_by_id(w->Eyes);
    ASSERT_NE(eyes, nullptr);
    EXPECT_EQ(eyes->x, c.side < 0 ? 832 : 1856);
    EXPECT_EQ(eyes->image_alpha, 0);
    run(60);
    EXPECT_NEAR(w->EyeSize, 1 - std::pow(14.0 / 15, 60), 1e-9);
    EXPECT_DOUBLE_EQ(eyes->image_alpha, w->EyeSize);
    const double drop = c.id == game::anim::Zibbet ? 16 : 20;
    EXPECT_DOUBLE_EQ(eyes->y, w->BaseY - 16 * w->EyeSize + drop);
    // A block puts them out at once.
    door(c.side, true);
    run(31);
    EXPECT_EQ(w->Stage, "ShowStage");
    EXPECT_LT(w->EyeSize, 0.01);
    rt::InstanceId part = w->Eyes;
    rt::instance_destroy(w);
    run(1);
    EXPECT_EQ(rt::World::get().find_by_id(part), nullptr) << "the eye part goes with its walker";
  }
}

TEST_F(StageWalkers, TheRadarMarksEachWalkerOnItsStagesCameraByItsOwnFields) {
  NightSetup s;
  s.levels = {{game::anim::Tobbin, 3}, {game::anim::Zibbet, 3}, {game::anim::Vimsy, 3}};
  start(s);
  auto* t = first<game::oTobbin>();
  auto* z = first<game::oZibbet>();
  auto* v = first<game::oVimsy>();
  t->Stage = "Doorway";
  t->Side = 1;
  z->Stage = "Hallway";
  v->Stage = "TransitionB";  // between rooms: on no camera
  run(1);
  EXPECT_EQ(game::radar_marks(), (std::vector<std::pair<int, int>>{{1, 5}, {2, 4}}));
}

TEST_F(StageWalkers, ABeartrapBlockLeavesAFreshWalkerWithOneEyePartAndTheOldOneGone) {
  for (const WalkerCase& c : {kWalkers[1], kWalkers[2]}) {
    SCOPED_TRACE(c.name);
    auto* w = static_cast<game::EyedWalker*>(night_with(c, "Kill", 31));
    ASSERT_NE(w, nullptr);
    rt::instance_create_depth<game::oShopItem_Beartrap>(0, 0, 0);
    const rt::InstanceId old_walker = w->id(), old_eyes = w->Eyes;
    run(1);
    ASSERT_EQ(attacks().size(), 1u);
    EXPECT_TRUE(attacks()[0].blocked);
    EXPECT_FALSE(died());
    auto* fresh = static_cast<game::EyedWalker*>(walker(c));
    ASSERT_NE(fresh, nullptr);
    EXPECT_NE(fresh->id(), old_walker);
    EXPECT_EQ(fresh->Stage, "ShowStage");
    EXPECT_EQ(fresh->EyeSize, 0);
    EXPECT_EQ(rt::World::get().find_by_id(old_eyes), nullptr) << "the old eye part went with the old walker";
    int parts = 0;
    rt::with<game::oOfficeSprite>([&](game::oOfficeSprite* p) { parts += p->id() == fresh->Eyes; });
    EXPECT_EQ(parts, 1);
    run(100);
    EXPECT_EQ(fresh->Stage, "ShowStage") << "it starts over from the stage";
  }
}

}  // namespace
}  // namespace rostertest
