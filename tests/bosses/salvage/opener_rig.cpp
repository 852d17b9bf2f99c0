// The opening tests' rig.
#include "bosses/salvage/opener_rig.h"

#include "foundation/guard_folders.h"
#include "foundation/save_data.h"
#include "office/view/office_box.h"
#include "rooms/game_boot.h"
#include "runtime/gfx/sprite_registry.h"

namespace openertest {

// Runs the salvage opening in the real game and keeps a log of its sounds by scene frame. enter
// boots a new game on the test's folder, sets the night and starts the log empty. run then steps
// the game frame by frame and moves the audio trace into the log, which the sound queries search,
// so frames must go through run to be counted.
void OpenerNight::SetUp() {
  dir = rt::make_temp_dir("ng-opener-");
}

void OpenerNight::TearDown() {
  h.reset();
  rt::remove_tree(dir);
}

void OpenerNight::enter(const Night& n, bool gl) {
  rt::Harness::Options o;
  o.save_dir = dir;
  o.gl = gl;
  h = std::make_unique<rt::Harness>(game::boot(), o);
  ASSERT_TRUE(h->boot()) << h->error();
  ASSERT_TRUE(h->set("Night", n.night));
  ASSERT_TRUE(h->set("Route", "3"));
  ASSERT_TRUE(h->set("BossPhase", std::to_string(n.phase)));
  // Cuts off add-on names left by an earlier enter, so the first add-on guard gets index 4.
  global::GuardNames.resize(4);
  for (const std::string& g : n.addon_guards) global::GuardNames.push_back(g);
  global::Guard = n.guard;
  global::AllTimeSalvages.clear();
  h->goto_room("Office");
  rt::audio::clear_trace();
  events_.clear();
  frames_ = 0;
}

void OpenerNight::run(long frames) {
  for (long f = 0; f < frames; ++f) {
    h->run(1);
    // The trace is emptied after each frame, so a record is logged once, under the number the
    // frame had before the count goes up.
    for (const rt::audio::TraceRecord& r : rt::audio::trace()) events_.push_back({frames_, r});
    rt::audio::clear_trace();
    ++frames_;
  }
}

std::vector<long> OpenerNight::starts_of(const std::string& name) const {
  std::vector<long> out;
  for (const Event& e : events_)
    if (e.record.kind == rt::audio::TraceKind::Start && e.record.name == name) out.push_back(e.frame);
  return out;
}

std::vector<long> OpenerNight::stops_of(const std::string& name) const {
  std::vector<long> out;
  for (const Event& e : events_)
    if (e.record.kind == rt::audio::TraceKind::Stop && e.record.name == name) out.push_back(e.frame);
  return out;
}

// The pointer leads into the log, which may move when it grows, so use it before the next run.
const rt::audio::TraceRecord* OpenerNight::start_of(const std::string& name) const {
  for (const Event& e : events_)
    if (e.record.kind == rt::audio::TraceKind::Start && e.record.name == name) return &e.record;
  return nullptr;
}

int OpenerNight::scene_leftovers() {
  int n = rt::instance_number<oSalvageOpener_Manager>() + rt::instance_number<oSalvageOpener_Marrit>() +
          rt::instance_number<oSalvageOpener_DeadMarrit>() + rt::instance_number<oSalvageOpener_Salvage>();
  for (game::oOfficeSprite* s : rt::instances_of<game::oOfficeSprite>()) {
    const std::string& sprite = rt::sprite_get_name(s->sprite_index);
    // Adds 1 when the name begins with the prefix, so other wall sprites are left out.
    n += sprite.rfind("sBossSalvage_Cutscene", 0) == 0;
  }
  return n;
}

}  // namespace openertest
