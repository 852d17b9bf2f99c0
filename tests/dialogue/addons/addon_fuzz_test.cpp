// Random bytes, and damaged copies of good files, in every kind of addon file: each importer still gives
// its defaults or its frame groups, and runs clean under the sanitizers.
#include <gtest/gtest.h>

#include <random>

#include "addon_folders.h"
#include "dialogue/addons/guard_music.h"
#include "dialogue/addons/guard_properties.h"
#include "dialogue/addons/import_media.h"
#include "foundation/save_data.h"
#include "runtime/gfx/sprite_registry.h"
#include "runtime/gfx/sprites.h"

namespace addontest {
namespace {

// Feeds the addon importers 150 rounds of broken input from one fixed random sequence. Good copies
// of each file kind are held in memory first, because the rounds overwrite the files on disk. Each
// round writes every file either as pure noise or as a damaged good copy, calls the importers,
// checks what must hold whatever the bytes are, and frees the sounds and sprites it was given.
std::string read_all(const std::string& path) {
  std::ifstream f(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
}

class Fuzz : public AddonFolders {
 protected:
  // A fixed seed makes every run produce the same bytes, so a failing round number can be
  // replayed.
  std::mt19937 rng{20261228};
  std::string noise(size_t n) {
    std::string s(n, '\0');
    for (char& c : s) c = static_cast<char>(rng() & 255);
    return s;
  }
  // A good file with a few bytes changed, cut short or run on.
  std::string damaged(std::string good) {
    int changes = 1 + static_cast<int>(rng() % 8);
    // The empty check guards the modulo by the size, which would otherwise divide by zero.
    for (int i = 0; i < changes && !good.empty(); ++i) good[rng() % good.size()] = static_cast<char>(rng());
    // The + 1 lets the file keep its full length and keeps the modulus above zero; a result of 0
    // leaves an empty file.
    if (rng() % 3 == 0) good.resize(rng() % (good.size() + 1));
    if (rng() % 5 == 0) good += noise(rng() % 64);
    return good;
  }
  std::string either(const std::string& good) { return rng() % 2 ? damaged(good) : noise(rng() % 512); }
};

TEST_F(Fuzz, RandomBytesInEveryAddonFileLeaveTheGameStanding) {
  png("Mira/selection.png", 16, 8, {0xFF, 0xFF00});
  const std::string good_png = read_all(path("Mira/selection.png"));
  const std::string good_ogg = read_all(kSong);
  const std::string good_props =
      R"({"player_height": 30, "theme_game_over": ["a.ogg", 0.5], "music_player": [["T", "a.ogg", 1, "O", "G", [0, 0.5]]], "pippit": ["Hi"]})";
  const std::string good_dialogue =
      R"({"DIALOGUE": ["One", "Two"], "FIRST_PERSON": "true", "PHOTO_CAPTION": "Us"})";
  const std::string good_extras = R"({"FULL_NAME": "Mira", "DEV_NOTES": "N", "DESCRIPTION": "D"})";
  launch();
  global::Guard = 4;
  // Two frames, the group size passed to the import below: these two and one group for Mira make
  // the four frames expected, whether or not her picture can be read.
  int base = rt::sprite_create_from_images("base", {rt::gfx::Image(8, 8), rt::gfx::Image(8, 8)}, 0, 0);
  for (int round = 0; round < 150; ++round) {
    SCOPED_TRACE(round);
    write("Mira/properties.txt", either(good_props));
    write("Mira/SPOILERS/spoiler_properties.txt", either(good_props));
    write("Mira/opening_dialogue.txt", either(good_dialogue));
    write("Mira/extras_info.txt", either(good_extras));
    write("Mira/selection.png", either(good_png));
    write("Mira/portrait.png", either(good_png));
    write("Mira/talksound.ogg", either(good_ogg));
    write("Mira/songs/a.ogg", either(good_ogg));

    double height = game::player_height();
    EXPECT_GE(height, 16);
    EXPECT_LE(height, 80);
    game::guard_flag("new_mirabey_dialogue");
    game::guard_script("pippit");
    game::guard_text("bb_quiz_answer");
    // Only a stream is freed: a theme that fell back to its default is one of the game's own
    // sounds.
    for (const game::GuardTheme& t : game::get_guard_themes({"theme_game_over"}))
      if (t.stream) {
        EXPECT_TRUE(rt::audio_destroy_stream(t.sound));
      }
    for (const game::MusicTrack& t : game::get_guard_music_player(game::guard_songs()))
      EXPECT_TRUE(rt::audio_destroy_stream(t.File));
    rt::SoundId talk = game::import_sound(4);
    if (rt::audio_is_stream(talk)) rt::audio_destroy_stream(talk);
    EXPECT_FALSE(game::import_dialogue(4).dialogue.empty());
    game::import_dialogue_value(4, "/opening_dialogue.txt");
    // One folder gives one entry, even when its text cannot be parsed.
    EXPECT_EQ(game::import_extras().size(), 1u);
    int s = game::import_sprites("selection.png", base, 2);
    EXPECT_EQ(rt::sprite_get_number(s), 4);
    rt::sprite_delete(s);
    for (int p : game::import_portraits()) rt::sprite_delete(p);
    rt::clear_logs();
  }
}

}  // namespace
}  // namespace addontest
