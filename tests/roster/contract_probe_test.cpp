// The roster contract through stand-in roster objects: one instance per roster type in Office, the
// fixture's outcome of an attack, idling at level 0 and the level read afresh, the beartrap reset to the
// create state, ticks in draw and post-draw once a frame after every step, handlers that end with the
// attack, the level-scaling helpers, and the clean-up of what an object owns.
#include <cmath>
#include <set>

#include "contract_fixture.h"
#include "named_ids.h"
#include "office/night/office_actions.h"
#include "runtime/audio/audio.h"
#include "runtime/gfx/sprite_registry.h"
#include "runtime/gfx/sprites.h"
#include "runtime/room.h"

namespace rostertest {
namespace {

// Slots of the key settings, not key codes: the tests look up the key bound to a slot before they
// tap it.
constexpr int kLeftDoor = 8, kMonitor = 6, kMask = 7;

// A walker: waits in "Start" for 4 -> 1 seconds by level times RandomValue, then 60 frames in "Hall" on
// its side; attacks when that door is open, else goes back to "Start" with a new RandomValue and the
// block reward. At level 0 it idles.
class Walker : public game::RosterObject {
  ROSTERTEST_ADOPTED(game::RosterObject)
 public:
  // The factory that adopt() registers calls the constructor without arguments, so the ID has to
  // reach it through this static. It is -1 until a name has been taken.
  static int& adopted_id() {
    static int id = -1;
    return id;
  }
  Walker() : game::RosterObject(adopted_id()) {}

  std::string Stage = "Unset";
  int Ticks = 0;
  int HallFrames = 0;
  long HallWorldFrame = -1;  // when it last reached the hall
  std::vector<int> SeenAI;

 protected:
  void reset() override {
    Stage = "Start";
    // The left side, whose door kLeftDoor works and whose state is Doors[0].
    Side = -1;
  }
  void tick() override {
    ++Ticks;
    SeenAI.push_back(AI);
    if (AI <= 0) {
      // Holding the timer at zero means a level raised later starts a full wait, not one that has
      // partly run.
      Frame = 0;
      return;
    }
    if (Stage == "Start") {
      Frame += 1.0 / 60;
      // At level 20 the wait is one second times RandomValue, about 45 to 75 ticks for 0.75 to
      // 1.25. At level 10 it is 2.5 seconds before that factor.
      if (Frame < by_level(4, 1) * RandomValue) return;
      Stage = "Hall";
      HallFrames = 0;
      HallWorldFrame = rt::World::get().frame();
      return;
    }
    // The tick that enters the hall returns before this count, so the 60th count falls exactly 60
    // frames after the arrival.
    if (++HallFrames < 60) return;
    if (!door_closed(Side)) {
      // Nothing may touch this object after the attack: a blocked one puts a fresh instance in its
      // place, and a deadly one removes the roster from the office.
      attack(Side);
      return;
    }
    Stage = "Start";
    Frame = 0;
    draw_random_value();
    game::block_tokens();
  }
};

// Takes a free roster name for the walker (IDs late in the table are the last to arrive).
int adopt_walker() {
  // The first successful call settles the ID for the rest of the process and later calls return
  // it. When every listed name is taken the result is -1, and the next call tries again.
  return Walker::adopted_id() >= 0
             ? Walker::adopted_id()
             : (Walker::adopted_id() = adopt_roster_id<Walker>({47, 44, 41, 38, 35, 32, 31, 24, 22, 21, 8}));
}

// Stamps the frame of every end step: a draw tick must come after it.
class oContractEndStepMarker : public rt::Instance {
  NG_OBJECT(oContractEndStepMarker, rt::Instance)
 public:
  // Static, so the probes can compare frames without a pointer to the marker. Its value is -1
  // until an end step has run.
  static long& last() {
    static long f = -1;
    return f;
  }
  void on_end_step() override { last() = rt::World::get().frame(); }
};

// A probe of a given ID that counts its ticks and checks they come after the frame's end step. With
// StrikeNow it attacks in its next tick; its draw art counts calls made after it attacked.
template <int Id>
class TickProbe : public game::RosterObject {
 public:
  // The ID decides in which event the base ticks the probe: 45 in draw, 46 in post-draw and 2 in
  // step. As a template argument it also gives each ID its own static counter.
  TickProbe() : game::RosterObject(Id) {}
  int Ticks = 0;
  int TicksBeforeEndStep = 0;
  // Read together with Ticks: 120 ticks in 120 different frames means one tick in each, while the
  // count alone would also allow two in one frame and none in another.
  std::set<long> TickFrames;
  std::vector<int> SeenAI;
  bool StrikeNow = false;
  long AttackFrame = -1;
  // Art drawn in the frame of the attack, by any instance of the probe.
  static int& art_after_attack() {
    // Static because the attacking instance may be gone by the time the test reads the count.
    static int n = 0;
    return n;
  }

