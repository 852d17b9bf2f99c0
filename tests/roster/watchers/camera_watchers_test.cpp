// The camera watchers: Skrindle's order, moves and exposure, the phantoms' placement, aggression and
// scare, and Nightmare BB's roll, punches and kill.
#include <set>

#include "foundation/run_predicates.h"
#include "foundation/touch_buttons.h"
#include "named_ids.h"
#include "office/night/night_state.h"
#include "office/screens/jumpscare.h"
#include "watchers_rig.h"

namespace watcherstest {
namespace {

using game::oNightmareBB;
using game::oPhantoms;
using game::oSkrindle;

// ---- Skrindle ----

TEST_F(WatchersNight, SkrindlesOrderHoldsEveryCameraOnceAndNeverStartsOnCameraOne) {
  // The level must be above zero: at zero Skrindle is on no camera, and CurrentCam would not match
  // the head of its order.
  night({{anim::Skrindle, 10}});
  std::set<int> firsts;
  for (int i = 0; i < 300; ++i) {
    // Each instance is created directly and destroyed in the same pass without a frame run, so
    // only its create code is tested and each pass gets a new order.
    auto* sk = rt::instance_create_depth<oSkrindle>(0, 0, 0);
    // A copy is sorted, because the unsorted CamOrder is still needed for the checks on its first
    // entry.
    std::vector<int> order = sk->CamOrder;
    std::sort(order.begin(), order.end());
    ASSERT_EQ(order, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8}));
    ASSERT_NE(sk->CamOrder[0], 1);
    EXPECT_EQ(sk->CurrentCam, sk->CamOrder[0]);
    firsts.insert(sk->CamOrder[0]);
    rt::instance_destroy(sk);
  }
  // Cameras 2 to 8 make seven possible first entries, camera 1 being ruled out above.
  EXPECT_EQ(firsts.size(), 7u) << "every other camera comes first now and then";
}

TEST_F(WatchersNight, SkrindleMovesOnEachLoweringButNeverToTheCameraJustViewed) {
  night({{anim::Skrindle, 10}});
  auto* sk = first<oSkrindle>();
  run(1);
  for (int round = 0; round < 12; ++round) {
    SCOPED_TRACE(round);
    // CamNum is an index into CamOrder, not a camera number; CurrentCam is the entry it points at.
    int before = sk->CurrentCam, place = sk->CamNum;
    // The guard looks at the very camera that comes next in its order.
    int next = sk->CamOrder[static_cast<size_t>((place + 1) % 8)];
    raise();
    if (global::Cam != next) show(next);
    EXPECT_EQ(sk->CurrentCam, before) << "never while the monitor is up";
    lower();
    run(1);
    // The index wraps: from place 6 the next entry is 7, which was viewed, so it lands on 0. From
    // place 7 it passes over 0 and lands on 1.
    EXPECT_EQ(sk->CamNum, (place + 2) % 8) << "the viewed camera is passed over";
    EXPECT_EQ(sk->CurrentCam, sk->CamOrder[static_cast<size_t>(sk->CamNum)]);
    EXPECT_NE(sk->CurrentCam, next);
    ASSERT_TRUE(attacks().empty());
  }
}

TEST_F(WatchersNight, SkrindleAtLevelZeroIsOnNoCameraAndItsNoteShowsTheIdleFrame) {
  night({});
  run(2);
  auto* sk = first<oSkrindle>();
  EXPECT_EQ(sk->CurrentCam, 0);
  ASSERT_NE(sk->StickyNote.get(), nullptr);
  EXPECT_EQ(sk->StickyNote->image_index, oSkrindle::kIdleNote);
  EXPECT_EQ(sk->StickyNote->layer, rt::World::get().layer_id("OnWall"));
  // Raised to a level during the night: on no camera until a raise and a lowering.
  global::AILevels[anim::Skrindle] = 5;
  // Raising the level alone must change nothing, however many frames pass; the camera is only
  // taken on a lowering.
  run(30);
  EXPECT_EQ(sk->CurrentCam, 0);
  raise();
  lower();
  run(1);
  EXPECT_NE(sk->CurrentCam, 0);
  EXPECT_EQ(sk->StickyNote->image_index, sk->CurrentCam);
}

