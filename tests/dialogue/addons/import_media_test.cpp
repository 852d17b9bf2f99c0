// The media importers: one frame group per guard folder whatever each folder holds, streamed songs and
// themes, and the intro and gallery texts with their substitutes.
#include <gmock/gmock.h>

#include "addon_folders.h"
#include "dialogue/addons/guard_music.h"
#include "dialogue/addons/guard_properties.h"
#include "dialogue/addons/import_media.h"
#include "foundation/guard_folders.h"
#include "foundation/save_data.h"
#include "foundation/settings.h"
#include "office/screens/jumpscare.h"
#include "runtime/audio/audio.h"
#include "runtime/gfx/sprite_registry.h"
#include "runtime/gfx/sprites.h"
#include "runtime/instance.h"

using testing::ElementsAre;

namespace addontest {
namespace {

// Colours keep red in the lowest byte and blue in the highest, the reverse of the usual RRGGBB
// order, so 0x0000FF is red and 0xFF0000 is blue.
constexpr int kRed = 0x0000FF, kBlue = 0xFF0000, kGreen = 0x00FF00, kGrey = 0x808080, kWhite = 0xFFFFFF;

// A w x h sprite of flat frames, one colour each.
int flat_sprite(const std::vector<int>& colours, int w = 16, int h = 8) {
  std::vector<rt::gfx::Image> frames;
  for (int c : colours) frames.emplace_back(w, h, rt::gfx::rgba(c));
  return rt::sprite_create_from_images("test", frames, 0, 0);
}

// The colour at the middle of each frame.
std::vector<int> frame_colours(int sprite) {
  // Each frame is judged by its centre pixel, away from the edges where stretching or cutting
  // could mix in a neighbour. A frame without pixels gives -1, which equals none of the test
  // colours, so it shows up as a mismatch instead of a null access.
  std::vector<int> out;
  for (int f = 0; f < rt::sprite_get_number(sprite); ++f) {
    const rt::gfx::Image* px = rt::sprite_frame_pixels(sprite, f);
    out.push_back(px ? rt::gfx::pixel_colour(px->at(px->w / 2, px->h / 2)) : -1);
  }
  return out;
}

using Imports = AddonFolders;

TEST_F(Imports, NoFoldersGiveACopyOfTheBase) {
  launch();
  int base = flat_sprite({kRed, kBlue, kGrey});
  // An offset other than the 0, 0 given at creation, so that the checks below can tell a
  // carried-over offset from a default one.
  rt::sprite_set_offset(base, 3, 4);
  int got = game::import_sprites("selection.png", base, 2);
  EXPECT_NE(got, base);
  EXPECT_THAT(frame_colours(got), ElementsAre(kRed, kBlue, kGrey));
  EXPECT_EQ(rt::sprite_get_xoffset(got), 3);
  EXPECT_EQ(rt::sprite_get_yoffset(got), 4);
  EXPECT_TRUE(game::import_portraits().empty());
  EXPECT_TRUE(game::import_extras().empty());
  // Eight frames are two for each of guards 0 to 3. The built-in guards take those numbers, which
  // is why the first addon folder is guard 4 in the tests below.
  int mask = game::initialize_mask_sprites();
  EXPECT_EQ(rt::sprite_get_number(mask), 8) << "two frames for each built-in guard";
  // With no base sprite there is nothing to copy or extend, and the -1 comes back unchanged.
  EXPECT_EQ(game::import_sprites("x.png", -1), -1);
}

// The result is one strip: the base's frames, then a group of equal size for each folder in name
// order. Here that makes 2 + 7 * 2 = 16 frames, and folder number i, with A as 0, starts at frame
// 2 + 2 * i. Callers find a guard's picture by that sum, so a folder that added no group would
// shift each guard after it.
TEST_F(Imports, EveryFolderGetsItsFramesOrAFallbackGroupOfTheSameSize) {
  png("A/selection.png", 8, 8, {kRed, kBlue});          // one picture for a two-frame slot: split in two
  write("B/selection.png", "\x89PNG\r\n\x1a\nbroken");  // a PNG signature, then nothing good
  png("C/selection.png", 5000, 4, {kRed, kBlue});       // over 4096 pixels wide
  folder("D");                                          // no picture
  png("E/selection.png", 1, 4, {kRed});                 // narrower than its two frames
  png("F/selection.png", 32, 16, {kBlue, kRed});        // good, of another size than the base
  write("G/selection.png", "GIF89a not a png at all");
  launch();
  int base = flat_sprite({kWhite, kWhite});
  // One frame for a two-frame slot, so each fallback group below has to show it twice.
  int fallback = flat_sprite({kGreen});
  int got = game::import_sprites("selection.png", base, 2, fallback);
  EXPECT_THAT(frame_colours(got), ElementsAre(kWhite, kWhite,    // the base
                                              kRed, kBlue,       // A
                                              kGreen, kGreen,    // B
                                              kGreen, kGreen,    // C
                                              kGreen, kGreen,    // D
                                              kGreen, kGreen,    // E
                                              kBlue, kRed,       // F: later guards keep their place
                                              kGreen, kGreen));  // G
  // Frame 12 is F's first, 2 + 2 * 5. F's picture is 32 x 16 and cuts into two 16 x 16 frames, so
  // the height of 8 is what proves the stretch.
  const rt::gfx::Image* f = rt::sprite_frame_pixels(got, 12);
  ASSERT_NE(f, nullptr);
  EXPECT_EQ(f->w, 16) << "stretched to the base's size";
  EXPECT_EQ(f->h, 8);
  EXPECT_TRUE(rt::messages().empty()) << "a broken picture raises no message box";
  // B and G fail at different steps: B carries the PNG signature and fails later, while G is
  // refused for its signature. Each leaves a single debug line naming its file.
  EXPECT_EQ(debug_with("addons/B/selection.png"), 1);
  EXPECT_EQ(debug_with("5000x4 is over 4096"), 1);
  EXPECT_EQ(debug_with("too narrow for 2 frames"), 1);
  EXPECT_EQ(debug_with("addons/G/selection.png refused: not a PNG"), 1);
  EXPECT_EQ(debug_with("addons/D/"), 0) << "a missing picture is no fault";
  // Four built-in guards and seven folders: a folder with a bad or missing picture still counts as
  // a guard.
  EXPECT_EQ(global::GuardAmount, 11);
  // Frame numbers wrap around the whole sprite.
  const int n = rt::sprite_get_number(got);
  // With n = 16, frame 19 wraps to 3 and frame -1 wraps to 15. Comparing the pointers shows that
  // the very same frame is returned, not an equal one.
  EXPECT_EQ(rt::sprite_frame_pixels(got, n + 3), rt::sprite_frame_pixels(got, 3));
  EXPECT_EQ(rt::sprite_frame_pixels(got, -1), rt::sprite_frame_pixels(got, n - 1));
}

// Frame i of a fallback group is the fallback's frame i modulo its frame count. Three frames from
// red and blue give red, blue, red, and a slot of one frame takes red alone.
TEST_F(Imports, AFallbackGroupRepeatsOrCutsTheFallbacksFramesToTheSlot) {
  folder("A");
  launch();
  int base = flat_sprite({kWhite});
  int fallback = flat_sprite({kRed, kBlue});
  int three = game::import_sprites("minigame.png", base, 3, fallback);
  EXPECT_THAT(frame_colours(three), ElementsAre(kWhite, kRed, kBlue, kRed));
  int one = game::import_sprites("minigame.png", base, 1, fallback);
  EXPECT_THAT(frame_colours(one), ElementsAre(kWhite, kRed));
  // Without a frame count the slot is one frame wide, so the base's single frame and A's
  // substitute make 2.
  int klonkle = game::import_sprites("icon.png", base);
  EXPECT_EQ(rt::sprite_get_number(klonkle), 2) << "sKlonkle stands in by default";
}

// Portraits are separate sprites with no base group in front, so index 0 is the first addon
// folder, not guard 0. With no base to match, A's picture keeps its own width of 20.
TEST_F(Imports, PortraitsComeOnePerFolder) {
  png("A/portrait.png", 20, 10, {kBlue});
  folder("B");
  launch();
  std::vector<int> p = game::import_portraits();
  ASSERT_EQ(p.size(), 2u);
  EXPECT_THAT(frame_colours(p[0]), ElementsAre(kBlue));
  EXPECT_EQ(rt::sprite_get_width(p[0]), 20);
  EXPECT_EQ(rt::sprite_get_width(p[1]), rt::sprite_get_width(rt::sprite_find("sKlonkle")));
}

// The argument is a guard number: Mira, Nell and Odo follow the built-in guards as 4, 5 and 6.
TEST_F(Imports, ASoundIsStreamedAtTheEffectsVolumeOrFallsBackToTheTalkSound) {
  song("Mira/talksound.ogg");
  write("Nell/talksound.ogg", "OggS but not really");
  folder("Odo");
  launch();
  // The two settings multiply as tenths: 5/10 * 8/10 gives the gain of 0.4 expected below.
  global::Settings[2][0] = 5;
  global::Settings[2][1] = 8;
  const int talk = rt::audio_get_index("voc_tsDefault");
  rt::SoundId mira = game::import_sound(4);
  EXPECT_TRUE(rt::audio_is_stream(mira));
  EXPECT_DOUBLE_EQ(rt::audio_sound_get_gain(mira), 0.4);
  EXPECT_EQ(rt::audio_sound_get_audio_group(mira), -1);
  EXPECT_EQ(game::import_sound(5), talk) << "an OGG that does not decode";
  EXPECT_EQ(game::import_sound(6), talk) << "no file";
  EXPECT_EQ(game::import_sound(0), talk) << "a built-in guard without a folder";
  EXPECT_FALSE(rt::audio_is_stream(talk));
  // An imported stream belongs to the caller, who has to free it. The talk sound is no stream, so
  // callers must check which of the two they were given before destroying it.
  EXPECT_TRUE(rt::audio_destroy_stream(mira));
}

TEST_F(Imports, AGuardsThemePlaysAtItsOwnGain) {
  song("Mira/songs/lose.ogg");
  write("Mira/properties.txt", R"({"theme_game_over": ["lose.ogg", 0.3]})");
  write("Nell/properties.txt", R"({"theme_game_over": ["gone.ogg", 0.3]})");
  launch();
  global::Guard = 4;
  // Cleared just before the transition is created, so that the trace holds the sounds of its
  // creation and none from the launch.
  rt::audio::clear_trace();
  auto* t = rt::instance_create_depth<game::oJumpscareTransition>(0, 0, 0);
  ASSERT_TRUE(t->ThemeStream);
  std::vector<rt::audio::TraceRecord> started;
  for (const auto& r : rt::audio::trace())
    if (r.start) started.push_back(r);
  // Exactly one start means the default theme does not begin alongside the guard's own song.
  ASSERT_EQ(started.size(), 1u);
  EXPECT_EQ(started[0].name, dir + "/addons/Mira/songs/lose.ogg");
  EXPECT_DOUBLE_EQ(started[0].gain, 0.3);
  // The id is copied first because the instance may not be read once it is destroyed.
  int stream = t->ThemeSound;
  rt::instance_destroy(t);
  EXPECT_FALSE(rt::audio_exists(stream)) << "freed at clean-up";

  // A theme naming a song that is not there keeps its default, never the talk sound.
  global::Guard = 5;
  // Guard 5 is Nell, whose file names a missing song for one theme and leaves the other out. Both
  // give the default, and the 0.3 written beside the missing song is dropped with it, leaving a
  // gain of 1.
  auto themes = game::get_guard_themes({"theme_game_over", "theme_victory"});
  EXPECT_EQ(themes[0].sound, rt::audio_get_index("sfxVevozLose"));
  EXPECT_EQ(themes[0].gain, 1);
  EXPECT_FALSE(themes[0].stream);
  EXPECT_EQ(themes[1].sound, rt::audio_get_index("sfxVevozWin"));
}

TEST_F(Imports, SongRowsLoopOnlyWithLoopPointsInsideTheSong) {
  song("Mira/songs/a.ogg");
  launch();
  global::Guard = 4;
  // Two kinds of fault are told apart. A row with a missing song, too few columns, a path leading
  // out of the songs folder or a tempo that is no number is dropped. A row whose loop points are
  // reversed or run past the song's end is kept, but plays without looping.
  nlohmann::json rows = nlohmann::json::parse(R"([
    ["Looped", "a.ogg", 120, "Track", "Game", [0.1, 0.5]],
    ["Plain", "a.ogg", 90, "Track", "Game"],
    ["Gone", "missing.ogg", 90, "Track", "Game"],
    ["Backwards", "a.ogg", 90, "Track", "Game", [0.5, 0.1]],
    ["Too long", "a.ogg", 90, "Track", "Game", [0, 5]],
    ["Short", "a.ogg", 90, "Track"],
    ["Up", "../a.ogg", 90, "Track", "Game"],
    ["Typed", "a.ogg", "fast", "Track", "Game"]
  ])");
  std::vector<game::MusicTrack> tracks = game::get_guard_music_player(rows);
  std::vector<std::string> names;
  for (const auto& t : tracks) names.push_back(t.Name);
  EXPECT_THAT(names, ElementsAre("Looped", "Plain", "Backwards", "Too long"));
  ASSERT_EQ(tracks.size(), 4u);
  EXPECT_TRUE(tracks[0].Loop);
  EXPECT_DOUBLE_EQ(rt::audio_sound_get_loop_start(tracks[0].File), 0.1);
  EXPECT_DOUBLE_EQ(rt::audio_sound_get_loop_end(tracks[0].File), 0.5);
  EXPECT_EQ(tracks[0].BPM, 120);
  EXPECT_EQ(tracks[0].OrgName, "Track");
  EXPECT_EQ(tracks[0].OrgGame, "Game");
  EXPECT_TRUE(tracks[0].Unlocked);
  for (size_t i = 1; i < 4; ++i) EXPECT_FALSE(tracks[i].Loop) << tracks[i].Name;
  EXPECT_EQ(debug_with("\"missing.ogg\", which is missing"), 1) << "one line for the missing song";
  // All four tracks name the same file, yet each must be freed by itself: every destroy has to
  // succeed, which a stream shared between rows would not allow.
  for (const auto& t : tracks) EXPECT_TRUE(rt::audio_destroy_stream(t.File)) << t.Name;
  // The property itself reads as a list of rows.
  write("Mira/properties.txt", nlohmann::json{{"music_player", rows}}.dump());
  EXPECT_EQ(game::get_guard_music_player(game::guard_songs()).size(), 4u);
}

TEST_F(Imports, ABrokenDialogueFileShowsItsMessageAndGivesTheSubstitute) {
  write("Mira/opening_dialogue.txt", R"({"DIALOGUE": ["Hi",)");
  launch();
  global::Guard = 4;
  game::ImportedDialogue d = game::import_dialogue(4);
  // The messages are compared before the second import below, so the list holds what the first
  // call raised and nothing else.
  EXPECT_THAT(rt::messages(),
              ElementsAre("ERR: Mira's /opening_dialogue.txt file appears to be incorrectly formatted. Data "
                          "could not be imported."));
  EXPECT_THAT(d.dialogue,
              ElementsAre("There was an error loading the dialogue. Bet you feel real stupid now, huh?"));
  EXPECT_FALSE(d.first_person);
  EXPECT_EQ(d.photo_caption, "As for you...");
  EXPECT_EQ(d.speaker(), "");
  EXPECT_EQ(game::import_dialogue_value(4, "/opening_dialogue.txt")["PHOTO_CAPTION"], "As for you...");
}

TEST_F(Imports, DialogueMembersAreTakenByTypeEachFallingBackAlone) {
  struct Case {
    const char* file;
    std::vector<std::string> pages;
    bool first_person;
    const char* caption;
  };
  const std::string sub = game::substitute_dialogue().dialogue[0];
  // A list with one entry that is not text is replaced whole: ["One", 2] gives the substitute
  // page, not "One". FIRST_PERSON counts as true only as the text "true" in any mix of cases, so
  // the JSON value true reads as false.
  const Case cases[] = {
      {R"({"DIALOGUE": ["One", "Two"], "FIRST_PERSON": "TRUE", "PHOTO_CAPTION": "Us"})",
       {"One", "Two"},
       true,
       "Us"},
      {R"({"DIALOGUE": ["One"], "FIRST_PERSON": "False"})", {"One"}, false, "As for you..."},
      {R"({"DIALOGUE": "One", "FIRST_PERSON": true, "PHOTO_CAPTION": 3})", {sub}, false, "As for you..."},
      {R"({"DIALOGUE": ["One", 2], "FIRST_PERSON": "tRuE"})", {sub}, true, "As for you..."},
      {R"(["a list"])", {sub}, false, "As for you..."},
  };
  for (const Case& c : cases) {
    // Each case starts from a fresh folder and a new launch. It is the one addon folder, so its
    // guard number is 4 every time.
    std::filesystem::remove_all(path("Mira (beta)"));
    write("Mira (beta)/opening_dialogue.txt", c.file);
    launch();
    global::Guard = 4;
    game::ImportedDialogue d = game::import_dialogue(4);
    EXPECT_EQ(d.dialogue, c.pages) << c.file;
    EXPECT_EQ(d.first_person, c.first_person) << c.file;
    // The speaker is the folder's name without its bracketed part, "Mira (beta)" giving "Mira",
    // and is empty unless the text is in the first person.
    EXPECT_EQ(d.speaker(), c.first_person ? "Mira" : "") << c.file;
    EXPECT_EQ(d.photo_caption, c.caption) << c.file;
    // These files are all valid JSON, so wrong types are replaced silently. The message box is
    // kept for text that cannot be parsed.
    EXPECT_TRUE(rt::messages().empty()) << c.file;
  }
  // The last case's file is still in place. The raw import hands back whatever parsed, even a
  // list, so checking types is left to import_dialogue.
  EXPECT_EQ(game::import_dialogue_value(4, "/opening_dialogue.txt"), nlohmann::json::parse(R"(["a list"])"));
}

TEST_F(Imports, GalleryTextsComeOnePerFolder) {
  write("A/extras_info.txt", R"({"FULL_NAME": "Ann Able", "DEV_NOTES": "Hi", "DESCRIPTION": "A guard."})");
  write("B/extras_info.txt", R"({"FULL_NAME": 7, "DESCRIPTION": "Typed."})");
  write("C/extras_info.txt", R"({"FULL_NAME": )");
  folder("D");
  launch();
  std::vector<game::ExtrasInfo> e = game::import_extras();
  ASSERT_EQ(e.size(), 4u);
  EXPECT_EQ(e[0].full_name, "Ann Able");
  EXPECT_EQ(e[0].dev_notes, "Hi");
  EXPECT_EQ(e[0].description, "A guard.");
  EXPECT_EQ(e[1].full_name, "ERROR");
  EXPECT_EQ(e[1].dev_notes, "N/A");
  EXPECT_EQ(e[1].description, "Typed.");
  // A file that does not parse and one that is absent give the same substitute. They differ in the
  // message: C's is reported, D's is not.
  for (size_t i : {2u, 3u}) {
    EXPECT_EQ(e[i].full_name, "ERROR") << i;
    EXPECT_EQ(e[i].description, "Looks like you're missing the extras_info file.") << i;
  }
  EXPECT_THAT(rt::messages(),
              ElementsAre("ERR: C's extras_info.txt file appears to be incorrectly formatted. "
                          "Data could not be imported."));
}

}  // namespace
}  // namespace addontest
