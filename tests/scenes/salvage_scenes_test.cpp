// The salvage scenes with a location laid out of stand-ins: each meeting's pages by guard, the quota
// page, the offers, the pay and record of a salvage in the frame of the choice, the scraps, and the
// guests' trophy.
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <set>

#include "foundation/animatronic_ids.h"
#include "foundation/game_manager.h"
#include "foundation/save_data.h"
#include "freeroam/dazuvodezo/dazuvodezo_prop.h"
#include "freeroam/figures/disappearing_figure.h"
#include "freeroam/location_globals.h"
#include "location_stand_ins.h"
#include "office/night/night_state.h"
#include "roster/descriptions.h"
#include "run/sheet/salvage_sheet.h"
#include "scenes/meeting_scenes.h"

namespace {

using game::oSalvageSheet;
using game::oTextBox;
using scenetest::LocationRig;
using game::oDazuvodezoProp;
using scenetest::oInteraction_Animatronic;
using game::oInteraction_Disappearing;

// These four, IDs 20, 33, 34 and 35 in the table below, differ from the other animatronics in
// three ways tested here: the offer takes three pages instead of one, its "Yes" leads to
// "Salvage_Yes_Special", and a met quota does not withdraw it.
bool is_scrap(int id) {
  return id == game::anim::Coilwick || id == game::anim::Sinnet || id == game::anim::MoltenTobbin ||
         id == game::anim::Junkabelle;
}

// The pages a meeting adds between the opening page and its offer.
int meeting_pages(const oTextBox& box, int id) {
  // The 2 stands for the opening and closing pages, the rest for the offer itself. Withered
  // Tobbin's box has 7 pages, so 7 - 2 - 1 = 4; Coilwick's has 5, so 5 - 2 - 3 = 0. The result has
  // no meaning for a regular animatronic once the quota is met, because its box then holds no
  // offer.
  return box.TextPageNumber - 2 - (is_scrap(id) ? 3 : 1);
}

// One expected meeting. The key is both the name of the scene to open and the display name stored
// in the descriptions, and the id is the index of that description.
struct MeetingCase {
  const char* key;
  int id;
  // Slots 0 to 3 are indexed directly by the guard's number; slot 4 is read by the addon guard's
  // test alone.
  int pages[5];  // guards 0 to 3, then an addon guard with no override of its own
};

// A new meeting needs a row here, since the row count is compared with the game's own list of
// meetings. The page counts differ within a row where guards have lines of different length:
// Pixbrat has 8 pages for the built-in guards and 5 for an addon guard, Quillon 13 or 12.
const MeetingCase kMeetings[] = {
    {"Withered Tobbin", 10, {4, 4, 4, 4, 4}},
    {"Withered Zibbet", 11, {6, 6, 6, 6, 6}},
    {"Withered Vimsy", 12, {4, 4, 4, 4, 4}},
    {"Withered Skarvo", 13, {5, 5, 5, 5, 5}},
    {"Golden Tobbin", 4, {2, 2, 2, 2, 2}},
    {"Endoskeleton", 5, {2, 2, 2, 2, 2}},
    {"Coilwick", 20, {0, 0, 0, 0, 0}},
    {"Toy Tobbin", 6, {7, 7, 7, 7, 7}},
    {"Toy Zibbet", 7, {6, 6, 6, 6, 6}},
    {"Toy Vimsy", 8, {5, 5, 5, 5, 5}},
    {"Skrindle", 9, {4, 4, 4, 4, 4}},
    {"JJ", 15, {5, 5, 5, 5, 5}},
    {"PLKMOIJNBU", 18, {3, 3, 3, 3, 3}},
    {"Sinnet", 33, {0, 0, 0, 0, 0}},
    {"Shadow Tobbin", 17, {2, 2, 2, 2, 2}},
    {"The Phantoms", 19, {6, 6, 6, 6, 6}},
    {"Pippit", 30, {6, 6, 6, 6, 6}},
    {"Rader Avo", 31, {7, 7, 7, 7, 7}},
    {"Mr. Gorrum", 32, {8, 8, 8, 8, 8}},
    {"Vexhop", 37, {3, 3, 3, 3, 3}},
    {"Junkabelle", 35, {6, 6, 6, 6, 6}},
    {"Mossby", 21, {6, 6, 6, 6, 6}},
    {"Nightmare Grumwald", 22, {7, 7, 7, 7, 7}},
    {"Nightmare BB", 23, {5, 5, 5, 5, 5}},
    {"Vespereen", 24, {6, 6, 6, 6, 6}},
    {"Gnarlfang", 36, {5, 5, 5, 5, 5}},
    {"Grislow", 38, {7, 7, 7, 7, 7}},
    {"Molten Tobbin", 34, {11, 11, 11, 11, 11}},
    {"Carnivelle", 26, {10, 10, 10, 10, 10}},
    {"Jollock Tobbin", 27, {12, 12, 12, 12, 12}},
    {"Jollock Skarvo", 28, {7, 7, 7, 7, 7}},
    {"Doravel", 29, {7, 7, 7, 7, 7}},
    {"Snerkle", 25, {5, 5, 5, 5, 5}},
    {"Hexlark", 39, {5, 5, 5, 5, 5}},
    {"Coffee", 40, {5, 5, 5, 5, 5}},
    {"Pixbrat", 41, {8, 8, 8, 8, 5}},
    {"Gnawley", 42, {8, 8, 8, 8, 8}},
    {"Rufflin", 43, {6, 6, 6, 6, 6}},
    {"Zidav", 44, {4, 4, 4, 4, 4}},
    {"Fizzlewick", 45, {6, 6, 6, 6, 7}},
    {"Quillon", 46, {13, 12, 12, 13, 12}},
};

class Salvage : public LocationRig {
 protected:
  // The rig is set up first so that the values below have the last word. An empty list against a
  // quota of 3 leaves room for regular offers; a test that takes more of them has to raise the
  // quota itself.
  void SetUp() override {
    LocationRig::SetUp();
    global::SalvagesCurrent.clear();
    global::SalvageQuota = 3;
    global::Night = 1;
    global::Guard = 0;
  }
  // The addon guard chosen, with those property files (none when empty).
  void addon_guard(const std::string& properties = "", const std::string& spoilers = "") {
    // The files are written before the guard is chosen and before a meeting is opened, because the
    // meeting's text is already filled in when open() returns.
    if (!properties.empty()) addon_file("properties.txt", properties);
    if (!spoilers.empty()) addon_file("SPOILERS/spoiler_properties.txt", spoilers);
    global::Guard = kAddonGuard;
  }

