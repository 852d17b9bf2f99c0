// The location notes and props with a location laid out of stand-ins: every key's pages and speakers
// for each guard, the props that act on the location (the hatchet, the boards, the Parts & Service
// door, the clown's gag, the honking poster, the fridge), and the clues that must agree with the locks.
#include <algorithm>
#include <cctype>
#include <functional>
#include <map>
#include <sstream>

#include "foundation/type_links.h"
#include "freeroam/figures/klonkle_jumpscare.h"
#include "freeroam/lock_answers.h"
#include "freeroam/maze/doors.h"
#include "freeroam/maze/floors.h"
#include "freeroam/maze/upright_pictures.h"
#include "prop_stand_ins.h"
#include "scenes/location_notes.h"

namespace {

using game::oTextBox;
using scenetest::events;
using scenetest::LocationRig;
using scenetest::oInteractionPoint;
using game::oKlonkleJumpscare;
using game::oMazeDoor_Unmoving;
using game::oMazeFloorDecoration_Hatchet;
using game::oMazeWall_Flat;

// Indexed by global::Guard, 0 to 3, and the reaction counts in kKeys keep the same order. The
// addon guard's number, 4, lies past the end, so code that reads this list has to branch on it
// first.
const char* const kGuards[] = {"Jorvel", "Tavik", "Odalie", "Kasimo"};

// A run of pages by one speaker: "" for narration, "guard" for the current guard.
struct PageRun {
  const char* speaker;
  int pages;
};
// What a key shows: its pages, then for a scene the guard reacts to, each built-in guard's number of
// reaction pages and the number of default narration pages an addon guard without the key gets.
struct KeyCase {
  const char* key;
  std::vector<PageRun> runs;
  // Indexed by guard number, and left empty for a key without a reaction. For FT_Rules with {1, 1,
  // 2, 1} and a default of 2, guard 2 gets 10 + 2 = 12 pages, the last two spoken by Odalie, while
  // the addon guard gets 12 with no speaker at all.
  std::vector<int> reaction = {};
  int addon_default = 0;
};

// One page of narration comes before the speaker's own, so note("Memo", 3) stands for four pages.
std::vector<PageRun> note(const char* who, int n) {
  return {{"", 1}, {who, n}};
}
std::vector<PageRun> narration(int n) {
  return {{"", n}};
}

// Each as it reads with the hatchet nowhere near, no hatchet lying and the run not evil.
const std::vector<KeyCase> kKeys = {
    {"FT_LockedDoor", narration(2)},
    {"FT_DoorControls", narration(2)},
    {"FT_GoldenTobbinPoster", narration(2)},
    {"FT_TobbinPoster", narration(2)},
    {"FT_Rules", narration(10), {1, 1, 2, 1}, 2},
    {"FT_Hatchet", narration(1)},
    {"FT_SafeRoomBoards", narration(2)},
    {"FT_LockedParts&ServiceDoor", narration(2)},
    {"FT_LockedParts&ServiceDoor_Unlocked", narration(2)},
    {"FT_Klonkle", narration(1)},
    {"FT_KlonkleAlt", narration(1)},
    {"FT_WallHint_Box", narration(4)},
    {"FT_WallHint_Tobbin", narration(4)},
    {"FT_WallHint_Skarvo", narration(4)},
    {"FT_WallHint_Zibbet", narration(4)},
    {"FT_WallHint_Vimsy", narration(4)},
    {"FT_Carousel", narration(3)},
    {"FT_Fridge", narration(2)},
    {"FT_Television", narration(1)},
    {"PaperTip_CoilwickHint", note("Memo", 3)},
    {"PaperTip_CharacterNumber", note("Memo", 4)},
    {"PaperTip_ReturnToOffice", note("Memo", 4)},
    {"PaperTip_SalvageValues", note("Memo", 3)},
    {"PaperTip_EndoChaser", note("Memo", 5)},
    {"PaperTip_GameBoards", note("Memo", 3)},
    {"PaperTip_SinnetHint", note("Memo", 3)},
    {"PaperTip_ThreatLevels", note("Memo", 6)},
    {"PaperTip_SalvageBonus", note("Memo", 5)},
    {"PaperTip_TokenDrops", note("Memo", 5)},
    {"PaperTip_Ebbert", note("Memo", 9)},
    {"PaperTip_JunkabelleHint", note("Memo", 4)},
    {"PaperTip_FrightsLore1", note("Memo", 4)},
    {"PaperTip_FrightsLore2", note("Memo", 4)},
    {"PaperTip_ArcadeBonus", note("Memo", 5)},
    {"Marvane_Box", note("Paper", 10)},
    {"PaperTip_MoltenTobbinHint", note("Paper", 4)},
    {"PaperTip_MinigamesPersist", note("Paper", 4)},
    {"PaperTip_LogEbbert", note("Paper", 7)},
    {"PaperTip_LogCC", note("Paper", 10)},
    {"PaperTip_LogYarrowen", note("Paper", 5)},
    {"PaperTip_LogBaby", note("Paper", 6)},
    {"PaperTip_LogBrevin", note("Paper", 8)},
    {"PaperTip_LogSpringZibbet", note("Paper", 4)},
    {"PaperTip_LogTallock", {{"", 1}, {"Paper", 5}, {"", 1}}},
    {"PaperTip_FinalArdley", note("Paper", 3)},
    {"PaperTip_FinalTobb", note("Paper", 7)},
    {"PaperTip_DarkTinkett", note("Paper", 7)},
    {"PaperTip_UpgradeCadet", note("Paper", 5)},
    {"PaperTip_Hexlark", note("Paper", 5)},
    {"Newspaper1", {{"", 2}, {"Newspaper", 7}}, {1, 1, 1, 2}, 1},
    {"Newspaper2", {{"", 2}, {"Newspaper", 7}}, {2, 1, 2, 3}, 2},
    {"Newspaper3", {{"", 2}, {"Newspaper", 12}}, {1, 1, 2, 3}, 2},
    {"Newspaper4", {{"", 2}, {"Newspaper", 8}, {"", 1}}},
    {"Newspaper_5", {{"", 3}, {"Newspaper", 7}}},
};

// Leaves out page 0 and the closing page, which hold nothing to read. With a TextPageNumber of 4
// the pages are 0 to 3, and the range from 1 up to but not including 3 gives the speakers of pages
// 1 and 2. The box needs at least those two outer pages, or the range would end before it begins.
std::vector<std::string> speakers(const oTextBox& box) {
  return {box.CharacterSpeaking.begin() + 1, box.CharacterSpeaking.begin() + box.TextPageNumber - 1};
}

// Adds what the note tests share to the location rig: placing points, opening their scenes, paging
// through a box and reading a key's texts without playing it.
class Notes : public LocationRig {
 protected:
  void SetUp() override {
    LocationRig::SetUp();
    scenetest::register_prop_stand_ins();
    // Globals outlive a single test, so the guard and the night are set again for each one. Tests
    // that need others change them after this.
    global::Guard = 0;
    global::Night = 1;
  }
  oInteractionPoint* point(const std::string& key, double x, double y) {
    auto* p = rt::instance_create_depth<oInteractionPoint>(x, y, 0);
    p->Text = key;
    return p;
  }
  // Opens a point's scene as the reticle does: the camera locked on the point.
  oTextBox* inspect(oInteractionPoint* p) {
    // The lock has to be in place before open(), because a scene already acts while it opens: the
    // tests find the point's Text changed as soon as this returns.
    camera->LockOnTarget = p->id();
    camera->LockX = p->x;
    camera->LockY = p->y;
    // Opens the key the point holds now, so inspecting a point again after its scene has re-keyed
    // it opens the new key.
    return open(p->Text);
  }
  // Runs frames until the box reaches the page, confirming each typed page.
  void reach(oTextBox* box, int page) {
    // The box can close and be destroyed during a frame, so its id is kept and looked up again on
    // each round instead of trusting the pointer.
    const rt::InstanceId id = box->id();
    // The bound stops a box that never advances from hanging the test. Running out is not reported
    // here, so callers check the effect they wait for themselves.
    for (int f = 0; f < 3000; ++f) {
      auto* b = static_cast<oTextBox*>(rt::World::get().find_by_id(id));
      if (!b || b->TextPage >= page) return;
      // A confirm is given only once the page is typed out and its delay has run down. Both
      // branches run exactly one frame, since confirm() runs one itself.
      if (b->fully_typed() && b->current_delay() <= 0)
        confirm();
      else
        h.run(1);
    }
  }
  // Takes off the opening page 0 and the closing page, so a TextPageNumber of 4 means two pages to
  // read.
  static int pages(const oTextBox* box) { return box->TextPageNumber - 2; }
  // The texts of a key's pages as a built-in guard reads them.
  std::vector<std::string> texts(const std::string& key) {
    // No frame runs between opening and destroying the box, so actions tied to a later page don't
    // happen, but those a scene takes on opening do. The texts are copied out because the box is
    // gone on return.
    oTextBox* box = open(key);
    std::vector<std::string> out(box->Text.begin() + 1, box->Text.begin() + box->TextPageNumber - 1);
    rt::instance_destroy(box);
    return out;
  }
};

TEST_F(Notes, EveryKeyShowsItsPagesAndSpeakersAndTheReactionOfEachGuard) {
  // Collects the keys of the table so that the loop at the end can check the other direction, from
  // the game's catalogue back to the table.
  std::set<std::string> covered;
  for (const KeyCase& c : kKeys) {
    covered.insert(c.key);
    // The bound is inclusive: guards 0 to 3 are built in and 4 is the addon guard, which has no
    // properties file in this test and so gets the defaults.
    for (int guard = 0; guard <= kAddonGuard; ++guard) {
      SCOPED_TRACE(std::string(c.key) + " for guard " + std::to_string(guard));
      global::Guard = guard;
      std::vector<std::string> expected;
      for (const PageRun& r : c.runs)
        expected.insert(expected.end(), static_cast<size_t>(r.pages), r.speaker);
      if (!c.reaction.empty()) {
        const bool addon = guard == kAddonGuard;
        // The addon case must be chosen before the list is indexed, as the list has four entries
        // and the addon guard's number is 4.
        const int n = addon ? c.addon_default : c.reaction[static_cast<size_t>(guard)];
        expected.insert(expected.end(), static_cast<size_t>(n), addon ? "" : kGuards[guard]);
      }
      oTextBox* box = open(c.key);
      EXPECT_EQ(speakers(*box), expected);
      EXPECT_EQ(box->TextOptionNumber, 0);
      for (int p = 1; p <= pages(box); ++p)
        EXPECT_FALSE(box->Text[static_cast<size_t>(p)].empty()) << "page " << p;
      // Each round leaves no box behind, so the next guard's scene opens without an earlier one
      // still in the room.
      rt::instance_destroy(box);
    }
  }
  // A key added to one of these families in the catalogue fails here until kKeys has a row for it.
  for (const char* family : {"location_props", "location_notes", "newspapers"})
    for (const std::string& key : game::catalogue_keys())
      if (game::scene_family(key) == family) {
        EXPECT_TRUE(covered.count(key)) << key;
        EXPECT_TRUE(game::scene_exists(key)) << key;
      }
  // The log was cleared in SetUp, so this covers all the scenes opened above, for all five guards.
  EXPECT_EQ(debug_with("location notes:"), 0) << "no row or page missing";
}

TEST_F(Notes, AnAddonGuardsOwnScriptsReplaceTheDefaultReactions) {
  addon_file(
      "properties.txt",
      "{\"maze_rules_poster\": [[\"Rules are for other people.\", \"Ana\"]],"
      " \"maze_newspaper_2\": [[\"Old news.\", \"Ana\"], [\"Very old.\", \"Ana\"], [\"Ancient.\", \"\"]]}");
  global::Guard = kAddonGuard;
  oTextBox* box = open("FT_Rules");
  // The ten pages of rules are followed by the single scripted page, where the default would have
  // added two.
  ASSERT_EQ(pages(box), 11);
  EXPECT_EQ(box->Text[11], "Rules are for other people.");
  EXPECT_EQ(box->CharacterSpeaking[11], "Ana");
  rt::instance_destroy(box);
  box = open("Newspaper2");
  // Two pages of narration, seven of newspaper and three from the script. The script therefore
  // starts on page 10, and its empty speaker on page 12 is kept as narration.
  ASSERT_EQ(pages(box), 12);
  EXPECT_EQ(box->Text[10], "Old news.");
  EXPECT_EQ(box->CharacterSpeaking[12], "");
  rt::instance_destroy(box);
  box = open("Newspaper1");
  EXPECT_EQ(pages(box), 10) << "a key the file lacks: the default narration";
  rt::instance_destroy(box);

  // A damaged file: the clipping is still read to its end.
  addon_file("properties.txt", "{\"maze_newspaper_3\": [[\"Half a");
  box = open("Newspaper3");
  // Two pages of narration and twelve of newspaper make 14. Only a lower bound is checked, so the
  // test does not fix how many reaction pages follow when the file can't be parsed.
  EXPECT_GE(pages(box), 14) << "the clipping's own pages";
  EXPECT_TRUE(confirm_through());
}

TEST_F(Notes, TheHatchetIsTakenOnlyFromWithinReachOfItsPoint) {
  struct Case {
    double distance;
    bool taken;
  };
  // The cases close in on the limit from both sides: 64 still counts as within reach and 64.5 no
  // longer does.
  for (const Case& c : {Case{65, false}, Case{64.5, false}, Case{64, true}, Case{60, true}}) {
    SCOPED_TRACE(c.distance);
    // A case that does not take the hatchet leaves it lying, and the points stay too. Without
    // clearing both, an older point could be the nearest one and decide the result.
    rt::instance_destroy_all<oInteractionPoint>();
    rt::instance_destroy_all<oMazeFloorDecoration_Hatchet>();
    events().clear();
    // The hatchet itself lies about 283 from the camera at (100, 100), so the cases that take it
    // show that the distance to the interaction point is what counts.
    rt::instance_create_depth<oMazeFloorDecoration_Hatchet>(300, 300, 0);
    oInteractionPoint* hatchet = point("FT_Hatchet", camera->x + c.distance, camera->y);
    point("PaperTip_CoilwickHint", camera->x + 300, camera->y);  // farther: not the one locked onto
    // Uses open() and not inspect(), which would set the lock: here the scene has to find the
    // nearest point and lock onto it by itself.
    oTextBox* box = open("FT_Hatchet");
    EXPECT_EQ(camera->LockOnTarget, hatchet->id()) << "the camera turns to the nearest point";
    EXPECT_EQ(pages(box), c.taken ? 3 : 1);
    EXPECT_EQ(hatchet->Text, c.taken ? "Destroy" : "FT_Hatchet") << "re-keyed as it opens";
    EXPECT_TRUE(rt::instance_exists<oMazeFloorDecoration_Hatchet>()) << "still on the floor until page 3";
    // Cleared after the scene has opened, so the count below holds only sounds started while its
    // pages are played.
    rt::audio::clear_trace();
    ASSERT_TRUE(confirm_through());
    EXPECT_EQ(rt::instance_exists<oMazeFloorDecoration_Hatchet>(), !c.taken);
    const std::vector<std::string> sounds = started_effects();
    EXPECT_EQ(std::count(sounds.begin(), sounds.end(), "sfxBitCollect"), c.taken ? 1 : 0);
  }
  // Out of reach, then closer: the second look takes it.
  rt::instance_destroy_all<oInteractionPoint>();
  rt::instance_create_depth<oMazeFloorDecoration_Hatchet>(300, 300, 0);
  // Starts 100 away, beyond the limit of 64. The step of 50 further down brings the camera to 50
  // away, and since the point kept its key, the same scene can be opened again.
  oInteractionPoint* hatchet = point("FT_Hatchet", camera->x + 100, camera->y);
  open("FT_Hatchet");
  ASSERT_TRUE(confirm_through());
  EXPECT_EQ(hatchet->Text, "FT_Hatchet");
  camera->x += 50;
  EXPECT_EQ(pages(open("FT_Hatchet")), 3);
  ASSERT_TRUE(confirm_through());
  EXPECT_FALSE(rt::instance_exists<oMazeFloorDecoration_Hatchet>());
}

TEST_F(Notes, TheBoardsStayWhileTheHatchetLiesAndBreakOnceItIsTaken) {
  // The walls stand 10 and 400 from the point, so it is clear which is nearest. Their ids are kept
  // because a destroyed wall can only be asked for by id, which then gives null.
  auto* near_wall = rt::instance_create_depth<oMazeWall_Flat>(510, 100, 0);
  auto* far_wall = rt::instance_create_depth<oMazeWall_Flat>(900, 100, 0);
  const rt::InstanceId near_id = near_wall->id(), far_id = far_wall->id();
  oInteractionPoint* boards = point("FT_SafeRoomBoards", 500, 100);
  auto* hatchet = rt::instance_create_depth<oMazeFloorDecoration_Hatchet>(40, 40, 0);
  // Read while the hatchet still lies there, to compare with the pages shown after it is gone.
  const std::vector<std::string> waiting = texts("FT_SafeRoomBoards");

  oTextBox* box = inspect(boards);
  EXPECT_EQ(pages(box), 2);
  rt::audio::clear_trace();
  ASSERT_TRUE(confirm_through());
  EXPECT_EQ(boards->Text, "FT_SafeRoomBoards");
  EXPECT_NE(rt::World::get().find_by_id(near_id), nullptr) << "the boards stay";
  EXPECT_TRUE(started_effects().empty());

  // Removing the instance is enough to stand for taking it: the boards' scene changes although the
  // hatchet's own scene was never played.
  rt::instance_destroy(hatchet);
  box = inspect(boards);
  EXPECT_EQ(pages(box), 2);
  EXPECT_NE(box->Text[1], waiting[0]) << "the other pages";
  // The point is re-keyed on opening, before the wall breaks on page 2.
  EXPECT_EQ(boards->Text, "Destroy");
  reach(box, 1);
  EXPECT_NE(rt::World::get().find_by_id(near_id), nullptr) << "broken on page 2, not before";
  rt::audio::clear_trace();
  reach(box, 2);
  EXPECT_EQ(rt::World::get().find_by_id(near_id), nullptr) << "the wall nearest the point goes";
  EXPECT_NE(rt::World::get().find_by_id(far_id), nullptr);
  EXPECT_EQ(started_effects(), std::vector<std::string>{"sfxWoodBreak"});
}

TEST_F(Notes, TheUnlockedServiceDoorSwingsOpenInPlaceOnItsSecondPage) {
  auto* door = rt::instance_create_depth<oMazeDoor_Unmoving>(620, 100, 0);
  door->OriginalAngle = 45;  // a creation run again would set it back to the angle
  auto* other = rt::instance_create_depth<oMazeDoor_Unmoving>(100, 900, 0);
  // The door changes its type in place on page 2, so from then on it is looked up by id and not
  // used through the old typed pointer.
  const rt::InstanceId door_id = door->id(), other_id = other->id();
  oInteractionPoint* p = point("FT_LockedParts&ServiceDoor_Unlocked", 600, 100);
  events().clear();
  oTextBox* box = inspect(p);
  EXPECT_EQ(p->Text, "Destroy");
  reach(box, 1);
  EXPECT_EQ(rt::World::get().find_by_id(door_id)->object_name(), "oMazeDoor_Unmoving");
  rt::audio::clear_trace();
  reach(box, 2);
  rt::Instance* swung = rt::World::get().find_by_id(door_id);
  ASSERT_NE(swung, nullptr) << "the same instance";
  EXPECT_EQ(swung->object_name(), "oMazeDoor");
  EXPECT_EQ(swung->x, 620);
  EXPECT_EQ(rt::World::get().find_by_id(other_id)->object_name(), "oMazeDoor_Unmoving");
  // The cast relies on the object name checked above, since the instance was created as another
  // type.
  EXPECT_EQ(static_cast<game::oMazeDoor*>(swung)->OriginalAngle, 45) << "its creation does not run";
  EXPECT_EQ(started_effects(), std::vector<std::string>{"sfxSparkleImpact"});
}

TEST_F(Notes, TheClownsGagJumpsOutOncePerVisitSixtyFramesAfterTheClosingPage) {
  oInteractionPoint* clown = point("FT_Klonkle", 200, 100);
  oTextBox* box = inspect(clown);
  EXPECT_EQ(clown->Text, "FT_KlonkleAlt");
  reach(box, 1);
  while (!box->fully_typed()) h.run(1);
  // Five more frames on the finished page show that waiting alone does not make the gag; it takes
  // the confirm that leaves the page.
  h.run(5);
  EXPECT_FALSE(rt::instance_exists<oKlonkleJumpscare>()) << "not while the page is read";
  confirm();
  ASSERT_TRUE(rt::instance_exists<oKlonkleJumpscare>()) << "made as the closing page starts";
  auto* gag = rt::instance_first<oKlonkleJumpscare>();
  EXPECT_EQ(gag->x, 0);
  EXPECT_EQ(gag->y, 0);
  EXPECT_EQ(gag->depth, 0);
  EXPECT_EQ(gag->Delay, game::kKlonkleGagDelay);
  // Made after this frame's overlays were painted, it counts its delay down from the next frame on.
  h.run(60);
  // Sixty frames bring the delay to exactly 0 with the picture not yet shown. JumpFrames starts to
  // count on the frame after, the sixty-first.
  EXPECT_EQ(gag->Delay, 0);
  EXPECT_EQ(gag->JumpFrames, 0);
  h.run(1);
  EXPECT_EQ(gag->JumpFrames, 1) << "the picture shows";

  // Removed by hand, so that the check at the end can only find a gag made by the second visit.
  rt::instance_destroy_all<oKlonkleJumpscare>();
  ASSERT_TRUE(confirm_through());
  box = inspect(clown);
  EXPECT_EQ(pages(box), 1) << "the cutout again";
  ASSERT_TRUE(confirm_through());
  EXPECT_FALSE(rt::instance_exists<oKlonkleJumpscare>()) << "no second gag";
}

TEST_F(Notes, ThePostersNoseHonksOnItsSecondPage) {
  oTextBox* box = open("FT_TobbinPoster");
  reach(box, 1);
  rt::audio::clear_trace();
  reach(box, 2);
  // Stops the test if the honk is missing, as the search below would otherwise give the end of the
  // trace, which must not be dereferenced.
  ASSERT_EQ(started_effects(), std::vector<std::string>{"sfxNoseHonk"});
  const auto trace = rt::audio::trace();
  const auto& honk =
      *std::find_if(trace.begin(), trace.end(), [](const auto& r) { return r.name == "sfxNoseHonk"; });
  EXPECT_EQ(honk.name, "sfxNoseHonk");
  EXPECT_EQ(honk.priority, 100);
  EXPECT_EQ(honk.gain, 2);
}

TEST_F(Notes, TheFridgeHasAThirdPageOnlyOnTheEvilPath) {
  struct Case {
    std::vector<bool> scraps;
    int pages;
  };
  global::Night = 4;
  // On night 4 the third page needs the first three entries all true. The second and third cases
  // each have one of them false, which is enough to lose the page.
  for (const Case& c : {Case{{true, true, true, false}, 3}, Case{{true, true, false, false}, 2},
                        Case{{false, true, true, false}, 2}, Case{{false, false, false, false}, 2}}) {
    global::SalvagedScraps = c.scraps;
    oTextBox* box = open("FT_Fridge");
    EXPECT_EQ(pages(box), c.pages);
    rt::instance_destroy(box);
  }
}

TEST_F(Notes, TheLockedServiceDoorTurnsBBsGreetingIntoTheQuizOffer) {
  // Neither point's scene is played through: opening the door's scene is enough to re-key this
  // one, however far from the door it stands.
  oInteractionPoint* bb = point("BB_Normal", 300, 300);
  oInteractionPoint* door = point("FT_LockedParts&ServiceDoor", 600, 100);
  inspect(door);
  EXPECT_EQ(bb->Text, "BB_Quiz");
  EXPECT_EQ(door->Text, "FT_LockedParts&ServiceDoor");
}

// The keypad's clues, read as a player would: what each written fact says of a code.
using Clue = std::function<bool(const std::string&)>;
// A digit of the code by its place from 1; a place the code does not reach fits no clue.
int digit(const std::string& code, int place) {
  // Gives -100 for a place past the end, a value no digit can have: digit("76", 3) is -100, while
  // digit("76", 2) is 6. The clue about six digits is what rules out a wrong length.
  return static_cast<size_t>(place) <= code.size() ? code[static_cast<size_t>(place - 1)] - '0' : -100;
}

TEST_F(Notes, TheWallCluesAndTheFirstDigitTogetherLeaveOnlyTheKeypadsCode) {
  // Keyed by the exact text of the page, quotation marks included, so a reworded clue is not
  // silently passed over but stops the test at the lookup until its meaning here is updated.
  const std::map<std::string, Clue> meaning = {
      {"\"The code has six digits.\"", [](const std::string& c) { return c.size() == 6; }},
      {"\"The third digit and the fifth digit are the same, and each is one less than the first.\"",
       [](const std::string& c) { return digit(c, 3) == digit(c, 5) && digit(c, 3) == digit(c, 1) - 1; }},
      {"\"The second digit is the first digit take away the third.\"",
       [](const std::string& c) { return digit(c, 2) == digit(c, 1) - digit(c, 3); }},
      {"\"The fourth digit is half of the third.\"",
       [](const std::string& c) { return 2 * digit(c, 4) == digit(c, 3); }},
      {"\"The last digit is the second digit plus the fourth.\"",
       [](const std::string& c) { return digit(c, 6) == digit(c, 2) + digit(c, 4); }},
  };
  std::vector<Clue> clues;
  for (const char* key : {"FT_WallHint_Box", "FT_WallHint_Tobbin", "FT_WallHint_Skarvo", "FT_WallHint_Zibbet",
                          "FT_WallHint_Vimsy"}) {
    const std::string clue = texts(key).at(2);  // page 3
    ASSERT_TRUE(meaning.count(clue)) << key << " has a clue this test cannot read: " << clue;
    clues.push_back(meaning.at(clue));
  }
  // The memo names the first digit: "It starts with a 7."
  int first = -1;
  for (const std::string& t : texts("PaperTip_JunkabelleHint")) {
    const size_t at = t.find("starts with a ");
    // "starts with a " is 14 characters long, so at + 14 is the character after it. The length is
    // checked first because the phrase could end the page.
    if (at != std::string::npos && at + 14 < t.size() && std::isdigit(static_cast<unsigned char>(t[at + 14])))
      first = t[at + 14] - '0';
  }
  ASSERT_GE(first, 0) << "the memo names the first digit";
  // Every code of one to seven digits that starts so and fits every clue.
  std::vector<std::string> fits;
  // count is the number of possible tails after the first digit, ten to the power len - 1: 1 for
  // one digit, 100 for three. Lengths other than six are tried so that the clue about the length
  // is tested too.
  for (int len = 1, count = 1; len <= 7; ++len, count *= 10)
    for (int n = 0; n < count; ++n) {
      std::string rest = len > 1 ? std::to_string(n) : "";
      // Pads the tail with zeros to its full width, since to_string drops them: for len 4, n = 5
      // becomes "005". Without this, codes with a zero after the first digit would be missed.
      if (len > 1) rest = std::string(static_cast<size_t>(len - 1) - rest.size(), '0') + rest;
      const std::string code = std::to_string(first) + rest;
      if (std::all_of(clues.begin(), clues.end(), [&](const Clue& c) { return c(code); }))
        fits.push_back(code);
    }
  // With a 7 first, the third and fifth digits are 6, the second is 7 - 6 = 1, the fourth is half
  // of 6 = 3 and the last is 1 + 3 = 4, giving 716364. Comparing the whole list also fails if a
  // second code fits.
  EXPECT_EQ(fits, std::vector<std::string>{game::kKeypadAnswer});
}

TEST_F(Notes, TheBoxsRiddleSpellsTheWordInItsCapitalsAndTheLogNamesIt) {
  std::string spelt;
  for (const std::string& page : texts("Marvane_Box")) {
    std::istringstream words(page);
    for (std::string w; words >> w;) {
      std::string letters;
      for (char ch : w)
        if (std::isalpha(static_cast<unsigned char>(ch))) letters += ch;
      // At least two letters are needed, or "I" and "A" would be counted as words in capitals.
      // Punctuation has been dropped by now, so a word followed by a comma still counts.
      const bool capitals = letters.size() >= 2 && std::all_of(letters.begin(), letters.end(), [](char ch) {
                              // The cast is needed because isupper is undefined for negative
                              // values, which a plain char can hold for bytes outside ASCII.
                              return std::isupper(static_cast<unsigned char>(ch));
                            });
      if (capitals) spelt += letters;
    }
  }
  EXPECT_EQ(spelt, game::kBoxAnswer) << "the riddle's words in capitals, in order";
  const std::vector<std::string> log = texts("PaperTip_LogSpringZibbet");
  EXPECT_TRUE(std::any_of(log.begin(), log.end(), [](const std::string& t) {
    // The phrase and the answer must stand together on one page, as each page is searched by
    // itself.
    return t.find(std::string("favourite creation of all is the ") + game::kBoxAnswer) != std::string::npos;
  }));
}

}  // namespace
