// The test fixture for roster objects: room Office started with chosen AI levels, a seed and scripted
// tools, N frames run, and the outcome read back (who attacked, from which side, on which frame, and
// whether a beartrap blocked it). Also a way for test types to take the name of a game type that is not
// part of the game yet (a roster object, a 6 AM striker, the beartrap item), so the game's by-name paths
// reach them.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "foundation/save_data.h"
#include "foundation/settings.h"
#include "office/night/night_controller.h"
#include "office/night/night_state.h"
#include "rooms/game_boot.h"
#include "roster/animatronic_table.h"
#include "roster/contract.h"
#include "runtime/harness.h"
#include "runtime/world.h"

namespace rostertest {

// A test type whose name is chosen at run time: declare it with ROSTERTEST_ADOPTED(Parent) and register
// it with adopt<T>(name).
#define ROSTERTEST_ADOPTED(ParentT)        \
 public:                                   \
  using Parent = ParentT;                  \
  static ::rt::TypeInfo*& adopted_type() { \
    static ::rt::TypeInfo* t = nullptr;    \
    return t;                              \
  }                                        \
  static ::rt::TypeInfo& static_type() {   \
    return *adopted_type();                \
  }

// Registers T under name unless a type of that name is part of the game (or T already has a name).
// True when T now has that name. Call after the game has booted once, so the game's types are known.
template <class T>
bool adopt(const std::string& name) {
  if (T::adopted_type()) return T::adopted_type()->name == name;
  if (rt::find_type(name)) return false;
  T::adopted_type() = &rt::add_type(name, &T::Parent::static_type(), rt::handled_events<T>(),
                                    []() -> rt::Instance* { return new T(); });
  return true;
}

// The first of the roster IDs whose table type is not part of the game, adopted by T; -1 when all are.
template <class T>
int adopt_roster_id(std::initializer_list<int> ids) {
  for (int id : ids)
    if (adopt<T>(game::animatronic_row(id)->object)) return id;
  return -1;
}

// A tool used at a frame of the office (1 is its first frame), through its action slot.
struct ToolStep {
  enum Action { Tap, Press, Release };
  long frame = 1;
  int slot = 0;
  Action action = Tap;
};

struct NightSetup {
  game::NightValue night = game::NightValue::Custom();
  int difficulty = 1;
  int route = 0;
  std::map<int, int> levels;  // AI levels by ID, set when the room has started
  uint64_t seed = 1;
  std::vector<ToolStep> tools;
  std::function<void()> prepare;  // more of the run, set before the room starts
};

// An attack as the fixture reports it, its frame counted from 1 at the office's first frame.
struct Outcome {
  int id = 0;
  int side = 0;
  long frame = 0;
  bool blocked = false;
  bool operator==(const Outcome&) const = default;
};
std::ostream& operator<<(std::ostream& os, const Outcome& o);

class RosterNight : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Boots the game (once per test before any adoption), for tests that adopt types before the night.
  void boot(uint64_t seed = 1);
  // Enters Office with the setup (booting first when needed); the tools play as the frames run.
  void start(const NightSetup& setup);
  void run(long frames);
  long frame() const { return frames_run_; }

  std::vector<Outcome> attacks() const;
  std::optional<Outcome> first_attack() const;
  // True when an attack killed (the office is frozen, or the game-over screen has followed).
  bool died();

  game::oCamera* cam() { return rt::instance_first<game::oCamera>(); }
  template <class T>
  T* first() {
    return rt::instance_first<T>();
  }
  template <class T>
  int count() {
    return rt::instance_number<T>();
  }

  std::string dir;
  std::unique_ptr<rt::Harness> h;

 private:
  std::vector<ToolStep> tools_;
  long frames_run_ = 0;
  long world_frame_at_start_ = 0;
};

}  // namespace rostertest
