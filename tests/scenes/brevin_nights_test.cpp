// Brevin's good-route conversations after nights 2 to 5: their pages and speakers for every guard
// branch, his entrance, faces and exit, their special pages, and, through the after-night room, how
// each ends: the wipe on to the next location, or on night 5 the good route fixed from the first page,
// the theme an octave low and the salvage results, or the boss's call when the run holds the files.
#include <algorithm>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "dialogue/talk/talksprite.h"
#include "foundation/music.h"
#include "foundation/run_ids.h"
#include "foundation/save_data.h"
#include "freeroam/wipe/transition_minigame.h"
#include "location_stand_ins.h"
#include "run/midnight/midnight_cutscene.h"
#include "run/upgrade_ids.h"
#include "runtime/files.h"
#include "runtime/gfx/sprite_registry.h"
#include "runtime/room.h"
#include "scenes/game_text_midnight.h"
#include "scenes/scene_conventions.h"

namespace {

using game::oTalksprite;
using game::oTextBox;
using game::oTransitionMinigame;
using scenetest::SceneRig;

constexpr int kAddon = 4;
const char* const kTheme = "musMidnight_Brevin";

std::string key_of(int night) {
  return "Midnight_Night" + std::to_string(night) + "_Brevin";
}

// The run state in which the host opens the night's Brevin conversation: every mask so far, no scrap.
void good_run(int night, bool files = false) {
  global::Night = game::NightValue{night};
  global::SalvagedMasks.assign(4, false);
  global::SalvagedScraps.assign(4, false);
  for (int l = 0; l < night - 1; ++l) global::SalvagedMasks[static_cast<size_t>(l)] = true;
  global::Upgrades.clear();
  if (files) global::Upgrades.push_back(static_cast<int>(game::Upgrade::TillwicksFiles));
  global::Route = game::route::kSlacker;
}

// One letter a content page for who speaks it: G the guard, H the Hooded Man, B Brevin, N narration.
std::string voices(const oTextBox& b) {
  std::string out;
  for (int p = 1; p <= b.TextPageNumber - 2; ++p) {
    const std::string& s = b.CharacterSpeaking[static_cast<size_t>(p)];
    out += s == "Brevin" ? 'B' : s == "Hooded Man" ? 'H' : s.empty() ? 'N' : s == game::guard_speaker() ? 'G' : '?';
  }
  return out;
}

class BrevinNights : public SceneRig {
 protected:
  oTextBox* build(int night, int guard) {
    global::Guard = guard;
    good_run(night);
    auto* box = rt::instance_create_depth<oTextBox>(0, 0, 0);
    game::game_text_midnight(*box, key_of(night));
    return box;
  }
  static size_t count(const std::string& s, char c) { return static_cast<size_t>(std::count(s.begin(), s.end(), c)); }
  void clear_stage() {
    rt::instance_destroy_all<oTextBox>();
    rt::instance_destroy_all<oTalksprite>();
    rt::instance_destroy_all<oTransitionMinigame>();
    rt::instance_destroy_all<game::oLoopingMusicPlayer>();
    rt::audio_stop_all();
  }
};

// The shape of every conversation for every branch, its staging followed by running each page's action
// in page order as the box does: Brevin comes in once with his entry face and the theme, changes faces
// only within 0 to 5 and never on a guard's line, leaves on the narration page after his last line as
// the theme fades, and the closing page stops the theme and wipes on.
TEST_F(BrevinNights, EachConversationHasItsShapeAndStagingForEveryGuard) {
  struct Case {
    int night, guard;
    int pages, guard_lines, brevin_lines, narration;
    int hooded;           // Brevin's lines before he gives his name
    int before_entrance;  // content pages before his first
    char entering;        // who speaks the page he comes in on
    std::string after_exit;  // who speaks the pages after his exit page
  };
  const std::vector<Case> cases = {
      {2, 0, 38, 17, 18, 3, 2, 1, 'H', "GGG"},     {2, 1, 39, 16, 20, 3, 2, 1, 'H', "GGG"},
      {2, 2, 41, 18, 20, 3, 2, 1, 'H', "GGGG"},    {2, 3, 44, 14, 18, 12, 3, 4, 'H', "NN"},
      {2, kAddon, 22, 0, 16, 6, 2, 1, 'H', "NN"},  {3, 0, 33, 12, 20, 1, 0, 1, 'B', "GGG"},
      {3, 1, 33, 13, 19, 1, 0, 1, 'B', "GGG"},     {3, 2, 31, 11, 19, 1, 0, 1, 'B', "GGG"},
      {3, 3, 26, 8, 7, 11, 0, 1, 'B', "NNN"},      {3, kAddon, 25, 0, 20, 5, 0, 0, 'B', "NNN"},
      {4, 0, 30, 13, 16, 1, 0, 1, 'B', "GGG"},     {4, 1, 30, 13, 16, 1, 0, 1, 'B', "GGG"},
      {4, 2, 31, 14, 16, 1, 0, 1, 'B', "GGGG"},    {4, 3, 28, 10, 12, 6, 0, 1, 'B', "N"},
      {4, kAddon, 22, 0, 17, 5, 0, 1, 'B', "NNN"}, {5, 0, 21, 5, 11, 5, 0, 0, 'B', "NN"},
      {5, 1, 25, 7, 13, 5, 0, 0, 'B', "NN"},       {5, 2, 24, 7, 12, 5, 0, 0, 'B', "NN"},
      {5, 3, 22, 4, 11, 7, 0, 0, 'N', "NN"},       {5, kAddon, 19, 0, 13, 6, 0, 0, 'B', "NN"},
  };
  const int entry_face[] = {0, 0, 1, 0, 1, 0};
  const int theme = rt::audio_get_index(kTheme);
  for (const Case& c : cases) {
    SCOPED_TRACE("night " + std::to_string(c.night) + ", guard " + std::to_string(c.guard));
    rt::audio_sound_gain(theme, 0, 0);  // as the last conversation's exit left it
    oTextBox* b = build(c.night, c.guard);
    const std::string who = voices(*b);
    ASSERT_EQ(static_cast<int>(who.size()), c.pages) << who;
    EXPECT_EQ(count(who, 'G'), static_cast<size_t>(c.guard_lines));
    EXPECT_EQ(count(who, 'B') + count(who, 'H'), static_cast<size_t>(c.brevin_lines));
    EXPECT_EQ(count(who, 'N'), static_cast<size_t>(c.narration));
    EXPECT_EQ(count(who, 'H'), static_cast<size_t>(c.hooded));
    EXPECT_EQ(count(who, '?'), 0u) << "nobody else speaks";
    if (c.hooded > 0) {
      EXPECT_LT(who.rfind('H'), who.find('B')) << "once named, he stays Brevin";
    }

    int entrance = 0, exit = 0, face = -1;
    for (int p = 1; p <= c.pages; ++p) {
      const size_t i = static_cast<size_t>(p);
      if (b->Function[i]) b->Function[i](*b);
      oTalksprite* a = rt::instance_first<oTalksprite>();
      if (a && !entrance) {
        entrance = p;
        EXPECT_EQ(a->Image, entry_face[c.night]);
        EXPECT_EQ(a->sprite_index, rt::sprite_find("sTalksprites_Brevin"));
        EXPECT_TRUE(rt::audio_is_playing(theme));
        EXPECT_DOUBLE_EQ(rt::audio_sound_get_gain(theme), 1);
      }
      if (a && !a->Enter && !exit) {
        exit = p;
        EXPECT_EQ(who[i - 1], 'N') << "he leaves on a narration page";
        EXPECT_LT(who.find_last_of("BH"), i - 1) << "after his last line";
      }
      if (a) {
        EXPECT_GE(a->Image, 0);
        EXPECT_LE(a->Image, 5);
        if (who[i - 1] == 'G') {
          EXPECT_EQ(a->Image, face) << "a guard's line keeps his face, page " << p;
        }
        face = a->Image;
      }
    }
    EXPECT_EQ(entrance, c.before_entrance + 1);
    EXPECT_EQ(who[static_cast<size_t>(entrance - 1)], c.entering);
    ASSERT_GT(exit, 0);
    EXPECT_EQ(who.substr(static_cast<size_t>(exit)), c.after_exit);
    EXPECT_FALSE(rt::instance_exists<oTransitionMinigame>()) << "nothing wipes before the closing page";

    const size_t closing = static_cast<size_t>(b->TextPageNumber - 1);
    ASSERT_TRUE(b->Function[closing]);
    b->Function[closing](*b);
    EXPECT_FALSE(rt::audio_is_playing(theme)) << "the closing page stops the theme";
    ASSERT_EQ(rt::instance_number<oTransitionMinigame>(), 1);
    EXPECT_EQ(rt::instance_first<oTransitionMinigame>()->Destination,
              c.night == 5 ? "SalvageResults" : "MinigameStartup");
    clear_stage();
  }
}

// The pages that move on by themselves and the one line that shakes, each shown with the pages around
// it; no other page of any conversation does either.
TEST_F(BrevinNights, OnlyKasimosOwnPagesMoveOnByThemselvesAndOnlyJorvelsLineShakes) {
  struct Special {
    int night, guard;
    std::string skip_around;  // who speaks the page before, the skip page and the page after
  };
  const std::vector<Special> skips = {{2, 3, "GHG"}, {4, 3, "GNN"}, {5, 3, "BBG"}};
  for (int night = 2; night <= 5; ++night)
    for (int guard : {0, 1, 2, 3, kAddon}) {
      SCOPED_TRACE("night " + std::to_string(night) + ", guard " + std::to_string(guard));
      oTextBox* b = build(night, guard);
      const std::string who = voices(*b);
      std::vector<std::string> around;
      std::vector<int> shaking;
      for (int p = 1; p <= b->TextPageNumber - 2; ++p) {
        const size_t i = static_cast<size_t>(p);
        if (b->Skip[i]) around.push_back(who.substr(i - 2, 3));
        const auto& fx = b->Styles[i].effect;
        for (size_t l = 0; l < fx.size(); ++l)
          if (!fx[l].empty()) {
            EXPECT_EQ(fx[l], "Shake");
            EXPECT_EQ(who[i - 1], 'G');
            shaking.push_back(static_cast<int>(l));
          }
      }
      std::vector<std::string> want;
      for (const Special& s : skips)
        if (s.night == night && s.guard == guard) want.push_back(s.skip_around);
      EXPECT_EQ(around, want);
      std::vector<int> letters;
      if (night == 4 && guard == 0)
        for (int l = 27; l <= 37; ++l) letters.push_back(l);
      EXPECT_EQ(shaking, letters);
      clear_stage();
    }
}

// Addon guards have their own wording of some of Brevin's pages, and narration where a guard speaks: on
// night 3 he greets them differently and, with no opening line of theirs, comes in on the first page.
TEST_F(BrevinNights, AnAddonGuardIsGreetedInItsOwnWordsOnTheFirstPage) {
  std::string greeting[2];
  for (int i = 0; i < 2; ++i) {
    oTextBox* b = build(3, i == 0 ? 0 : kAddon);
    const std::string who = voices(*b);
    greeting[i] = b->Text[who.find('B') + 1];
    clear_stage();
  }
  EXPECT_FALSE(greeting[1].empty());
  EXPECT_NE(greeting[0], greeting[1]);
}

// Through the after-night room as the player sees it: the host picks the conversation by the masks,
// opens the box at its frame and every page is confirmed in turn.
class BrevinInTheLot : public BrevinNights {
 protected:
  oTextBox* open_in_lot(int night, int guard, bool files = false) {
    global::Guard = guard;
    good_run(night, files);
    h.goto_room("MidnightCutscnes");
    h.run(game::oMidnightCutscene::kBoxFrame + 1);
    rt::audio::clear_trace();
    return rt::instance_first<oTextBox>();
  }
  // Confirms page by page while the box lasts, calling seen(box) once as each page starts.
  template <class Seen>
  void play_through(oTextBox* box, Seen seen, int frames = 8000) {
    const rt::InstanceId id = box->id();
    int last = -1;
    for (int f = 0; f < frames; ++f) {
      auto* b = static_cast<oTextBox*>(rt::World::get().find_by_id(id));
      if (!b) return;
      if (b->TextPage != last) {
        last = b->TextPage;
        seen(*b);
      }
      if (f % 2)
        confirm();
      else
        h.run(1);
    }
  }
  std::optional<nlohmann::json> run_file() const {
    std::optional<std::string> bytes = rt::files::read_file(h.save_dir() + "/" + game::run_file_name());
    if (!bytes) return std::nullopt;
    return nlohmann::json::parse(bytes->substr(0, bytes->find('\0')), nullptr, false);
  }
  static std::optional<rt::audio::TraceRecord> theme_start() {
    for (const auto& r : rt::audio::trace())
      if (r.kind == rt::audio::TraceKind::Start && r.name == kTheme) return r;
    return std::nullopt;
  }
};

TEST_F(BrevinInTheLot, KasimosNightThreeLeadsOnToTheNextLocationWithTheThemeAtFullGain) {
  oTextBox* box = open_in_lot(3, 3);
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(box->TextPageNumber - 2, 26);
  std::vector<bool> actor_on_page;
  play_through(box, [&](oTextBox& b) {
    if (b.TextPage >= 1 && b.TextPage <= 2) {
      h.run(1);  // the page's action has run
      actor_on_page.push_back(rt::instance_exists<oTalksprite>());
    }
  });
  EXPECT_EQ(actor_on_page, (std::vector<bool>{false, true})) << "one narration page before he comes in";
  const std::optional<rt::audio::TraceRecord> start = theme_start();
  ASSERT_TRUE(start);
  EXPECT_DOUBLE_EQ(start->gain, 1);
  EXPECT_DOUBLE_EQ(start->pitch, 1);
  EXPECT_DOUBLE_EQ(start->priority, 150) << "through the looping music holder";
  ASSERT_TRUE(rt::instance_exists<oTransitionMinigame>());
  const std::optional<nlohmann::json> run = run_file();
  ASSERT_TRUE(run && run->is_object());
  EXPECT_EQ((*run)["_StartRoom"], rt::rooms::index_of("MinigameStartup"));
  h.run(130);
  EXPECT_EQ(h.room(), "MinigameStartup");
}

// Night 5 without the files: the route is good from the first page, where the theme starts on its own
// an octave low (for Kasimo on a narration page, before anybody speaks), and the wipe skips the fifth
// location for the salvage results.
TEST_F(BrevinInTheLot, NightFiveFixesTheGoodRouteOnItsFirstPageAndSkipsTheFifthLocation) {
  struct Case {
    int guard, pages;
    const char* first_speaker;
  };
  for (const Case& c : {Case{1, 25, "Brevin"}, Case{3, 22, ""}}) {
    SCOPED_TRACE("guard " + std::to_string(c.guard));
    std::filesystem::remove(h.save_dir() + "/" + game::run_file_name());
    oTextBox* box = open_in_lot(5, c.guard);
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->TextPageNumber - 2, c.pages);
    EXPECT_EQ(box->CharacterSpeaking[1], c.first_speaker);
    std::vector<int> routes;
    play_through(box, [&](oTextBox& b) {
      if (b.TextPage == 0 || b.on_last_page()) return;
      h.run(1);
      routes.push_back(global::Route);
      if (b.TextPage == 1) {
        EXPECT_TRUE(rt::instance_exists<oTalksprite>()) << "he comes in on the first page";
        const std::optional<rt::audio::TraceRecord> start = theme_start();
        ASSERT_TRUE(start);
        EXPECT_TRUE(rt::audio_sound_get_loop(start->handle));
      }
    });
    EXPECT_EQ(routes, std::vector<int>(static_cast<size_t>(c.pages), game::route::kGood));
    const std::optional<rt::audio::TraceRecord> start = theme_start();
    ASSERT_TRUE(start);
    EXPECT_DOUBLE_EQ(start->pitch, 0.5);
    EXPECT_DOUBLE_EQ(start->priority, 5);
    EXPECT_DOUBLE_EQ(start->gain, 1);
    ASSERT_TRUE(rt::instance_exists<oTransitionMinigame>());
    EXPECT_EQ(rt::instance_first<oTransitionMinigame>()->Destination, "SalvageResults");
    const std::optional<nlohmann::json> run = run_file();
    ASSERT_TRUE(run && run->is_object());
    EXPECT_EQ((*run)["_Route"], game::route::kGood);
    for (int f = 0; f < 200 && h.room() == "MidnightCutscnes"; ++f) h.run(1);
    EXPECT_EQ(h.room(), "SalvageResults");
    h.goto_room(testkit::plain_room());
    h.run(1);
  }
}

