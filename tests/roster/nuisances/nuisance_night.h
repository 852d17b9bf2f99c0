// The nuisances' fixture: a real office with one animatronic at a level, its nights kept from ending by
// the heat or the power, so that long runs watch the animatronic alone.
#pragma once

#include "office/night/night_state.h"
#include "roster/contract_fixture.h"

namespace nuisancetest {

template <class T>
class NuisanceNight : public rostertest::RosterNight {
 protected:
  // Enters the office with only the animatronic of that ID at a level; its instance.
  T* night(int id, int level) {
    rostertest::NightSetup s;
    s.levels = {{id, level}};
    start(s);
    return first<T>();
  }
  // Frames of the night with the heat and the power held where no one dies of them.
  void run(long frames) {
    for (long f = 0; f < frames; ++f) {
      global::Temperature = 20;
      global::Power = 100;
      rostertest::RosterNight::run(1);
    }
  }
};

}  // namespace nuisancetest