 protected:
  void tick() override {
    ++Ticks;
    long f = rt::World::get().frame();
    TickFrames.insert(f);
    // The marker still has an older frame when this frame's end step has not run yet, so such a
    // tick came too early for a draw event.
    if (oContractEndStepMarker::last() != f) ++TicksBeforeEndStep;
    SeenAI.push_back(AI);
    if (!StrikeNow) return;
    StrikeNow = false;
    // Stored before the attack, which may take this instance away. The art functions compare with
    // it to notice a draw call that follows in the same frame.
    AttackFrame = f;
    attack(1);
  }
  void draw_art() override {
    if (AttackFrame == rt::World::get().frame()) ++art_after_attack();
  }
  void post_draw_art() override {
    if (AttackFrame == rt::World::get().frame()) ++art_after_attack();
  }
};
class oContractDrawProbe : public TickProbe<45> {
  NG_OBJECT(oContractDrawProbe, TickProbe<45>)
};
class oContractPostDrawProbe : public TickProbe<46> {
  NG_OBJECT(oContractPostDrawProbe, TickProbe<46>)
};
class oContractStepProbe : public TickProbe<2> {
  NG_OBJECT(oContractStepProbe, TickProbe<2>)
};

// Exposes the helpers of the base.
class oContractHelperProbe : public game::RosterObject {
  NG_OBJECT(oContractHelperProbe, game::RosterObject)
 public:
  oContractHelperProbe() : game::RosterObject(5) {}
  using game::RosterObject::at_time;
  using game::RosterObject::by_level;
  using game::RosterObject::draw_random_value;
  using game::RosterObject::hall_camera;
  using game::RosterObject::level_roll;
  using game::RosterObject::per_level;

 protected:
  void tick() override {}
};

// Owns one of everything a roster object may own.
class oContractOfficePart : public rt::Instance {
  NG_OBJECT(oContractOfficePart, rt::Instance)
};
class oContractOwner : public game::RosterObject {
  NG_OBJECT(oContractOwner, game::RosterObject)
 public:
  oContractOwner() : game::RosterObject(9) {}
  rt::InstanceId part = rt::noone;
  rt::SoundId loop = -1, stream = -1;
  rt::AudioEmitter emitter = -1;
  int sprite = -1;
  bool released = false;

