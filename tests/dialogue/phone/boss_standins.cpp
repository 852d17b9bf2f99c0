// The bosses' stand-ins and the boss-night fixture.
#include "dialogue/phone/boss_standins.h"

#include "foundation/save_data.h"
#include "runtime/world.h"

namespace phonetest {

namespace {

// Queues the salvage boss's phone clips on its caller at creation and at each phase change, and
// steps the office frame by frame to record which sounds start when. The fight's phase lives in
// global::BossPhase, which enter sets and the probe reads and advances. A test calls enter first,
// then run, and only then the queries, which see nothing but what run has gathered.
int sound(const std::string& name) {
  return rt::audio_get_index(name);
}

}  // namespace

game::oZeduzAdi_Salvage* oSalvageProbe::caller() {
  return rt::instance_first<game::oZeduzAdi_Salvage>();
}

void oSalvageProbe::on_create() {
  if (caller()) return;
  auto* c = rt::instance_create_depth<game::oZeduzAdi_Salvage>(0, 0, 0);
  // A fight already in phase 1 or later still gets its caller, but with an empty queue, so a retry
  // has no opening call.
  if (global::BossPhase >= 1) return;
  const bool pissed = !global::SalvagedMasks.empty() && global::SalvagedMasks[0];
  for (const char* clip : {"sfxPhoneRing", "sfxPhonePickup",
                           pissed ? "voc_Brevin_SalvagePhase1Part1_Pissed" : "voc_Brevin_SalvagePhase1Part1",
                           "voc_Brevin_SalvagePhase1Part2", "sfxPhonePickup"})
    c->add_soundclip(sound(clip));
  global::BossPhase = 1;
}

void oSalvageProbe::phase(int next, bool coin) {
  game::oZeduzAdi_Salvage* c = caller();
  global::BossPhase = next;
  if (!c) return;
  c->cut();
  std::string taunt = "voc_Salvage_Phase" + std::to_string(next);
  // A coin's taunt replaces the phase's own: the first coin picks Deathcoin1, the third and every
  // later one Deathcoin3. A coin that strikes while there is no caller is not counted, as the
  // method has returned by then.
  if (coin) taunt = "voc_Salvage_Deathcoin" + std::to_string(std::min(++Deathcoins, 3));
  c->add_soundclip(sound(taunt), true);
  c->add_soundclip(sound("sfxPhonePickup"));
  c->add_soundclip(sound("voc_Brevin_SalvagePhase" + std::to_string(next)));
  c->add_soundclip(sound("sfxPhonePickup"));
}

void register_boss_standins() {
  static bool done = false;
  if (done) return;
  done = true;
  rt::register_type<oSalvageProbe>();
}

void BossNight::SetUp() {
  register_boss_standins();
  ASSERT_TRUE(h.boot()) << h.error();
}

void BossNight::enter(int route, const std::string& night, int phase) {
  ASSERT_TRUE(h.set("Night", night));
  ASSERT_TRUE(h.set("Route", std::to_string(route)));
  ASSERT_TRUE(h.set("BossPhase", std::to_string(phase)));
  h.goto_room("Office");
  rt::audio::clear_trace();
  starts_.clear();
  base_ = h.frame();
}

void BossNight::run(long frames) {
  for (long f = 0; f < frames; ++f) {
    // Single frames let each start be stamped with the frame that made it; emptying the trace
    // afterwards keeps it from being noted twice.
    h.run(1);
    for (const rt::audio::TraceRecord& r : rt::audio::trace())
      if (r.kind == rt::audio::TraceKind::Start) starts_.push_back({frame(), r});
    rt::audio::clear_trace();
  }
}

std::vector<long> BossNight::starts_of(const std::string& name) const {
  std::vector<long> out;
  for (const Start& s : starts_)
    if (s.record.name == name) out.push_back(s.frame);
  return out;
}

// The pointer leads into starts_, so a later run or enter can invalidate it.
const rt::audio::TraceRecord* BossNight::start_of(const std::string& name) const {
  for (const Start& s : starts_)
    if (s.record.name == name) return &s.record;
  return nullptr;
}

std::vector<std::string> BossNight::started() const {
  std::vector<std::string> out;
  for (const Start& s : starts_) out.push_back(s.record.name);
  return out;
}

}  // namespace phonetest
