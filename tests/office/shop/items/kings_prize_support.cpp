// The King's Prize tests' rig and stand-ins.
#include "office/shop/items/kings_prize_support.h"

namespace prizetest {

void PrizeTest::start(const std::function<void()>& prepare, bool gl, uint64_t seed) {
  // A test may call start several times, so the earlier harness is torn down before a new one is
  // built.
  h.reset();
  rt::Harness::Options o;
  o.save_dir = dir;
  o.gl = gl;
  o.seed = seed;
  h = std::make_unique<rt::Harness>(game::boot(), o);
  ASSERT_TRUE(h->boot()) << h->error();
  global::Difficulty = 1;
  // Runs after the default difficulty is set, so it can override that, and before the room is
  // entered, so Office is created with the test's values.
  if (prepare) prepare();
  h->goto_room("Office");
  ASSERT_NE(cam(), nullptr);
  // Only these stand-ins take part: other tests' roster stand-ins may be registered in this process.
  for (int id = 0; id < game::anim::kRosterCount; ++id) {
    rt::TypeInfo& t = game::get_animatronic_object(id);
    if (&t != &oMossby::static_type() && &t != &oVespereen::static_type() &&
        &t != &oGnarlfang::static_type() && &t != &oGrislow::static_type() &&
        &t != &oJollockVimsy::static_type())
      rt::instance_destroy(t);
  }
  h->run(1);
  rt::audio::clear_trace();
}

game::oShopItem_KingsPrize* PrizeTest::buy() {
  return rt::instance_create_depth<game::oShopItem_KingsPrize>(320, -32, 0);
}

game::oShopItem_KingsPrize* PrizeTest::buy_until(
    const std::function<bool(const game::PrizeRecord&)>& wanted) {
  // Each wheel draws its prize on creation. Even a prize of weight 1 in 100 is missed 5000 times
  // running with a chance of about 1e-22, so giving up means the prize is not on offer.
  for (int tries = 0; tries < 5000; ++tries) {
    game::oShopItem_KingsPrize* w = buy();
    if (wanted(w->ItemChosen)) {
      rt::audio::clear_trace();
      return w;
    }
    rt::instance_destroy(w);
  }
  ADD_FAILURE() << "no wheel held the prize";
  return nullptr;
}

void PrizeTest::run_to(game::oShopItem_KingsPrize* wheel, int n) {
  // The reference turns false once the wheel is destroyed, so the loop also ends when the wheel
  // leaves before frame n.
  rt::Ref<game::oShopItem_KingsPrize> ref(wheel);
  while (ref && ref->Frame < n) h->run(1);
}

std::vector<std::string> PrizeTest::started_sounds() {
  std::vector<std::string> out;
  for (const auto& r : rt::audio::trace())
    if (r.start && r.name != "sfxClockTicking" && r.name != "sfxAmbience" && r.name.rfind("mus", 0) != 0)
      out.push_back(r.name);
  return out;
}

int PrizeTest::started(const std::string& name) {
  std::vector<std::string> s = started_sounds();
  return static_cast<int>(std::count(s.begin(), s.end(), name));
}

}  // namespace prizetest
