// The addon guards' script language: the lines' page flags, the branches and their limits, the page
// commands with what the object registry lets them reach, the wipes, and the built-in scripts.
#include <algorithm>
#include <random>

#include "../box/box_support.h"
#include "dialogue/script/dialogue_script.h"
#include "foundation/animatronic_ids.h"
#include "foundation/pause.h"
#include "foundation/save_data.h"
#include "foundation/trophies.h"
#include "office/night/night_controller.h"
#include "runtime/gfx/sprite_registry.h"
#include "runtime/log.h"
#include "runtime/reflect.h"

namespace boxtest {

// A talk sprite as scripts see it: its expression, its sprites, whether it stays, the switches asked.
class oTalksprite : public rt::Instance, public game::ActorCalls {
  NG_OBJECT(oTalksprite, rt::Instance)
  int Image = 0;
  int Sprite = -1;
  int SecondarySprite = -1;
  bool Enter = true;
  std::vector<std::pair<int, int>> switches;
  void switch_chars(int frame, int side) override { switches.emplace_back(frame, side); }
};

// A wipe that changes no room: its destination.
class oTransitionMinigame : public rt::Instance {
  NG_OBJECT(oTransitionMinigame, rt::Instance)
  int Destination = -1;
  NG_FIELDS(Destination)
};

namespace {

using json = nlohmann::json;

void register_script_stand_ins() {
  static const bool once = [] {
    rt::TypeInfo& t = rt::register_type<oTalksprite>();
    t.script = rt::kScriptCreate;
    constexpr unsigned kScripted = rt::kReadWrite | rt::kAddonReadWrite;
    t.field("Image", &oTalksprite::Image, kScripted);
    t.field("Sprite", &oTalksprite::Sprite, kScripted);
    t.field("SecondarySprite", &oTalksprite::SecondarySprite, kScripted);
    t.field("Enter", &oTalksprite::Enter, kScripted);
    rt::register_type<oTransitionMinigame>();
    return true;
  }();
  (void)once;
}

class Script : public BoxRig {
 protected:
  void SetUp() override {
    BoxRig::SetUp();
    register_script_stand_ins();
    rt::clear_logs();
  }
  // A box holding only the script's pages (page 0 is the opening page).
  game::oTextBox* script(const json& lines, const json& data = json::object()) {
    auto* box = rt::instance_create_depth<game::oTextBox>(0, 0, 0);
    box->add_page("", "");
    game::read_script(*box, lines, data);
    return box;
  }
  game::oTextBox* box() { return script(json::array()); }
  void run(const json& commands) {
    game::oTextBox* b = box();
    for (const json& c : commands) game::handle_func(*b, c);
  }
  int count(const char* type) { return rt::World::get().count(*rt::find_type(type)); }
  bool logged(const std::string& part) {
    const auto& lines = rt::debug_lines();
    return std::any_of(lines.begin(), lines.end(),
                       [&](const std::string& l) { return l.find(part) != l.npos; });
  }
};

TEST_F(Script, LinesSetTheFlagsOfTheNextOrTheLastPage) {
  auto* b = script(
      json::parse(R"([["_delay", 60], ["one"], ["_hide"], ["twofold", "Brevin"], ["_effect", 0, 4, "Spin"],
                                   ["_skip"], ["_lock"], ["three"], ["_buffer"], ["_delay", "12"]])"));
  ASSERT_EQ(b->TextPageNumber, 5);
  EXPECT_EQ(b->Delay[1], 60);
  EXPECT_TRUE(b->Hide[1]);
  EXPECT_EQ(b->Text[2], "twofold");
  EXPECT_EQ(b->CharacterSpeaking[2], "Brevin");
  std::string spin;
  for (const std::string& e : b->Styles[2].effect) spin += e == "Spin" ? 'S' : '.';
  EXPECT_EQ(spin.substr(0, 7), "SSSSS..");
  EXPECT_FALSE(b->Hide[2] || b->Skip[2] || b->Lock[2]);
  EXPECT_TRUE(b->Skip[3] && b->Lock[3]);
  EXPECT_EQ(b->Text[4], " ");
  EXPECT_TRUE(b->Skip[4]);
  EXPECT_EQ(b->Delay[5], 12) << "a number in a text counts";
}

TEST_F(Script, MalformedLinesAreSkippedWithADebugLineAndTheRestPlays) {
  struct Case {
    const char* line;
    const char* why;
  };
  for (const Case& c :
       {Case{R"(["_delay"])", "_delay"}, Case{R"(["_delay", "12a"])", "_delay"},
        Case{R"(["_delay", " 5"])", "_delay"}, Case{R"(["_effect", 0, "x", "Spin"])", "_effect"},
        Case{R"(["_effect", 0, 3, "Wobble"])", "_effect"}, Case{R"(["_option", ["only"]])", "_option"},
        Case{R"(["_func", "addActor"])", "_func"}, Case{R"(["_split", "yes", "Night", 5, []])", "_split"},
        Case{R"([3, "speaker"])", "starts with"}, Case{R"(["text", 7])", "speaker"}}) {
    rt::clear_logs();
    auto* b = script(json::array({json::parse(c.line), json::array({"after"})}));
    EXPECT_TRUE(logged(c.why)) << c.line;
    ASSERT_EQ(b->TextPageNumber, 2) << c.line;
    EXPECT_EQ(b->Text[1], "after") << c.line;
    EXPECT_EQ(b->Delay[1], 0) << c.line;
  }
}

TEST_F(Script, NonListsAndAMisspeltWordAreHandledAsThePartSays) {
  auto* b = script(json::parse(R"([5, "text", [], {"a": 1}, ["_skipp"]])"));
  ASSERT_EQ(b->TextPageNumber, 2);
  EXPECT_EQ(b->Text[1], "_skipp");
}

TEST_F(Script, SplitReadsTheDataOrAGlobalAndAMissingValueEqualsNothing) {
  global::Night = game::NightValue{3};
  struct Case {
    const char* line;
    json data;
    std::vector<std::string> pages;
  };
  for (const Case& c : {
           Case{R"(["_split", false, "IsGood", true, [["yes"]], [["no"]]])", json::object(), {"no"}},
           Case{R"(["_split", false, "IsGood", true, [["yes"]], [["no"]]])", {{"IsGood", true}}, {"yes"}},
           Case{R"(["_split", false, "IsGood", null, [["yes"]], [["no"]]])", json::object(), {"no"}},
           Case{R"(["_split", true, "Night", 5, [["five"]]])", json::object(), {}},
           Case{R"(["_split", true, "Night", 3, [["three"]], "not a list"])", json::object(), {"three"}},
           Case{R"(["_split", true, "NoSuchGlobal", 0, [["yes"]], [["no"]]])", json::object(), {"no"}},
       }) {
    auto* b = script(json::array({json::parse(c.line)}), c.data);
    std::vector<std::string> got(b->Text.begin() + 1, b->Text.begin() + b->TextPageNumber);
    EXPECT_EQ(got, c.pages) << c.line << " " << c.data.dump();
  }
}

TEST_F(Script, SplitNestedTwentyDeepStopsAtSixteen) {
  json lines = json::array({json::array({"innermost"})});
  for (int level = 20; level >= 1; --level)
    lines = json::array({json::array({"_split", false, "x", 1, json::array(), lines}),
                         json::array({"level " + std::to_string(level)})});
  auto* b = script(lines);
  std::vector<std::string> got(b->Text.begin() + 1, b->Text.begin() + b->TextPageNumber);
  ASSERT_EQ(got.size(), 17u) << "the top level and sixteen branches";
  EXPECT_EQ(got.front(), "level 17");
  EXPECT_EQ(got.back(), "level 1");
  EXPECT_TRUE(logged("nest too deep"));
}

TEST_F(Script, AFuncLineRunsItsCommandsWhenTheFollowingPageStarts) {
  auto* b = script(json::parse(R"([["one"], ["_func", [["addActor", 2, "sTextBox"]]]])"));
  b->add_page("", "");
  ASSERT_TRUE(b->CGPFunction[2].has_value());
  EXPECT_FALSE(b->CGPFunction[1].has_value());
  b->CGPFunction[2]->runner(*b, std::nullopt);
  EXPECT_EQ(count("oTalksprite"), 1);
}

TEST_F(Script, ActorCommandsReachEveryTalkSprite) {
  run(json::parse(
      R"([["addActor", 2, "sTextBox"], ["addActor", 4, "sTextBox"],
                      ["addActor", 1, "sNoSuchSprite"], ["addActor", "2", "sTextBox"]])"));
  ASSERT_EQ(count("oTalksprite"), 2);
  std::vector<oTalksprite*> actors;
  rt::with<oTalksprite>([&](oTalksprite* a) { actors.push_back(a); });
  EXPECT_EQ(actors[0]->Image, 2);
  EXPECT_EQ(actors[1]->Image, 4);
  EXPECT_EQ(actors[0]->depth, 50);
  EXPECT_EQ(actors[0]->y, 0);
  EXPECT_EQ(actors[0]->sprite_index, rt::sprite_find("sTextBox"));
  run(json::parse(R"([["setActor", 6], ["switchActor", [3, 1], "sTextBox"], ["removeActor"]])"));
  for (oTalksprite* a : actors) {
    EXPECT_EQ(a->Image, 6);
    EXPECT_EQ(a->switches, (std::vector<std::pair<int, int>>{{3, 1}}));
    EXPECT_EQ(a->SecondarySprite, rt::sprite_find("sTextBox"));
    EXPECT_FALSE(a->Enter);
  }
}

TEST_F(Script, ObjectsOutsideTheScriptsReachAreRefusedWithDebugLines) {
  const int cameras = count("oCamera"), pausers = count("oPauser");
  rt::instance_create_depth<game::oPauser>(0, 0, 0);
  rt::instance_create_depth<oTalksprite>(0, 0, 0)->Image = 3;
  run(json::parse(R"([["addObject", "oCamera", [0, 0]], ["removeObject", "oPauser"],
                      ["setObject", "oTalksprite", "Image", [false, "three"]],
                      ["setObject", "oPauser", "visible", [false, false]],
                      ["setObjectDepth", "oPauser", 5], ["setObject", "oTextBox", "TextPage", [false, 3]],
                      ["setObject", "oTalksprite", "visible", [false, 0]]])"));
  EXPECT_EQ(count("oCamera"), cameras);
  EXPECT_EQ(count("oPauser"), pausers + 1);
  rt::with<oTalksprite>([](oTalksprite* a) {
    EXPECT_EQ(a->Image, 3);
    EXPECT_TRUE(a->visible);
  });
  rt::with<game::oPauser>([](game::oPauser* p) {
    EXPECT_TRUE(p->visible);
    EXPECT_EQ(p->depth, 0);
  });
  for (const char* why : {"oCamera\" is not open", "oPauser\" is not open", "expected a number",
                          "oPauser.visible\" is not open", "oTextBox.TextPage\" is not open", "wrong kind"})
    EXPECT_TRUE(logged(why)) << why;
}

TEST_F(Script, OpenObjectsTakeValuesAssetsAndDepth) {
  rt::instance_create_depth<oTalksprite>(0, 0, 50);
  run(json::parse(
      R"([["addObject", "oFadeMachine", [10, 20, 30]], ["setObject", "oFadeMachine", "FadeSeconds", [false, 4]],
                      ["setObject", "oTalksprite", "sprite_index", [true, "sTextBox"]],
                      ["setObject", "oTalksprite", "Sprite", [true, "sNoSuchAsset"]],
                      ["setObjectDepth", "oTalksprite", "-5"], ["setObjectDepth", "oTextBox", 5]])"));
  ASSERT_EQ(count("oFadeMachine"), 1);
  rt::with<game::oFadeMachine>([](game::oFadeMachine* f) {
    EXPECT_EQ(f->x, 10);
    EXPECT_EQ(f->y, 20);
    EXPECT_EQ(f->depth, 1) << "one step behind the box";
    EXPECT_EQ(f->FadeSeconds, 4);
  });
  rt::with<oTalksprite>([](oTalksprite* a) {
    EXPECT_EQ(a->sprite_index, rt::sprite_find("sTextBox"));
    EXPECT_EQ(a->Sprite, -1) << "an unknown asset leaves the value";
    EXPECT_EQ(a->depth, 55);
  });
  rt::with<game::oTextBox>([](game::oTextBox* b) { EXPECT_EQ(b->depth, -5); });
  run(json::parse(R"([["removeObject", "oFadeMachine"]])"));
  EXPECT_EQ(count("oFadeMachine"), 0);
}

TEST_F(Script, FadesDarkenTheBoxAndAFadeOfNoLengthIsACut) {
  run(json::parse(R"([["fadeOut", 0]])"));
  h.run(1);
  rt::with<game::oFadeMachine>([](game::oFadeMachine* f) {
    EXPECT_TRUE(f->FadeBox);
    EXPECT_EQ(f->Alpha, 1);
  });
  run(json::parse(R"([["fadeIn", -2]])"));
  h.run(60);
  rt::with<game::oFadeMachine>([](game::oFadeMachine* f) { EXPECT_NEAR(f->Alpha, 1.5, 1e-9); });
  run(json::parse(R"([["fadeIn", 0]])"));
  h.run(1);
  rt::with<game::oFadeMachine>([](game::oFadeMachine* f) { EXPECT_TRUE(std::isfinite(f->Alpha)); });
}

TEST_F(Script, AWipeCommandDoesNothingWhileAWipeRuns) {
  global::Night = game::NightValue{1};
  global::Difficulty = 0;
  global::AllTimeSalvages.clear();
  global::Route = 0;
  run(json::parse(R"([["salvage"], ["salvage"], ["night6", "marrit"], ["credits"], ["failTransition"]])"));
  EXPECT_EQ(count("oTransitionMinigame"), 1);
  EXPECT_EQ(global::AllTimeSalvages, std::vector<int>{game::anim::BB});
  EXPECT_EQ(global::Route, 0);
  EXPECT_TRUE(logged("a wipe is already running"));
  rt::with<oTransitionMinigame>([](rt::Instance* w) { rt::instance_destroy(w); });
  h.run(1);
  global::AllTimeSalvages = {game::anim::BB};
  run(json::parse(R"([["salvage"]])"));
  EXPECT_EQ(global::AllTimeSalvages, std::vector<int>{game::anim::BB}) << "added only when absent";
}

TEST_F(Script, NightSixSetsTheRouteAndWipesToTheResults) {
  struct Case {
    const char* who;
    int route;
  };
  for (const Case& c : {Case{"marrit", 3}, Case{"brevin", 2}, Case{"nobody", 7}}) {
    global::Route = 7;
    run(json::array({json::array({"night6", c.who})}));
    EXPECT_EQ(global::Route, c.route) << c.who;
    std::vector<int> destinations;
    rt::with<oTransitionMinigame>([&](oTransitionMinigame* w) { destinations.push_back(w->Destination); });
    EXPECT_EQ(destinations, std::vector<int>{rt::rooms::index_of("SalvageResults")}) << c.who;
    rt::with<oTransitionMinigame>([](rt::Instance* w) { rt::instance_destroy(w); });
    h.run(1);
  }
}

TEST_F(Script, QveBuildsItsPagesWithTheActionsOnTheirPages) {
  auto* b = script(game::builtin_script("qve"));
  ASSERT_EQ(b->TextPageNumber - 1, 33);
  const auto has = [&](int page) { return b->CGPFunction[page].has_value(); };
  for (int page : {1, 2, 5, 7, 9, 12, 13, 14, 16, 19, 22, 23, 25, 27, 31, 32, 33})
    EXPECT_TRUE(has(page)) << page;
  for (int page : {3, 4, 6, 8, 10, 11, 15, 17, 18, 20, 21, 24, 26, 28, 29, 30})
    EXPECT_FALSE(has(page)) << page;
  EXPECT_TRUE(b->Skip[1] && b->Hide[1]);
  EXPECT_EQ(b->Delay[1], 240);
  EXPECT_EQ(b->Delay[27], 240);
  EXPECT_EQ(b->Delay[31], 120);
  EXPECT_TRUE(b->Skip[32] && b->Hide[32] && b->Skip[33]);
  EXPECT_EQ(b->Delay[32], 240);
  for (int page = 2; page <= 31; ++page) EXPECT_EQ(b->CharacterSpeaking[page], "") << page;
  // Page 1 raises the box by five and starts a three-second fade.
  b->CGPFunction[1]->runner(*b, std::nullopt);
  EXPECT_EQ(b->depth, 5) << "a negative step raises the depth";
  rt::with<game::oFadeMachine>([](game::oFadeMachine* f) { EXPECT_EQ(f->FadeSeconds, 3); });
  b->CGPFunction[2]->runner(*b, std::nullopt);
  EXPECT_EQ(b->TextBoxSprite, rt::sprite_find("sNOTHING"));
  rt::with<game::oFadeMachine>([](game::oFadeMachine* f) { EXPECT_FALSE(f->FadeBox); });
}

TEST_F(Script, TillwickBuildsTenPagesAndReadiesTheFollowingOne) {
  auto* b = script(game::builtin_script("tillwick"));
  ASSERT_EQ(b->TextPageNumber - 1, 10);
  const std::vector<std::string> speakers{"White Rabbit", "The Boss", "The Boss",   "The Boss",
                                          "White Rabbit", "The Boss", "Hooded Man", "White Rabbit",
                                          "The Boss",     ""};
  for (int page = 1; page <= 10; ++page) EXPECT_EQ(b->CharacterSpeaking[page], speakers[page - 1]) << page;
  for (int page = 5; page <= 9; ++page) EXPECT_TRUE(b->Skip[page] && b->Lock[page]) << page;
  for (int page : {1, 3, 5, 7, 8, 11}) EXPECT_TRUE(b->CGPFunction[page].has_value()) << page;
  EXPECT_EQ(b->Delay[10], 120);
  EXPECT_TRUE(b->Skip[10]);
  rt::instance_create_depth<oTalksprite>(0, 0, 50);
  b->add_page("", "");
  b->CGPFunction[11]->runner(*b, std::nullopt);
  EXPECT_EQ(count("oTalksprite"), 0);
  EXPECT_EQ(b->TextBoxSprite, rt::sprite_find("sNOTHING"));
}

TEST_F(Script, TheBuiltInMoneyCallBranchesOnTheData) {
  struct Case {
    json data;
    int pages;
    std::vector<std::string> options;
  };
  for (const Case& c :
       {Case{json::object(), 15, {}}, Case{{{"IsGoodOrEvil", false}}, 18, {}},
        Case{{{"IsGoodOrEvil", true}, {"IsGood", true}}, 15, {"Help the Boss", "Help Brevin"}},
        Case{{{"IsGoodOrEvil", true}, {"IsGood", false}}, 15, {"Help the Boss", "Help the Rabbit"}}}) {
    auto* b = script(json::array({json::array({"_money"})}), c.data);
    EXPECT_EQ(b->TextPageNumber - 1, c.pages) << c.data.dump();
    EXPECT_EQ(b->TextOption, c.options) << c.data.dump();
    EXPECT_EQ(b->Delay[1], 120);
    EXPECT_EQ(b->Delay[2], 120);
    EXPECT_EQ(b->Delay[c.pages - 1], 120) << "the hang-up delays the first closing page";
    if (c.options.empty()) {
      ASSERT_GT(b->CGPFunction.size(), static_cast<size_t>(c.pages + 1));
      ASSERT_TRUE(b->CGPFunction[c.pages + 1].has_value()) << "the salvage after the call";
      b->CGPFunction[c.pages + 1]->runner(*b, std::nullopt);
      EXPECT_EQ(count("oTransitionMinigame"), 1);
      rt::with<oTransitionMinigame>([](rt::Instance* w) { rt::instance_destroy(w); });
      h.run(1);
    }
  }
  EXPECT_TRUE(logged("Dialogue could not be played")) << "the guard has no call of its own";
}

TEST_F(Script, RandomScriptsRunClean) {
  std::mt19937 rng(53);
  const std::vector<json> atoms{"_skip",
                                "_lock",
                                "_delay",
                                "_hide",
                                "_effect",
                                "_buffer",
                                "_option",
                                "_func",
                                "_split",
                                "_money",
                                "_prescripted_sequence",
                                "addObject",
                                "setObject",
                                "removeObject",
                                "setObjectDepth",
                                "addActor",
                                "setActor",
                                "switchActor",
                                "fadeOut",
                                "fadeIn",
                                "playSound",
                                "fadeMusic",
                                "salvage",
                                "night6",
                                "oFadeMachine",
                                "oTalksprite",
                                "oTextBox",
                                "visible",
                                "Image",
                                "qve",
                                "Night",
                                true,
                                false,
                                nullptr,
                                -1,
                                0,
                                2.5,
                                1e300,
                                "12",
                                "x",
                                json::object()};
  std::function<json(int)> any = [&](int depth) -> json {
    if (depth > 4 || rng() % 3 == 0) return atoms[rng() % atoms.size()];
    json list = json::array();
    for (unsigned n = rng() % 6; n > 0; --n) list.push_back(any(depth + 1));
    return list;
  };
  for (int round = 0; round < 300; ++round) {
    auto* b = script(any(0));
    for (auto& c : b->CGPFunction)
      if (c) c->runner(*b, std::nullopt);
    for (int i = 0; i < b->TextPageNumber; ++i) game::handle_func(*b, any(1));
    h.run(1);
    rt::with<game::oTextBox>([](rt::Instance* i) { rt::instance_destroy(i); });
  }
}

}  // namespace
}  // namespace boxtest
