// The rematch page's boss table and animatronic lists.
#include "extras/rematch/rematch_lists.h"

#include <algorithm>

#include "foundation/animatronic_ids.h"
#include "foundation/tables.h"
#include "foundation/ui_functions.h"
#include "runtime/math.h"

namespace game {

namespace {

// Reads the rematch page's bosses and animatronic lists from two JSON tables and builds each run's
// list from them. Each table is loaded on first use into a function-local static, so
// load_rematch_tables only brings that reading forward. The rows are then found by key: a default
// list by its difficulty label, the random base, the pools and the backdoor IDs by fixed names.
// Accessors returning a reference share the stored data, while the list builders return a fresh
// vector the caller may change.
constexpr const char* kBossTable = "src/extras/data/rematch_bosses.json";
constexpr const char* kListTable = "src/extras/data/rematch_lists.json";

constexpr int kPoolCount = 4;
// The picker shows every roster animatronic below this ID.
constexpr int kPickable = anim::JollockVimsy;

const tables::Names kRouteNames = {"Slacker", "Money", "Good", "Evil", "Ultimate"};
const tables::Names kListKinds = {"default", "base", "pool", "backdoor"};

struct ListRow {
  int kind = 0;
  std::vector<int> ids;
};

const tables::Registry<RematchBoss>& boss_table() {
  static const tables::Registry<RematchBoss> bosses =
      tables::load_keyed<RematchBoss>(kBossTable, [](tables::Row& row) {
        RematchBoss b;
        b.label = row.text("label");
        b.faces = row.ids_named("faces", tables::names_of(anim::kIdNames));
        b.portrait = row.text("portrait");
        // The max keeps a negative index out of route, so such a result falls back to 0, Slacker.
        b.route = std::max(0, row.one_of("route", kRouteNames, 0));
        b.fifth = row.text("fifth");
        b.score_label = row.text("score_label");
        b.timed = row.flag("timed", true);
        b.drops_leading = row.integer("drops_leading", 0, 10);
        b.uses_list = row.flag("uses_list", true);
        return b;
      });
  return bosses;
}

const tables::Registry<ListRow>& list_table() {
  static const tables::Registry<ListRow> lists =
      tables::load_keyed<ListRow>(kListTable, [](tables::Row& row) {
        ListRow r;
        r.kind = std::max(0, row.one_of("kind", kListKinds, 0));
        r.ids = row.ids_named("ids", tables::names_of(anim::kIdNames));
        return r;
      });
  return lists;
}

// A key with no row gives a reference to one shared empty vector, so callers never hold a dangling
// or null result. The row's kind is not checked here.
const std::vector<int>& list_named(const char* key) {
  static const std::vector<int> none;
  const ListRow* row = list_table().find(key);
  return row ? row->ids : none;
}

std::vector<int> without_leading(const std::vector<int>& list, int drops) {
  // Clamping keeps the start iterator inside the list: 5 drops on 3 entries leave an empty list,
  // and a negative count drops nothing.
  const auto skip = static_cast<size_t>(std::clamp(drops, 0, static_cast<int>(list.size())));
  return {list.begin() + static_cast<long>(skip), list.end()};
}

}  // namespace

const std::vector<RematchBoss>& rematch_bosses() {
  return boss_table().records();
}

const std::vector<std::string>& rematch_difficulty_labels() {
  static const std::vector<std::string> labels = {"Easy", "Normal", "Hard", "Lunatic"};
  return labels;
}

std::vector<int> default_rematch_list(int difficulty, int drops) {
  const auto& labels = rematch_difficulty_labels();
  // A boss's fifth choice, difficulty 4, has no label here and so ends up with an empty list.
  if (difficulty < 0 || difficulty >= static_cast<int>(labels.size())) return {};
  return without_leading(list_named(labels[static_cast<size_t>(difficulty)].c_str()), drops);
}

const std::vector<int>& rematch_random_base() {
  return list_named("RandomBase");
}

const std::vector<std::vector<int>>& rematch_pools() {
  static const std::vector<std::vector<int>> pools = [] {
    std::vector<std::vector<int>> out;
    for (int p = 1; p <= kPoolCount; ++p) out.push_back(list_named(("Pool" + std::to_string(p)).c_str()));
    return out;
  }();
  return pools;
}

const std::vector<int>& rematch_backdoors() {
  return list_named("Backdoor");
}

std::vector<int> choose_from_array(const std::vector<int>& array, int n) {
  std::vector<int> copy = array;
  rt::shuffle(copy);
  // Cutting a shuffled copy cannot pick one position twice, though a value listed twice in the
  // array can still come out twice.
  copy.resize(std::min(copy.size(), static_cast<size_t>(std::max(0, n))));
  return copy;
}

std::vector<int> random_rematch_list(int difficulty, int drops) {
  std::vector<int> backdoors = rematch_backdoors();
  rt::shuffle(backdoors);
  std::vector<int> list = without_leading(rematch_random_base(), drops);
  const auto& pools = rematch_pools();
  for (size_t p = 0; p < pools.size(); ++p) {
    std::vector<int> pool = pools[p];
    // The backdoor ID only joins the candidates, so the draw may leave it out. On difficulty 2,
    // three of the pool's entries plus this one are taken.
    if (p < backdoors.size()) pool.push_back(backdoors[p]);
    for (int id : choose_from_array(pool, difficulty + 1)) list.push_back(id);
  }
  return list;
}

const std::vector<int>& rematch_display_order() {
  static const std::vector<int> order = [] {
    std::vector<int> out;
    for (int id : location_order())
      if (id >= 0 && id < kPickable) out.push_back(id);
    return out;
  }();
  return order;
}

void load_rematch_tables() {
  boss_table();
  list_table();
}

}  // namespace game