 protected:
  void reset() override {
    // The ID is kept and not the pointer, because the test asks for the part after it has been
    // destroyed.
    part = own_part(rt::instance_create_layer<oContractOfficePart>(1344, 704, "InFrontOf_Wall"))->id();
    // A looping sound does not end by itself, so silence later on shows that the clean-up stopped
    // it.
    loop = own_sound(rt::audio_play_sound(rt::audio_get_index("sfxFan"), 10, true));
    emitter = own_emitter(rt::audio_emitter_create());
    // Only the handles of this sprite and the stream below matter: the test checks that both
    // exist, and later that both are gone.
    sprite = own_sprite(rt::sprite_add("no-such-picture.png", 1, 0, 0));
    stream = own_stream(rt::audio_create_stream("no-such-voice.ogg"));
  }
  void tick() override {}
  void release() override { released = true; }
};

void register_probes() {
  // SetUp runs before each test, while the registered types stay for the whole process, so they
  // are added once.
  static bool done = false;
  if (done) return;
  done = true;
  rt::register_type<oContractEndStepMarker>();
  rt::register_type<oContractDrawProbe>().field("Ticks", &oContractDrawProbe::Ticks);
  rt::register_type<oContractPostDrawProbe>();
  rt::register_type<oContractStepProbe>();
  rt::register_type<oContractHelperProbe>();
  rt::register_type<oContractOfficePart>();
  rt::register_type<oContractOwner>();
}

NightSetup with_levels(std::map<int, int> levels) {
  NightSetup s;
  s.levels = std::move(levels);
  return s;
}

class Contract : public RosterNight {
 protected:
  void SetUp() override {
    RosterNight::SetUp();
    // The probes have names of their own and can be registered before the boot. The walker takes a
    // name the game leaves free, so it is adopted after it, when the game's types are known.
    register_probes();
    boot();
  }
  // Starts a custom night with the walker at a level (the walker must have a name).
  void start_walker(int level, std::vector<ToolStep> tools = {}) {
    int id = adopt_walker();
    ASSERT_GE(id, 0);
    NightSetup s;
    s.levels[id] = level;
    s.tools = std::move(tools);
    start(s);
  }
};

// A macro and not a function, because GTEST_SKIP returns only from the function it stands in and
// here it has to end the test itself.
#define NEED_WALKER() \
  if (adopt_walker() < 0) GTEST_SKIP() << "every roster ID has its own object; test it there"

TEST_F(Contract, TheOfficePlacesOneInstanceOfEveryRosterType) {
  NEED_WALKER();
  start(NightSetup{});
  int types = 0;
  for (int id = 0; id < game::anim::kRosterCount; ++id) {
    rt::TypeInfo& t = game::get_animatronic_object(id);
    // An ID whose type is not registered gives the fallback, which the office does not place.
    if (game::is_fallback_type(t)) continue;
    ++types;
    int live = 0;
    // The list may hold instances that are no longer alive, so only the live ones are added up.
    for (rt::Instance* i : t.instances) live += i->alive();
    EXPECT_EQ(live, 1) << t.name;
  }
  EXPECT_GE(types, 1);
  Walker* w = first<Walker>();
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->x, 0);
  EXPECT_EQ(w->y, 0);
  EXPECT_EQ(w->layer, rt::World::get().layer_id("Room"));
  EXPECT_EQ(w->Stage, "Start");
  EXPECT_EQ(w->ID, adopt_walker());

  // A type the room places itself is not placed twice.
  const rt::RoomDef office = *rt::rooms::by_name("Office");
  rt::RoomDef with_walker = office;
  rt::PlacedInstance p;
  p.type = Walker::static_type().name;
  p.layer = "Room";
  p.x = 100;
  p.y = 200;
  with_walker.instances.push_back(p);
  rt::rooms::define(with_walker);
  h->goto_room("Office");
  EXPECT_EQ(count<Walker>(), 1);
  // The x of 100 shows that the placed walker is the one that stayed; one added by the office
  // would stand at 0.
  EXPECT_EQ(first<Walker>()->x, 100);
  // Puts the plain Office back, since entering it under the changed definition would bring the
  // placed walker along.
  rt::rooms::define(office);
}

TEST_F(Contract, TheFixtureTellsWhoAttackedFromWhichSideOnWhichFrame) {
  NEED_WALKER();
  start_walker(20);
  // At level 20 the walk takes at most about 76 + 60 = 136 frames, so 600 leave ample room for the
  // strike, and for a second one that must not come.
  run(600);
  ASSERT_TRUE(first_attack().has_value());
  EXPECT_EQ(attacks().size(), 1u);
  EXPECT_TRUE(died());
  EXPECT_EQ(global::Jumpscare, adopt_walker());
  EXPECT_EQ(count<Walker>(), 0) << "the office stops: the roster goes";
}

TEST_F(Contract, TheAttackFrameIsTheFrameOfTheStrike) {
  NEED_WALKER();
  start_walker(20);
  long hall_frame = -1;
  while (frame() < 600 && attacks().empty()) {
    run(1);
    // Noted once, on the first frame after which the hall has been reached. The walker is looked
    // up again each time because it is gone after its strike.
    if (Walker* w = first<Walker>(); w && w->HallWorldFrame >= 0 && hall_frame < 0) hall_frame = frame();
  }
  ASSERT_GT(hall_frame, 0);
  Outcome expected{adopt_walker(), -1, hall_frame + 60, false};
  EXPECT_EQ(first_attack(), expected) << "60 ticks in the hall, then the strike";
  // 1 to 4 seconds by level, times RandomValue: at level 20 one second, 0.75 to 1.25 of it.
  EXPECT_GE(hall_frame, 45);
  // The longest wait is just under 1.25 seconds, or 75 ticks. One more is allowed because repeated
  // sums of 1/60 can end slightly below the limit.
  EXPECT_LE(hall_frame, 76);
}

TEST_F(Contract, AClosedDoorTurnsItBackWithTheBlockReward) {
  NEED_WALKER();
  start_walker(20, {{1, kLeftDoor, ToolStep::Tap}});
  // A round trip takes at most about 136 frames, so at least eight returns fit into 1200; the
  // token check below asks for only four.
  run(1200);
  EXPECT_TRUE(attacks().empty());
  EXPECT_GE(global::Tokens, 4) << "every return pays a token";
  EXPECT_EQ(global::Doors[0], 1);
}

TEST_F(Contract, AtLevelZeroItIdlesAndARaisedLevelStartsItAtOnce) {
  NEED_WALKER();
  start_walker(0);
  run(900);
  Walker* w = first<Walker>();
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->Stage, "Start");
  EXPECT_EQ(w->Frame, 0);
  EXPECT_TRUE(attacks().empty());
  // Idling is the object's own choice: the base goes on ticking it at level 0.
  EXPECT_EQ(w->Ticks, 900);

