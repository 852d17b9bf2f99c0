// The salvage sheet through the frame loop: what its value lines say by ID, a bare form for an ID past
// the salvage table, its motion (rising, sinking while a box waits out a page delay, leaving once
// dismissed, two sheets each on their own), its shared font, the check mark and both pages on the screen,
// and room SalvageResults moving the run on to the next night as the binary plays it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "dialogue/box/text_box.h"
#include "foundation/animatronic_ids.h"
#include "foundation/compositing.h"
#include "foundation/palettes.h"
#include "foundation/save_data.h"
#include "game_binary.h"
#include "plain_room.h"
#include "rooms/game_boot.h"
#include "run/sheet/salvage_sheet.h"
#include "runtime/files.h"
#include "runtime/gfx/frame.h"
#include "runtime/gfx/text.h"
#include "runtime/harness.h"
#include "runtime/log.h"
#include "runtime/room.h"
#include "runtime/world.h"
#include "screen_reader.h"

namespace {

using game::oSalvageSheet;
namespace anim = game::anim;

// A dialogue box that only holds a delay on its current page, for as long as the test says.
class oWaitingBox : public game::oTextBox {
  // Creation doesn't call the base class, so none of the box's own set-up runs. The clean-up and
  // drawing below are emptied to match, leaving just the Delay that the sheet looks at.
  NG_OBJECT(oWaitingBox, game::oTextBox)
  void on_create() override { Delay = {0}; }
  void on_clean_up() override {}
  void on_draw() override {}
  void on_post_draw() override {}
};

class Sheet : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(h.boot()) << h.error();
    // The static initialiser registers the type in the first test and is passed over in later ones
    // within the same process.
    static const bool once = (rt::register_type<oWaitingBox>(), true);
    (void)once;
    h.goto_room(testkit::plain_room());
    h.run(1);
    // Drops the lines logged by the boot and the room change, so tests count only what their
    // sheets write.
    rt::clear_logs();
  }
  // ID and PageMode are set after creation, so the sheet can act on them only from its first frame
  // onwards. It starts at y 360, just below the visible screen.
  static oSalvageSheet* show(int id, int page = 0, double x = 320) {
    auto* s = rt::instance_create_depth<oSalvageSheet>(x, 360, 256);
    s->ID = id;
    s->PageMode = page;
    return s;
  }
  // Returns null once the sheet has been destroyed, which is how the tests tell a sunken sheet
  // from one that is gone.
  static oSalvageSheet* find(rt::InstanceId id) {
    return static_cast<oSalvageSheet*>(rt::World::get().find_by_id(id));
  }
  rt::Harness h{game::boot()};
};

