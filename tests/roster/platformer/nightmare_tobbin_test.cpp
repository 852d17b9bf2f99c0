// Nightmare Tobbin and his Nubbets on the platformer boss's night: the first Nubbet of a level, the
// waves and their pauses by level, the free-slot search, the scare by the flashlight, the timeouts that
// latch and the third that kills, and a Nubbet without him.
#include <algorithm>
#include <cmath>
#include <set>

#include "cast_host.h"
#include "named_ids.h"
#include "office/night/night_controller.h"
#include "office/view/office_box.h"
#include "roster/platformer/nubbet.h"
#include "runtime/gfx/sprite_registry.h"

namespace rostertest {
namespace {

using game::oFacehuggerNubbet;
using game::oNightmareTobbin;
using game::oNubbet;

class NightmareTobbin : public CastNight {
 protected:
  // The Nubbets made since the last call, in creation order.
  std::vector<oNubbet*> new_nubbets() {
    std::vector<oNubbet*> out;
    for (oNubbet* n : rt::instances_of<oNubbet>())
      if (seen_.insert(n->id()).second) out.push_back(n);
    return out;
  }
  // Runs frame by frame; each new Nubbet is recorded with its frame and, when asked, kept from timing out.
  struct Spawn {
    long frame;
    double time_to_kill;
  };
  std::vector<Spawn> run_recording(long frames, bool keep_out) {
    std::vector<Spawn> out;
    for (long k = 0; k < frames; ++k) {
      run(1);
      for (oNubbet* n : new_nubbets()) {
        // Its draw has counted the frame it was made in.
        out.push_back({frame(), n->TimeToKill + 1.0 / 60});
        if (keep_out) n->TimeToKill = 1e9;
      }
    }
    return out;
  }
  // A Nubbet lit at its head point with the flashlight held from the next frame on.
  void light_head_of(const oNubbet* n) { point_at(n->HeadX, n->HeadY); }

