// Guard folders and their property files: numbering and names, every read anew, typed values with their
// defaults, names from data held inside the folder, the size and nesting limits, and a damaged file's
// message shown once.
#include <gmock/gmock.h>

#include "addon_folders.h"
#include "dialogue/addons/guard_music.h"
#include "dialogue/addons/guard_properties.h"
#include "dialogue/addons/import_media.h"
#include "foundation/guard_folders.h"
#include "foundation/run_predicates.h"
#include "foundation/save_data.h"
#include "runtime/addon_store.h"
#include "runtime/gfx/sprite_registry.h"
#include "runtime/gfx/sprites.h"

using testing::ElementsAre;
using testing::HasSubstr;

namespace addontest {
namespace {

using Props = AddonFolders;

// Like most tests here it lays out folders, launches, and then asks the game by guard number. The
// four built-in guards hold 0 to 3, so the first folder is 4. "zed" is made before "Mira" to show
// that the name decides the order, not the creation.
TEST_F(Props, GuardsAreNumberedFromFourInFolderNameOrder) {
  struct Case {
    std::vector<std::string> folders;
    std::vector<std::string> names;
  };
  const Case cases[] = {
      {{}, {"Jorvel", "Tavik", "Odalie", "Kasimo"}},
      {{"zed", "Mira"}, {"Jorvel", "Tavik", "Odalie", "Kasimo", "Mira", "zed"}},
  };
  for (const Case& c : cases) {
    // Folders of the case before would otherwise be counted again.
    std::filesystem::remove_all(dir + "/addons");
    std::filesystem::create_directories(dir + "/addons");
    for (const std::string& f : c.folders) folder(f);
    launch();
    EXPECT_EQ(global::GuardNames, c.names);
    EXPECT_EQ(global::GuardAmount, static_cast<int>(c.names.size()));
    // An import lists the folders again and counts them.
    global::GuardAmount = 0;
    // The import is called for its recount alone; the sprite it returns is freed at once.
    rt::sprite_delete(game::import_sprites("icon.png", rt::sprite_find("sMask")));
    EXPECT_EQ(global::GuardAmount, static_cast<int>(c.names.size()));
  }
}

// Properties are found by the guard's name, so numbers 0 and 4, both "Jorvel", read the same file.
TEST_F(Props, AFolderNamedAfterABuiltInGuardServesBothNumbers) {
  write("Jorvel/properties.txt", R"({"withered_zibbet": "boss"})");
  launch();
  EXPECT_THAT(global::GuardNames, ElementsAre("Jorvel", "Tavik", "Odalie", "Kasimo", "Jorvel"));
  EXPECT_EQ(game::guard_text("withered_zibbet", 0), "boss");
  EXPECT_EQ(game::guard_text("withered_zibbet", 4), "boss");
  EXPECT_EQ(game::guard_text("withered_zibbet", 1), "gordo") << "Tavik has no folder";
}

TEST_F(Props, ABracketedNoteIsShownWithoutButPathsKeepTheWholeName) {
  write("Mira (beta)/properties.txt", R"({"bb_quiz_answer": "Rent"})");
  write("Mira (beta)/dialogue/cutscene_Opening.txt", "{}");
  launch();
  global::Guard = 4;
  EXPECT_EQ(game::guard_name(), "Mira (beta)");
  EXPECT_EQ(game::guard_nickname(), "Mira");
  EXPECT_EQ(game::guard_text("bb_quiz_answer"), "Rent");
  EXPECT_TRUE(game::can_play_dialogue("/dialogue/cutscene_Opening.txt"));
  EXPECT_FALSE(game::can_play_dialogue("/dialogue/cutscene_EndingArgument.txt"));
  // The path is looked up in the current guard's folder, and Jorvel has none here.
  global::Guard = 0;
  EXPECT_FALSE(game::can_play_dialogue("/dialogue/cutscene_Opening.txt"));
}

// Eye height is held to 16 to 80, so 100 becomes 80 and 10 becomes 16; the sneak heights 30 and 2
// become 24 and 8. Each key has its own default: a file with only a height of 59.5 keeps it and
// takes 16 for sneaking.
TEST_F(Props, EyeHeightsAreClampedAndPickTheGreetingRemark) {
  struct Case {
    const char* file;  // nullptr: no properties.txt
    double height, sneak;
    int remark;
  };
  const Case cases[] = {
      {R"({"player_height": 100, "player_sneak_height": 30})", 80, 24, 4},
      {R"({"player_height": 10, "player_sneak_height": 2})", 16, 8, 0},
      {R"({"player_height": 59.5})", 59.5, 16, 2},
      {"{}", 48, 16, 2},
      {nullptr, 48, 16, 2},
  };
  for (const Case& c : cases) {
    std::filesystem::remove_all(path("Mira"));
    folder("Mira");
    if (c.file) write("Mira/properties.txt", c.file);
    launch();
    EXPECT_EQ(game::player_height(4), c.height) << (c.file ? c.file : "no file");
    EXPECT_EQ(game::player_sneak_height(4), c.sneak) << (c.file ? c.file : "no file");
    EXPECT_EQ(game::height_remark(4), c.remark) << (c.file ? c.file : "no file");
  }
}

TEST_F(Props, EveryReadSeesTheFileAsItIsNow) {
  write("Mira/properties.txt", R"({"player_height": 30})");
  launch();
  EXPECT_EQ(game::player_height(4), 30);
  write("Mira/properties.txt", R"({"player_height": 70})");
  EXPECT_EQ(game::player_height(4), 70);
  // With the file gone the height falls back to 48, so neither 30 nor 70 is remembered from an
  // earlier read.
  std::filesystem::remove(path("Mira/properties.txt"));
  EXPECT_EQ(game::player_height(4), 48);
}

TEST_F(Props, ABrokenFileShowsOneBoxThenDebugLinesAndDefaultsAtEveryRead) {
  write("Mira/properties.txt", R"({"player_height": 70,)");
  launch();
  for (int read = 0; read < 3; ++read) {
    EXPECT_EQ(game::player_height(4), 48);
    EXPECT_EQ(game::guard_text("bb_quiz_answer", 4), "I was modded in");
  }
  const std::string box = "ERROR trying to parse " + dir + "/addons/Mira/properties.txt";
  EXPECT_THAT(rt::messages(), ElementsAre(box));
  // Three rounds of two reads make six failures: the first shows the box and the other five go to
  // the debug log.
  EXPECT_EQ(debug_with(box), 5) << "every read after the first";
  // The spoiler file is a file of its own.
  write("Mira/SPOILERS/spoiler_properties.txt", "[");
  // This flag is read from the spoiler file, whose path has not failed yet, so it gets a box of
  // its own.
  EXPECT_FALSE(game::guard_flag("new_mirabey_dialogue", 4));
  EXPECT_EQ(rt::messages().size(), 2u);
  EXPECT_THAT(rt::messages().back(), HasSubstr("/addons/Mira/SPOILERS/spoiler_properties.txt"));
  // A new launch shows the box again.
  launch();
  // Launching clears the logs, so the one box found here comes from this read.
  EXPECT_EQ(game::player_height(4), 48);
  EXPECT_THAT(rt::messages(), ElementsAre(box));
}

// A theme needs a text and a gain that is a number and not negative. The four themes break this in
// turn: no gain, a gain of -1, a number for the name, a text for the gain. The other files are
// valid JSON without an object at the top, or empty; the 70 inside the list must not be found.
TEST_F(Props, ValuesOfTheWrongFormTakeTheirDefaults) {
  struct Case {
    const char* file;
    const char* what;
  };
  const Case cases[] = {
      {R"({"player_height": "tall", "new_opening_dialogue": "yes", "bb_quiz_answer": 5,
           "withered_zibbet": ["x"], "pippit": "Hello", "music_player": {"a": 1},
           "theme_game_over": ["song.ogg"], "theme_victory": ["song.ogg", -1],
           "theme_victory_night5": [3, 1], "theme_victory_night6": ["song.ogg", "loud"]})",
       "wrong types and short lists"},
      {R"([{"player_height": 70}])", "a list, not an object"},
      {"12", "a number"},
      {R"("text")", "a text"},
      {"", "empty"},
  };
  for (const Case& c : cases) {
    std::filesystem::remove_all(path("Mira"));
    write("Mira/properties.txt", c.file);
    // The song exists, so a theme can fall back only because of its value, not for want of the
    // file.
    song("Mira/songs/song.ogg");
    launch();
    global::Guard = 4;
    SCOPED_TRACE(c.what);
    EXPECT_EQ(game::player_height(), 48);
    EXPECT_FALSE(game::guard_flag("new_opening_dialogue"));
    EXPECT_EQ(game::guard_text("bb_quiz_answer"), "I was modded in");
    EXPECT_EQ(game::guard_text("withered_zibbet"), "gordo");
    EXPECT_FALSE(game::guard_script("pippit"));
    EXPECT_EQ(game::guard_songs(), nlohmann::json::array());
    auto themes = game::get_guard_themes(
        {"theme_game_over", "theme_victory", "theme_victory_night5", "theme_victory_night6"});
    // Defaults in the order the themes were asked for; each has its own sound and gain.
    const char* sounds[] = {"sfxVevozLose", "sfxVevozWin", "sfxVevozWinDeluxe", "sfxVevozWinUltimate"};
    const double gains[] = {1, 0.75, 0.5, 0.5};
    for (size_t i = 0; i < themes.size(); ++i) {
      EXPECT_EQ(themes[i].sound, rt::audio_get_index(sounds[i])) << i;
      EXPECT_EQ(themes[i].gain, gains[i]) << i;
      EXPECT_FALSE(themes[i].stream) << i;
    }
  }
}

