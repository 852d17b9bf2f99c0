// The night title card: how long it lasts and where it leads, the values it resets, the tip it picks,
// the title by night and the bounce of the letters.
#include <climits>

#include "foundation/save_data.h"
#include "foundation/settings.h"
#include "office/screens/night_flow_support.h"
#include "office/screens/night_opening.h"
#include "runtime/gfx/text.h"
#include "runtime/input.h"

namespace nightflow {
namespace {

using game::oNightOpening;

// Looked up afresh at each use, because the tests re-enter the room and each entry sets up a card
// with its own text and tip. It gives null when no card exists, so the tests assert on it before
// reading fields.
oNightOpening* card() {
  return rt::instance_first<oNightOpening>();
}

TEST(NightOpeningBinary, LastsThreeHundredThirtyOneFramesThenGoesToTheOffice) {
  struct Case {
    int frames;
    const char* room;
  } cases[] = {{320, "NightOpening"}, {330, "NightOpening"}, {331, "Office"}, {340, "Office"}};
  for (const Case& c : cases) {
    // The two sides of the change are both run: 330 frames still end on the card, one more ends in
    // the office.
    BinaryRun r = run_binary("--room NightOpening --set Night=1 --frames " + std::to_string(c.frames) +
                             " --dump room,oNightOpening.Frame");
    // run_binary leaves the code at -1 when the process cannot be started and parses the output
    // without throwing, so the exit code is checked before the dump is indexed.
    ASSERT_EQ(r.code, 0) << c.frames;
    EXPECT_EQ(r.dump["room"], c.room) << c.frames;
    // The card's counter is compared only while the card is up. It trails the run by 30 frames: a
    // run of 320 dumps 290, a run of 330 dumps 300.
    if (std::string(c.room) == "NightOpening") {
      EXPECT_EQ(r.dump["oNightOpening.Frame"], c.frames - 30);
    }
  }
}

TEST(NightOpeningBinary, ConfirmOnTheFirstFrameLeavesAtOnceWithTheNightsValuesReset) {
  // Every value starts away from what the reset gives, so an untouched one would show. The single
  // quotes are for the shell that popen starts, which would otherwise treat the brackets as a
  // pattern.
  const std::string sets =
      " --set Night=3 --set 'Cheats=[true,true,true,true,true,true,true,false,false,false]'"
      " --set CallMuted=true --set TipNum=4 --set BossPhase=2 --set SavedBossTime=81.5";
  // One frame shows that the key acts at once; three show that the values hold in the office and
  // that the tip counter moved on by one only, from 4 to 5.
  for (int frames : {1, 3}) {
    BinaryRun r = run_binary("--room NightOpening" + sets + " --frames " + std::to_string(frames) +
                                 " --dump room,Cheats,CallMuted,TipNum,BossPhase,SavedBossTime",
                             "1 tap Space\n");
    ASSERT_EQ(r.code, 0);
    EXPECT_EQ(r.dump["room"], "Office") << frames;
    EXPECT_EQ(r.dump["Cheats"], nlohmann::json(std::vector<bool>(10, false)));
    EXPECT_EQ(r.dump["CallMuted"], false);
    EXPECT_EQ(r.dump["TipNum"], 5);
    EXPECT_EQ(r.dump["BossPhase"], 0);
    EXPECT_EQ(r.dump["SavedBossTime"], 0);
  }
}

TEST(NightOpening, ConfirmLeavesBeforeAnyLetterHasFallen) {
  auto h = enter("NightOpening", {{"Night", "2"}});
  h->tap(rt::vk::space);
  h->run(1);
  EXPECT_EQ(h->room(), "Office");
  // The second visit, without a key, shows that the letters still hang at their start height after
  // 20 frames, so the confirm above came before any fall.
  h->goto_room("NightOpening");
  h->run(20);
  ASSERT_NE(card(), nullptr);
  EXPECT_EQ(card()->y, oNightOpening::kStartY);
  // Another key does nothing.
  h->tap('X');
  h->run(1);
  EXPECT_EQ(h->room(), "NightOpening");
}

TEST(NightOpening, NumberedNightsClearTheCheatsAndCustomNightsKeepThem) {
  // A mixed pattern, so that kept cheats cannot be mistaken for a list that was cleared or filled
  // with one value.
  const std::vector<bool> chosen = {true, false, true, true, false, false, true, false, false, false};
  struct Case {
    const char* night;
    int route;
    bool keeps_cheats;
    int boss_phase;
  } cases[] = {
      {"1", 0, false, 0},         {"6", 2, false, 0},         {"6", 4, false, 0},
      {"\"Custom\"", 0, true, 0}, {"\"Custom\"", 1, true, 0}, {"\"Custom\"", 3, true, 1},
      {"\"Custom\"", 4, true, 1},
  };
  auto h = enter("Init");
  for (const Case& c : cases) {
    // The value is passed as text, which is why the custom night carries its own quotation marks
    // in the table while the numbers stand bare.
    ASSERT_TRUE(h->set("Night", c.night));
    global::Route = c.route;
    global::Cheats = chosen;
    global::CallMuted = true;
    // 3 is neither of the expected results, so both 0 and the 1 of custom nights on routes 3 and 4
    // prove that the card wrote the phase.
    global::BossPhase = 3;
    global::SavedBossTime = 42;
    global::TipNum = 11;
    h->goto_room("NightOpening");
    SCOPED_TRACE(std::string(c.night) + " route " + std::to_string(c.route));
    EXPECT_EQ(global::Cheats, c.keeps_cheats ? chosen : std::vector<bool>(10, false));
    EXPECT_FALSE(global::CallMuted);
    EXPECT_EQ(global::BossPhase, c.boss_phase);
    EXPECT_EQ(global::SavedBossTime, 0);
    EXPECT_EQ(global::TipNum, 12);
  }
}

TEST(NightOpening, TipsWalkTheListInTheRecordsFilesOrder) {
  // FunValue holds an offset and a step, and the tip is (TipNum + offset) x step mod 16. TipNum is
  // counted up after the pick, so the first card uses 0 and the second uses 1.
  auto h = enter("NightOpening", {{"Night", "1"}, {"FunValue", "[0, 179]"}, {"TipNum", "0"}});
  ASSERT_NE(card(), nullptr);
  EXPECT_EQ(card()->Tip, "You can switch cameras on the fly using the number keys!");
  EXPECT_EQ(global::TipNum, 1);
  h->goto_room("NightOpening");  // the next night: 179 mod 16 = 3
  EXPECT_EQ(card()->Tip, "Running low on power? You can buy additional battery packs at the shop!");
  EXPECT_EQ(global::TipNum, 2);
  h->goto_room("NightOpening");  // (2 x 179) mod 16 = 6
  EXPECT_EQ(card()->Tip, game::night_tip(6));
}

// The tip index against exact arithmetic, with the values an edited or damaged records file may hold.
TEST(NightOpening, TipIndexStaysInTheListForAnyRecordsValues) {
  // The largest product here is about 2^94, which fits in 128 bits. The remainder takes the sign
  // of the product, so 16 is added to a negative one: -1 x 179 leaves -3, which becomes tip 13.
  auto exact = [](long long tip, long long offset, long long step) {
    __int128 v = (static_cast<__int128>(tip) + offset) * step;
    __int128 r = v % 16;
    return static_cast<int>(r < 0 ? r + 16 : r);
  };
  struct Case {
    long long tip;
    int offset, step;
  } cases[] = {
      {0, 0, 179},
      {1, 0, 179},
      {5, 42, 283},
      {-1, 0, 179},
      {INT_MAX, 99, 811},
      {INT_MIN, 0, 547},
      {7, -3, 179},
      {3, INT_MAX, INT_MAX},
      {INT_MIN, INT_MIN, INT_MIN},
      {123456, -98765, -421},
      {LLONG_MAX, 1, 3},
      {LLONG_MIN, -1, -1},
  };
  for (const Case& c : cases) {
    int got = game::tip_index(c.tip, {c.offset, c.step});
    EXPECT_EQ(got, exact(c.tip, c.offset, c.step)) << c.tip << " " << c.offset << " " << c.step;
  }
  // Entries missing from a damaged pair: offset 0, step 1.
  EXPECT_EQ(game::tip_index(21, {}), 5);
  // The offset alone is given, so the step is 1: 21 - 4 = 17, and 17 mod 16 = 1.
  EXPECT_EQ(game::tip_index(21, {-4}), 1);
}

TEST(NightOpening, AnEditedRecordsFileStillShowsATipAndKeepsCounting) {
  auto h = enter("NightOpening",
                 {{"Night", "2"}, {"TipNum", std::to_string(INT_MAX)}, {"FunValue", "[-5, -2147483648]"}});
  ASSERT_NE(card(), nullptr);
  EXPECT_EQ(card()->Tip, game::night_tip(0));  // (2^31 - 6) x -2^31 is a multiple of 16
  // 2^31 is a multiple of 16 too: counting on from 0 keeps the walk where it was.
  EXPECT_EQ(global::TipNum, 0);
  // With TipNum at 0 and no step in the list, the index is (0 + 7) x 1 = 7.
  global::FunValue = {7};
  h->goto_room("NightOpening");
  EXPECT_EQ(card()->Tip, game::night_tip(7));
}

TEST(NightOpening, TheMonitorTipNamesTheKeysOfTheFourSystems) {
  auto h = enter("Init");
  EXPECT_EQ(game::night_tip(1), "You can use the Q, W, E and R keys while in the cameras to switch systems!");
  // A reference into the live settings: the sentence is built at each call, so the new keys show
  // in the next one. Slots 20 to 23 follow the order in which the sentence names them.
  auto& keys = global::Settings[game::settings_page::kKeys];
  keys[20] = rt::vk::f1;
  keys[21] = rt::vk::space;
  keys[22] = 'Z';
  keys[23] = rt::vk::left;
  EXPECT_EQ(game::night_tip(1),
            "You can use the F1, Space, Z and Left Arrow keys while in the cameras to switch systems!");
  EXPECT_EQ(game::night_tip(17), game::night_tip(1));
}

TEST(NightOpening, TitleBackgroundTipAndNextRoomByNight) {
  struct Case {
    const char* night;
    int route;
    const char* text;
    int background;
    const char* route_tip;  // null: an ordinary tip
    const char* next;
  } cases[] = {
      {"1", 0, "Night 1", 0, nullptr, "Office"},
      {"4", 2, "Night 4", 3, nullptr, "Office"},
      {"5", 4, "Night 5", 4, nullptr, "Office"},
      {"6", 0, "Night 6", 5, nullptr, "Office"},
      {"6", 1, "Night 6", 5, nullptr, "Office"},
      {"6", 2, "Night 6", 5, "Press space to jump!", "Office"},
      {"6", 3, "Night 6", 5, "Don't follow the white rabbit.", "Office"},
      {"6", 4, "Night F", 7, "Give up.", "GrumwaldHome"},
      {"\"Custom\"", 0, "Custom Night", 6, nullptr, "Office"},
      {"\"Custom\"", 2, "Custom Night", 6, nullptr, "Office"},
      {"\"Custom\"", 4, "Custom Night", 6, nullptr, "GrumwaldHome"},
  };
  auto h = enter("Init");
  for (const Case& c : cases) {
    ASSERT_TRUE(h->set("Night", c.night));
    global::Route = c.route;
    // Read before the room starts, since entering it moves the counter on and the expected tip
    // comes from the old value.
    int tip_num = global::TipNum;
    h->goto_room("NightOpening");
    SCOPED_TRACE(std::string(c.night) + " route " + std::to_string(c.route));
    ASSERT_NE(card(), nullptr);
    EXPECT_EQ(card()->Text, c.text);
    EXPECT_EQ(card()->Background, c.background);
    EXPECT_EQ(card()->Tip, c.route_tip ? std::string(c.route_tip)
                                       : game::night_tip(game::tip_index(tip_num, global::FunValue)));
    h->tap(rt::vk::space);
    h->run(1);
    EXPECT_EQ(h->room(), c.next);
    h->run(1);  // the key goes up again
  }
}

TEST(NightOpening, TheTitleFontHasTheCardsGlyphsAndGoesWithTheCard) {
  auto h = enter("NightOpening", {{"Night", "1"}});
  ASSERT_NE(card(), nullptr);
  // The handle is copied because the card that holds it is gone by the time the last check asks
  // about the font.
  int font = card()->FontNightOpening;
  ASSERT_TRUE(rt::font_exists(font));
  for (char c : std::string("NECimndlesghtuo1234567890 PaF")) EXPECT_TRUE(rt::font_has_glyph(font, c)) << c;
  EXPECT_FALSE(rt::font_has_glyph(font, 'z'));
  rt::draw_set_font(font);
  // Proportional glyphs with 4 px between them.
  EXPECT_LT(rt::string_width("i"), rt::string_width("m"));
  EXPECT_EQ(rt::string_width("Ni"), rt::string_width("N") + 4 + rt::string_width("i"));
  // The built-in font is selected again before the room change removes the one being measured.
  rt::draw_set_font(rt::kBuiltinFont);
  h->goto_room("Office");
  EXPECT_FALSE(rt::font_exists(font));
}

TEST(NightOpening, TheTitleWaitsFallsAndSettlesEachLetterFiveFramesBehind) {
  auto h = enter("NightOpening", {{"Night", "1"}});
  EXPECT_EQ(card()->depth, 50);
  std::vector<double> heights;
  int bounces = 0;
  for (int f = 1; f <= 300; ++f) {
    double before = card()->YSpeed;
    h->run(1);
    ASSERT_NE(card(), nullptr);
    heights.push_back(card()->y);
    // Heights grow downwards, so a speed that turns from positive to negative within one frame is
    // a bounce off the floor.
    if (before > 0 && card()->YSpeed < 0) ++bounces;
    if (f <= 30) {
      ASSERT_EQ(card()->y, oNightOpening::kStartY) << f;  // above the screen until Frame 1
    }
    ASSERT_LT(card()->y, oNightOpening::kFloor + 9) << f;  // the floor stops every fall
    // The history holds the heights of the last frames, newest first.
    for (int back : {0, 5, 10, 55}) {
      // Skips heights from before the first recorded frame, where the index would wrap below zero.
      // At f 56 and back 55 it is 56 - 1 - 55 = 0, the first height.
      if (f > back) {
        ASSERT_EQ(card()->PositionY[back], heights[heights.size() - 1 - back]) << f << " " << back;
      }
    }
  }
  EXPECT_GE(bounces, 3);
  // At rest the floor and gravity balance a third of a pixel below the floor, the same every frame.
  EXPECT_NEAR(card()->y, oNightOpening::kFloor, 0.5);
  // Exact equality is meant: a title still creeping by a fraction of a pixel would differ over 100
  // frames.
  EXPECT_EQ(card()->PositionY[0], card()->PositionY[100]);
  // The tip has slid into place.
  EXPECT_LT(card()->TipOffset, 1e-6);
}

}  // namespace
}  // namespace nightflow
