// The game session: start-up of every module, the frame loop, and the command line of the game binary
// (which is also its own test rig: headless runs, scripted input, dumps of globals, screenshots).
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "runtime/value.h"

namespace rt {

// What the game adds to the runtime: its object types, room code and globals, and its start-up units.
struct GameBoot {
  std::function<void()> register_all;   // run once per process
  std::function<void()> startup_units;  // run at every boot, in the game's fixed order
  std::string title = "game";           // of the window and the message boxes
  std::string save_folder = "game";     // the save area's folder in the user's data folder
};

// One scripted input event of the harness.
struct ScriptEvent {
  enum Kind { Press, Release, Tap, Mouse, Down, Up, Click, Wheel, Type, Touch, Lift, Focus, Quit } kind;
  ScriptEvent(Kind k = Press, int key_or_button = 0) : kind(k), key(key_or_button) {}
  int key = 0;  // key code or mouse button
  double x = 0, y = 0;
  int finger = 0;
  bool flag = false;  // wheel up, focus gained
  std::string text;
};
using InputScript = std::map<long, std::vector<ScriptEvent>>;

// Parses a key name of the input script: a letter or digit, a name (Space, Enter, F1...), or #N.
int parse_key_name(const std::string& name);  // -1 when unknown
// Parses an input script; on a malformed line returns false with "line N: ..." in err.
bool parse_input_script(const std::string& text, InputScript& out, std::string& err);

struct RunOptions {
  bool headless = false;
  long frames = -1;  // -1: until the game ends
  std::string save_dir;
  bool seed_set = false;
  uint64_t seed = 0;
  std::string room;
  std::vector<std::pair<std::string, std::string>> sets;  // NAME, JSON text
  std::string input_file;
  std::vector<std::string> dump;
  std::string date;  // YYYY-MM-DD
  std::string screenshot;
  long at_frame = -1;
  bool quiet = false;         // debug lines kept but not echoed
  bool offscreen_gl = false;  // headless, but drawing through a real GL context (--gl, rendering tests)
  std::string frame_times;    // file of one line a frame: FRAME CPU_MS WORK_MS ROOM
};

// Parses the command line. Returns 0 on success, or 2 with a message in err.
int parse_command_line(int argc, char** argv, RunOptions& opts, std::string& err);

// A running game: boot, frames, scripted input. The binary and the test Harness both drive one.
class Session {
 public:
  Session(const GameBoot& boot, RunOptions opts);
  ~Session();
  Session(const Session&) = delete;
  Session& operator=(const Session&) = delete;

  // Starts every module and enters the first room (then the --room room). False with err on failure;
  // exit_code tells 2 (bad arguments such as an unknown --set name) or 1.
  bool start(std::string& err, int& exit_code);
  // Runs one frame: scripted input for this frame, input, the world's frame, audio.
  void frame();
  // Frames run since the first frame of the start room (1 during the first frame).
  long frames_run() const { return frames_run_; }
  bool ended() const;
  void set_script(InputScript s) { script_ = std::move(s); }
  // Applies scripted events now (they take effect at the start of the next frame).
  void apply_events(const std::vector<ScriptEvent>& events);
  // The JSON object of --dump for the given names.
  std::string dump(const std::vector<std::string>& names) const;
  const RunOptions& options() const { return opts_; }

 private:
  const GameBoot& boot_;
  RunOptions opts_;
  InputScript script_;
  long frames_run_ = 0;
  std::vector<std::pair<long, int>> pending_releases_;  // frame, key (tap, click)
  bool started_ = false;
};

// Sets a global from a --set expression (NAME=JSON, NAME[i]=JSON; an array sets the first entries).
bool apply_set_expression(const std::string& name, const std::string& json_text, std::string& err);

// The whole program: parse, run, dump. Returns the process exit code.
int run_main(int argc, char** argv, const GameBoot& boot);

}  // namespace rt
