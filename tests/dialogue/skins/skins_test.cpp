// The skin readers on a save folder with skin folders laid out in it: which folder a skin number names,
// the camera pictures, faces and sounds taken from it, the death quips and their subtitle files, the
// names and pronouns, and the death screen of a skinned killer.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>

#include "../addons/addon_folders.h"
#include "dialogue/quips/tips.h"
#include "dialogue/skins/skins.h"
#include "foundation/save_data.h"
#include "named_ids.h"
#include "office/night/night_state.h"
#include "office/screens/game_over.h"
#include "rooms/game_boot.h"
#include "roster/descriptions.h"
#include "runtime/audio/audio.h"
#include "runtime/gfx/image.h"
#include "runtime/gfx/sprite_registry.h"
#include "runtime/gfx/sprites.h"
#include "runtime/harness.h"
#include "runtime/log.h"
#include "runtime/world.h"

namespace {

// The order is the frame order: skin_sprite takes its pictures by walking this list, and the first
// name decides whether a skin folder counts as a skin at all.
const std::vector<std::string> kCameraFiles = {"sprite_01.png", "sprite_02.png", "sprite_03.png",
                                               "sprite_04.png", "sprite_05.png", "sprite_06.png"};

// The addon rig's save folder, with skins laid out beside its addons.
class Skins : public addontest::AddonFolders {
 protected:
  // Turns "01_a" into "../skins/01_a", one step out of the folder the base class's helpers start
  // from and into its neighbour. The helpers below hide the base versions, so tests name only the
  // part inside the skins folder.
  static std::string skin(const std::string& rel) { return "../skins/" + rel; }
  void folder(const std::string& rel) { std::filesystem::create_directories(path(skin(rel))); }
  void write(const std::string& rel, const std::string& bytes) { AddonFolders::write(skin(rel), bytes); }
  void png(const std::string& rel, int w, int h, int colour) { AddonFolders::png(skin(rel), w, h, {colour}); }
  void song(const std::string& rel) { AddonFolders::song(skin(rel)); }
  // The centre pixel stands for the whole frame, which is enough for pictures of one colour. A
  // frame without pixels gives 0, so a missing picture fails the comparison instead of being read
  // through a null pointer.
  static uint32_t pixel(int sprite, int frame) {
    const rt::gfx::Image* px = rt::sprite_frame_pixels(sprite, frame);
    return px ? px->at(px->w / 2, px->h / 2) : 0;
  }
  // Equal means the same number of frames, each with the same size and the same pixels. A frame
  // whose pixels can't be had, on either side, makes the sprites differ.
  static bool same_frames(int a, int b) {
    if (rt::sprite_get_number(a) != rt::sprite_get_number(b)) return false;
    for (int f = 0; f < rt::sprite_get_number(a); ++f) {
      const rt::gfx::Image *x = rt::sprite_frame_pixels(a, f), *y = rt::sprite_frame_pixels(b, f);
      if (!x || !y || x->w != y->w || x->h != y->h || x->px != y->px) return false;
    }
    return true;
  }
  // A whole skin for ID 0 in folder name: pictures, laughs, three quips and a name.
  void full_skin(const std::string& name) {
    for (const std::string& f : kCameraFiles) png(name + "/sprites/" + f, 40, 30, 0x3366cc);
    song(name + "/sounds/sq_move1.ogg");
    song(name + "/sounds/voc_deathquip_a.ogg");
    write(name + "/data.txt", R"({"Name": "Skinned", "Pronouns": {"He": "She", "Him": "Her", "His": "Her",
          "Hes": "She's", "Extra1": "x", "Extra2": "y"}})");
  }
};

