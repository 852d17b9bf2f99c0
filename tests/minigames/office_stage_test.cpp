// The office-stage turns on the stand-in manager in room Office, whose night controller, monitor, tools,
// pointer and wall layers stand in for the stage: CUPCAKE!'s spots and kick, YANK!'s danglers, MASK!'s
// entry and protection, SHOCK!'s cameras, barks and shock, SCARE AWAY!'s summons and scare.
#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "foundation/animatronic_ids.h"
#include "foundation/input_slots.h"
#include "foundation/run_predicates.h"
#include "foundation/save_data.h"
#include "foundation/settings.h"
#include "microgame_stage.h"
#include "minigames/stage/cupcake_kick.h"
#include "minigames/stage/mask_rabbit.h"
#include "minigames/stage/scare_minions.h"
#include "minigames/stage/shock_dog.h"
#include "minigames/stage/wire_pull.h"
#include "office/monitor/art/monitor_art.h"
#include "office/monitor/cam_buttons.h"
#include "office/monitor/monitor.h"
#include "office/night/night_controller.h"
#include "office/night/night_state.h"
#include "office/view/office_box.h"
#include "office/view/office_pointer.h"
#include "roster/platformer/nightmare_tobbin.h"
#include "roster/platformer/nubbet.h"

namespace minitest {
namespace {

namespace anim = game::anim;

using game::oMicrogame_Nubbets;
using game::oMicrogame_Rufflin;
using game::oMicrogame_SalvageWirePull;
using game::oMicrogame_ToyVimsyCupcake;
using game::oMicrogame_WitheredZibbet;
using game::oSalvageDangler_Grumwald;

// Boots the game through a harness of its own instead of start, because the custom night has to be
// in place before the Office room is entered. Tests that need a clean game for each case call
// SetUp again inside their loop; pointers taken from an earlier boot are no use after that.
class OfficeStage : public MicrogameTest {
 public:
  void SetUp() override {
    MicrogameTest::SetUp();
    rt::register_type<oGrumwaldManager>();
    rt::Harness::Options o;
    o.save_dir = dir;
    h = std::make_unique<rt::Harness>(game::boot(), o);
    ASSERT_TRUE(h->boot()) << h->error();
    global::Night = game::NightValue::Custom();
    global::Difficulty = 1;
    h->goto_room("Office");
    h->run(2);
    ASSERT_NE(cam(), nullptr);
    clear_sounds();
  }
  game::oCamera* cam() { return rt::instance_first<game::oCamera>(); }
  // A slot's key tapped: down in the next frame, up in the one after; both run.
  void use(int slot) {
    h->tap(game::setting(game::settings_page::kKeys, slot));
    h->run(2);
  }
  void raise_monitor() {
    // The monitor key toggles, so pressing it with the monitor already up would lower it. A failed
    // ASSERT leaves only this helper, not the test that called it.
    ASSERT_FALSE(global::CamUp);
    use(game::slot::Monitor);
    ASSERT_TRUE(global::CamUp);
  }
  // A left click at a GUI point: pressed in the next frame, released in the one after; both run.
  void click(double gx, double gy) {
    h->click(gx, gy);
    h->run(2);
  }
  // The manager holds the turn's game as a type name, which is looked up so that its instances can
  // be destroyed before the manager goes. Things the game created under other types stay behind
  // and are the test's to remove. The frame at the end lets the destruction settle before the next
  // turn.
  void end_turn() {
    if (manager && manager->Object.size()) {
      if (rt::TypeInfo* t = rt::find_type(manager->Object)) rt::instance_destroy(*t);
    }
    rt::instance_destroy_all<oGrumwaldManager>();
    h->run(1);
  }
};

// ---- CUPCAKE! ----

TEST_F(OfficeStage, TheCupcakeSitsOnTheWallAtOneOfItsLevelsTwoSpots) {
  struct Case {
    int level;
    // Level 0 has a single spot and the other two levels a pair. Comparing whole sets catches a
    // spot that is missing as well as one that is not listed.
    std::set<std::pair<double, double>> spots;
  } cases[] = {{0, {{1321, 750}}}, {1, {{691, 673}, {1698, 663}}}, {2, {{608, 673}, {2000, 706}}}};
  const int on_wall = rt::World::get().layer_id(game::kLayerOnWall);
  ASSERT_GE(on_wall, 0);
  for (const Case& c : cases) {
    std::set<std::pair<double, double>> seen;
    // If both spots are equally likely, twelve rounds all on the same one come about once in 2048
    // (2 * 0.5^12).
    for (int round = 0; round < 12; ++round) {
      SCOPED_TRACE(testing::Message() << "level " << c.level << " round " << round);
      clear_sounds();
      turn("oMicrogame_ToyVimsyCupcake", c.level);
      auto* cake = game<oMicrogame_ToyVimsyCupcake>();
      ASSERT_NE(cake, nullptr);
      EXPECT_FALSE(global::MicrogameWin);
      EXPECT_EQ(cake->layer, on_wall);
      EXPECT_EQ(cake->Mode, "Wait");
      EXPECT_EQ(starts("sfxCartoonPop"), 1);
      seen.insert({cake->x, cake->y});
      end_turn();
    }
    EXPECT_EQ(seen, c.spots);
  }
}

TEST_F(OfficeStage, AnyLeftClickKicksTheCupcakeEvenWithTheMonitorUpAndASecondDoesNothing) {
  for (bool monitor_up : {false, true}) {
    SCOPED_TRACE(monitor_up);
    if (monitor_up) raise_monitor();
    turn("oMicrogame_ToyVimsyCupcake", 2);
    auto* cake = game<oMicrogame_ToyVimsyCupcake>();
    const rt::InstanceId cake_id = cake->id();
    clear_sounds();
    // Neither click is aimed at the cupcake, whose position is not read here, so the win shows
    // that the pointer need not be on it.
    click(600, 20);
    EXPECT_TRUE(global::MicrogameWin);
    EXPECT_LE(manager->MicrogameTimer, 1.0);
    EXPECT_EQ(starts("sfxMarioKick"), 1);
    // The id can be checked after an instance is gone, while the pointer may be read only as long
    // as it exists; hence this check before Mode.
    ASSERT_TRUE(rt::instance_exists(cake_id));
    EXPECT_EQ(cake->Mode, "Fadeout");
    click(300, 300);
    EXPECT_EQ(starts("sfxMarioKick"), 1);
    EXPECT_TRUE(global::MicrogameWin);
    run_out();
    EXPECT_TRUE(manager->Result);
    end_turn();
    if (monitor_up) use(game::slot::Monitor);
  }
}

TEST_F(OfficeStage, TheKickedCupcakeFadesOutFasterAtAHigherSpeed) {
  struct Case {
    double speed;
    // The fade shortens in proportion to the speed, down to whole frames: 29 / 1.5 = 19.3 gives 19
    // and 29 / 2 = 14.5 gives 14.
    int frames;  // from the kick's frame to the one it is gone in
  } cases[] = {{1, 29}, {1.5, 19}, {2, 14}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.speed);
    turn("oMicrogame_ToyVimsyCupcake", 0, c.speed);
    auto* cake = game<oMicrogame_ToyVimsyCupcake>();
    const rt::InstanceId cake_id = cake->id();
    h->click(300, 200);
    int frames = 0;
    while (rt::instance_exists(cake_id) && frames < 100) {
      h->run(1);
      ++frames;
      if (rt::instance_exists(cake_id) && cake->Mode == "Fadeout") {
        EXPECT_EQ(cake->image_index, 2);
        EXPECT_EQ(cake->image_angle, 15);
      }
    }
    EXPECT_EQ(frames, c.frames);
    end_turn();
  }
}

TEST_F(OfficeStage, ACupcakeLeftAloneLosesWhenTheTurnRunsOut) {
  turn("oMicrogame_ToyVimsyCupcake", 1);
  // With nothing done, the turn lasts 240 frames, 4 seconds at 60 frames a second.
  EXPECT_EQ(run_out(), 240);
  EXPECT_FALSE(manager->Result);
}

// ---- YANK! ----

class Yank : public OfficeStage {
 public:
  std::vector<oSalvageDangler_Grumwald*> danglers() { return rt::instances_of<oSalvageDangler_Grumwald>(); }
  // Holds the button with the pointer on the dangler's grab point until it is held (at most 30 frames).
  bool grab(oSalvageDangler_Grumwald* d) {
    // The button stays down on return, so the caller pulls by moving the pointer and lets go with
    // button_up.
    h->button_down();
    // The grab point is read anew for each frame, since a bobbing dangler could slip from under a
    // pointer left where it was.
    for (int i = 0; i < 30 && d->Mode != "Held"; ++i) {
      const std::array<double, 2> at = d->grab_point();
      h->mouse(at[0], at[1]);
      h->run(1);
    }
    return d->Mode == "Held";
  }
};

TEST_F(Yank, EachLevelHangsOneMoreDanglerFurtherRoundWithTheirClocksStaggered) {
  for (int level = 0; level <= 2; ++level)
    for (int round = 0; round < 5; ++round) {
      SCOPED_TRACE(testing::Message() << "level " << level << " round " << round);
      turn("oMicrogame_SalvageWirePull", level);
      std::vector<oSalvageDangler_Grumwald*> ds = danglers();
      ASSERT_EQ(ds.size(), static_cast<size_t>(level + 1));
      EXPECT_FALSE(global::MicrogameWin);
      const game::oCamera* c = cam();
      for (size_t i = 0; i < ds.size(); ++i) {
        EXPECT_GE(ds[i]->Angle, -90);
        EXPECT_LE(ds[i]->Angle, 90);
        EXPECT_NEAR(std::hypot(ds[i]->x - c->x, ds[i]->y - c->y), 128, 1e-6);
        if (i == 0) continue;
        // 30 to 90 degrees further round, wrapped inside the front half.
        const double gap = std::fmod(ds[i]->Angle - ds[i - 1]->Angle + 360, 180);
        // Turning 50 degrees on from 80 passes 90 and wraps to -50; -50 - 80 + 360 = 230, which
        // leaves 50 modulo 180, so the wrap does not hide the true gap.
        EXPECT_TRUE(gap >= 30 && gap <= 90) << gap;
        // Frame counts in seconds, so 0 against -0.4 is a lag of 24 frames. Rounding removes the
        // floating-point remainder before the whole-number bounds are applied.
        const double lag = std::round((ds[i - 1]->Frame - ds[i]->Frame) * 60);
        EXPECT_GE(lag, 15);
        EXPECT_LE(lag, 30);
        EXPECT_LT(ds[i]->Frame, 0);
        EXPECT_EQ(ds[i]->Height, 512) << "out of sight until its clock reaches 0";
      }
      end_turn();
    }
}

TEST_F(Yank, ADanglerLetGoHighBobsBackAndCanBeGrabbedAgainThenAPullBelow240YanksIt) {
  turn("oMicrogame_SalvageWirePull", 0);
  // The waits up to the yank come to 292 frames even without the grabs, more than a 4-second turn
  // holds, so the clock is set far out.
  manager->MicrogameTimer = 100;
  oSalvageDangler_Grumwald* d = danglers().front();
  const rt::InstanceId d_id = d->id();
  h->mouse(320, 180);
  h->run(120);
  EXPECT_NEAR(d->Height, d->rest(), 12) << "sprung to its rest height, bobbing";
  EXPECT_EQ(starts("sfxSalvage_WireDrop"), 1);

  ASSERT_TRUE(grab(d));
  EXPECT_EQ(starts("sfxSalvage_Pull"), 1);
  h->mouse(320, 200);  // eases toward 248
  h->run(40);
  EXPECT_NEAR(d->Height, 248, 1);
  // At about 248 the dangler is still above the 240 mark, so letting go only frees it; the second
  // pull, to 208, is past the mark and yanks it.
  h->button_up();
  h->run(1);
  EXPECT_EQ(d->Mode, "Free");
  h->run(90);
  EXPECT_NEAR(d->Height, d->rest(), 12);

  ASSERT_TRUE(grab(d));
  h->mouse(320, 300);  // eases toward 208
  h->run(40);
  h->button_up();
  h->run(1);
  EXPECT_EQ(d->Mode, "Yanked");
  EXPECT_EQ(starts("sfxSalvage_WireShoot"), 1);
  // Letting go does not win yet: the turn is won once the dangler has shot away, and the flag is
  // read a frame after it is gone.
  EXPECT_FALSE(global::MicrogameWin);
  ASSERT_TRUE(h->run_until([&] { return !rt::instance_exists(d_id); }, 120));
  EXPECT_EQ(starts("sfxMetalImpact"), 1);
  h->run(1);
  EXPECT_TRUE(global::MicrogameWin);
  EXPECT_LE(manager->MicrogameTimer, 1.0);
}

TEST_F(Yank, WithTheMonitorUpNothingCanBeGrabbed) {
  turn("oMicrogame_SalvageWirePull", 0);
  oSalvageDangler_Grumwald* d = danglers().front();
  h->mouse(320, 180);
  // The dangler is given time to drop in, and its grab point is read before the monitor rises, so
  // that the monitor is what keeps the held button from taking hold.
  h->run(90);
  const std::array<double, 2> at = d->grab_point();
  raise_monitor();
  h->mouse(at[0], at[1]);
  h->button_down();
  h->run(20);
  EXPECT_EQ(d->Mode, "Free");
  EXPECT_EQ(starts("sfxSalvage_Pull"), 0);
  h->button_up();
  run_out();
  EXPECT_FALSE(manager->Result);
}

// ---- MASK! ----

TEST_F(OfficeStage, UnprotectedTheRabbitEntersAfterItsLevelsDelayAndKillsPastItsLimit) {
  struct Case {
    int level;
    int enter_frame;  // its own frame it enters in (the first is 1)
    int limit;
  } cases[] = {{0, 60, 90}, {1, 30, 75}, {2, 1, 60}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.level);
    // A level ends in a death that freezes the camera, so each one gets a newly booted game.
    SetUp();
    turn("oMicrogame_WitheredZibbet", c.level);
    auto* rabbit = game<oMicrogame_WitheredZibbet>();
    const rt::InstanceId rabbit_id = rabbit->id();
    ASSERT_NE(rabbit, nullptr);
    EXPECT_TRUE(global::MicrogameWin) << "a survive turn";
    EXPECT_EQ(rabbit->ExposureLimit, c.limit);
    int frame = 0;
    // Counts the rabbit's own frames: at level 1 it enters in frame 30 and, 75 unprotected frames
    // later, kills in frame 105. The bound ends the loop if it never enters.
    while (rabbit->Mode != "Attack" && frame < 200) {
      h->run(1);
      ++frame;
    }
    EXPECT_EQ(frame, c.enter_frame);
    ASSERT_EQ(rabbit->Mode, "Attack");
    EXPECT_TRUE(rabbit->standing());
    EXPECT_GT(global::Tools.Camera, 0.9) << "the monitor is knocked down for a second";
    EXPECT_GE(cam()->StareFrames, 238);
    EXPECT_TRUE(rt::audio_is_playing(rt::audio_get_index("sfxStareStatic")));
    const int entered = frame;
    const int deaths = global::DeathRecord[anim::WitheredZibbet];
    while (rt::instance_exists(rabbit_id) && rabbit->Mode == "Attack" && frame < 400) {
      h->run(1);
      ++frame;
    }
    EXPECT_EQ(frame - entered, c.limit) << "the step after the limit kills";
    EXPECT_FALSE(global::MicrogameWin);
    EXPECT_EQ(global::Jumpscare, anim::WitheredZibbet);
    EXPECT_EQ(global::DeathRecord[anim::WitheredZibbet], deaths + 1);
    EXPECT_TRUE(cam()->Freeze);
    EXPECT_FALSE(rt::audio_is_playing(rt::audio_get_index("sfxStareStatic")));
    EXPECT_LE(manager->MicrogameTimer, 1.0);
  }
}