  global::AILevels[static_cast<size_t>(adopt_walker())] = 20;
  run(1);
  EXPECT_EQ(w->SeenAI.back(), 20) << "read afresh at the top of the tick";
  // From here on w must not be used, because the strike that follows removes the walker.
  run(400);
  EXPECT_EQ(attacks().size(), 1u);
}

TEST_F(Contract, ABeartrapBlockedAttackLeavesItInItsCreateState) {
  NEED_WALKER();
  start_walker(20);
  cheat_slot(game::Cheat::JumpscareImmunity) = true;  // the immunity cheat blocks as a held beartrap does
  double old_random = 0;
  rt::InstanceId old_id = rt::noone;
  while (frame() < 600 && attacks().empty()) {
    Walker* w = first<Walker>();
    // Taken before each frame, because the frame with the blocked attack replaces the walker and
    // leaves w pointing at an object that is gone.
    old_random = w->RandomValue;
    old_id = w->id();
    run(1);
  }
  ASSERT_EQ(attacks().size(), 1u);
  EXPECT_TRUE(attacks()[0].blocked);
  EXPECT_FALSE(died());
  ASSERT_EQ(count<Walker>(), 1);
  Walker* fresh = first<Walker>();
  EXPECT_NE(fresh->id(), old_id);
  EXPECT_EQ(fresh->Stage, "Start");
  EXPECT_EQ(fresh->Frame, 0);
  // Had the new instance ticked in the frame of the attack, its timer would already have moved on
  // from the create state.
  EXPECT_EQ(fresh->Ticks, 0) << "it ticks from the next frame";
  EXPECT_EQ(fresh->HallFrames, 0);
  EXPECT_NE(fresh->RandomValue, old_random) << "a new draw";
  EXPECT_GE(fresh->RandomValue, 0.75);
  EXPECT_LT(fresh->RandomValue, 1.25);
  EXPECT_EQ(fresh->x, 0);
  EXPECT_EQ(fresh->y, 0);
  EXPECT_EQ(fresh->layer, rt::World::get().layer_id("Room"));

  run(1);
  EXPECT_EQ(fresh->Ticks, 1);
  EXPECT_EQ(fresh->SeenAI.back(), 20);
  run(600);
  EXPECT_GE(attacks().size(), 2u) << "it comes again";
}

