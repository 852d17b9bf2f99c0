// The six crawlers' own ways: their parameters from the table, BB's kill chance and flashlight lock, JJ's
// hold on the doors (none under the laser doors), Mr. Gorrum's ramble and its answer to the Death Coin,
// Withered Vimsy's rare line once per save, Sinnet's walk away from the lure and its disregard of the
// mask, level 21 of the three that come inside, and the bodies they show there.
#include <algorithm>
#include <cmath>

#include "foundation/run_ids.h"
#include "foundation/save_data.h"
#include "foundation/sound_helpers.h"
#include "office/night/office_actions.h"
#include "office/props/doors.h"
#include "roster/vents/vents_fixture.h"
#include "runtime/assets.h"
#include "runtime/gfx/shader.h"
#include "runtime/gfx/sprites.h"
#include "runtime/gfx/vertex.h"
#include "runtime/math.h"
#include "runtime/world.h"

namespace venttest {
namespace {

const rt::SpriteRef sJJOffice{"sJJOffice"};

class Children : public VentNight {};

TEST_F(Children, EachCrawlerTakesItsParametersFromTheTable) {
  struct Case {
    int id;
    double lure, move, heater;
    size_t enter, leave, glasses;
  };
  const Case cases[] = {
      {anim::ToyZibbet, 0.75, 1.15, 1, 3, 3, 2},
      {anim::WitheredVimsy, 0.25, 0.8, 0.75, 3, 3, 1},
      {anim::BB, 0, 0.5, 1, 3, 3, 1},
      {anim::JJ, 1, 0.5, 0, 2, 2, 2},
      {anim::MrGorrum, 0.5, 1, 1, 1, 1, 0},
      {anim::Sinnet, 1, 1, 1, 1, 1, 0},
  };
  begin(anim::BB, 0);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id);
    game::VentCrawler* v = nullptr;
    for (game::VentCrawler* each : game::vent_crawlers())
      if (each->ID == c.id) v = each;
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(v->LureChance, c.lure);
    EXPECT_EQ(v->MoveSpeed, c.move);
    EXPECT_EQ(v->HeaterSpeed, c.heater);
    EXPECT_EQ(v->EnterSound.size(), c.enter);
    EXPECT_EQ(v->LeaveSound.size(), c.leave);
    EXPECT_EQ(v->GlassesLines.size(), c.glasses);
    for (const auto* list : {&v->EnterSound, &v->LeaveSound, &v->GlassesLines})
      for (const std::string& clip : *list)
        EXPECT_GE(rt::audio_get_index(clip), 0) << clip << " is in a manifest";
  }
  // Sinnet starts on the far row, in one of the three middle columns.
  auto* s = first<oSinnet>();
  EXPECT_EQ(s->VentY, -1);
  EXPECT_LE(std::abs(s->VentX), 1);
}

TEST_F(Children, BBKillsByTheNightSquaredInPercentAlwaysOnDifficulty3OrWhenNothingElseCould) {
  struct Case {
    const char* name;
    game::NightValue night;
    int difficulty;
    bool others;    // a lethal animatronic takes part
    int low, high;  // kills out of 4000 draws
  };
  const Case cases[] = {
      {"night 5: one in four", game::NightValue(5), 1, true, 880, 1120},
      {"night 2: 4 in 100", game::NightValue(2), 1, true, 110, 210},
      {"a custom night: 1 in 100", game::NightValue::Custom(), 1, true, 15, 70},
      {"difficulty 3", game::NightValue(1), game::difficulty::kLunatic, true, 4000, 4000},
      {"nothing else could kill", game::NightValue::Custom(), 1, false, 4000, 4000},
  };
  begin(anim::BB, 5);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    global::Night = c.night;
    global::Difficulty = c.difficulty;
    global::AILevels[anim::ToyZibbet] = c.others ? 3 : 0;
    rt::rng::seed(7);
    int kills = 0;
    for (int i = 0; i < 4000; ++i) kills += oBB::kills_now();
    EXPECT_GE(kills, c.low);
    EXPECT_LE(kills, c.high);
  }
}