  // A point of the animatronic keyed by its name, the camera locked on it, and its meeting opened.
  oTextBox* meet(const std::string& key) {
    // The point is kept in a member so that a test can look at it after the salvage, when its text
    // has become "Destroy". Each call replaces it, so it refers to the latest meeting.
    point = rt::instance_create_depth<oInteraction_Animatronic>(200, 100, 0);
    point->Text = key;
    camera->LockOnTarget = point->id();
    return open(key);
  }
  // Reads through a meeting to its offer and takes the first choice ("Yes").
  void accept(oTextBox* box) {
    // The offer is the last page but one, the closing page being the last: Withered Zibbet's 9
    // pages are numbered 0 to 8 and the offer is page 7. The frame limit ends the loop if the box
    // stops moving on.
    for (int f = 0; f < 4000 && box->TextPage < box->TextPageNumber - 2; ++f) {
      h.run(1);
      // The page is looked at again because the frame just run may have brought the offer in; a
      // confirm there waits until the letters are typed.
      if (box->TextPage < box->TextPageNumber - 2 || box->fully_typed()) confirm();
    }
    while (!box->fully_typed()) h.run(1);
    // The cursor starts on the first option, so a plain confirm means "Yes". Refusing needs a tap
    // of Down first.
    confirm();
  }

