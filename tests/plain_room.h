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

// For the life of the guard, the named room of the table stands empty (a stand-in, as before its file was
// written): for tests of what the room's name alone decides, which bring every instance they need. The
// room's own definition comes back when the guard goes.
class BareRoom {
 public:
  explicit BareRoom(const std::string& name) {
    if (const rt::RoomDef* def = rt::rooms::by_name(name)) saved_ = *def;
    rt::RoomDef bare;
    bare.name = name;
    rt::rooms::define(bare);
  }
  ~BareRoom() { rt::rooms::define(saved_); }
  BareRoom(const BareRoom&) = delete;
  BareRoom& operator=(const BareRoom&) = delete;

 private:
  rt::RoomDef saved_;
};

}  // namespace testkit