TEST_F(Children, BBInsideKeepsTheFlashlightOffForHalfAMinuteThenLaughsAndGoesBack) {
  // With Toy Zibbet taking part BB kills one time in a hundred on a custom night; this seed's roll spares.
  rostertest::NightSetup s;
  s.levels = {{anim::BB, 10}, {anim::ToyZibbet, 1}};
  s.seed = 3;
  start(s);
  auto* bb = in_office_vent<oBB>(1);
  const double tokens = global::Tokens;
  rt::audio::clear_trace();
  run(1);
  bb->Frame = 1e6;
  run(1);
  ASSERT_TRUE(attacks().empty()) << "this seed's roll spares the guard";
  ASSERT_EQ(bb->Mode, "InOffice");
  EXPECT_EQ(started("voc_BB_Laugh3"), 1);
  for (int f = 0; f < 1798; ++f) {
    run(1);
    ASSERT_GT(global::Tools.Flashlight, 0) << "frame " << f;
  }
  EXPECT_EQ(bb->Mode, "InOffice");
  run(2);
  EXPECT_EQ(bb->Mode, "Vents");
  EXPECT_EQ(bb->VentY, -1);
  EXPECT_EQ(started("voc_BB_Laugh2"), 1);
  EXPECT_EQ(global::Tokens, tokens) << "leaving on its own pays nothing";
  run(2);
  EXPECT_EQ(global::Tools.Flashlight, 0);
}

TEST_F(Children, JJInsideHoldsBothDoorsOpenButNotUnderTheLaserDoors) {
  for (bool lasers : {false, true}) {
    SCOPED_TRACE(lasers ? "laser doors" : "plain doors");
    begin(anim::JJ, 20);
    auto* jj = in_office_vent<oJJ>(-1);
    run(1);
    jj->Frame = 1e6;
    run(1);
    ASSERT_EQ(jj->Mode, "InOffice") << "JJ never attacks";
    ASSERT_TRUE(attacks().empty());
    if (lasers) rt::instance_create_layer<game::oLaserDoor>(832, 742, "OnWall");
    for (int f = 0; f < 120; ++f) {
      global::Doors = {1, 1};
      run(1);
      if (lasers) {
        ASSERT_EQ(global::Doors, (std::array<int, 2>{1, 1}));
        ASSERT_EQ(global::Tools.Doors, (std::array<double, 2>{0, 0}));
      } else {
        ASSERT_EQ(global::Doors, (std::array<int, 2>{0, 0})) << "frame " << f;
        ASSERT_GT(global::Tools.Doors[0] + global::Tools.Doors[1], 0);
      }
    }
  }
}

TEST_F(Children, ADeathCoinOnTheRamblingMrGorrumPausesTheRambleForItsJokeThenItGoesOn) {
  begin(anim::MrGorrum, 10);
  auto* g = in_office_vent<oMrGorrum>(1);
  run(1);
  g->Frame = 1e6;
  rt::audio::clear_trace();
  run(1);
  ASSERT_EQ(g->Mode, "InOffice");
  ASSERT_GE(g->GorrumSound, 0);
  EXPECT_TRUE(rt::audio_is_playing(g->GorrumSound));
  const rt::SoundId ramble = g->GorrumSound;
  std::vector<rt::audio::TraceRecord> t = rt::audio::trace();
  auto start = std::find_if(t.begin(), t.end(), [&](const auto& r) { return r.handle == ramble; });
  ASSERT_NE(start, t.end());
  EXPECT_EQ(start->name.rfind("voc_MrGorrum_Ramble_", 0), 0u);
  EXPECT_EQ(start->bus, global::AudioBusSPECIAL2) << "its own special bus";
  run(120);
  const double at = rt::audio_sound_get_track_position(ramble);

  g->answer_death_coin();
  run(1);
  EXPECT_EQ(g->Funny, 2);
  EXPECT_TRUE(rt::audio_is_paused(ramble));
  EXPECT_EQ(rt::audio_sound_get_gain(ramble), 0);
  EXPECT_EQ(started("voc_MrGorrum_FakeDeathcoin"), 1);
  run(60);
  EXPECT_EQ(g->Mode, "InOffice") << "the coin does not remove it";
  EXPECT_NEAR(rt::audio_sound_get_track_position(ramble), at + 1.0 / 60, 0.02) << "paused for the joke";
  // The joke over, the ramble goes on and fades back in over a second.
  ASSERT_TRUE(h->run_until([&] { return g->Funny == 0; }, 600));
  EXPECT_FALSE(rt::audio_is_paused(ramble));
  run(30);
  const double gain = rt::audio_sound_get_gain(ramble);
  EXPECT_GT(gain, 0.3);
  EXPECT_LT(gain, 0.7);
  run(40);
  EXPECT_NEAR(rt::audio_sound_get_gain(ramble), 1, 1e-6);
  // The ramble's end sends it back into the vents.
  ASSERT_TRUE(h->run_until([&] { return g->Mode == "Vents"; }, 60 * 60));
  EXPECT_EQ(g->VentY, -1);
  EXPECT_TRUE(attacks().empty());
}