  oInteraction_Animatronic* point = nullptr;
};

// The key is checked in both directions, from key to ID and from ID to display name. Renaming an
// animatronic in the descriptions without renaming its scene fails here.
TEST_F(Salvage, EachMeetingIsKeyedByItsDisplayNameAndOffersItsAnimatronic) {
  for (const MeetingCase& c : kMeetings) {
    SCOPED_TRACE(c.key);
    EXPECT_EQ(game::meeting_animatronic(c.key), c.id);
    EXPECT_EQ(global::Descriptions[static_cast<size_t>(c.id)][0], c.key);
  }
  // The loop proves that the rows are known to the game; the equal count then shows that the game
  // has no meeting the table leaves out.
  EXPECT_EQ(game::meeting_keys().size(), std::size(kMeetings));
}

// For each built-in guard every meeting is opened afresh, since the guard is read while the box is
// being filled.
TEST_F(Salvage, EachMeetingHasItsPagesForEveryGuardThenTheOffer) {
  for (int guard = 0; guard < 4; ++guard)
    for (const MeetingCase& c : kMeetings) {
      SCOPED_TRACE(std::string(c.key) + " for guard " + std::to_string(guard));
      global::Guard = guard;
      oTextBox* box = open(c.key);
      EXPECT_EQ(meeting_pages(*box, c.id), c.pages[guard]);
      // The box carries the ID from the meeting to the choice's scene, which has no other word of
      // which animatronic was accepted.
      EXPECT_EQ(box->SalvageID, c.id);
      ASSERT_EQ(box->TextOptionNumber, 2);
      EXPECT_EQ(box->TextOptionLink[0], is_scrap(c.id) ? "Salvage_Yes_Special" : "Salvage_Yes");
      EXPECT_EQ(box->TextOptionLink[1], "Salvage_No");
      // Page 0 is the opening page, so the meeting's own pages run from 1 to the expected count.
      // For a count of 0 the loop does nothing.
      for (int p = 1; p <= c.pages[guard]; ++p) EXPECT_FALSE(box->Text[static_cast<size_t>(p)].empty()) << p;
      rt::instance_destroy(box);
    }
}

// With no property files written, each guard-dependent line falls back to its default, so the
// counts come from slot 4: Fizzlewick has 7 pages here against 6 for the built-in guards.
TEST_F(Salvage, AnAddonGuardGetsTheDefaultsOfTheOverridesItLacks) {
  addon_guard();
  for (const MeetingCase& c : kMeetings) {
    SCOPED_TRACE(c.key);
    oTextBox* box = open(c.key);
    EXPECT_EQ(meeting_pages(*box, c.id), c.pages[4]);
    rt::instance_destroy(box);
  }
}

TEST_F(Salvage, WitheredZibbetCallsEachGuardByItsWord) {
  std::vector<std::string> words;
  for (int guard = 0; guard < 4; ++guard) {
    global::Guard = guard;
    oTextBox* box = open("Withered Zibbet");
    words.push_back(box->Text[2]);
    // A placeholder still in the text would mean that the word was never put in.
    EXPECT_EQ(box->Text[2].find("{guard_word}"), std::string::npos);
    rt::instance_destroy(box);
  }
  // A set drops equal strings, so four entries left prove that the four pages differ from one
  // another.
  EXPECT_EQ(std::set<std::string>(words.begin(), words.end()).size(), 4u) << "one word per built-in guard";
  addon_guard();
  oTextBox* box = open("Withered Zibbet");
  EXPECT_NE(box->Text[2].find("gordo"), std::string::npos) << box->Text[2];
  rt::instance_destroy(box);
  // The same guard now has a word of its own. The meeting is opened again because a box that is
  // already filled keeps its old text.
  addon_guard(R"({"withered_zibbet": "amiga"})");
  box = open("Withered Zibbet");
  EXPECT_NE(box->Text[2].find("amiga"), std::string::npos) << box->Text[2];
}

TEST_F(Salvage, TheLettersOfTheMeetingsShakeAndSpinWhereTheyShould) {
  struct Range {
    const char* key;
    // Letters are counted from 0 and both ends belong to the range, so 0 to 4 covers five letters.
    int page, first, last;  // last -1: to the end of the page
    const char* effect;
  };
  // The effect column decides what is expected; in spite of the table's name, the three Rader Avo
  // rows spin.
  const Range shaking[] = {
      {"The Phantoms", 1, 0, -1, "Shake"},  {"The Phantoms", 2, 0, -1, "Shake"},
      {"The Phantoms", 3, 62, 70, "Shake"}, {"The Phantoms", 6, 15, 21, "Shake"},
      {"The Phantoms", 6, 82, -1, "Shake"}, {"Nightmare BB", 1, 0, 4, "Shake"},
      {"Grislow", 1, 24, 29, "Shake"},      {"Grislow", 3, 74, 81, "Shake"},
      {"Hexlark", 5, 142, 200, "Shake"},    {"Rader Avo", 4, 0, -1, "Spin"},
      {"Rader Avo", 5, 0, -1, "Spin"},      {"Rader Avo", 6, 0, -1, "Spin"},
  };
  for (const Range& r : shaking) {
    SCOPED_TRACE(std::string(r.key) + " page " + std::to_string(r.page));
    oTextBox* box = open(r.key);
    const auto& effect = box->Styles[static_cast<size_t>(r.page)].effect;
    const int last = r.last < 0 ? static_cast<int>(effect.size()) - 1 : r.last;
    // A fixed range must fit the page, or the letter loop would end early and pass without testing
    // its tail. Hexlark's 142 to 200 needs at least 201 letters.
    ASSERT_GT(static_cast<int>(effect.size()), last);
    // Letters outside the range are checked as well, so an effect that spills over by one letter
    // fails.
    for (int l = 0; l < static_cast<int>(effect.size()); ++l) {
      const bool in = l >= r.first && l <= last;
      if (in) {
        EXPECT_EQ(effect[static_cast<size_t>(l)], r.effect) << "letter " << l;
      }
      // The Phantoms' sixth page shakes two ranges; only letters outside both are still.
      if (!in && !(r.page == 6 && std::string(r.key) == "The Phantoms")) {
        EXPECT_EQ(effect[static_cast<size_t>(l)], "") << "letter " << l;
      }
    }
    rt::instance_destroy(box);
  }
  oTextBox* box = open("The Phantoms");
  for (int p = 1; p <= 6; ++p) EXPECT_EQ(box->CharacterSpeaking[static_cast<size_t>(p)], "Phantom BB");
}

TEST_F(Salvage, RaderAvosSongFadesTheLocationMusicAndForcesBreaks) {
  // The scene fades whatever sound this global refers to, so one has to be playing before the
  // meeting opens.
  global::Music = rt::audio_play_sound(rt::audio_get_index("musMinigameC"), 10, true, 1);
  oTextBox* box = open("Rader Avo");
  for (int p = 4; p <= 6; ++p) EXPECT_NE(box->Text[static_cast<size_t>(p)].find("»"), std::string::npos) << p;
  // Confirms are given on typed pages only, which stops the walk on the wanted page instead of
  // running past it.
  auto reach_page = [&](int page) {
    while (box->TextPage < page) {
      h.run(1);
      if (box->fully_typed()) confirm();
    }
  };
  reach_page(3);
  // One second is 60 frames, and one more lets the fade reach its end value before the gain is
  // read.
  h.run(61);
  EXPECT_NEAR(rt::audio_sound_get_gain(global::Music), 0, 1e-6) << "faded out over a second";
  EXPECT_FALSE(rt::audio_is_playing(rt::audio_get_index("musMusicMan")));
  reach_page(4);
  EXPECT_TRUE(rt::audio_is_playing(rt::audio_get_index("musMusicMan"))) << "the song starts on page 4";
  reach_page(7);
  EXPECT_FALSE(rt::audio_is_playing(rt::audio_get_index("musMusicMan"))) << "and stops on page 7";
  h.run(61);
  EXPECT_NEAR(rt::audio_sound_get_gain(global::Music), 0.5, 1e-6) << "the location's music comes back";
  // The global outlives the test, so the handle is dropped here and later tests do not find this
  // sound in it.
  global::Music = -1;
}

TEST_F(Salvage, MoltenTobbinSpeaksInItsFourVoices) {
  oTextBox* box = open("Molten Tobbin");
  // Ten marks for eleven pages, as page 2 belongs to the guard and is passed over: the second mark
  // is that of page 3.
  const std::vector<std::string> marks = {"Ⅲ", "Ⅰ", "Ⅰ", "Ⅰ", "Ⅳ", "Ⅲ", "Ⅰ", "Ⅳ", "Ⅳ", "Ⅰ"};
  std::vector<std::string> seen;
  for (int p = 1; p <= 11; ++p) {
    const std::string& text = box->Text[static_cast<size_t>(p)];
    if (box->CharacterSpeaking[static_cast<size_t>(p)] != "Molten Tobbin") {
      EXPECT_EQ(p, 2) << "only the guard's reaction is someone else's";
      EXPECT_EQ(box->CharacterSpeaking[2], "Jorvel");
      continue;
    }
    // The mark is whatever stands before the first space of the page.
    seen.push_back(text.substr(0, text.find(' ')));
  }
  EXPECT_EQ(seen, marks);
}

TEST_F(Salvage, TheGuardsInterruptionsMoveOnByThemselves) {
  struct Case {
    const char* key;
    int page;
    bool addon_skips;
  };
  // Both interruptions skip for guard 1, but their defaults differ: Pippit's narration still moves
  // on by itself and Carnivelle's waits for the player.
  for (const Case& c : {Case{"Pippit", 3, true}, Case{"Carnivelle", 5, false}}) {
    SCOPED_TRACE(c.key);
    global::Guard = 1;
    oTextBox* box = open(c.key);
    EXPECT_TRUE(box->Skip[static_cast<size_t>(c.page)]);
    EXPECT_EQ(box->CharacterSpeaking[static_cast<size_t>(c.page)], "Tavik");
    // Exactly one page may move on by itself; a second one would carry the player past a line
    // meant to be read.
    EXPECT_EQ(std::count(box->Skip.begin(), box->Skip.end(), true), 1);
    rt::instance_destroy(box);
  }
  addon_guard();
  for (const Case& c : {Case{"Pippit", 3, true}, Case{"Carnivelle", 5, false}}) {
    SCOPED_TRACE(std::string(c.key) + " for an addon guard");
    oTextBox* box = open(c.key);
    EXPECT_EQ(box->Skip[static_cast<size_t>(c.page)], c.addon_skips);
    EXPECT_EQ(box->CharacterSpeaking[static_cast<size_t>(c.page)], "") << "the default is narration";
  }
}

TEST_F(Salvage, AnAddonGuardsOverrideScriptSpeaksInTheMeeting) {
  // Each entry is a line and its speaker. The default gives Quillon 12 pages; this script of two
  // lines takes pages 3 and 4 and brings the count to 13.
  addon_guard("", R"({"quillon": [["First of two.", "Ana"], ["Second of two.", "Ana"]]})");
  oTextBox* box = open("Quillon");
  EXPECT_EQ(meeting_pages(*box, 46), 13);
  EXPECT_EQ(box->Text[3], "First of two.");
  EXPECT_EQ(box->CharacterSpeaking[4], "Ana");
}

TEST_F(Salvage, WithTheQuotaMetRegularAnimatronicsOnlySaySoWhileScrapsAreStillOffered) {
  // Three salvages against the quota of 3 set up by the fixture, so the quota is just reached.
  global::SalvagesCurrent = {10, 11, 12};
  for (const MeetingCase& c : kMeetings) {
    SCOPED_TRACE(c.key);
    oTextBox* box = open(c.key);
    if (is_scrap(c.id)) {
      EXPECT_EQ(box->TextOptionNumber, 2);
      EXPECT_EQ(box->TextOptionLink[0], "Salvage_Yes_Special");
    } else {
      // The opening page, the one line about the quota and the closing page.
      EXPECT_EQ(box->TextPageNumber, 3) << "one page";
      EXPECT_EQ(box->TextOptionNumber, 0);
      EXPECT_EQ(box->CharacterSpeaking[1], "");
      EXPECT_FALSE(box->Function[1]) << "no voice line";
    }
    rt::instance_destroy(box);
  }
}

TEST_F(Salvage, ASalvageIsPaidAndRecordedInTheFrameOfTheChoiceAndItsSheetFollows) {
  // Earnings and the record are compared as differences, so the test does not depend on what they
  // held before.
  const double earnings = global::RunEarnings, total = global::RunEarningsTotal;
  const int record = global::SalvageRecord[11];
  oTextBox* box = meet("Withered Zibbet");
  accept(box);
  EXPECT_NEAR(global::RunEarnings - earnings, 14.00, 1e-9);
  EXPECT_NEAR(global::RunEarningsTotal - total, 14.00, 1e-9);
  EXPECT_EQ(global::SalvagesCurrent, std::vector<int>{11});
  EXPECT_EQ(std::count(global::AllTimeSalvages.begin(), global::AllTimeSalvages.end(), 11), 1);
  EXPECT_EQ(global::SalvageRecord[11], record + 1);
  EXPECT_EQ(point->Text, "Destroy");
  std::vector<oSalvageSheet*> sheets = rt::instances_of<oSalvageSheet>();
  // The old sheet is only marked in this frame and still exists beside the new one, hence two.
  ASSERT_EQ(sheets.size(), 2u);
  EXPECT_TRUE(sheets[0]->Delete) << "the offer's sheet goes";
  EXPECT_FALSE(sheets[1]->Delete);
  EXPECT_EQ(sheets[1]->PageMode, 1);
  EXPECT_EQ(sheets[1]->ID, 11);
  EXPECT_EQ(sheets[1]->x, 160);
  EXPECT_EQ(started().back(), "sfxTallyTotal");
  EXPECT_GT(box->current_delay(), 58) << "the sheet keeps out of view for a second";
  // 60 frames outlast the 59 that remain of the wait after the frame of the choice.
  h.run(60);
  EXPECT_LE(box->current_delay(), 0);
}

TEST_F(Salvage, ASecondSalvageOfOneAnimatronicIsRecordedTwiceButListedOnce) {
  const int record = global::SalvageRecord[10];
  // ID 10 is in the list from the start, so two more salvages must leave its count at 1 while the
  // record rises by 2.
  global::AllTimeSalvages = {0, 1, 2, 3, 16, 10};  // met in an earlier location already
  accept(meet("Withered Tobbin"));
  accept(meet("Withered Tobbin"));
  EXPECT_EQ(global::SalvageRecord[10], record + 2);
  EXPECT_EQ(global::SalvagesCurrent, std::vector<int>{10});
  EXPECT_EQ(std::count(global::AllTimeSalvages.begin(), global::AllTimeSalvages.end(), 10), 1);
}

TEST_F(Salvage, QuillonCostsTheRunADollar) {
  const double earnings = global::RunEarnings;
  accept(meet("Quillon"));
  EXPECT_NEAR(global::RunEarnings - earnings, -1.00, 1e-9);
}

TEST_F(Salvage, OnlyGuestsEarnTheBackdoorTrophyAndOnlyOnce) {
  // Enough room for all the salvages below; with the quota met, the later guests would make no
  // offer to accept.
  global::SalvageQuota = 20;
  accept(meet("Hexlark"));
  EXPECT_FALSE(global::UnlockedTrophies[13]) << "ID 39 is no guest";
  for (const char* guest : {"Coffee", "Zidav"}) {
    // The trophy is taken back before each guest, so that each has to earn it without help from
    // the one before.
    global::TrophyQueue.clear();
    global::UnlockedTrophies[13] = false;
    accept(meet(guest));
    EXPECT_TRUE(global::UnlockedTrophies[13]) << guest;
    EXPECT_EQ(global::TrophyQueue.size(), 1u) << guest;
  }
  // The trophy from Zidav is left in place this time, and the queue keeps its single entry.
  accept(meet("Gnawley"));
  EXPECT_EQ(global::TrophyQueue.size(), 1u) << "no second toast";
}

TEST_F(Salvage, TheFirstSalvageTeachesThePauseMenuOnlyOnNightOneToANewPlayer) {
  struct Case {
    const char* what;
    int night;
    bool finished_a_run;
    std::vector<int> before;
    int quota, pages;
  };
  const Case cases[] = {
      {"first salvage, new player", 1, false, {}, 3, 2},
      {"first salvage, quota reached", 1, false, {}, 1, 2},
      {"a player who finished a run", 1, true, {}, 3, 1},
      {"night 2", 2, false, {}, 3, 1},
      {"second salvage", 1, false, {12}, 3, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    global::Night = c.night;
    // This unlock is what tells a player who has finished a run from a new one.
    global::UnlockedAnimatronics[game::anim::ZeduzAdis] = c.finished_a_run;
    global::SalvagesCurrent = c.before;
    global::SalvageQuota = c.quota;
    // The scene is opened directly, without a meeting, so the sheet and the box's ID that a
    // meeting would supply are made by hand.
    rt::instance_create_depth<oSalvageSheet>(320, 360, 256);
    oTextBox* box = open_choice_of("Salvage_Yes");
    box->SalvageID = 13;
    confirm();
    // The opening, hidden and closing pages are taken off: a box of 5 pages leaves 2, the second
    // of them the lesson.
    EXPECT_EQ(box->TextPageNumber - 3, c.pages) << "between the hidden page and the closing page";
    EXPECT_TRUE(box->Hide[1]);
    EXPECT_EQ(box->Delay[1], 59) << "a second's wait, its first frame counted in the frame of the choice";
    rt::instance_destroy(box);
  }
}

TEST_F(Salvage, AScrapRaisesTheQuotaMarksTheLocationAndWakesTheGhostsOnceTheRouteIsOpen) {
  global::Night = 2;
  // These four trophies together open the ultimate route, which the ghost's appearance depends on.
  for (int t : {15, 29, 30, 31}) global::UnlockedTrophies[static_cast<size_t>(t)] = true;
  auto* ghost = rt::instance_create_depth<oInteraction_Disappearing>(1000, 1000, 0);  // far from the guard
  const double earnings = global::RunEarnings;
  oTextBox* box = meet("Sinnet");
  accept(box);
  // The quota goes from 3 to 4 as the scrap joins the list, so the scrap does not use up a regular
  // salvage's place.
  EXPECT_EQ(global::SalvageQuota, 4);
  // On night 2 slot 1 is marked, and slot 0 has to stay clear.
  EXPECT_TRUE(global::SalvagedScraps[1]);
  EXPECT_FALSE(global::SalvagedScraps[0]);
  EXPECT_EQ(global::SalvagesCurrent, std::vector<int>{33});
  EXPECT_TRUE(ghost->CanAppear);
  EXPECT_NE(global::RunEarnings, earnings);
  EXPECT_EQ(point->Text, "Destroy");
}

TEST_F(Salvage, SayingNoPutsTheSheetAway) {
  oTextBox* box = meet("Endoskeleton");
  for (int f = 0; f < 2000 && box->TextPage < box->TextPageNumber - 2; ++f) {
    h.run(1);
    if (box->fully_typed()) confirm();
  }
  while (!box->fully_typed()) h.run(1);
  h.tap(game::input_binding(game::slot::Down));
  h.run(1);
  confirm();
  // One sheet, already marked to go: a refusal brings no result sheet after it.
  ASSERT_EQ(rt::instances_of<oSalvageSheet>().size(), 1u);
  EXPECT_TRUE(rt::instance_first<oSalvageSheet>()->Delete);
  EXPECT_TRUE(global::SalvagesCurrent.empty());
  // It sinks out of view and is gone; the next offer brings a fresh one up.
  const rt::InstanceId old = rt::instance_first<oSalvageSheet>()->id();
  EXPECT_TRUE(h.run_until([] { return !rt::instance_exists<oSalvageSheet>(); }, 60));
  rt::instance_destroy_all<oTextBox>();
  box = meet("Endoskeleton");
  ASSERT_TRUE(h.run_until(
      [&] {
        // The confirm comes before the check, so the walk ends in the frame in which the new sheet
        // exists.
        if (box->fully_typed()) confirm();
        return rt::instance_exists<oSalvageSheet>();
      },
      2000));
  oSalvageSheet* fresh = rt::instance_first<oSalvageSheet>();
  EXPECT_NE(fresh->id(), old);
  EXPECT_FALSE(fresh->Delete);
  EXPECT_EQ(fresh->ID, game::anim::Endoskeleton);
  h.run(10);
  // y grows downwards, so a value under 180 puts the sheet in the upper half of the screen after
  // 10 frames.
  EXPECT_LT(fresh->y, 360 / 2) << "rising";
}

}  // namespace
