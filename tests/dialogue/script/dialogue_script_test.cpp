// The addon guards' script language: the lines' page flags, the branches and their limits, the page
// commands with what the object registry lets them reach, the wipes, and the built-in scripts.
#include <algorithm>
#include <map>
#include <random>
#include <tuple>

#include "../box/box_support.h"
#include "dialogue/script/dialogue_script.h"
#include "dialogue/talk/talksprite.h"
#include "foundation/animatronic_ids.h"
#include "foundation/pause.h"
#include "foundation/save_data.h"
#include "foundation/trophies.h"
#include "freeroam/wipe/transition_minigame.h"
#include "office/night/night_controller.h"
#include "run/midnight/midnight_cutscene.h"
#include "run/upgrade_ids.h"
#include "runtime/gfx/sprite_registry.h"
#include "runtime/log.h"
#include "runtime/reflect.h"
#include "scenes/pictures/qve_cutscene.h"
#include "scenes/pictures/tillwick_reveal.h"

namespace boxtest {

namespace {

using json = nlohmann::json;
using game::oMidnightCutscene;
using game::oQVECutscene;
using game::oTillwickReveal;
using game::oTalksprite;
using game::oTransitionMinigame;

// Fixture for script tests. A test either feeds JSON lines through read_script into a fresh text
// box and reads the box's page arrays, or hands page commands straight to handle_func on a box
// without script pages. Results are then read from the instances in the world, the globals, the
// audio trace and the debug log, so a test has to set the globals it depends on itself.
class Script : public BoxRig {
 protected:
  void SetUp() override {
    BoxRig::SetUp();
    // Cleared after the rig's own set-up, so that logged() cannot be satisfied by a line written
    // before the test began.
    rt::clear_logs();
  }
  // A box holding only the script's pages (page 0 is the opening page).
  game::oTextBox* script(const json& lines, const json& data = json::object()) {
    auto* box = rt::instance_create_depth<game::oTextBox>(0, 0, 0);
    // The opening page takes index 0, which puts the script's first page at index 1.
    // TextPageNumber counts the opening page too, hence the "- 1" wherever a test counts script
    // pages.
    box->add_page("", "");
    game::read_script(*box, lines, data);
    return box;
  }
  // An empty script still leaves the opening page, so commands have a box to act on.
  game::oTextBox* box() { return script(json::array()); }
  void run(const json& commands) {
    // Each call makes a new box at depth 0 and leaves it in the world. Commands that name oTextBox
    // therefore meet the boxes of earlier calls as well, and a test that needs a certain box or
    // depth has to call handle_func itself.
    game::oTextBox* b = box();
    for (const json& c : commands) game::handle_func(*b, c);
  }
  // The name must belong to a registered type, because the result of find_type is dereferenced
  // unchecked.
  int count(const char* type) { return rt::World::get().count(*rt::find_type(type)); }
  // Matches a part of any debug line since the last clear_logs(); loops over cases clear the log
  // first so that one case cannot pass on another's line.
  bool logged(const std::string& part) {
    const auto& lines = rt::debug_lines();
    return std::any_of(lines.begin(), lines.end(),
                       [&](const std::string& l) { return l.find(part) != l.npos; });
  }
};

TEST_F(Script, LinesSetTheFlagsOfTheNextOrTheLastPage) {
  // _delay, _skip and _lock apply to the page that comes next, while _hide and _effect apply to
  // the page just added. So _hide after "one" marks page 1, and the _skip and _lock before "three"
  // mark page 3.
  auto* b = script(
      json::parse(R"([["_delay", 60], ["one"], ["_hide"], ["twofold", "Brevin"], ["_effect", 0, 4, "Spin"],
                                   ["_skip"], ["_lock"], ["three"], ["_buffer"], ["_delay", "12"]])"));
  ASSERT_EQ(b->TextPageNumber, 5);
  EXPECT_EQ(b->Delay[1], 60);
  EXPECT_TRUE(b->Hide[1]);
  EXPECT_EQ(b->Text[2], "twofold");
  EXPECT_EQ(b->CharacterSpeaking[2], "Brevin");
  // One character per letter of "twofold": the range 0 to 4 includes both ends, so five letters
  // spin and the last two do not.
  std::string spin;
  for (const std::string& e : b->Styles[2].effect) spin += e == "Spin" ? 'S' : '.';
  EXPECT_EQ(spin.substr(0, 7), "SSSSS..");
  // Page 2 sits between the flagged pages, so a flag that leaked one page forward or back would
  // show here.
  EXPECT_FALSE(b->Hide[2] || b->Skip[2] || b->Lock[2]);
  EXPECT_TRUE(b->Skip[3] && b->Lock[3]);
  // _buffer adds a page of its own, a single space that skips itself.
  EXPECT_EQ(b->Text[4], " ");
  EXPECT_TRUE(b->Skip[4]);
  // Five pages fill indexes 0 to 4, so this trailing delay waits at index 5 for a page that has
  // not been added yet.
  EXPECT_EQ(b->Delay[5], 12) << "a number in a text counts";
}

TEST_F(Script, MalformedLinesAreSkippedWithADebugLineAndTheRestPlays) {
  struct Case {
    const char* line;
    const char* why;
  };
  // A number in a text has to be the whole text: "12a" and " 5" are both refused, while "12" is
  // accepted in the test above. The second member is the part of the debug line that names the
  // culprit.
  for (const Case& c :
       {Case{R"(["_delay"])", "_delay"}, Case{R"(["_delay", "12a"])", "_delay"},
        Case{R"(["_delay", " 5"])", "_delay"}, Case{R"(["_effect", 0, "x", "Spin"])", "_effect"},
        Case{R"(["_effect", 0, 3, "Wobble"])", "_effect"}, Case{R"(["_option", ["only"]])", "_option"},
        Case{R"(["_func", "addActor"])", "_func"}, Case{R"(["_split", "yes", "Night", 5, []])", "_split"},
        Case{R"([3, "speaker"])", "starts with"}, Case{R"(["text", 7])", "speaker"}}) {
    rt::clear_logs();
    // The good line after the bad one shows that reading goes on, and that the bad line left
    // neither a page nor a delay for the page that follows it.
    auto* b = script(json::array({json::parse(c.line), json::array({"after"})}));
    EXPECT_TRUE(logged(c.why)) << c.line;
    ASSERT_EQ(b->TextPageNumber, 2) << c.line;
    EXPECT_EQ(b->Text[1], "after") << c.line;
    EXPECT_EQ(b->Delay[1], 0) << c.line;
  }
}

TEST_F(Script, NonListsAndAMisspeltWordAreHandledAsThePartSays) {
  // The number, the bare text, the empty list and the object add no page. An unknown word at the
  // head of a list is taken as page text, so a misspelt "_skipp" would be shown to the player and
  // not reported as a bad command.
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
  // The arguments are: global or data, name, value, pages when equal, pages otherwise. A missing
  // name does not even equal null or 0, so both of those rows take the second branch. Without a
  // second branch nothing is added, and a malformed one does no harm while the first is taken.
  for (const Case& c : {
           Case{R"(["_split", false, "IsGood", true, [["yes"]], [["no"]]])", json::object(), {"no"}},
           Case{R"(["_split", false, "IsGood", true, [["yes"]], [["no"]]])", {{"IsGood", true}}, {"yes"}},
           Case{R"(["_split", false, "IsGood", null, [["yes"]], [["no"]]])", json::object(), {"no"}},
           Case{R"(["_split", true, "Night", 5, [["five"]]])", json::object(), {}},
           Case{R"(["_split", true, "Night", 3, [["three"]], "not a list"])", json::object(), {"three"}},
           Case{R"(["_split", true, "NoSuchGlobal", 0, [["yes"]], [["no"]]])", json::object(), {"no"}},
       }) {
    auto* b = script(json::array({json::parse(c.line)}), c.data);
    // Skips the opening page and stops at TextPageNumber, the count of pages really added.
    std::vector<std::string> got(b->Text.begin() + 1, b->Text.begin() + b->TextPageNumber);
    EXPECT_EQ(got, c.pages) << c.line << " " << c.data.dump();
  }
}

TEST_F(Script, SplitNestedTwentyDeepStopsAtSixteen) {
  json lines = json::array({json::array({"innermost"})});
  // Built from the inside out, so level 1 ends up outermost. "x" is missing from the data and
  // never equals 1, so the reader always takes the second branch, which holds the next level. The
  // split stands before the level's own page, so deeper pages come first.
  for (int level = 20; level >= 1; --level)
    lines = json::array({json::array({"_split", false, "x", 1, json::array(), lines}),
                         json::array({"level " + std::to_string(level)})});
  auto* b = script(lines);
  std::vector<std::string> got(b->Text.begin() + 1, b->Text.begin() + b->TextPageNumber);
  // The top level reads level 1 and sixteen branches reach level 17. The split there is refused,
  // but the page after it is still added, so the list runs from "level 17" down to "level 1" and
  // "innermost" is never reached.
  ASSERT_EQ(got.size(), 17u) << "the top level and sixteen branches";
  EXPECT_EQ(got.front(), "level 17");
  EXPECT_EQ(got.back(), "level 1");
  EXPECT_TRUE(logged("nest too deep"));
}

TEST_F(Script, AFuncLineRunsItsCommandsWhenTheFollowingPageStarts) {
  auto* b = script(json::parse(R"([["one"], ["_func", [["addActor", 2, "sTalksprites_Brevin"]]]])"));
  // The _func line comes after "one" and so waits at index 2, where no page exists yet. Adding the
  // page must keep the waiting command.
  b->add_page("", "");
  ASSERT_TRUE(b->CGPFunction[2].has_value());
  EXPECT_FALSE(b->CGPFunction[1].has_value());
  // The tests call the runner directly, which checks the command without playing the box up to
  // that page.
  b->CGPFunction[2]->runner(*b, std::nullopt);
  EXPECT_EQ(count("oTalksprite"), 1);
}

TEST_F(Script, ActorCommandsReachEveryTalkSprite) {
  const int brevin = rt::sprite_find("sTalksprites_Brevin"), marrit = rt::sprite_find("sTalksprites_Marrit");
  // Two of the five commands are good. The others have an unknown sprite, a frame given as text
  // and no sprite at all. Unlike _delay and setObjectDepth, addActor does not take a number
  // written as text.
  run(json::parse(
      R"([["addActor", 2, "sTalksprites_Brevin"], ["addActor", 4, "sTalksprites_Brevin"],
          ["addActor", 1, "sNoSuchSprite"], ["addActor", "2", "sTalksprites_Brevin"], ["addActor", 1]])"));
  ASSERT_EQ(count("oTalksprite"), 2);
  std::vector<oTalksprite*> actors;
  rt::with<oTalksprite>([&](oTalksprite* a) { actors.push_back(a); });
  EXPECT_EQ(actors[0]->Image, 2);
  EXPECT_EQ(actors[1]->Image, 4);
  for (oTalksprite* a : actors) {
    EXPECT_EQ(a->depth, 50);
    EXPECT_EQ(a->x, 960) << "actors come in from the right";
    EXPECT_EQ(a->y, 0);
    EXPECT_EQ(a->sprite_index, brevin);
    EXPECT_EQ(a->Sprite, -1) << "the game's sprite is not the actor's to delete";
    // A value different from both the frame set by setActor and the one set by switchActor, so the
    // check below can tell which of them the silent side keeps.
    a->CurrentImage = 5;
  }
  // setActor first makes Image 6, then the switch makes it 3 with side 1 speaking. The last two
  // switches have a side out of range and no side, and must change nothing, or the frame would end
  // up as 1.
  run(json::parse(R"([["setActor", 6], ["switchActor", [3, 1], "sTalksprites_Marrit"],
                      ["switchActor", [1, 2]], ["switchActor", [1]]])"));
  for (oTalksprite* a : actors) {
    EXPECT_EQ(a->Image, 3);
    // The sprite named in the switch lands in SecondarySprite, and the 5 kept in SecondaryImage is
    // the CurrentImage set above, not the 6 from setActor.
    EXPECT_EQ(a->CharacterSpeaking, 1);
    EXPECT_EQ(a->SecondaryImage, 5) << "the actor falling silent keeps its expression";
    EXPECT_EQ(a->SecondarySprite, marrit);
  }
  EXPECT_TRUE(logged("side 0 or 1"));
  EXPECT_TRUE(logged("needs [frame, side]"));
  run(json::parse(R"([["removeActor"]])"));
  // The command only starts the exit, so the actors can still be read here. After the run below
  // they are gone and the pointers must not be used.
  for (oTalksprite* a : actors) EXPECT_FALSE(a->Enter);
  // Leaving actors end themselves; the game's own sprite outlives them.
  h.run(90);
  EXPECT_EQ(count("oTalksprite"), 0);
  EXPECT_EQ(rt::sprite_find("sTalksprites_Brevin"), brevin);
  EXPECT_TRUE(rt::sprite_exists(brevin));
}

TEST_F(Script, CommandsWithAMissingOrMistypedArgumentAreSkippedWithADebugLine) {
  // A bystander with known values: Image 0, speaker 0 and depth 50. A command that is refused only
  // after doing half its work would show on it.
  auto* actor = rt::instance_create_depth<oTalksprite>(0, 0, 50);
  for (const char* command : {
           R"(["playSound", "sfxPhoneRing"])",
           R"(["playSound", "sfxPhoneRing", "10"])",
           R"(["playSound", "sfxPhoneRing", 10, "yes"])",
           R"(["playSound", "sfxPhoneRing", 10, true, "loud"])",
           R"(["playSound", "sfxNoSuchSound", 10])",
           R"(["playSound", 5, 10])",
           R"(["playMusic", "musMidnight_TheBoss", "half"])",
           R"(["fadeMusic", "musMidnight_TheBoss", 1])",
           R"(["stopSound"])",
           R"(["night6"])",
           R"(["night6", 3])",
           R"(["addActor", "2", "sTalksprites_Brevin"])",
           R"(["setActor", "4"])",
           R"(["switchActor", [1, 1], "sNoSuchSprite"])",
           R"(["switchActor", ["1", 1]])",
           R"(["addObject", "oFadeMachine", ["1", 2]])",
           R"(["addObject", "oFadeMachine"])",
           R"(["setObjectDepth", "oTalksprite", "5x"])",
           R"(["setObject", "oTalksprite", "Image", 4])",
           R"(["setObject", "oTalksprite", "Image", [4]])",
           R"(["fadeOut", "3"])",
           R"(["fadeIn"])",
       }) {
    rt::clear_logs();
    // With the trace emptied, started() can only report sounds of this one command.
    rt::audio::clear_trace();
    run(json::array({json::parse(command)}));
    EXPECT_TRUE(logged("skipped")) << command;
    EXPECT_EQ(started(), std::vector<std::string>{}) << command;
    // A refused night6 must not wipe, and a refused addObject or fade must not leave a fade
    // machine behind.
    EXPECT_EQ(count("oTransitionMinigame") + count("oFadeMachine"), 0) << command;
    EXPECT_EQ(count("oTalksprite"), 1) << command;
    // The switch to an unknown sprite asks for frame 1 and side 1, so zeroes here and below show
    // that a bad sprite name stops the whole command, not just the sprite part.
    EXPECT_EQ(actor->Image, 0) << command;
    EXPECT_EQ(actor->CharacterSpeaking, 0) << command;
    EXPECT_EQ(actor->depth, 50) << command;
  }
}

TEST_F(Script, SoundsTakeGainOneAndNoLoopByDefaultAndNoNegativeGain) {
  struct Case {
    const char* command;
    const char* sound;
    double gain;
    std::optional<bool> loop;  // music loops through its player
  };
  // playSound takes the sound, priority, loop and gain in that order; playMusic takes the sound
  // and gain. A gain below zero becomes 0, so -3 still starts the sound, silently.
  for (const Case& c :
       {Case{R"(["playSound", "sfxPhoneRing", 10])", "sfxPhoneRing", 1, false},
        Case{R"(["playSound", "sfxPhoneRing", 10, true, 0.25])", "sfxPhoneRing", 0.25, true},
        Case{R"(["playSound", "sfxPhoneRing", 10, false, -3])", "sfxPhoneRing", 0, false},
        Case{R"(["playMusic", "musMidnight_TheBoss"])", "musMidnight_TheBoss", 1, std::nullopt},
        Case{R"(["playMusic", "musMidnight_TheBoss", -1])", "musMidnight_TheBoss", 0, std::nullopt}}) {
    // Stops what the previous case left playing, so each case is heard alone.
    rt::audio_stop_all();
    rt::audio::clear_trace();
    run(json::array({json::parse(c.command)}));
    std::vector<rt::audio::TraceRecord> starts;
    // The trace holds other kinds of records too; the starts are picked out to show that a command
    // begins exactly one sound.
    for (const auto& r : rt::audio::trace())
      if (r.kind == rt::audio::TraceKind::Start) starts.push_back(r);
    ASSERT_EQ(starts.size(), 1u) << c.command;
    EXPECT_EQ(starts[0].name, c.sound) << c.command;
    EXPECT_DOUBLE_EQ(starts[0].gain, c.gain) << c.command;
    if (c.loop) {
      EXPECT_EQ(rt::audio_sound_get_loop(starts[0].handle), *c.loop) << c.command;
    }
  }
  const rt::SoundId ring = rt::audio_get_index("sfxPhoneRing");
  rt::audio_play_sound(ring, 10, true);
  // The arguments are the target gain and the time. Both are negative here: the gain becomes 0 and
  // the time counts as none.
  run(json::parse(R"([["fadeMusic", "sfxPhoneRing", -1, -50]])"));
  EXPECT_DOUBLE_EQ(rt::audio_sound_get_gain(ring), 0) << "a negative gain and time: silent at once";
  // With the gain now at 0, reading 1 right away shows that a time of zero also jumps straight to
  // the target.
  run(json::parse(R"([["fadeMusic", "sfxPhoneRing", 1, 0]])"));
  EXPECT_DOUBLE_EQ(rt::audio_sound_get_gain(ring), 1);
}

TEST_F(Script, ObjectsOutsideTheScriptsReachAreRefusedWithDebugLines) {
  // Counted before this test adds its own pauser, so instances the rig may already have made do
  // not upset the comparison at the end.
  const int cameras = count("oCamera"), pausers = count("oPauser");
  rt::instance_create_depth<game::oPauser>(0, 0, 0);
  auto* actor = rt::instance_create_depth<oTalksprite>(0, 0, 50);
  // None of the commands below offers a 3, so any write that got through would be seen.
  actor->Image = 3;
  struct Case {
    const char* command;
    const char* why;
  };
  // Objects are opened by name, and their fields one by one: oTalksprite.Image can be set, but
  // Sprite and CurrentImage cannot. The pair after a field is a flag and a value; true means the
  // value names an asset, false means it is used as it stands. That is why a sprite name with
  // false is the wrong kind for sprite_index.
  for (const Case& c : {
           Case{R"(["addObject", "oCamera", [0, 0]])", "\"oCamera\" is not open"},
           Case{R"(["addObject", "oNoSuchThing", [0, 0]])", "\"oNoSuchThing\" is not open"},
           Case{R"(["removeObject", "oPauser"])", "\"oPauser\" is not open"},
           Case{R"(["removeObject", "oTextBox"])", "\"oTextBox\" is not open"},
           Case{R"(["setObjectDepth", "oPauser", 5])", "\"oPauser\" is not open"},
           Case{R"(["setObject", "oTalksprite", "Image", [false, "three"]])", "wrong kind"},
           Case{R"(["setObject", "oTalksprite", "Enter", [false, 0]])", "wrong kind"},
           Case{R"(["setObject", "oTalksprite", "visible", [false, 0]])", "wrong kind"},
           Case{R"(["setObject", "oTalksprite", "sprite_index", [false, "sTextBox"]])", "wrong kind"},
           Case{R"(["setObject", "oTalksprite", "Sprite", [true, "sTextBox"]])",
                "oTalksprite.Sprite\" is not open"},
           Case{R"(["setObject", "oTalksprite", "CurrentImage", [false, 1]])",
                "oTalksprite.CurrentImage\" is not"},
           Case{R"(["setObject", "oPauser", "visible", [false, false]])", "oPauser.visible\" is not open"},
           Case{R"(["setObject", "oTextBox", "TextPage", [false, 3]])", "oTextBox.TextPage\" is not open"},
           Case{R"(["setObject", "oTextBox", "visible", [false, false]])", "oTextBox.visible\" is not open"},
           Case{R"(["setObject", "oMidnightCutscene", "visible", [false, false]])", "visible\" is not open"},
       }) {
    rt::clear_logs();
    run(json::array({json::parse(c.command)}));
    EXPECT_TRUE(logged(c.why)) << c.command;
  }
  EXPECT_EQ(count("oCamera"), cameras);
  // One more than before: the pauser made above survived removeObject.
  EXPECT_EQ(count("oPauser"), pausers + 1);
  EXPECT_EQ(actor->Image, 3);
  EXPECT_TRUE(actor->Enter);
  EXPECT_TRUE(actor->visible);
  EXPECT_EQ(actor->Sprite, -1);
  EXPECT_EQ(actor->CurrentImage, 0);
  rt::with<game::oPauser>([](game::oPauser* p) {
    EXPECT_TRUE(p->visible);
    EXPECT_EQ(p->depth, 0);
  });
  // The cases left one box each behind, and all of them are checked, since a set command that got
  // through would act on the instances in the world.
  rt::with<game::oTextBox>([](game::oTextBox* b) {
    EXPECT_EQ(b->TextPage, 0);
    EXPECT_TRUE(b->visible);
  });
}

TEST_F(Script, OpenObjectsTakeValuesAssetsAndDepth) {
  auto* actor = rt::instance_create_depth<oTalksprite>(0, 0, 50);
  // Its sprite_index is open to scripts but its depth is not, so this one object shows both
  // outcomes below.
  auto* host = rt::instance_create_depth<oMidnightCutscene>(0, 0, 10);
  // Depth is a step that is subtracted: the actor goes from 50 by "-5" to 55, the box from 0 by 5
  // to -5. The step may be written as text. The fade machine is added before the box moves, so its
  // depth follows from the box's first depth of 0.
  run(json::parse(
      R"([["addObject", "oFadeMachine", [10, 20, 30]], ["setObject", "oFadeMachine", "FadeSeconds", [false, 4]],
          ["setObject", "oTalksprite", "sprite_index", [true, "sTextBox"]],
          ["setObject", "oTalksprite", "SecondarySprite", [true, "sNoSuchAsset"]],
          ["setObject", "oTalksprite", "visible", [false, false]],
          ["setObject", "oMidnightCutscene", "sprite_index", [true, "sTextBox"]],
          ["setObjectDepth", "oTalksprite", "-5"], ["setObjectDepth", "oTextBox", 5],
          ["setObjectDepth", "oMidnightCutscene", 1]])"));
  ASSERT_EQ(count("oFadeMachine"), 1);
  // Of the three numbers given, the first two are the position. The third, 30, does not become the
  // depth.
  rt::with<game::oFadeMachine>([](game::oFadeMachine* f) {
    EXPECT_EQ(f->x, 10);
    EXPECT_EQ(f->y, 20);
    EXPECT_EQ(f->depth, 1) << "one step behind the box";
    EXPECT_EQ(f->FadeSeconds, 4);
  });
  EXPECT_EQ(actor->sprite_index, rt::sprite_find("sTextBox"));
  EXPECT_EQ(actor->SecondarySprite, rt::sprite_find("sNOTHING")) << "an unknown asset leaves the value";
  EXPECT_FALSE(actor->visible);
  EXPECT_EQ(actor->depth, 55);
  EXPECT_EQ(host->sprite_index, rt::sprite_find("sTextBox"));
  EXPECT_EQ(host->depth, 10) << "the host's picture is open, its depth is not";
  rt::with<game::oTextBox>([](game::oTextBox* b) { EXPECT_EQ(b->depth, -5); });
  // Removal counts at once, without a step of the world. The actor pointer is dead from here on.
  run(json::parse(R"([["removeObject", "oFadeMachine"], ["removeObject", "oTalksprite"]])"));
  EXPECT_EQ(count("oFadeMachine"), 0);
  EXPECT_EQ(count("oTalksprite"), 0);
}

TEST_F(Script, SettingAnObjectWithoutInstancesOrAFieldTheyLackChangesNothing) {
  auto* actor = rt::instance_create_depth<oTalksprite>(0, 0, 50);
  // Setting a field does not create the object, and an unknown field name is not added to an
  // instance that lacks it.
  run(json::parse(R"([["setObject", "oFadeMachine", "Alpha", [false, 1]],
                      ["setObject", "oTalksprite", "NoSuchField", [false, 1]]])"));
  EXPECT_EQ(count("oFadeMachine"), 0);
  EXPECT_EQ(actor->Image, 0);
  EXPECT_FALSE(actor->get_field("NoSuchField").has_value());
}

TEST_F(Script, TheRevealPictureGoesUpJustBehindTheBoxsLettersAndTurns) {
  game::oTextBox* b = box();
  // A depth other than 0 shows that the picture is placed relative to this box: -3 + 1 gives -2.
  // run() could not be used, because it makes its own box.
  b->depth = -3;
  game::handle_func(*b, json::parse(R"(["tillwickReveal"])"));
  std::vector<oTillwickReveal*> reveals;
  rt::with<oTillwickReveal>([&](oTillwickReveal* r) { reveals.push_back(r); });
  ASSERT_EQ(reveals.size(), 1u);
  EXPECT_EQ(reveals[0]->depth, -2);
  EXPECT_FALSE(reveals[0]->PuppetReveal);
  game::handle_func(*b, json::parse(R"(["tillwickPuppet"])"));
  EXPECT_TRUE(reveals[0]->PuppetReveal);
}

TEST_F(Script, FadesDarkenTheBoxAndAFadeOfNoLengthIsACut) {
  // With no length to divide by, the fade has to be fully dark after a single step.
  run(json::parse(R"([["fadeOut", 0]])"));
  h.run(1);
  rt::with<game::oFadeMachine>([](game::oFadeMachine* f) {
    EXPECT_TRUE(f->FadeBox);
    EXPECT_EQ(f->Alpha, 1);
  });
  run(json::parse(R"([["fadeIn", -2]])"));
  h.run(60);
  rt::with<game::oFadeMachine>([](game::oFadeMachine* f) { EXPECT_NEAR(f->Alpha, 1.5, 1e-9); });
  // A division by the zero length would leave infinity or a non-number in Alpha, which the finite
  // check catches.
  run(json::parse(R"([["fadeIn", 0]])"));
  h.run(1);
  rt::with<game::oFadeMachine>([](game::oFadeMachine* f) { EXPECT_TRUE(std::isfinite(f->Alpha)); });
}

TEST_F(Script, AWipeCommandDoesNothingWhileAWipeRuns) {
  global::Night = game::NightValue{1};
  global::Difficulty = 0;
  global::AllTimeSalvages.clear();
  global::Route = 0;
  // The first salvage starts the wipe and the other four commands meet it. The refusal must come
  // before their side effects: the list holds one entry, and Route stays 0 although night6 with
  // "marrit" would set 3.
  run(json::parse(R"([["salvage"], ["salvage"], ["night6", "marrit"], ["credits"], ["failTransition"]])"));
  EXPECT_EQ(count("oTransitionMinigame"), 1);
  EXPECT_EQ(global::AllTimeSalvages, std::vector<int>{game::anim::BB});
  EXPECT_EQ(global::Route, 0);
  EXPECT_TRUE(logged("a wipe is already running"));
  // The wipe has to go first. With it still running the next salvage would be refused, and the
  // unchanged list below would prove nothing about duplicates.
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
    // 7 is a route that neither name sets, so the "nobody" case can show that an unknown name
    // leaves the route alone yet still wipes.
    global::Route = 7;
    run(json::array({json::array({"night6", c.who})}));
    EXPECT_EQ(global::Route, c.route) << c.who;
    std::vector<std::string> destinations;
    rt::with<oTransitionMinigame>([&](oTransitionMinigame* w) { destinations.push_back(w->Destination); });
    // Comparing the whole list also checks that there is one wipe and no second.
    EXPECT_EQ(destinations, std::vector<std::string>{"SalvageResults"}) << c.who;
    // A wipe left over would make the next case's night6 do nothing.
    rt::with<oTransitionMinigame>([](rt::Instance* w) { rt::instance_destroy(w); });
    h.run(1);
  }
}

TEST_F(Script, QveBuildsItsPagesWithTheActionsOnTheirPages) {
  auto* b = script(game::builtin_script("qve"));
  ASSERT_EQ(b->TextPageNumber - 1, 33);
  const auto has = [&](int page) { return b->CGPFunction[page].has_value(); };
  // This list and the next together cover pages 1 to 33, so moving an action to another page fails
  // in both.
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
  // Pages 1, 32 and 33 are single spaces that carry actions; the ones between have no speaker and
  // need real text.
  for (int page = 2; page <= 31; ++page) {
    EXPECT_EQ(b->CharacterSpeaking[page], "") << page;
    EXPECT_GT(b->Text[page].size(), 1u) << page << " tells the story";
  }
  EXPECT_TRUE(b->Text[1] == " " && b->Text[32] == " " && b->Text[33] == " ");

  // Every page's actions in order, against the slide show's slide and fade the story asks for.
  auto* actor = rt::instance_create_depth<oTalksprite>(0, 0, 50);
  // The actor and this host stand in the world because page 2 hides the one and blanks the picture
  // of the other, and page 32 brings the actor back.
  auto* host = rt::instance_create_depth<oMidnightCutscene>(0, 0, 100);
  // Both maps list only the pages where something changes; the value then holds until the next
  // entry. Page 10, for example, is in neither and still expects fade 1 and slide 1 from page 9.
  const std::map<int, double> fades{{5, 1}, {7, 0}, {9, 1}, {16, 0}, {19, 1}, {25, 0}};
  const std::map<int, int> slides{{9, 1}, {12, 2}, {13, 3}, {14, 4}, {19, 5}, {22, 6}, {23, 7}};
  double fade = 0;
  int slide = 0;
  // Drops the sounds started so far, so the first page is judged by its own.
  started();
  for (int page = 1; page <= 33; ++page) {
    // The pages must run in order, since later ones act on objects that earlier ones added: the
    // slide show made on page 2 is changed up to page 25 and removed on page 27.
    if (has(page)) b->CGPFunction[page]->runner(*b, std::nullopt);
    const std::vector<std::string> sounds = started();
    if (fades.count(page)) fade = fades.at(page);
    if (slides.count(page)) slide = slides.at(page);
    // The slide show exists from page 2 up to page 26. On page 27 the slash scene takes its place.
    if (page >= 2 && page < 27) {
      ASSERT_EQ(count("oQVECutscene"), 1) << page;
      rt::with<oQVECutscene>([&](oQVECutscene* q) {
        EXPECT_EQ(q->CurrentSlide, slide) << page;
        EXPECT_EQ(q->FadeTarget, fade) << page;
        // The box's depth is read afresh because page 1 has already moved it from 0 to 5, which
        // puts the slides at 6.
        EXPECT_EQ(q->depth, b->depth + 1) << "behind the box";
      });
    }
    switch (page) {
      case 1:
        EXPECT_EQ(b->depth, 5) << "a negative step raises the box's depth: it goes behind";
        rt::with<game::oFadeMachine>([](game::oFadeMachine* f) { EXPECT_EQ(f->FadeSeconds, 3); });
        break;
      case 2:
        EXPECT_EQ(b->TextBoxSprite, rt::sprite_find("sNOTHING"));
        rt::with<game::oFadeMachine>([](game::oFadeMachine* f) { EXPECT_FALSE(f->FadeBox); });
        EXPECT_FALSE(actor->visible);
        EXPECT_EQ(host->sprite_index, rt::sprite_find("sNOTHING"));
        EXPECT_EQ(sounds, std::vector<std::string>{"mus_QVECutscene"});
        break;
      case 27:
        EXPECT_EQ(count("oQVECutscene"), 0);
        EXPECT_EQ(count("oCoilwickSlashCutscene"), 1);
        break;
      case 31:
        EXPECT_EQ(count("oCoilwickRevealCutscene"), 1);
        EXPECT_EQ(sounds, std::vector<std::string>{"sfxSwoosh"});
        break;
      case 32:
        EXPECT_EQ(count("oCoilwickRevealCutscene"), 0);
        EXPECT_EQ(sounds, std::vector<std::string>{"sfxMetalImpact"});
        EXPECT_EQ(actor->Image, 3);
        EXPECT_TRUE(actor->visible);
        // Read straight after the command, before any step has changed the fade.
        rt::with<game::oFadeMachine>([](game::oFadeMachine* f) {
          EXPECT_EQ(f->Alpha, 2);
          EXPECT_EQ(f->FadeSeconds, -2);
        });
        break;
      case 33:
        EXPECT_EQ(b->TextBoxSprite, rt::sprite_find("sTextBox"));
        break;
      default:
        // Pages without a case of their own must start no sound, which catches a sound that
        // slipped to a neighbouring page.
        EXPECT_EQ(sounds, std::vector<std::string>{}) << page;
    }
  }
}

TEST_F(Script, TillwickBuildsTenPagesAndReadiesTheFollowingOne) {
  auto* b = script(game::builtin_script("tillwick"));
  ASSERT_EQ(b->TextPageNumber - 1, 10);
  const std::vector<std::string> speakers{"White Rabbit", "The Boss", "The Boss",   "The Boss",
                                          "White Rabbit", "The Boss", "Hooded Man", "White Rabbit",
                                          "The Boss",     ""};
  for (int page = 1; page <= 10; ++page) EXPECT_EQ(b->CharacterSpeaking[page], speakers[page - 1]) << page;
  // These five pages both lock and skip, page 10 skips without a lock, and the first four have no
  // lock.
  for (int page = 5; page <= 9; ++page) EXPECT_TRUE(b->Skip[page] && b->Lock[page]) << page;
  for (int page : {1, 2, 3, 4, 10}) EXPECT_FALSE(b->Lock[page]) << page;
  EXPECT_EQ(b->Delay[10], 120);
  EXPECT_TRUE(b->Skip[10]);
  EXPECT_EQ(b->TextPageNumber, 11) << "the sequence leaves the following page to its caller";
  // The sequence has already stored a command at index 11. The page it belongs to is added here,
  // as a caller would do.
  b->add_page("", "");

  // The speaker each switch hands the stage to, and the expression: page, side, frame.
  struct Switch {
    int page, side, frame;
  };
  auto* actor = rt::instance_create_depth<oTalksprite>(0, 0, 50);
  // Ordered by page, because the loop below walks the list with a single index and would miss an
  // entry out of order.
  const std::vector<Switch> switches{{1, 1, 2}, {3, 0, 5}, {5, 1, 7}, {7, 0, 5}, {8, 1, 2}};
  size_t next = 0;
  started();
  for (int page = 1; page <= 10; ++page) {
    // The bound is tested first, since after page 8 the index stands past the end of the list. A
    // page not listed must have no command at all.
    const bool switched = next < switches.size() && switches[next].page == page;
    EXPECT_EQ(b->CGPFunction[page].has_value(), switched) << page;
    if (!switched) continue;
    b->CGPFunction[page]->runner(*b, std::nullopt);
    EXPECT_EQ(actor->CharacterSpeaking, switches[next].side) << page;
    EXPECT_EQ(actor->Image, switches[next].frame) << page;
    ++next;
    if (page == 5) {
      EXPECT_EQ(started(), std::vector<std::string>{"sfxWindyAmbience"});
      rt::with<game::oFadeMachine>([](game::oFadeMachine* f) { EXPECT_EQ(f->FadeSeconds, 10); });
    }
  }
  ASSERT_TRUE(b->CGPFunction[11].has_value());
  b->CGPFunction[11]->runner(*b, std::nullopt);
  // The actors are gone at once here, unlike after removeActor, which lets them live on until they
  // have left.
  EXPECT_EQ(count("oTalksprite"), 0);
  EXPECT_EQ(b->TextBoxSprite, rt::sprite_find("sNOTHING"));
  rt::with<game::oFadeMachine>([](game::oFadeMachine* f) { EXPECT_FALSE(f->FadeBox); });
}

// Without a call of the guard's own, the money line plays the boss's call: choice mode on a route, with
// Brevin's side by IsGood; money-only mode otherwise, whose closing page fixes the money route.
TEST_F(Script, TheMoneyLinePlaysTheBossCallBranchedOnTheData) {
  struct Case {
    json data;
    int pages, hang_up;
    std::vector<std::string> options;
  };
  global::Guard = 0;
  global::Night = game::NightValue{5};
  // IsGoodOrEvil alone picks the mode: IsGood without it still gives the twenty-page call with no
  // options. Within choice mode IsGood swaps the second option between Brevin and the Rabbit.
  for (const Case& c :
       {Case{json::object(), 20, 19, {}}, Case{{{"IsGoodOrEvil", false}, {"IsGood", true}}, 20, 19, {}},
        Case{{{"IsGoodOrEvil", true}, {"IsGood", true}}, 16, 15, {"Help the Boss", "Help Brevin"}},
        Case{{{"IsGoodOrEvil", true}, {"IsGood", false}}, 16, 15, {"Help the Boss", "Help the Rabbit"}}}) {
    // Reset for each case, so the 1 checked below can only come from the closing page's action.
    global::Route = 0;
    auto* b = script(json::array({json::array({"_money"})}), c.data);
    EXPECT_EQ(b->TextPageNumber - 1, c.pages) << c.data.dump();
    EXPECT_EQ(b->TextOption, c.options) << c.data.dump();
    EXPECT_EQ(b->Delay[1], 120);
    EXPECT_EQ(b->Delay[2], 120);
    // The hang-up is the last page but one in both modes: 19 of 20 and 15 of 16.
    EXPECT_EQ(b->Delay[c.hang_up], 120) << "the hang-up";
    if (c.options.empty()) {
      // The action lies one past the call's last page, so the array has to reach index 21 for a
      // call of 20 pages. It may be sized and still empty there, hence the second check before it
      // is called.
      ASSERT_GT(b->Function.size(), static_cast<size_t>(c.pages + 1));
      ASSERT_TRUE(b->Function[c.pages + 1]) << "the closing page's action after the call";
      b->Function[c.pages + 1](*b);
      EXPECT_EQ(global::Route, 1);
      EXPECT_EQ(count("oTransitionMinigame"), 1);
      rt::with<oTransitionMinigame>([](rt::Instance* w) { rt::instance_destroy(w); });
      h.run(1);
    }
    // Removes this case's box before the next one builds its own.
    rt::instance_destroy(b);
  }
  EXPECT_TRUE(logged("Dialogue could not be played")) << "the guard has no call of its own";
}

// An addon guard's call: the narrator in the guard's place, the tune on the boss's second page.
TEST_F(Script, TheCallRingsPicksUpAndShakesOnItsPages) {
  global::Guard = 4;
  auto* b = script(json::parse(R"([["_money"]])"));
  ASSERT_EQ(b->TextPageNumber - 1, 18);
  EXPECT_EQ(b->CharacterSpeaking[1], "");
  for (int page = 2; page <= 16; ++page) EXPECT_EQ(b->CharacterSpeaking[page], "The Boss") << page;
  // Joining the two names makes one check do for both: the result is empty only if both are.
  EXPECT_EQ(b->CharacterSpeaking[17] + b->CharacterSpeaking[18], "");
  // The shaking letters, page, first and last, as far as the page's text reaches.
  for (auto [page, first, last] :
       {std::tuple{2, 0, 99}, std::tuple{3, 10, 99}, std::tuple{10, 94, 128}, std::tuple{16, 4, 13}}) {
    const std::vector<std::string>& effect = b->Styles[static_cast<size_t>(page)].effect;
    // The text has to reach the first shaking letter, or the loop below would find nothing to
    // shake and still pass.
    ASSERT_GT(static_cast<int>(effect.size()), first) << page;
    // Walks the letters the page really has. An end of 99 therefore means "to the end" for a text
    // shorter than that, and letters outside the range must have no effect.
    for (int l = 0; l < static_cast<int>(effect.size()); ++l)
      EXPECT_EQ(effect[static_cast<size_t>(l)], l >= first && l <= last ? "Shake" : "") << page << " " << l;
  }
  // Empties the trace, so that the ring is the single record after page 1's action.
  started();
  b->Function[1](*b);
  const auto rings = rt::audio::trace();
  ASSERT_EQ(rings.size(), 1u);
  EXPECT_EQ(rings[0].name, "sfxPhoneRing");
  EXPECT_EQ(rings[0].priority, 10);
  EXPECT_TRUE(rt::audio_sound_get_loop(rings[0].handle));
  rt::audio::clear_trace();
  b->Function[2](*b);
  EXPECT_FALSE(rt::audio_is_playing(rt::audio_get_index("sfxPhoneRing"))) << "picked up";
  // Page 3 is the boss's second page; the pick-up on page 2 stops the ring before the tune begins.
  b->Function[3](*b);
  const auto music = rt::audio::trace();
  ASSERT_FALSE(music.empty());
  // The last record is taken because other audio records may come before the start of the tune.
  EXPECT_EQ(music.back().name, "musMidnight_TheBoss");
  EXPECT_DOUBLE_EQ(music.back().gain, 0.25);
  b->Function[17](*b);
  EXPECT_FALSE(rt::audio_is_playing(rt::audio_get_index("musMidnight_TheBoss"))) << "hung up";
}

// The boss calls back on night 5 with Tillwick's files: the call's ending follows the routes held all
// the way (every location's mask, every location's scrap).
TEST_F(Script, AFailedTransitionWithTheFilesAppendsTheBossCallForTheRoutesHeld) {
  struct Case {
    bool good, evil;
    std::vector<std::string> options;
  };
  // Masks bring Brevin's side and scraps the Rabbit's. With both held the call offers all three
  // choices, and with neither it offers none.
  for (const Case& c : {Case{false, false, {}}, Case{true, false, {"Help the Boss", "Help Brevin"}},
                        Case{false, true, {"Help the Boss", "Help the Rabbit"}},
                        Case{true, true, {"Help the Boss", "Help Brevin", "Help the Rabbit"}}}) {
    global::Night = game::NightValue{5};
    // The files together with night 5 are what turn the failed transition into a call; the next
    // test clears them and gets wipes.
    global::Upgrades = {static_cast<int>(game::Upgrade::TillwicksFiles)};
    global::SalvagedMasks = std::vector<bool>(4, c.good);
    global::SalvagedScraps = std::vector<bool>(4, c.evil);
    game::oTextBox* b = box();
    // Called on a box the test holds, because the call is appended to the very box that ran the
    // command.
    game::handle_func(*b, json::parse(R"(["failTransition"])"));
    EXPECT_EQ(b->TextOption, c.options) << c.good << c.evil;
    // A lower bound, since the length of the call differs with its ending.
    EXPECT_GE(b->TextPageNumber - 1, 15) << "the call's pages follow";
    EXPECT_EQ(count("oTransitionMinigame"), 0) << "the call, not a wipe";
    rt::with<game::oTextBox>([](rt::Instance* i) { rt::instance_destroy(i); });
  }
}

TEST_F(Script, AFailedTransitionWipesByTheNightAndTheRoute) {
  struct Case {
    int night;
    bool good;
    const char* destination;
  };
  for (const Case& c :
       {Case{5, false, "Credits"}, Case{5, true, "MinigameStartup"}, Case{3, false, "MinigameStartup"}}) {
    global::Night = game::NightValue{c.night};
    // Without this, files left in the global would bring the boss's call on night 5 in place of a
    // wipe.
    global::Upgrades.clear();
    global::SalvagedMasks = std::vector<bool>(4, c.good);
    global::SalvagedScraps = std::vector<bool>(4, false);
    run(json::parse(R"([["failTransition"]])"));
    std::vector<std::string> destinations;
    rt::with<oTransitionMinigame>([&](oTransitionMinigame* w) { destinations.push_back(w->Destination); });
    EXPECT_EQ(destinations, std::vector<std::string>{c.destination}) << c.night << c.good;
    rt::with<oTransitionMinigame>([](rt::Instance* w) { rt::instance_destroy(w); });
    h.run(1);
  }
}

TEST_F(Script, TheAfterNightDataFollowsTheRouteAsItStands) {
  struct Case {
    int night;
    std::vector<bool> masks, scraps;
    bool files;
    std::vector<const char*> truths;
  };
  // There is one entry fewer than the night's number. The "Is" keys follow the last entry, even if
  // an earlier one is false; the "Was" keys are true where the entry before it is set and the last
  // is not. In the second row the masks {true, false} give WasGood, and the scraps {false, true}
  // give IsEvil. The "Ultimate" keys need both kinds.
  for (const Case& c : {
           Case{3, {true, true}, {false, false}, false, {"IsGood", "IsGoodOrEvil"}},
           Case{3, {true, false}, {false, true}, false, {"IsEvil", "IsGoodOrEvil", "WasGood"}},
           Case{4,
                {true, true, true},
                {true, true, true},
                true,
                {"IsGood", "IsEvil", "IsGoodOrEvil", "IsUltimate", "HasTillwick"}},
           Case{4, {true, true, false}, {true, true, false}, false, {"WasGood", "WasEvil", "WasUltimate"}},
       }) {
    global::Night = game::NightValue{c.night};
    global::SalvagedMasks = c.masks;
    global::SalvagedScraps = c.scraps;
    global::Upgrades.clear();
    if (c.files) global::Upgrades.push_back(static_cast<int>(game::Upgrade::TillwicksFiles));
    // Every key is written out, the false ones too, so a key that is missing from the result or
    // added to it fails the comparison.
    json want;
    for (const char* key : {"IsGood", "IsEvil", "IsGoodOrEvil", "IsUltimate", "WasGood", "WasEvil",
                            "WasUltimate", "HasTillwick"})
      want[key] = std::find_if(c.truths.begin(), c.truths.end(),
                               [&](const char* t) { return std::string(t) == key; }) != c.truths.end();
    EXPECT_EQ(game::midnight_scene_data(), want) << c.night << " " << json(c.truths).dump();
  }
}

TEST_F(Script, RandomScriptsRunClean) {
  // A fixed seed and plain remainders instead of library distributions give the same scripts on
  // each run, so a failure can be repeated.
  std::mt19937 rng(53);
  // A mix of script words, commands, object and field names both open and closed, assets, and
  // awkward values such as null, -1 and 1e300. Real words matter: purely random text would mostly
  // end up as page text and seldom reach a command.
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
                                "credits",
                                "failTransition",
                                "tillwickReveal",
                                "tillwickPuppet",
                                "removeActor",
                                "stopSound",
                                "playMusic",
                                "sTalksprites_Brevin",
                                "sfxPhoneRing",
                                "oPauser",
                                "oCamera",
                                "oQVECutscene",
                                "sprite_index",
                                "Sprite",
                                "DIALOGUE",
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
  // Builds a random tree. A third of the draws end in an atom, and below depth 4 all of them do,
  // which bounds the nesting. Other draws make a list of 0 to 5 parts, so empty lists occur as
  // well. It is a std::function because the lambda has to call itself by name.
  std::function<json(int)> any = [&](int depth) -> json {
    if (depth > 4 || rng() % 3 == 0) return atoms[rng() % atoms.size()];
    json list = json::array();
    for (unsigned n = rng() % 6; n > 0; --n) list.push_back(any(depth + 1));
    return list;
  };
  // There are no expectations in the rounds; a crash, an escaping exception or an endless loop is
  // what would fail the test.
  for (int round = 0; round < 300; ++round) {
    // Starting at depth 0 can also give a bare atom, so the reader is handed scripts that are not
    // lists at all.
    auto* b = script(any(0));
    // By index and by copy, as the box runs them: a command may append pages.
    for (size_t page = 0; page < b->CGPFunction.size(); ++page)
      if (const std::optional<game::PageCommand> c = b->CGPFunction[page]) c->runner(*b, std::nullopt);
    // Starts one level deeper for smaller trees. The page count is read again on each turn, as a
    // command may have added pages.
    for (int i = 0; i < b->TextPageNumber; ++i) game::handle_func(*b, any(1));
    h.run(1);
    // Only the boxes are removed, so fades, actors or a wipe from earlier rounds may still be
    // there when the next script runs.
    rt::with<game::oTextBox>([](rt::Instance* i) { rt::instance_destroy(i); });
  }
}

}  // namespace
}  // namespace boxtest
