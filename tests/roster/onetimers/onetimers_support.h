// Shared rig of the one-timer and summoner tests: the sounds started in a night, and a roster thinned to
// the types a test wants.
#pragma once

#include <algorithm>
#include <initializer_list>
#include <string>
#include <vector>

#include "named_ids.h"
#include "roster/contract_fixture.h"
#include "runtime/audio/audio.h"

namespace rostertest {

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
