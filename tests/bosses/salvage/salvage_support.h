// Shared rig of the salvage fight's tests: the real game booted on a save folder of its own, room Office
// entered on the fight's night so that the fight starts in its first frame, and the fight's types by their
// short names.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "bosses/salvage/salvage.h"
#include "bosses/salvage/salvage_closer_upclose.h"
#include "bosses/salvage/salvage_closer_window.h"
#include "bosses/salvage/salvage_item_grabber.h"
#include "bosses/salvage/salvage_summoner.h"
#include "bosses/salvage/threats/salvage_dangler.h"
#include "bosses/salvage/threats/salvage_head.h"
#include "bosses/salvage/threats/salvage_jumpscarer.h"
#include "bosses/salvage/threats/salvage_tangler.h"
#include "bosses/salvage/threats/salvage_vent_crawler.h"
#include "dialogue/phone/boss_callers.h"
#include "runtime/harness.h"
#include "runtime/instance.h"

namespace salvagetest {

// ---- the fight's types ----

// The game's own phone caller of the fight.
using game::oZeduzAdi_Salvage;

// The fight's threats are the game's own.
using game::oSalvage_Dangler;
using game::oSalvage_Jumpscarer;
using game::oSalvage_Tangler;
using game::oSalvage_VentCrawler;
using game::oSalvageHead;

// The fight's banner, item claw and closing scenes are the game's own.
using game::oBossSalvage_ItemGrabber;
using game::oSalvage_Summoner;
using game::oSalvageCloser_UpClose;
using game::oSalvageCloser_Window;

// ---- the rig ----

class SalvageFight : public ::testing::Test {
 public:
  void SetUp() override;
  void TearDown() override;

  // Boots the game, sets the fight's night (Normal, a retry: no opening call, no salvages), lets
  // prepare change the run, then enters Office and runs its first frame, in which the fight starts (a
  // first try's opening is skipped in the next), and the frames until the opening's tool locks are off.
  void start(const std::function<void()>& prepare = {}, bool gl = false);
  game::oSalvage* boss() { return game::salvage_boss(); }
  oZeduzAdi_Salvage* phone() { return rt::instance_first<oZeduzAdi_Salvage>(); }
  // The names of the clips the phone was given and has not finished: the one on the air, then the queue.
  std::vector<std::string> queued() const;
  // Every Summons list of the banners made so far, oldest first.
  static std::vector<std::vector<int>> banners();
  // Lets the boss make his next move in the coming frame, whatever would slow him in it.
  void move_now() { boss()->MoveTimer = -1; }
  // Brings the fight into a phase the way hits do: HP at the phase's top, then the phase check.
  void enter_phase(int phase);
  // The monitor raised (when it is down) and camera cam picked with its hotkey.
  void watch(int cam);

  std::string dir;
  std::unique_ptr<rt::Harness> h;
};

template <class T>
int count() {
  return static_cast<int>(rt::instances_of<T>().size());
}

}  // namespace salvagetest
