// The frame loop's semantics: event order, creation and destruction during events, deactivation, rooms,
// persistence, restart, alarms, type queries and in-place type change.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "core_objects.h"
#include "runtime/reflect.h"

using namespace rt;
using namespace coretest;

namespace {

// Room "TestA" places two loggers (one with room-file fields and creation code), "TestB" one child.
void define_rooms() {
  RoomDef a;
  a.name = "TestA";
  // The third value of a layer is its depth, so p2, placed on "Top", must come out at depth -100
  // when the room is entered.
  a.layers = {RoomLayer{-1, "Instances", 0, true}, RoomLayer{-1, "Top", -100, true}};
  PlacedInstance p1;
  p1.type = "oLogger";
  p1.layer = "Instances";
  p1.fields["tag"] = Value("first");
  p1.fields["counter"] = Value(42.0);
  // This name is the only tie between p1 and the function registered further down, so the two
  // strings must stay equal. p2 names no code and gets none.
  p1.code = "test_instance_code";
  PlacedInstance p2;
  p2.type = "oLogger";
  p2.layer = "Top";
  a.instances = {p1, p2};
  rooms::define(a);
  RoomDef b;
  b.name = "TestB";
  PlacedInstance c;
  c.type = "oChildLogger";
  c.layer = "Instances";
  b.instances = {c};
  rooms::define(b);
  // The cast holds because p1, the one instance that names this code, is an oLogger; giving the
  // code to another kind of object would break it. The counter goes through int so that the note
  // reads 42 and not 42.000000.
  rooms::register_instance_code("test_instance_code", [](Instance* i) {
    note(i, "instance_code counter=" + std::to_string(static_cast<int>(static_cast<oLogger*>(i)->counter)));
  });
  rooms::register_room_code("TestA", [] { note("room_code TestA"); });
}

// Each test gets a fresh fixture with its own booted harness, but the event log is one static list
// shared by the whole process. SetUp empties it, and tests empty it again just before the part
// they examine, so that creation and boot events do not mix into the expected lists.
class World_ : public ::testing::Test {
 protected:
  void SetUp() override {
    event_log().clear();
    define_rooms();
    h = std::make_unique<Harness>(core_boot());
    ASSERT_TRUE(h->boot()) << h->error();
  }
  // Picks the events of one instance, in order, with the prefix cut off: "oLogger:12:step" with
  // the prefix "oLogger:12:" gives "step". The match counts only at the start of the line, and the
  // closing colon in the prefix keeps id 1 from matching id 12.
  std::vector<std::string> events_of(const std::string& prefix) {
    std::vector<std::string> out;
    for (const auto& e : event_log())
      if (e.rfind(prefix, 0) == 0) out.push_back(e.substr(prefix.size()));
    return out;
  }
  std::unique_ptr<Harness> h;
};

TEST_F(World_, OneFrameRunsEveryEventInOrder) {
  auto* l = instance_create_depth<oLogger>(0, 0, 0);
  // Alarms count down between begin step and step, so a value of 1 reaches 0 and fires within this
  // single frame.
  l->alarm[0] = 1;
  std::string p = "oLogger:" + std::to_string(l->id()) + ":";
  event_log().clear();
  h->run(1);
  EXPECT_EQ(events_of(p),
            (std::vector<std::string>{"begin_step", "alarm0", "step", "end_step", "pre_draw", "draw_begin",
                                      "draw", "draw_end", "post_draw", "gui_begin", "gui", "gui_end"}));
}

TEST_F(World_, EnteringARoomSetsFieldsThenCreateThenCodeThenRoomCodeThenRoomStart) {
  event_log().clear();
  h->goto_room("TestA");
  // The instances come back in creation order, which here is the order of placement in TestA:
  // index 0 is p1, index 1 is p2.
  auto loggers = instances_of<oLogger>();
  ASSERT_EQ(loggers.size(), 2u);
  EXPECT_EQ(loggers[0]->tag, "first");
  EXPECT_EQ(loggers[0]->counter, 42);
  EXPECT_EQ(loggers[1]->counter, 5) << "the type's default stays where the room file sets nothing";
  EXPECT_EQ(loggers[1]->depth, -100) << "a placed instance takes its layer's depth";
  std::string a = "oLogger:" + std::to_string(loggers[0]->id()) + ":";
  std::string b = "oLogger:" + std::to_string(loggers[1]->id()) + ":";
  // Creation and instance code run as a pair for one instance before the next is made, while room
  // start waits until all are there and the room code has run. The 42 in the note shows that the
  // room file's fields were in place before the instance code. The whole log is compared, so an
  // extra event fails too.
  std::vector<std::string> want = {a + "create",     a + "instance_code counter=42",
                                   b + "create",     "room_code TestA",
                                   a + "room_start", b + "room_start"};
  EXPECT_EQ(event_log(), want);
}

TEST_F(World_, InstancesCreatedDuringAFrameJoinItsLaterEvents) {
  auto* actor = instance_create_depth<oActor>(0, 0, 0);
  oLogger* made = nullptr;
  actor->on_step_fn = [&](oActor* self) {
    if (!made) made = instance_create_depth<oLogger>(0, 0, 0);
    // Clearing the function destroys the closure that is running, so this must stay the last
    // statement: nothing captured may be read after it.
    self->on_step_fn = nullptr;
  };
  event_log().clear();
  h->run(1);
  ASSERT_NE(made, nullptr);
  std::string p = "oLogger:" + std::to_string(made->id()) + ":";
  auto ev = events_of(p);
  // The log was emptied before the frame, so the creation event heads the list only if creation
  // ran at once inside the actor's step.
  EXPECT_EQ(ev.front(), "create");
  EXPECT_EQ(std::count(ev.begin(), ev.end(), "step"), 0) << "not the step in which it was made";
  EXPECT_NE(std::find(ev.begin(), ev.end(), "end_step"), ev.end());
  EXPECT_NE(std::find(ev.begin(), ev.end(), "draw"), ev.end());
  EXPECT_NE(std::find(ev.begin(), ev.end(), "gui_end"), ev.end());
}

TEST_F(World_, DestroyRunsDestroyThenCleanUpAtOnceAndNoFurtherEvents) {
  auto* victim = instance_create_depth<oLogger>(0, 0, 0);
  auto* killer = instance_create_depth<oActor>(0, 0, 0);
  // The handle is tested again in the second frame, where it is already null, so the killer
  // destroys once and logs "after destroy" once. A raw pointer could not tell that the victim is
  // gone.
  Ref<oLogger> ref(victim);
  std::string p = "oLogger:" + std::to_string(victim->id()) + ":";
  killer->on_step_fn = [&](oActor*) {
    if (ref) {
      instance_destroy(ref.get());
      note("after destroy");
    }
  };
  event_log().clear();
  h->run(2);
  // The victim was made first, so it stepped before the killer destroyed it.
  std::vector<std::string> want = {p + "begin_step", p + "step", p + "destroy", p + "cleanup",
                                   "after destroy"};
  // "after destroy" comes last, which shows that both handlers ran inside the call and were not
  // put off to the end of the frame. The list holds no end step or draw for the victim, and
  // nothing from the second frame.
  EXPECT_EQ(event_log(), want);
  EXPECT_FALSE(ref) << "a handle of a destroyed instance resolves to null";
  EXPECT_FALSE(instance_exists(ref.id));
}

TEST_F(World_, DestroyingItselfInsideItsOwnHandlersIsSafe) {
  auto* a = instance_create_depth<oActor>(0, 0, 0);
  int destroys = 0;
  // The nested call must do nothing. If it ran the handler again, the two would call each other
  // without end; the count of 1 shows that it does not.
  a->on_destroy_fn = [&](oActor* self) {
    ++destroys;
    instance_destroy(self);  // again, from inside its destroy handler
  };
  a->on_step_fn = [](oActor* self) {
    instance_destroy(self);
    // The object has to outlive the call that destroys it, because its own handler is still
    // running on it.
    self->x = 7;  // still readable in the handler that destroyed it
  };
  h->run(3);
  EXPECT_EQ(destroys, 1);
  EXPECT_EQ(instance_number<oActor>(), 0);
}

TEST_F(World_, DestroyWithoutTheDestroyHandlerStillCleansUp) {
  auto* l = instance_create_depth<oLogger>(0, 0, 0);
  std::string p = "oLogger:" + std::to_string(l->id()) + ":";
  event_log().clear();
  // The second argument switches off only the destroy handler; clean up still runs, so releasing
  // things belongs there.
  instance_destroy(l, false);
  EXPECT_EQ(event_log(), (std::vector<std::string>{p + "cleanup"}));
}

TEST_F(World_, DeactivatedInstancesGetNoEventsAndAreSkippedByQueries) {
  auto* l = instance_create_depth<oLogger>(0, 0, 0);
  auto* keep = instance_create_depth<oPlain>(0, 0, 0);
  std::string p = "oLogger:" + std::to_string(l->id()) + ":";
  instance_deactivate_all(keep);
  event_log().clear();
  h->run(2);
  EXPECT_TRUE(events_of(p).empty());
  EXPECT_EQ(keep->steps, 2) << "the excepted instance keeps running";
  EXPECT_FALSE(instance_exists<oLogger>());
  EXPECT_EQ(instance_number<oLogger>(), 0);
  // A handle to a deactivated instance gives null just as one to a destroyed instance does, so
  // null alone does not mean that the instance is gone.
  EXPECT_EQ(Ref<oLogger>(l->id()).get(), nullptr);
  instance_activate_all();
  h->run(1);
  EXPECT_EQ(events_of(p).front(), "begin_step");
  EXPECT_TRUE(instance_exists<oLogger>());
  // By type, children included.
  instance_create_depth<oChildLogger>(0, 0, 0);
  instance_deactivate_object<oLogger>();
  EXPECT_EQ(instance_number<oLogger>(), 0);
  // Two loggers are inactive here, the plain one and the child. Activating by the child type
  // brings back the child alone, and since a child counts as a logger, the count goes from 0 to 1.
  instance_activate_object<oChildLogger>();
  EXPECT_EQ(instance_number<oLogger>(), 1);
}

TEST_F(World_, PersistentInstancesSurviveRoomChangesAndOthersAreCleanedUpWithoutDestroy) {
  auto* stay = instance_create_depth<oLogger>(0, 0, 0);
  stay->persistent = true;
  auto* go = instance_create_depth<oLogger>(0, 0, 0);
  std::string ps = "oLogger:" + std::to_string(stay->id()) + ":";
  std::string pg = "oLogger:" + std::to_string(go->id()) + ":";
  InstanceId stay_id = stay->id();
  event_log().clear();
  // This only asks for the change; the frame run next carries it out at its end, so room end,
  // clean up and room start all land in the log of that one frame.
  room_goto("TestB");
  h->run(1);
  EXPECT_EQ(h->room(), "TestB");
  auto gone = events_of(pg);
  EXPECT_NE(std::find(gone.begin(), gone.end(), "room_end"), gone.end());
  EXPECT_NE(std::find(gone.begin(), gone.end(), "cleanup"), gone.end());
  EXPECT_EQ(std::find(gone.begin(), gone.end(), "destroy"), gone.end());
  auto kept = events_of(ps);
  EXPECT_NE(std::find(kept.begin(), kept.end(), "room_start"), kept.end());
  EXPECT_TRUE(instance_exists(stay_id));
  EXPECT_EQ(instance_number<oLogger>(), 2) << "the kept logger and TestB's child logger";
}

TEST_F(World_, RoomChangeTakesEffectAtTheEndOfTheFrame) {
  auto* a = instance_create_depth<oActor>(0, 0, 0);
  std::string room_in_draw;
  a->on_step_fn = [](oActor* self) {
    room_goto("TestB");
    self->on_step_fn = nullptr;
  };
  // Draw comes after step in the same frame, so this records which room is current once the change
  // has been asked for but not yet made.
  a->on_draw_fn = [&](oActor*) { room_in_draw = room_name(); };
  h->run(1);
  EXPECT_EQ(room_in_draw, "Init") << "the draw events of the requesting frame still see the old room";
  EXPECT_EQ(h->room(), "TestB");
}

TEST_F(World_, GameRestartRebuildsFromTheFirstRoomAndKeepsGlobals) {
  ASSERT_TRUE(h->set("TestCounter", "17"));
  auto* p = instance_create_depth<oLogger>(0, 0, 0);
  p->persistent = true;
  // Leaving the first room beforehand makes the check of "Init" below mean something. At the
  // restart three loggers exist, the persistent one and the two of TestA, and all must go.
  h->goto_room("TestA");
  game_restart();
  h->run(1);
  EXPECT_EQ(h->room(), "Init");
  EXPECT_EQ(instance_number<oLogger>(), 0) << "persistent instances go too";
  EXPECT_EQ(h->global("TestCounter").number(), 17);
}

TEST_F(World_, GameEndRunsEveryGameEndHandler) {
  auto* l = instance_create_depth<oLogger>(0, 0, 0);
  std::string p = "oLogger:" + std::to_string(l->id()) + ":";
  h->quit();
  // More frames are asked for than are needed to end the game, so a handler that ran again on a
  // later frame would push the count past 1.
  h->run(5);
  EXPECT_TRUE(World::get().ended());
  auto ev = events_of(p);
  EXPECT_EQ(std::count(ev.begin(), ev.end(), "game_end"), 1);
}

TEST_F(World_, AlarmSetInBeginStepFiresThatFrameAndSetInStepTheNext) {
  auto* a = instance_create_depth<oLogger>(0, 0, 0);
  auto* s = instance_create_depth<oActor>(0, 0, 0);
  // A value of -1 means not set yet, which makes each handler set its alarm once only. Without
  // that guard the alarms would be set anew in the following frames and the checks there would
  // prove nothing.
  int frame_set_begin = -1, frame_set_step = -1;
  s->on_begin_fn = [&](oActor*) {
    if (frame_set_begin < 0) {
      a->alarm[1] = 1;
      frame_set_begin = static_cast<int>(h->frame());
    }
  };
  s->on_step_fn = [&](oActor*) {
    if (frame_set_step < 0) {
      a->alarm[2] = 1;
      frame_set_step = static_cast<int>(h->frame());
    }
  };
  std::string p = "oLogger:" + std::to_string(a->id()) + ":";
  event_log().clear();
  // The alarms are counted between the two handlers. Alarm 1, set before the count, goes from 1 to
  // 0 and fires now; alarm 2, set after it, has to wait for the next frame's count.
  h->run(1);
  auto f1 = events_of(p);
  EXPECT_NE(std::find(f1.begin(), f1.end(), "alarm1"), f1.end());
  EXPECT_EQ(std::find(f1.begin(), f1.end(), "alarm2"), f1.end());
  event_log().clear();
  h->run(1);
  auto f2 = events_of(p);
  EXPECT_NE(std::find(f2.begin(), f2.end(), "alarm2"), f2.end());
  // An alarm that has fired rests at -1, the value that means off, and not at 0.
  EXPECT_EQ(a->alarm[2], -1);
  a->alarm[3] = 0;  // an alarm at 0 turns off without firing
  event_log().clear();
  h->run(1);
  auto f3 = events_of(p);
  EXPECT_EQ(std::find(f3.begin(), f3.end(), "alarm3"), f3.end());
  EXPECT_EQ(a->alarm[3], -1);
}

TEST_F(World_, DrawEventsRunByDepthHigherFirstTiesInCreationOrder) {
  auto make = [](double depth, const char* tag) { instance_create_depth<oDrawer>(0, 0, depth)->tag = tag; };
  make(0, "zero-a");
  make(10, "ten");
  make(-5, "minus-five");
  make(0, "zero-b");
  event_log().clear();
  h->run(1);
  EXPECT_EQ(event_log(), (std::vector<std::string>{"ten", "zero-a", "zero-b", "minus-five"}));
  // Index 0 is the first drawer made, "zero-a". Its new depth of 20 lies above the 10 of "ten", so
  // it must move from second place to the front.
  instances_of<oDrawer>()[0]->depth = 20;  // a depth change is taken up next frame
  event_log().clear();
  h->run(1);
  EXPECT_EQ(event_log().front(), "zero-a");
}

TEST_F(World_, InvisibleInstancesStepButGetNoDrawEvents) {
  auto* l = instance_create_depth<oLogger>(0, 0, 0);
  l->visible = false;
  std::string p = "oLogger:" + std::to_string(l->id()) + ":";
  event_log().clear();
  h->run(1);
  EXPECT_EQ(events_of(p), (std::vector<std::string>{"begin_step", "step", "end_step"}));
}

TEST_F(World_, QueriesByTypeIncludeChildrenInCreationOrder) {
  auto* a = instance_create_depth<oLogger>(5, 0, 0);
  auto* b = instance_create_depth<oChildLogger>(1, 0, 0);
  auto* c = instance_create_depth<oLogger>(9, 0, 0);
  instance_create_depth<oPlain>(2, 0, 0);
  EXPECT_EQ(instance_number<oLogger>(), 3);
  EXPECT_EQ(instance_number<oChildLogger>(), 1);
  EXPECT_EQ(instance_first<oLogger>(), a);
  EXPECT_EQ(instance_find<oLogger>(1), b);
  EXPECT_EQ(instance_find<oLogger>(2), c);
  EXPECT_EQ(instance_find<oLogger>(3), nullptr);
  // Seen from the origin the loggers lie at distances 5, 1 and 9. The plain instance at 2 is of
  // another type and must not count.
  EXPECT_EQ(instance_nearest<oLogger>(0, 0), b);
  EXPECT_EQ(instance_furthest<oLogger>(0, 0), c);
  std::vector<oLogger*> seen;
  with<oLogger>([&](oLogger* l) {
    seen.push_back(l);
    if (seen.size() == 1) instance_create_depth<oLogger>(0, 0, 0);  // not visited by this loop
  });
  // The logger made during the first visit is missing here, so the loop walks the set as it stood
  // at the start. It does exist, though, and the destruction of all loggers below must take it as
  // well.
  EXPECT_EQ(seen, (std::vector<oLogger*>{a, b, c}));
  EXPECT_TRUE(b->is<oLogger>());
  EXPECT_FALSE(a->is<oChildLogger>());
  instance_destroy_all<oLogger>();
  EXPECT_EQ(instance_number<oLogger>(), 0);
  EXPECT_EQ(instance_number<oPlain>(), 1);
}

// The vectors ids and live run in parallel: index k stands for the same instance in both, and a
// null in live means that both lookups must find nothing under ids[k].
TEST_F(World_, IdsFindEveryLiveInstanceAndNoGoneOneThroughManyScatteredDestructions) {
  // Rounds of creations and scattered destructions: the survivors of early rounds keep their low ids
  // while later ids run far past them, so lookups meet long runs of neighbouring and wrapped entries.
  std::vector<InstanceId> ids;
  std::vector<oPlain*> live;  // null once destroyed
  // A fixed seed and unsigned arithmetic, which wraps by definition, give the same destructions on
  // every run, so a failure can be repeated. The shift drops the low bits, which repeat with short
  // periods in such a generator.
  uint32_t r = 12345;
  auto roll = [&r] {
    r = r * 1664525u + 1013904223u;
    return r >> 8;
  };
  World& w = World::get();
  for (int round = 0; round < 6; ++round) {
    for (int k = 0; k < 700; ++k) {
      auto* p = instance_create_depth<oPlain>(0, 0, 0);
      ids.push_back(p->id());
      live.push_back(p);
    }
    // Survivors of earlier rounds are rolled for again, and about two in three go each time: of
    // 700 made in a round some 233 outlive it and some 78 the round after. That leaves a few old
    // ids among many new ones.
    for (size_t k = 0; k < live.size(); ++k)
      if (live[k] && roll() % 3 != 0) {
        instance_destroy(live[k]);
        live[k] = nullptr;
      }
    h->run(1);
    std::vector<std::string> wrong;
    // All ids handed out so far are looked up, the gone ones included, so an entry lost or left
    // behind by an earlier round shows up too.
    for (size_t k = 0; k < ids.size(); ++k)
      if (w.find_by_id(ids[k]) != live[k] || w.find_any_by_id(ids[k]) != live[k])
        wrong.push_back(std::to_string(ids[k]) + (live[k] ? " (live)" : " (gone)"));
    // The message is built only when the check fails, so front() is not called on an empty list.
    EXPECT_TRUE(wrong.empty()) << "round " << round << ", first wrong id " << wrong.front();
  }
  EXPECT_EQ(w.find_by_id(noone), nullptr);
  // A deactivated instance is found only by the lookup that takes inactive ones.
  auto it = std::find_if(live.begin(), live.end(), [](oPlain* p) { return p != nullptr; });
  ASSERT_NE(it, live.end());
  w.set_active(*it, false);
  EXPECT_EQ(w.find_by_id((*it)->id()), nullptr);
  EXPECT_EQ(w.find_any_by_id((*it)->id()), *it);
}

TEST_F(World_, TheFirstInstanceOfATypeFollowsEveryChangeOfWhoIsThere) {
  // After each change, the first of a parent type, of a child type and of a type with no children must
  // be the first in creation order of the usable instances, however often it was asked before.
  World& w = World::get();
  // The steps share these pointers by reference and must keep their order, as later ones use what
  // earlier ones made. A pointer is not used again once its instance has been destroyed or
  // changed; after the type change, a still points to the old object.
  oLogger* a = nullptr;
  oChildLogger* c = nullptr;
  oPlain* p = nullptr;
  const std::vector<std::pair<std::string, std::function<void()>>> steps = {
      {"nothing yet", [] {}},
      {"a child made", [&] { c = instance_create_depth<oChildLogger>(0, 0, 0); }},
      {"a parent made after it", [&] { a = instance_create_depth<oLogger>(0, 0, 0); }},
      {"a plain one made", [&] { p = instance_create_depth<oPlain>(0, 0, 0); }},
      {"the child deactivated", [&] { w.set_active(c, false); }},
      {"the parents deactivated by type", [] { instance_deactivate_object<oLogger>(); }},
      {"the children activated by type", [] { instance_activate_object<oChildLogger>(); }},
      {"all but the plain one deactivated", [&] { instance_deactivate_all(p); }},
      {"all activated", [] { instance_activate_all(); }},
      {"the child destroyed", [&] { instance_destroy(c); }},
      {"a frame swept it", [&] { h->run(1); }},
      {"the parent changed into a child", [&] { instance_change(a, oChildLogger::static_type(), false); }},
      {"another parent made", [] { instance_create_depth<oLogger>(0, 0, 0); }},
      {"the plain one cleaned up", [&] { instance_destroy(p, false); }},
      {"a frame freed the changed one", [&] { h->run(1); }},
  };
  // Gives the expected answer by collecting all usable instances of the type and taking the first,
  // without going through instance_first, the call under test.
  auto first_of = [&w](TypeInfo& t) -> Instance* {
    auto all = w.collect(t);
    return all.empty() ? nullptr : all.front();
  };
  for (const auto& [what, step] : steps) {
    step();
    // The second ask follows with no change in between, so an answer remembered from the first
    // must be right as well.
    for (int ask = 0; ask < 2; ++ask) {
      EXPECT_EQ(instance_first<oLogger>(), first_of(oLogger::static_type())) << what;
      EXPECT_EQ(instance_first<oChildLogger>(), first_of(oChildLogger::static_type())) << what;
      EXPECT_EQ(instance_first<oPlain>(), first_of(oPlain::static_type())) << what;
    }
  }
}

TEST_F(World_, ChangingTypeInPlaceKeepsIdPositionAndSharedFields) {
  auto* l = instance_create_depth<oLogger>(12, 34, 3);
  l->tag = "kept";
  l->image_angle = 90;
  InstanceId id = l->id();
  event_log().clear();
  instance_change(l, oChildLogger::static_type(), false);
  EXPECT_TRUE(event_log().empty()) << "no creation or destruction step runs";
  // The change puts a new object under the old id, so it is looked up again by id; l points to the
  // old object and must not be used from here on.
  auto* c = Ref<oChildLogger>(id).get();
  ASSERT_NE(c, nullptr);
  EXPECT_EQ(c->x, 12);
  EXPECT_EQ(c->y, 34);
  EXPECT_EQ(c->image_angle, 90);
  EXPECT_EQ(c->tag, "kept");
  EXPECT_EQ(instance_number<oChildLogger>(), 1);
  h->run(1);  // the old object is freed safely at the next sweep
  // The child counts as a logger, so exactly 1 means that the new object is still there and the
  // old one is not counted beside it.
  EXPECT_EQ(instance_number<oLogger>(), 1);
}

TEST_F(World_, FieldsAndGlobalsByNameAreCheckedAndNeverWrittenElsewhere) {
  auto* l = instance_create_depth<oLogger>(0, 0, 0);
  std::string err;
  EXPECT_TRUE(l->set_field("counter", Value(3.0), &err));
  EXPECT_EQ(l->counter, 3);
  EXPECT_FALSE(l->set_field("counter", Value("three"), &err));
  EXPECT_EQ(l->counter, 3);
  EXPECT_NE(err.find("number"), std::string::npos);
  EXPECT_FALSE(l->set_field("nonsense", Value(1.0), &err));
  EXPECT_NE(err.find("unknown"), std::string::npos);
  EXPECT_FALSE(reflect::set_global("NoSuchGlobal", Value(1.0), &err));
  EXPECT_FALSE(reflect::set_global("TestText", Value("x"), &err)) << "a read-only global";
  EXPECT_EQ(h->global("TestText").str(), "hello");
  // The first element would be valid and the second is not, so this catches a write that stores
  // elements before all of them have been checked.
  EXPECT_FALSE(reflect::set_global("TestList", Value(ValueArray{Value(1.0), Value("two")}), &err));
  EXPECT_EQ(h->global("TestList").array().size(), 4u) << "a failed write leaves the whole value as it was";
  // The harness's --set forms.
  EXPECT_TRUE(h->set("TestList", "[9,8]"));
  EXPECT_EQ(h->global("TestList").dump(), "[9,8,3,4]");
  EXPECT_TRUE(h->set("TestList[3]", "20"));
  EXPECT_EQ(h->global("TestList").dump(), "[9,8,3,20]");
  // With four elements the last index is 3, so index 4 is refused and the list does not grow.
  EXPECT_FALSE(h->set("TestList[4]", "1"));
  EXPECT_TRUE(h->set("TestBag", "[1]"));
  EXPECT_EQ(h->global("TestBag").dump(), "[1]") << "a list whose length is its content is replaced whole";
  EXPECT_FALSE(h->set("TestCounter", "{bad json"));
}

}  // namespace