// With Tillwick's files the boss calls after the three closing narration pages, in the same box; no
// wipe. The route reads good through the call and until a confirmation scene fixes another.
TEST_F(BrevinInTheLot, WithTheFilesTheBossCallsInTheSameBoxAndTheRouteStaysGoodUntilAChoiceIsConfirmed) {
  oTextBox* box = open_in_lot(5, 1, true);
  ASSERT_NE(box, nullptr);
  const rt::InstanceId id = box->id();
  const int own = 25, call = 16;
  ASSERT_EQ(box->TextPageNumber - 2, own + call);
  const std::string who = voices(*box);
  EXPECT_EQ(who.substr(own - 3, 3), "NNN") << "his three closing narration pages";
  EXPECT_EQ(box->CharacterSpeaking[static_cast<size_t>(own + 2)], "The Boss") << "then the pickup";
  EXPECT_FALSE(box->Function[static_cast<size_t>(box->TextPageNumber - 1)]) << "no closing action";
  EXPECT_EQ(box->TextOption, (std::vector<std::string>{"Help the Boss", "Help Brevin"}));
  EXPECT_EQ(box->TextOptionLink, (std::vector<std::string>{"ChoiceConfirm_Money", "ChoiceConfirm_Good"}));
  for (int f = 0; f < 12000 && box->TextPage < box->TextPageNumber - 2; f += 2) {
    h.run(1);
    confirm();
    if (box->TextPage > 0) {
      ASSERT_EQ(global::Route, game::route::kGood) << "page " << box->TextPage;
    }
  }
  box->TextDrawChar = 999;
  h.run(2);
  confirm();  // "Help the Boss"
  ASSERT_EQ(rt::World::get().find_by_id(id), box) << "the same box";
  EXPECT_EQ(box->TextOption, (std::vector<std::string>{"Yes", "No"}));
  EXPECT_EQ(global::Route, game::route::kGood) << "not until it is confirmed";
  EXPECT_FALSE(rt::instance_exists<oTransitionMinigame>());
}

}  // namespace