// Files are placed where several of the names lead: "../x.ogg" would reach Mira/x.ogg, "a/b.ogg" a
// real subfolder and "../../x.ogg" the file beside the guard folders. A refusal there comes from
// the name, since the file could be opened.
TEST_F(Props, SongNamesThatLeaveTheSongsFolderAreRefused) {
  song("Mira/songs/song.ogg");
  song("Mira/x.ogg");
  song("Mira/songs/a/b.ogg");
  song("x.ogg");  // beside the guard folders
  launch();
  global::Guard = 4;
  for (const char* name : {"../x.ogg", "a/b.ogg", "..", ".", "", "a\\b.ogg", "../../x.ogg", "/x.ogg"}) {
    // The inner braces become the list [name, 0.5], and dump() escapes the backslash, so the name
    // arrives unchanged.
    nlohmann::json props = {{"theme_game_over", {name, 0.5}}};
    write("Mira/properties.txt", props.dump());
    // Cleared for each name, so that exactly one debug line belongs to it.
    rt::clear_logs();
    auto theme = game::get_guard_themes({"theme_game_over"}).at(0);
    EXPECT_FALSE(theme.stream) << name;
    EXPECT_EQ(theme.sound, rt::audio_get_index("sfxVevozLose")) << name;
    EXPECT_EQ(debug_with("left out"), 1) << name;
  }
  write("Mira/properties.txt", R"({"theme_game_over": ["song.ogg", 0.5]})");
  auto theme = game::get_guard_themes({"theme_game_over"}).at(0);
  EXPECT_TRUE(theme.stream) << "a plain name beside them plays";
  rt::audio_destroy_stream(theme.sound);
}