TEST_F(Skins, WithEverySkinUnsetTheBuiltInArtIsUsedAndTheFolderIsNotRead) {
  // The folder is laid out in full, so the built-in results below can come only from the unset
  // skin number and not from a lack of files.
  full_skin("01_a");
  launch();
  // One slot for each ID, with -1 for no skin. The test stops here if any slot is set, since the
  // rest of it relies on every skin being off.
  ASSERT_EQ(global::Skins, std::vector<int>(70, -1));
  int cameras = rt::sprite_find("sCameras_Tobbin");
  int copy = game::skin_sprite(cameras, anim::Tobbin, kCameraFiles);
  EXPECT_NE(copy, cameras) << "a copy for the caller to free";
  EXPECT_TRUE(same_frames(copy, cameras));
  int laugh = rt::audio_get_index("sfxTobbinLaugh1");
  // Unlike the sprite, an unskinned sound comes back as the very index passed in. No stream is
  // made, so the caller has nothing to destroy.
  EXPECT_EQ(game::skin_sound(laugh, anim::Tobbin, "sq_move1"), laugh);
  // The list is never empty here: one silent entry stands in, so a caller that picks a quip by
  // index still finds something to pick.
  EXPECT_EQ(game::skin_sound_array(anim::Tobbin, "voc_deathquip"), std::vector<std::string>{"sfxNOTHING"});
  game::skin_replace_descriptions();
  EXPECT_EQ(global::Descriptions[0][0], game::display_name(anim::Tobbin));
  EXPECT_NE(global::Descriptions[0][0], "Skinned");
  EXPECT_EQ(debug_with("FILE FOUND"), 0);
  EXPECT_EQ(game::skin_sprite(-1, anim::Tobbin, kCameraFiles), -1) << "no built-in sprite";
  rt::sprite_delete(copy);
}

TEST_F(Skins, ASkinNumberCountsOnlyTheIdsFoldersInListingOrder) {
  // Created out of order and with near misses. ID 0 owns the prefix "01_", its number plus one in
  // two digits and an underscore: "1_c" lacks the zero, "01c" the underscore, "010_y" has a digit
  // in its place, and "02_x" belongs to ID 1. That leaves 01_a and 01_b, sorted by name.
  for (const char* f : {"01_b", "01_a", "1_c", "01c", "02_x", "010_y"}) folder(f);
  launch();
  EXPECT_EQ(game::skin_folders(anim::Tobbin), (std::vector<std::string>{"01_a", "01_b"}));
  struct Case {
    int id, number;
    std::optional<std::string> folder;
  };
  // The number is an index into the ID's own sorted list. For ID 0 that list is 01_a, 01_b, so 0
  // and 1 name a folder and 2 runs past the end; an ID with no folders has nothing even at 0.
  const Case cases[] = {
      {anim::Tobbin, 1, "01_b"},        {anim::Tobbin, 0, "01_a"}, {anim::Tobbin, 2, std::nullopt},
      {anim::Tobbin, -1, std::nullopt}, {anim::Zibbet, 0, "02_x"}, {anim::Vimsy, 0, std::nullopt},
  };
  for (const Case& c : cases) {
    // Every slot is cleared first, so a number left by an earlier case can't answer for this one.
    global::Skins.assign(70, -1);
    global::Skins[static_cast<size_t>(c.id)] = c.number;
    EXPECT_EQ(game::skin_folder(c.id), c.folder) << c.id << " " << c.number;
  }
  // With every slot set to 0, the IDs -1 and 70 can't be turned away for being unset: they fail
  // because they lie just outside the 70 slots, 0 to 69.
  global::Skins.assign(70, 0);
  EXPECT_EQ(game::skin_folder(-1), std::nullopt);
  EXPECT_EQ(game::skin_folder(70), std::nullopt);
}

