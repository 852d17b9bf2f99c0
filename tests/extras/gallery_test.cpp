// The character gallery in the extras room: the database and its conditional content, the grid's cells,
// bonus entries, badges' limit and hand-over, and the entry viewer's voice lines, previous and next,
// entry 55's hidden page, jumpscare replays, view mode and the addon guards' entries.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <regex>
#include <set>

#include "dialogue/subtitles/subtitle_table.h"
#include "extras/gallery/gallery_database.h"
#include "foundation/animatronic_ids.h"
#include "foundation/game_manager.h"
#include "foundation/guard_folders.h"
#include "foundation/input_slots.h"
#include "foundation/run_ids.h"
#include "foundation/save_data.h"
#include "foundation/trophy_ids.h"
#include "gallery_support.h"
#include "game_binary.h"
#include "nlohmann/json.hpp"
#include "roster/descriptions.h"
#include "runtime/assets.h"
#include "runtime/audio/audio.h"
#include "runtime/files.h"
#include "runtime/gfx/sprite_registry.h"
#include "runtime/harness.h"
#include "runtime/input.h"
#include "runtime/world.h"

namespace {

namespace anim = game::anim;
namespace gallery = game::gallery;
using extras_test::GalleryRoom;
using game::GalleryEntry;
using game::LineType;
using game::Trophy;
namespace slot = game::slot;

// Sets the global flag directly, with no award logic run. The tests call it before open_grid,
// since the grid works out which bonus entries to include when it is opened.
void earn(Trophy t) {
  global::UnlockedTrophies[static_cast<size_t>(t)] = true;
}

// The ID is used as the index without a range check, so it must be a real animatronic ID. The
// bonus entries are governed by trophies, not by this array.
void unlock(int id) {
  global::UnlockedAnimatronics[static_cast<size_t>(id)] = true;
}

// Each call reads the global unlock state as it stands at that moment, so two calls around a
// change can be compared. The portrait list the builder asks for is dropped here; tests that care
// about addon portraits read CustomPortraits on the viewer instead.
std::vector<GalleryEntry> build() {
  std::vector<int> portraits;
  return game::build_gallery_database(portraits);
}

// Counts by type whatever the position in the list, so a correct count says nothing about order.
// The order has a test of its own.
int count_type(const GalleryEntry& e, LineType t) {
  return static_cast<int>(std::count_if(e.VoiceLines.begin(), e.VoiceLines.end(),
                                        [&](const game::GalleryVoiceLine& l) { return l.type == t; }));
}

// Keeps the list's order and any duplicates, so comparing two results with EXPECT_EQ also checks
// the button order, not just which clips are present.
std::vector<int> clips_of(const GalleryEntry& e) {
  std::vector<int> out;
  for (const auto& l : e.VoiceLines) out.push_back(l.LineID);
  return out;
}

// ---- the database ----

class GalleryDatabase : public GalleryRoom {};

// The 73 entries are the 70 animatronic IDs followed by the three bonus entries at 70 to 72. No
// addon folder is set up here, so nothing follows them.
TEST_F(GalleryDatabase, HoldsSeventyThreeEntriesEachWithItsOwnPortraitNameAndDebut) {
  const auto db = build();
  ASSERT_EQ(db.size(), 73u) << "the bonus entries stand in the database whether unlocked or not";
  std::set<int> portraits;
  // regex_match must consume the whole string: a title starting with a non-space, one space, then
  // four digits in parentheses at the very end. "Title (1999)" passes, while "(1999)" alone or a
  // trailing space fails.
  const std::regex debut(R"(\S.* \(\d{4}\))");
  for (int i = 0; i < 73; ++i) {
    SCOPED_TRACE(i);
    const GalleryEntry& e = db[static_cast<size_t>(i)];
    // The names of the animatronic IDs are compared with their row in Descriptions; the bonus
    // entries above them are compared with literal names after the loop.
    if (i < anim::kCount) {
      EXPECT_EQ(e.Name, global::Descriptions[static_cast<size_t>(i)][0]);
    }
    EXPECT_TRUE(rt::sprite_exists(e.Image));
    // Finding a sprite is not enough, since the blank sNOTHING sprite must not stand in for a
    // portrait either.
    EXPECT_NE(e.Image, rt::sprite_find("sNOTHING"));
    portraits.insert(e.Image);
    // This has to be an assertion that stops the test, because the checks below index both texts.
    ASSERT_EQ(e.Desc.size(), 2u);
    EXPECT_FALSE(e.Desc[1].empty());
    EXPECT_LE(e.Desc[0].size(), 1500u);
    if (i == anim::PsychoFoeGrumwald) {
      EXPECT_EQ(e.Debut, "");
      EXPECT_EQ(e.Desc[0], "") << "his description tab shows a scene instead";
    } else {
      EXPECT_TRUE(std::regex_match(e.Debut, debut)) << e.Debut;
      EXPECT_FALSE(e.Desc[0].empty());
    }
  }
  // The set drops repeats, so a size of 73 proves that no two entries share a portrait.
  EXPECT_EQ(portraits.size(), 73u);
  EXPECT_EQ(db[gallery::kFan].Name, "The Fan");
  EXPECT_EQ(db[gallery::kEbbert].Name, "Ebbert Tessaly");
  EXPECT_EQ(db[gallery::kMarvane].Name, "Marvane Crowle");
  for (int b = gallery::kFan; b <= gallery::kMarvane; ++b) {
    EXPECT_TRUE(db[static_cast<size_t>(b)].Jumpscares.empty());
    EXPECT_TRUE(db[static_cast<size_t>(b)].VoiceLines.empty());
  }
}

TEST_F(GalleryDatabase, ShipsSeventyOneReplaysInTheirButtonOrder) {
  const auto db = build();
  int total = 0, none = 0, one = 0, two = 0;
  for (int i = 0; i < anim::kCount; ++i) {
    const size_t n = db[static_cast<size_t>(i)].Jumpscares.size();
    total += static_cast<int>(n);
    // The comparison yields 0 or 1, so each of these three counters grows by one for an entry with
    // exactly that many replays. Longer lists are counted in the total alone.
    none += n == 0;
    one += n == 1;
    two += n == 2;
  }
  // The four numbers check one another. 23 + 33 + 10 covers 66 of the 70 IDs; the other four are
  // ToyVimsy with 3, JollockTobbin with 4, Phantoms with 6 and Salvage with 5. That gives 33 + 20
  // + 18 = 71.
  EXPECT_EQ(total, 71);
  EXPECT_EQ(none, 23);
  EXPECT_EQ(one, 33);
  EXPECT_EQ(two, 10);
  const int scare = rt::sprite_find("sJumpscare"), phantoms = rt::sprite_find("sJumpscarePhantoms"),
            salvage = rt::sprite_find("sJumpscareSalvage"), endo = rt::sprite_find("sJumpscareEndo"),
            boss = rt::sprite_find("sJumpscare_Grumwald");
  using J = game::GalleryJumpscare;
  struct Case {
    int id;
    std::vector<J> want;
  };
  // In each row the second value is the sprite and the third the side, -1 for left and 1 for
  // right. The first value is not bound to the entry's own ID: Phantoms count from 0 and Salvage
  // from 1 within their own sprites, and JollockTobbin uses both 27 and 30.
  const Case cases[] = {
      {anim::Tobbin, {{0, scare, -1, -1}, {0, scare, 1, -1}}},
      {anim::GoldenTobbin, {{4, scare, 0, 0}}},
      {anim::Skrindle, {{9, scare, 0, 1}}},
      {anim::ToyVimsy, {{8, scare, -1, -1}, {8, scare, 0, -1}, {8, scare, 1, -1}}},
      {anim::JollockTobbin,
       {{27, scare, -1, -1}, {27, scare, 1, -1}, {30, scare, -1, -1}, {30, scare, 1, -1}}},
      {anim::Phantoms,
       {{0, phantoms, 0, -1},
        {1, phantoms, 0, -1},
        {2, phantoms, 0, -1},
        {3, phantoms, 0, -1},
        {4, phantoms, 0, 1},
        {5, phantoms, 0, -1}}},
      {anim::Salvage,
       {{1, salvage, 0, -1},
        {2, salvage, 0, -1},
        {3, salvage, 0, -1},
        {4, salvage, 0, -1},
        {5, salvage, 0, -1}}},
      {anim::PsychoFoeGrumwald, {{55, boss, 0, -1}, {55, scare, 0, -1}}},
      {anim::EndoChaser, {{0, endo, 0, -1}}},
      {anim::Vimsy, {{2, scare, 1, -1}}},
      {anim::Quillon, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id);
    // Compares whole vectors, so a missing, extra or reordered replay fails as well as a wrong
    // field. Quillon's empty list is checked the same way.
    EXPECT_EQ(db[static_cast<size_t>(c.id)].Jumpscares, c.want);
  }
}

TEST_F(GalleryDatabase, VoiceLineTotalsWithAndWithoutTheConditions) {
  struct Case {
    const char* what;
    bool conditions;
    int all, selection, misc, deathcoin, quips;
  };
  // In both rows the four types add up to the total: 48 + 230 + 48 + 300 = 626. Meeting the
  // conditions adds 13 lines, all miscellaneous: two for Salvage and eleven for Brevin Crowle. The
  // other three columns must therefore stay equal.
  const Case cases[] = {
      {"no condition met", false, 626, 48, 230, 48, 300},
      {"every condition met", true, 639, 48, 243, 48, 300},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    unlock(anim::Salvage);
    // Both conditions are written in each round, to false and 0 as well as to true and 1, so a
    // round does not depend on what the one before it left. They must be set before build, which
    // reads them.
    global::UnlockedAnimatronics[anim::Salvage] = c.conditions;
    global::ClearedEndings[game::difficulty::kLunatic][game::route::kEvil] = c.conditions ? 1 : 0;
    const auto db = build();
    int all = 0, selection = 0, misc = 0, deathcoin = 0, quips = 0, silent = 0;
    // One set serves all entries of a round, so a clip used by two different entries is caught
    // just like one listed twice in the same entry. It is made anew for each round, as most clips
    // return in the second.
    std::set<int> clips;
    for (const GalleryEntry& e : db) {
      all += static_cast<int>(e.VoiceLines.size());
      selection += count_type(e, LineType::Selection);
      misc += count_type(e, LineType::Misc);
      deathcoin += count_type(e, LineType::Deathcoin);
      quips += count_type(e, LineType::Deathquip);
      // The pointer difference is the entry's index. Without the bound the three bonus entries,
      // which have no lines, would be counted too and give 18 instead of 15.
      silent += e.VoiceLines.empty() && &e - db.data() < anim::kCount;
      for (int s : clips_of(e)) {
        EXPECT_TRUE(clips.insert(s).second) << rt::audio_get_name(s) << " stands twice";
        EXPECT_NE(game::subtitle_row(rt::audio_get_name(s)), nullptr) << rt::audio_get_name(s);
      }
    }
    EXPECT_EQ(all, c.all);
    EXPECT_EQ(selection, c.selection);
    EXPECT_EQ(misc, c.misc);
    EXPECT_EQ(deathcoin, c.deathcoin);
    EXPECT_EQ(quips, c.quips);
    EXPECT_EQ(silent, 15);
  }
}

TEST_F(GalleryDatabase, LinesStandAsSelectionMiscellaneousQuipsThenTheDeathCoinLine) {
  const auto db = build();
  for (int id = 0; id < anim::kCount; ++id) {
    SCOPED_TRACE(id);
    const GalleryEntry& e = db[static_cast<size_t>(id)];
    const int rank[] = {0, 1, 3, 2};  // selection, misc, death coin, quip -> their place in the list
    // Comparing neighbours is enough to prove the whole list sorted. Starting at 1 lets an entry
    // with no lines or a single line pass without reading out of range.
    for (size_t i = 1; i < e.VoiceLines.size(); ++i)
      EXPECT_LE(rank[static_cast<int>(e.VoiceLines[i - 1].type)],
                rank[static_cast<int>(e.VoiceLines[i].type)]);
    if (id < anim::kRosterCount) {
      EXPECT_EQ(count_type(e, LineType::Deathcoin), 1);
      EXPECT_EQ(e.VoiceLines.back().type, LineType::Deathcoin);
      // JollockVimsy is the one roster member without a selection line, so that entry has to start
      // with some other type.
      EXPECT_EQ(count_type(e, LineType::Selection), id == anim::JollockVimsy ? 0 : 1);
    }
  }
  EXPECT_EQ(count_type(db[anim::Quillon], LineType::Misc), 78);
  EXPECT_EQ(clips_of(db[anim::ZeduzAdis]),
            (std::vector<int>{rt::audio_get_index("vocZeduzAdi1"), rt::audio_get_index("vocZeduzAdi2"),
                              rt::audio_get_index("vocZeduzAdi3"), rt::audio_get_index("vocZeduzAdi4"),
                              rt::audio_get_index("vocZeduzAdi5")}));
  // The sixth ZeduzAdi clip belongs to TheBoss although its name continues the series above.
  // Assigning clips to entries by name prefix would put it in the wrong place.
  EXPECT_EQ(clips_of(db[anim::TheBoss]), std::vector<int>{rt::audio_get_index("vocZeduzAdi6")});
  EXPECT_EQ(db[anim::VeridezAvovo].VoiceLines.size(), 1u);
  EXPECT_EQ(db[anim::VeridezAvovo].VoiceLines[0].type, LineType::Selection);
}

TEST_F(GalleryDatabase, EntriesFortyNineSixtyAndSixtyThreeChangeWithTheirConditions) {
  // Must be built before the three globals below change. They are changed together, so this test
  // shows their joint effect and not which one drives which entry.
  const auto before = build();
  unlock(anim::Salvage);
  unlock(anim::PsychoFoeGrumwald);
  global::ClearedEndings[game::difficulty::kLunatic][game::route::kEvil] = 1;
  const auto after = build();

  // Salvage: two more miscellaneous lines become the fifth and sixth buttons.
  std::vector<int> b49 = clips_of(before[anim::Salvage]), a49 = clips_of(after[anim::Salvage]);
  // The two sizes are asserted first because the lines below read a49[4] and a49[5] and erase by
  // position.
  ASSERT_EQ(b49.size(), 41u);
  ASSERT_EQ(a49.size(), 43u);
  EXPECT_EQ(std::count(b49.begin(), b49.end(), a49[4]), 0);
  EXPECT_EQ(std::count(b49.begin(), b49.end(), a49[5]), 0);
  EXPECT_EQ(after[anim::Salvage].VoiceLines[4].type, LineType::Misc);
  // The range is half open, so this removes indexes 4 and 5 and leaves 41 clips. Equality with the
  // earlier list then proves the two were inserted and nothing else was moved.
  a49.erase(a49.begin() + 4, a49.begin() + 6);
  EXPECT_EQ(a49, b49) << "the others keep their order";

  // Brevin Crowle: eleven more behind his five.
  std::vector<int> b63 = clips_of(before[anim::BrevinCrowle]), a63 = clips_of(after[anim::BrevinCrowle]);
  ASSERT_EQ(b63.size(), 5u);
  ASSERT_EQ(a63.size(), 16u);
  // This form of equal takes its length from the first range and reads five clips from the second,
  // which the asserted size of 16 covers.
  EXPECT_TRUE(std::equal(b63.begin(), b63.end(), a63.begin()));

  // Psychic Friend Grumwald: both texts from their second version.
  EXPECT_NE(before[anim::PsychicFriendGrumwald].Desc[0], after[anim::PsychicFriendGrumwald].Desc[0]);
  EXPECT_NE(before[anim::PsychicFriendGrumwald].Desc[1], after[anim::PsychicFriendGrumwald].Desc[1]);
  EXPECT_FALSE(after[anim::PsychicFriendGrumwald].Desc[0].empty());
  // Nothing else moves.
  for (int id = 0; id < anim::kCount; ++id) {
    // The three entries checked above are skipped; the other 67 must match in clips, clip order
    // and both texts.
    if (id == anim::Salvage || id == anim::BrevinCrowle || id == anim::PsychicFriendGrumwald) continue;
    EXPECT_EQ(clips_of(before[static_cast<size_t>(id)]), clips_of(after[static_cast<size_t>(id)])) << id;
    EXPECT_EQ(before[static_cast<size_t>(id)].Desc, after[static_cast<size_t>(id)].Desc) << id;
  }
}

TEST_F(GalleryDatabase, AnAddonEntryTakesItsFullNameAndHasNoDebutReplaysOrLines) {
  const std::string zed =
      R"({"FULL_NAME": "Zedrick Quill", "DESCRIPTION": "Night owl.", "DEV_NOTES": "Drawn at 3 AM."})";
  // One file covers two failures: DESCRIPTION is a number instead of a text, and DEV_NOTES is
  // absent. The valid name beside them must still be used, since the fallback works field by
  // field.
  const std::string half = R"({"FULL_NAME": "Bobbin Lace", "DESCRIPTION": 12})";
  const std::string list = R"(["not", "an", "object"])";
  // The folders are made out of alphabetical order on purpose, so that Zed landing last shows the
  // entries are sorted by name and not by creation. Amy gets no file at all.
  addon("Zed", &zed);
  addon("Amy");
  addon("Bob", &half);
  addon("Cyd", &list);
  ASSERT_NO_FATAL_FAILURE(open_grid());
  ASSERT_NO_FATAL_FAILURE(open_entry(gallery::kFirstAddonEntry));
  // A reference into the viewer's own database, so it may be used only while that viewer is open.
  const auto& db = viewer()->ExtrasDatabase;
  ASSERT_EQ(db.size(), 77u);
  struct Case {
    int k;
    const char *folder, *name, *desc, *notes;
  };
  // Folders in name order: Amy, Bob, Cyd, Zed. A missing file, a key that is missing or not a text, and a
  // file that is no object each take the missing-file record's text for that field.
  const Case cases[] = {
      {0, "Amy", "ERROR", "Looks like you're missing the extras_info file.", "N/A"},
      {1, "Bob", "Bobbin Lace", "Looks like you're missing the extras_info file.", "N/A"},
      {2, "Cyd", "ERROR", "Looks like you're missing the extras_info file.", "N/A"},
      {3, "Zed", "Zedrick Quill", "Night owl.", "Drawn at 3 AM."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.k);
    const GalleryEntry& e = db[static_cast<size_t>(gallery::kFirstAddonEntry + c.k)];
    EXPECT_EQ(e.Name, c.name);
    EXPECT_EQ(e.Debut, "");
    EXPECT_EQ(e.Desc, (std::vector<std::string>{c.desc, c.notes}));
    EXPECT_TRUE(e.Jumpscares.empty());
    EXPECT_TRUE(e.VoiceLines.empty());
    // CustomPortraits is indexed by addon position, not by entry: entry 73 + k uses portrait k.
    EXPECT_EQ(e.Image, viewer()->CustomPortraits[static_cast<size_t>(c.k)]);
    EXPECT_EQ(grid()->NamesArray[static_cast<size_t>(gallery::kFirstAddonEntry + c.k)][0], c.folder)
        << "the grid names the folder";
  }
  EXPECT_EQ(h->dump({"messages"}), R"({"messages":[]})") << "a lacking key is no damaged file";
  EXPECT_EQ(viewer()->CurrentChar, gallery::kFirstAddonEntry);
  EXPECT_EQ(viewer()->entry().Desc[1], "N/A");
  // The harness reads the database with its sprites and sounds by name.
  const auto dumped = nlohmann::json::parse(h->dump({"oExtras_AnimatronicGallery.ExtrasDatabase"}));
  const auto& d = dumped["oExtras_AnimatronicGallery.ExtrasDatabase"];
  ASSERT_EQ(d.size(), 77u);
  // Index 76 is 73 + 3, the last of the four addon folders.
  EXPECT_EQ(d[76]["Name"], "Zedrick Quill");
  EXPECT_EQ(d[0]["Jumpscares"][1]["JumpSprite"], "sJumpscare");
  EXPECT_EQ(d[0]["Jumpscares"][1]["JumpSide"], 1);
  EXPECT_EQ(d[0]["VoiceLines"][0]["LineID"], rt::audio_get_name(db[0].VoiceLines[0].LineID));
  // The type is dumped as its plain number, 0 being Selection, whereas sprites and sounds are
  // dumped by name.
  EXPECT_EQ(d[0]["VoiceLines"][0]["LineType"], 0);
  EXPECT_EQ(d[0]["Image"], "sRender_Tobbin");
}

TEST(GalleryBinary, AnAddonGuardWithoutDeveloperNotesShowsTheMissingFileNotesAndNoMessage) {
  const std::string dir = rt::make_temp_dir("ng-gallery-bin-");
  std::filesystem::create_directories(dir + "/addons/Pim");
  ASSERT_TRUE(
      rt::files::write_file_atomic(dir + "/addons/Pim/extras_info.txt",
                                   R"({"FULL_NAME": "Pim Tallow", "DESCRIPTION": "Keeps the lights on."})"));
  // The hub's first tile, three wheel notches down the grid, then Pim's tile: the first of row 7 (the
  // three locked bonus entries take no cell), which now stands at y 288.
  const std::string script = dir + "/input.txt";
  // Each script line starts with the frame it acts on. Three notches scroll 3 x 56 = 168 pixels,
  // within the 174 an eight-row grid allows, and bring the tile's top to 288. The click at 312 is
  // 24 pixels below that, well inside the tile. A change of row height or notch size needs new
  // coordinates here.
  ASSERT_TRUE(rt::files::write_file_atomic(
      script,
      "45 click left 120 122\n75 mouse 300 200\n76 wheel down\n78 wheel down\n80 wheel down\n"
      "90 click left 60 312\n"));
  // Runs the real game executable instead of the in-process harness. The last click comes at frame
  // 90, which leaves 40 of the 130 frames for the viewer to open before the dump.
  const auto [code, out] = gametest::run_game(
      "--headless --frames 130 --room Extras --save-dir " + dir + " --input " + script +
      " --dump messages,oExtras_AnimatronicGallery.CurrentChar,oExtras_AnimatronicGallery.ExtrasDatabase");
  // Removed before the exit code is asserted, because a failed assertion returns at once and would
  // leave the folder behind.
  rt::remove_tree(dir);
  ASSERT_EQ(code, 0) << out;
  // The dump is taken from the last occurrence of its opening key to the end of the output, so
  // anything printed earlier does not reach the parser.
  const auto j = nlohmann::json::parse(out.substr(out.rfind("{\"messages\"")));
  EXPECT_EQ(j["messages"], nlohmann::json::array());
  // Asserted, as the next line indexes the database at 73.
  ASSERT_EQ(j["oExtras_AnimatronicGallery.CurrentChar"], 73);
  const auto& e = j["oExtras_AnimatronicGallery.ExtrasDatabase"][73];
  EXPECT_EQ(e["Name"], "Pim Tallow");
  // The braces build a JSON array here, because the elements are plain strings and not key and
  // value pairs.
  EXPECT_EQ(e["Desc"], (nlohmann::json{"Keeps the lights on.", "N/A"}));
  EXPECT_EQ(e["Debut"], "");
}

TEST_F(GalleryDatabase, ADamagedExtrasFileIsReportedAndItsEntryShowsTheMissingFileTexts) {
  // The closing brace is missing, so this text cannot be parsed at all. That is what separates it
  // from the valid but incomplete files of the earlier test, which raise no message.
  const std::string broken = R"({"FULL_NAME": "Oops")";
  addon("Dex", &broken);
  ASSERT_NO_FATAL_FAILURE(open_grid());
  // Read before the viewer is opened: the report is already there once the grid is up.
  const std::string shown = h->dump({"messages"});
  EXPECT_NE(shown.find("ERR: Dex's extras_info.txt file appears to be incorrectly formatted."),
            std::string::npos)
      << shown;
  ASSERT_NO_FATAL_FAILURE(open_entry(gallery::kFirstAddonEntry));
  EXPECT_EQ(viewer()->entry().Name, "ERROR");
  EXPECT_EQ(viewer()->entry().Desc[0], "Looks like you're missing the extras_info file.");
}

// ---- the grid ----

class GalleryGrid : public GalleryRoom {};

TEST_F(GalleryGrid, RowsContentHeightAndVanillaNumFollowTheBonusEntries) {
  struct Case {
    const char* what;
    std::vector<Trophy> trophies;
    bool dev;
    int addons;
    bool fan, ebbert, marvane;
    int rows, vanilla;
  };
  std::vector<Trophy> first42;
  // The bound is inclusive, so the list runs from trophy 0 through EveryEndingOnLunatic. It
  // contains the trophies for the fan and Marvane too, which is why the last trophy cases include
  // them.
  for (int t = 0; t <= static_cast<int>(Trophy::EveryEndingOnLunatic); ++t)
    first42.push_back(static_cast<Trophy>(t));
  std::vector<Trophy> all_but_one = first42;
  // Removes one trophy that opens nothing by itself. The fan and Marvane stay while Ebbert
  // disappears, which shows that he needs the complete set.
  all_but_one.erase(all_but_one.begin() + 3);
  const Case cases[] = {
      {"no bonus entry", {}, false, 0, false, false, false, 7, 69},
      {"Marvane alone", {Trophy::EveryChallenge}, false, 0, false, false, true, 8, 70},
      {"the fan alone", {Trophy::CompleteGallery}, false, 0, true, false, false, 8, 70},
      {"one of the first 42 trophies missing", all_but_one, false, 0, true, false, true, 8, 71},
      {"the first 42 trophies", first42, false, 0, true, true, true, 8, 72},
      {"developer mode", {}, true, 0, true, true, true, 8, 72},
      {"two addon guards", {}, false, 2, false, false, false, 8, 69},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // All cases share one fixture, so the trophies of the previous round must be cleared before
    // the grid is opened again.
    std::fill(global::UnlockedTrophies.begin(), global::UnlockedTrophies.end(), false);
    for (Trophy t : c.trophies) earn(t);
    global::DevMode = c.dev;
    for (int k = 0; k < c.addons; ++k) addon("Guard" + std::to_string(k));
    ASSERT_NO_FATAL_FAILURE(open_grid());
    EXPECT_EQ(grid()->IncludeFan, c.fan);
    EXPECT_EQ(grid()->IncludeEbbert, c.ebbert);
    EXPECT_EQ(grid()->IncludeMarvane, c.marvane);
    // The 70 animatronic IDs fill seven rows of ten exactly, so a single extra cell, bonus or
    // addon, starts the eighth.
    EXPECT_EQ(grid()->rows(), c.rows);
    EXPECT_EQ(grid()->content_height(), 56.0 * (c.rows + 1));
    // VanillaNum is 69 plus the number of bonus entries shown; addon guards do not raise it. It is
    // no index of the last shown entry: with Marvane alone it is 70, while his entry is 72.
    EXPECT_EQ(grid()->VanillaNum, c.vanilla);
    // The array keeps a place for all three bonus entries even when they are hidden, so addon
    // guards start at 73 in every case.
    ASSERT_EQ(grid()->UnlockedArray.size(), 73u + c.addons);
    EXPECT_EQ(std::count(grid()->UnlockedArray.begin(), grid()->UnlockedArray.begin() + 70, true), 0)
        << "no animatronic ID is unlocked by any of these";
    for (int k = 0; k < c.addons; ++k)
      EXPECT_TRUE(grid()->UnlockedArray[73u + k]) << "addon guards are always open";
    // The scroll bar stops one row after the last.
    for (int n = 0; n < 20; ++n) {
      rt::input::wheel(-1);
      run(1);
    }
    run(2);
    // Seven rows give 448 - 330 = 118 and eight give 504 - 330 = 174. Neither is a multiple of 56,
    // so the last notch has to be cut short.
    EXPECT_DOUBLE_EQ(grid()->YOffset, std::max(0.0, 56.0 * (c.rows + 1) - 330));
    // Leaving the room discards the grid, and the addon folders are deleted below, so the next
    // case starts from its own set alone.
    h->goto_room("TitleScreenMap");
    run(2);
    rt::remove_tree(dir + "/addons");
  }
}

TEST_F(GalleryGrid, ALockedBonusEntryTakesNoCellAndTheLaterOnesMoveUp) {
  earn(Trophy::EveryChallenge);  // Marvane, not the fan nor Ebbert
  addon("Amy");
  ASSERT_NO_FATAL_FAILURE(open_grid());
  double x = 0, y = 0, x70 = 0, y70 = 0;
  // cell_of reports a hidden entry by returning false, so its result must be checked before the
  // coordinates are used.
  EXPECT_FALSE(grid()->cell_of(gallery::kFan, x, y));
  EXPECT_FALSE(grid()->cell_of(gallery::kEbbert, x, y));
  grid()->YOffset = 0;
  // With the fan and Ebbert hidden, Marvane is the 71st shown cell: column 0 of row 7, or 7 x 56
  // pixels below ID 0. Amy follows in column 1, one tile of 56 to the right.
  ASSERT_TRUE(grid()->cell_of(gallery::kMarvane, x70, y70));
  ASSERT_TRUE(grid()->cell_of(0, x, y));
  EXPECT_NEAR(x70, x, 0.5) << "Marvane takes the fan's cell: the first of row 7";
  EXPECT_NEAR(y70, y + 7 * 56, 0.5);
  ASSERT_TRUE(grid()->cell_of(gallery::kFirstAddonEntry, x, y));
  EXPECT_NEAR(x, x70 + 56, 0.5);
  EXPECT_NEAR(y, y70, 0.5);
  // A locked ID keeps its cell.
  ASSERT_TRUE(grid()->cell_of(anim::Vimsy, x, y));
  double x0 = 0, y0 = 0;
  grid()->cell_of(0, x0, y0);
  // Vimsy is ID 2 and everything before it is locked as well, yet it still stands two columns in.
  // Being locked closes a cell of this kind but does not remove it.
  EXPECT_NEAR(x, x0 + 2 * 56, 0.5);
}

TEST_F(GalleryGrid, OnlyAnUnlockedTileIsNamedAndOpensTheViewerOnItsEntry) {
  unlock(anim::Zibbet);
  ASSERT_NO_FATAL_FAILURE(open_grid());
  double x = 0, y = 0;
  grid()->cell_of(anim::Tobbin, x, y);
  // cell_of gives the tile's corner; adding 24 on both axes moves the pointer inside it.
  h->mouse(x + 24, y + 24);
  run(2);
  EXPECT_EQ(grid()->hover_label(), "");
  // Emptied so that the sound counts below cover just the two clicks of this test, the first
  // silent and the second heard once.
  rt::audio::clear_trace();
  click(x + 24, y + 24);
  run(3);
  EXPECT_EQ(viewer(), nullptr) << "a locked tile opens nothing";
  EXPECT_TRUE(grid()->Active);
  EXPECT_EQ(starts_of("sfxClick"), 0u);
  grid()->cell_of(anim::Zibbet, x, y);
  h->mouse(x + 24, y + 24);
  run(2);
  EXPECT_EQ(grid()->hover_label(), global::Descriptions[anim::Zibbet][0]);
  click(x + 24, y + 24);
  ASSERT_NE(viewer(), nullptr);
  EXPECT_EQ(viewer()->CurrentChar, anim::Zibbet);
  EXPECT_EQ(viewer()->UnlockedArray, grid()->UnlockedArray);
  EXPECT_EQ(viewer()->depth, grid()->depth - 1);
  EXPECT_LE(viewer()->x, -190) << "it slides in from the left";
  EXPECT_FALSE(grid()->Active);
  EXPECT_EQ(starts_of("sfxClick"), 1u);
  run(40);
  EXPECT_LT(grid()->TileSize, 0.01);
  EXPECT_NE(grid(), nullptr) << "the grid waits behind the viewer";
}

TEST_F(GalleryGrid, BackFromTheViewerReturnsToTheGridAndOnlyThenToTheHub) {
  unlock(anim::Tobbin);
  ASSERT_NO_FATAL_FAILURE(open_grid());
  ASSERT_NO_FATAL_FAILURE(open_entry(anim::Tobbin));
  tap_slot(slot::Back);
  EXPECT_EQ(viewer(), nullptr);
  ASSERT_NE(grid(), nullptr);
  EXPECT_TRUE(grid()->Active);
  EXPECT_FALSE(hub()->Active);
  tap_slot(slot::Back);  // the tiles are still small: this press is not the grid's
  EXPECT_TRUE(grid()->Active);
  EXPECT_FALSE(hub()->Active);
  // The grid is active again as soon as the viewer closes, but it ignores Back until its tiles
  // have grown. These frames let them do so, and the same key then closes it.
  run(30);
  tap_slot(slot::Back);
  EXPECT_FALSE(grid()->Active);
  EXPECT_TRUE(hub()->Active);
  run(30);
  // The hub becomes active on the press itself, while the grid's instance lives on until its
  // closing animation has run.
  EXPECT_EQ(grid(), nullptr);
}

TEST_F(GalleryGrid, TheWheelStillScrollsTheCoveredGridWhileTheViewerIsOpen) {
  unlock(anim::Tobbin);
  ASSERT_NO_FATAL_FAILURE(open_grid());
  ASSERT_NO_FATAL_FAILURE(open_entry(anim::Tobbin));
  ASSERT_EQ(grid()->YOffset, 0);
  h->mouse(500, 100);
  rt::input::wheel(-1);
  run(1);
  EXPECT_EQ(grid()->YOffset, 56);
  EXPECT_EQ(viewer()->CurrentChar, anim::Tobbin);
}

// ---- the viewer ----

class GalleryViewer : public GalleryRoom {};

TEST_F(GalleryViewer, ViewingClearsTheNewFlagOnlyUpToTheGridsVanillaNum) {
  unlock(anim::Tobbin);
  earn(Trophy::EveryChallenge);  // Marvane alone: VanillaNum 70
  addon("Amy");
  auto& notifs = global::ExtrasNotifs.AnimatronicsNotifs;
  // Every flag starts set, so Zibbet, who is never opened, shows that viewing clears the flag of
  // the viewed entry and not the whole list.
  std::fill(notifs.begin(), notifs.end(), true);
  ASSERT_NO_FATAL_FAILURE(open_grid());
  for (int i : std::initializer_list<int>{gallery::kMarvane, gallery::kFirstAddonEntry, anim::Tobbin}) {
    ASSERT_NO_FATAL_FAILURE(open_entry(i));
    tap_slot(slot::Back);
    // Gives the tiles time to grow back before the next entry is opened from the grid.
    run(30);
  }
  EXPECT_TRUE(notifs[gallery::kMarvane]) << "72 is above VanillaNum 70";
  EXPECT_TRUE(notifs[gallery::kFirstAddonEntry]);
  EXPECT_FALSE(notifs[anim::Tobbin]);
  EXPECT_TRUE(notifs[anim::Zibbet]);
}

TEST_F(GalleryViewer, PreviousAndNextSkipLockedEntriesAndWrapAroundTheDatabase) {
  struct Case {
    const char* what;
    int addons;
    bool fan;
    int from, key;
    int want;
  };
  // IDs 0, 12 and 40 are unlocked, and two addon guards would stand at 73 and 74. Going back from
  // 0 therefore reaches 74 with addons, 70 with the fan, and otherwise passes the hidden bonus
  // entries and the locked IDs down to 40. Going forward from 0 passes 1 to 11.
  const Case cases[] = {
      {"previous from 0 reaches the last addon guard", 2, false, anim::Tobbin, slot::Left, 74},
      {"previous from 0 without addons reaches the last unlocked ID", 0, false, anim::Tobbin, slot::Left, 40},
      {"previous from 0 reaches an unlocked bonus entry", 0, true, anim::Tobbin, slot::Left, gallery::kFan},
      {"next skips the locked IDs", 0, false, anim::Tobbin, slot::Right, 12},
      {"next from the last wraps to 0", 2, false, 74, slot::Right, anim::Tobbin},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::fill(global::UnlockedTrophies.begin(), global::UnlockedTrophies.end(), false);
    if (c.fan) earn(Trophy::CompleteGallery);
    std::fill(global::UnlockedAnimatronics.begin(), global::UnlockedAnimatronics.end(), false);
    for (int id : {0, 12, 40}) unlock(id);
    for (int k = 0; k < c.addons; ++k) addon("Guard" + std::to_string(k));
    ASSERT_NO_FATAL_FAILURE(open_grid());
    ASSERT_NO_FATAL_FAILURE(open_entry(c.from));
    rt::audio::clear_trace();
    tap_slot(c.key);
    EXPECT_EQ(viewer()->CurrentChar, c.want);
    EXPECT_EQ(starts_of("sfxClick"), 1u);
    // Stepping sets the portrait's size back to 0, so that the new one grows in from nothing.
    EXPECT_EQ(viewer()->ImageSize, 0);
    h->goto_room("TitleScreenMap");
    run(2);
    rt::remove_tree(dir + "/addons");
  }
}

TEST_F(GalleryViewer, EntryFortySixNumbersItsEightyButtonsToSeventyEightAndScrollsFourteenRows) {
  unlock(anim::Quillon);
  ASSERT_NO_FATAL_FAILURE(open_grid());
  ASSERT_NO_FATAL_FAILURE(open_entry(anim::Quillon));
  const std::vector<int> numbers = game::oExtras_AnimatronicGallery::button_numbers(viewer()->entry());
  // The 80 buttons are one selection line, 78 miscellaneous lines and one death-coin line. At six
  // to a row they need 14 rows, the last holding two.
  ASSERT_EQ(numbers.size(), 80u);
  EXPECT_EQ(numbers.front(), 0) << "the selection line carries no number";
  EXPECT_EQ(numbers.back(), 0) << "nor the death-coin line";
  for (int i = 1; i <= 78; ++i) EXPECT_EQ(numbers[static_cast<size_t>(i)], i);
  // Fourteen rows of 32: the panel scrolls 448 - 64 pixels at most, a row a notch.
  h->mouse(viewer()->x + 50, 300);
  for (int n = 0; n < 20; ++n) {
    rt::input::wheel(-1);
    run(1);
  }
  // 14 x 32 - 64 = 384, reached after twelve notches of 32; the remaining eight must not move the
  // panel further.
  EXPECT_EQ(viewer()->VoiceOffset, 384);
  // Death quips count apart from miscellaneous lines.
  const auto tobbin =
      game::oExtras_AnimatronicGallery::button_numbers(viewer()->ExtrasDatabase[anim::Tobbin]);
  // Tobbin's list shows the restart: 0 for the selection line, 1 and 2 for miscellaneous lines, 1
  // to 8 for death quips and 0 for the death coin. Numbers repeat within an entry, so they cannot
  // identify a button; its index does.
  EXPECT_EQ(tobbin, (std::vector<int>{0, 1, 2, 1, 2, 3, 4, 5, 6, 7, 8, 0}));
}

TEST_F(GalleryViewer, AVoiceButtonPlaysItsClipWithSubtitlesAndTheMusicWaitsForIt) {
  unlock(anim::Tobbin);
  ASSERT_NO_FATAL_FAILURE(open_grid());
  ASSERT_NO_FATAL_FAILURE(open_entry(anim::Tobbin));
  ASSERT_NEAR(music_gain(), 1, 1e-9);
  const int clip = viewer()->entry().VoiceLines[1].LineID;
  click_voice_button(1);
  EXPECT_EQ(viewer()->CurrentSound, clip);
  EXPECT_TRUE(rt::audio_is_playing(viewer()->SoundPlaying));
  EXPECT_EQ(viewer()->SubtitleList, game::subtitle(clip).texts);
  EXPECT_EQ(viewer()->SubtitleEntry, 0);
  EXPECT_NEAR(music_gain(), 0, 1e-9);
  // Left alone the clip ends and the music comes back over a second.
  run(static_cast<long>(rt::audio_sound_length(clip) * 60) + 3);
  EXPECT_EQ(viewer()->CurrentSound, rt::audio_get_index("sfxNOTHING"));
  EXPECT_LT(music_gain(), 1);
  // A little more than the 60 frames the fade takes. The music was cut at once when the clip
  // began, but it returns gradually.
  run(62);
  EXPECT_NEAR(music_gain(), 1, 1e-6);
  // A long clip: its subtitle follows the track, and the stop button ends it at once.
  const auto& lines = viewer()->entry().VoiceLines;
  // Picks the line with the most subtitle texts; on a tie the first one stays. The step check
  // below needs a clip with at least two texts.
  int longest = 0;
  for (size_t i = 0; i < lines.size(); ++i)
    if (game::subtitle(lines[i].LineID).texts.size() > game::subtitle(lines[longest].LineID).texts.size())
      longest = static_cast<int>(i);
  const game::SubtitleTrack track = game::subtitle(lines[static_cast<size_t>(longest)].LineID);
  if (track.texts.size() > 1) {
    click_voice_button(longest);
    // The starts are in seconds as well, so this runs to just past the moment the second text is
    // due.
    run(static_cast<long>(track.starts[1] * 60) + 2);
    EXPECT_EQ(viewer()->SubtitleEntry, 1);
  }
  click_voice_button(0);
  ASSERT_NE(viewer()->CurrentSound, rt::audio_get_index("sfxNOTHING"));
  run(2);  // the click's button up
  h->mouse(viewer()->x + 12, 348);
  h->button_down();
  run(1);
  h->button_up();
  // No frame has run since the button was released, so the press alone must have ended the clip.
  EXPECT_EQ(viewer()->CurrentSound, rt::audio_get_index("sfxNOTHING"));
}

TEST_F(GalleryViewer, AButtonHalfScrolledOutOfThePanelPlaysOnlyFromItsVisiblePart) {
  unlock(anim::Tobbin);
  ASSERT_NO_FATAL_FAILURE(open_grid());
  ASSERT_NO_FATAL_FAILURE(open_entry(anim::Tobbin));
  viewer()->VoiceOffset = 16;  // row 0 spans 256 to 288, half above the panel's top at 272
  // With the offset at 16, height 264 lies inside the button's own rectangle but above the panel's
  // top edge. The click must be tested against both, or a button scrolled out of sight could still
  // be hit.
  click(viewer()->x + 22, 264);
  EXPECT_EQ(viewer()->CurrentSound, rt::audio_get_index("sfxNOTHING"));
  // The offset is set again so that both clicks meet the same layout and differ in height alone.
  viewer()->VoiceOffset = 16;
  click(viewer()->x + 22, 280);
  EXPECT_EQ(viewer()->CurrentSound, viewer()->entry().VoiceLines[0].LineID);
}

TEST_F(GalleryViewer, EntryFiftyFiveIsSilentAndBareOnItsDescriptionTabUntilTheNotesTab) {
  unlock(anim::PsychoFoeGrumwald);
  // A second unlocked entry gives the arrow keys somewhere to go. With just these two, Right
  // followed by Left comes back to 55.
  unlock(anim::ZeduzAdis);
  ASSERT_NO_FATAL_FAILURE(open_grid());
  ASSERT_NO_FATAL_FAILURE(open_entry(anim::PsychoFoeGrumwald));
  EXPECT_TRUE(viewer()->scary_mode());
  EXPECT_NEAR(music_gain(), 0, 1e-9);
  // The arguments are the button's index and the number of replays the entry has, which is two
  // here.
  click_jumpscare_button(0, 2);
  run(2);
  EXPECT_EQ(replay(), nullptr) << "no replay buttons on his description";
  click_tab(1);
  EXPECT_EQ(viewer()->DescriptionMode, 1);
  EXPECT_FALSE(viewer()->scary_mode());
  EXPECT_NEAR(music_gain(), 1, 1e-9) << "at once";
  click_jumpscare_button(0, 2);
  ASSERT_NE(replay(), nullptr);
  EXPECT_EQ(replay()->sprite_index, rt::sprite_find("sJumpscare_Grumwald"));
  // Stepping away and back from the notes keeps the tab: no silence.
  tap_slot(slot::Right);
  tap_slot(slot::Left);
  EXPECT_EQ(viewer()->CurrentChar, anim::PsychoFoeGrumwald);
  EXPECT_NEAR(music_gain(), 1, 1e-9);
  click_tab(0);
  run(1);
  // Returning to the description tab silences the music again, so the silence depends on the
  // current tab and not on whether the notes were ever opened.
  EXPECT_NEAR(music_gain(), 0, 1e-9);
  // Leaving his description for the next entry brings the music back at once.
  tap_slot(slot::Right);
  EXPECT_NEAR(music_gain(), 1, 1e-9);
}

TEST_F(GalleryViewer, AReplayPlaysOnOverTheNextEntryAndEndsAfterItsFrames) {
  for (int id : std::initializer_list<int>{anim::Tobbin, anim::Zibbet, anim::PsychoFoeGrumwald}) unlock(id);
  ASSERT_NO_FATAL_FAILURE(open_grid());
  ASSERT_NO_FATAL_FAILURE(open_entry(anim::Tobbin));
  click_jumpscare_button(1, 2);
  ASSERT_NE(replay(), nullptr);
  // The instance id is kept because a replay that was destroyed and made again would look the same
  // by its fields. Equal ids prove that it survived the step to the next entry.
  const rt::InstanceId id = replay()->id();
  EXPECT_EQ(replay()->Side, 1);
  EXPECT_EQ(replay()->JumpscareID, anim::Tobbin);
  tap_slot(slot::Right);
  EXPECT_EQ(viewer()->CurrentChar, anim::Zibbet);
  ASSERT_NE(replay(), nullptr);
  EXPECT_EQ(replay()->id(), id);
  // A second press replaces the running replay.
  click_jumpscare_button(0, 1);
  ASSERT_EQ(rt::instance_number<game::oJumpscareTest>(), 1);
  EXPECT_NE(replay()->id(), id);
  EXPECT_EQ(replay()->JumpscareID, anim::Zibbet);
  EXPECT_EQ(replay()->Side, -1);
  int frames = 1;
  // The limit of 200 turns a replay that never ends into a failed count instead of an endless
  // loop.
  while (replay() && frames < 200) {
    run(1);
    ++frames;
  }
  EXPECT_EQ(frames, 92) << "made in a frame's draw, it steps through frames 0 to 89 and ends at 90";
  // The final boss's full-screen one lives 120.
  tap_slot(slot::Right);
  ASSERT_EQ(viewer()->CurrentChar, anim::PsychoFoeGrumwald);
  // This entry offers replay buttons on its notes tab but not on its description, so the tab must
  // be changed first.
  click_tab(1);
  click_jumpscare_button(0, 2);
  frames = 1;
  while (replay() && frames < 200) {
    run(1);
    ++frames;
  }
  // The same two frames of overhead as above: 90 + 2 = 92 for the ordinary replay and 120 + 2 =
  // 122 for this one.
  EXPECT_EQ(frames, 122);
}

TEST_F(GalleryViewer, AReplayEndsWithItsViewer) {
  unlock(anim::Tobbin);
  ASSERT_NO_FATAL_FAILURE(open_grid());
  ASSERT_NO_FATAL_FAILURE(open_entry(anim::Tobbin));
  click_jumpscare_button(0, 2);
  ASSERT_NE(replay(), nullptr);
  tap_slot(slot::Back);
  run(1);
  EXPECT_EQ(replay(), nullptr);
}

TEST(GalleryReplay, StartsAtTheEdgesItComesFromAndLungesToTheCentre) {
  struct Case {
    int side, vertical;
    double x, y, angle;
  };
  // The rows follow x = 320 + 320 x side, y = 180 - 540 x vertical and angle = 15 x side. So side
  // 1 with vertical 0 starts at 640, 180, tilted by 15, and a vertical of -1 starts at 720, below
  // the centre.
  const Case cases[] = {
      {-1, -1, 0, 720, -15}, {0, -1, 320, 720, 0}, {1, 0, 640, 180, 15}, {0, 1, 320, -360, 0}};
  for (const Case& c : cases) {
    game::oJumpscareTest r;
    // The replay is built without a world or a viewer, so its create step has to be called by hand
    // before anything else.
    r.on_create();
    // A frame other than 0 is set first, so the check below can tell that jump_origin rewinds the
    // animation.
    r.Frame = 7;
    r.jump_origin(c.side, c.vertical);
    EXPECT_EQ(r.JumpX, c.x);
    EXPECT_EQ(r.JumpY, c.y);
    EXPECT_EQ(r.JumpAngle, c.angle);
    EXPECT_EQ(r.OriginX, c.side);
    EXPECT_EQ(r.SizeBody, 0.25);
    EXPECT_EQ(r.SizeHead, 0.01);
    EXPECT_EQ(r.Frame, 0);
  }
  // The shake swings +, 0, - with a fading swing, plus a drift toward the side it came from.
  game::oJumpscareTest r;
  r.on_create();
  // A fresh replay has no side, so the drift is 0 and these are the bare swings. Frame 3 is
  // positive again like frame 0, but at 10 instead of 16.
  const double want[] = {16, 0, -11.4, 10, 0};
  for (int f = 0; f < 5; ++f) {
    r.Frame = f;
    EXPECT_NEAR(r.shake(), want[f], 1e-9) << f;
  }
  r.OriginX = -1;
  // Frame 4 is chosen because its swing is 0, which leaves the drift alone to be measured.
  r.Frame = 4;
  EXPECT_NEAR(r.shake(), 0 - 2 * 2, 1e-9) << "2 x sqrt(4) toward the left";
}

TEST_F(GalleryViewer, ViewModeZoomsAroundTheMouseAndTakesNoKeys) {
  unlock(anim::Tobbin);
  unlock(anim::Zibbet);
  ASSERT_NO_FATAL_FAILURE(open_grid());
  ASSERT_NO_FATAL_FAILURE(open_entry(anim::Tobbin));
  click(500, 200);
  EXPECT_TRUE(viewer()->ViewMode);
  run(40);
  // In view mode the panel slides out to the left and the portrait moves from 430 to the middle at
  // 320. The 40 frames let both come to rest before positions are measured.
  EXPECT_NEAR(viewer()->x, -220, 1);
  EXPECT_NEAR(viewer()->ImageX, 320, 1);
  tap_slot(slot::Back);
  tap_slot(slot::Right);
  ASSERT_NE(viewer(), nullptr) << "back does nothing in view mode";
  EXPECT_EQ(viewer()->CurrentChar, anim::Tobbin);
  // The wheel zooms with the portrait's point under the mouse staying there.
  const double mx = 400, my = 120;
  h->mouse(mx, my);
  run(1);
  // Turns the mouse position back into the portrait's own coordinates: subtract its centre,
  // offsets included, then divide by the full scale. If the zoom keeps that point under the mouse,
  // the result is the same before and after.
  auto point = [&] {
    const auto* v = viewer();
    const double s = v->ImageSize + v->ImageOffsetSize;
    return std::pair{(mx - (v->ImageX + v->ImageOffsetX)) / s, (my - (180 + v->ImageOffsetY)) / s};
  };
  const auto before = point();
  const double size = viewer()->ImageSize;
  ASSERT_LT(size, 0.95) << "the portrait needs room to grow";
  rt::input::wheel(1);
  run(1);
  // One notch adds 0.25, cut so that the total scale does not exceed 1: at a size of 0.9 just 0.1
  // would be added. The assertion above ensures there is real growth to test.
  EXPECT_NEAR(viewer()->ImageOffsetSize, std::min(0.25, 1 - size), 1e-6);
  const auto after = point();
  EXPECT_NEAR(after.first, before.first, 0.5);
  EXPECT_NEAR(after.second, before.second, 0.5);
  // The right button pans: the press only records, the held button follows the mouse.
  const double ox = viewer()->ImageOffsetX;
  h->button_down(rt::mb::right);
  run(1);
  // The mouse has not moved since the press, so the offset must stay as it was. A jump here would
  // mean the pan measured from somewhere other than the press.
  EXPECT_DOUBLE_EQ(viewer()->ImageOffsetX, ox);
  h->mouse(mx + 30, my);
  run(1);
  EXPECT_DOUBLE_EQ(viewer()->ImageOffsetX, ox + 30);
  h->button_up(rt::mb::right);
  // A click anywhere leaves view mode; the panel and the portrait slide back.
  click(600, 300);
  EXPECT_FALSE(viewer()->ViewMode);
  run(60);
  EXPECT_NEAR(viewer()->x, 0, 0.1);
  EXPECT_NEAR(viewer()->ImageX, 430, 0.1);
  // Leaving view mode also undoes the zoom. 60 frames are allowed because the offsets glide back
  // instead of snapping.
  EXPECT_NEAR(viewer()->ImageOffsetSize, 0, 0.01);
  tap_slot(slot::Right);
  EXPECT_EQ(viewer()->CurrentChar, anim::Zibbet);
}

TEST_F(GalleryViewer, ShiftTogglesViewModeAndTheClosedViewerFreesWhatItMade) {
  addon("Amy");
  ASSERT_NO_FATAL_FAILURE(open_grid());
  ASSERT_NO_FATAL_FAILURE(open_entry(gallery::kFirstAddonEntry));
  // The number is copied out because the viewer that holds the list is gone by the time it is
  // checked again.
  const int portrait = viewer()->CustomPortraits.at(0);
  ASSERT_TRUE(rt::sprite_exists(portrait));
  h->tap(rt::vk::shift);
  run(2);
  EXPECT_TRUE(viewer()->ViewMode);
  h->tap(rt::vk::shift);
  run(2);
  EXPECT_FALSE(viewer()->ViewMode);
  // Lets the panel and the portrait slide back before Back is pressed.
  run(40);
  tap_slot(slot::Back);
  EXPECT_EQ(viewer(), nullptr);
  // A portrait made for an addon guard lasts as long as its viewer. The viewer must release it on
  // closing, or each visit to the gallery would leave another sprite behind.
  EXPECT_FALSE(rt::sprite_exists(portrait));
}

}  // namespace