TEST_F(Children, AtLevel21TheThreeVisitorsStayInsideDoingWhatTheyDoThere) {
  begin(anim::BB, 21);
  global::AILevels[anim::JJ] = 21;
  global::AILevels[anim::MrGorrum] = 21;
  rt::audio::clear_trace();
  for (int f = 0; f < 2400; ++f) {
    global::Doors = {1, 0};
    run(1);
    ASSERT_EQ(first<oBB>()->Mode, "InOffice");
    ASSERT_EQ(first<oJJ>()->Mode, "InOffice");
    ASSERT_EQ(first<oMrGorrum>()->Mode, "InOffice");
    ASSERT_GT(global::Tools.Flashlight, 0) << "BB keeps the flashlight off";
    ASSERT_EQ(global::Doors[0], 0) << "JJ keeps the doors open";
  }
  EXPECT_EQ(first<oMrGorrum>()->GorrumSound, -1) << "no ramble at level 21";
  for (const rt::audio::TraceRecord& r : rt::audio::trace())
    EXPECT_EQ(r.name.find("Ramble"), std::string::npos);
  EXPECT_TRUE(attacks().empty());
}

TEST_F(Children, WitheredVimsySaysItsRareLineAtMostOncePerSave) {
  global::UnlockFlags.clear();
  begin(anim::WitheredVimsy, 1, 5);
  auto* v = in_office_vent<oWitheredVimsy>(-1);
  const std::vector<std::string> plain_clips = {
      "voc_WitheredVimsy_InHereSomewhere", "voc_WitheredVimsy_NeedAHug", "voc_WitheredVimsy_SqueezePastHere"};
  int entries = 0, rare = 0, plain = 0;
  // 4000 entries, before the night's power runs out.
  for (int f = 0; f < 4000; ++f) {
    if (f % 100 == 0) rt::audio::clear_trace();  // the trace keeps only the latest few thousand
    v->Frame = 1;                                // an entry every frame
    run(1);
    ++entries;
    if (f % 100 == 99) {
      rare += started("voc_WitheredVimsy_BigButt");
      for (const std::string& clip : plain_clips) plain += started(clip);
    }
  }
  EXPECT_EQ(rare, 1);
  EXPECT_EQ(std::count(global::UnlockFlags.begin(), global::UnlockFlags.end(), "BigButtFlag"), 1);
  EXPECT_EQ(plain, entries - 1) << "every other entry says one of its usual lines";
}

TEST(SinnetStep, WalksAwayFromTheLureNeverOntoItAndIntoTheOfficeFromAnOfficeVentsMouth) {
  struct Case {
    int vx, vy, lure_x, lure_y;
    game::VentStep want;
  };
  const game::VentStep right{1, 0}, left{-1, 0}, up{0, -1}, down{0, 1};
  const Case cases[] = {
      // From the mouth of an office vent it always drops in, the lure anywhere but on its own cell.
      {1, 1, 0, 1, down},
      {1, 1, 1, 0, down},
      {1, 1, 2, 1, down},
      {-1, 1, -99, 99, down},
      // Else the move that ends farthest from the lure; right first, then left, then down.
      {0, 1, -2, 1, right},    // right 3, left 1; no way down from the middle of row 1
      {0, 1, 2, 1, left},      // left 3 beats right 1
      {0, 1, 0, 0, left},      // a tie in the middle column goes left
      {1, -1, 1, 0, left},     // and right of it; down is the lure
      {-1, -1, -1, 0, right},  // left of the middle a tie stays right
      {0, -1, 1, -1, down},    // right is the lure; down's 1.41 + 1 beats left's 2
      {-2, -1, -1, 1, right},  // on an outer column down gets no more: its 1.41 loses to right's 2
      {-2, 1, -2, 0, right},   // no way down from column -2
      {2, 1, 1, 1, up},        // left is the lure, right off the grid, no way down: up
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "(" << c.vx << ", " << c.vy << ") lure (" << c.lure_x << ", "
                                    << c.lure_y << ")");
    EXPECT_EQ(game::sinnet_step(c.vx, c.vy, c.lure_x, c.lure_y), c.want);
  }
}

