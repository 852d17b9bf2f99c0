// The save area and file access. Names given by the game are relative to the save area; paths that
// come from outside data are resolved inside their folder and refused if they would leave it.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace rt::files {

// The save area: $XDG_DATA_HOME/FOLDER (default ~/.local/share/FOLDER) with the game's folder name, or
// the folder set here (--save-dir). Created on first use.
void set_save_folder_name(const std::string& folder);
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
// What is at a path (symbolic links followed): nothing, a regular file, a folder, or something else (a
// FIFO, a device node, a socket).
enum class PathKind { Missing, File, Directory, Other };
PathKind path_kind(const std::string& path);
// "a folder", "a FIFO", "a device node"...: what a path that is not a regular file holds, for messages.
std::string kind_text(const std::string& path);

// The most a save file or an addon text may hold. The game's own files are a few kilobytes (a fresh
// records file, the largest, is about 3 KB), so a file past this was not written by the game.
constexpr size_t kMaxTextFileBytes = size_t{1} << 20;

// Reads a regular file whole. Anything else (a folder, a FIFO, a device node) is refused without being
// opened for reading, and so is a file of more than max_bytes; err then says why.
std::optional<std::string> read_file(const std::string& path, size_t max_bytes = 64u << 20,
                                     std::string* err = nullptr);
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

// Files that must change together (the save files), written so that a kill at any moment leaves either
// all of them as they were or all of them new. Each name is a plain file name inside dir.
//   1. The new contents of every file go into one journal file (kTogetherJournal), itself written
//      atomically: until its rename nothing has changed, and after it the new contents are safe on disk.
//   2. Each file is replaced from its contents through the atomic write.
//   3. The journal is removed.
// A kill between 1 and 3 leaves the journal, and finish_together (run at start-up, before the files are
// read) repeats steps 2 and 3 from it, so no reader ever sees the files half-changed. A journal left by a
// failed write is also finished, or merged with the next write, so that an older journal never replays
// over newer contents. One file alone, with no journal pending, is just written atomically. A name whose
// place holds something other than a regular file is left alone when the journal is replayed.
using NamedFile = std::pair<std::string, std::string>;  // name, contents
bool write_together(const std::string& dir, const std::vector<NamedFile>& files, std::string* err = nullptr);
// Finishes a write_together that was cut short. Returns the names it wrote; a journal that does not read
// back whole (no write of the game leaves one) is removed and noted in err.
std::vector<std::string> finish_together(const std::string& dir, std::string* err = nullptr);
// The journal's name inside dir: hidden, like the temporaries of the atomic write.
inline constexpr const char* kTogetherJournal = ".pending-saves";

// The atomic write's temporary file for target is "." + target + "." + six letters or digits. Removes
// from dir those regular files of that form whose target passes ours(target), and nothing else; returns
// their names.
std::vector<std::string> remove_leftover_temporaries(const std::string& dir,
                                                     const std::function<bool(const std::string&)>& ours);

// Test aid: makes the next atomic write fail after writing part of its temporary file.
void fail_next_write_for_test();
// Test aid: the next write_together stops after replacing this many files, leaving its journal, as a
// process killed at that moment would.
void stop_next_together_after_for_test(int files_replaced);

}  // namespace rt::files