TEST_F(Contract, DrawAndPostDrawTicksRunOnceAFrameAfterEveryStepWithTheMonitorUpOrDown) {
  // Three different levels, so a probe that was given another ID's level would show it in SeenAI.
  start(with_levels({{45, 7}, {46, 3}, {2, 1}}));
  rt::instance_create_layer<oContractEndStepMarker>(0, 0, "Room");
  auto* draw = rt::instance_create_layer<oContractDrawProbe>(0, 0, "Room");
  auto* post = rt::instance_create_layer<oContractPostDrawProbe>(0, 0, "Room");
  auto* step = rt::instance_create_layer<oContractStepProbe>(0, 0, "Room");
  run(30);
  // With the 30 frames before it, this makes 90: monitor up in the second 30, then the mask key
  // tried in vain in the third.
  for (int slot : {kMonitor, kMask}) {
    h->tap(game::setting(game::settings_page::kKeys, slot));
    run(30);
  }
  EXPECT_EQ(global::CamUp, 1) << "the mask stays off while the monitor is up";
  h->tap(game::setting(game::settings_page::kKeys, kMonitor));
  // The monitor gets a frame to go down before the mask key is tapped. This one and the 29 below
  // complete the 120 frames expected of each probe.
  run(1);
  h->tap(game::setting(game::settings_page::kKeys, kMask));
  run(29);
  EXPECT_EQ(global::MaskDown, 1);
  EXPECT_EQ(draw->Ticks, 120);
  EXPECT_EQ(post->Ticks, 120);
  EXPECT_EQ(step->Ticks, 120);
  EXPECT_EQ(draw->TickFrames.size(), 120u) << "one tick in each frame";
  EXPECT_EQ(post->TickFrames.size(), 120u);
  EXPECT_EQ(draw->TicksBeforeEndStep, 0);
  EXPECT_EQ(post->TicksBeforeEndStep, 0);
  EXPECT_EQ(step->TicksBeforeEndStep, 120) << "a step tick runs before the end step";
  EXPECT_EQ(draw->SeenAI.back(), 7);
  EXPECT_EQ(post->SeenAI.back(), 3);
  EXPECT_EQ(game::tick_event_of(45), game::TickEvent::Draw);
  EXPECT_EQ(game::tick_event_of(46), game::TickEvent::PostDraw);
  EXPECT_EQ(game::tick_event_of(2), game::TickEvent::Step);
}

TEST_F(Contract, TheTickEventOfEveryId) {
  // IDs in neither set are expected to tick in the step event.
  std::set<int> draw = {13, 18, 23, 26, 27, 28, 36, 43, 45}, post = {39, 40, 46};
  for (int id = 0; id < game::anim::kRosterCount; ++id) {
    game::TickEvent want = draw.count(id)   ? game::TickEvent::Draw
                           : post.count(id) ? game::TickEvent::PostDraw
                                            : game::TickEvent::Step;
    EXPECT_EQ(game::tick_event_of(id), want) << id;
  }
}

TEST_F(Contract, AfterItsAttackAnObjectDrawsNothingMore) {
  for (bool blocked : {true, false}) {
    SCOPED_TRACE(blocked ? "blocked" : "deadly");
    start(with_levels({{45, 5}, {46, 5}}));
    global::Cheats[5] = blocked;
    // The counters are static and would carry art from the first round into the second.
    TickProbe<45>::art_after_attack() = 0;
    TickProbe<46>::art_after_attack() = 0;
    rt::instance_create_layer<oContractDrawProbe>(0, 0, "Room")->StrikeNow = true;
    // Draw comes before post-draw, so in the deadly round the other probe has already ended the
    // night. In the blocked round both strike, and the draw probe's attack is the first in the
    // list.
    rt::instance_create_layer<oContractPostDrawProbe>(0, 0, "Room")->StrikeNow = blocked;
    run(3);
    EXPECT_EQ(TickProbe<45>::art_after_attack(), 0);
    EXPECT_EQ(TickProbe<46>::art_after_attack(), 0);
    ASSERT_FALSE(attacks().empty());
    EXPECT_EQ(attacks()[0].id, 45);
    EXPECT_EQ(attacks()[0].side, 1);
    EXPECT_EQ(attacks()[0].blocked, blocked);
    EXPECT_EQ(died(), !blocked);
  }
}

