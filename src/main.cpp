// Night Guard: parses the command line and runs the game.
#include "rooms/game_boot.h"
#include "runtime/game.h"

int main(int argc, char** argv) {
  return rt::run_main(argc, argv, game::boot());
}
