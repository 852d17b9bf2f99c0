// The two crawlers without an office behaviour of their own: Toy Zibbet, and Withered Vimsy with its
// rare entry line, said once per save.
#pragma once

#include "roster/vents/vent_crawler.h"

namespace game {

class oToyZibbet : public VentCrawler {
  NG_OBJECT(oToyZibbet, VentCrawler)
  oToyZibbet();
};

class oWitheredVimsy : public VentCrawler {
  NG_OBJECT(oWitheredVimsy, VentCrawler)
  oWitheredVimsy();

  // The unlock flag that marks the rare line as said.
  static constexpr const char* kRareLineFlag = "BigButtFlag";

 protected:
  std::string enter_clip() override;
};

}  // namespace game