  std::set<rt::InstanceId> seen_;
};

TEST_F(NightmareTobbin, TheFirstNubbetOfLevelTwoComesEightSecondsInAloneAndLaterWavesHaveTheirSizeAndPause) {
  // By level: how long a Nubbet waits, the wave sizes, and the pause after a wave in seconds.
  struct Case {
    int difficulty;
    double waits;
    int fewest, most;
    double shortest, longest;
  } cases[] = {{3, 5, 3, 4, 8, 12}, {0, 8.75, 1, 2, 14, 21}};
  for (const Case& c : cases) {
    for (uint64_t seed : {1, 2, 3}) {
      SCOPED_TRACE(testing::Message() << "difficulty " << c.difficulty << " seed " << seed);
      h.reset();
      seen_.clear();
      boot(seed);
      start_boss_night(c.difficulty);
      run(30);
      start_level(2);
      const long level_start = frame();
      std::vector<Spawn> first = run_recording(480 + 2, true);
      ASSERT_EQ(first.size(), 1u) << "the first wave is one Nubbet";
      EXPECT_NEAR(first[0].frame - level_start, 480, 1) << "8 s after the level starts";
      EXPECT_NEAR(first[0].time_to_kill, c.waits, 1e-9);
      const long first_frame = first[0].frame;
      std::vector<Spawn> wave = run_recording(static_cast<long>(c.longest * 60) + 4 * 30 + 10, true);
      ASSERT_FALSE(wave.empty());
      const double pause = (wave[0].frame - first_frame) / 60.0;
      EXPECT_GE(pause, c.shortest - 1.0 / 60);
      EXPECT_LE(pause, c.longest + 1.0 / 60);
      // A wave is its Nubbets 0.25 to 0.5 s apart; the next wave comes after the long pause.
      size_t size = 1;
      while (size < wave.size() && wave[size].frame - wave[size - 1].frame <= 30) {
        EXPECT_GE(wave[size].frame - wave[size - 1].frame, 15);
        ++size;
      }
      EXPECT_GE(static_cast<int>(size), c.fewest);
      EXPECT_LE(static_cast<int>(size), c.most);
      for (const Spawn& s : wave) EXPECT_NEAR(s.time_to_kill, c.waits, 1e-9);
    }
  }
}

TEST_F(NightmareTobbin, WhileTheKidTalksTheCountdownStopsButANubbetOutKeepsItsTime) {
  start_boss_night();
  start_level(2);
  run(470);
  set_frozen(true);
  run(600);
  EXPECT_EQ(count<oNubbet>(), 0);
  set_frozen(false);
  run(11);
  ASSERT_EQ(count<oNubbet>(), 1);
  oNubbet* n = first<oNubbet>();
  set_frozen(true);
  const double left = n->TimeToKill;
  run(60);
  EXPECT_NEAR(n->TimeToKill, left - 1, 1e-9);
}

TEST_F(NightmareTobbin, WithAllNineSlotsTakenTheSpawnWaitsAndTakesTheFirstSlotThatFrees) {
  start_boss_night();
  start_level(2);
  oNightmareTobbin* t = tobbin();
  t->NubbetSlots.fill(true);
  run(600);
  EXPECT_EQ(count<oNubbet>(), 0);
  EXPECT_LE(t->NubbetCountdown, 0) << "it stays run out";
  EXPECT_EQ(t->NubbetsToSummon, 1);
  t->NubbetSlots[4] = false;
  run(1);
  ASSERT_EQ(count<oNubbet>(), 1);
  const oNubbet* n = first<oNubbet>();
  EXPECT_EQ(n->SlotID, 4);
  EXPECT_EQ(n->x, 1408);
  EXPECT_EQ(n->y, 752);
  EXPECT_EQ(n->image_angle, 15);
  EXPECT_TRUE(t->NubbetSlots[4]);
  EXPECT_EQ(t->NubbetsActive, 1);
}

TEST_F(NightmareTobbin, ANubbetSpringsOutToItsSlotAndIsScaredOnlyByTheLightNearItsHeadWithTheHandheldDown) {
  // Distance of the pointer from the head point, whether the handheld is up, and whether it is scared.
  struct Case {
    double distance;
    bool handheld_up;
    bool scared;
  } cases[] = {{0, false, true}, {79, false, true}, {81, false, false}, {0, true, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "distance " << c.distance << " handheld " << c.handheld_up);
    NightSetup s;
    h.reset();
    seen_.clear();
    // The fight has begun, so no opening call holds the handheld down.
    start_boss_night(3, [] { global::BossPhase = 1; });
    start_level(2);
    run(490);
    ASSERT_EQ(count<oNubbet>(), 1);
    oNubbet* n = first<oNubbet>();
    run(120);  // risen: the body rests near the slot point
    EXPECT_NEAR(n->HeightOffset, 0, 4);
    auto* body = static_cast<game::oOfficeSprite*>(rt::World::get().find_any_by_id(n->Body));
    ASSERT_NE(body, nullptr);
    EXPECT_NEAR(rt::point_distance(body->x, body->y, n->x, n->y), std::abs(n->HeightOffset), 1e-6);
    const double tobbin_slots_before = tobbin()->NubbetsActive;
    if (c.handheld_up) {
      h->tap(game::setting(game::settings_page::kKeys, game::slot::Monitor));
      run(1);
      ASSERT_TRUE(cam()->HandheldUp);
    }
    h->press(game::setting(game::settings_page::kKeys, game::slot::Flashlight));
    // The head jitters with its tilt, so the pointer follows it each frame.
    for (int k = 0; k < 3 && !n->Flashed; ++k) {
      point_at(n->HeadX + c.distance, n->HeadY);
      run(1);
    }
    EXPECT_EQ(n->Flashed, c.scared);
    EXPECT_EQ(tobbin()->NubbetsActive, tobbin_slots_before - (c.scared ? 1 : 0));
    EXPECT_EQ(tobbin()->NubbetSlots[static_cast<size_t>(n->SlotID)], !c.scared);
    h->release(game::setting(game::settings_page::kKeys, game::slot::Flashlight));
    if (c.scared) {
      run(120);
      EXPECT_EQ(count<oNubbet>(), 0) << "it dropped back and went";
      EXPECT_EQ(count<oFacehuggerNubbet>(), 0) << "a scared Nubbet does not latch";
    }
  }
}

TEST_F(NightmareTobbin, TwoTimeoutsLatchOverTheCornersAndTheThirdKillsHoweverFarApart) {
  start_boss_night();
  start_level(2);
  // The first Nubbet at 8 s waits 5 s, retreats and latches over the top right corner.
  run(480 + 300 + 60);
  ASSERT_EQ(count<oFacehuggerNubbet>(), 1);
  const oFacehuggerNubbet* f = first<oFacehuggerNubbet>();
  EXPECT_EQ(f->x, 720);
  EXPECT_EQ(f->y, -80);
  EXPECT_EQ(f->image_angle, 135);
  EXPECT_EQ(f->HeadSprite, 0);
  EXPECT_EQ(tobbin()->NubbetsActive, 0) << "a timed-out Nubbet frees its slot too";
  // Two minutes of the kid's talk between the timeouts.
  set_frozen(true);
  run(7200);
  EXPECT_TRUE(attacks().empty());
  set_frozen(false);
  // The next wave times out: the second latches over the top left corner with its own head, the third
  // is his attack.
  oNubbet* second = nullptr;
  int heads = -1;
  for (long k = 0; k < 1800 && attacks().empty(); ++k) {
    run(1);
    if (count<oFacehuggerNubbet>() == 1)
      for (oNubbet* n : rt::instances_of<oNubbet>())
        if (n->Flashed && n->HeightOffset > 200) second = n, heads = n->HeadSprite;
    if (count<oFacehuggerNubbet>() == 2 && second) {
      std::vector<oFacehuggerNubbet*> two = rt::instances_of<oFacehuggerNubbet>();
      EXPECT_EQ(two[1]->x, -80);
      EXPECT_EQ(two[1]->image_angle, -135);
      EXPECT_EQ(two[1]->HeadSprite, heads);
      second = nullptr;
    }
  }
  ASSERT_EQ(attacks().size(), 1u);
  EXPECT_EQ(attacks()[0].id, anim::NightmareTobbin);
  EXPECT_EQ(attacks()[0].side, 0);
  EXPECT_TRUE(died());
  // The attack removed him, and through him every Nubbet (the latching one too), overlay and part.
  run(2);
  EXPECT_EQ(count<oNightmareTobbin>(), 0);
  EXPECT_EQ(count<oNubbet>(), 0);
  EXPECT_EQ(count<oFacehuggerNubbet>(), 0);
  for (game::oOfficeSprite* p : rt::instances_of<game::oOfficeSprite>())
    EXPECT_EQ(rt::sprite_get_name(p->sprite_index).rfind("sNightmareTobbin", 0), std::string::npos);
}

TEST_F(NightmareTobbin, ANubbetWithoutHimTimesOutAndLatchesWithoutFreeingASlot) {
  NightSetup s;
  start(s);
  ASSERT_EQ(count<oNightmareTobbin>(), 0) << "an ordinary night has no cast";
  auto* n = rt::instance_create_layer<oNubbet>(1408, 752, "Room");
  n->image_angle = 15;
  n->TimeToKill = 1;
  run(60 + 60);
  EXPECT_EQ(count<oNubbet>(), 0);
  EXPECT_EQ(count<oFacehuggerNubbet>(), 1);
  EXPECT_TRUE(attacks().empty());
}

}  // namespace
}  // namespace rostertest
