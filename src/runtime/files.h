// The save area and file access. Names given by the game are relative to the save area; paths that
// come from outside data are resolved inside their folder and refused if they would leave it.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace rt::files {

// The save area: $XDG_DATA_HOME/night-guard (default ~/.local/share/night-guard), or the folder set here
// (--save-dir). Created on first use.
void set_save_dir(const std::string& dir);
const std::string& save_dir();
// The folder of the game's own files (assets/), found beside the executable or in the source tree.
const std::string& asset_dir();
void set_asset_dir(const std::string& dir);

// Joins a relative name onto a base folder. Refuses (nullopt) absolute names, ".." components that
// would leave the base, and empty names.
std::optional<std::string> resolve_inside(const std::string& base, const std::string& relative);
// A name in the save area (the same checks).
std::optional<std::string> save_path(const std::string& relative);

bool file_exists(const std::string& path);
bool directory_exists(const std::string& path);
std::optional<std::string> read_file(const std::string& path, size_t max_bytes = 64u << 20);
// Writes the whole buffer: to a temporary file in the same folder, flushed, then renamed over the old
// file, so a failure never leaves a half-written file. False (and the old file untouched) on failure.
bool write_file_atomic(const std::string& path, const std::string& data, std::string* err = nullptr);
bool create_directory(const std::string& path);
// The names of the folders directly inside path: directories only, sorted by name, no "." or "..".
std::vector<std::string> list_directories(const std::string& path);
// The names of the regular files directly inside path, sorted by name.
std::vector<std::string> list_files(const std::string& path);
bool remove_file(const std::string& path);
bool rename_file(const std::string& from, const std::string& to);

// Test aid: makes the next atomic write fail after writing part of its temporary file.
void fail_next_write_for_test();

}  // namespace rt::files