// In name order Away is 4, Mira 5 and Nell 6. Away is itself a link to the outside, while Mira is
// a real folder with a linked file, so both kinds of link are tried.
TEST_F(Props, LinksThatLeadOutOfTheAddonsFolderAreRefused) {
  std::filesystem::create_directories(dir + "/outside");
  std::ofstream(dir + "/outside/properties.txt") << R"({"player_height": 70})";
  std::filesystem::create_directory_symlink(dir + "/outside", path("Away"));
  folder("Mira");
  std::filesystem::create_symlink(dir + "/outside/properties.txt", path("Mira/properties.txt"));
  folder("Nell");
  std::filesystem::create_symlink(path("Mira"), path("Nell/inner"));
  launch();
  // A folder linked outside still takes its number; only reading from it is refused.
  EXPECT_EQ(global::GuardNames.at(4), "Away");
  EXPECT_EQ(game::player_height(4), 48) << "a guard folder linked outside";
  EXPECT_EQ(game::player_height(5), 48) << "a file linked outside";
  // One line for each of the two height reads above.
  EXPECT_EQ(debug_with("leads out of the addons folder"), 2);
  std::ofstream(path("Mira/own.txt")) << "{}";
  global::Guard = 6;
  EXPECT_TRUE(game::can_play_dialogue("/inner/own.txt")) << "a link that stays inside is followed";
}