TEST_F(Skins, TheCameraPicturesNeedTheFirstFileAndFillGapsWithTheBuiltInOnes) {
  // This folder is never chosen. It takes number 0, so that 1 means 01_b and 2 means 01_c, and its
  // red would show up if the numbering slipped by one.
  png("01_a/sprites/sprite_01.png", 40, 30, 0xff0000);
  png("01_b/sprites/sprite_02.png", 40, 30, 0x00ff00);  // no first picture
  png("01_c/sprites/sprite_01.png", 40, 30, 0x0000ff);
  png("01_c/sprites/sprite_02.png", 80, 10, 0x00ff00);  // another size: stretched
  launch();
  int cameras = rt::sprite_find("sCameras_Tobbin");
  // Asked of the sprite and not written as a number, because each gap in a skin is filled with all
  // of these frames and the expected total depends on it.
  const int builtin_frames = rt::sprite_get_number(cameras);

  global::Skins[0] = 1;
  int fallback = game::skin_sprite(cameras, anim::Tobbin, kCameraFiles);
  EXPECT_TRUE(same_frames(fallback, cameras)) << "sprite_02.png alone does not make a skin";

  global::Skins[0] = 2;
  // The 5 comes back as the x offset checked below, so the origin of the new sprite is the
  // caller's choice and is not copied from the built-in one.
  int mixed = game::skin_sprite(cameras, anim::Tobbin, kCameraFiles, 1, 5, 6);
  // Six names are asked for. Two files exist and give a frame each; the other four each add the
  // entire built-in sprite. With a built-in sprite of 3 frames that would be 2 + 4 x 3 = 14, so
  // frame numbers after a gap no longer match file numbers.
  ASSERT_EQ(rt::sprite_get_number(mixed), 2 + 4 * builtin_frames)
      << "each missing picture: the whole default";
  // The first file sets the size for the whole sprite, 40 by 30. The second picture, 80 by 10, is
  // squeezed in width and stretched in height to fit, which the height of 30 for frame 1 confirms.
  EXPECT_EQ(rt::sprite_get_width(mixed), 40);
  EXPECT_EQ(rt::sprite_get_xoffset(mixed), 5);
  EXPECT_EQ(pixel(mixed, 0), rt::gfx::rgba(0x0000ff));
  EXPECT_EQ(pixel(mixed, 1), rt::gfx::rgba(0x00ff00));
  EXPECT_EQ(rt::sprite_frame_pixels(mixed, 1)->h, 30);
  EXPECT_EQ(rt::sprite_frame_pixels(mixed, 2)->w, 40) << "the default's frames at the first file's size";
  EXPECT_EQ(debug_with("01_c/sprites/sprite_0"), 5) << "a line for each further name";
  rt::sprite_delete(fallback);
  rt::sprite_delete(mixed);
}

TEST_F(Skins, TheFacesTakeEachSkinsPictureOrTheBuiltInFrame) {
  // Three outcomes in one run: ID 0 has a skin with its icon, ID 1 has a skin folder without one,
  // and the IDs from 2 on have no skin set.
  png("01_a/sprites/icon.png", 48, 48, 0xff00ff);
  folder("02_a/sprites");
  launch();
  global::Skins[0] = 0;
  global::Skins[1] = 0;
  int faces = rt::sprite_find("sCustomNightFaces");
  int hybrid = game::skin_hybrid_sprite(faces);
  // One face for each ID from 0 to 46, with the frame number equal to the ID. The test stops on a
  // wrong count because the loop below reads frames up to 46.
  ASSERT_EQ(rt::sprite_get_number(hybrid), 47);
  EXPECT_EQ(pixel(hybrid, 0), rt::gfx::rgba(0xff00ff));
  // Starts at 1 on purpose: ID 1 has a skin chosen but no icon in it, and its face must still
  // match the built-in frame pixel for pixel, as must those with no skin.
  for (int f = 1; f < 47; ++f)
    EXPECT_EQ(rt::sprite_frame_pixels(hybrid, f)->px, rt::sprite_frame_pixels(faces, f)->px) << f;
  // Each log line begins with the ID. The second tells a chosen skin without a picture apart from
  // no skin at all, a difference the sprite itself doesn't show; 46 is the last face.
  const std::vector<std::string> lines = {"0: File found successfully", "1: NO FILES FOUND",
                                          "2: Default skin", "46: Default skin"};
  for (const std::string& l : lines)
    EXPECT_NE(std::find(rt::debug_lines().begin(), rt::debug_lines().end(), l), rt::debug_lines().end()) << l;
  rt::sprite_delete(hybrid);
}

TEST_F(Skins, ALaughIsTheSkinsStreamWhenItsFileIsThere) {
  // Only the first laugh has a file, so the two lookups below differ in nothing but the presence
  // of that file.
  song("01_a/sounds/sq_move1.ogg");
  launch();
  global::Skins[0] = 0;
  int laugh1 = rt::audio_get_index("sfxTobbinLaugh1"), laugh2 = rt::audio_get_index("sfxTobbinLaugh2");
  rt::SoundId own = game::skin_sound(laugh1, anim::Tobbin, "sq_move1");
  // A skin's sound is a stream made for the caller, which must destroy it, as the last line does.
  // The built-in index returned for the second laugh is shared and is not to be destroyed.
  EXPECT_TRUE(rt::audio_is_stream(own));
  // The fallback is made sound by sound: a skin that supplies one laugh still leaves the other
  // built in.
  EXPECT_EQ(game::skin_sound(laugh2, anim::Tobbin, "sq_move2"), laugh2);
  EXPECT_EQ(debug_with("FILE FOUND: sq_move1.ogg"), 1);
  rt::audio_destroy_stream(own);
}

