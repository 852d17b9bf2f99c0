// The guard intro scene on the title screen: the built-in guards' pages, an addon guard's opening
// dialogue and speaker, the theme it starts (the guard's own song looping, else the built-in track),
// the portrait, and the closing page that stops the theme, frees a song and releases the title menu.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "dialogue/box/text_box.h"
#include "dialogue/talk/talksprite.h"
#include "foundation/input_slots.h"
#include "foundation/save_data.h"
#include "frontend/menu/title_menu.h"
#include "rooms/game_boot.h"
#include "runtime/audio/audio.h"
#include "runtime/gfx/sprite_registry.h"
#include "runtime/harness.h"
#include "runtime/log.h"
#include "runtime/world.h"
#include "scenes/game_text.h"

namespace {

using game::oTextBox;
using game::oTitleMenu;

// The audio test's tone serves for every song and talk sound here, so no test needs a recording of
// its own.
const std::string kSong = std::string(NG_SOURCE_DIR) + "/tests/runtime/audio_tone.ogg";

// A test first lays out addon folders under dir, then calls open(), which boots a fresh game on
// them. Files meant for the guard must be in place before open(), and a test that loops over cases
// calls it again for each.
class GuardIntro : public ::testing::Test {
 protected:
  void SetUp() override { dir = rt::make_temp_dir("ng-intro-"); }
  // The harness goes first, so the game running on the folder has ended before the folder is
  // deleted.
  void TearDown() override {
    h.reset();
    rt::remove_tree(dir);
  }
  void file(const std::string& rel, const std::string& text) const {
    // The path begins with the guard's own folder, so creating the parents also creates the guard:
    // "Ana/songs/intro.ogg" makes both Ana and Ana/songs.
    const std::filesystem::path p = dir + "/addons/" + rel;
    std::filesystem::create_directories(p.parent_path());
    std::ofstream(p, std::ios::binary) << text;
  }
  void song(const std::string& rel) const {
    const std::filesystem::path p = dir + "/addons/" + rel;
    std::filesystem::create_directories(p.parent_path());
    // Without an overwrite option copy_file throws when the target exists, so a test can lay a
    // song at a given path only once.
    std::filesystem::copy_file(kSong, p);
  }
  // Boots on the save folder as laid out, with that guard chosen, in the title room with a locked menu
  // waiting for the intro, and opens the intro in a new box, as the taxi does.
  oTextBox* open(int guard) {
    rt::Harness::Options o;
    o.save_dir = dir;
    // The new harness replaces the one from an earlier open(), so box pointers from that earlier
    // call must not be used any more.
    h = std::make_unique<rt::Harness>(game::boot(), o);
    EXPECT_TRUE(h->boot()) << h->error();
    h->goto_room("TitleScreenMap");
    h->run(1);
    // Set before game_text, which picks the pages by guard: 0 to 3 are built in and 4 is the first
    // addon.
    global::Guard = guard;
    menu = rt::instance_create_depth<oTitleMenu>(0, 0, 0);
    menu->Lock = true;
    menu->RoomDestination = "NightOpening";
    // Cleared after the boot and the room change, so that starts_of and debug_with count only what
    // the intro itself causes.
    rt::audio::clear_trace();
    rt::clear_logs();
    auto* box = rt::instance_create_depth<oTextBox>(0, 0, 0);
    // The pages are filled in by this call, so a test can read them at once. The theme, the swoosh
    // and the portrait are checked only after a frame has run.
    game::game_text(*box, "GuardIntro");
    return box;
  }
  // Confirms in every other frame until the box is gone.
  void confirm_through(long limit = 4000) {
    // A turn is two frames with a tap between them, so the limit counts frames: 4000 allows 2000
    // confirms. It keeps a box that never closes from hanging the test.
    for (long f = 0; rt::instance_exists<oTextBox>() && f < limit; f += 2) {
      h->run(1);
      h->tap(game::input_binding(game::slot::Confirm));
      h->run(1);
    }
    // A failed ASSERT leaves only this helper, and the calling test goes on to its own checks.
    ASSERT_FALSE(rt::instance_exists<oTextBox>());
  }
  // Only Start records count, so a sound that is later stopped still appears once. The trace
  // reaches back to the clearing in open().
  static std::vector<rt::audio::TraceRecord> starts_of(const std::string& name) {
    std::vector<rt::audio::TraceRecord> out;
    for (const auto& r : rt::audio::trace())
      if (r.kind == rt::audio::TraceKind::Start && r.name == name) out.push_back(r);
    return out;
  }
  static int debug_with(const std::string& part) {
    int n = 0;
    for (const std::string& l : rt::debug_lines()) n += l.find(part) != std::string::npos;
    return n;
  }

