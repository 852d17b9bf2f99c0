// Shared rig of the one-timer and summoner tests: stand-ins for the types these objects reach by name
// that the game does not build yet (the summons banner and Skarvo with the fields written to them), the
// sounds started in a night, and a roster thinned to the types a test wants.
#pragma once

#include <algorithm>
#include <initializer_list>
#include <string>
#include <vector>

#include "named_ids.h"
#include "roster/contract_fixture.h"
#include "runtime/audio/audio.h"

namespace rostertest {

// The banner that shows the faces of a summoned batch.
class SalvageSummoner : public rt::Instance {
  ROSTERTEST_ADOPTED(rt::Instance)
 public:
  std::vector<int> Summons;
};

// Adopts the stand-ins whose names the game does not hold (after a boot); each with its fields.
inline void adopt_standins() {
  if (adopt<SalvageSummoner>("oSalvage_Summoner"))
    SalvageSummoner::static_type().field("Summons", &SalvageSummoner::Summons);
}

// True when T has its game name (false once the game builds a type of that name: then the test that
// needs the stand-in skips, and should reach the real type through its class).
template <class T>
bool standing_in() {
  return T::adopted_type() != nullptr;
}

// The names of the sounds started since the trace was last cleared.
inline std::vector<std::string> started_sounds() {
  std::vector<std::string> out;
  for (const auto& r : rt::audio::trace())
    if (r.start) out.push_back(r.name);
  return out;
}
inline int started(const std::string& name) {
  std::vector<std::string> s = started_sounds();
  return static_cast<int>(std::count(s.begin(), s.end(), name));
}

// Destroys the instances of every roster type but those of the IDs kept.
inline void keep_only(std::initializer_list<int> kept) {
  for (int id = 0; id < game::anim::kRosterCount; ++id)
    if (std::find(kept.begin(), kept.end(), id) == kept.end())
      rt::instance_destroy(game::get_animatronic_object(id));
}

}  // namespace rostertest
