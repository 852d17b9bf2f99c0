// Object types for the runtime's own tests: each writes the events it receives into one shared log.
#pragma once

#include <string>
#include <vector>

#include "runtime/harness.h"
#include "runtime/instance.h"
#include "runtime/room.h"
#include "runtime/world.h"

namespace coretest {

inline std::vector<std::string>& event_log() {
  static std::vector<std::string> log;
  return log;
}
inline void note(const rt::Instance* i, const std::string& what) {
  event_log().push_back(i->object_name() + ":" + std::to_string(i->id()) + ":" + what);
}
inline void note(const std::string& what) {
  event_log().push_back(what);
}

// Logs every event it gets.
class oLogger : public rt::Instance {
  NG_OBJECT(oLogger, rt::Instance)
  std::string tag;
  double counter = 5;  // a field default, overridden by room files
  NG_FIELDS(tag, counter)
  void on_create() override { note(this, "create"); }
  void on_destroy() override { note(this, "destroy"); }
  void on_clean_up() override { note(this, "cleanup"); }
  void on_begin_step() override { note(this, "begin_step"); }
  void on_step() override { note(this, "step"); }
  void on_end_step() override { note(this, "end_step"); }
  void on_alarm(int n) override { note(this, "alarm" + std::to_string(n)); }
  void on_pre_draw() override { note(this, "pre_draw"); }
  void on_draw_begin() override { note(this, "draw_begin"); }
  void on_draw() override { note(this, "draw"); }
  void on_draw_end() override { note(this, "draw_end"); }
  void on_post_draw() override { note(this, "post_draw"); }
  void on_gui_begin() override { note(this, "gui_begin"); }
  void on_gui() override { note(this, "gui"); }
  void on_gui_end() override { note(this, "gui_end"); }
  void on_room_start() override { note(this, "room_start"); }
  void on_room_end() override { note(this, "room_end"); }
  void on_game_end() override { note(this, "game_end"); }
  void on_key_press(int key) override { note(this, "key_press" + std::to_string(key)); }
};

// A child of the logger: found by queries on the logger type.
class oChildLogger : public oLogger {
  NG_OBJECT(oChildLogger, oLogger)
  double extra = 0;
  NG_FIELDS(extra)
};

// Draws only: records its draw in the log, to check depth order.
class oDrawer : public rt::Instance {
  NG_OBJECT(oDrawer, rt::Instance)
  std::string tag;
  NG_FIELDS(tag)
  void on_draw() override { note(tag); }
};

// Steps only, with no draw handler: the benchmark's and the query tests' plain instance.
class oPlain : public rt::Instance {
  NG_OBJECT(oPlain, rt::Instance)
  int steps = 0;
  NG_FIELDS(steps)
  void on_step() override { ++steps; }
};

// Runs a test-provided action in its step.
class oActor : public rt::Instance {
  NG_OBJECT(oActor, rt::Instance)
  std::function<void(oActor*)> on_step_fn, on_draw_fn, on_destroy_fn, on_begin_fn;
  void on_begin_step() override {
    if (on_begin_fn) on_begin_fn(this);
  }
  void on_step() override {
    if (on_step_fn) on_step_fn(this);
  }
  void on_draw() override {
    if (on_draw_fn) on_draw_fn(this);
  }
  void on_destroy() override {
    if (on_destroy_fn) on_destroy_fn(this);
  }
};

void register_core_types();
// A boot with the test types and an empty first room; rooms are defined by the tests.
const rt::GameBoot& core_boot();

}  // namespace coretest
