// The child figures, the vanish zones and the bear poster's gag through the frame loop: where a figure may
// appear, the look that empties the room, the 160-unit rule, the billboard and its blinking, and the
// screamer's 15 frames and its cut scream.
#include <cmath>
#include <string>
#include <vector>

#include "foundation/block_script.h"
#include "foundation/save_data.h"
#include "freeroam/figures/disappear_zone.h"
#include "freeroam/figures/disappearing_figure.h"
#include "freeroam/figures/klonkle_jumpscare.h"
#include "freeroam/interaction/reticle.h"
#include "freeroam/maze/maze_fixture.h"
#include "runtime/audio/audio.h"
#include "runtime/gfx/sprite_registry.h"
#include "runtime/room.h"

namespace mazetest {

namespace {

using game::oDisappearZone;
using game::oInteraction_Disappearing;
using game::oKlonkleJumpscare;

class Figures : public MazeTest {
 protected:
  void SetUp() override {
    MazeTest::SetUp();
    rt::register_type<game::oCamera3DMaze_Cursor>();
    on_ultimate_route(true);
  }
  // Night 3 with both the mask and the scrap of every location so far, or with none of them.
  static void on_ultimate_route(bool yes) {
    global::Night = 3;
    global::SalvagedMasks.assign(5, yes);
    global::SalvagedScraps.assign(5, yes);
  }
  static int kids_texture() { return rt::sprite_find("sMaze_Kids"); }
  // Enters a location room of that name holding one figure and a guard far from it.
  void enter_location(const std::string& name) {
    rt::RoomDef def;
    def.name = name;
    def.width = def.height = 2000;
    def.defined = true;
    rt::PlacedInstance figure;
    figure.type = "oInteraction_Disappearing";
    figure.x = figure.y = 100;
    def.instances.push_back(figure);
    rt::PlacedInstance guard;
    guard.type = "oCamera3DMaze";
    guard.x = guard.y = 1500;
    def.instances.push_back(guard);
    rt::rooms::define(def);
    h.goto_room(name);
    on_ultimate_route(true);  // the guard's creation starts a visit
  }
};

TEST_F(Figures, AFigureAppearsOnlyOnTheUltimateRouteAndNeverInTheFirstLocation) {
  struct Case {
    const char* room;
    bool ultimate;
    bool appears;
  };
  const Case cases[] = {{"MinigameMaze_1", true, false}, {"MinigameMaze_2", true, true},
                        {"MinigameMaze_2", false, false}, {"MinigameMaze_4", true, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.room << (c.ultimate ? " on the route" : " off it"));
    enter_location(c.room);
    on_ultimate_route(c.ultimate);
    h.run(30);
    auto* f = rt::instance_first<oInteraction_Disappearing>();
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->CanAppear, c.appears);
    if (c.appears) {
      on_ultimate_route(false);
      h.run(2);
      EXPECT_TRUE(f->CanAppear) << "it never turns false again";
    }
  }
}

TEST_F(Figures, ALookAlongAZoneWithinFortyFourDegreesVanishesEveryVisibleFigureAndFortyFiveNothing) {
  struct Case {
    double zone_angle, look;
    bool on_zone;
    bool vanish;
  };
  const Case cases[] = {
      {90, 90, true, true},   {90, 134, true, true},  {90, 46, true, true},   {90, 135, true, false},
      {90, 45, true, false},  {90, 270, true, false}, {10, 326, true, true},  {10, 325, true, false},
      {350, 34, true, true},  {90, 90, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "zone " << c.zone_angle << ", look " << c.look);
    rt::instance_destroy_all<oInteraction_Disappearing>();
    rt::instance_destroy_all<oDisappearZone>();
    rt::instance_destroy_all<game::oCamera3DMaze_Cursor>();
    // Two figures far apart and far from the zone: one zone empties the room.
    std::vector<oInteraction_Disappearing*> shown;
    for (double at : {600.0, 1200.0}) {
      shown.push_back(place<oInteraction_Disappearing>(at, at, 1, 1, 0, [](auto* f) { f->CanAppear = true; }));
    }
    auto* hidden = place<oInteraction_Disappearing>(900, 100);
    place<oDisappearZone>(100, 100, 2, 2, c.zone_angle);  // 64 units square
    // No guard here: the reticle stays where it is put, its angle the look less 90.
    auto* reticle = rt::instance_create_depth<game::oCamera3DMaze_Cursor>(c.on_zone ? 120 : 160, 80, 0);
    reticle->image_angle = c.look - 90;
    h.run(1);
    for (auto* f : shown) EXPECT_EQ(f->Disappearing, c.vanish);
    EXPECT_FALSE(hidden->Disappearing) << "a figure that cannot appear is left alone";
  }
}

TEST_F(Figures, WithinOneHundredSixtyUnitsOfTheGuardEvenAHiddenFigureVanishesAndGoes) {
  struct Case {
    double distance;
    bool vanishes;
  };
  on_ultimate_route(false);
  for (const Case& c : {Case{159.9, true}, Case{160, false}, Case{400, false}}) {
    SCOPED_TRACE(c.distance);
    rt::instance_destroy_all<oInteraction_Disappearing>();
    guard_at(500, 500);
    auto* f = place<oInteraction_Disappearing>(500 + c.distance * 0.6, 500 - c.distance * 0.8);
    const rt::InstanceId id = f->id();
    h.run(1);
    EXPECT_FALSE(f->CanAppear);
    EXPECT_EQ(f->Disappearing, c.vanishes);
    h.run(30);
    EXPECT_EQ(rt::instance_exists(id), !c.vanishes);
  }
}

TEST_F(Figures, AVanishingFigureShowsFifteenFramesThenBlinksTwoOffTwoOnAndIsGoneAtThirty) {
  guard_at(1500, 1500);
  auto* f = place<oInteraction_Disappearing>(100, 100, 1, 1, 0, [](auto* g) {
    g->CanAppear = true;
    g->Disappearing = true;
  });
  const rt::InstanceId id = f->id();
  std::string drawn;
  for (int frame = 0; frame < 32 && rt::instance_exists(id); ++frame) {
    record_frame();
    drawn += submits_of(tex(kids_texture())).empty() ? '0' : '1';
  }
  EXPECT_EQ(drawn, std::string(15, '1') + "011001100110011");
  EXPECT_FALSE(rt::instance_exists(id));
}

TEST_F(Figures, TheBillboardFacesTheGuardAsWideAsItsPictureBreathingWithItsTileOfTheAtlas) {
  guard_at(100, 900);  // due south on the map: the figure turns its face to it
  auto* f = place<oInteraction_Disappearing>(100, 100, 1, 1, 0, [](auto* g) {
    g->CanAppear = true;
    g->AnimatronicID = 3;
    g->DepthOffset = 8;
  });
  record_frame();
  const auto s = submits_of(tex(kids_texture()));
  ASSERT_EQ(s.size(), 1u);
  ASSERT_EQ(s[0].vertices.size(), 6u);
  EXPECT_EQ(s[0].shader, static_cast<int>(game::TransparencyShader));
  EXPECT_EQ(f->image_xscale, rt::sprite_get_width(game::sMazeTobbin) / 32.0);
  // Breathing at phase 0: 1.04 times as wide, 1 / 1.04 as tall; half of it the width x 1.04 / 1.5 each way.
  const double half = rt::sprite_get_width(game::sMazeTobbin) * 1.04 / 1.5, top = 8 + 128 / 1.04;
  const auto& v = s[0].vertices;
  const double want[6][5] = {{100 - half, 100, top, 0.6, 0}, {100 + half, 100, top, 0.8, 0},
                             {100 - half, 100, 8, 0.6, 1},   {100 + half, 100, top, 0.8, 0},
                             {100 - half, 100, 8, 0.6, 1},   {100 + half, 100, 8, 0.8, 1}};
  // The buffer holds floats.
  for (size_t i = 0; i < 6; ++i) {
    SCOPED_TRACE(i);
    EXPECT_NEAR(v[i].x, want[i][0], 1e-4);
    EXPECT_NEAR(v[i].y, want[i][1], 1e-4);
    EXPECT_NEAR(v[i].z, want[i][2], 1e-4);
    EXPECT_NEAR(v[i].u, want[i][3], 1e-6);
    EXPECT_NEAR(v[i].v, want[i][4], 1e-6);
  }
  EXPECT_NEAR(f->Frame, 1 / 60.0, 1e-12);
}

TEST_F(Figures, TheScreamerShowsFifteenFramesInARowAfterItsDelayAndCutsItsScream) {
  rt::audio::clear_trace();
  auto* gag = rt::instance_create_depth<oKlonkleJumpscare>(0, 0, 0);
  gag->Delay = 3;
  const rt::InstanceId id = gag->id();
  std::vector<int> shown;  // JumpFrames after each frame the screamer lived through
  rt::SoundId scream = -1;
  for (int frame = 0; frame < 40 && rt::instance_exists(id); ++frame) {
    h.run(1);
    if (auto* g = rt::instance_first<oKlonkleJumpscare>()) {
      shown.push_back(g->JumpFrames);
      if (g->Scream >= 0) scream = g->Scream;
    }
  }
  const std::vector<int> waiting(3, 0);
  std::vector<int> want = waiting;
  for (int j = 1; j <= 14; ++j) want.push_back(j);
  EXPECT_EQ(shown, want) << "three frames of waiting, then the picture; in its 15th frame it is gone";
  EXPECT_FALSE(rt::instance_exists(id));
  int starts = 0;
  for (const auto& r : rt::audio::trace()) {
    if (r.kind == rt::audio::TraceKind::Start && r.name == "sfxJumpscare_Funny_Plimp") {
      ++starts;
      ASSERT_GE(r.effects.size(), 2u);
      EXPECT_EQ(r.effects[0].params.type, rt::AudioEffectType::Bitcrusher);
      EXPECT_EQ(r.effects[0].params.factor, 4);
      EXPECT_EQ(r.effects[1].params.gain, 2);
    }
  }
  EXPECT_EQ(starts, 1);
  ASSERT_GE(scream, 0);
  EXPECT_FALSE(rt::audio_is_playing(scream)) << "cut before its end";
}

}  // namespace

}  // namespace mazetest
