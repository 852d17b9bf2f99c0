// The shop tests' rig and stand-ins.
#include "office/shop/shop_support.h"

#include "foundation/compositing.h"
#include "foundation/input_slots.h"
#include "foundation/save_data.h"
#include "runtime/files.h"
#include "runtime/gfx/draw.h"
#include "runtime/gfx/surface.h"

namespace shoptest {

// Starts a night with the monitor rig, opens a page and turns the pages' controls into monitor
// positions that tests can click. Object positions are in room coordinates, so mx() and my_base()
// take off the monitor's own place before row_spot() and game_spot() add the offset to a row's
// centre. Clicks also run the frames that handle them.
void register_standins() {
  // None are left: the games and the crawlers these tests meet are the game's own.
}

void ShopTest::start(const std::function<void()>& prepare, bool gl) {
  MonitorTest::start(
      [&] {
        register_standins();
        if (prepare) prepare();
      },
      gl);
}

void ShopTest::open(const std::string& system) {
  raise();
  // No tab is clicked for the cameras; the assertion below catches a monitor that came up on
  // another page.
  if (system != game::monitor_system::kCameras) click(monitortest::tab_spot(system));
  ASSERT_EQ(global::MonitorSystem, system);
}

void ShopTest::click(monitortest::Spot s) {
  h->click(s.x, s.y);
  h->run(2);
}

monitortest::Spot ShopTest::cell_spot(int vx, int vy) {
  game::VentSpot s = game::vent_cell_spot(vx, vy);
  return {s.x, s.y};
}

double ShopTest::mx(const rt::Instance& i) {
  // Without a monitor, 640 and 0 stand in for its place.
  game::oCameraUI* m = game::monitor();
  return i.x - (m ? m->x : 640);
}

double ShopTest::my_base(double base_y) {
  game::oCameraUI* m = game::monitor();
  return base_y - (m ? m->y : 0);
}

monitortest::Spot ShopTest::row_spot(const game::oCamButtonShopItem& row) {
  return {mx(row) + 24, my_base(row.BaseY) + 24};
}

monitortest::Spot ShopTest::game_spot(const game::oCamButtonMinigame& row) {
  return {mx(row) + 100, my_base(row.BaseY) + 6};
}

game::oVentButton* ShopTest::cell(int vx, int vy) {
  for (game::oVentButton* c : rt::instances_of<game::oVentButton>())
    if (c->cell_x() == vx && c->cell_y() == vy) return c;
  return nullptr;
}

int ShopTest::starts(const std::string& name) {
  int n = 0;
  for (const std::string& s : started_sounds()) n += s == name;
  return n;
}

nlohmann::json ShopTest::records_file() const {
  std::optional<std::string> b = rt::files::read_file(dir + "/" + game::records_file_name());
  if (!b) return nullptr;
  // Text after the first zero byte is cut off, and malformed JSON yields a discarded value instead
  // of an exception.
  return nlohmann::json::parse(b->substr(0, b->find('\0')), nullptr, false);
}

}  // namespace shoptest
