// The failed route's conversation: its pages by guard, night and the side of the ultimate route kept,
// the visitor who comes for that side (and nobody when a plain route is lost), addon guards who never
// speak, and its three ends on night 5. Played through the after-night host in its room, and once
// through the game binary as a player confirming every page.
#include <algorithm>
#include <fstream>
#include <map>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "dialogue/talk/talksprite.h"
#include "foundation/run_ids.h"
#include "freeroam/wipe/transition_minigame.h"
#include "game_binary.h"
#include "location_stand_ins.h"
#include "run/upgrade_ids.h"
#include "runtime/gfx/sprite_registry.h"
#include "scenes/game_text_midnight.h"
#include "scenes/scene_conventions.h"

namespace {

using game::oTalksprite;
using game::oTextBox;
using game::oTransitionMinigame;
using scenetest::SceneRig;

// The mask and scrap of locations 1 to 4 as the night finds them.
struct Salvaged {
  int night;
  std::vector<bool> masks, scraps;
  bool files = false;
  void apply() const {
    global::Night = game::NightValue{night};
    global::SalvagedMasks = masks;
    global::SalvagedScraps = scraps;
    global::SalvagedMasks.resize(4, false);
    global::SalvagedScraps.resize(4, false);
    global::Upgrades.clear();
    if (files) global::Upgrades.push_back(static_cast<int>(game::Upgrade::TillwicksFiles));
    global::Route = 0;
  }
};

// Night 4 after the ultimate route's masks of locations 1 and 2 and scraps of 1 to 3: the scrap kept.
const Salvaged kEvilKeptNight4{4, {true, true, false}, {true, true, true}};

// The last line of the binary's output that is a JSON object: its dump.
nlohmann::json dump_of(const std::string& out) {
  size_t end = out.size();
  while (end > 0) {
    const size_t start = out.rfind('\n', end - 1);
    const size_t from = start == std::string::npos ? 0 : start + 1;
    if (out.compare(from, 2, "{\"") == 0)
      return nlohmann::json::parse(out.substr(from, end - from), nullptr, false);
    if (start == std::string::npos) break;
    end = start;
  }
  return nlohmann::json();
}

class Failed : public SceneRig {
 protected:
  oTextBox* built(int guard, const Salvaged& s) {
    global::Guard = guard;
    s.apply();
    rt::instance_destroy_all<oTextBox>();
    auto* b = rt::instance_create_depth<oTextBox>(0, 0, 0);
    game::game_text_midnight(*b, "Midnight_Failed");
    return b;
  }
  static int pages(const oTextBox& b) { return b.TextPageNumber - 2; }
  static std::set<std::string> speakers(const oTextBox& b) {
    return {b.CharacterSpeaking.begin() + 1, b.CharacterSpeaking.end() - 1};
  }
  // The page that hangs up: the phone's third 120-frame hold, after the ring and the pickup.
  static int hang_up(const oTextBox& b) {
    int holds = 0;
    for (int p = 1; p <= pages(b); ++p)
      if (b.Delay[static_cast<size_t>(p)] == 120 && ++holds == 3) return p;
    return 0;
  }
};

TEST_F(Failed, ItsPagesFollowTheGuardTheNightAndTheSideKept) {
  struct Case {
    int guard;
    Salvaged run;
    int pages;
    const char* visitor;  // the first speaker after the hang-up, "" none
  };
  for (const Case& c : {
           // The good route lost on night 3: nobody comes. 17 and two closing lines.
           Case{0, {3, {true}, {}}, 19, ""},
           // The evil route lost on night 3: nobody comes either.
           Case{2, {3, {}, {true}}, 18, ""},
           Case{kAddonGuard, {3, {true}, {}}, 11, ""},
           // The ultimate route, its mask kept on night 3: Brevin's nine pages.
           Case{0, {3, {true, true}, {true}}, 28, "Hooded Man"},
           Case{1, kEvilKeptNight4, 25, "White Rabbit"},
           Case{3, {4, {true, true, true}, {true, true}}, 18 + 8 + 2, "Hooded Man"},
           Case{kAddonGuard, kEvilKeptNight4, 9 + 8 + 2, "White Rabbit"},
           // The ultimate route lost whole on night 4: one page more in the call, nobody comes.
           Case{1, {4, {true, true}, {true, true}}, 17 + 1, ""},
           Case{3, {4, {true, true}, {true, true}}, 19 + 2, ""},
           // Night 5, the scrap kept, no files: Marrit's six, two lines, then the next location.
           Case{2, {5, {true, true, true}, {true, true, true, true}}, 16 + 6 + 2, "White Rabbit"},
           // Night 5 with the mask kept and the files: Brevin's nine, two lines, the choice call.
           Case{3, {5, {true, true, true, true}, {true, true, true}, true}, 44, "Hooded Man"},
           // Night 5, all lost, no files: the addon guard's shortest.
           Case{kAddonGuard, {5, {true, true, true}, {true, true, true}}, 12, ""},
           Case{3, {5, {true, true, true}, {true, true, true}}, 19 + 3, ""},
           Case{kAddonGuard, {5, {true, true, true}, {true, true, true}, true}, 12 + 18, ""},
       }) {
    oTextBox* b = built(c.guard, c.run);
    const std::string trace = "guard " + std::to_string(c.guard) + ", night " + std::to_string(c.run.night);
    EXPECT_EQ(pages(*b), c.pages) << trace;
    const int up = hang_up(*b);
    ASSERT_GT(up, 3) << trace;
    EXPECT_EQ(b->CharacterSpeaking[static_cast<size_t>(up) + 1] == "White Rabbit" ||
                      b->CharacterSpeaking[static_cast<size_t>(up) + 1] == "Hooded Man"
                  ? b->CharacterSpeaking[static_cast<size_t>(up) + 1]
                  : std::string(),
              c.visitor)
        << trace;
    if (*c.visitor) {
      EXPECT_EQ(b->CharacterSpeaking[static_cast<size_t>(up)], "")
          << trace << ": the visit starts in narration";
    }
    const std::set<std::string> who = speakers(*b);
    if (c.guard == kAddonGuard) {
      EXPECT_EQ(who.count("Ana"), 0u) << trace << ": an addon guard never speaks";
      EXPECT_EQ(b->Delay[1], 120) << trace << ": no opening, the ring comes first";
    } else {
      EXPECT_EQ(who.count(game::guard_speaker()), 1u) << trace;
    }
    EXPECT_EQ(who.count("Marrit") + who.count("White Rabbit") > 0, std::string(c.visitor) == "White Rabbit")
        << trace;
    EXPECT_EQ(who.count("Brevin") + who.count("Hooded Man") > 0, std::string(c.visitor) == "Hooded Man")
        << trace;
  }
}

TEST_F(Failed, TheMonologueIsCutOffByTheRingAndTheCallsTextsFollowTheLostRoute) {
  struct Case {
    int guard, opening;
  };
  for (const Case& c : {Case{0, 3}, Case{1, 2}, Case{2, 2}, Case{3, 5}}) {
    oTextBox* b = built(c.guard, {3, {true}, {}});
    for (int p = 1; p <= c.opening; ++p)
      EXPECT_EQ(b->Skip[static_cast<size_t>(p)], p == c.opening) << "guard " << c.guard << " page " << p;
    EXPECT_EQ(b->Delay[static_cast<size_t>(c.opening + 1)], 120) << "the ring";
    EXPECT_EQ(b->CharacterSpeaking[static_cast<size_t>(c.opening + 2)], "The Boss") << "the pickup";
  }
  // One page of the guard's excuse says which route was lost; the music page says which night it is.
  const std::vector<std::string> good_lost = built(0, {3, {true}, {}})->Text;
  const std::vector<std::string> evil_lost = built(0, {3, {}, {true}})->Text;
  const std::vector<std::string> night5 = built(0, {5, {true, true, true}, {}})->Text;
  ASSERT_EQ(good_lost.size(), evil_lost.size());
  int differ = 0;
  for (size_t p = 1; p + 1 < good_lost.size(); ++p) differ += good_lost[p] != evil_lost[p];
  EXPECT_EQ(differ, 1);
  EXPECT_NE(good_lost[6], night5[6]) << "the music page";
}

// The night-5 ends: with the files, the boss's call (offering the side kept, or the money route);
// without, the credits when nothing is current, else the fifth location.
TEST_F(Failed, OnNightFiveItEndsInTheCallTheCreditsOrTheLastLocation) {
  struct Case {
    Salvaged run;
    std::vector<std::string> options;
    const char* room;  // where the closing page wipes to, "" none
    int route;
    bool silenced;
  };
  const std::vector<bool> three = {true, true, true}, four = {true, true, true, true};
  for (const Case& c : {
           Case{{5, three, three}, {}, "Credits", 0, true},
           Case{{5, three, three, true}, {}, "MinigameStartup", 1, false},
           Case{{5, three, four, true}, {"Help the Boss", "Help the Rabbit"}, "", 0, false},
           Case{{5, four, three, true}, {"Help the Boss", "Help Brevin"}, "", 0, false},
           Case{{5, four, three}, {}, "MinigameStartup", 0, false},
           Case{{4, three, {true, true}}, {}, "MinigameStartup", 0, false},
       }) {
    oTextBox* b = built(1, c.run);
    const std::string trace = "night " + std::to_string(c.run.night) + (c.run.files ? " with the files" : "");
    EXPECT_EQ(b->TextOption, c.options) << trace;
    const size_t closing = static_cast<size_t>(b->TextPageNumber - 1);
    rt::SoundId music = rt::audio_get_index("musMidnight_Marrit");
    rt::audio_play_sound(music, 10, true);
    for (size_t p = 1; p < closing; ++p)
      if (b->Function[p]) b->Function[p](*b);
    EXPECT_EQ(global::Route, 0) << trace << ": nothing is fixed before the closing page";
    rt::audio_play_sound(music, 10, true);
    if (b->Function[closing]) b->Function[closing](*b);
    EXPECT_EQ(global::Route, c.route) << trace;
    auto* wipe = rt::instance_first<oTransitionMinigame>();
    EXPECT_EQ(wipe ? wipe->Destination : "", c.room) << trace;
    EXPECT_EQ(!rt::audio_is_playing(music), c.silenced) << trace;
    rt::instance_destroy_all<oTransitionMinigame>();
    rt::instance_destroy_all<oTalksprite>();
    rt::audio_stop_all();
    h.run(1);
  }
}

// Through the after-night host: the rabbit comes on the page after the hang-up, hops at each line,
// is gone after her exit, and confirming every page leads to the location intro with no route.
TEST_F(Failed, MarritsVisitComesAfterTheHangUpAndTheRunGoesOnToTheNextLocation) {
  global::Guard = 1;
  kEvilKeptNight4.apply();
  h.goto_room("MidnightCutscnes");
  for (int f = 0; f < 400 && !rt::instance_exists<oTextBox>(); ++f) h.run(1);
  oTextBox* b = rt::instance_first<oTextBox>();
  ASSERT_NE(b, nullptr);
  const int total = pages(*b);
  ASSERT_EQ(total, 25);
  const int up = hang_up(*b);
  std::map<int, int> actors;  // page: the most actors seen on it
  std::vector<int> faces;
  int strip_ok = 0;
  for (int f = 0; f < 20000 && rt::instance_exists<oTextBox>(); ++f) {
    const int page = b->TextPage;
    const int n = rt::instance_number<oTalksprite>();
    actors[page] = std::max(actors[page], n);
    if (auto* a = rt::instance_first<oTalksprite>()) {
      if (faces.empty() || faces.back() != a->Image) faces.push_back(a->Image);
      strip_ok += a->sprite_index == rt::sprite_find("sTalksprites_Marrit");
    }
    if (b->fully_typed() && !b->on_last_page() && f % 2)
      confirm();
    else
      h.run(1);
  }
  for (int p = 1; p <= up; ++p) EXPECT_EQ(actors[p], 0) << "page " << p;
  EXPECT_EQ(actors[up + 1], 1) << "she comes on the page after the hang-up";
  EXPECT_GT(strip_ok, 0);
  EXPECT_EQ(faces.size(), 6u) << "her first face and a change at each of her five lines";
  EXPECT_EQ(faces.front(), 1);
  EXPECT_EQ(actors[total], 0) << "gone by the last closing line";
  for (int f = 0; f < 400 && rt::room_name() == "MidnightCutscnes"; ++f) h.run(1);
  EXPECT_EQ(rt::room_name(), "MinigameStartup");
  EXPECT_EQ(global::Route, 0);
}

TEST_F(Failed, TheGameBinaryConfirmedThroughEveryPageReachesTheLocationIntroWithNoRoute) {
  const std::string input = dir + "/confirms.txt";
  {
    std::ofstream in(input);
    for (int f = 200; f < 5000; f += 2) in << f << " tap Space\n";
  }
  const std::string run = "--headless --save-dir " + dir +
                          " --room MidnightCutscnes --set Night=4 --set Guard=1 " +
                          "--set 'SalvagedMasks=[true,true,false,false]' " +
                          "--set 'SalvagedScraps=[true,true,true,false]' --input " + input;
  auto [code, out] =
      gametest::run_game(run + " --frames 200 --dump oTextBox.TextPageNumber,oTextBox.CharacterSpeaking");
  ASSERT_EQ(code, 0) << out;
  const nlohmann::json opened = dump_of(out);
  ASSERT_TRUE(opened.is_object()) << out;
  EXPECT_EQ(opened["oTextBox.TextPageNumber"], 27) << "25 pages between the empty ones";
  EXPECT_EQ(opened["oTextBox.CharacterSpeaking"][18], "White Rabbit");
  std::tie(code, out) = gametest::run_game(run + " --frames 5000 --dump room,Route");
  ASSERT_EQ(code, 0) << out;
  const nlohmann::json end = dump_of(out);
  // The wipe leads into the location intro, which moves on to the night's location by itself.
  EXPECT_TRUE(end["room"] == "MinigameStartup" || end["room"] == "MinigameMaze_4") << end["room"];
  EXPECT_EQ(end["Route"], 0);
}

}  // namespace
