// The golden bear's four attacks in the office through the real frame loop: the claw at a door (its time
// limit, the push of a press, the door won), the small bears (their slots, a scare, a time-out), the
// power-out's lights, cameras and time limit, the pop-ups' close boxes and bounces, and a blocked strike.
#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "bosses/grumwald/grumwald.h"
#include "bosses/grumwald/grumwald_claw.h"
#include "bosses/grumwald/grumwald_nubbets.h"
#include "bosses/grumwald/grumwald_popups.h"
#include "bosses/grumwald/grumwald_power_out.h"
#include "bosses/grumwald/grumwald_stage_fixture.h"
#include "foundation/animatronic_ids.h"
#include "foundation/trophies.h"
#include "office/props/doors.h"
#include "office/screens/jumpscare.h"
#include "office/shop/items/passive_items.h"
#include "office/view/office_pointer.h"
#include "roster/nuisances/pippit.h"
#include "runtime/gfx/sprite_registry.h"

namespace nighttest {
namespace {

using game::oGrumwald_Nubbet;
using game::oGrumwald_OfficePopup;
using game::oGrumwaldAttack_Claw;
using game::oGrumwaldAttack_Nubbets;
using game::oGrumwaldAttack_PopUps;
using game::oGrumwaldAttack_PowerOut;

// Drives the attacks frame by frame at sixty frames a second and reads the outcome from the
// instances' fields and the shared globals. A test first puts up a quiet stage, then makes the
// attack or one of its parts directly, runs frames with input in between, and checks what is left.
// A strike is recognised by the value it leaves in global::Jumpscare. Tests that loop over cases
// put the stage up anew for each case, and those that outlive an instance keep its id, since the
// pointer must not be read once it is destroyed.
class GrumwaldAttacks : public GrumwaldStage {
 protected:
  // The stage set up with its own launches held off, so that each test makes the attack it looks at.
  void quiet_stage(int difficulty) {
    start_stage(difficulty);
    // Has to follow start_stage, which provides the stage this is written to.
    stage->TimeToNextAttack = game::oGrumwald::kNoMoreAttacks;
  }
  static bool struck() { return global::Jumpscare == anim::PsychoFoeGrumwald; }
  // Frames run until the bear strikes, at most limit (limit + 1 when he never does).
  int frames_to_strike(int limit) {
    for (int f = 1; f <= limit; ++f) {
      h->run(1);
      if (struck()) return f;
    }
    return limit + 1;
  }
};

TEST_F(GrumwaldAttacks, AnUntouchedAttackStrikesWhenItsTimeRunsOut) {
  struct Case {
    const char* attack;
    int difficulty;
    // The limit shrinks evenly with difficulty: the power-out goes from 15 seconds on Easy to 10
    // on Lunatic, and Normal is a third of the way, 15 - 5/3 = 40/3 seconds or 800 frames.
    double seconds;
  } cases[] = {{"claw", game::difficulty::kEasy, 10},       {"claw", game::difficulty::kLunatic, 7},
               {"power-out", game::difficulty::kEasy, 15},  {"power-out", game::difficulty::kNormal, 40.0 / 3},
               {"power-out", game::difficulty::kLunatic, 10}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.attack) + " at difficulty " + std::to_string(c.difficulty));
    quiet_stage(c.difficulty);
    if (std::string(c.attack) == "claw")
      rt::instance_create_depth<oGrumwaldAttack_Claw>(0, 0, 0);
    else
      rt::instance_create_depth<oGrumwaldAttack_PowerOut>(0, 0, 0);
    // The cap of 1200 frames lies well past the longest limit, 900, so a bear that never strikes
    // gives 1201 and fails each case.
    EXPECT_NEAR(frames_to_strike(60 * 20), c.seconds * 60, 1);
  }
}