TEST_F(OfficeStage, AMaskAlreadyOnWinsOnTheRabbitsFirstStep) {
  // The mask goes on before the turn begins, and level 2 is used because its rabbit enters on its
  // first frame, so a single frame covers both the entry and the win.
  use(game::slot::Mask);
  ASSERT_TRUE(global::MaskDown);
  clear_sounds();
  turn("oMicrogame_WitheredZibbet", 2);
  auto* rabbit = game<oMicrogame_WitheredZibbet>();
  const rt::InstanceId rabbit_id = rabbit->id();
  h->run(1);
  EXPECT_EQ(rabbit->Mode, "Attack");
  EXPECT_TRUE(rabbit->MaskOn);
  EXPECT_EQ(rabbit->Exposure, 0);
  EXPECT_EQ(starts("sfxBitBoost"), 1);
  EXPECT_LE(manager->MicrogameTimer, 1.0);
  run_out();
  EXPECT_TRUE(manager->Result);
  EXPECT_FALSE(rt::instance_exists(rabbit_id));
}

TEST_F(OfficeStage, TheMonitorRaisedOnceItsLockHasPassedProtectsAndLoweringItAgainCanStillLose) {
  turn("oMicrogame_WitheredZibbet", 1);
  auto* rabbit = game<oMicrogame_WitheredZibbet>();
  // Level 1 suits this test: its limit of 75 frames outlasts the lock of one second, or 60 frames,
  // with about 15 to spare for raising the monitor. Level 2's limit of 60 would leave none.
  ASSERT_TRUE(h->run_until([&] { return rabbit->Mode == "Attack"; }, 60));
  use(game::slot::Monitor);
  EXPECT_FALSE(global::CamUp) << "locked for its first second";
  EXPECT_FALSE(rabbit->MaskOn);
  ASSERT_TRUE(h->run_until([&] { return global::Tools.Camera <= 0; }, 70));
  use(game::slot::Monitor);
  ASSERT_TRUE(global::CamUp);
  EXPECT_TRUE(rabbit->MaskOn);
  EXPECT_LE(rabbit->Exposure, rabbit->ExposureLimit);
  const double stare = cam()->StareFrames;
  h->run(5);
  EXPECT_EQ(cam()->StareFrames, stare) << "held against the controller's fade while the monitor is up";
  use(game::slot::Monitor);
  h->run(3);
  EXPECT_LT(cam()->StareFrames, stare) << "fading with the monitor down";
  // Unprotected again, the exposure counts on from where it was and still kills past the limit.
  run_out();
  EXPECT_FALSE(manager->Result);
  EXPECT_EQ(global::Jumpscare, anim::WitheredZibbet);
}