TEST_F(WatchersNight, WatchingSkrindlesCameraKillsPastItsLimitWhileItsExposureDecaysByLevel) {
  struct Case {
    int level;
    int killing_frames;  // frames of watching at the attack
  } cases[] = {{20, 61}, {10, 121}, {1, 175}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.level);
    night({{anim::Skrindle, c.level}});
    auto* sk = first<oSkrindle>();
    run(1);
    // Opens on camera 1, or on 2 if Skrindle is on 1. Exposure is then still zero when the switch
    // below begins the count.
    raise_on(sk->CurrentCam == 1 ? 2 : 1);  // the monitor opens away from it

    ASSERT_EQ(sk->Exposure, 0);
    clear_sounds();
    // The camera slots follow one another from Cam1, so camera 5 is Cam1 + 4.
    use(game::slot::Cam1 + sk->CurrentCam - 1);
    int watched = 0;
    while (attacks().empty() && watched < 400) {
      // Exposure is read before each frame, so the last value stored is the one just before the
      // attack and sk is not touched after it. At level 20 that is 60, and the killing frame
      // itself makes 61.
      watched = static_cast<int>(sk->Exposure);
      run(1);
    }
    ASSERT_EQ(attacks().size(), 1u);
    EXPECT_EQ(attacks()[0].id, anim::Skrindle);
    EXPECT_EQ(watched + 1, c.killing_frames);
    EXPECT_EQ(started({"sfxSkrindleGarble"}).size(), 1u) << "the garble starts once and loops";
  }
}

TEST_F(WatchersNight, SkrindlesExposureFallsAwayFromItsCameraByLevelAndNotAtTwenty) {
  struct Case {
    int level;
    // Over 100 frames level 10 loses 0.05 a frame, 5 in all, taking 30 down to 25. Levels 20 and 0
    // both lose nothing.
    double after_100_frames;
  } cases[] = {{20, 30}, {10, 25}, {0, 30}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.level);
    // The night starts at level 1 at least, and the tested level is set after the first frame, so
    // the zero case differs only in the level. The monitor stays down, so nothing adds to the
    // exposure.
    night({{anim::Skrindle, std::max(c.level, 1)}});
    auto* sk = first<oSkrindle>();
    run(1);
    global::AILevels[anim::Skrindle] = c.level;
    sk->Exposure = 30;
    run(100);
    EXPECT_NEAR(sk->Exposure, c.after_100_frames, 1e-9);
  }
}

TEST_F(WatchersNight, DestroyingSkrindleTakesItsNoteAndStopsTheGarble) {
  night({{anim::Skrindle, 5}});
  auto* sk = first<oSkrindle>();
  run(1);
  // Opening on its camera gets the garble playing. The monitor is not lowered afterwards, so it
  // must be the destruction that stops the sound.
  raise_on(sk->CurrentCam);

  int garble = rt::audio_get_index("sfxSkrindleGarble");
  ASSERT_TRUE(rt::audio_is_playing(garble));
  // Saved beforehand, since sk cannot be read once it is destroyed.
  rt::InstanceId note = sk->StickyNote.id;
  rt::instance_destroy(sk);
  run(1);
  EXPECT_FALSE(rt::instance_exists(note));
  EXPECT_FALSE(rt::audio_is_playing(garble));
}

// ---- The Phantoms ----

TEST_F(WatchersNight, ThePhantomsOutByLevelFollowTheirTable) {
  // The count is level / 4 rounded down, plus one, except that level 0 gives none: 7 gives 1 + 1 =
  // 2 and 8 gives 2 + 1 = 3. Most cases sit on either side of a step.
  struct Case {
    int level, out;
  } cases[] = {{0, 0},  {1, 1},  {3, 1},  {4, 2},  {7, 2},  {8, 3},
               {11, 3}, {12, 4}, {16, 5}, {19, 5}, {20, 6}, {21, 6}};
  for (const Case& c : cases) EXPECT_EQ(oPhantoms::phantoms_at(c.level), c.out) << c.level;
}

// The phantoms on the cameras, camera by camera: which phantom stands on each of cameras 1 to 8.
std::vector<int> placement(const oPhantoms& ph) {
  // Index 0 stands for camera 1, and an empty camera contributes a 0, so the vector has eight
  // entries whatever the level.
  std::vector<int> out;
  for (int c = 1; c <= 8; ++c) out.push_back(ph.phantom_on(c));
  return out;
}

