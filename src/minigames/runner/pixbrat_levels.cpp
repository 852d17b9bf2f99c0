// The screen table, read into cells of tile types, and the queues.
#include "minigames/runner/pixbrat_levels.h"

#include <algorithm>
#include <cctype>
#include <sstream>

#include "foundation/tables.h"
#include "minigames/runner/pixbrat_tiles.h"
#include "runtime/math.h"

namespace game {

namespace {

constexpr const char* kScreensPath = "src/minigames/runner/data/runner_screens.json";
// Any other group is reported as a problem of its row. A group added here is played only once
// get_pixbrat_levels or platform_levels asks for it by name.
const char* const kGroups[] = {"1", "2", "3", "4", "L", "5", "P0", "P1", "P2"};

// Reads "I 9,0; W 5,2" into the cells; false with the cells untouched past the fault on a bad entry.
bool place_tiles(const std::string& text, PixbratLevel& cells, std::string& fault) {
  std::stringstream entries(text);
  std::string entry;
  while (std::getline(entries, entry, ';')) {
    // An entry of spaces alone is emptied here, since npos erases to the end; the next line then
    // erases from npos + 1, which is 0, and the entry is skipped. A trailing semicolon is
    // therefore harmless.
    entry.erase(0, entry.find_first_not_of(' '));
    entry.erase(entry.find_last_not_of(' ') + 1);
    if (entry.empty()) continue;
    char letter = 0, comma = 0;
    int column = -1, row = -1;
    std::stringstream in(entry);
    std::string rest;
    // The last read must fail: "I 9,0" parses and ends, while "I 9,0 2" leaves a rest and is
    // refused.
    if (!(in >> letter >> column >> comma >> row) || comma != ',' || (in >> rest)) {
      fault = "\"" + entry + "\" is not a letter, then column,row";
      return false;
    }
    rt::TypeInfo* type = pixbrat_tile_type(letter);
    if (!type) {
      fault = "the letter ";
      fault += letter;
      fault += " names no tile";
      return false;
    }
    // The bottom row, index 4, belongs to the "floor" text, so tiles may only name rows 0 to 3.
    if (column < 0 || column >= kPixbratColumns || row < 0 || row >= kPixbratRows - 1) {
      fault = "\"" + entry + "\" is outside columns 0 to 9 and rows 0 to 3";
      return false;
    }
    // Two entries for one cell are not an error; the later one wins.
    cells[static_cast<size_t>(row)][static_cast<size_t>(column)].type = type;
  }
  return true;
}

// The function's static is filled by the first call, and later calls return the same registry, so
// references to its records stay good.
const tables::Registry<PixbratScreen>& table() {
  static const tables::Registry<PixbratScreen> r =
      tables::load_keyed<PixbratScreen>(kScreensPath, [](tables::Row& row) {
        PixbratScreen s;
        s.key = row.key();
        s.group = row.text("group");
        if (std::find(std::begin(kGroups), std::end(kGroups), s.group) == std::end(kGroups))
          row.problem("group", "one of 1, 2, 3, 4, L, 5, P0, P1, P2");
        const std::string floor = row.text("floor");
        // The length is checked before floor[0] is read below, and a floor that fails leaves the
        // bottom row empty.
        if (floor.size() != static_cast<size_t>(kPixbratColumns) ||
            floor.find_first_not_of("F.") != std::string::npos) {
          row.problem("floor", "ten cells, each F or a dot");
        } else {
          if (floor[0] != 'F') row.problem("floor", "a floor block in column 0, where the runner enters");
          // "FF..FFFFFF" puts floor in columns 0, 1 and 4 to 9 of row 4, whose tiles are made at y
          // 128; the dots stay null and leave a gap.
          for (size_t c = 0; c < floor.size(); ++c)
            if (floor[c] == 'F') s.cells[kPixbratRows - 1][c].type = &oPixbrat_Floor::static_type();
        }
        std::string fault;
        if (!place_tiles(row.text("tiles"), s.cells, fault)) row.problem("tiles", fault);
        return s;
      });
  return r;
}

// The group must not be empty, as there would be no index to draw. For three screens the draw runs
// from 0 to 2.
const PixbratLevel& random_of(const std::vector<PixbratLevel>& group) {
  return group[static_cast<size_t>(rt::irandom(static_cast<long long>(group.size()) - 1))];
}

}  // namespace

void load_pixbrat_screens() {
  table();
}

const std::vector<PixbratScreen>& pixbrat_screens() {
  return table().records();
}

std::vector<PixbratLevel> pixbrat_group(const std::string& group) {
  std::vector<PixbratLevel> out;
  for (const PixbratScreen& s : pixbrat_screens())
    if (s.group == group) out.push_back(s.cells);
  return out;
}

// Case matters: 'W' and 'w' are different spikes, 'T' is the false floor and 't' the false trophy.
rt::TypeInfo* pixbrat_tile_type(char letter) {
  switch (letter) {
    case 'F':
      return &oPixbrat_Floor::static_type();
    case 'I':
      return &oPixbrat_Wall::static_type();
    case 'W':
      return &oPixbrat_SpikeTrap::static_type();
    case 'w':
      return &oPixbrat_SpikeTrap2::static_type();
    case 'Y':
      return &oPixbrat_SpikeTrap3::static_type();
    case 'Q':
      return &oPixbrat_Fireball::static_type();
    case 'T':
      return &oPixbrat_FakeFloor::static_type();
    case 'G':
      return &oPixbrat_Trophy::static_type();
    case 'S':
      return &oPixbrat_Switch::static_type();
    case 'X':
      return &oPixbrat_Dragon::static_type();
    case 't':
      return &oPixbrat_FakeTrophy::static_type();
    default:
      return nullptr;
  }
}

std::vector<PixbratLevel> get_pixbrat_levels(bool long_queue) {
  std::vector<PixbratLevel> queue;
  // A table that lost a group to a fault leaves that group out rather than the runner without screens.
  auto one_of = [&](const char* group) {
    std::vector<PixbratLevel> g = pixbrat_group(group);
    if (!g.empty()) queue.push_back(random_of(g));
  };
  one_of("1");
  if (long_queue) {
    // The four groups are pooled before the shuffle, so their screens mix; shuffling each group by
    // itself would keep the groups in order.
    std::vector<PixbratLevel> middle;
    for (const char* group : {"2", "3", "4", "L"}) {
      std::vector<PixbratLevel> g = pixbrat_group(group);
      middle.insert(middle.end(), g.begin(), g.end());
    }
    rt::shuffle(middle);
    queue.insert(queue.end(), middle.begin(), middle.end());
  } else {
    for (const char* group : {"2", "3", "4"}) one_of(group);
  }
  one_of("5");
  return queue;
}

// Level 5 reads group "P2" and level -1 reads "P0". The screens are not shuffled, and a group
// without screens gives an empty queue, for which the runner makes no tiles.
std::vector<PixbratLevel> platform_levels(int level) {
  std::string group = "P";
  group += std::to_string(std::clamp(level, 0, 2));
  return pixbrat_group(group);
}

}  // namespace game

namespace rt {

// The name written here is what from() looks up again, so renaming a tile type breaks values
// stored under the old name.
Value ValueTraits<game::PixbratTile>::to(const game::PixbratTile& t) {
  return t.type ? Value(t.type->name) : Value();
}

// The cell is written only on success; a refused value leaves it as it was and puts the reason in
// err.
bool ValueTraits<game::PixbratTile>::from(const Value& v, game::PixbratTile& out, std::string& err) {
  if (v.is_undefined()) {
    out.type = nullptr;
    return true;
  }
  if (!v.is_string()) {
    err = std::string("expected a tile type's name or null, got ") + kind_name(v.kind());
    return false;
  }
  TypeInfo* t = find_type(v.str());
  // The common base is a registered name too, but it is no tile to place, so it is refused along
  // with types outside the family.
  if (!t || t == &game::oPixbrat_Object::static_type() || !t->is_a(&game::oPixbrat_Object::static_type())) {
    err = v.str() + " is not a tile type";
    return false;
  }
  out.type = t;
  return true;
}

}  // namespace rt