// ---- SHOCK! ----

class Shock : public OfficeStage {
 public:
  // Both are set by hunt. The pointer is good while the dog exists; a test that waits for it to go
  // asks through the id.
  oMicrogame_Rufflin* dog = nullptr;
  rt::InstanceId dog_id = rt::noone;
  // Sounds are cleared before the turn rather than after it, so that the dog's cue at the start is
  // counted. One frame has run when this returns.
  void hunt(int level) {
    clear_sounds();
    turn("oMicrogame_Rufflin", level);
    dog = game<oMicrogame_Rufflin>();
    dog_id = dog->id();
    ASSERT_NE(dog, nullptr);
    h->run(1);
  }
  void show(int n) {
    // Relies on the camera slots following one another in order: camera 6 is Cam1 + 5.
    use(game::slot::Cam1 + n - 1);
    ASSERT_EQ(global::Cam, n);
  }
  void press_shock() {
    for (game::oCamButtonSpecial* b : rt::instances_of<game::oCamButtonSpecial>())
      if (b->Text == game::special_button::kControlledShock) {
        // The button's x includes the monitor's width, which is taken off to get a GUI point; half
        // the button's size then aims at its middle.
        click(b->x - game::kMonitorWidth + game::kSpecialButtonWidth / 2.0,
              b->y + game::kSpecialButtonHeight / 2.0);
        return;
      }
    ADD_FAILURE() << "no shock button";
  }
  std::set<int> buttons() {
    std::set<int> out;
    for (game::oCamButton* b : rt::instances_of<game::oCamButton>()) out.insert(b->CamNumber);
    return out;
  }
};

