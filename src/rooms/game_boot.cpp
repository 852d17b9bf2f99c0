// Joins the subsystems into one game: registration tables first, then the start-up units in order.
#include "rooms/game_boot.h"

#include "foundation/save_data.h"
#include "rooms/rooms.h"

namespace game {

namespace {

void register_all() {
  register_room_code();
}

void startup_units() {
  game::save_data_init();  // keep last: a fresh run file is written from values the earlier units set
}

}  // namespace

const rt::GameBoot& boot() {
  static const rt::GameBoot b{register_all, startup_units};
  return b;
}

}  // namespace game
