// The in-process test rig.
#include "runtime/harness.h"

#include <unistd.h>

#include <filesystem>

#include "runtime/reflect.h"

namespace rt {

// Drives a headless Session for tests: the constructor turns the options into run settings, boot()
// starts the session and run() advances it. Input calls become script events handed to the
// session, while globals and room changes go straight to the runtime. A save folder made here is
// removed with the harness. The folder name is built in a writable, null-terminated buffer because
// mkdtemp replaces the X characters in place; a failure gives an empty path.
std::string make_temp_dir(const std::string& prefix) {
  std::string tmpl = (std::filesystem::temp_directory_path() / (prefix + "XXXXXX")).string();
  std::vector<char> buf(tmpl.begin(), tmpl.end());
  buf.push_back('\0');
  if (!::mkdtemp(buf.data())) return {};
  return buf.data();
}

// File system errors land in ec instead of being thrown, which matters because the destructor
// calls this.
void remove_tree(const std::string& path) {
  std::error_code ec;
  if (!path.empty()) std::filesystem::remove_all(path, ec);
}

Harness::Harness(const GameBoot& boot, Options o) : boot_(boot), opts_(std::move(o)) {
  save_dir_ = opts_.save_dir;
  if (save_dir_.empty()) {
    save_dir_ = make_temp_dir();
    owns_dir_ = true;
  }
  RunOptions ro;
  ro.headless = true;
  ro.save_dir = save_dir_;
  ro.seed_set = true;
  ro.seed = opts_.seed;
  ro.room = opts_.room;
  ro.sets = opts_.sets;
  ro.date = opts_.date;
  ro.quiet = opts_.quiet;
  ro.offscreen_gl = opts_.gl;
  session_ = std::make_unique<Session>(boot_, ro);
}

Harness::~Harness() {
  // The session is destroyed first, while its save folder still exists. A folder passed in by the
  // caller is left alone.
  session_.reset();
  if (owns_dir_) remove_tree(save_dir_);
}

bool Harness::boot() {
  int code = 0;
  return session_->start(error_, code);
}

void Harness::run(long frames) {
  // The end of the session is checked before each frame, so fewer frames than asked for may run.
  for (long i = 0; i < frames && !session_->ended(); ++i) session_->frame();
}

void Harness::press(int key) {
  session_->apply_events({ScriptEvent{ScriptEvent::Press, key}});
}
void Harness::release(int key) {
  session_->apply_events({ScriptEvent{ScriptEvent::Release, key}});
}
void Harness::tap(int key) {
  session_->apply_events({ScriptEvent{ScriptEvent::Tap, key}});
}
void Harness::mouse(double gx, double gy) {
  ScriptEvent e{ScriptEvent::Mouse};
  e.x = gx;
  e.y = gy;
  session_->apply_events({e});
}
void Harness::click(double gx, double gy, int button) {
  ScriptEvent e{ScriptEvent::Click, button};
  e.x = gx;
  e.y = gy;
  session_->apply_events({e});
}
void Harness::button_down(int button) {
  session_->apply_events({ScriptEvent{ScriptEvent::Down, button}});
}
void Harness::button_up(int button) {
  session_->apply_events({ScriptEvent{ScriptEvent::Up, button}});
}
void Harness::type(const std::string& text) {
  ScriptEvent e{ScriptEvent::Type};
  e.text = text;
  session_->apply_events({e});
}
void Harness::quit() {
  session_->apply_events({ScriptEvent{ScriptEvent::Quit}});
}

// Failures are reported through the same error_ string as boot(), so error() serves both.
bool Harness::set(const std::string& name, const std::string& json) {
  return apply_set_expression(name, json, error_);
}

Value Harness::global(const std::string& name) const {
  auto v = reflect::get_global(name);
  // An unknown global yields a default Value rather than an error.
  return v ? *v : Value();
}

void Harness::goto_room(const std::string& name) {
  room_goto(name);
  // Pending changes are applied at once, so a test need not run a frame for the room change.
  World::get().apply_pending_changes();
}

}  // namespace rt
