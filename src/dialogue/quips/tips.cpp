// Death-screen tips, read from their data file.
#include "dialogue/quips/tips.h"

#include <algorithm>

#include "foundation/animatronic_ids.h"
#include "foundation/save_data.h"
#include "foundation/tables.h"

namespace game {

namespace {

constexpr const char* kTipsPath = "src/dialogue/quips/data/tips.json";
const char* const kGeneral = "General";

// The lists by key: "General", and the animatronic IDs that have tips of their own.
const tables::Registry<std::vector<std::string>>& tip_lists() {
  using Lists = tables::Registry<std::vector<std::string>>;
  static const Lists t = tables::load_shipped<std::vector<std::string>>(
      kTipsPath, [](tables::File& file, Lists& into) -> const std::vector<std::string>& {
        const tables::Names ids = tables::names_of(anim::kIdNames);
        into.fill_keyed(file, [&](tables::Row& row) {
          if (row.key() != kGeneral && std::find(ids.begin(), ids.end(), row.key()) == ids.end())
            row.problem(file.key_field(),
                        "\"" + row.key() + "\" is neither \"General\" nor an animatronic ID");
          std::vector<std::string> tips = row.texts("tips");
          if (tips.empty()) row.problem("tips", "a list needs at least one tip");
          return tips;
        });
        if (!into.find(kGeneral)) file.problem("no \"General\" row");
        return file.finish();
      });
  return t;
}

// Remarks in the employer's voice; every slot offers them until a character has tips of its own.
const std::vector<std::string>& general_tips() {
  static const std::vector<std::string> fallback = {""};
  const std::vector<std::string>* tips = tip_lists().find(kGeneral);
  return tips && !tips->empty() ? *tips : fallback;
}

long long deaths_of(int id) {
  if (id < 0 || id >= static_cast<int>(global::DeathRecord.size())) return 0;
  return global::DeathRecord[static_cast<size_t>(id)];
}

// A position inside a list of n entries, as given or by the rotating pick.
int position_in(int id, int index, int n) {
  if (index >= 0 && index < n) return index;
  return rotating_pick(deaths_of(id), n);
}

}  // namespace

int rotating_pick(long long deaths, int n) {
  if (n <= 0) return 0;
  // A records file always holds the pair; the first prime of the draw stands in for a damaged one.
  long long offset = global::FunValue.size() > 0 ? global::FunValue[0] : 0;
  long long prime = global::FunValue.size() > 1 ? global::FunValue[1] : 179;
  long long p = ((deaths + offset) * prime) % n;
  return static_cast<int>(p < 0 ? p + n : p);
}

void load_tips() {
  tip_lists();
}

const std::vector<std::string>& tips_of(int id) {
  if (id >= 0 && id < anim::kCount) {
    const std::vector<std::string>* own = tip_lists().find(anim::kIdNames[id].name);
    if (own && !own->empty()) return *own;
  }
  return general_tips();
}

std::string get_tips(int id, int index) {
  const std::vector<std::string>& tips = tips_of(id);
  return tips[static_cast<size_t>(position_in(id, index, static_cast<int>(tips.size())))];
}

}  // namespace game