  std::string dir;
  std::unique_ptr<rt::Harness> h;
  // Belongs to the game world and is set anew by each open().
  oTitleMenu* menu = nullptr;
};

TEST_F(GuardIntro, EachBuiltInGuardIntroducesThemselfOnTheirOwnPages) {
  struct Case {
    int guard;
    const char* speaker;
    int pages;
  };
  for (const Case& c :
       {Case{0, "Jorvel", 12}, Case{1, "Tavik", 8}, Case{2, "Odalie", 12}, Case{3, "Kasimo", 2}}) {
    SCOPED_TRACE(c.speaker);
    oTextBox* box = open(c.guard);
    // Jorvel's 12 pages make 14: page 0 is the empty opening, 1 to 12 are spoken and 13 is the
    // empty closing page.
    ASSERT_EQ(box->TextPageNumber, c.pages + 2) << "between the empty opening and closing pages";
    for (int p = 1; p <= c.pages; ++p) {
      EXPECT_EQ(box->CharacterSpeaking[p], c.speaker);
      EXPECT_FALSE(box->Text[p].empty());
    }
    EXPECT_EQ(box->Text[c.pages + 1], "");
  }
}

TEST_F(GuardIntro, TheFirstPageBringsTheThemeThePortraitAndTheSwoosh) {
  // Ana is not the guard chosen below, but her empty folder is enough to add a fifth frame to the
  // portrait sprite.
  std::filesystem::create_directories(dir + "/addons/Ana");
  open(2);
  h->run(1);
  EXPECT_EQ(starts_of("musGuardOpening").size(), 1u) << "a built-in guard has the built-in theme";
  ASSERT_EQ(starts_of("sfxSwoosh").size(), 1u);
  EXPECT_EQ(starts_of("sfxSwoosh")[0].priority, 10);
  const auto* portrait = rt::instance_first<game::oTalksprite>();
  ASSERT_NE(portrait, nullptr);
  EXPECT_EQ(portrait->depth, 50);
  EXPECT_EQ(portrait->Image, 2);
  EXPECT_GT(portrait->x, 640) << "it enters from the right of the screen";
  EXPECT_EQ(rt::sprite_get_number(portrait->Sprite), 5) << "a frame for each built-in guard, then Ana's";
  EXPECT_EQ(portrait->sprite_index, portrait->Sprite);
  confirm_through();
  EXPECT_FALSE(rt::audio_is_playing(rt::audio_get_index("musGuardOpening"))) << "the last page stops it";
  EXPECT_TRUE(menu->Transitioning);
}

// FIRST_PERSON is text, not a JSON boolean, and its case does not matter. When true the guard's
// nickname is the speaker, otherwise the speaker is empty.
TEST_F(GuardIntro, AnAddonGuardsOpeningDialogueIsSpokenAsItsFileSays) {
  struct Case {
    const char* what;
    const char* file;  // opening_dialogue.txt, or nullptr for none
    std::vector<std::string> pages;
    std::string speaker;
  };
  const Case cases[] = {
      {"first person",
       R"({"DIALOGUE": ["Hello.", "I need the money."], "FIRST_PERSON": "true"})",
       {"Hello.", "I need the money."},
       "Ana"},
      {"first person in capitals", R"({"DIALOGUE": ["Hi."], "FIRST_PERSON": "TRUE"})", {"Hi."}, "Ana"},
      {"first person mixed case", R"({"DIALOGUE": ["Hi."], "FIRST_PERSON": "True"})", {"Hi."}, "Ana"},
      {"told by the narrator",
       R"({"DIALOGUE": ["She came.", "She stayed."], "FIRST_PERSON": "false"})",
       {"She came.", "She stayed."},
       ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Starting from an empty folder keeps Ana the only addon, and so number 4, in each case.
    std::filesystem::remove_all(dir + "/addons");
    file("Ana (the Nurse)/opening_dialogue.txt", c.file);
    oTextBox* box = open(4);
    ASSERT_EQ(box->TextPageNumber, static_cast<int>(c.pages.size()) + 2);
    for (size_t i = 0; i < c.pages.size(); ++i) {
      EXPECT_EQ(box->Text[i + 1], c.pages[i]);
      EXPECT_EQ(box->CharacterSpeaking[i + 1], c.speaker) << "the nickname, cut before the brackets";
    }
  }
}

TEST_F(GuardIntro, AnAddonGuardWithoutAnOpeningDialogueStillGetsAPageAndLeaves) {
  std::filesystem::create_directories(dir + "/addons/Bert");
  oTextBox* box = open(4);
  EXPECT_EQ(box->TextPageNumber, 3) << "the substitute's one line";
  EXPECT_EQ(box->CharacterSpeaking[1], "");
  confirm_through();
  EXPECT_TRUE(menu->Transitioning);
}

TEST_F(GuardIntro, AFirstPersonAddonGuardSpeaksWithItsOwnTalkSound) {
  file("Ana/opening_dialogue.txt", R"({"DIALOGUE": ["Mmmmmmmmmmmmmmmm"], "FIRST_PERSON": "true"})");
  song("Ana/talksound.ogg");
  oTextBox* box = open(4);
  ASSERT_TRUE(box->SoundImported);
  // Enough frames to leave the empty opening page and type some letters, which the TextDrawChar
  // check confirms before the sound is compared.
  h->run(4);
  EXPECT_EQ(box->TextPage, 1);
  EXPECT_GT(box->TextDrawChar, 0);
  EXPECT_EQ(box->Talksound, box->CustomTalksound) << "its letters sound with the guard's own file";
}

TEST_F(GuardIntro, AnAddonThemeLoopsAtItsGainAndIsFreedAtTheEnd) {
  // The pair is a file name inside the guard's songs folder and the gain to play it at.
  file("Ana/properties.txt", R"({"theme_intro": ["intro.ogg", 0.4]})");
  file("Ana/opening_dialogue.txt", R"({"DIALOGUE": ["One.", "Two."], "FIRST_PERSON": "false"})");
  song("Ana/songs/intro.ogg");
  oTextBox* box = open(4);
  h->run(1);
  // Copied out because the box is gone by the time the song is checked at the end.
  const rt::SoundId theme = box->Sound;
  ASSERT_TRUE(rt::audio_is_stream(theme));
  EXPECT_TRUE(starts_of("musGuardOpening").empty()) << "the guard's own song takes its place";
  const std::string name = rt::audio_get_name(theme);
  ASSERT_EQ(starts_of(name).size(), 1u);
  EXPECT_EQ(starts_of(name)[0].priority, 100);
  EXPECT_NEAR(starts_of(name)[0].gain, 0.4, 1e-9);
  // Ninety frames outlast the recording, so a song started without looping would have fallen
  // silent here.
  h->run(90);
  EXPECT_TRUE(rt::audio_is_playing(theme)) << "the 0.6 s song loops";
  confirm_through();
  EXPECT_FALSE(rt::audio_is_stream(theme)) << "the closing page freed the song";
  EXPECT_TRUE(menu->Transitioning);
}

TEST_F(GuardIntro, AnAddonThemeGoesWithABoxThatEndsBeforeItsLastPage) {
  file("Ana/properties.txt", R"({"theme_intro": ["intro.ogg", 1]})");
  song("Ana/songs/intro.ogg");
  oTextBox* box = open(4);
  h->run(1);
  const rt::SoundId theme = box->Sound;
  ASSERT_TRUE(rt::audio_is_stream(theme));
  rt::instance_destroy(box);
  h->run(1);
  EXPECT_FALSE(rt::audio_is_stream(theme)) << "a box taken away mid-intro still frees the song";
}

// The flag sends the intro to dialogue/cutscene_Opening.txt alone. With that file absent only the
// empty opening and closing pages remain, and the closing page must still release the menu.
TEST_F(GuardIntro, AnAddonWithItsOwnOpeningScriptKeepsTheThemeAndTheRelease) {
  file("Ana/properties.txt", R"({"new_opening_dialogue": true})");
  file("Ana/opening_dialogue.txt", R"({"DIALOGUE": ["Not these."], "FIRST_PERSON": "true"})");
  oTextBox* box = open(4);
  EXPECT_EQ(debug_with("Dialogue could not be played"), 1) << "no dialogue/cutscene_Opening.txt";
  EXPECT_EQ(box->TextPageNumber, 2) << "the opening_dialogue.txt pages are not used";
  confirm_through();
  EXPECT_TRUE(menu->Transitioning);
}

TEST_F(GuardIntro, AnAddonsOwnOpeningScriptGivesItsPagesBetweenTheThemeAndTheRelease) {
  file("Ana/properties.txt", R"({"new_opening_dialogue": true})");
  // A "_delay" entry is a command for the page after it and takes no page itself. Three entries
  // thus give two pages, four with the empty ends, and the 30 lands on page 2.
  file("Ana/dialogue/cutscene_Opening.txt", R"({"DIALOGUE": [["Hi", "Ana"], ["_delay", 30], ["Two"]]})");
  oTextBox* box = open(4);
  EXPECT_EQ(debug_with("Dialogue could not be played"), 0);
  ASSERT_EQ(box->TextPageNumber, 4);
  EXPECT_EQ(box->Text[1], "Hi");
  EXPECT_EQ(box->CharacterSpeaking[1], "Ana");
  EXPECT_EQ(box->Text[2], "Two");
  EXPECT_EQ(box->Delay[2], 30);
  confirm_through();
  EXPECT_TRUE(menu->Transitioning);
}

}  // namespace