TEST_F(Contract, TheLevelScalingHelpers) {
  start(NightSetup{});
  auto* p = rt::instance_create_layer<oContractHelperProbe>(0, 0, "Room");
  struct Case {
    int ai;
    double by_level, linear;
  } cases[] = {{0, 10, 50}, {10, 20, 30}, {20, 30, 10}, {21, 31, 8}};
  // Level 21 goes past the value for 20 and is not cut off: 10 + 20 * 21 / 20 = 31, and 50 - 2 *
  // 21 = 8.
  for (const Case& c : cases) {
    p->AI = c.ai;
    EXPECT_DOUBLE_EQ(p->by_level(10, 30), c.by_level) << c.ai;
    EXPECT_DOUBLE_EQ(p->per_level(50, -2), c.linear) << c.ai;
  }
  auto rolls = [&](int ai) {
    p->AI = ai;
    int hits = 0;
    // A roll succeeds with a chance of level / 20. At level 10 that is about 1000 hits of 2000,
    // with a standard deviation near 22, so the bounds of 850 and 1150 leave wide room for chance.
    for (int i = 0; i < 2000; ++i) hits += p->level_roll();
    return hits;
  };
  EXPECT_EQ(rolls(0), 0);
  EXPECT_EQ(rolls(20), 2000);
  EXPECT_EQ(rolls(21), 2000);
  int half = rolls(10);
  EXPECT_GT(half, 850);
  EXPECT_LT(half, 1150);

  std::set<double> drawn;
  for (int i = 0; i < 50; ++i) {
    p->draw_random_value(0.8, 1.2);
    EXPECT_GE(p->RandomValue, 0.8);
    EXPECT_LT(p->RandomValue, 1.2);
    drawn.insert(p->RandomValue);
  }
  // Repeated values are tolerated up to a point; a helper that kept giving the same number would
  // fail.
  EXPECT_GT(drawn.size(), 40u);
  EXPECT_EQ(oContractHelperProbe::hall_camera(-1), 4);
  EXPECT_EQ(oContractHelperProbe::hall_camera(1), 5);
}

// A seconds counter stepped by 1/60 meets a value in exactly one frame, wherever the value lies.
TEST(ContractTimers, ACountedTimerMeetsItsValueInOneFrame) {
  for (double value : {0.0, 1.0, 2.5, 2.5 + 1.0 / 120, 7.0 / 3, 10.0}) {
    int hits = 0;
    double t = -1;
    // The counter runs from -1 to just under 11, so every value in the list is passed. The one
    // with 1/120 added lies halfway between two counts, where a careless window would match twice
    // or not at all.
    for (int f = 0; f < 60 * 12; ++f, t += 1.0 / 60) hits += oContractHelperProbe::at_time(t, value);
    EXPECT_EQ(hits, 1) << value;
  }
  // The window reaches half a step, 1/120, to either side: 1/130 away is inside it and 1/110 away
  // is outside.
  EXPECT_TRUE(oContractHelperProbe::at_time(1.0 + 1.0 / 130, 1.0));
  EXPECT_FALSE(oContractHelperProbe::at_time(1.0 + 1.0 / 110, 1.0));
}

TEST_F(Contract, WhatAnObjectOwnsIsFreedWhenItGoesOrTheRoomEnds) {
  for (bool room_end : {false, true}) {
    SCOPED_TRACE(room_end ? "room end" : "destroyed");
    start(NightSetup{});
    auto* o = rt::instance_create_layer<oContractOwner>(0, 0, "Room");
    // The handles are copied out first, because o itself is gone by the time they are checked.
    rt::InstanceId part = o->part;
    rt::SoundId loop = o->loop, stream = o->stream;
    rt::AudioEmitter emitter = o->emitter;
    int sprite = o->sprite;
    ASSERT_NE(rt::World::get().find_by_id(part), nullptr);
    ASSERT_TRUE(rt::audio_is_playing(loop));
    ASSERT_TRUE(rt::audio_emitter_exists(emitter));
    ASSERT_TRUE(rt::sprite_exists(sprite));
    ASSERT_TRUE(rt::audio_exists(stream));
    if (room_end) {
      h->goto_room("TitleScreenMap");
    } else {
      // Rules out that the object was released early; after the destroy below the flag can no
      // longer be read.
      EXPECT_FALSE(o->released);
      rt::instance_destroy(o);
    }
    EXPECT_EQ(rt::World::get().find_any_by_id(part), nullptr);
    EXPECT_FALSE(rt::audio_is_playing(loop));
    EXPECT_FALSE(rt::audio_emitter_exists(emitter));
    EXPECT_FALSE(rt::sprite_exists(sprite));
    EXPECT_FALSE(rt::audio_exists(stream));
  }
}

}  // namespace
}  // namespace rostertest
