// Mossby: brought by every lowering after a raise (not under laser doors), its run to a door (the right one
// while Gnarlfang is in the office), its anger while that door is open, the light that sends it off or
// dooms the guard, the laser doors that send it off, and its head and ears peeking in.
#include <cmath>
#include <set>

#include "intruders_fixture.h"
#include "office/props/doors.h"
#include "roster/suitspot/suit_spot.h"

namespace intruderstest {
namespace {

using game::oMossby;
using rostertest::Outcome;

class Mossby : public IntruderNight {
 protected:
  // A lowering after a raise starts the run; the run is steered to a door (0 left, 1 right) and followed
  // until it peeks in there.
  oMossby* peek_in_at(int door) {
    flip_monitor();
    oMossby* m = mossby();
    EXPECT_EQ(m->Mode, "Window");
    m->Door = door;
    m->Side = door == 1 ? 1 : -1;
    EXPECT_TRUE(run_until([&] { return m->Mode == "Door"; }, 200));
    return m;
  }
  static int door_side(int door) { return door == 1 ? 1 : -1; }
  static void door(int d, bool shut) { global::Doors[static_cast<size_t>(d)] = shut ? 1 : 0; }
};

TEST_F(Mossby, AtLevelZeroItNeverLeavesWait) {
  night({{anim::Mossby, 0}});
  for (int i = 0; i < 100; ++i) {
    flip_monitor();
    ASSERT_EQ(mossby()->Mode, "Wait");
  }
  EXPECT_LT(game::office_part(mossby()->Head)->y, 0) << "out of sight";
}

// Every lowering that follows a raise brings it: no roll.
TEST_F(Mossby, ARaiseAndALoweringBringItPastTheWindowToADoor) {
  night({{anim::Mossby, 1}});
  monitor(true);
  run(1);
  EXPECT_EQ(mossby()->Mode, "WaitForFlip");
  rt::audio::clear_trace();
  monitor(false);
  run(1);
  oMossby* m = mossby();
  EXPECT_EQ(m->Mode, "Window");
  EXPECT_EQ(started("sfxMossbyScrape"), 1);
  EXPECT_EQ(m->Door, m->Side > 0 ? 1 : 0);
  const int side = m->Side;
  ASSERT_TRUE(run_until([&] { return m->Mode == "Door"; }, 200));
  EXPECT_EQ(m->Side, -side) << "at the door it is drawn from the other side";
  EXPECT_EQ(m->_x, -301);
  EXPECT_FALSE(m->Move);
  // The head peeks round the doorway's edge behind the wall, its door frame showing.
  game::oOfficeSprite* head = game::office_part(m->Head);
  run(1);
  EXPECT_EQ(head->layer, rt::World::get().layer_id("Behind_Wall"));
  EXPECT_EQ(head->image_index, 1);
  EXPECT_DOUBLE_EQ(head->x, 1344 - 301 * m->Side);
  EXPECT_DOUBLE_EQ(head->y, 720);
  EXPECT_DOUBLE_EQ(head->image_angle, -75 * m->Side);
  // The ears hang off the turned head at their offset's distance.
  for (rt::InstanceId ear : {m->EarL, m->EarR}) {
    game::oOfficeSprite* e = game::office_part(ear);
    EXPECT_NEAR(std::hypot(e->x - head->x, e->y - head->y), std::hypot(28, 62), 1e-9);
  }
}

TEST_F(Mossby, WithGnarlfangInTheOfficeTheRunAlwaysEndsAtTheRightDoor) {
  struct Case {
    bool gnarlfang_in;
    std::set<int> doors;
  };
  for (const Case& c : {Case{true, {1}}, Case{false, {0, 1}}}) {
    SCOPED_TRACE(c.gnarlfang_in ? "Gnarlfang in the office" : "the office empty");
    std::set<int> doors;
    for (uint64_t seed = 1; seed <= 24; ++seed) {
      night_from({{anim::Mossby, 10}}, seed, false);
      gnarlfang()->InOffice = c.gnarlfang_in;  // at level 0 it stays as set
      flip_monitor();
      oMossby* m = mossby();
      ASSERT_TRUE(run_until([&] { return m->Mode == "Door"; }, 200));
      doors.insert(m->Door);
      EXPECT_EQ(-m->Side, door_side(m->Door));
    }
    EXPECT_EQ(doors, c.doors);
  }
}

// Strictly more than the limit: 5 - 3 x level / 20 seconds of open door.
TEST_F(Mossby, ItsAngerKillsPastItsLimitAndAShutDoorOnlyPausesIt) {
  struct Case {
    int level;
    long frames;  // frames of open door it sits through
    int door;
  };
  for (const Case& c : {Case{1, 291, 0}, Case{20, 120, 1}}) {
    SCOPED_TRACE(c.level);
    EXPECT_NEAR(oMossby::anger_limit(c.level) * 60, c.frames, 1e-9);
    night({{anim::Mossby, c.level}});
    oMossby* m = peek_in_at(c.door);
    run(c.frames - 30);
    door(c.door, true);
    run(600);
    EXPECT_EQ(m->Mode, "Door") << "the shut door does not send it off";
    EXPECT_NEAR(m->Anger, (c.frames - 30) / 60.0, 1e-9);
    door(c.door, false);
    run(30);
    EXPECT_TRUE(attacks().empty());
    run(1);
    EXPECT_EQ(attacks(), (std::vector<Outcome>{{anim::Mossby, door_side(c.door), frame(), false}}));
    EXPECT_TRUE(died());
  }
}

// The left door's hall is to the left of the wall's middle (F below 0); the flashlight is held on.
TEST_F(Mossby, TheLightSendsItOffOnlyOnItsDoorwayAndKillsDownTheOtherHall) {
  enum Result { Ignored, Flees, Kills };
  struct Case {
    double f;  // the pointer's offset from the front wall's middle
    bool door_shut;
    Result result;
  };
  const Case cases[] = {
      {-400, false, Ignored}, {-401, false, Flees},   {-619, false, Flees},  {-620, false, Ignored},
      {-700, false, Ignored}, {-100, false, Ignored}, {399, false, Ignored}, {401, false, Kills},
      {619, false, Kills},    {620, false, Ignored},  {-500, true, Ignored}, {500, true, Ignored},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.f) + (c.door_shut ? " door shut" : " door open"));
    night({{anim::Mossby, 1}});
    oMossby* m = peek_in_at(0);
    door(0, c.door_shut);
    run(20);
    const double anger = m->Anger;
    hold_pointer(1344 + c.f);
    rt::audio::clear_trace();
    flashlight(true);
    run(2);  // the key is seen from the next frame
    switch (c.result) {
      case Ignored:
        EXPECT_EQ(m->Mode, "Door");
        EXPECT_FALSE(m->Move);
        EXPECT_GE(m->Anger, anger);
        break;
      case Flees:
        EXPECT_TRUE(m->Move);
        EXPECT_EQ(m->Anger, 0);
        EXPECT_EQ(started("voc_Mossby_ACK"), 1);
        flashlight(false);
        EXPECT_TRUE(run_until([&] { return m->Mode == "Wait"; }, 300));
        EXPECT_FALSE(m->Move);
        break;
      case Kills:
        EXPECT_EQ(m->Mode, "KILL");
        EXPECT_EQ(started("voc_Mossby_ACK"), 0);
        break;
    }
    run(200);
    EXPECT_EQ(!attacks().empty(), c.result == Kills);
    if (c.result == Kills) {
      EXPECT_EQ(attacks().front().side, -1);
    }
    flashlight(false);
    run(1);
  }
}

