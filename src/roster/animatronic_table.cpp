// The animatronic ID table (read from its data file) and the roster unit's start-up.
#include "roster/animatronic_table.h"

#include <algorithm>

#include "runtime/gfx/sprites.h"

#include <array>

#include "foundation/animatronic_ids.h"
#include "foundation/audio_groups.h"
#include "foundation/save_data.h"
#include "foundation/tables.h"
#include "foundation/test_objects.h"
#include "runtime/instance.h"
#include "runtime/math.h"
#include "runtime/reflect.h"

#include "runtime/audio/audio.h"

namespace global {
std::vector<int> AILevels(game::anim::kRosterCount, 0);
}

namespace game {

namespace {

constexpr const char* kTablePath = "src/roster/data/animatronics.json";

struct IdRecord {
  std::string object;  // "" for an ID without an object type of its own
  std::string name;
  int colour = rt::c_gray;
};

// The table as read, and its rows as callers see them, pointing into the records (which stay put).
struct IdTable {
  tables::Registry<IdRecord> records;
  std::array<AnimatronicRow, anim::kCount> rows{};

  IdTable()
      : records(tables::load_by_id<IdRecord>(kTablePath, tables::names_of(anim::kIdNames), true, IdRecord{},
                                             read)) {
    for (int id = 0; id < anim::kCount && id < records.size(); ++id) {
      const IdRecord& r = records.at(id);
      rows[static_cast<size_t>(id)] = {r.object.empty() ? nullptr : r.object.c_str(), r.name.c_str(),
                                       r.colour};
    }
  }

  static IdRecord read(tables::Row& row, int) {
    IdRecord r;
    if (row.has("object")) r.object = row.text("object");
    r.name = row.text("name");
    r.colour = row.colour("colour", rt::c_gray);
    return r;
  }
};

const IdTable& id_table() {
  static const IdTable t;
  return t;
}

// Found types are kept; a name not yet registered is asked again next time (types register lazily).
std::array<rt::TypeInfo*, anim::kCount> g_found{};

}  // namespace

const AnimatronicRow* animatronic_row(int id) {
  if (id < 0 || id >= anim::kCount) return nullptr;
  return &id_table().rows[static_cast<size_t>(id)];
}

std::string animatronic_table_name(int id) {
  const AnimatronicRow* row = animatronic_row(id);
  return row ? row->name : "";
}

rt::TypeInfo& animatronic_fallback_type() {
  return oShaderTest::static_type();
}

bool is_fallback_type(const rt::TypeInfo& t) {
  return &t == &animatronic_fallback_type();
}

rt::TypeInfo& get_animatronic_object(int id) {
  const AnimatronicRow* row = animatronic_row(id);
  if (!row || !row->object) return animatronic_fallback_type();
  rt::TypeInfo*& found = g_found[static_cast<size_t>(id)];
  if (!found) found = rt::find_type(row->object);
  return found ? *found : animatronic_fallback_type();
}

namespace {
// A level is 0 to 20, or 21 for the challenge; anything else (typed at the console, or from a damaged
// file) counts as the nearest of those, so no roster formula is fed a level it cannot mean.
int sound_level(int level) {
  return std::clamp(level, 0, kChallengeLevel);
}
}  // namespace

int get_total_ai_levels() {
  int sum = 0;
  for (int level : global::AILevels) sum += sound_level(level);
  return sum;
}

int ai_level(int id) {
  if (id < 0 || id >= static_cast<int>(global::AILevels.size())) return 0;
  return sound_level(global::AILevels[static_cast<size_t>(id)]);
}

int animatronic_colour(int id) {
  const AnimatronicRow* row = animatronic_row(id);
  return row ? row->colour : rt::c_gray;
}

void load_animatronic_table() {
  id_table();
}

void register_animatronic_data() {
  NG_GLOBAL(AILevels);
  // Placeholder art of a character takes its owner's colour.
  rt::gfx::set_owner_colour_hook([](int owner) { return animatronic_colour(owner); });
}

void animatronic_data_init() {
  global::AILevels.assign(anim::kRosterCount, 0);
  // In the roster unit's own order.
  for (int group :
       {agEffects, agMusic, agScreams, agDeathQuips, agOtherLinesA, agEssentialLines, agOtherLinesB})
    rt::audio_group_load(group);
  // The save unit runs after this one and writes this guard into a fresh run file.
  global::Guard = 0;
}

}  // namespace game
