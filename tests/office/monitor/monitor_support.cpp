// The monitor tests' rig and stand-ins.
#include "office/monitor/monitor_support.h"

#include "office/monitor/art/monitor_art.h"
#include "roster/animatronic_table.h"
#include "runtime/input.h"

namespace monitortest {

void register_standins() {
  // start() calls this at every boot and one test may boot many times, so the flag lets only the
  // first call of the process reach the type registry.
  static bool done = false;
  if (done) return;
  done = true;
  rt::register_type<StandIn>();
}

oSalvage* with_salvage_boss() {
  // A copy, not a reference: a reference would follow AILevels as the creation zeroes it, and
  // nothing would be left to put back.
  const std::vector<int> levels = global::AILevels;
  auto* boss = rt::instance_create_depth<oSalvage>(0, 0, 0);
  global::AILevels = levels;
  return boss;
}

Spot tab_spot(const std::string& system) {
  // The order is that of the tabs from left to right, because the index gives the x: the Shop at
  // index 2 is at 4 + 58 * 2 + 29 = 149.
  const std::string systems[4] = {game::monitor_system::kCameras, game::monitor_system::kVents,
                                  game::monitor_system::kShop, game::monitor_system::kGames};
  for (int i = 0; i < 4; ++i)
    if (systems[i] == system) return {4 + 58.0 * i + 29, 306 + game::kSpecialButtonHeight / 2.0};
  // An unknown name fails the test without stopping it, and the caller goes on with the corner (0,
  // 0).
  ADD_FAILURE() << "no tab " << system;
  return {0, 0};
}

Spot camera_spot(int cam) {
  game::MapSpot s = game::camera_button_spot(cam);
  return {s.x + game::kCamButtonWidth / 2.0, s.y + game::kCamButtonHeight / 2.0};
}

void MonitorTest::start(const std::function<void()>& prepare, bool gl) {
  // The old game is destroyed before the next is built; assigning over it would have both alive
  // for a moment.
  h.reset();
  rt::Harness::Options o;
  o.save_dir = dir;
  o.gl = gl;
  h = std::make_unique<rt::Harness>(game::boot(), o);
  ASSERT_TRUE(h->boot()) << h->error();
  register_standins();
  global::Difficulty = 1;
  // prepare runs after the boot and the default difficulty, so it can override both, and before
  // the room is entered, so the room's objects start from what it set.
  if (prepare) prepare();
  h->goto_room("Office");
  ASSERT_NE(ui(), nullptr);
  h->run(1);
  clear_sounds();
}

game::oCamButton* MonitorTest::button(int cam) {
  for (game::oCamButton* b : rt::instances_of<game::oCamButton>())
    if (b->CamNumber == cam) return b;
  return nullptr;
}

game::oCamButtonSpecial* MonitorTest::special(const std::string& text) {
  for (game::oCamButtonSpecial* b : rt::instances_of<game::oCamButtonSpecial>())
    if (b->Text == text) return b;
  return nullptr;
}

void MonitorTest::use(int slot) {
  h->tap(game::input_binding(slot));
  h->run(2);
}

void MonitorTest::click(Spot s) {
  h->click(s.x, s.y);
  h->run(2);
}

void MonitorTest::raise() {
  // One key toggles the monitor, so a call in the wrong state would do the opposite; the check
  // stops this helper, though not the test that called it.
  ASSERT_EQ(global::CamUp, 0);
  use(game::slot::Monitor);
  ASSERT_EQ(global::CamUp, 1);
}

void MonitorTest::lower() {
  ASSERT_EQ(global::CamUp, 1);
  use(game::slot::Monitor);
  ASSERT_EQ(global::CamUp, 0);
}

std::vector<std::string> MonitorTest::started_sounds() {
  std::vector<std::string> out;
  // Names are kept in the order they started, repeats included; any name that begins with "mus" is
  // left out along with the two office loops.
  for (const auto& r : rt::audio::trace())
    if (r.start && r.name != "sfxClockTicking" && r.name != "sfxAmbience" && r.name.rfind("mus", 0) != 0)
      out.push_back(r.name);
  return out;
}

}  // namespace monitortest