TEST_F(GrumwaldAttacks, EachPressPushesTheDoorFourTimesItsValueAgainstThePull) {
  struct Case {
    int difficulty;
    // The whole distance one press adds, in pixels: 4 x 6.5 on Easy and 4 x 5 on Lunatic.
    double push;
  } cases[] = {{game::difficulty::kEasy, 26}, {game::difficulty::kLunatic, 20}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.difficulty);
    // Indexed by pressed: slot 0 is the run left alone, slot 1 the run with one press. Their
    // difference takes out the pull, which is the same in both: on Easy 60 against 86 leaves 26.
    double offset[2];
    for (bool pressed : {false, true}) {
      quiet_stage(c.difficulty);
      auto* claw = rt::instance_create_depth<oGrumwaldAttack_Claw>(0, 0, 0);
      // Starts low enough that forty frames of pull do not bring the door back to the top.
      claw->YOffset = 100;
      // The claw may be at either door, so the key is chosen by its side.
      if (pressed) tap(claw->Side < 0 ? kLeftDoor : kRightDoor);
      h->run(40);
      EXPECT_TRUE(claw->Active);
      offset[pressed] = claw->YOffset;
      // The door hangs from the claw while it holds.
      game::oDoor* door = nullptr;
      for (game::oDoor* d : rt::instances_of<game::oDoor>())
        if (d->DoorNum == claw->door()) door = d;
      ASSERT_NE(door, nullptr);
      EXPECT_EQ(global::Doors[static_cast<size_t>(claw->door())], 1) << "held, it counts as closed";
      // The tolerance allows for the door being about one step of the claw's movement behind.
      EXPECT_NEAR(door->y, door->open_y() + claw->YOffset, 1 + 0.75 * claw->YSpeed);
    }
    EXPECT_NEAR(offset[0], 100 - 40, 1e-9) << "a pixel a step back up";
    EXPECT_NEAR(offset[1] - offset[0], c.push, 0.01);
  }
}

TEST_F(GrumwaldAttacks, MashingShutsTheDoorAndTheClawLetsGoWithoutStriking) {
  quiet_stage(game::difficulty::kLunatic);
  auto* claw = rt::instance_create_depth<oGrumwaldAttack_Claw>(0, 0, 0);
  // Both ids are copied now, because they are looked up after the claw has gone.
  const rt::InstanceId id = claw->id(), face = claw->Face;
  ASSERT_TRUE(rt::instance_exists(face));
  const Tool key = claw->Side < 0 ? kLeftDoor : kRightDoor;
  const size_t d = static_cast<size_t>(claw->door());
  // The loop below runs at most 600 frames, so an untouched lock keeps more than 600 of its 1200;
  // a shorter lock written when the door shuts would show up in the check after it.
  global::Tools.Doors[d] = 1200;  // the door's key is locked for a while: the claw answers it all the same
  int frames = 0;
  while (claw->Active && frames < 600) {
    if (frames % 6 == 0) tap(key);  // ten presses a second
    h->run(1);
    ++frames;
  }
  ASSERT_FALSE(claw->Active) << "won within ten seconds";
  EXPECT_GT(claw->YOffset, oGrumwaldAttack_Claw::kShut);
  EXPECT_EQ(global::Doors[d], 1);
  EXPECT_GT(global::Tools.Doors[d], 1200 - 600) << "shutting the door keeps the longer lock";
  // The frame that won the door is the first of the thirty, so 28 more bring the count to 29 with
  // the claw still there, and the next removes it.
  h->run(28);
  EXPECT_TRUE(rt::instance_exists(id)) << "thirty frames of retreat";
  h->run(1);
  EXPECT_FALSE(rt::instance_exists(id));
  EXPECT_FALSE(rt::instance_exists(face)) << "his face goes with it";
  EXPECT_EQ(global::Doors[d], 1) << "the door stays shut";
  // Eight seconds, longer than the seven the claw has on Lunatic, so a strike that was merely late
  // would be caught.
  h->run(60 * 8);
  EXPECT_FALSE(struck());
}

