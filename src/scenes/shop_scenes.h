// The shopkeeper of the salvage locations, Veridez Avovo: the talk around his upgrade menu, his offer
// for the gift box and the fables he tells for money, one per visit (once all four are heard, he retells
// any of them for free). His pages are data (scenes/data/shop_scenes.json), his fables too
// (scenes/data/shop_stories.json).
#pragma once

#include <string>

namespace game {

// What he asks for a story and pays for the gift box, in dollars.
constexpr double kStoryPrice = 2.5;
constexpr double kGiftPrice = 5;

// His four fables, one per route.
enum class Story { Beans = 0, Jester = 1, Maid = 2, Boy = 3 };
// The records flag that hearing a story sets.
std::string story_flag(Story story);
// True once the story has been heard (its flag is in the records).
bool story_heard(Story story);

// Registers "Shop_Intro", "Shop", "Shop_Explain", "Shop_Continue", "Shop_Gift", "Shop_GiftAccept",
// "Shop_GiftRefuse", "Shop_Upgrades", "Shop_Story", "Shop_StoryTell", the four free retellings
// "Shop_StoryTell_Money", "_Evil", "_Good", "_Ultimate", and "Shop_Quit", and reads their tables (once
// per process).
void register_shop_scenes();

}  // namespace game