TEST_F(Shock, EachLevelKeepsItsCamerasOnTheMapWithTheDogOnOneAndTheMonitorUp) {
  struct Case {
    int level;
    std::set<int> cameras;
  } cases[] = {{0, {1, 3, 6}}, {1, {1, 3, 4, 5, 6}}, {2, {1, 2, 3, 4, 5, 6, 7, 8}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.level);
    SetUp();
    // Gathers the dog's cameras over ten rounds. At level 0, with three cameras equally likely,
    // the same one every time would come about once in 19683 (3 / 3^10).
    std::set<int> dens;
    for (int round = 0; round < 10; ++round) {
      hunt(c.level);
      EXPECT_FALSE(global::MicrogameWin);
      EXPECT_EQ(buttons(), c.cameras);
      EXPECT_TRUE(c.cameras.count(dog->CurrentCam));
      dens.insert(dog->CurrentCam);
      EXPECT_TRUE(global::CamUp);
      EXPECT_TRUE(dog->Active);
      EXPECT_EQ(starts("sfxRufflinCue"), 1);
      end_turn();
    }
    EXPECT_GT(dens.size(), 1u);
  }
}

TEST_F(Shock, ASwitchToTheDogsCameraBarksAtTwoAndAHalfAndAFarOneSofter) {
  hunt(2);
  // The dog is placed by hand, and camera 1 is shown first, so that going to 6 is a real switch
  // wherever the monitor started.
  dog->CurrentCam = 6;
  show(1);
  clear_sounds();
  show(6);
  EXPECT_EQ(starts("sfxBark"), 1);
  EXPECT_EQ(game::oRufflin::bark_gain(
                std::hypot(dog->CurrentCamX - dog->ClickedCamX, dog->CurrentCamY - dog->ClickedCamY)),
            2.5);
  show(1);
  // The trace was not cleared after the first bark, so the count is a total: one for each switch.
  EXPECT_EQ(starts("sfxBark"), 2);
  EXPECT_LT(game::oRufflin::bark_gain(
                std::hypot(dog->CurrentCamX - dog->ClickedCamX, dog->CurrentCamY - dog->ClickedCamY)),
            2.5);
}

