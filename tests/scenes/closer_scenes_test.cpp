// The scenes that close a run, opened by their hosts and played through the frame loop (the closers are
// the game's own, the talk's host a stand-in):
// each closer's pages and faces, the last ending's coda only for the fourth different closer, the
// fade-out on the closing page, the ultimate closer's unmasking and its count of the Dazuvodezo's kills,
// and the talk with Mirabey by guard, addon guards' own parts and their fallbacks.
#include <algorithm>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "dialogue/addons/import_media.h"
#include "ending_scene_record.h"
#include "foundation/animatronic_ids.h"
#include "foundation/game_manager.h"
#include "location_stand_ins.h"
#include "run/closer/closer_routes.h"
#include "run/closer/ending_corabel.h"
#include "run/closer/ending_pfg_grumwald.h"
#include "run/endings/mirabey_endscene.h"
#include "runtime/files.h"

namespace {

using endtest::asked;
using game::oEndingCorabel;
using game::oEndingPFGrumwald;
using game::oMirabeyEndscene;
using game::oTextBox;
using scenetest::SceneRig;

// The globals and asked() are the state these tests share. Watchers append lines to asked() while
// play() runs the box, and a test then compares the whole list with the expected one, so an extra,
// missing or reordered line fails it.
class Endings : public SceneRig {
 protected:
  void SetUp() override {
    // The base fixture is set up first. What follows resets state that outlives a single test:
    // lines left in asked() would break the list comparisons, and stored closer flags would change
    // which closer counts as the fourth.
    SceneRig::SetUp();
    asked().clear();
    global::Guard = 0;
    global::UnlockFlags.clear();
  }
  // Plays the box to its end, confirming each page once it is typed; each calls watch every frame.
  // Gives the texts of its pages and whether it ended.
  bool play(const std::function<void(oTextBox&)>& watch = nullptr, int frames = 20000) {
    // The watcher runs before the frame advances, so it sees the state the previous frame left.
    // The limit keeps a box that never closes from hanging the test.
    for (int f = 0; f < frames; ++f) {
      oTextBox* b = rt::instance_first<oTextBox>();
      if (!b) return true;
      if (watch) watch(*b);
      // Confirms go out on odd f only, so at least one plain frame lies between two of them. The
      // last page gets no confirm: the box has to close from there by itself.
      if (b->fully_typed() && !b->on_last_page() && f % 2) {
        confirm();
      } else {
        h.run(1);
      }
    }
    return false;
  }
  // The closer of a route, after the flags of that many other routes were stored.
  oTextBox* closer(int route, int others_seen) {
    global::Route = route;
    // Takes the lowest route numbers first and leaves out the one being opened. Route 1 with three
    // others stores the flags of 0, 2 and 3; route 0 with four stores 1 to 4. Flags are appended,
    // so a caller that opens several closers must clear UnlockFlags before each.
    for (int r = 0, n = 0; r < 5 && n < others_seen; ++r)
      if (r != route) global::UnlockFlags.push_back(game::closer_flag(r)), ++n;
    // The same host is created for each route, including 4, whose test then looks for an
    // oEndingCorabel actor. Route and flags have to be set before this line, because the box is
    // already there to be fetched when it returns.
    rt::instance_create_depth<oEndingPFGrumwald>(0, 0, 10);
    // Emptied after the creation, so the trace holds only sounds from the played pages on.
    rt::audio::clear_trace();
    return rt::instance_first<oTextBox>();
  }
  // Notes "page N: face E" when the actor bounced since the last call: a change of face sets its squash
  // to 1.1, a jump the spring alone never makes.
  template <class Actor>
  void watch_faces(const oTextBox& box) {
    auto* actor = rt::instance_first<Actor>();
    if (!actor) return;
    // A rise from 1 to 1.1 is noted, while the small upward steps of the spring stay below the
    // margin. The expression itself is not compared, so setting the same face again is noted too.
    // A new face set while the squash is still near 1.1 would be missed: from 1.098 the rise is
    // only 0.002.
    if (actor->Squeeze > last_squeeze_ + 0.0023)
      asked().push_back("page " + std::to_string(box.TextPage) + ": face " + std::to_string(actor->Expression));
    last_squeeze_ = actor->Squeeze;
  }
  // Carried from frame to frame, and so put back to 1 before each run; a value left by an earlier
  // actor would hide or fake the first bounce.
  double last_squeeze_ = 1;
  // Builds the lines watch_faces() would write. An entry of -1 gives no line but still uses up its
  // page number: first 1 with {-1, 2, 3} gives "page 2: face 2" and "page 3: face 3".
  static std::vector<std::string> faces_from(int first, const std::vector<int>& faces) {
    std::vector<std::string> out;
    for (size_t i = 0; i < faces.size(); ++i)
      if (faces[i] >= 0)
        out.push_back("page " + std::to_string(first + static_cast<int>(i)) + ": face " +
                      std::to_string(faces[i]));
    return out;
  }
};

TEST_F(Endings, EachCloserTurnsItsFacesPageByPageAndOnlyTheFourthGetsTheCoda) {
  // Nine further pages, of which the first turns no face. Routes 1, 2 and 3 append them to their
  // usual pages, so route 1 grows from 5 to 14. Route 0 does not follow that sum: with three
  // others seen it has a list of its own, 11 pages long.
  const std::vector<int> coda = {-1, 1, 3, 0, 2, 3, 2, 1, 0};
  struct Case {
    // The field seen counts the other routes already stored, so 3 makes this closer the fourth
    // different one. Both 2 and 4 must give the short form, which pins the coda to exactly that
    // count.
    int route, seen, pages;
    std::vector<int> faces;  // from page 1, -1 none (or a plain setting)
    int plain = -1;          // the face page 1 sets without a squash
  };
  auto with_coda = [&](std::vector<int> f) {
    f.insert(f.end(), coda.begin(), coda.end());
    return f;
  };
  for (const Case& c :
       {Case{0, 0, 5, {-1, 2, 3, 2, 0}}, Case{0, 3, 11, {-1, 1, -1, 0, 3, 0, 2, 3, 2, 1, 0}},
        Case{0, 4, 5, {-1, 2, 3, 2, 0}}, Case{1, 0, 5, {-1, 1, 2, 3, 0}},
        Case{1, 3, 14, with_coda({-1, 1, 2, 3, 0})}, Case{1, 4, 5, {-1, 1, 2, 3, 0}},
        Case{2, 3, 13, with_coda({-1, 3, 2, 0}), 2}, Case{2, 2, 4, {-1, 3, 2, 0}, 2},
        Case{3, 0, 6, {-1, 0, 1, 0, 2, 0}, 1}, Case{3, 3, 15, with_coda({-1, 0, 1, 0, 2, 0}), 1}}) {
    const std::string trace = "route " + std::to_string(c.route) + ", " + std::to_string(c.seen) + " seen";
    global::UnlockFlags.clear();
    asked().clear();
    oTextBox* b = closer(c.route, c.seen);
    ASSERT_NE(b, nullptr) << trace;
    // Two entries are not content: index 0 and the closing page. Content therefore runs from 1 to
    // c.pages, and the closing page is c.pages + 1, the number expected below for the fade and the
    // hum.
    EXPECT_EQ(b->TextPageNumber - 2, c.pages) << trace;
    EXPECT_EQ(b->depth, 9) << "one depth in front of the closer";
    for (int p = 1; p <= c.pages; ++p) EXPECT_EQ(b->CharacterSpeaking[static_cast<size_t>(p)], "") << trace;
    int plain_on_page1 = -1, faded_on = -1, hum_on = -1;
    last_squeeze_ = 1;
    const bool ended = play([&](oTextBox& box) {
      watch_faces<oEndingPFGrumwald>(box);
      auto* actor = rt::instance_first<oEndingPFGrumwald>();
      // Keeps the first value seen on page 1. A face set without a squash leaves no line in
      // asked(), so it has to be read from the actor directly.
      if (box.TextPage == 1 && plain_on_page1 < 0) plain_on_page1 = actor->Expression;
      // Only the first frame with Fadeout set is taken, since the timer is expected at its
      // starting value and a later look could find it changed.
      if (actor->Fadeout && faded_on < 0) {
        faded_on = box.TextPage;
        EXPECT_EQ(actor->Timer, 30) << trace;
      }
      const auto s = started();
      if (hum_on < 0 && std::find(s.begin(), s.end(), "sfxPowerOn") != s.end()) hum_on = box.TextPage;
    });
    ASSERT_TRUE(ended) << trace;
    EXPECT_EQ(asked(), faces_from(1, c.faces)) << trace;
    if (c.plain >= 0) {
      EXPECT_EQ(plain_on_page1, c.plain) << trace << ": set plainly, no squash";
    }
    EXPECT_EQ(faded_on, c.pages + 1) << trace << ": the closer fades on the closing page";
    EXPECT_EQ(hum_on, c.pages + 1) << trace;
    // The actor outlives its box here. Unless it is removed, the next case's instance_first could
    // pick the old one and read its faces and fade.
    rt::instance_destroy_all<oEndingPFGrumwald>();
    h.run(1);
  }
}

TEST_F(Endings, TheUltimateCloserUnmasksAndNamesTheDazuvodezosKillsOnlyAboveOne) {
  const size_t dazuvodezo = static_cast<size_t>(game::anim::Dazuvodezo);
  struct Case {
    int deaths, pages;
    std::vector<int> faces;
  };
  // The first kill adds a page with face 3 as page 7 and moves the later faces on by one. From 1
  // to 7 kills only the wording changes, not the number of pages.
  for (const Case& c : {Case{0, 14, {-1, -1, 1, -1, 1, 2, 1, 0, 3, 2, -1, 3, 0, 1}},
                        Case{1, 15, {-1, -1, 1, -1, 1, 2, 3, 1, 0, 3, 2, -1, 3, 0, 1}},
                        Case{7, 15, {-1, -1, 1, -1, 1, 2, 3, 1, 0, 3, 2, -1, 3, 0, 1}}}) {
    const std::string trace = std::to_string(c.deaths) + " kills";
    // Only this one entry differs from zero, so the extra page and the number can come from no
    // other count.
    global::DeathRecord.assign(70, 0);
    global::DeathRecord[dazuvodezo] = c.deaths;
    global::UnlockFlags.clear();
    asked().clear();
    oTextBox* b = closer(4, 3);  // the fourth different closer: still no coda
    ASSERT_EQ(b->TextPageNumber - 2, c.pages) << trace;
    EXPECT_EQ(b->Text[4], " ");
    EXPECT_EQ(b->Delay[4], 120);
    EXPECT_TRUE(b->Skip[4] && b->Hide[4]) << "the box is away while the mask flickers";
    std::string all;
    for (const std::string& t : b->Text) all += t + "|";
    // The digits are searched in the joined text of the whole box. With 0 or 1 kills that digit
    // may appear nowhere, and with 7 it must. Any other numeral added to these pages can therefore
    // upset the check.
    EXPECT_EQ(all.find(std::to_string(c.deaths)) != std::string::npos, c.deaths > 1) << trace << ": " << all;
    EXPECT_NE(b->Text[5].find("Jorvel"), std::string::npos) << "the guard is named as the mask comes off";
    EXPECT_NE(b->Text[static_cast<size_t>(c.pages - 1)].find("Jorvel"), std::string::npos);
    int flicker_on = -1, unmasked_on = -1, faded_on = -1;
    last_squeeze_ = 1;
    ASSERT_TRUE(play([&](oTextBox& box) {
      watch_faces<oEndingCorabel>(box);
      auto* actor = rt::instance_first<oEndingCorabel>();
      // The box may still be open for a frame in which the actor no longer exists, so its fields
      // are read only after this test.
      if (!actor) return;
      const auto s = started();
      if (actor->FadingIn && flicker_on < 0) {
        flicker_on = box.TextPage;
        EXPECT_NE(std::find(s.begin(), s.end(), "sfxPFGAppear"), s.end());
      }
      if (!actor->MaskOn && unmasked_on < 0) unmasked_on = box.TextPage;
      if (actor->Fadeout && faded_on < 0) faded_on = box.TextPage;
    })) << trace;
    EXPECT_EQ(asked(), faces_from(1, c.faces)) << trace;
    EXPECT_EQ(flicker_on, 4);
    EXPECT_EQ(unmasked_on, 5);
    EXPECT_EQ(faded_on, c.pages + 1);
    rt::instance_destroy_all<oEndingCorabel>();
    h.run(1);
  }
}

class Mirabey : public Endings {
 protected:
  // The talk from the room's host's frame 420, as built; the host is left in place.
  oTextBox* talk() {
    h.goto_room("MirabeyEnding");
    h.run(1);
    auto* host = rt::instance_first<oMirabeyEndscene>();
    EXPECT_NE(host, nullptr);
    // A fatal gtest assertion cannot be used in a function that returns a value, so the failure is
    // recorded above and a null is handed back for the caller to assert on.
    if (!host) return nullptr;
    for (int f = 0; f < 600 && !rt::instance_exists<oTextBox>(); ++f) h.run(1);
    EXPECT_EQ(host->Frame, 421) << "the box opens in the drawing of frame 420";
    return rt::instance_first<oTextBox>();
  }
  // Notes, before each frame of the talk, the host's picture changes and its end, "page N: what".
  void watch_host(const oTextBox& box) {
    auto* host = rt::instance_first<oMirabeyEndscene>();
    const std::string page = "page " + std::to_string(box.TextPage) + ": ";
    // Compared with the picture last noted, so a picture held over many frames gives one line. The
    // starting value is 0, and a host that begins with picture 0 gives none until it changes.
    if (host && host->CurMirabey != seen_picture_)
      asked().push_back(page + "mirabey " + std::to_string(host->CurMirabey));
    if (!host && host_seen_) asked().push_back(page + "host gone");
    // Remembering the absence makes "host gone" appear once instead of in each remaining frame.
    host_seen_ = host != nullptr;
    if (host) seen_picture_ = host->CurMirabey;
  }
  int seen_picture_ = 0;
  bool host_seen_ = true;
  static int count(const oTextBox& b, const std::string& speaker) {
    return static_cast<int>(std::count(b.CharacterSpeaking.begin(), b.CharacterSpeaking.end(), speaker));
  }
};

TEST_F(Mirabey, EachGuardAnswersInItsOwnPartAndTheTalkLeavesForTheArgument) {
  struct Case {
    int guard;
    const char* name;
    int guard_pages, mirabey_pages;
  };
  // The guard and Mirabey page counts cover only the part that differs between guards; the pages
  // before and after it are common to all four.
  for (const Case& c : {Case{0, "Jorvel", 24, 7}, Case{1, "Tavik", 16, 12}, Case{2, "Odalie", 12, 8},
                        Case{3, "Kasimo", 21, 8}}) {
    global::Guard = c.guard;
    // Set beforehand so that the check after the talk can show it was switched off.
    global::GrumwaldMode = true;
    asked().clear();
    oTextBox* b = talk();
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->TextBoxSprite, rt::sprite_find("sNOTHING"));
    const int pages = b->TextPageNumber - 2;
    // The shared opening ends with the guard's silence on page 23, the guard's own part begins on
    // 24, and three pages close the talk. Jorvel's comes to 23 + 24 + 7 + 3 = 57.
    EXPECT_EQ(pages, 23 + c.guard_pages + c.mirabey_pages + 3) << c.name;
    EXPECT_EQ(count(*b, c.name), c.guard_pages + 1) << c.name << ": the silence, then the guard's part";
    EXPECT_EQ(count(*b, "Mirabey"), 22 + c.mirabey_pages) << c.name;
    EXPECT_EQ(b->CharacterSpeaking[23], c.name);
    EXPECT_EQ(b->CharacterSpeaking[24], c.name) << "the part starts with the guard";
    EXPECT_EQ(b->Text[4], "...");
    EXPECT_EQ(b->Text[19], "...");
    // The first of the three closing pages. For Jorvel it is 55, followed by the blank page 56 and
    // the last content page 57.
    const size_t farewell = static_cast<size_t>(pages - 2);
    EXPECT_EQ(b->Delay[farewell], 60);
    EXPECT_EQ(b->Text[farewell + 1], " ");
    EXPECT_EQ(b->Delay[farewell + 1], 120);
    EXPECT_TRUE(b->Skip[farewell + 1] && b->Skip[farewell + 2]);
    EXPECT_EQ(b->Delay[farewell + 2], 60);
    int mode_on = -1, music_on = -1;
    bool ended_in_room = false;
    // The fixture's members live through the whole loop, so without this reset the second guard
    // would start with the first one's last picture and a host already noted as gone.
    seen_picture_ = 0;
    host_seen_ = true;
    play([&](oTextBox& box) {
      watch_host(box);
      auto* host = rt::instance_first<oMirabeyEndscene>();
      if (host && host->VisualMode == 1 && mode_on < 0) {
        mode_on = box.TextPage;
        EXPECT_EQ(host->CurMirabey, 0);
      }
      if (music_on < 0 && rt::audio_is_playing(rt::audio_get_index("mus_Mirabey"))) music_on = box.TextPage;
      ended_in_room = rt::World::get().room_change_pending();
    });
    EXPECT_EQ(asked(), (std::vector<std::string>{
                           "page 3: mirabey 1", "page 7: mirabey 0", "page 9: mirabey 1",
                           "page 13: mirabey 0", "page 16: mirabey 1", "page 20: mirabey 2",
                           "page 23: mirabey 0", "page 24: mirabey 1",
                           "page " + std::to_string(farewell) + ": host gone"}))
        << c.name;
    EXPECT_EQ(mode_on, 23);
    EXPECT_EQ(music_on, 24);
    EXPECT_FALSE(rt::audio_is_playing(rt::audio_get_index("mus_Mirabey"))) << "every sound stopped";
    EXPECT_FALSE(global::GrumwaldMode);
    // The room change has to be carried out by the frame loop before the room name can be read.
    h.run(2);
    EXPECT_EQ(rt::room_name(), "EndingArgumentScene") << c.name;
  }
}

