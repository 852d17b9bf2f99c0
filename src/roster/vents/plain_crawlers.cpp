// Toy Zibbet and Withered Vimsy.
#include "roster/vents/plain_crawlers.h"

#include <algorithm>

#include "foundation/animatronic_ids.h"
#include "foundation/run_predicates.h"
#include "foundation/save_data.h"
#include "runtime/math.h"

namespace game {

oToyZibbet::oToyZibbet() : VentCrawler(anim::ToyZibbet) {}

oWitheredVimsy::oWitheredVimsy() : VentCrawler(anim::WitheredVimsy) {}

std::string oWitheredVimsy::enter_clip() {
  // One entry in 1001, and never again in the same save.
  bool rare = rt::irandom(1000) == 1;
  const std::vector<std::string>& flags = global::UnlockFlags;
  if (rare && std::find(flags.begin(), flags.end(), kRareLineFlag) == flags.end()) {
    add_flag(kRareLineFlag);
    return "voc_WitheredVimsy_BigButt";
  }
  return VentCrawler::enter_clip();
}

}  // namespace game
