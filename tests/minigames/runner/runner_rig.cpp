// The runner rig and its crossing search.
#include "runner_rig.h"

#include <cmath>
#include <set>
#include <sstream>

#include "foundation/input_slots.h"
#include "minigames/runner/pixbrat_levels.h"
#include "roster/animatronic_table.h"
#include "runtime/world.h"

namespace runnertest {

// Walks the table and hands back the cells of the first screen with that key. An unknown key marks
// the test failed but does not stop it, and the caller goes on with an empty level.
PixbratLevel screen(const std::string& key) {
  for (const game::PixbratScreen& s : game::pixbrat_screens())
    if (s.key == key) return s.cells;
  ADD_FAILURE() << "no screen " << key;
  return {};
}

PixbratLevel flat_screen(std::initializer_list<Cell> tiles) {
  PixbratLevel l;
  for (auto& cell : l[game::kPixbratRows - 1]) cell.type = &game::oPixbrat_Floor::static_type();
  // Placed after the floor, so a tile given for the last row replaces the floor block there;
  // column and row are used as indices unchecked.
  for (const Cell& c : tiles)
    l[static_cast<size_t>(c.row)][static_cast<size_t>(c.column)].type = game::pixbrat_tile_type(c.letter);
  return l;
}

namespace {

double as_number(const rt::Value& v) {
  return v.is_bool() ? (v.truthy() ? 1 : 0) : v.number();
}

}  // namespace

std::vector<TileState> tile_states() {
  std::vector<TileState> out;
  for (game::oPixbrat_Object* t : rt::instances_of<game::oPixbrat_Object>()) {
    TileState s;
    s.type = &t->type();
    s.x = t->x;
    s.y = t->y;
    s.image_index = t->image_index;
    // Fields of other kinds are passed over here, and restore skips by the same test, so the two
    // lists stay in step.
    for (const std::string& f : t->type().field_names())
      if (auto v = t->get_field(f); v && (v->is_number() || v->is_bool())) s.fields.push_back(as_number(*v));
    out.push_back(std::move(s));
  }
  return out;
}

Snapshot snapshot(const oPixbrat_Player& r) {
  Snapshot s;
  s.Speed = r.Speed;
  s.XVelocity = r.XVelocity;
  s.YVelocity = r.YVelocity;
  s.x = r.x;
  s.y = r.y;
  s.Level = r.Level;
  s.Lives = r.Lives;
  s.StuckOnWallCounter = r.StuckOnWallCounter;
  s.Completed = r.Completed;
  s.tiles = tile_states();
  return s;
}

// The countdown, the window and the queue are not in a snapshot, so it fits a runner whose
// countdown is over and whose queue stays the same.
void restore(oPixbrat_Player& r, const Snapshot& s) {
  r.Speed = s.Speed;
  r.XVelocity = s.XVelocity;
  r.YVelocity = s.YVelocity;
  r.x = s.x;
  r.y = s.y;
  r.Level = s.Level;
  r.Lives = s.Lives;
  r.StuckOnWallCounter = s.StuckOnWallCounter;
  r.Completed = s.Completed;
  rt::instance_destroy(game::oPixbrat_Object::static_type());
  for (const TileState& t : s.tiles) {
    rt::Instance* i = rt::World::get().create(*t.type, t.x, t.y, 0, -1, nullptr, nullptr);
    i->x = t.x;
    i->y = t.y;
    i->image_index = t.image_index;
    size_t k = 0;
    for (const std::string& f : t.type->field_names()) {
      auto v = i->get_field(f);
      if (!v || !(v->is_number() || v->is_bool())) continue;
      i->set_field(f, v->is_bool() ? rt::Value(t.fields[k] != 0) : rt::Value(t.fields[k]));
      ++k;
    }
  }
}

void RunnerTest::SetUp() {
  MinigameTest::SetUp();
  rt::register_type<oTestRunner>();
  start();
  global::AILevels.assign(48, 0);
}

int RunnerTest::confirm_key() {
  return game::input_binding(game::slot::Confirm);
}

namespace {

// Two states that agree on all of this play on alike.
std::string state_key(const oPixbrat_Player& r, int frame) {
  // Numbers go in as whole thousandths, so 96.0004 and 96 both read 96000 and rounding noise does
  // not split a state. The frame is part of the key, so the same spot reached later is a new
  // state.
  std::ostringstream k;
  auto q = [&](double v) { k << std::llround(v * 1000) << ' '; };
  k << frame << ' ' << r.StuckOnWallCounter << ' ';
  q(r.x);
  q(r.y);
  q(r.YVelocity);
  for (const TileState& t : tile_states()) {
    k << t.type->index << ' ';
    q(t.x);
    q(t.y);
    for (double f : t.fields) q(f);
  }
  return k.str();
}

}  // namespace

// Depth first: each branch plays on without jumping again, and at each grounded frame not seen
// before it leaves behind a copy that jumps there. The newest copy is tried first, so the answer
// is a crossing that works, not necessarily the shortest.
RunnerTest::Crossing RunnerTest::cross(const PixbratLevel& level, double speed, bool by_trophy, int limit) {
  Crossing out;
  oTestRunner* r = open({level}, speed);
  r->x = -16;
  r->y = 96;
  r->YVelocity = 0;
  struct Branch {
    Snapshot at;
    int frame;
    std::vector<int> jumps;
    bool jump;
  };
  std::vector<Branch> open_branches{{snapshot(*r), 0, {}, false}};
  std::set<std::string> seen;
  const int lives = r->Lives;
  while (!open_branches.empty()) {
    Branch b = std::move(open_branches.back());
    open_branches.pop_back();
    ++out.tried;
    restore(*r, b.at);
    int frame = b.frame;
    bool jump = b.jump;
    while (frame < limit) {
      // A branch just resumed with its jump skips this: its state is already in seen, and the
      // insert would fail and end it before it jumped.
      if (!jump && r->on_ground()) {
        if (!seen.insert(state_key(*r, frame)).second) break;
        Branch next{snapshot(*r), frame, b.jumps, true};
        next.jumps.push_back(frame);
        open_branches.push_back(std::move(next));
      }
      r->Jump = jump;
      h->run(1);
      r->Jump = false;
      jump = false;
      ++frame;
      if (r->Lives < lives) break;
      if (by_trophy ? r->Completed : r->Level > 0) {
        out.crossed = true;
        out.jumps = b.jumps;
        out.frames = frame;
        rt::instance_destroy(r);
        h->run(1);
        return out;
      }
    }
  }
  rt::instance_destroy(r);
  h->run(1);
  return out;
}

}  // namespace runnertest