TEST_F(GrumwaldAttacks, FourBearsTakeFourDistinctSlotsWithinHalfASecond) {
  quiet_stage(game::difficulty::kHard);
  rt::instance_create_depth<oGrumwaldAttack_Nubbets>(0, 0, 0);
  h->run(4 * 12 + 1);
  const auto bears = rt::instances_of<oGrumwald_Nubbet>();
  ASSERT_EQ(bears.size(), 4u);
  const auto& slots = game::grumwald_nubbet_slots();
  ASSERT_EQ(slots.size(), 9u);
  std::set<int> taken;
  for (const oGrumwald_Nubbet* b : bears) {
    taken.insert(b->SlotID);
    const game::NubbetSlot& s = slots[static_cast<size_t>(b->SlotID)];
    EXPECT_EQ(b->x, s.x);
    EXPECT_EQ(b->y, s.y);
    EXPECT_EQ(b->image_angle, s.angle);
    // On Hard the time starts at 10 - 5 x 2/3, about 6.67 seconds. After 49 frames even the first
    // bear has used less than one second, so all four lie between 5.67 and 6.67.
    EXPECT_LT(b->TimeToKill, 10 - 5 * 2.0 / 3 + 1e-9) << "lerp(10, 5, 2/3) and counting";
    EXPECT_GT(b->TimeToKill, 10 - 5 * 2.0 / 3 - 1);
    for (rt::InstanceId part : {b->Head, b->Body}) {
      rt::Instance* p = rt::World::get().find_any_by_id(part);
      ASSERT_NE(p, nullptr);
      EXPECT_EQ(p->layer, rt::World::get().layer_id("Behind_Wall"));
    }
  }
  // The set drops duplicates, so four entries mean that no two bears share a slot.
  EXPECT_EQ(taken.size(), 4u);
  // The spawner ends once the bears are gone, and takes their screeches with it.
  auto* spawner = rt::instance_first<oGrumwaldAttack_Nubbets>();
  ASSERT_NE(spawner, nullptr);
  // Nothing is left to summon, yet the spawner lives on while its bears do; four of its nine slots
  // are marked as taken.
  EXPECT_EQ(spawner->NubbetsToSummon, 0);
  EXPECT_EQ(std::count(spawner->NubbetSlots.begin(), spawner->NubbetSlots.end(), true), 4);
  rt::instance_destroy_all<oGrumwald_Nubbet>();
  h->run(1);
  EXPECT_FALSE(rt::instance_exists<oGrumwaldAttack_Nubbets>());
}

TEST_F(GrumwaldAttacks, ABearScaredAtOnceSlidesOutALittleThenRetreatsWithoutStriking) {
  quiet_stage(game::difficulty::kEasy);
  // The office pointer held on the bear's head, where the guard aims the flashlight.
  rt::instance_destroy_all<game::o3DMouseCalculator>();
  // The calculator is removed first so that the positions written below are the ones that stand.
  auto* pointer = rt::instance_first<game::o3DMouse>();
  ASSERT_NE(pointer, nullptr);
  const game::NubbetSlot s = game::grumwald_nubbet_slots()[4];
  auto* bear = static_cast<oGrumwald_Nubbet*>(
      rt::instance_create_layer(s.x, s.y, "Room", oGrumwald_Nubbet::static_type()));
  // Made without the spawner, the bear has to be given its slot's angle here.
  bear->image_angle = s.angle;
  const rt::InstanceId id = bear->id();
  const double dir = s.angle - 90;
  // Aims 72 pixels out from the slot along the bear's own direction; once the loop runs, the
  // pointer follows the head's reported position instead.
  pointer->x = s.x + rt::lengthdir_x(128 - 56, dir);
  pointer->y = s.y + rt::lengthdir_y(128 - 56, dir);
  rt::audio::clear_trace();
  press(kFlashlight);
  // A smaller offset is further out of the wall, so the minimum records how far the bear came
  // before turning back.
  double nearest = bear->HeightOffset;
  int frames = 0;
  bool flashed_first = false;
  while (rt::instance_exists(id) && frames < 600) {
    h->run(1);
    ++frames;
    // The bear may be destroyed during the frame just run, so this check comes before its fields
    // are read.
    if (!rt::instance_exists(id)) break;
    if (frames == 2) flashed_first = bear->Flashed;
    nearest = std::min(nearest, bear->HeightOffset);
    pointer->x = bear->HeadX;
    pointer->y = bear->HeadY;
  }
  EXPECT_TRUE(flashed_first) << "lit as soon as the flashlight is on";
  EXPECT_LT(nearest, 110) << "it still slides out a little";
  EXPECT_GT(nearest, 60) << "but turns back long before its slot";
  EXPECT_FALSE(rt::instance_exists(id));
  EXPECT_LT(frames, 120);
  EXPECT_FALSE(struck());
  const auto sounds = started_sounds();
  // The light stays on the head throughout, so a count of one also shows that the scare does not
  // repeat.
  EXPECT_EQ(std::count(sounds.begin(), sounds.end(), "sfxNubbetScare"), 1);
  EXPECT_EQ(std::count(sounds.begin(), sounds.end(), "sfxNubbetScreech"), 1);
}

