// A stand-in for the salvage boss, doing what the boss callers are promised: it makes its caller and
// fills its queue at creation and at each phase change. A fixture enters the office on a boss's night.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dialogue/phone/boss_callers.h"
#include "rooms/game_boot.h"
#include "runtime/audio/audio.h"
#include "runtime/harness.h"
#include "runtime/instance.h"

namespace phonetest {

// A probe of the salvage boss's calls beside the game's own boss: its caller and the calls of the
// fight's phases.
class oSalvageProbe : public rt::Instance {
  NG_OBJECT(oSalvageProbe, rt::Instance)
  int Deathcoins = 0;  // death coins that struck it so far
  NG_FIELDS(Deathcoins)

  void on_create() override;
  // Moves to a phase (2 to 5), right after a death coin when coin is set.
  void phase(int next, bool coin = false);
  static game::oZeduzAdi_Salvage* caller();
};

void register_boss_standins();

// The office on a boss night of a route (night 6, or "Custom" for a rematch), with the trace of sounds
// from the first frame.
class BossNight : public ::testing::Test {
 protected:
  void SetUp() override;
  void enter(int route, const std::string& night = "6", int phase = 0);
  // Frames run in the room since it was entered.
  long frame() const { return h.frame() - base_; }
  // Runs frames, noting the frame of every sound start.
  void run(long frames);
  // The frames in which a sound started, and the starts' records, in order.
  std::vector<long> starts_of(const std::string& name) const;
  const rt::audio::TraceRecord* start_of(const std::string& name) const;
  // The names of every sound started, in order.
  std::vector<std::string> started() const;

  rt::Harness h{game::boot()};
  long base_ = 0;
  struct Start {
    long frame;
    rt::audio::TraceRecord record;
  };
  std::vector<Start> starts_;
};

}  // namespace phonetest
