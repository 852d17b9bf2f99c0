// Debug output and message boxes.
#include "runtime/log.h"

#include <cstdio>

namespace rt {

namespace log_config {
// Keeps debug lines and player messages in two in-memory lists, which the accessors hand out as
// live references. Printing comes on top and is steered by the two settings here: debug lines go
// to stderr, messages to a window box or stderr.
bool echo_debug = true;
void (*message_box)(const std::string& text) = nullptr;
}  // namespace log_config

namespace {
// Long sessions print many lines; keep only the most recent ones.
constexpr size_t kKeepLines = 20000;
std::vector<std::string>& debug_store() {
  static std::vector<std::string> v;
  return v;
}
std::vector<std::string>& message_store() {
  static std::vector<std::string> v;
  return v;
}
}  // namespace

void show_debug_message(const std::string& line) {
  auto& d = debug_store();
  // Drops the older half in one go: the 20001st line first erases 10000, so the costly shift
  // happens once per 10000 lines.
  if (d.size() >= kKeepLines) d.erase(d.begin(), d.begin() + kKeepLines / 2);
  d.push_back(line);
  if (log_config::echo_debug) std::fprintf(stderr, "%s\n", line.c_str());
}

void show_message(const std::string& text) {
  message_store().push_back(text);
  if (log_config::message_box) {
    log_config::message_box(text);
  } else {
    std::fprintf(stderr, "[message] %s\n", text.c_str());
  }
}

const std::vector<std::string>& debug_lines() {
  return debug_store();
}
const std::vector<std::string>& messages() {
  return message_store();
}
void clear_logs() {
  debug_store().clear();
  message_store().clear();
}

}  // namespace rt
