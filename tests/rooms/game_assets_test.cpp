// The game as a whole: every room file, manifest, content table and asset name that code uses is sound at
// start-up.
#include <gtest/gtest.h>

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
  EXPECT_EQ(rt::rooms::load_errors(), std::vector<std::string>{});
  EXPECT_EQ(rt::sprites::manifest_errors(), std::vector<std::string>{})
      << "for instance a name defined twice";
  EXPECT_EQ(rt::audio::manifest_errors(), std::vector<std::string>{});
  EXPECT_EQ(rt::assets::missing_refs(), std::vector<std::string>{});
}

TEST(GameAssets, EveryContentTableIsReadWithoutAProblem) {
  rt::Harness h(game::boot());
  ASSERT_TRUE(h.boot()) << h.error();
  EXPECT_EQ(game::tables::errors(), std::vector<std::string>{});
  for (const std::string& line : rt::debug_lines())
    EXPECT_EQ(line.find("content table"), std::string::npos) << line;
}

TEST(GameAssets, EveryRoomWithAFileCanBeEnteredAndRun) {
  rt::Harness h(game::boot());
  ASSERT_TRUE(h.boot()) << h.error();
  for (int i = 0; i < rt::rooms::count(); ++i) {
    const rt::RoomDef* def = rt::rooms::by_index(i);
    if (!def->defined || def->name == "WarningScreen") continue;  // the warning screen restarts the game
    h.goto_room(def->name);
    h.run(3);
    for (const std::string& line : rt::debug_lines())
      EXPECT_EQ(line.find("unknown object type"), std::string::npos) << def->name << ": " << line;
  }
}

}  // namespace
