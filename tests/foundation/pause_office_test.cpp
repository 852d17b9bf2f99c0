// Pausing the office: what starts a pause and what does not, what keeps running, the sounds, the
// pictures, and the resume.
#include <fstream>

#include <nlohmann/json.hpp>

#include "foundation/input_slots.h"
#include "foundation/save_data.h"
#include "foundation/settings.h"
#include "freeroam/wipe/transition_minigame.h"
#include "office/night/night_controller.h"
#include "office/night/night_fixture.h"
#include "office/night/night_state.h"
#include "pause_support.h"
#include "roster/stage/tobbin.h"
#include "runtime/gfx/sprite_registry.h"

namespace {

using namespace pausetest;
using rt::audio::TraceKind;

// A host the night keeps deactivated until it is needed.
class oPauseTestHost : public rt::Instance {
  // Steps counts the step events this instance has received, so a test can tell a host that runs
  // from one that is only present.
  NG_OBJECT(oPauseTestHost, rt::Instance)
  int Steps = 0;
  NG_FIELDS(Steps)
  void on_step() override { ++Steps; }
};

// The sprites that exist, run-time pictures among them.
int live_sprites() {
  int n = 0;
  // Asks about each id below count() and adds the answer as 0 or 1, so a freed id inside that
  // range does not raise the total.
  for (int id = 0; id < rt::sprites::count(); ++id) n += rt::sprite_exists(id);
  return n;
}

// Reads the key from the settings, so the tests press whatever is bound to the slot.
int key(int slot) {
  return game::setting(game::settings_page::kKeys, slot);
}

class OfficePause : public InOffice {
 protected:
  // Raises the monitor and waits for it to be up.
  void raise_monitor() {
    h->tap(key(game::slot::Monitor));
    // Gives up after 120 frames, two seconds at 60 a second. ASSERT_TRUE returns from the function
    // it stands in, so this helper has to return void.
    ASSERT_TRUE(h->run_until([] { return global::CamUp; }, 120));
  }
  // Only meaningful while paused: the same key starts a pause when the office is running. The two
  // frames let the resume finish before the caller looks at the state.
  void resume_with_back() {
    h->tap(key(game::slot::Back));
    h->run(2);
  }
};

TEST_F(OfficePause, LosingFocusWithTheMonitorUpPausesAtOnceAndKeepsOnlyTheManagerTheButtonsAndTheMenu) {
  raise_monitor();
  // Counted before the focus goes, so the title menu that comes with the pause is not in it. The
  // sum below therefore adds 9 (controller, manager, seven buttons) and not 10.
  const int before = active_count();
  focus(false);
  h->run(1);
  ASSERT_TRUE(pauser()->Paused);
  EXPECT_EQ(running_types(), (std::vector<std::string>{"oPauser", "oSuperGameManager", "oTitleMenu",
                                                       "obj_mobile_button_down", "obj_mobile_button_left",
                                                       "obj_mobile_button_pause", "obj_mobile_button_right",
                                                       "obj_mobile_button_space", "obj_mobile_button_up"}));
  // All but the controller, the manager and the seven buttons in play (the office set and pause).
  EXPECT_EQ(static_cast<int>(pauser()->frozen().size()) + 9, before);
  // A frozen instance can't be found by its id, which is how these tests tell frozen from running.
  for (rt::InstanceId id : pauser()->frozen()) EXPECT_EQ(rt::World::get().find_by_id(id), nullptr);
  EXPECT_EQ(rt::instance_first<game::oCamera>(), nullptr);
  EXPECT_GE(pauser()->Screenshot, 0);
}

TEST_F(OfficePause, EverySoundPausesBeforeTheServoStartsAndResumesWhereItWas) {
  ASSERT_GT(rt::audio::playing_count(), 0) << "the night's ambience and music play";
  // Drops the records from the night's start, so the first sfxServo and the pauses found below
  // belong to this key press.
  rt::audio::clear_trace();
  h->tap(key(game::slot::Back));
  h->run(1);
  ASSERT_TRUE(pauser()->Paused);
  std::vector<rt::audio::TraceRecord> t = rt::audio::trace();
  auto servo = std::find_if(t.begin(), t.end(), [](auto& r) { return r.start && r.name == "sfxServo"; });
  ASSERT_NE(servo, t.end());
  EXPECT_EQ(servo->priority, 10);
  std::vector<rt::SoundId> paused;
  // Takes only the pauses recorded ahead of the servo; the handles are kept to follow the same
  // sounds through the pause and the resume.
  for (auto r = t.begin(); r != servo; ++r)
    if (r->kind == TraceKind::Pause) paused.push_back(r->handle);
  ASSERT_FALSE(paused.empty()) << "the pause comes before the servo";
  // A pause recorded after the servo's start could silence the servo itself, so there must be none
  // from there on.
  EXPECT_EQ(std::count_if(servo, t.end(), [](auto& r) { return r.kind == TraceKind::Pause; }), 0);

  std::vector<double> held;
  // Positions are read once the pause holds. After 90 more frames, 1.5 seconds, they must be
  // unchanged.
  for (rt::SoundId s : paused) held.push_back(rt::audio_sound_get_track_position(s));
  h->run(90);
  for (size_t i = 0; i < paused.size(); ++i) {
    EXPECT_TRUE(rt::audio_is_paused(paused[i]));
    EXPECT_DOUBLE_EQ(rt::audio_sound_get_track_position(paused[i]), held[i]) << rt::audio_get_name(paused[i]);
  }
  resume_with_back();
  ASSERT_FALSE(pauser()->Paused);
  for (size_t i = 0; i < paused.size(); ++i) {
    EXPECT_FALSE(rt::audio_is_paused(paused[i]));
    // Three frames (0.05 s) of tolerance cover what the track plays between the resume and this
    // reading.
    EXPECT_NEAR(rt::audio_sound_get_track_position(paused[i]), held[i], 3.0 / 60 + 1e-9)
        << "it goes on from where it stood";
  }
}

TEST_F(OfficePause, RegainedFocusDoesNotResumeButResumeDoesAndItsBackKeyDoesNotPauseAgain) {
  focus(false);
  h->run(1);
  focus(true);
  h->run(60);
  ASSERT_TRUE(pauser()->Paused) << "a second after the focus came back";
  ASSERT_NE(menu(), nullptr);
  resume_with_back();
  EXPECT_FALSE(pauser()->Paused);
  EXPECT_EQ(menu(), nullptr) << "the menu went with the resume";
  EXPECT_EQ(pauser()->Screenshot, -1);
  EXPECT_NE(rt::instance_first<game::oCamera>(), nullptr);
  // Half a second more, in which the Back press that closed the menu must not be taken as a new
  // request to pause.
  h->run(30);
  EXPECT_FALSE(pauser()->Paused);
}

TEST_F(OfficePause, ConfirmOnTheMenuResumesToo) {
  focus(false);
  h->run(1);
  focus(true);
  h->tap(key(game::slot::Confirm));
  h->run(2);
  EXPECT_FALSE(pauser()->Paused);
}

TEST_F(OfficePause, NothingPausesDuringAWipeTransition) {
  // The wipe has to exist before either trigger is given: both the Back key and the lost focus are
  // tried against it.
  auto* wipe = rt::instance_create_depth<game::oTransitionMinigame>(0, 0, 0);
  h->tap(key(game::slot::Back));
  focus(false);
  h->run(5);
  EXPECT_FALSE(pauser()->Paused);
  // The focus is not lost a second time here, so the pause must follow from the focus still being
  // away, not from the moment it went.
  rt::instance_destroy(wipe);
  h->run(1);
  EXPECT_TRUE(pauser()->Paused) << "the focus is still lost once the wipe is over";
}

TEST_F(OfficePause, AHundredPausesLeaveNoPicturesBehind) {
  // Baseline for the whole test, taken with the office running and Tobbin's pictures already made.
  const int sprites = live_sprites();
  // Tobbin's own copy of his camera pictures, which goes with the office as well.
  ASSERT_NE(rt::instance_first<game::oTobbin>(), nullptr);
  const int tobbin_pictures = rt::instance_first<game::oTobbin>()->SPRITE_Cameras;
  ASSERT_TRUE(rt::sprite_exists(tobbin_pictures));
  for (int i = 0; i < 100; ++i) {
    h->tap(key(game::slot::Back));
    h->run(2);
    ASSERT_TRUE(pauser()->Paused) << "pause " << i;
    resume_with_back();
    ASSERT_FALSE(pauser()->Paused) << "resume " << i;
  }
  EXPECT_EQ(live_sprites(), sprites);
  h->tap(key(game::slot::Back));
  h->run(2);
  // Left paused on purpose, so that the room change below happens with a screenshot still held.
  EXPECT_EQ(live_sprites(), sprites + 1) << "one picture while paused";
  h->goto_room("NightOpening");
  h->run(1);
  EXPECT_FALSE(rt::sprite_exists(tobbin_pictures));
  // From sprites + 1 two pictures go, the screenshot and Tobbin's copy, which leaves sprites - 1.
  EXPECT_EQ(live_sprites(), sprites - 1) << "the pause's picture freed when the room ends in a pause";
}

TEST_F(OfficePause, ThePlayAndRunClocksCountWhilePausedAndTheNightClockDoesNot) {
  h->tap(key(game::slot::Back));
  h->run(1);
  // Read after the pause has begun, so the 120 frames that follow are all paused ones: 120 / 60
  // gives the 2 seconds expected of both clocks.
  const double play = global::Playtime, run = global::RunTime, night = global::Timer;
  h->run(120);
  EXPECT_NEAR(global::Playtime - play, 2, 1e-9);
  EXPECT_NEAR(global::RunTime - run, 2, 1e-9);
  EXPECT_EQ(global::Timer, night);
}

TEST_F(OfficePause, AHostDeactivatedBeforeThePauseStaysSoAfterItWhileTheRestComesBack) {
  rt::register_type<oPauseTestHost>();
  auto* parked = rt::instance_create_depth<oPauseTestHost>(0, 0, 0);
  auto* running = rt::instance_create_depth<oPauseTestHost>(0, 0, 0);
  // The ids are kept because the hosts are looked up again by id after the pause; a lookup that
  // gives null means deactivated.
  const rt::InstanceId parked_id = parked->id(), running_id = running->id();
  // Parked before the Back key, so the pause finds one host already inactive and one active, and
  // the resume must bring back only the second.
  rt::instance_deactivate(parked);
  h->run(1);
  h->tap(key(game::slot::Back));
  h->run(2);
  ASSERT_TRUE(pauser()->Paused);
  EXPECT_EQ(rt::World::get().find_by_id(running_id), nullptr);
  resume_with_back();
  EXPECT_EQ(rt::World::get().find_by_id(parked_id), nullptr) << "the host stays parked";
  auto* back = static_cast<oPauseTestHost*>(rt::World::get().find_by_id(running_id));
  ASSERT_NE(back, nullptr);
  const int steps = back->Steps;
  // One frame must add exactly one step, which shows the host is really running again and not
  // merely findable.
  h->run(1);
  EXPECT_EQ(back->Steps, steps + 1);
}

TEST_F(OfficePause, TheMaskMufflerIsClearedByThePauseAndComesBackAfterIt) {
  h->tap(key(game::slot::Mask));
  // The muffler can only be seen to go if it is there first, so the mask must be down before the
  // pause.
  ASSERT_TRUE(h->run_until([] { return global::MaskDown != 0; }, 60));
  ASSERT_TRUE(rt::audio_bus_get_effect(rt::audio_bus_main, 0));
  h->tap(key(game::slot::Back));
  h->run(2);
  ASSERT_TRUE(pauser()->Paused);
  EXPECT_FALSE(rt::audio_bus_get_effect(rt::audio_bus_main, 0)) << "the menu is heard unmuffled";
  resume_with_back();
  // Compares with the camera's own Muffler, so any other effect in slot 0 would fail. The camera
  // is looked up only now because the pause freezes it.
  EXPECT_TRUE(rt::audio_bus_get_effect(rt::audio_bus_main, 0) ==
              rt::instance_first<game::oCamera>()->Muffler);
}

TEST_F(PauseTest, TheGameBinaryPausesOnALostFocusAndResumesOnlyThroughTheMenu) {
  struct Case {
    const char* script;
    bool paused;
  } cases[] = {
      {"20 focus lost\n", true},
      {"20 focus lost\n30 focus gained\n", true},
      {"20 focus lost\n30 focus gained\n40 tap Escape\n", false},
      {"20 tap Escape\n40 tap Escape\n", false},
  };
  for (const Case& c : cases) {
    // The temporary stream closes at the end of this statement, so the script is fully written
    // before the binary reads it; each case overwrites the last one's.
    std::ofstream(dir + "/input.txt") << c.script;
    nlohmann::json j = nighttest::run_binary(dir, "--frames 100 --room Office --input " + dir + "/input.txt",
                                             "oPauser.Paused,Playtime");
    ASSERT_TRUE(j.contains("oPauser.Paused")) << c.script << j.dump();
    EXPECT_EQ(j["oPauser.Paused"], c.paused) << c.script;
    // 100 frames are about 1.67 seconds. A play clock that stopped at the pause around frame 20
    // would end near 0.33, so this also shows it counting through the pause.
    EXPECT_GT(j["Playtime"].get<double>(), 1.6) << c.script;
  }
}

}  // namespace