// Opened by an addon guard's option in a plain room, the talk plays its pages but changes nothing.
TEST_F(Mirabey, OutsideItsRoomTheTalkStartsNoMusicAndLeavesTheRoomAndTheFlagAlone) {
  // Starts as true so that a talk which wrongly cleared it would be noticed; inside its own room
  // the same talk does clear it.
  global::GrumwaldMode = true;
  open_choice_of("MirabeyEndscene");
  confirm();
  EXPECT_TRUE(confirm_through(20000));
  EXPECT_TRUE(global::GrumwaldMode);
  EXPECT_EQ(rt::room_name(), testkit::plain_room());
  const std::vector<std::string> sounds = started();
  EXPECT_EQ(std::find(sounds.begin(), sounds.end(), "mus_Mirabey"), sounds.end());
  EXPECT_GE(debug_with("MirabeyEndscene\": not in MirabeyEnding"), 10);
}

TEST_F(Mirabey, AnAddonGuardGetsItsOwnScriptItsEndingTextOrTheFallbackBeforeMirabeysFourPages) {
  global::Guard = kAddonGuard;
  struct Case {
    const char* spoiler_props;  // nullptr: none
    const char* script;         // SPOILERS/dialogue/cutscene_Mirabey.txt, nullptr none
    const char* ending;         // SPOILERS/cutscenes/ending_dialogue.txt, nullptr none
    std::vector<std::pair<std::string, std::string>> part;  // speaker, text ("*" any text)
  };
  const std::vector<std::pair<std::string, std::string>> answer = {
      {"Mirabey", "..."}, {"Mirabey", "*"}, {"Mirabey", "*"}, {"Mirabey", "*"}};
  // Adds Mirabey's four pages to a part. Only the ending text and the substitute get them; a
  // guard's own script replaces her answer as well.
  auto then_answer = [&](std::vector<std::pair<std::string, std::string>> p) {
    p.insert(p.end(), answer.begin(), answer.end());
    return p;
  };
  // In order: an own script gives 23 + 2 + 3 pages; the property without a script gives an empty
  // part and ignores the ending text, 26 pages; a first-person ending text is spoken under the
  // nickname, 32 pages; one without that mark has no speaker; and with no files at all the
  // substitute's first line is used.
  for (const Case& c : {
           Case{R"({"new_mirabey_dialogue": true})",
                R"({"DIALOGUE": [["Mine.", "Ana"], ["Yours."]]})",
                nullptr,
                {{"Ana", "Mine."}, {"", "Yours."}}},
           Case{R"({"new_mirabey_dialogue": true})", nullptr, R"({"DIALOGUE": ["Unused."]})", {}},
           Case{nullptr, nullptr, R"({"DIALOGUE": ["I stayed.", "Until dawn."], "FIRST_PERSON": "TRUE"})",
                then_answer({{"Ana", "I stayed."}, {"Ana", "Until dawn."}})},
           Case{R"({"new_mirabey_dialogue": false})", nullptr, R"({"DIALOGUE": ["She left."]})",
                then_answer({{"", "She left."}})},
           Case{nullptr, nullptr, nullptr, then_answer({{"", game::substitute_dialogue().dialogue.front()}})},
       }) {
    // Each case writes only the files it names, so those of the case before have to go first or
    // they would be picked up.
    rt::remove_tree(dir + "/addons/Ana/SPOILERS");
    if (c.spoiler_props) addon_file("SPOILERS/spoiler_properties.txt", c.spoiler_props);
    if (c.script) addon_file("SPOILERS/dialogue/cutscene_Mirabey.txt", c.script);
    if (c.ending) addon_file("SPOILERS/cutscenes/ending_dialogue.txt", c.ending);
    oTextBox* b = talk();
    ASSERT_NE(b, nullptr);
    const int pages = b->TextPageNumber - 2;
    ASSERT_EQ(pages, 23 + static_cast<int>(c.part.size()) + 3) << (c.ending ? c.ending : "no ending text");
    EXPECT_EQ(b->CharacterSpeaking[23], "Ana") << "the guard's silence under its nickname";
    for (size_t i = 0; i < c.part.size(); ++i) {
      EXPECT_EQ(b->CharacterSpeaking[24 + i], c.part[i].first) << i;
      if (c.part[i].second != "*") {
        EXPECT_EQ(b->Text[24 + i], c.part[i].second) << i;
      }
    }
    // The talk is built but not played here. talk() stops waiting as soon as any text box exists,
    // so one left over could be taken for the next case's.
    rt::instance_destroy_all<oTextBox>();
    rt::instance_destroy_all<oMirabeyEndscene>();
    h.run(1);
  }
}

}  // namespace
