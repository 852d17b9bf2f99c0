// The vent map: its fifteen cells, the audio lure moved by clicks, the salvage boss's wires ensnared by a
// click on their head, the crawler marks one sixth of a second each, and the wire pieces.
#include <map>

#include "office/night/night_fixture.h"
#include "office/shop/shop_support.h"

namespace shoptest {
namespace {

using game::monitor_system::kCameras;
using game::monitor_system::kVents;

// The empty body only gives these tests a suite name of their own; the set-up comes from ShopTest.
class Vents : public ShopTest {};

TEST_F(Vents, FifteenCellsRowByRowCentredOnTheirPlacesAndHiddenOffTheVentMap) {
  start();
  // The checks below pair cells by position, so they also pin the order of the returned list:
  // index 0 must be cell (-2, -1), index 7 the middle cell (0, 0) and index 14 cell (2, 1).
  std::vector<game::oVentButton*> cells = rt::instances_of<game::oVentButton>();
  ASSERT_EQ(cells.size(), 15u);
  size_t i = 0;
  for (int vy = -1; vy <= 1; ++vy)
    for (int vx = -2; vx <= 2; ++vx, ++i) {
      SCOPED_TRACE(testing::Message() << vx << "," << vy);
      game::oVentButton* c = cells[i];
      EXPECT_EQ(c->ButtonID, (std::vector<int>{vx, vy}));
      // Cells stand 80 px apart around (320, 164), so vx -2 to 2 gives x 160 to 480 and vy -1 to 1
      // gives y 84 to 244.
      EXPECT_EQ(mx(*c), 320 + 80 * vx);
      EXPECT_EQ(my_base(c->BaseY), 164 + 80 * vy);
      EXPECT_EQ(c->depth, -1);
      EXPECT_EQ(my_base(c->y), 164 + 80 * vy + 360) << "below the monitor on the Cameras system";
      rt::Mask m = rt::instance_mask(*c);
      // A mask of at least 48 px reaches about 24 px from the centre each way, which the click
      // near a cell's corner in the next test relies on.
      EXPECT_GE(m.right - m.left, 48);
      EXPECT_GE(m.bottom - m.top, 48);
      EXPECT_NEAR((m.left + m.right) / 2, c->x, 1) << "centred on its place";
      EXPECT_NEAR((m.top + m.bottom) / 2, c->y, 1);
    }
  open(kVents);
  for (game::oVentButton* c : cells) EXPECT_EQ(c->y, c->BaseY);
}

TEST_F(Vents, AClickMovesTheLureWithTheSwitchSoundAndClickingItsCellAgainKeepsIt) {
  start();
  EXPECT_EQ(global::AudioLureX, -99);
  EXPECT_EQ(global::AudioLureY, 99);
  open(kVents);
  // Opening the map may itself make sounds, so the trace is emptied before the clicks whose sounds
  // are counted.
  clear_sounds();
  // This is the middle of cell (1, 1): 320 + 80 = 400 and 164 + 80 = 244.
  click({400, 244});
  EXPECT_EQ(global::AudioLureX, 1);
  EXPECT_EQ(global::AudioLureY, 1);
  EXPECT_EQ(starts("sfxCamSwitch"), 1);
  click({400, 244});
  EXPECT_EQ(global::AudioLureX, 1);
  EXPECT_EQ(global::AudioLureY, 1);
  EXPECT_EQ(starts("sfxCamSwitch"), 2) << "the sound again, the lure in place";
  // A cell's whole window takes the click, not just its middle.
  click({160 - 23, 84 + 23});
  // The click at (137, 107) lies 23 px left of and 23 px below the centre (160, 84) of cell (-2,
  // -1), just inside a 48 px window.
  EXPECT_EQ(global::AudioLureX, -2);
  EXPECT_EQ(global::AudioLureY, -1);
  // The gap between two cells is no cell.
  click({280, 164});
  // x 280 is 40 px from both the centre at 240 and the one at 320, so a mask that grew to fill the
  // 80 px grid would move the lure to row 0 here.
  EXPECT_EQ(global::AudioLureX, -2);
}

TEST_F(Vents, OffTheVentMapOrWithTheMonitorDownNoCellTakesAClick) {
  start();
  raise();
  click({400, 244});  // the Cameras system: the cell stands 360 px lower
  EXPECT_EQ(global::AudioLureX, -99);
  // Vents is chosen before the monitor goes down, so the next click is refused because of the
  // lowered monitor and not because another system is showing.
  click(monitortest::tab_spot(kVents));
  lower();
  click({400, 244});
  EXPECT_EQ(global::AudioLureX, -99);
  EXPECT_EQ(global::AudioLureY, 99);
}

TEST_F(Vents, TheMonitorsCreateTakesTheLureBackToNone) {
  start([] {
    // (1, 0) is a real cell, so a lure left over from before the room was entered could not be
    // mistaken for the values -99 and 99 that mean no lure.
    global::AudioLureX = 1;
    global::AudioLureY = 0;
  });
  EXPECT_EQ(global::AudioLureX, -99);
  EXPECT_EQ(global::AudioLureY, 99);
}

TEST_F(Vents, AClickOnAWireHeadEnsnaresEveryWireThereAndNeverMovesTheLure) {
  start();
  open(kVents);
  // The lure is first put on cell (0, 0), away from the wires, so that a click wrongly taken by
  // cell (1, 0) would show as AudioLureX changing to 1.
  click({320, 164});
  ASSERT_EQ(global::AudioLureX, 0);
  auto wire = [](int vx, int vy) {
    auto* w = rt::instance_create_depth<oSalvage_VentCrawler>(0, 0, 0);
    w->VentX = vx;
    w->VentY = vy;
    w->WaitTime = 1e9;  // it stays on its cell
    return w;
  };
  // Two wires share the clicked cell, to show that the strike does not stop at the first one
  // found, and a third on (-1, 0) shows that it stays within the cell.
  auto* a = wire(1, 0);
  auto* b = wire(1, 0);
  auto* elsewhere = wire(-1, 0);
  clear_sounds();
  click(cell_spot(1, 0));
  EXPECT_TRUE(a->Vanishing);
  EXPECT_TRUE(b->Vanishing);
  EXPECT_FALSE(elsewhere->Vanishing);
  EXPECT_EQ(starts("sfxMetalImpact"), 2) << "each wire there is struck";
  EXPECT_EQ(global::AudioLureX, 0) << "the lure stays";
  EXPECT_EQ(starts("sfxCamSwitch"), 0);
  // Already vanishing: the wire ignores the click, and the lure still stays.
  const int vanished = a->VanishFrame;
  click(cell_spot(1, 0));
  // The frame number was read before the second click, so a larger value now means that the click
  // neither stopped the vanishing nor started it again from zero.
  EXPECT_GT(a->VanishFrame, vanished) << "its vanishing runs on";
  EXPECT_EQ(starts("sfxMetalImpact"), 2);
  EXPECT_EQ(global::AudioLureX, 0);
  EXPECT_EQ(starts("sfxCamSwitch"), 0);
}

// A crawler of the slot table (the one the room placed with the roster) with its level and cell.
template <class T>
T* crawler(int id, int vx, int vy, int level = 5) {
  global::AILevels[static_cast<size_t>(id)] = level;
  auto* c = rt::instance_first<T>();
  // A fatal ASSERT needs a function returning void, so a missing crawler is recorded as a failure
  // and one is created below to keep the returned pointer usable.
  EXPECT_NE(c, nullptr);
  if (!c) c = rt::instance_create_depth<T>(0, 0, 0);
  c->VentX = vx;
  c->VentY = vy;
  return c;
}

TEST_F(Vents, ThreeCrawlersShowTenFramesEachInSlotOrderAndNothingInTheOtherSixths) {
  start();
  open(kVents);
  crawler<oWitheredVimsy>(12, 1, 0);  // slot 3
  crawler<oBB>(14, -2, -1);           // slot 0
  crawler<oMrGorrum>(32, 0, 1);       // slot 5
  crawler<oJJ>(15, 2, 1, 0);          // slot 1: level 0, never shown
  crawler<oSinnet>(33, -1, 2);        // slot 4: at the office, not shown
  // The marks depend on a cell's Timer, so one cell serves as the clock, both for finding the
  // start of a second and for asking which mark shows.
  game::oVentButton* clock = cell(0, 0);
  // Up to the last frame of a second, then one whole second: which slot shows in every frame.
  h->run_until([&] { return std::lround(clock->Timer * 60) == 59; }, 60);
  // Holds one entry for each frame, the slot shown or -1 for none, so a mark that comes a frame
  // early or late breaks the comparison.
  std::vector<int> shown;
  std::vector<game::VentMark> seen;
  for (int f = 0; f < 60; ++f) {
    h->run(1);
    std::vector<game::VentMark> marks = game::vent_crawler_marks(clock->Timer);
    ASSERT_LE(marks.size(), 1u) << "never two crawlers at once";
    shown.push_back(marks.empty() ? -1 : marks[0].slot);
    if (!marks.empty()) seen.push_back(marks[0]);
  }
  std::vector<int> want;
  // Six slots of ten frames fill the second: slot 0 in frames 0 to 9, slot 3 in 30 to 39, slot 5
  // in 50 to 59. Slot 1 has level 0, slot 2 is given no crawler here, and slot 4 stands in row 2,
  // below the map's last row.
  for (int slot : {0, -1, -1, 3, -1, 5})
    for (int k = 0; k < 10; ++k) want.push_back(slot);
  EXPECT_EQ(shown, want);
  // Each at its own cell's place on the map.
  const std::map<int, std::pair<double, double>> places = {{0, {160, 84}}, {3, {400, 164}}, {5, {320, 244}}};
  for (const game::VentMark& m : seen) EXPECT_EQ(std::pair(m.x, m.y), places.at(m.slot)) << m.slot;
}

TEST(VentWires, EachPieceByItsNeighboursWithTheTurnsOfTheTable) {
  struct Case {
    const char* name;
    std::vector<std::array<int, 2>> path;
    std::vector<game::WirePiece> want;  // cell, kind, rotation, frame
  };
  // The first path cell is the entry and gets no piece. Heads are kind 0, straights 1 and turns 2;
  // a head's rotation is 0 right, 90 up, 180 left, 270 down. A turn's rotation depends on the two
  // neighbours it joins, not on the direction of travel: "down then left" and "right then up" both
  // join the cells above and to the left, so both give 270.
  const std::vector<Case> cases = {
      {"down into the grid and a head", {{0, -2}, {0, -1}, {0, 0}}, {{0, -1, 1, 270, 3}, {0, 0, 0, 270, 1}}},
      {"a head moving right", {{-2, -1}, {-1, -1}}, {{-1, -1, 0, 0, 1}}},
      {"a head moving up", {{1, 1}, {1, 0}}, {{1, 0, 0, 90, 1}}},
      {"a head moving left", {{1, 0}, {0, 0}}, {{0, 0, 0, 180, 1}}},
      {"straight right", {{-2, 0}, {-1, 0}, {0, 0}}, {{-1, 0, 1, 0, 3}, {0, 0, 0, 0, 1}}},
      {"down then left", {{0, -2}, {0, -1}, {-1, -1}}, {{0, -1, 2, 270, 5}, {-1, -1, 0, 180, 1}}},
      {"down then right", {{0, -2}, {0, -1}, {1, -1}}, {{0, -1, 2, 180, 5}, {1, -1, 0, 0, 1}}},
      {"up then left", {{0, 1}, {0, 0}, {-1, 0}}, {{0, 0, 2, 0, 5}, {-1, 0, 0, 180, 1}}},
      {"up then right", {{0, 1}, {0, 0}, {1, 0}}, {{0, 0, 2, 90, 5}, {1, 0, 0, 0, 1}}},
      {"left then up", {{1, 0}, {0, 0}, {0, -1}}, {{0, 0, 2, 180, 5}, {0, -1, 0, 90, 1}}},
      {"left then down", {{1, 0}, {0, 0}, {0, 1}}, {{0, 0, 2, 90, 5}, {0, 1, 0, 270, 1}}},
      {"right then up", {{-1, 0}, {0, 0}, {0, -1}}, {{0, 0, 2, 270, 5}, {0, -1, 0, 90, 1}}},
      {"right then down", {{-1, 0}, {0, 0}, {0, 1}}, {{0, 0, 2, 0, 5}, {0, 1, 0, 270, 1}}},
      {"only its entry: nothing", {{2, -2}}, {}},
  };
  for (const Case& c : cases) {
    std::vector<game::WirePiece> got = game::wire_pieces(c.path, false);
    // The sizes must match before the loop indexes both lists with the same i.
    ASSERT_EQ(got.size(), c.want.size()) << c.name;
    for (size_t i = 0; i < got.size(); ++i) {
      const game::WirePiece& g = got[i];
      const game::WirePiece& w = c.want[i];
      EXPECT_EQ(std::tuple(g.cell_x, g.cell_y, g.kind, g.rotation, g.frame),
                std::tuple(w.cell_x, w.cell_y, w.kind, w.rotation, w.frame))
          << c.name << " piece " << i;
    }
  }
  // A vanishing wire's head takes the vanishing frame; the rest is unchanged.
  std::vector<game::WirePiece> v = game::wire_pieces({{0, -2}, {0, -1}, {1, -1}}, true);
  ASSERT_EQ(v.size(), 2u);
  EXPECT_EQ(v[0].frame, 5);
  EXPECT_EQ(v[1].frame, 0);
}

TEST_F(Vents, AVanishingWireBlinksEveryFourFrames) {
  start();
  auto* w = rt::instance_create_depth<oSalvage_VentCrawler>(0, 0, 0);
  // The entry (1, -2) gets no piece, so this path gives two, and VentX and VentY are set to its
  // last cell, where the head is.
  w->Path = {{1, -2}, {1, -1}, {1, 0}};
  w->VentX = 1;
  w->VentY = 0;
  EXPECT_EQ(game::shown_wire_pieces(*w).size(), 2u);
  w->Vanishing = true;
  std::vector<bool> shown;
  for (int f = 0; f < 12; ++f) {
    w->VanishFrame = f;
    std::vector<game::WirePiece> p = game::shown_wire_pieces(*w);
    shown.push_back(!p.empty());
    if (!p.empty()) {
      EXPECT_EQ(p.back().frame, 0);
    }
  }
  // VanishFrame is set by hand, so no frames need to run: 0 to 3 show the wire, 4 to 7 hide it and
  // 8 to 11 show it again.
  EXPECT_EQ(shown,
            (std::vector<bool>{true, true, true, true, false, false, false, false, true, true, true, true}));
}

TEST(VentsBinary, AClickOnTheMapPutsTheLureOnItsCellAndWithoutOneItStaysOff) {
  std::string dir = rt::make_temp_dir("ng-vents-");
  std::string script = dir + "/input.txt";
  if (FILE* f = std::fopen(script.c_str(), "w")) {
    // The click comes last because the cell takes it only once the monitor is up on the vent map;
    // (400, 244) is cell (1, 1).
    std::fputs("2 tap S\n4 tap W\n6 click left 400 244\n", f);
    std::fclose(f);
  }
  nlohmann::json clicked = nighttest::run_binary(
      dir, "--frames 10 --room Office --set Night=3 --input " + script, "AudioLureX,AudioLureY");
  EXPECT_EQ(clicked["AudioLureX"], 1) << clicked.dump();
  EXPECT_EQ(clicked["AudioLureY"], 1);
  nlohmann::json idle =
      nighttest::run_binary(dir, "--frames 600 --room Office --set Night=3", "AudioLureX,AudioLureY");
  EXPECT_EQ(idle["AudioLureX"], -99) << idle.dump();
  EXPECT_EQ(idle["AudioLureY"], 99);
  rt::remove_tree(dir);
}

}  // namespace
}  // namespace shoptest
