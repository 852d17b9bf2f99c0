// The game as a whole: every room file, manifest, content table and asset name that code uses is sound at
// start-up.
#include <gtest/gtest.h>

#include "foundation/audio_groups.h"
#include "foundation/tables.h"
#include "rooms/game_boot.h"
#include "runtime/assets.h"
#include "runtime/audio/audio.h"
#include "runtime/gfx/sprite_registry.h"
#include "runtime/harness.h"
#include "runtime/log.h"
#include "runtime/room.h"

namespace {

TEST(GameAssets, RoomsManifestsAndNamesUsedByCodeAreAllSound) {
  rt::Harness h(game::boot());
  ASSERT_TRUE(h.boot()) << h.error();
  // Comparing with an empty list, where a plain test for emptiness would do, makes a failure print
  // the offending entries themselves.
  EXPECT_EQ(rt::rooms::load_errors(), std::vector<std::string>{});
  EXPECT_EQ(rt::sprites::manifest_errors(), std::vector<std::string>{})
      << "for instance a name defined twice";
  EXPECT_EQ(rt::audio::manifest_errors(), std::vector<std::string>{});
  EXPECT_EQ(rt::audio::unknown_groups(), std::vector<std::string>{})
      << "a manifest names a group the game lacks";
  EXPECT_EQ(rt::assets::missing_refs(), std::vector<std::string>{});
}

TEST(GameAssets, EveryContentTableIsReadWithoutAProblem) {
  rt::Harness h(game::boot());
  ASSERT_TRUE(h.boot()) << h.error();
  EXPECT_EQ(game::tables::errors(), std::vector<std::string>{});
  // A problem that is only logged, and does not reach errors(), is caught here as long as its line
  // mentions a content table.
  for (const std::string& line : rt::debug_lines())
    EXPECT_EQ(line.find("content table"), std::string::npos) << line;
}

// The game's groups have the ids its code uses, and each holds the sounds its manifests put there.
TEST(GameAssets, EachAudioGroupHasItsIdAndItsSounds) {
  rt::Harness h(game::boot());
  ASSERT_TRUE(h.boot()) << h.error();
  // The equal count rules out groups the code does not know. The loop below rules out reordered
  // ones, since entry g of the name array must resolve to ID g.
  EXPECT_EQ(rt::audio_group_count(), game::kAudioGroupCount);
  for (int g = 0; g < game::kAudioGroupCount; ++g)
    EXPECT_EQ(rt::audio_group_find(game::kAudioGroupNames[g]), g) << game::kAudioGroupNames[g];
  struct Case {
    const char* sound;
    game::AudioGroup group;
  } cases[] = {{"sfxNOTHING", game::agEffects},
               {"sfxJumpscareHigh", game::agScreams},
               {"musNight5", game::agMusic},
               {"voc_Quillon_Win_BeginnersLuck", game::agOtherLinesA}};
  for (const Case& c : cases)
    EXPECT_EQ(rt::audio_sound_get_audio_group(rt::audio_get_index(c.sound)), c.group) << c.sound;
}

TEST(GameAssets, EveryRoomWithAFileCanBeEnteredAndRun) {
  rt::Harness h(game::boot());
  ASSERT_TRUE(h.boot()) << h.error();
  for (int i = 0; i < rt::rooms::count(); ++i) {
    const rt::RoomDef* def = rt::rooms::by_index(i);
    // The index also covers rooms that are known but not defined; there is nothing to enter for
    // those.
    if (!def->defined || def->name == "WarningScreen") continue;  // the warning screen restarts the game
    // Three frames are run so that problems that show only in a running room reach the log too.
    // The log is searched inside the loop so that a failure can carry the room's name.
    h.goto_room(def->name);
    h.run(3);
    for (const std::string& line : rt::debug_lines())
      EXPECT_EQ(line.find("unknown object type"), std::string::npos) << def->name << ": " << line;
  }
}

}  // namespace