TEST_F(Shock, AShockOnAWrongCameraFailsWithTheErrorSoundAndOnTheDogsWinsTheTurn) {
  hunt(2);
  dog->CurrentCam = 6;
  show(2);
  clear_sounds();
  press_shock();
  EXPECT_EQ(starts("sfxError"), 1);
  EXPECT_EQ(starts("sfxRufflinDie"), 0);
  EXPECT_EQ(dog->ShockTimer, 0);
  EXPECT_FALSE(global::MicrogameWin);
  // A miss leaves the clock running: the turn is not cut to its last second, as the win below cuts
  // it.
  EXPECT_GT(manager->MicrogameTimer, 2);

  show(6);
  clear_sounds();
  press_shock();
  EXPECT_EQ(starts("sfxClick"), 1);
  EXPECT_EQ(starts("sfxRufflinDie"), 1);
  EXPECT_EQ(starts("sfxZap"), 1);
  EXPECT_GT(dog->ShockTimer, 2.9);
  EXPECT_TRUE(global::MicrogameWin);
  EXPECT_FALSE(dog->Active);
  EXPECT_LE(manager->MicrogameTimer, 1.0);
  EXPECT_GT(game::monitor()->ZapAlpha, -1e-9);
  run_out();
  EXPECT_TRUE(manager->Result);
  EXPECT_FALSE(cam()->Freeze) << "no attack after the win";
}