TEST_F(WatchersNight, AtLevelFiveOnlyPhantomsOneAndTwoStandOnTwoCamerasReshuffledOnEachLowering) {
  night({{anim::Phantoms, 5}});
  auto* ph = first<oPhantoms>();
  run(1);
  // Two phantoms on eight cameras can stand in 8 x 7 = 56 ways, so eight rounds giving at most
  // three different placements would mean they are not really reshuffled.
  std::set<std::vector<int>> seen;
  for (int round = 0; round < 8; ++round) {
    EXPECT_EQ(ph->AmountOfPhantoms, 2);
    EXPECT_EQ(ph->CurrentCams[0], 0);
    std::vector<int> on = placement(*ph);
    std::vector<int> present;
    for (int k : on)
      if (k) present.push_back(k);
    std::sort(present.begin(), present.end());
    // Comparing the sorted list also catches a phantom standing on two cameras, as it would appear
    // twice.
    EXPECT_EQ(present, (std::vector<int>{1, 2})) << "one camera each, the others empty";
    seen.insert(on);
    raise();
    lower();
    run(1);
  }
  EXPECT_GT(seen.size(), 3u) << "placed anew each time";
}

TEST_F(WatchersNight, TheChallengeChoosesThePhantomListAndTwoChallengesSetTheLevel) {
  struct Case {
    std::string challenge;
    // Level 20 by itself would bring out six phantoms, so the short lists of the first two
    // challenges cannot come from the level they set.
    int level_set;  // -1: the level stays as the night set it
    std::vector<int> present;
  } cases[] = {
      {"Even a Bear!", 20, {2}}, {"Ladies' Night", 20, {3, 5, 6}}, {"Cheaters Galore", -1, {1, 2, 3}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.challenge);
    night({{anim::Phantoms, 8}}, [&] { global::ChallengeTitle = c.challenge; });
    // Makes sure the title is still set once the night has started, since every check below
    // depends on it.
    ASSERT_EQ(global::ChallengeTitle, c.challenge);
    auto* ph = first<oPhantoms>();
    run(1);
    // The list has to hold for each new placement, not just the first, so the monitor goes up and
    // down five times.
    for (int round = 0; round < 5; ++round) {
      raise();
      lower();
      run(1);
      EXPECT_EQ(global::AILevels[anim::Phantoms], c.level_set < 0 ? 8 : c.level_set);
      std::vector<int> present;
      for (int k : placement(*ph))
        if (k) present.push_back(k);
      std::sort(present.begin(), present.end());
      EXPECT_EQ(present, c.present);
    }
  }
}

// The first camera holding a phantom, 0 for none.
int phantom_camera(const oPhantoms& ph) {
  for (int c = 1; c <= 8; ++c)
    if (ph.phantom_on(c)) return c;
  return 0;
}

// Starts each test from a stare in progress. The phantom's camera is looked up only once the
// monitor is up, because lowering it moves the phantoms.
class Phantoms : public WatchersNight {
 protected:
  // A night with the phantoms at that level and the monitor raised on a camera that holds one.
  oPhantoms* stare(int level) {
    night({{anim::Phantoms, level}});
    auto* ph = first<oPhantoms>();
    run(1);
    raise();
    int c = phantom_camera(*ph);
    // An EXPECT, because gtest's ASSERT macros return without a value and cannot be used in a
    // function that returns a pointer. The test on c below then keeps show from being given camera
    // 0.
    EXPECT_NE(c, 0);
    if (c && global::Cam != c) show(c);
    return ph;
  }
};

