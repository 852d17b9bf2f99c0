// The session and the command line.
#include "runtime/game.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <limits>
#include <set>
#include <sstream>

#include <nlohmann/json.hpp>

#include "runtime/assets.h"
#include "runtime/audio/audio_frame.h"
#include "runtime/clock.h"
#include "runtime/files.h"
#include "runtime/gfx/frame.h"
#include "runtime/gfx/sprite_registry.h"
#include "runtime/input.h"
#include "runtime/log.h"
#include "runtime/math.h"
#include "runtime/platform.h"
#include "runtime/presence.h"
#include "runtime/reflect.h"
#include "runtime/whole_number.h"
#include "runtime/world.h"

namespace rt {

// ---- key names and the input script ----

int parse_key_name(const std::string& n) {
  // The result is a key code, or -1 for a name that fits no form. The forms are tried in turn: a #
  // number, a single character, a listed name, then F1 to F12. Names are case-sensitive, so
  // "space" is unknown while "Space" is found.
  if (n.empty()) return -1;
  if (n[0] == '#') {
    char* end = nullptr;
    long v = std::strtol(n.c_str() + 1, &end, 10);
    // The size test rejects a bare "#": strtol would read nothing there, stop at the terminating
    // zero and yield 0, which would pass for key 0. "#65" gives 65; "#65x" stops at the x and
    // gives -1.
    if (n.size() < 2 || *end != 0 || v < 0 || v > 255) return -1;
    return static_cast<int>(v);
  }
  if (n.size() == 1) {
    char c = n[0];
    // Letters share the code of their capital, so "a" and "A" both give 65.
    if (c >= 'a' && c <= 'z') return c - 'a' + 'A';
    if ((c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')) return c;
    return -1;
  }
  static const std::map<std::string, int> names = {
      {"Space", vk::space},         {"Enter", vk::enter}, {"Escape", vk::escape}, {"Tab", vk::tab},
      {"Backspace", vk::backspace}, {"Shift", vk::shift}, {"Ctrl", vk::control},  {"Alt", vk::alt},
      {"Left", vk::left},           {"Right", vk::right}, {"Up", vk::up},         {"Down", vk::down},
  };
  if (auto it = names.find(n); it != names.end()) return it->second;
  // A lone "F" never gets here, as the single-character case has already taken it as the letter.
  // "F12" gives vk::f1 + 11, while "F13" and "F0" fall through to -1.
  if (n[0] == 'F' && n.size() <= 3) {
    char* end = nullptr;
    long f = std::strtol(n.c_str() + 1, &end, 10);
    if (*end == 0 && f >= 1 && f <= 12) return vk::f1 + static_cast<int>(f) - 1;
  }
  return -1;
}

namespace {

// Callers test for a negative result, so -1 stands for a word that is no button.
int parse_button(const std::string& s) {
  if (s == "left") return mb::left;
  if (s == "right") return mb::right;
  if (s == "middle") return mb::middle;
  return -1;
}

// Succeeds only if strtod consumes the whole string: "1.5" passes, "1.5x" stops at the x and
// fails. strtod also reads "inf" and "nan", so a caller that needs a finite number checks that
// itself. On a failure other than the empty string, out has still been written.
bool parse_number(const std::string& s, double& out) {
  if (s.empty()) return false;
  char* end = nullptr;
  out = std::strtod(s.c_str(), &end);
  return *end == 0;
}

// A pointer position: any finite number (the game turns positions into pixels and cells).
bool coordinates(double x, double y, std::string& why) {
  for (auto [name, v] : {std::pair{"X", x}, std::pair{"Y", y}}) {
    if (!std::isfinite(v)) {
      why = std::string(name) + " must be a finite number";
      return false;
    }
  }
  return true;
}

}  // namespace

// Events are added to out as lines are read, so after a failure it still holds those of the lines
// before the bad one. Lines need not be in frame order, because the map sorts them by frame.
bool parse_input_script(const std::string& text, InputScript& out, std::string& err) {
  std::istringstream in(text);
  std::string line;
  int line_no = 0;
  while (std::getline(in, line)) {
    ++line_no;
    // getline leaves the carriage return of a CRLF file on the line; it would otherwise end up in
    // typed text.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    size_t first = line.find_first_not_of(" \t");
    if (first == std::string::npos || line[first] == '#') continue;
    std::istringstream ls(line);
    std::string frame_s, verb;
    ls >> frame_s >> verb;
    // Returns false so that each failure can be written as "return bad(...)". It captures line and
    // line_no by reference and therefore quotes the line being parsed.
    auto bad = [&](const std::string& why) {
      err = "input script line " + std::to_string(line_no) + ": " + why + ": \"" + line + "\"";
      return false;
    };
    double fnum = 0;
    long frame = 0;
    std::string why;
    if (!parse_number(frame_s, fnum)) return bad("the frame must be a whole number from 1");
    // The number is read as a double and then turned into a long from 1 up. Frame 1 is the first
    // that Session::frame() looks up, as it searches for frames_run_ + 1.
    if (!whole_number(fnum, frame, why, "frame", 1L, std::numeric_limits<long>::max())) return bad(why);
    std::vector<std::string> args;
    for (std::string a; ls >> a;) args.push_back(a);
    ScriptEvent e;
    // The count must match exactly, so surplus words are an error too. It stands first in the
    // conditions below because args[0] and its neighbours may be read only once they are known to
    // exist.
    auto need = [&](size_t n) { return args.size() == n; };
    if (verb == "press" || verb == "release" || verb == "tap") {
      if (!need(1)) return bad("expected one key");
      e.kind = verb == "press"     ? ScriptEvent::Press
               : verb == "release" ? ScriptEvent::Release
                                   : ScriptEvent::Tap;
      e.key = parse_key_name(args[0]);
      if (e.key < 0) return bad("unknown key \"" + args[0] + "\"");
    } else if (verb == "mouse") {
      if (!need(2) || !parse_number(args[0], e.x) || !parse_number(args[1], e.y)) return bad("expected X Y");
      if (!coordinates(e.x, e.y, why)) return bad(why);
      e.kind = ScriptEvent::Mouse;
    } else if (verb == "down" || verb == "up") {
      // The key field also carries the button code; parse_button is called inside the condition,
      // so the event is filled in and checked at once.
      if (!need(1) || (e.key = parse_button(args[0])) < 0) return bad("expected left, right or middle");
      e.kind = verb == "down" ? ScriptEvent::Down : ScriptEvent::Up;
    } else if (verb == "click") {
      // The middle button is refused here, though "down" and "up" accept it.
      if (!need(3) || (e.key = parse_button(args[0])) < 0 || e.key == mb::middle ||
          !parse_number(args[1], e.x) || !parse_number(args[2], e.y))
        return bad("expected left|right X Y");
      if (!coordinates(e.x, e.y, why)) return bad(why);
      e.kind = ScriptEvent::Click;
    } else if (verb == "wheel") {
      if (!need(1) || (args[0] != "up" && args[0] != "down")) return bad("expected up or down");
      e.kind = ScriptEvent::Wheel;
      e.flag = args[0] == "up";
    } else if (verb == "type") {
      // The text is cut from the raw line rather than joined from args, which keeps its inner
      // spacing. In "12 type Hi  you" the verb is at 3, so the text starts at 3 + 5 = 8 and is "Hi
      // you".
      size_t pos = line.find("type");
      e.kind = ScriptEvent::Type;
      // The size test is needed because substr throws when the start lies past the end: "12 type"
      // has 7 characters and the text would start at 8. The empty result is then reported as
      // missing text.
      e.text = pos + 5 <= line.size() ? line.substr(pos + 5) : "";
      if (e.text.empty()) return bad("expected text");
    } else if (verb == "touch") {
      double f = 0;
      if (!need(3) || !parse_number(args[0], f) || !parse_number(args[1], e.x) || !parse_number(args[2], e.y))
        return bad("expected N X Y with N from 0 to 4");
      // whole_number writes the finger straight into the event, limited to 0 to 4, and either
      // check leaves its reason in why.
      if (!whole_number(f, e.finger, why, "finger", 0, 4) || !coordinates(e.x, e.y, why)) return bad(why);
      e.kind = ScriptEvent::Touch;
    } else if (verb == "lift") {
      double f = 0;
      if (!need(1) || !parse_number(args[0], f)) return bad("expected a finger from 0 to 4");
      if (!whole_number(f, e.finger, why, "finger", 0, 4)) return bad(why);
      e.kind = ScriptEvent::Lift;
    } else if (verb == "focus") {
      if (!need(1) || (args[0] != "lost" && args[0] != "gained")) return bad("expected lost or gained");
      e.kind = ScriptEvent::Focus;
      e.flag = args[0] == "gained";
    } else if (verb == "quit") {
      if (!need(0)) return bad("quit takes nothing");
      e.kind = ScriptEvent::Quit;
    } else {
      return bad("unknown event \"" + verb + "\"");
    }
    // Several lines may name the same frame; their events are kept, and later applied, in the
    // order of the script.
    out[frame].push_back(e);
  }
  return true;
}

// ---- command line ----

int parse_command_line(int argc, char** argv, RunOptions& o, std::string& err) {
  // Takes i by reference and steps it onto the value, so the main loop does not read the value as
  // a flag. Whatever follows is taken, even if it starts with dashes: "--save-dir --quiet" names a
  // folder "--quiet". The pointer returned points into argv.
  auto value = [&](int& i, const char* flag) -> const char* {
    if (i + 1 >= argc) {
      err = std::string(flag) + " needs a value";
      return nullptr;
    }
    return argv[++i];
  };
  // Writes to out only on success, so an option keeps its default when its value is rejected. The
  // test of *s catches an empty argument, for which strtol would return 0 with nothing left over.
  auto whole = [&](const char* s, long& out, const char* flag, long min) {
    char* end = nullptr;
    long v = std::strtol(s, &end, 10);
    if (!*s || *end || v < min) {
      err = std::string(flag) + " needs a whole number of at least " + std::to_string(min) + ", not \"" + s +
            "\"";
      return false;
    }
    out = v;
    return true;
  };
  for (int i = 1; i < argc; ++i) {
    std::string a = argv[i];
    const char* v = nullptr;
    if (a == "--headless") {
      o.headless = true;
    } else if (a == "--gl") {
      o.offscreen_gl = true;
    } else if (a == "--frame-times") {
      if (!(v = value(i, "--frame-times"))) return 2;
      o.frame_times = v;
    } else if (a == "--quiet") {
      o.quiet = true;
    } else if (a == "--frames") {
      if (!(v = value(i, "--frames")) || !whole(v, o.frames, "--frames", 1)) return 2;
    } else if (a == "--save-dir") {
      if (!(v = value(i, "--save-dir"))) return 2;
      o.save_dir = v;
    } else if (a == "--seed") {
      if (!(v = value(i, "--seed"))) return 2;
      char* end = nullptr;
      unsigned long long s = std::strtoull(v, &end, 10);
      if (!*v || *end) {
        err = std::string("--seed needs a whole number, not \"") + v + "\"";
        return 2;
      }
      o.seed = s;
      // Kept apart from the number so that an explicit "--seed 0" differs from no seed given.
      o.seed_set = true;
    } else if (a == "--room") {
      if (!(v = value(i, "--room"))) return 2;
      o.room = v;
    } else if (a == "--set") {
      if (!(v = value(i, "--set"))) return 2;
      std::string s = v;
      size_t eq = s.find('=');
      // The split is at the first equals sign, so the JSON may contain more of them: "a=\"b=c\""
      // sets a to the string "b=c". A sign at position 0 would leave no name.
      if (eq == std::string::npos || eq == 0) {
        err = "--set needs NAME=JSON, not \"" + s + "\"";
        return 2;
      }
      // The order of the command line is kept, and Session::start applies the sets in that order,
      // so a later one can override an earlier one.
      o.sets.emplace_back(s.substr(0, eq), s.substr(eq + 1));
    } else if (a == "--input") {
      if (!(v = value(i, "--input"))) return 2;
      o.input_file = v;
    } else if (a == "--dump") {
      if (!(v = value(i, "--dump"))) return 2;
      std::string s = v, item;
      std::istringstream ss(s);
      // Empty items are dropped, so "a,,b" asks for a and b. A repeated --dump adds to the list.
      while (std::getline(ss, item, ','))
        if (!item.empty()) o.dump.push_back(item);
    } else if (a == "--date") {
      if (!(v = value(i, "--date"))) return 2;
      o.date = v;
      int y, m, d;
      char extra;
      // The trailing %c detects leftovers: "2024-05-01" converts three items, whereas
      // "2024-05-01x" converts four and is refused.
      if (std::sscanf(v, "%4d-%2d-%2d%c", &y, &m, &d, &extra) != 3 || m < 1 || m > 12 || d < 1 || d > 31) {
        err = std::string("--date needs YYYY-MM-DD, not \"") + v + "\"";
        return 2;
      }
    } else if (a == "--screenshot") {
      if (!(v = value(i, "--screenshot"))) return 2;
      o.screenshot = v;
    } else if (a == "--at-frame") {
      if (!(v = value(i, "--at-frame")) || !whole(v, o.at_frame, "--at-frame", 1)) return 2;
    } else if (a == "--help" || a == "-h") {
      std::string program = argc > 0 ? argv[0] : "game";
      // Without a slash find_last_of returns npos, and npos + 1 wraps to 0, which keeps the whole
      // name.
      program = program.substr(program.find_last_of('/') + 1);
      // The width is that of "usage: " (7), the program name and one space, so the continuation
      // lines align under the first option.
      std::string indent(program.size() + 8, ' ');
      err = "usage: " + program + " [--headless [--gl]] [--save-dir DIR] [--seed N] [--frames N]\n" + indent +
            "[--room NAME] [--set NAME=JSON]... [--input FILE] [--dump NAME[,NAME...]]\n" + indent +
            "[--date YYYY-MM-DD] [--screenshot FILE [--at-frame N]] [--frame-times FILE]";
      // Help takes the error path: run_main prints the text to stderr and exits with 2.
      return 2;
    } else {
      err = "unknown argument \"" + a + "\" (--help lists them)";
      return 2;
    }
  }
  // The combinations are checked after the loop, so the order of the flags does not matter. A
  // negative frames means that --frames was not given, since the parser accepts only 1 and up.
  if (o.headless && o.frames < 0) {
    err = "--headless needs --frames N";
    return 2;
  }
  if (o.offscreen_gl && !o.headless) {
    err = "--gl needs --headless (a window always draws through GL)";
    return 2;
  }
  if (o.at_frame > 0 && o.screenshot.empty()) {
    err = "--at-frame needs --screenshot";
    return 2;
  }
  return 0;
}

// Works in three steps: parse the JSON, split an optional [INDEX] off the name, then build the
// complete new value and hand it to reflect::set_global. The global's current value is needed to
// check an index and to fill up a shorter array.
bool apply_set_expression(const std::string& name_expr, const std::string& json_text, std::string& err) {
  // The last argument turns exceptions off; malformed text comes back as a discarded value
  // instead.
  nlohmann::json j = nlohmann::json::parse(json_text, nullptr, false);
  if (j.is_discarded()) {
    err = "--set " + name_expr + ": \"" + json_text + "\" is not valid JSON";
    return false;
  }
  Value v = Value::from_json(j);
  std::string name = name_expr;
  // -1 means that no index was given; one that was given is at least 0.
  long index = -1;
  if (size_t lb = name.find('['); lb != std::string::npos) {
    if (name.back() != ']') {
      err = "--set " + name_expr + ": expected NAME[INDEX]";
      return false;
    }
    // For "grid[12]" the bracket is at 4 and the size is 8, so 8 - 4 - 2 = 2 characters are taken
    // from 5: "12". "grid[]" leaves an empty string, which is refused below.
    std::string idx = name.substr(lb + 1, name.size() - lb - 2);
    char* end = nullptr;
    index = std::strtol(idx.c_str(), &end, 10);
    if (idx.empty() || *end || index < 0) {
      err = "--set " + name_expr + ": the index must be a whole number from 0";
      return false;
    }
    name = name.substr(0, lb);
  }
  std::string e;
  auto current = reflect::get_global(name, &e);
  if (!current) {
    err = "--set " + name_expr + ": " + e;
    return false;
  }
  Value target = v;
  if (index >= 0) {
    if (!current->is_array() || index >= static_cast<long>(current->array().size())) {
      err = "--set " + name_expr + ": index out of range";
      return false;
    }
    // The element is replaced in a clone, so the change reaches the global only through
    // set_global, which may still refuse it.
    target = current->clone();
    target.array()[static_cast<size_t>(index)] = v;
  } else if (v.is_array() && current->is_array() && v.array().size() < current->array().size() &&
             !(reflect::find_global(name)->access & kList)) {
    // A shorter array sets the first entries and keeps the rest.
    target = current->clone();
    // With [1,2,3,4] in the global, setting [9,8] gives [9,8,3,4]. Globals flagged kList do not
    // come here: they take the shorter array as their whole new value.
    for (size_t k = 0; k < v.array().size(); ++k) target.array()[k] = v.array()[k];
  }
  if (!reflect::set_global(name, target, &e)) {
    err = "--set " + name_expr + ": " + e;
    return false;
  }
  return true;
}

// ---- the session ----

Session::Session(const GameBoot& boot, RunOptions opts) : boot_(boot), opts_(std::move(opts)) {}

// Does nothing unless start() got as far as bringing up the modules. The world goes first, while
// the modules below it are still up, and the window last, after the graphics that draw into it.
Session::~Session() {
  if (!started_) return;
  World::get().shutdown();
  presence::client().shutdown();
  audio::shutdown();
  gfx::shutdown();
  platform::close_window();
}

bool Session::start(std::string& err, int& exit_code) {
  // The preset for failures of the machine, such as a window that cannot open; bad arguments
  // replace it with 2. It means something only when start() returns false.
  exit_code = 1;
  log_config::echo_debug = !opts_.quiet;
  clear_logs();
  input::reset();
  platform::set_title(boot_.title);
  files::set_save_folder_name(boot_.save_folder);
  if (!opts_.save_dir.empty()) files::set_save_dir(opts_.save_dir);
  // Without --seed the seed comes from random_device, so runs differ from one another.
  rng::seed_session(opts_.seed_set ? opts_.seed : static_cast<uint64_t>(std::random_device{}()),
                    opts_.seed_set);
  if (!opts_.date.empty()) {
    int y, m, d;
    std::sscanf(opts_.date.c_str(), "%d-%d-%d", &y, &m, &d);
    set_date_override(Date{y, m, d});
  } else {
    // The override lives outside the session, so one set by an earlier session in the same process
    // must be removed.
    clear_date_override();
  }

  // A headless run opens a window only when it has to draw, for a screenshot or for --gl.
  bool want_window = !opts_.headless || !opts_.screenshot.empty() || opts_.offscreen_gl;
  bool gl = false;
  if (want_window) {
    // This has to come before open_window, because SDL reads the variable when its video part
    // starts. A driver that the user has already chosen is left alone.
    if (opts_.headless && !std::getenv("SDL_VIDEODRIVER")) setenv("SDL_VIDEODRIVER", "offscreen", 1);
    std::string werr;
    if (platform::open_window(1280, 720, false, opts_.headless, &werr)) {
      gl = gfx::init(true);
      if (!gl) show_debug_message("no OpenGL 3.3 context: drawing is off");
    } else if (!opts_.headless) {
      // Without a window a normal run cannot go on, but a headless one continues with drawing off.
      // This return comes before started_ is set, so the destructor then shuts nothing down.
      err = "cannot open the game window: " + werr;
      return false;
    } else {
      show_debug_message("no offscreen window for the screenshot: " + werr);
    }
  }
  // Reached with no window wanted, none opened, or no GL context; gfx is initialised in its
  // non-drawing mode in each case.
  if (!gl) gfx::init(false);
  audio::init(opts_.headless);
  // Set before the remaining steps, so that a later failure, such as an unknown --set name, is
  // still cleaned up by the destructor.
  started_ = true;

  rooms::load_all();
  sprites::load_manifests();
  for (const auto& e : sprites::manifest_errors()) show_debug_message("sprite manifest: " + e);

  // Each boot registers its types and globals once per process (a test executable may use several).
  static std::set<const GameBoot*> registered;
  // The set holds addresses, and insert() reports true only the first time one is added. An empty
  // std::function throws when called, hence the test of register_all.
  if (registered.insert(&boot_).second && boot_.register_all) boot_.register_all();
  // After the registration: a game's boot checks its room files against its types there.
  for (const auto& e : rooms::load_errors()) show_debug_message("room table: " + e);
  World& w = World::get();
  // The world is one shared object for the process, so it is shut down before the start-up units
  // run for this session.
  w.shutdown();
  if (boot_.startup_units) boot_.startup_units();
  for (const std::string& m : assets::missing_refs())
    show_debug_message("asset missing from its manifest: " + m);

  // Stops at the first expression that fails; those before it stay applied.
  auto apply_sets = [&]() {
    for (const auto& [name, json] : opts_.sets) {
      std::string e;
      if (!apply_set_expression(name, json, e)) {
        err = e;
        exit_code = 2;
        return false;
      }
    }
    return true;
  };

  if (opts_.room.empty()) {
    // Without --room the sets come before the world starts, so the first room already sees them.
    if (!apply_sets()) return false;
    w.start();
  } else {
    // The name is looked up before the world starts, so an unknown room fails without running the
    // first one.
    int target = rooms::index_of(opts_.room);
    if (target < 0) {
      err = "--room: unknown room \"" + opts_.room + "\"";
      exit_code = 2;
      return false;
    }
    w.start();
    // With --room the sets come after the start, so the first room's start-up cannot overwrite
    // them, and before the change of room, so the target room sees them.
    if (!apply_sets()) return false;
    w.goto_room(target);
    // Carries out the room change now, so that frame 1 already runs in the target room.
    w.apply_pending_changes();
  }
  return true;
}

void Session::apply_events(const std::vector<ScriptEvent>& events) {
  for (const ScriptEvent& e : events) {
    switch (e.kind) {
      case ScriptEvent::Press:
        input::key_down(e.key);
        break;
      case ScriptEvent::Release:
        input::key_up(e.key);
        break;
      case ScriptEvent::Tap:
        input::key_down(e.key);
        // The key goes up one frame after the one that sees it pressed. Called after frame 4, this
        // press is seen by frame 5 and the release is due at 4 + 2 = 6, where frame() finds it.
        pending_releases_.emplace_back(frames_run_ + 2, e.key);
        break;
      case ScriptEvent::Mouse:
        input::mouse_move_gui(e.x, e.y);
        break;
      case ScriptEvent::Down:
        input::mouse_button(e.key, true);
        break;
      case ScriptEvent::Up:
        input::mouse_button(e.key, false);
        break;
      case ScriptEvent::Click:
        // The pointer moves first, so the press happens at the new position.
        input::mouse_move_gui(e.x, e.y);
        input::mouse_button(e.key, true);
        // The minus sign marks a mouse button in the shared release list; frame() tells it from a
        // key by the sign and negates it back.
        pending_releases_.emplace_back(frames_run_ + 2, -e.key);
        break;
      case ScriptEvent::Wheel:
        input::wheel(e.flag ? 1 : -1);
        break;
      case ScriptEvent::Type:
        input::text(e.text);
        break;
      case ScriptEvent::Touch:
        input::touch(e.finger, e.x, e.y, true);
        break;
      case ScriptEvent::Lift:
        input::touch(e.finger, 0, 0, false);
        break;
      case ScriptEvent::Focus:
        input::focus(e.flag);
        break;
      case ScriptEvent::Quit:
        World::get().end_game();
        break;
    }
  }
}

// Once the world has ended a call changes nothing, not even the frame count. Otherwise the order
// is scheduled releases, script events, window events, then input, world and audio, so the world
// steps with this frame's input in place.
void Session::frame() {
  World& w = World::get();
  if (w.ended()) return;
  long next = frames_run_ + 1;
  // Releases of taps and clicks scheduled for this frame come first, then this frame's script lines.
  for (auto it = pending_releases_.begin(); it != pending_releases_.end();) {
    if (it->first == next) {
      if (it->second < 0)
        input::mouse_button(-it->second, false);
      else
        input::key_up(it->second);
      // erase() returns the element after the removed one, so the loop must not advance as well.
      it = pending_releases_.erase(it);
    } else {
      ++it;
    }
  }
  frames_run_ = next;
  if (auto it = script_.find(next); it != script_.end()) {
    // The scheduled release frame counts from this frame.
    long saved = frames_run_;
    // apply_events counts releases from the last finished frame. For a tap scripted at frame 5 the
    // counter is put back to 4, so the release falls on 6; with 5 it would fall on 7 and the key
    // would be held for two frames.
    frames_run_ = next - 1;
    apply_events(it->second);
    frames_run_ = saved;
  }
  // A scripted quit has just ended the world, so it must not be stepped again.
  if (w.ended()) return;
  if (platform::has_window()) {
    platform::poll_events();
    if (platform::quit_requested()) {
      // The request is consumed here, so it is not found again by a later poll. This frame stays
      // counted although the world was not stepped.
      platform::clear_quit();
      w.end_game();
      return;
    }
  }
  input::begin_frame();
  w.step_frame();
  audio::frame_tick();
}

bool Session::ended() const {
  return World::get().ended();
}

// The ordered JSON type keeps the keys in the order in which the names were asked for. Reserved
// words such as "room" are tested first, so a global of the same name is not reachable here. A
// name that leads to no value gives null.
std::string Session::dump(const std::vector<std::string>& names) const {
  nlohmann::ordered_json out = nlohmann::ordered_json::object();
  World& w = World::get();
  for (const std::string& n : names) {
    if (n == "room") {
      out[n] = room_name();
    } else if (n == "frame") {
      out[n] = frames_run_;
    } else if (n == "messages") {
      out[n] = messages();
    } else if (n == "debug") {
      out[n] = debug_lines();
    } else if (n == "instances") {
      // The map sorts by type name, so the counts come out in the same order whatever the order of
      // creation.
      std::map<std::string, int> counts;
      for (Instance* i : w.all_instances()) counts[i->object_name()]++;
      out[n] = counts;
    } else if (n == "globals") {
      // Every registered global, for comparing whole runs.
      nlohmann::ordered_json all = nlohmann::ordered_json::object();
      for (const std::string& g : reflect::global_names()) {
        auto v = reflect::get_global(g);
        all[g] = v ? v->to_json() : nlohmann::json(nullptr);
      }
      out[n] = all;
    } else if (n == "fields") {
      // Every instance in creation order with its position and registered fields.
      nlohmann::ordered_json all = nlohmann::ordered_json::array();
      for (Instance* i : w.all_instances()) {
        nlohmann::ordered_json e = nlohmann::ordered_json::object();
        e["type"] = i->object_name();
        e["id"] = i->id();
        e["x"] = i->x;
        e["y"] = i->y;
        e["depth"] = i->depth;
        e["visible"] = i->visible;
        std::vector<std::string> fields = i->type().field_names();
        // Sorted so that two dumps can be compared whatever order field_names() returns.
        std::sort(fields.begin(), fields.end());
        for (const std::string& f : fields) {
          std::optional<Value> v = i->get_field(f);
          e[f] = v ? v->to_json() : nlohmann::json(nullptr);
        }
        all.push_back(std::move(e));
      }
      out[n] = all;
    } else if (size_t dot = n.find('.'); dot != std::string::npos) {
      // "TYPE.FIELD" is split at the first dot and reads the instance that w.first() returns. An
      // unknown type, no instance or an unknown field each end in null.
      TypeInfo* t = find_type(n.substr(0, dot));
      Instance* inst = t ? w.first(*t) : nullptr;
      std::optional<Value> v = inst ? inst->get_field(n.substr(dot + 1)) : std::nullopt;
      out[n] = v ? v->to_json() : nlohmann::json(nullptr);
    } else {
      auto v = reflect::get_global(n);
      out[n] = v ? v->to_json() : nlohmann::json(nullptr);
    }
  }
  return out.dump();
}

namespace {

// The --frame-times file: the main thread's CPU time and the wall time of each frame's work (events,
// drawing and the buffer swap; not the pacing sleep), with the room the frame leaves the game in, so
// that a frame which enters a room counts as that room's first.
class FrameTimes {
 public:
  // Closing here covers the early returns of run_main as well as its normal end.
  ~FrameTimes() {
    if (file_) std::fclose(file_);
  }
  // While no file is open file_ is null, and begin() and end() return at once, so the caller needs
  // no test of its own.
  bool open(const std::string& path) { return (file_ = std::fopen(path.c_str(), "w")) != nullptr; }
  void begin() {
    if (!file_) return;
    cpu_ = cpu_ms();
    wall_ = std::chrono::steady_clock::now();
  }
  // Must follow a begin() for the same frame, as both times are differences from the values stored
  // there.
  void end(long frame) {
    if (!file_) return;
    double work = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - wall_).count();
    std::fprintf(file_, "%ld %.3f %.3f %s\n", frame, cpu_ms() - cpu_, work, room_name().c_str());
  }

 private:
  static double cpu_ms() {
    timespec ts;
    // This clock counts only the processor time of the calling thread, so time spent waiting shows
    // in the wall figure and not in this one. Two seconds and 500000000 ns give 2500 ms.
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
    return static_cast<double>(ts.tv_sec) * 1e3 + static_cast<double>(ts.tv_nsec) / 1e6;
  }
  std::FILE* file_ = nullptr;
  double cpu_ = 0;
  std::chrono::steady_clock::time_point wall_;
};

}  // namespace

// Exits with 2 for bad arguments, 1 for a failed start or a missing screenshot, and 0 otherwise.
// Messages go to stderr, which leaves stdout to the dump and to whatever the modules print.
int run_main(int argc, char** argv, const GameBoot& boot) {
  RunOptions opts;
  std::string err;
  if (parse_command_line(argc, argv, opts, err) != 0) {
    std::fprintf(stderr, "%s\n", err.c_str());
    return 2;
  }
  InputScript script;
  // The script is read and parsed before the session starts, so a mistake in it is reported
  // without opening a window.
  if (!opts.input_file.empty()) {
    auto text = files::read_file(opts.input_file);
    if (!text) {
      std::fprintf(stderr, "--input: cannot read \"%s\"\n", opts.input_file.c_str());
      return 2;
    }
    if (!parse_input_script(*text, script, err)) {
      std::fprintf(stderr, "%s\n", err.c_str());
      return 2;
    }
  }
  for (const std::string& n : opts.dump) {
    if (n.empty()) {
      std::fprintf(stderr, "--dump: empty name\n");
      return 2;
    }
  }
  Session s(boot, opts);
  int code = 0;
  if (!s.start(err, code)) {
    std::fprintf(stderr, "%s\n", err.c_str());
    return code;
  }
  // Names can be checked only now, because the globals are registered during start(). A dotted
  // name passes unchecked and gives null in the dump if it leads nowhere.
  for (const std::string& n : opts.dump) {
    static const char* special[] = {"room", "frame", "messages", "debug", "instances", "globals", "fields"};
    bool ok = n.find('.') != std::string::npos;
    for (const char* sp : special) ok = ok || n == sp;
    if (!ok && !reflect::has_global(n)) {
      std::fprintf(stderr, "--dump: unknown global \"%s\"\n", n.c_str());
      return 2;
    }
  }
  s.set_script(std::move(script));
  FrameTimes times;
  if (!opts.frame_times.empty() && !times.open(opts.frame_times)) {
    std::fprintf(stderr, "--frame-times: cannot write \"%s\"\n", opts.frame_times.c_str());
    return 2;
  }
  bool shot_taken = false;
  // Negative frames means no limit; the loop then runs until the world ends.
  while (!s.ended() && (opts.frames < 0 || s.frames_run() < opts.frames)) {
    times.begin();
    s.frame();
    times.end(s.frames_run());
    // The frame has just finished, so the picture shows its result. Saving comes after times.end()
    // and is not counted as the frame's work.
    if (!opts.screenshot.empty() && opts.at_frame > 0 && s.frames_run() == opts.at_frame) {
      shot_taken = gfx::save_screenshot(opts.screenshot);
      if (!shot_taken) std::fprintf(stderr, "--screenshot: no picture to save (no GL context)\n");
    }
    // Headless runs are not paced and go as fast as they can.
    if (!opts.headless) platform::pace_frame();
  }
  // Without --at-frame the picture is taken once, after the last frame.
  if (!opts.screenshot.empty() && opts.at_frame < 0) {
    shot_taken = gfx::save_screenshot(opts.screenshot);
    if (!shot_taken) std::fprintf(stderr, "--screenshot: no picture to save (no GL context)\n");
  }
  if (!opts.dump.empty()) std::printf("%s\n", s.dump(opts.dump).c_str());
  // Also covers a run that ended before the frame named by --at-frame, where no picture was
  // attempted. The dump has been printed by then.
  if (!opts.screenshot.empty() && !shot_taken) return 1;
  return 0;
}

}  // namespace rt