TEST_F(Shock, LeftAloneTheDogAttacksAtOneSecondLeft) {
  hunt(0);
  // Kept to show that the jumpscare was not already the dog's, which would make the check after
  // the attack prove nothing.
  const int before = global::Jumpscare;
  const int deaths = global::DeathRecord[anim::Rufflin];
  ASSERT_TRUE(h->run_until([&] { return !rt::instance_exists(dog_id); }, 400));
  EXPECT_LE(manager->MicrogameTimer, 1.0 + 1e-9);
  // A frame takes 1/60 second, so the attack must fall within two frames of the clock reaching 1,
  // between 0.967 and 1.
  EXPECT_GT(manager->MicrogameTimer, 1.0 - 2.0 / 60);
  EXPECT_EQ(global::Jumpscare, anim::Rufflin);
  EXPECT_NE(before, anim::Rufflin);
  EXPECT_EQ(global::DeathRecord[anim::Rufflin], deaths + 1);
  run_out();
  EXPECT_FALSE(manager->Result);
}

// ---- SCARE AWAY! ----

class ScareAway : public OfficeStage {
 public:
  // The pointer's wall point held where the test puts it.
  game::o3DMouse* pointer() {
    rt::instance_destroy_all<game::o3DMouseCalculator>();
    return rt::instance_first<game::o3DMouse>();
  }
};