TEST_F(GrumwaldAttacks, ABearThatTimesOutRetreatsAndStrikesOnlyOnceGone) {
  quiet_stage(game::difficulty::kLunatic);
  const game::NubbetSlot s = game::grumwald_nubbet_slots()[0];
  auto* bear = static_cast<oGrumwald_Nubbet*>(
      rt::instance_create_layer(s.x, s.y, "Room", oGrumwald_Nubbet::static_type()));
  bear->image_angle = s.angle;
  bear->TimeToKill = 5;
  const rt::InstanceId id = bear->id();
  // Zero stands for "not flashed yet", which works because the flash is due near frame 300.
  int frames = 0, flashed_at = 0;
  double last = 0;
  while (!struck() && frames < 900) {
    // Read before each frame is run, so last holds the final offset seen while the bear still
    // existed.
    if (rt::instance_exists(id)) {
      if (bear->Flashed && !flashed_at) flashed_at = frames;
      last = bear->HeightOffset;
    }
    h->run(1);
    ++frames;
  }
  ASSERT_TRUE(struck());
  EXPECT_NEAR(flashed_at, 5 * 60, 1) << "its time out at five seconds";
  EXPECT_GT(frames, flashed_at + 10) << "the retreat comes first";
  EXPECT_GT(last, oGrumwald_Nubbet::kGone) << "it strikes only once past 256 px";
}

TEST_F(GrumwaldAttacks, ThePowerOutDarkensTheOfficeAndHidesHimUntilTheFourthCameraSeen) {
  quiet_stage(game::difficulty::kEasy);
  auto* p = rt::instance_create_depth<oGrumwaldAttack_PowerOut>(0, 0, 0);
  ASSERT_EQ(p->PossibleCams.size(), 8u);
  // One frame more than a second.
  h->run(61);
  EXPECT_EQ(global::Brightness, 1) << "out within a second";
  // Up on the cameras: camera 2 over and over takes only itself off the list.
  global::CamUp = 1;
  global::MonitorSystem = "Cameras";
  // Three looks at one camera shorten the list just once, from 8 to 7. Cameras 5 and 7 are then
  // the second and third distinct ones and leave him unplaced; 8 is the fourth.
  for (int look = 0; look < 3; ++look) {
    global::Cam = 2;
    h->run(1);
  }
  EXPECT_EQ(p->PossibleCams.size(), 7u);
  EXPECT_EQ(std::count(p->PossibleCams.begin(), p->PossibleCams.end(), 2), 0);
  for (int cam : {5, 7}) {
    global::Cam = cam;
    h->run(1);
    EXPECT_EQ(p->CurrentCam, oGrumwaldAttack_PowerOut::kNotPlaced);
  }
  global::Cam = 8;
  h->run(1);
  EXPECT_EQ(p->CurrentCam, 8) << "the fourth distinct camera is his";
  EXPECT_EQ(global::Brightness, global::BaseBrightness) << "seen, the office is lit again";
  // After a zap the lights flicker back within half a second, and he is gone three seconds after it.
  p->zap();
  h->run(31);
  EXPECT_EQ(global::Brightness, global::BaseBrightness);
  // The timer counts in seconds, so one frame's worth of counting is allowed.
  EXPECT_NEAR(p->KillTimer, 9999, 1.0 / 60) << "no strike once zapped";
  const rt::InstanceId id = p->id();
  // The 31 frames already run since the zap count too, so the total of 180 is three seconds.
  int frames = 31;
  while (rt::instance_exists(id) && frames < 400) {
    h->run(1);
    ++frames;
  }
  EXPECT_EQ(frames, 180);
  EXPECT_FALSE(struck());
}