TEST_F(Skins, SubtitleFilesThatAreNotTracksGiveTheMissingFileResult) {
  // Launched before any file is written. The first case still finds its text, so the reader goes
  // to the folder at each call and does not depend on a listing made at launch.
  launch();
  // One piece that starts at 0, so a failed read still gives a track that can be displayed. Every
  // kind of bad file gives this same result.
  const game::SubtitleTrack missing{{"No subtitles found."}, {0}};
  struct Case {
    const char* text;  // nullptr: no file
    game::SubtitleTrack want;
  };
  const Case cases[] = {
      {R"([["One.", "Two."], [0, 0.5]])", {{"One.", "Two."}, {0, 0.5}}},
      {nullptr, missing},
      {"[[\"One.\"], [0]", missing},                   // does not parse
      {R"([["One.", "Two."], [0]])", missing},         // lists of unequal length
      {R"([[], []])", missing},                        // no pieces
      {R"([["One.", "Two."], [0.5, 0.2]])", missing},  // times falling
      {R"([["One."], ["soon"]])", missing},            // a time that is not a number
      {R"([["One."], [-1]])", missing},
      {R"([[1], [0]])", missing},
      {R"({"texts": ["One."], "starts": [0]})", missing},
      {R"([["One."]])", missing},
  };
  // The number goes up for every case, even the one without a file, so no case can pick up text
  // written by an earlier one.
  int n = 0;
  for (const Case& c : cases) {
    std::string stem = "01_a/sounds/voc_deathquip_" + std::to_string(n++);
    if (c.text) write(stem + ".txt", c.text);
    // The name passed is the sound's, ending in .ogg, though no such sound is written here: the
    // reader looks for the .txt beside it and doesn't need the sound to exist.
    EXPECT_EQ(game::skin_sound_subtitles(stem + ".ogg"), c.want) << (c.text ? c.text : "(no file)");
  }
  EXPECT_EQ(game::skin_sound_subtitles("../../etc/passwd"), missing) << "kept inside the skins folder";
}

TEST_F(Skins, ANameAndPronounsReplaceTheDescriptionOnlyWhenTheFileIsWhole) {
  write("01_a/data.txt", R"({"Name": "Bearington", "Pronouns": {"He": "She", "Him": "Her", "His": "Her",
        "Hes": "She's", "Extra1": "x", "Extra2": "y"}})");
  write("02_a/data.txt", R"({"Name": "Half", "Pronouns": {"He": "She"}})");
  write("03_a/data.txt", "{not json");
  launch();
  // IDs 0, 1 and 2 read the folders beginning 01_, 02_ and 03_, and each has just one, its number
  // 0.
  for (int id : {0, 1, 2}) global::Skins[static_cast<size_t>(id)] = 0;
  // A copy, because skin_replace_descriptions changes the global in place and the untouched rows
  // need something to be compared with.
  const auto before = global::Descriptions;
  game::skin_replace_descriptions();
  EXPECT_EQ(global::Descriptions[0][0], "Bearington");
  // The description text is built anew from the file's pronouns and its two extras, and must equal
  // what the built-in "she" set gives with "x" and "y".
  EXPECT_EQ(global::Descriptions[0][1], game::update_description(0, game::kPronounsShe, "x", "y"));
  EXPECT_EQ(global::Descriptions[1], before[1]) << "lacks members";
  EXPECT_EQ(global::Descriptions[2], before[2]) << "does not parse";
  EXPECT_EQ(debug_with("for animatronic 0"), 1);
}