TEST_F(ScareAway, SixMinionsAlwaysFindFreeSlotsOfTheNine) {
  for (int round = 0; round < 8; ++round) {
    SCOPED_TRACE(round);
    turn("oMicrogame_Nubbets", 2);
    auto* summoner = game<oMicrogame_Nubbets>();
    // Check is the mode reached once the minions are out, so the slots are complete when they are
    // read.
    ASSERT_TRUE(h->run_until([&] { return summoner->Mode == "Check"; }, 120));
    std::set<int> slots;
    for (game::oNubbet* n : rt::instances_of<game::oNubbet>()) {
      slots.insert(n->SlotID);
      const auto& at = game::nubbet_slots()[static_cast<size_t>(n->SlotID)];
      EXPECT_EQ(n->x, at[0]);
      EXPECT_EQ(n->y, at[1]);
      EXPECT_EQ(n->image_angle, at[2]);
      EXPECT_GT(n->TimeToKill, 8);
    }
    EXPECT_EQ(slots.size(), 6u);
    EXPECT_EQ(std::count(summoner->Taken.begin(), summoner->Taken.end(), true), 6);
    end_turn();
    // end_turn removes the summoner and the manager but not the minions, which would otherwise be
    // found among the next round's.
    rt::instance_destroy_all<game::oNubbet>();
    h->run(1);
  }
}

TEST_F(ScareAway, LightingEveryMinionWinsAndOneLeftStrikesAtOneSecondLeftUncounted) {
  for (bool light : {true, false}) {
    SCOPED_TRACE(light);
    SetUp();
    game::o3DMouse* mouse = pointer();
    ASSERT_NE(mouse, nullptr);
    turn("oMicrogame_Nubbets", 0);
    auto* summoner = game<oMicrogame_Nubbets>();
    const rt::InstanceId summoner_id = summoner->id();
    ASSERT_TRUE(h->run_until([&] { return summoner->Mode == "Check"; }, 60));
    game::oNubbet* n = rt::instance_first<game::oNubbet>();
    ASSERT_NE(n, nullptr);
    h->run(2);
    // The pointer is put on the head in both cases, so the flashlight is the only difference:
    // pointing alone must not light the minion.
    mouse->x = n->HeadX;
    mouse->y = n->HeadY;
    if (light) h->press(game::setting(game::settings_page::kKeys, game::slot::Flashlight));
    const int deaths = global::DeathRecord[anim::NightmareTobbin];
    clear_sounds();
    h->run(3);
    if (light) {
      EXPECT_TRUE(n->Flashed);
      EXPECT_FALSE(rt::instance_exists(summoner_id));
      EXPECT_TRUE(global::MicrogameWin);
      EXPECT_EQ(starts("sfxBitBoost"), 1);
      EXPECT_LE(manager->MicrogameTimer, 1.0);
      h->release(game::setting(game::settings_page::kKeys, game::slot::Flashlight));
      run_out();
      EXPECT_TRUE(manager->Result);
    } else {
      EXPECT_FALSE(n->Flashed);
      ASSERT_TRUE(h->run_until([&] { return !rt::instance_exists(summoner_id); }, 300));
      EXPECT_LE(manager->MicrogameTimer, 1.0 + 1e-9);
      EXPECT_EQ(global::Jumpscare, anim::NightmareTobbin);
      EXPECT_EQ(global::DeathRecord[anim::NightmareTobbin], deaths) << "not counted";
      run_out();
      EXPECT_FALSE(manager->Result);
    }
  }
}

}  // namespace
}  // namespace minitest