TEST_F(Mossby, TheWrongHallKillsOnTheEleventhFrame) {
  night({{anim::Mossby, 5}});
  oMossby* m = peek_in_at(1);
  hold_pointer(1344 - 500);  // down the left hall, its door on the right
  flashlight(true);
  ASSERT_TRUE(run_until([&] { return m->Mode == "KILL"; }, 3));
  run(10);
  EXPECT_TRUE(attacks().empty());
  run(1);
  EXPECT_EQ(attacks(), (std::vector<Outcome>{{anim::Mossby, 1, frame(), false}}));
}

TEST_F(Mossby, LaserDoorsBringNothingOnALoweringAndSendAPeekingMossbyOff) {
  night({{anim::Mossby, 20}});
  rt::Instance* lasers = rt::instance_create_layer(0, 0, "Room", game::oLaserDoor::static_type());
  for (int i = 0; i < 10; ++i) {
    flip_monitor();
    ASSERT_EQ(mossby()->Mode, "Wait");
  }
  rt::instance_destroy(lasers);
  oMossby* m = peek_in_at(0);
  door(0, true);
  run(5);
  rt::audio::clear_trace();
  rt::instance_create_layer(0, 0, "Room", game::oLaserDoor::static_type());
  run(1);
  EXPECT_TRUE(m->Move);
  EXPECT_EQ(m->Anger, 0);
  EXPECT_EQ(started("voc_Mossby_ACK"), 1);
  EXPECT_TRUE(run_until([&] { return m->Mode == "Wait"; }, 300));
  run(600);
  EXPECT_TRUE(attacks().empty());
}

TEST_F(Mossby, ItsDestroyTakesItsHeadAndEars) {
  night({{anim::Mossby, 5}});
  oMossby* m = peek_in_at(1);
  const rt::InstanceId parts[] = {m->Head, m->EarL, m->EarR};
  rt::instance_destroy(m);
  run(1);
  for (rt::InstanceId p : parts) EXPECT_EQ(game::office_part(p), nullptr);
}

}  // namespace
}  // namespace intruderstest
