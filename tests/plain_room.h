// A room with nothing placed in it, for tests that bring every instance they need: the game's own
// rooms place hosts that compose the screen, choose a conversation and change room by themselves.
#pragma once

#include <string>

#include "runtime/room.h"

namespace testkit {

// The plain room's name; it is defined (once per process) on first use.
inline const std::string& plain_room() {
  static const std::string name = [] {
    rt::RoomDef def;
    def.name = "PlainTestRoom";
    rt::rooms::define(def);
    return def.name;
  }();
  return name;
}

}  // namespace testkit
