// Shared rig of the salvage fight's tests: the real game booted on a save folder of its own, room Office
// entered on the fight's night so that the fight starts in its first frame, and stand-ins of the fight's
// threats, banner, item claw and defeat window, with the fields the controller sets.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "bosses/salvage/salvage.h"
#include "dialogue/phone/boss_callers.h"
#include "runtime/harness.h"
#include "runtime/instance.h"

namespace salvagetest {

// ---- stand-ins ----

// The game's own phone caller of the fight.
using game::oZeduzAdi_Salvage;

// The head in a doorway: it waits where the boss put it.
class oSalvageHead : public rt::Instance {
  NG_OBJECT(oSalvageHead, rt::Instance)
  int Side = 0, Doorway = 0;
  double Timer = 0;
  NG_FIELDS(Side, Doorway, Timer)
  void on_draw() override {}
};

// A wire in the vents: the boss asks it for its wait once its speed is set.
class oSalvage_VentCrawler : public rt::Instance, public game::SalvageCrawlerCalls {
  NG_OBJECT(oSalvage_VentCrawler, rt::Instance)
  int VentX = 0, VentY = -1;
  rt::Value Path;
  double Speed = 0, WaitTime = -1;
  NG_FIELDS(VentX, VentY, Path, Speed, WaitTime)
  void set_wait_time() override { WaitTime = Speed; }
  void on_draw() override {}
};

class oSalvage_Dangler : public rt::Instance {
  NG_OBJECT(oSalvage_Dangler, rt::Instance)
  double Timer = 0, Frame = 0;
  bool Tutorialize = false;
  NG_FIELDS(Timer, Frame, Tutorialize)
  void on_draw() override {}
};

// The wire tangle with its timing: the strike 30 frames in, the end after 120. It strikes the boss it
// finds, as the real one does.
class oSalvage_Jumpscarer : public rt::Instance {
  NG_OBJECT(oSalvage_Jumpscarer, rt::Instance)
  int Frame = 0;
  NG_FIELDS(Frame)
  static int made;  // tangles created since the count was last cleared
  void on_create() override { ++made; }
  void on_step() override;
  void on_draw() override {}
};

class oSalvage_Tangler : public rt::Instance {
  NG_OBJECT(oSalvage_Tangler, rt::Instance)
  void on_draw() override {}
};

class oSalvage_Summoner : public rt::Instance {
  NG_OBJECT(oSalvage_Summoner, rt::Instance)
  std::vector<int> Summons;
  NG_FIELDS(Summons)
  void on_draw() override {}
};

class oBossSalvage_ItemGrabber : public rt::Instance {
  NG_OBJECT(oBossSalvage_ItemGrabber, rt::Instance)
  void on_draw() override {}
};

class oSalvageCloser_Window : public rt::Instance {
  NG_OBJECT(oSalvageCloser_Window, rt::Instance)
  void on_draw() override {}
};

void register_standins();

// ---- the rig ----

class SalvageFight : public ::testing::Test {
 public:
  void SetUp() override;
  void TearDown() override;

  // Boots the game, sets the fight's night (Normal, a retry: no opening call, no salvages), lets
  // prepare change the run, then enters Office and runs its first frame, in which the fight starts.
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