TEST(AddonNames, OnlyOnePlainComponentPasses) {
  struct Case {
    std::string name;
    bool plain;
  };
  // Only the exact names "." and ".." are refused, so "..x" passes. The length 3 keeps the zero
  // byte in the last name; without it the string would end at "a", which is plain.
  const Case cases[] = {{"song.ogg", true}, {"Mira (beta)", true}, {"..x", true},
                        {"", false},        {".", false},          {"..", false},
                        {"a/b", false},     {"a\\b", false},       {std::string("a\0b", 3), false}};
  for (const Case& c : cases) EXPECT_EQ(rt::addons::plain_name(c.name), c.plain) << c.name;
}

TEST_F(Props, FilesPastALimitAreRefusedWhileTheFolderStillLoads) {
  // The padding alone is 2097152 bytes, twice the limit, in otherwise valid JSON: a height of 70
  // would show that the size was ignored.
  write("Mira/properties.txt", R"({"player_height": 70, "pad": ")" + std::string(2u << 20, 'x') + "\"}");
  write("Mira/extras_info.txt", std::string(100, '[') + std::string(100, ']'));
  // The object counts as a level too: 65 lists inside it make 66, past the limit of 64.
  write("Mira/opening_dialogue.txt",
        "{\"DIALOGUE\": [\"Hi\"], \"x\": " + std::string(65, '[') + std::string(65, ']') + "}");
  png("Mira/icon.png", 8, 8, {0x00FF00});
  launch();
  EXPECT_EQ(game::player_height(4), 48);
  EXPECT_EQ(debug_with("larger than 1048576 bytes"), 1);
  EXPECT_EQ(game::import_extras().at(0).full_name, "ERROR");
  EXPECT_EQ(game::import_dialogue(4).dialogue, game::substitute_dialogue().dialogue);
  EXPECT_EQ(debug_with("nested deeper than 64 levels"), 2);
  EXPECT_TRUE(rt::messages().empty()) << "a refused file counts as missing";
  int icons = game::import_sprites("icon.png", rt::sprite_find("sMask"));
  // The guards' pictures follow the base sprite's own frames, so the last frame is Mira's.
  const rt::gfx::Image* face = rt::sprite_frame_pixels(icons, rt::sprite_get_number(icons) - 1);
  ASSERT_NE(face, nullptr);
  EXPECT_EQ(face->at(0, 0), rt::gfx::rgba(0x00FF00)) << "the folder's picture still loads";
  rt::sprite_delete(icons);

  // At the limits themselves the files are read.
  write("Mira/properties.txt", R"({"player_height": 70})" + std::string((1u << 20) - 21, ' '));
  // 63 lists and the object around them make 64 levels, the deepest still read.
  write("Mira/opening_dialogue.txt",
        "{\"DIALOGUE\": [\"Hi\"], \"x\": " + std::string(63, '[') + std::string(63, ']') + "}");
  EXPECT_EQ(game::player_height(4), 70);
  global::Guard = 4;
  EXPECT_THAT(game::import_dialogue(4).dialogue, ElementsAre("Hi"));
}

TEST_F(Props, ATextEndsAtItsFirstZeroByteAndBadUtf8IsReplaced) {
  // The length 8 keeps the zero byte and the seven letters after it. Parsed as well, those letters
  // would break the JSON and show a box. The byte E9 opens a longer UTF-8 sequence that never
  // follows, so it becomes the replacement character, EF BF BD.
  write("Mira/properties.txt",
        std::string(R"({"bb_quiz_answer": "Caf)") + "\xE9" + R"("})" + std::string("\0garbage", 8));
  launch();
  EXPECT_EQ(game::guard_text("bb_quiz_answer", 4), "Caf\xEF\xBF\xBD");
  EXPECT_TRUE(rt::messages().empty());
}

TEST(AddonSuffix, OneDigitNumbersGetALeadingZero) {
  struct Case {
    int n;
    const char* text;
  };
  // 9 and 10 are the two sides of the change: one gets the zero, the other is left as it is.
  for (const Case& c : {Case{0, "00"}, Case{1, "01"}, Case{9, "09"}, Case{10, "10"}, Case{47, "47"}})
    EXPECT_EQ(game::int_to_suffix(c.n), c.text);
}

}  // namespace
}  // namespace addontest
