// The after-night catalogue's keys: the sixteen conversations, and where an addon guard's script for
// each lies (directly in its dialogue folder, or under SPOILERS).
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "scenes/game_text_midnight.h"

namespace {

TEST(MidnightCatalogue, HoldsTheSixteenConversationsWithTheirScriptFiles) {
  const std::set<std::string> direct = {"Midnight_Night1", "EndingArgument"};
  const std::set<std::string> spoiler = {
      "Midnight_Failed",          "Midnight_Night2_Marrit",   "Midnight_Night3_Marrit",
      "Midnight_Night4_Marrit",   "Midnight_Night5_Marrit",   "Midnight_Night2_Brevin",
      "Midnight_Night3_Brevin",   "Midnight_Night4_Brevin",   "Midnight_Night5_Brevin",
      "Midnight_Night5_Money",    "Midnight_Night2_Ultimate", "Midnight_Night3_Ultimate",
      "Midnight_Night4_Ultimate", "Midnight_Night5_Ultimate"};
  const std::vector<std::string> keys = game::midnight_keys();
  EXPECT_EQ(keys.size(), 16u);
  std::set<std::string> all(direct);
  all.insert(spoiler.begin(), spoiler.end());
  EXPECT_EQ(std::set<std::string>(keys.begin(), keys.end()), all);
  for (const std::string& k : direct)
    EXPECT_EQ(game::midnight_dialogue_file(k), "/dialogue/cutscene_" + k + ".txt");
  for (const std::string& k : spoiler)
    EXPECT_EQ(game::midnight_dialogue_file(k), "/SPOILERS/dialogue/cutscene_" + k + ".txt");
  // The opening script of an addon guard belongs to the guard's intro, not to this catalogue.
  for (const char* other : {"Opening", "Midnight_Night6", "midnight_night1"})
    EXPECT_EQ(game::midnight_dialogue_file(other), "") << other;
}

}  // namespace