TEST_F(Sheet, TheValueLinesCarryTwoDecimalsAndTheCutExceptForTheScrapsAndQuillon) {
  struct Case {
    int id;
    // The marker leaves the row alone; any other number is written over the table's value before
    // the lines are built.
    int value;  // -1000: as the salvage table has it
    const char* value_line;
    const char* cut_line;
  };
  // The cut is a hundredth of the value: 1100 gives $11.00, and 5 gives $0.05. For scraps the
  // hundredth is already taken in the value line, so 2500 reads $25.00 and 40 reads $0.40, with no
  // cut line beneath.
  const Case cases[] = {
      {anim::Endoskeleton, -1000, "$1100.00", "(YOUR CUT: $11.00)"},
      {anim::Tobbin, -1000, "$0.00", "(YOUR CUT: $0.00)"},  // a starting animatronic
      {anim::ToyZibbet, 5, "$5.00", "(YOUR CUT: $0.05)"},
      {anim::ToyVimsy, 1234567, "$1234567.00", "(YOUR CUT: $12345.67)"},
      {anim::Coilwick, -1000, "$25.00", ""},  // the scraps show their value already cut
      {anim::Sinnet, 2500, "$25.00", ""},
      {anim::MoltenTobbin, 40, "$0.40", ""},
      {anim::Junkabelle, 0, "$0.00", ""},
      {anim::Quillon, -1000, "$-1.00", ""},
      {47, -1000, "", ""},  // past the salvage table
      {-1, -1000, "", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("ID " + std::to_string(c.id));
    oSalvageSheet* s = show(c.id);
    // The cases past the table have to keep the marker: 47 lies beyond its last row, and -1 would
    // turn into a huge index.
    if (c.value != -1000) s->SalvageStats[static_cast<size_t>(c.id)].value = c.value;
    const oSalvageSheet::ValueLines lines = s->value_lines();
    EXPECT_EQ(lines.value, c.value_line);
    EXPECT_EQ(lines.cut, c.cut_line);
    rt::instance_destroy(s);
  }
}

TEST_F(Sheet, AnIdPastTheSalvageTableGetsTheBareFormAndOneDebugLine) {
  oSalvageSheet* past = show(47);
  // Put on the description page, so that the bare form is tried on both pages.
  oSalvageSheet* before = show(-1, 1);
  // Several frames, to show that the line is written once for a sheet and not again at each step
  // or drawing.
  h.run(5);
  int lines_47 = 0, lines_minus_1 = 0;
  for (const std::string& l : rt::debug_lines()) {
    lines_47 += l.find("no salvage row for ID 47") != std::string::npos;
    lines_minus_1 += l.find("no salvage row for ID -1") != std::string::npos;
  }
  EXPECT_EQ(lines_47, 1);
  EXPECT_EQ(lines_minus_1, 1);
  EXPECT_LT(past->y, 360) << "it still comes up";
  EXPECT_LT(before->y, 360);
}

// In each frame the sheet covers a fifth of what is left to its goal, 0 when rising and 360 when
// sinking, so it slows down and comes close without quite arriving.
TEST_F(Sheet, ItRisesSinksWhileABoxWaitsOutAPageDelayAndLeavesOnceDismissed) {
  oSalvageSheet* s = show(anim::Endoskeleton);
  const rt::InstanceId id = s->id();
  EXPECT_EQ(s->y, 360) << "created below the screen";
  EXPECT_EQ(s->ID, anim::Endoskeleton);
  h.run(1);
  EXPECT_DOUBLE_EQ(s->y, 288) << "a fifth of the way up";
  h.run(1);
  // The second step starts from 288 and takes off 57.6, giving 230.4.
  EXPECT_DOUBLE_EQ(s->y, 288 - 288 / 5.0);
  // After 42 frames in all, 360 times 0.8 to the 42nd power leaves about 0.03.
  h.run(40);
  EXPECT_LT(s->y, 1) << "at the top";
  EXPECT_FALSE(s->HidePage);

  auto* box = rt::instance_create_depth<oWaitingBox>(0, 0, 0);
  // Set after creation, because on_create puts the delay at 0.
  box->Delay = {30};
  const double top = s->y;
  h.run(1);
  EXPECT_TRUE(s->HidePage);
  EXPECT_DOUBLE_EQ(s->y, top + (360 - top) / 5);
  h.run(40);
  // Lower than the 359 at which a dismissed sheet is destroyed; a sheet that is only hidden has to
  // outlive that point, as it will be needed again.
  EXPECT_GT(s->y, 359) << "down while the page waits";
  ASSERT_NE(find(id), nullptr) << "but not gone";
  box->Delay = {0};
  h.run(1);
  EXPECT_FALSE(s->HidePage);
  EXPECT_LT(s->y, 360) << "up again once the wait is over";
  rt::instance_destroy(box);

  // Brings the sheet back to the top, so the dismissal below starts from a known place.
  h.run(40);
  s->Delete = true;
  h.run(1);
  ASSERT_NE(find(id), nullptr);
  EXPECT_GT(s->y, 0) << "sinking";
  // From the top, the gap to 360 drops under 1 after about 27 frames, so 60 leaves ample room.
  EXPECT_TRUE(h.run_until([&] { return find(id) == nullptr; }, 60)) << "destroyed once past 359";
}

TEST_F(Sheet, TwoSheetsEachMoveOnTheirOwn) {
  oSalvageSheet* stats = show(anim::ToyTobbin);
  // Lets the first sheet settle within half a pixel of the top before the second appears.
  h.run(30);
  oSalvageSheet* description = show(anim::ToyTobbin, 1, 160);
  const rt::InstanceId stats_id = stats->id();
  stats->Delete = true;
  h.run(1);
  EXPECT_DOUBLE_EQ(description->y, 288) << "the new one rises";
  ASSERT_NE(find(stats_id), nullptr);
  // One step down from about 0.45 lands near 72.4, hence the tolerance of 1.
  EXPECT_NEAR(stats->y, 360 / 5.0, 1) << "while the old one sinks from the top";
  h.run(60);
  EXPECT_EQ(find(stats_id), nullptr);
  EXPECT_LT(description->y, 1);
}

TEST_F(Sheet, EverySheetWritesInOneSharedFontThatHasTheSheetsGlyphs) {
  oSalvageSheet* a = show(anim::Tobbin);
  oSalvageSheet* b = show(anim::Zibbet, 1);
  EXPECT_EQ(a->CostFont, b->CostFont);
  EXPECT_EQ(a->CostFont, game::salvage_sheet_font());
  ASSERT_TRUE(rt::font_exists(a->CostFont));
  // Tries both ends of plain ASCII and a few characters beyond it.
  for (char32_t c : {U'!', U'$', U'~', U' ', U'\u00A1', U'\u00FA', U'\u2122'})
    EXPECT_TRUE(rt::font_has_glyph(a->CostFont, c)) << static_cast<int>(c);
  // Rows run from 0 to 46, which makes 47 the first ID past the table.
  EXPECT_EQ(a->SalvageStats.size(), 47u);
  EXPECT_EQ(a->PageMode, 0);
  EXPECT_FALSE(a->Delete);
}

// ---- on the screen ----

class SheetRender : public ::testing::Test {
 protected:
  void SetUp() override {
    rt::Harness::Options o;
    o.gl = true;
    // Built here and not as a plain member, because the GL option has to be set before the harness
    // is constructed.
    h = std::make_unique<rt::Harness>(game::boot(), o);
    ASSERT_TRUE(h->boot()) << h->error();
    ASSERT_TRUE(rt::gfx::using_gl()) << "no GL context on the offscreen driver";
    h->goto_room(testkit::plain_room());
    rt::instance_create_depth<game::oScreenDrawer>(0, 0, 0);
    h->run(1);
  }
  // A sheet at rest at the top of the screen, then the screen.
  testkit::Screen shown(int id, int page, double x, const std::string& keep_as) {
    auto* s = rt::instance_create_depth<oSalvageSheet>(x, 360, 256);
    s->ID = id;
    s->PageMode = page;
    // Fifty frames bring the sheet to within a hundredth of a pixel of the top, so the fixed
    // screen areas in the tests line up with the form.
    h->run(50);
    testkit::Screen screen = testkit::grab(keep_as);
    rt::instance_destroy(s);
    // Runs a frame without the sheet, so the next picture starts from an empty room.
    h->run(1);
    return screen;
  }
  std::unique_ptr<rt::Harness> h;
};

TEST_F(SheetRender, TheCheckMarkShowsOnlyForAnAnimatronicTheRecordsHoldAsUnlocked) {
  // Counts only pixels of exactly this shade, so the form's lighter shades add nothing to a count.
  auto darkest = [](int c) { return c == game::base_shade::kDarkest; };
  // Both records are set outright, so neither result depends on what the boot loaded.
  global::UnlockedAnimatronics[anim::ToyZibbet] = true;
  global::UnlockedAnimatronics[anim::ToyVimsy] = false;
  const testkit::Screen known = shown(anim::ToyZibbet, 0, 320, "sheet_stats_known.png");
  const testkit::Screen fresh = shown(anim::ToyVimsy, 0, 320, "sheet_stats_new.png");
  // Inside the check's box on the form, clear of its frame.
  EXPECT_GT(known.count(320 + 249, 10, 320 + 286, 41, darkest), 60);
  EXPECT_EQ(fresh.count(320 + 249, 10, 320 + 286, 41, darkest), 0);
  // Both write their values right of the labels, up to x + 304.
  for (const testkit::Screen* s : {&known, &fresh}) {
    EXPECT_GT(s->count(320 + 200, 194, 320 + 305, 206, darkest), 20) << "the value line";
    EXPECT_EQ(s->count(320 + 306, 194, 320 + 318, 206, darkest), 0) << "nothing past the right edge";
    EXPECT_GT(s->count(320 + 47, 74, 320 + 120, 86, darkest), 20) << "the Model Name label";
  }
}

TEST_F(SheetRender, TheDescriptionPageWrapsTheMechanicsWithinTheForm) {
  auto darkest = [](int c) { return c == game::base_shade::kDarkest; };
  const testkit::Screen s = shown(anim::Endoskeleton, 1, 160, "sheet_description.png");
  EXPECT_GT(s.count(160 + 47, 106, 160 + 304, 150, darkest), 100) << "the mechanics text";
  // Text starts 47 pixels right of the sheet's x and wraps at 256, so its last possible column is
  // 302; the empty strip is checked from 304 on.
  EXPECT_EQ(s.count(160 + 47 + 257, 106, 160 + 318, 330, darkest), 0) << "wrapped at 256 pixels";
  EXPECT_GT(s.count(160 + 47, 346, 160 + 250, 358, darkest), 20) << "the prompt";
  EXPECT_GT(s.count(160 + 200, 74, 160 + 305, 86, darkest), 20) << "the quoted name";
}

// ---- the salvage results room as the binary plays it ----

TEST(SalvageResultsBinary, TheNextNightBeginsSavedAndItsTitleCardOpensAtOnce) {
  struct Case {
    // Kept as text because it goes into the command line, and the expected night is compared with
    // the dumped JSON text, where a 2 stored as a string would show its quotes and fail.
    const char* night;
    const char* next;
  };
  // No harness is booted in this process, so the rooms are loaded here for index_of to look up.
  rt::rooms::load_all();
  // After the last location the run goes on to the boss night.
  for (const Case& c : {Case{"1", "2"}, Case{"5", "6"}}) {
    SCOPED_TRACE(std::string("night ") + c.night);
    // A new folder for each case, so the run saved after night 1 can't be picked up by the night 5
    // case.
    const std::string dir = rt::make_temp_dir("ng-results-");
    const auto [rc, out] = gametest::run_game("--headless --save-dir " + dir +
                                              " --frames 2 --room SalvageResults --set Night=" + c.night +
                                              " --dump room,Night,StartRoom");
    ASSERT_EQ(rc, 0) << out;
    const nlohmann::json j = nlohmann::json::parse(out, nullptr, false);
    ASSERT_TRUE(j.is_object()) << out;
    EXPECT_EQ(j["room"], "NightOpening");
    EXPECT_EQ(j["Night"].dump(), c.next);
    EXPECT_EQ(j["StartRoom"], rt::rooms::index_of("NightOpening"));
    const std::optional<std::string> run = rt::files::read_file(dir + "/" + game::run_file_name());
    ASSERT_TRUE(run.has_value());
    // Cut at the first NUL before parsing, since anything after the JSON would make the parse
    // fail.
    const nlohmann::json saved = nlohmann::json::parse(run->substr(0, run->find('\0')), nullptr, false);
    ASSERT_TRUE(saved.is_object());
    EXPECT_EQ(saved["_Night"].dump(), c.next) << "written with the new night";
    // The start room is checked in the live state and again in the file, so a save made before the
    // move to the next night would be caught.
    EXPECT_EQ(saved["_StartRoom"], rt::rooms::index_of("NightOpening"));
    rt::remove_tree(dir);
  }
}

}  // namespace