class SkinnedDeath : public Skins {
 protected:
  // Three quips, the third without a subtitle file, and names the prefix must not match.
  void lay_out() {
    png("01_b/sprites/jumpscare_deathscreen.png", 64, 64, 0x00ff00);
    for (const char* q : {"a", "b", "c"}) song(std::string("01_b/sounds/voc_deathquip_") + q + ".ogg");
    write("01_b/sounds/voc_deathquip_a.txt", R"([["Quip A."], [0]])");
    write("01_b/sounds/voc_deathquip_b.txt", R"([["Quip B."], [0]])");
    // The next two names probe the match: this one starts with the prefix but has no underscore
    // after it, and the following one has another prefix. Neither may reach the quip list, or the
    // count of three used to pick a quip would change.
    song("01_b/sounds/voc_deathquipX.ogg");
    song("01_b/sounds/other_1.ogg");
    // An empty folder that takes number 0, so the skin number 1 set in enter names 01_b.
    folder("01_a");
  }
  // The globals are set after launch and before the room is entered, because the screen already
  // holds its skin picture when goto_room returns. The result is null if no screen was created, so
  // callers check it before use.
  game::oGameOver* enter(int deaths) {
    launch();
    global::Jumpscare = anim::Tobbin;
    global::Skins[0] = 1;
    global::FunValue = {0, 179};
    global::DeathRecord[0] = deaths;
    game_->goto_room("GameOver");
    return rt::instance_first<game::oGameOver>();
  }
};

TEST_F(SkinnedDeath, TheQuipsArePickedByTheDeathCountAndOneWithoutTextSaysSo) {
  lay_out();
  launch();
  global::Skins[0] = 1;
  std::vector<std::string> quips = game::skin_sound_array(anim::Tobbin, "voc_deathquip");
  ASSERT_EQ(quips,
            (std::vector<std::string>{"01_b/sounds/voc_deathquip_a.ogg", "01_b/sounds/voc_deathquip_b.ogg",
                                      "01_b/sounds/voc_deathquip_c.ogg"}));
  struct Case {
    int deaths;
    std::string subtitle;
  };
  // With FunValue [0, 179]: deaths x 179 mod 3.
  const Case cases[] = {{1, "No subtitles found."}, {2, "Quip B."}, {3, "Quip A."}};
  // The products are 179, 358 and 537, which leave 2, 1 and 0 when divided by 3: quip c, which has
  // no text file, then b, then a. The three cases together reach every entry. Each one launches
  // the game afresh inside enter.
  for (const Case& c : cases) {
    game::oGameOver* screen = enter(c.deaths);
    ASSERT_NE(screen, nullptr);
    game_->run(15);
    EXPECT_TRUE(rt::audio_is_stream(screen->Sound)) << c.deaths;
    EXPECT_EQ(screen->SubtitleList, std::vector<std::string>{c.subtitle}) << c.deaths;
    EXPECT_TRUE(rt::audio_is_playing(screen->SoundPlaying));
    // The handle is copied before the room changes, because the screen that holds it belongs to
    // the room being left and can't be read afterwards.
    rt::SoundId stream = screen->Sound;
    rt::room_goto("Office");
    game_->run(2);
    EXPECT_FALSE(rt::audio_is_stream(stream)) << "freed at clean-up";
  }
}

TEST_F(SkinnedDeath, TheSkinsPictureIsDrawnAndFreedAndASkinWithoutQuipsIsSilent) {
  folder("01_a");
  png("01_b/sprites/jumpscare_deathscreen.png", 64, 64, 0x00ff00);
  game::oGameOver* screen = enter(1);
  ASSERT_NE(screen, nullptr);
  int picture = screen->SkinPicture;
  ASSERT_GE(picture, 0);
  EXPECT_EQ(pixel(picture, 0), rt::gfx::rgba(0x00ff00));
  EXPECT_EQ(rt::sprite_get_xoffset(picture), 320);
  game_->run(15);
  // Without quips the skin's list holds only the silent sound. That sound has no row in the
  // subtitle table, so the text is the table's default and not the "No subtitles found." of a skin
  // clip that lacks its text file.
  EXPECT_EQ(screen->Sound, rt::audio_get_index("sfxNOTHING"));
  EXPECT_EQ(screen->SubtitleList, std::vector<std::string>{"Voice clip not found."});
  rt::room_goto("Office");
  game_->run(2);
  EXPECT_FALSE(rt::sprite_exists(picture));
}

}  // namespace