TEST_F(Phantoms, AStareFillsTheAggressionWhichASwitchOrALoweringClearsAndTheFlashlightCalms) {
  oPhantoms* ph = stare(10);
  int c = global::Cam;
  run(30);
  EXPECT_GT(ph->Aggro, 0.2);
  // The next camera, wrapping round: 3 gives 4 and 8 gives 1.
  int other = c % 8 + 1;
  show(other);
  // Not compared with exactly zero: at level 10 three phantoms are out, so the other camera may
  // hold one as well and start a new stare.
  EXPECT_LT(ph->Aggro, 0.05) << "cleared by the switch";
  show(c);
  run(30);
  ASSERT_GT(ph->Aggro, 0.2);
  lower();
  run(1);
  EXPECT_EQ(ph->Aggro, 0);

  // The flashlight on the stared phantom brings it down, never below -1.
  raise();
  // The lowering has moved the phantoms, so the earlier camera number no longer tells where one
  // stands.
  c = phantom_camera(*ph);
  if (global::Cam != c) show(c);
  // The key is read from the settings, so the test follows whatever the flashlight is bound to.
  h->press(game::setting(game::settings_page::kKeys, game::slot::Flashlight));
  run(200);
  // An exact -1 after 200 frames shows the value resting on its floor rather than passing by it.
  EXPECT_EQ(ph->Aggro, -1);
  EXPECT_TRUE(attacks().empty());
}

TEST_F(Phantoms, AFullAggressionThrowsTheMonitorDownForOneHarmlessScareOfThatPhantom) {
  oPhantoms* ph = stare(20);
  // Noted before the scare, because the monitor coming down places the phantoms anew.
  int phantom = ph->phantom_on(global::Cam);
  ASSERT_NE(phantom, 0);
  clear_sounds();
  int frames = 0;
  // The scare itself lowers the monitor, so CamUp turning false marks its start; the limit of 200
  // ends the loop if it never comes.
  while (global::CamUp && frames < 200) {
    run(1);
    ++frames;
  }
  ASSERT_FALSE(global::CamUp);
  EXPECT_NEAR(frames, 80, 3) << "1.33 seconds at level 20";
  ASSERT_EQ(count<game::oJumpscarePhantoms>(), 1);
  // JumpscareID counts from 0 while phantoms count from 1, so phantom 3 gives 2.
  EXPECT_EQ(first<game::oJumpscarePhantoms>()->JumpscareID, phantom - 1);
  EXPECT_EQ(started({"sfxMonitor", "sfxJumpscarePhantom"}),
            (std::vector<std::string>{"sfxMonitor", "sfxJumpscarePhantom"}));
  run(1);
  EXPECT_EQ(ph->Aggro, 0);
  run(300);
  EXPECT_EQ(count<game::oJumpscarePhantoms>(), 0);
  EXPECT_TRUE(attacks().empty()) << "it never kills";
  EXPECT_FALSE(died());
}

TEST_F(WatchersNight, APhantomScareRaisedByTouchLeavesTheMaskButtonAnsweringW) {
  night({{anim::Phantoms, 20}});
  auto* ph = first<oPhantoms>();
  auto* mask = rt::instance_first<game::obj_mobile_button_mask>();
  auto* monitor = rt::instance_first<game::obj_mobile_button_cams>();
  ASSERT_NE(mask, nullptr);
  ASSERT_NE(monitor, nullptr);
  run(1);
  // The monitor raised from its touch button: the mask button goes away.
  rt::input::touch(0, monitor->x + 4, monitor->y, true);
  run(1);
  // The release gets a frame of its own, so the button sees the touch go down and come up as two
  // separate states.
  rt::input::touch(0, 0, 0, false);
  run(1);
  ASSERT_TRUE(monitor->cams);
  ASSERT_FALSE(mask->has_area());
  // Waits for CamAlpha to reach zero, for 60 frames at most, before a camera is chosen.
  for (int i = 0; i < 60 && cam()->CamAlpha > 0; ++i) run(1);
  int c = phantom_camera(*ph);
  if (global::Cam != c) show(c);
  for (int i = 0; i < 200 && global::CamUp; ++i) run(1);
  ASSERT_FALSE(global::CamUp);
  // The button keeps its own flag for the monitor. Here the scare lowered it and not a touch, so
  // the flag has to follow, or the button would still take the monitor for raised.
  EXPECT_FALSE(monitor->cams);
  EXPECT_EQ(mask->x, 328);
  EXPECT_EQ(mask->y, 12);
  EXPECT_TRUE(mask->has_area());
  // After the scare's freeze a touch on the mask button puts the mask on.
  run(game::oJumpscarePhantoms::kEndFrame);
  rt::input::touch(0, mask->x + 4, mask->y, true);
  run(1);
  rt::input::touch(0, 0, 0, false);
  run(1);
  EXPECT_TRUE(h->run_until([] { return global::MaskDown != 0; }, 30));
}

