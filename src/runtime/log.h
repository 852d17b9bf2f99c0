// Debug output lines and message boxes. Both are kept in memory so that tests and the harness can read
// what the player would have seen.
#pragma once

#include <string>
#include <vector>

namespace rt {

// One debug output line, to stderr (kept for tests and the harness's "debug" dump).
void show_debug_message(const std::string& line);
// A message box: shown with SDL in a window, printed to stderr when headless; kept in both cases.
void show_message(const std::string& text);

const std::vector<std::string>& debug_lines();
const std::vector<std::string>& messages();
void clear_logs();

namespace log_config {
// When false, debug lines are kept but not printed (tests keep their output readable).
extern bool echo_debug;
// Set by the platform layer: shows a message box in the window (null when headless).
extern void (*message_box)(const std::string& text);
}  // namespace log_config

}  // namespace rt