TEST_F(GrumwaldAttacks, ThreePopUpsOpenWithinAQuarterSecondNewestInFront) {
  quiet_stage(game::difficulty::kEasy);
  rt::instance_create_depth<oGrumwaldAttack_PopUps>(0, 0, 0);
  h->run(15);
  EXPECT_FALSE(rt::instance_exists<oGrumwaldAttack_PopUps>());
  const auto windows = rt::instances_of<oGrumwald_OfficePopup>();
  ASSERT_EQ(windows.size(), 3u);
  for (size_t i = 0; i < windows.size(); ++i) {
    // A lower depth is drawn in front: the windows sit at -1, -2 and -3 in the order they were
    // made.
    EXPECT_EQ(windows[i]->depth, -1.0 - static_cast<double>(i));
    // Both parts are about 2.12, a diagonal speed of 3 in all. The signs are left open, so a
    // window may set off towards any corner.
    EXPECT_NEAR(std::abs(windows[i]->XSpeed), 3 * std::sqrt(0.5), 1e-9);
    EXPECT_NEAR(std::abs(windows[i]->YSpeed), 3 * std::sqrt(0.5), 1e-9);
  }
  h->run(600);
  EXPECT_EQ(rt::instance_number<oGrumwald_OfficePopup>(), 3) << "no time limit";
  for (const oGrumwald_OfficePopup* w : rt::instances_of<oGrumwald_OfficePopup>()) {
    EXPECT_GE(w->x, 0);
    EXPECT_GE(w->y, 0);
    EXPECT_LE(w->x + rt::sprite_get_width(game::sPippitWindow), 640);
    EXPECT_LE(w->y + rt::sprite_get_height(game::sPippitWindow), 360);
  }
}

TEST_F(GrumwaldAttacks, APopUpClosesOnItsCloseBoxWithSixPixelsOfSlack) {
  struct Case {
    // The cases fence in the edges from both sides: -6 closes and -6.5 does not, 21.5 closes and
    // 22 does not across, 19.5 closes and 20 does not down. Less the six pixels of slack, that is
    // a box 16 wide and 14 high.
    double dx, dy;  // from the close box's top-left corner
    bool closes;
  } cases[] = {{8, 7, true},   {-6, -6, true},  {21.5, 19.5, true}, {-6.5, 4, false},
               {22, 4, false}, {4, -6.5, false}, {4, 20, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.dx) + ", " + std::to_string(c.dy));
    quiet_stage(game::difficulty::kEasy);
    auto* w = rt::instance_create_depth<oGrumwald_OfficePopup>(200, 100, -1);
    // Held still, so the window is where the click expects it.
    w->XSpeed = w->YSpeed = 0;
    const rt::InstanceId id = w->id();
    h->run(1);
    rt::audio::clear_trace();
    h->click(w->x + oGrumwald_OfficePopup::kCloseX + c.dx, w->y + oGrumwald_OfficePopup::kCloseY + c.dy);
    h->run(2);
    EXPECT_EQ(!rt::instance_exists(id), c.closes);
    const auto sounds = started_sounds();
    EXPECT_EQ(std::count(sounds.begin(), sounds.end(), "sfxClick"), c.closes ? 1 : 0);
  }
}

