// Rig of the salvage fight's opening tests: the real game booted on a save folder of its own and room
// Office entered on the fight's night, with every sound start and stop noted by the scene frame it fell
// in (the night's first frame is frame 0, as the scene counts it).
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "bosses/salvage/opener_dead_marrit.h"
#include "bosses/salvage/opener_marrit.h"
#include "bosses/salvage/opener_salvage.h"
#include "bosses/salvage/salvage.h"
#include "bosses/salvage/salvage_opener.h"
#include "runtime/audio/audio.h"
#include "runtime/harness.h"
#include "runtime/world.h"

namespace openertest {

using game::oSalvage;
using game::oSalvageOpener_DeadMarrit;
using game::oSalvageOpener_Manager;
using game::oSalvageOpener_Marrit;
using game::oSalvageOpener_Salvage;

struct Night {
  std::string night = "6";  // "\"Custom\"" for a rematch
  int phase = 0;            // global::BossPhase: above 0 on a retry
  int guard = 0;
  std::vector<std::string> addon_guards;  // folder names after the four built-in guards
};

class OpenerNight : public ::testing::Test {
 public:
  void SetUp() override;
  void TearDown() override;

  // Boots, sets the night, enters Office; no frame has run yet.
  void enter(const Night& n = {}, bool gl = false);
  // Runs frames, noting the sounds started and stopped in each.
  void run(long frames = 1);
  // Runs until scene frame n has run.
  void run_to(long n) { run(n - now()); }
  // The scene frame that ran last (-1 before the first).
  long now() const { return frames_ - 1; }
  // Runs until pred holds after a frame, at most max frames; true when it held.
  template <class P>
  bool run_until(P pred, long max) {
    for (long i = 0; i < max && !pred(); ++i) run(1);
    return pred();
  }

  // The scene frames in which a sound of that name started, or stopped.
  std::vector<long> starts_of(const std::string& name) const;
  std::vector<long> stops_of(const std::string& name) const;
  // The record of the first start of a sound, or null.
  const rt::audio::TraceRecord* start_of(const std::string& name) const;
  // Every start of the fight's music so far: each start_salvage_fight plays it once.
  int fight_starts() const { return static_cast<int>(starts_of("mus_BossSalvage").size()); }

  // Clicks the GUI point in the next frame.
  void click(double x, double y) { h->click(x, y); }

  static oSalvageOpener_Manager* manager() { return rt::instance_first<oSalvageOpener_Manager>(); }
  static oSalvageOpener_Marrit* marrit() { return rt::instance_first<oSalvageOpener_Marrit>(); }
  static oSalvageOpener_DeadMarrit* dead() { return rt::instance_first<oSalvageOpener_DeadMarrit>(); }
  static oSalvageOpener_Salvage* boss_scene() { return rt::instance_first<oSalvageOpener_Salvage>(); }
  static oSalvage* fight() { return rt::instance_first<oSalvage>(); }
  // Every scene object and wall sprite the opening made that is still there.
  static int scene_leftovers();

  std::string dir;
  std::unique_ptr<rt::Harness> h;

 private:
  struct Event {
    long frame;
    rt::audio::TraceRecord record;
  };
  std::vector<Event> events_;
  long frames_ = 0;
};

}  // namespace openertest
