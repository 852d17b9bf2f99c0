// The game dying over and over on a numbered night, every death saved as the office saves it, until the
// process is killed: the target of scripts/kill_saves.py. Now and then the records are saved alone too,
// as leaving an options page does.
//   save-churn SAVE_DIR
#include <cstdio>

#include "foundation/save_data.h"
#include "office/night/office_actions.h"
#include "office/screens/jumpscare.h"
#include "rooms/game_boot.h"
#include "runtime/harness.h"
#include "runtime/log.h"
#include "runtime/world.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: save-churn SAVE_DIR\n");
    return 2;
  }
  rt::Harness::Options o;
  o.save_dir = argv[1];
  rt::Harness h(game::boot(), o);
  if (!h.boot()) {
    std::fprintf(stderr, "%s\n", h.error().c_str());
    return 1;
  }
  h.goto_room("Office");
  global::Night = game::NightValue(1);
  std::printf("ready\n");
  std::fflush(stdout);
  for (long death = 1;; ++death) {
    game::jumpscare(0, 0);  // counted in the run's deaths of night 1 and in the records under ID 0
    rt::instance_destroy_all<game::oJumpscare>(false);  // one death at a time: clear it for the next
    if (death % 3 == 0) {
      global::TipNum += 1;
      game::save_permanent_data();
    }
    rt::clear_logs();
  }
}