// ---- Nightmare BB ----

class NightmareBB : public WatchersNight {
 protected:
  // Raises and lowers the monitor until it shows up on the raise (at most 40 tries); false if it never did.
  bool bring_out() {
    // One pointer serves all tries, as the instance stays alive while it has not attacked. On
    // success the monitor is left raised with it showing, which the tests using this rely on.
    auto* bb = first<oNightmareBB>();
    for (int i = 0; i < 40; ++i) {
      raise();
      if (bb->Active) return true;
      lower();
      run(1);
    }
    return false;
  }
  // A point inside its picture: the test of clicks outside finds the limits near x 240 and y 32
  // and 332.
  void punch() { click(300, 100); }
};

TEST_F(NightmareBB, AtLevelTwentyEightPunchesBeatItAndItFliesOut) {
  night({{anim::NightmareBB, 20}});
  auto* bb = first<oNightmareBB>();
  run(1);
  ASSERT_TRUE(bring_out());
  EXPECT_EQ(bb->Camera, global::Cam);
  EXPECT_EQ(bb->HitsLeft, 8);
  // Seven of the eight punches, to show that it is still active with one hit left.
  for (int i = 1; i <= 7; ++i) punch();
  EXPECT_EQ(bb->HitsLeft, 1);
  EXPECT_TRUE(bb->Active);
  // Taken just before the last punch, so the difference holds only the reward for beating it.
  double tokens = global::Tokens;
  clear_sounds();
  punch();
  EXPECT_EQ(bb->HitsLeft, 0);
  EXPECT_FALSE(bb->Active);
  EXPECT_EQ(global::Tokens - tokens, 1) << "the block reward";
  EXPECT_EQ(started({"sfxCartoonHitSlip"}).size(), 1u);
  EXPECT_GT(bb->Height, 0) << "up first";
  run(60);
  EXPECT_LE(bb->Height, -400) << "then out of the picture";
  // Longer than the 180 frames in which an unpunched one kills at this level, so a beaten one that
  // still attacked would be caught.
  run(300);
  EXPECT_TRUE(attacks().empty());
}

TEST_F(NightmareBB, ItKillsOnceItsTimePassesAndEachPunchGivesASecondBack) {
  // The limit starts at 3 seconds, or 180 frames. In the last case the punch at 100 moves it to
  // 240, which is why the one at 200 still lands in time and moves it to 300, or 5 seconds.
  struct Case {
    std::vector<long> punches;  // frames after it showed up
    double kill_seconds;        // after it showed up
  } cases[] = {{{}, 3}, {{150}, 4}, {{100, 200}, 5}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.punches.size());
    night({{anim::NightmareBB, 20}});
    auto* bb = first<oNightmareBB>();
    run(1);
    ASSERT_TRUE(bring_out());
    // It showed up a few frames into the raise: its Frame tells how long ago.
    double shown_at = frame() - bb->Frame * 60;
    const rt::InstanceId id = bb->id();
    int hits_left = bb->HitsLeft;  // as it stood in the last frame it lived: the attack destroys it
    while (attacks().empty() && frame() - shown_at < 600) {
      for (long p : c.punches)
        if (frame() == static_cast<long>(shown_at) + p) h->click(300, 100);
      run(1);
      // The attack destroys the instance, so bb may only be read while its id still exists;
      // otherwise the last count stands.
      if (rt::instance_exists(id)) hits_left = bb->HitsLeft;
    }
    ASSERT_EQ(attacks().size(), 1u);
    EXPECT_EQ(attacks()[0].id, anim::NightmareBB);
    EXPECT_EQ(hits_left, 8 - static_cast<int>(c.punches.size()));
    EXPECT_NEAR((frame() - shown_at) / 60.0, c.kill_seconds, 2.5 / 60);
  }
}

