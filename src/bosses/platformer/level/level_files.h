// The platformer's level files, "leveldata" + N + ".txt": one JSON array of records in UTF-8, then one zero
// byte. A record is an object of eleven keys, one level object each: `_ObjID` (its type's name), `_x`,
// `_y` (its creation position), `_depth`, `_xscale`, `_yscale`, `_angle`, `_MovementDirection`,
// `_MovementRange`, `_Timer` (its sine path: direction, half-length, start phase) and `_Variables` (its
// type's settings, an object, or null for none).
//
// A level is read from the save folder's top when a copy is there, else from the copy shipped with the
// game (assets/levels/, built into the game). A file that cannot be read, is over 4 MiB, is not valid JSON
// up to its first zero byte, nests deeper than 64 levels or is not an array is damaged: a message box says
// so once per file and launch, and the next copy in line is read instead (a damaged shipped copy gives the
// empty level of a missing one). Of a good file, a record that is not an object, names a type that is
// not a level object, lacks a key, has a key of the wrong JSON type or an unusable number, or comes after
// the 20,000th is skipped with a debug line giving its place, its `_ObjID` and why; `_Variables` keeps
// only the keys its type knows, as numbers. The rest of the level loads.
#pragma once

#include <functional>
#include <string>

#include "runtime/instance.h"

namespace game::level_files {

inline constexpr size_t kMaxFileBytes = size_t{4} << 20;
inline constexpr int kMaxDepth = 64;
inline constexpr size_t kMaxRecords = 20000;

// "leveldata" + n + ".txt".
std::string file_name(int n);
// Where the shipped copy of level n is built in ("assets/levels/leveldata3.txt").
std::string shipped_path(int n);

// How a loader reports what it reads.
struct LoadOptions {
  // Called with each good record's JSON text just before its object is made (the editor's debug lines).
  std::function<void(const std::string& record)> on_record;
};

// Replaces the level in play by level n: every level object goes without its destroy handler, then the
// file's objects are made last record first. Each one's create handler sees its type's defaults; its
// scales, rotation, path and settings are given after. Writes "GAME LOADED! " + the text as a debug line
// when a file was read. Returns the guard, or null when the level has none.
rt::Instance* load_level(int n, const LoadOptions& options = {});

// The text of the level in play, as save_level writes it (without the zero byte): every level object of
// the loadable types, in instance order, from its creation position. Puffs and respawners, made during
// play, are left out.
std::string level_text();
// Writes level_text() and its zero byte as level n in the save folder, atomically. False (with err) when
// the write failed; the old file is then untouched.
bool save_level(int n, std::string* err = nullptr);

// Whether a type of that name may be made from a level file.
bool loadable_type(const std::string& name);

// A new launch: damaged files are reported again.
void new_launch();

}  // namespace game::level_files