TEST_F(GrumwaldAttacks, APopUpBouncesOffEachEdgeFlushAgainstIt) {
  struct Case {
    double x, y, xs, ys;
    // Traced for the right edge: x is 434, and 434 + 3 = 437 would pass 640 - 204 = 436, so the
    // window is set to 436 and its XSpeed turns to -3, while y simply moves on from 100 to 103.
    double want_x, want_y, want_xs, want_ys;
  } cases[] = {
      {640 - 204 - 2, 100, 3, 3, 640 - 204, 103, -3, 3},  // the right edge
      {1, 100, -3, 3, 0, 103, 3, 3},                      // the left edge
      {100, 360 - 150 - 1, -3, 3, 97, 360 - 150, -3, -3},  // the bottom
      {100, 2, 3, -3, 103, 0, 3, 3},                      // the top
      {100, 100, 3, -3, 103, 97, 3, -3},                  // nowhere near: it just moves
  };
  for (const Case& c : cases) {
    double x = c.x, y = c.y, xs = c.xs, ys = c.ys;
    quiet_stage(game::difficulty::kEasy);
    auto* w = rt::instance_create_depth<oGrumwald_OfficePopup>(x, y, -1);
    // Place and speed are written after creation, so each case starts from exactly its own
    // numbers. One direct call to movement() then makes a single step, with no frame run in
    // between.
    w->x = x;
    w->y = y;
    w->XSpeed = xs;
    w->YSpeed = ys;
    w->movement();
    EXPECT_EQ(w->x, c.want_x);
    EXPECT_EQ(w->y, c.want_y);
    EXPECT_EQ(w->XSpeed, c.want_xs);
    EXPECT_EQ(w->YSpeed, c.want_ys);
  }
}

TEST_F(GrumwaldAttacks, ABlockedStrikeEndsEveryRunningAttackAndTheTrapIsUsedUp) {
  quiet_stage(game::difficulty::kLunatic);
  rt::instance_create_depth<game::oShopItem_Beartrap>(0, 0, 0);
  rt::instance_create_depth<oGrumwaldAttack_Claw>(0, 0, 0);
  rt::instance_create_depth<oGrumwaldAttack_Nubbets>(0, 0, 0);
  rt::instance_create_depth<oGrumwaldAttack_PopUps>(0, 0, 0);
  // Gives the spawners time to bring out bears and windows, so that the strike has something of
  // each kind to clear away.
  h->run(30);
  auto* p = rt::instance_create_depth<oGrumwaldAttack_PowerOut>(0, 0, 0);
  // Half a second is 30 frames, which the 31 below cover; the claw, with seven seconds on Lunatic,
  // is still far from striking.
  p->KillTimer = 0.5;  // he strikes first
  ASSERT_GT(rt::instance_number<oGrumwald_Nubbet>(), 0);
  ASSERT_GT(rt::instance_number<oGrumwald_OfficePopup>(), 0);
  h->run(31);
  // Asking for the parent type covers the attacks derived from it in one check.
  EXPECT_FALSE(rt::instance_exists<game::oGrumwaldAttack_Parent>());
  EXPECT_FALSE(rt::instance_exists<game::oShopItem_Beartrap>());
  EXPECT_FALSE(struck());
  EXPECT_EQ(global::Brightness, global::BaseBrightness) << "the lights are back";
  const auto& notes = rt::instances_of<game::oNotificationWindow>();
  ASSERT_FALSE(notes.empty());
  EXPECT_EQ(notes.back()->Text, "Blocked Psycho Foe Grumwald!");
  // The stage goes on: its next attack comes as usual.
  stage->TimeToNextAttack = 0;
  // A launch shows its card for about a second before the attack is made, so this waits 60 frames
  // and two more.
  h->run(62);
  EXPECT_EQ(rt::instance_number<game::oGrumwaldAttack_Parent>() > 0, true);
}

}  // namespace
}  // namespace nighttest