TEST_F(NightmareBB, AClickOnABeatenOneOrOutsideThePictureDoesNothing) {
  night({{anim::NightmareBB, 1}});
  auto* bb = first<oNightmareBB>();
  run(1);
  ASSERT_TRUE(bring_out());
  // Level 1 takes three punches against eight at level 20, which the loop of three further down
  // relies on.
  EXPECT_EQ(bb->HitsLeft, 3);
  struct Spot {
    double x, y;
  } outside[] = {{239.5, 200}, {300, 31.5}, {300, 332}, {639, 340}};
  int shown = global::Cam;
  for (const Spot& s : outside) {
    click(s.x, s.y);
    EXPECT_EQ(bb->HitsLeft, 3) << s.x << ", " << s.y;
    // Confirms that the click did not switch the camera either, which would upset the rest of the
    // test.
    ASSERT_EQ(global::Cam, shown);
  }
  for (int i = 0; i < 3; ++i) punch();
  ASSERT_EQ(bb->HitsLeft, 0);
  double tokens = global::Tokens;
  run(30);
  // Taken after the last real punch has had 30 frames to wear off, so a shake set off by the extra
  // click would stand out.
  double shake = bb->Shakiness;
  clear_sounds();
  punch();
  EXPECT_EQ(bb->HitsLeft, 0);
  // At most the old value rather than equal to it, because the shake may go on fading while the
  // click is handled.
  EXPECT_LE(bb->Shakiness, shake);
  EXPECT_EQ(global::Tokens, tokens);
  EXPECT_TRUE(started({"sfxPunch1", "sfxPunch2", "sfxPunch3", "sfxCartoonHitSlip"}).empty());
}

TEST_F(NightmareBB, ItNeverShowsUpOnSkrindlesCameraAndTheBlockedRollIsSpent) {
  night({{anim::NightmareBB, 20}, {anim::Skrindle, 3}});
  auto* bb = first<oNightmareBB>();
  auto* sk = first<oSkrindle>();
  run(1);
  for (int round = 0; round < 30; ++round) {
    sk->CurrentCam = global::SavedCam;  // Skrindle waits where the monitor opens...
    sk->Exposure = 0;                   // ...and never watched long enough to kill
    raise();
    EXPECT_FALSE(bb->Active) << round;
    EXPECT_FALSE(bb->WaitForFlip) << "the raise's roll is used up";
    EXPECT_EQ(bb->PreviousCamera, global::Cam);
    // Staying on the camera for another 20 frames must not bring it out late, now that the roll is
    // spent.
    run(20);
    EXPECT_FALSE(bb->Active);
    lower();
    run(1);
  }
  EXPECT_TRUE(attacks().empty());
}

TEST_F(NightmareBB, WhileOutItHoldsThePhantomsAggressionAtZero) {
  night({{anim::NightmareBB, 20}, {anim::Phantoms, 20}});
  auto* bb = first<oNightmareBB>();
  auto* ph = first<oPhantoms>();
  run(1);
  ASSERT_TRUE(bring_out());
  int c = phantom_camera(*ph);
  if (global::Cam != c) show(c);
  // At level 20 a stare scares after about 80 frames, so 100 would be enough if the aggression
  // were not held.
  run(100);  // a stare this long scares when nothing holds it
  EXPECT_TRUE(bb->Active || !attacks().empty());
  EXPECT_EQ(ph->Aggro, 0);
  EXPECT_EQ(count<game::oJumpscarePhantoms>(), 0);
}

TEST_F(NightmareBB, ABlockedAttackLeavesOneFreshInstanceInItsCreateState) {
  night({{anim::NightmareBB, 20}});
  cheat_slot(game::Cheat::JumpscareImmunity) = true;
  run(1);
  ASSERT_TRUE(bring_out());
  rt::InstanceId old = first<oNightmareBB>()->id();
  // At level 20 it attacks about 180 frames after showing up, so 300 leave a good margin.
  ASSERT_TRUE(h->run_until([&] { return !attacks().empty(); }, 300));
  EXPECT_TRUE(attacks()[0].blocked);
  ASSERT_EQ(count<oNightmareBB>(), 1);
  auto* fresh = first<oNightmareBB>();
  EXPECT_NE(fresh->id(), old);
  EXPECT_FALSE(fresh->Active);
  // 10 is the value it is created with; the count for the level, 8 here, is in place only once it
  // shows up.
  EXPECT_EQ(fresh->HitsLeft, 10);
  EXPECT_EQ(fresh->Frame, 0);
  EXPECT_EQ(fresh->Shakiness, 0);
  cheat_slot(game::Cheat::JumpscareImmunity) = false;
}

}  // namespace
}  // namespace watcherstest
