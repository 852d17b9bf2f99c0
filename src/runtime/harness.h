// The in-process test rig: boots the game with a temporary save folder and a seed, goes to a room, sets
// globals, feeds input and runs frames, so that a test reads like a play session.
#pragma once

#include <optional>
#include <string>

#include "runtime/game.h"
#include "runtime/input.h"
#include "runtime/value.h"
#include "runtime/world.h"

namespace rt {

class Harness {
 public:
  struct Options {
    std::string save_dir;  // empty: a fresh temporary folder, removed afterwards
    uint64_t seed = 1;
    std::string room;  // empty: stay in the first room
    std::vector<std::pair<std::string, std::string>> sets;
    std::string date;
    bool gl = false;  // render through a real GL context (offscreen driver)
    bool quiet = true;
  };

  explicit Harness(const GameBoot& boot, Options o);
  explicit Harness(const GameBoot& boot) : Harness(boot, Options{}) {}
  ~Harness();

  // Boots: start-up units, the first room, then the options' room. Fails the calling test on error.
  bool boot();
  const std::string& error() const { return error_; }

  void run(long frames = 1);
  // Runs until pred() is true or max frames have run; true when pred held.
  template <class P>
  bool run_until(P pred, long max) {
    for (long i = 0; i < max; ++i) {
      if (pred()) return true;
      run(1);
    }
    return pred();
  }
  long frame() const { return session_->frames_run(); }

  // Input, taking effect at the start of the next frame (as the script does).
  void press(int key);
  void release(int key);
  void tap(int key);
  void mouse(double gx, double gy);
  void click(double gx, double gy, int button = mb::left);
  void button_down(int button = mb::left);
  void button_up(int button = mb::left);
  void type(const std::string& text);
  void quit();

  bool set(const std::string& name, const std::string& json);
  Value global(const std::string& name) const;
  std::string room() const { return room_name(); }
  void goto_room(const std::string& name);
  std::string dump(const std::vector<std::string>& names) const { return session_->dump(names); }
  const std::string& save_dir() const { return save_dir_; }
  Session& session() { return *session_; }

 private:
  const GameBoot& boot_;
  Options opts_;
  std::string save_dir_;
  bool owns_dir_ = false;
  std::unique_ptr<Session> session_;
  std::string error_;
};

// A fresh temporary folder (removed by the caller).
std::string make_temp_dir(const std::string& prefix = "ng-test-");
void remove_tree(const std::string& path);

}  // namespace rt
