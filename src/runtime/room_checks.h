// The room files' checks against the registered object types, and where each placed instance stands in
// its file (for messages).
#pragma once

#include <string>
#include <vector>

#include "runtime/room.h"

namespace rt::rooms {

// Checks every room file's placed instances against the registered object types (run once the game's
// types are registered): a type that is not registered, or a field its type does not declare, is a load
// error (see load_errors) naming the room and the instance's place. The faulty instance or field is
// dropped; the rest of the room stands.
void check_types();
// The same check for one room; its messages, none when it is sound.
std::vector<std::string> type_errors(RoomDef& def);
// Where the room's file places its instance number k: "grid 0, row 3, column 5" or "instance 12" (for a
// room made in code, "instance k").
std::string placed_origin(const std::string& room, size_t k);
// For tests: defines or replaces a room from the text of a room file, checked as the game's are; -1,
// with the messages in errors when given, when the text is no sound room file.
int define_checked(const std::string& name, const std::string& text, std::vector<std::string>* errors = nullptr);

}  // namespace rt::rooms