TEST_F(Children, SinnetIgnoresTheMaskAndAttacksFromItsOfficeVent) {
  begin(anim::Sinnet, 20, 1, {{1, kMaskSlot, rostertest::ToolStep::Tap}});
  auto* s = in_office_vent<oSinnet>(1);
  run(400 + 60);
  ASSERT_EQ(attacks().size(), 1u);
  EXPECT_EQ(attacks()[0].id, anim::Sinnet);
  EXPECT_EQ(attacks()[0].side, 1);
  (void)s;
}

TEST_F(Children, SinnetMovesAtOnceOffTheLureAndIsNeverCaughtByIt) {
  begin(anim::Sinnet, 1);
  auto* s = in_vents<oSinnet>(0, 0);
  lure_at(0, 0);
  run(2);
  EXPECT_NE(std::pair(s->VentX, s->VentY), std::pair(0, 0)) << "off the lure without waiting its turn";
  for (int move = 0; move < 30 && s->Mode == "Vents"; ++move) {
    force_move(s);
    EXPECT_NE(std::pair(s->VentX, s->VentY), std::pair(0, 0));
  }
}

TEST(OfficeBody, AnUprightSquareBesideTheGuardRisingAndSinkingByItsOffset) {
  const game::OfficeBody bb{-55, 64, nullptr};
  std::array<game::BodyCorner, 4> c = game::office_body_corners(bb, 1000, 2000, 100);
  const double a = -55 * rt::kPi / 180;
  const double mx = 1000 + 128 * std::sin(a), my = 2000 - 128 * std::cos(a);
  // The picture's left edge (u 0) as the guard sees it lies along +(cos A, sin A) on the plan.
  EXPECT_NEAR(c[0].x, mx + 64 * std::cos(a), 1e-9);
  EXPECT_NEAR(c[0].y, my + 64 * std::sin(a), 1e-9);
  EXPECT_NEAR(c[3].x, mx - 64 * std::cos(a), 1e-9);
  EXPECT_NEAR(c[3].y, my - 64 * std::sin(a), 1e-9);
  EXPECT_EQ(std::tuple(c[0].z, c[0].u, c[0].v), std::tuple(284.0, 0.0, 0.0)) << "top of the left edge";
  EXPECT_EQ(std::tuple(c[1].z, c[1].u, c[1].v), std::tuple(28.0, 0.0, 1.0));
  EXPECT_EQ(std::tuple(c[2].z, c[2].u, c[2].v), std::tuple(284.0, 1.0, 0.0));
  EXPECT_EQ(std::tuple(c[3].z, c[3].u, c[3].v), std::tuple(28.0, 1.0, 1.0));
  // Inside it rises an eighth of the way each draw; outside it drops faster and faster, to 512 at most.
  EXPECT_EQ(game::next_body_offset(512, true), 448);
  EXPECT_EQ(game::next_body_offset(0, false), 0.25);
  EXPECT_EQ(game::next_body_offset(3, false), 4);
  EXPECT_EQ(game::next_body_offset(500, false), 512);
}

TEST_F(Children, JJInsideDrawsOneSquareOfItsPictureAWhileItRisesIntoView) {
  begin(anim::JJ, 20);
  auto* jj = in_office_vent<oJJ>(1);
  run(1);
  jj->Frame = 1e6;
  run(1);
  ASSERT_EQ(jj->Mode, "InOffice");
  rt::gfx::record_submits(true);
  run(60);
  EXPECT_LT(jj->YOffset, 1) << "risen into view";
  rt::gfx::clear_recorded_submits();
  run(1);
  const rt::Texture tex = rt::sprite_get_texture(sJJOffice, 0);
  int bodies = 0;
  for (const rt::gfx::SubmitRecord& s : rt::gfx::recorded_submits())
    if (s.tex == tex) {
      ++bodies;
      EXPECT_EQ(s.kind, rt::pr_trianglelist);
      EXPECT_EQ(s.vertices.size(), 6u);
    }
  rt::gfx::record_submits(false);
  EXPECT_EQ(bodies, 1);
}

}  // namespace
}  // namespace venttest
