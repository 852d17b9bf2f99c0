// The shopkeeper's scenes at his point in a location of stand-ins: the shop's choices and the intro's
// re-key, the gift sale, the menu that holds the box, the story's price and which story is told, the
// four stories' pages by guard with their music, flags and trophy, and the free retellings.
#include <algorithm>
#include <cctype>
#include <set>

#include "foundation/animatronic_ids.h"
#include "foundation/save_data.h"
#include "foundation/trophy_ids.h"
#include "freeroam/location_globals.h"
#include "freeroam/shop/interaction_shop.h"
#include "freeroam/shop/shop_menu.h"
#include "office/night/night_state.h"
#include "prop_stand_ins.h"
#include "runtime/math.h"
#include "scenes/shop_scenes.h"

namespace {

using game::oTextBox;
using game::Story;
using scenetest::LocationRig;
using game::oInteraction_Shop;
using game::oShopMenu;

// The speaker name on the shopkeeper's own pages. Comparing CharacterSpeaking with it is how the
// tests tell his pages from a guard's, so a change of the name in the scenes has to be made here
// too.
const char* const kKeeper = "Veridez Avovo";
// The tests compare the whole list, so the order counts as well as the labels.
const std::vector<std::string> kShopOptions = {"Buy Upgrades", "Tell a story!", "Info", "Quit"};
const std::vector<std::string> kShopOptionsWithGift = {"Buy Upgrades", "Give Gift", "Tell a story!", "Info",
                                                       "Quit"};
// Indexed by the value of Story: told_story casts the index it finds straight back to a Story, so
// the two orders have to stay the same.
const char* const kFlags[] = {"CCStory_Money", "CCStory_Evil", "CCStory_Good", "CCStory_Ultimate"};

// The state these scenes read and write is global and outlives a test, so SetUp puts it back
// before each one. The shopkeeper's point is made last, keyed to the ordinary "Shop" scene rather
// than to the intro.
class Shop : public LocationRig {
 protected:
  void SetUp() override {
    LocationRig::SetUp();
    scenetest::register_prop_stand_ins();
    global::Night = 2;
    global::Guard = 0;
    global::HasGift = false;
    global::RunEarnings = 0;
    global::RunEarningsTotal = 0;
    global::UnlockFlags.clear();
    std::fill(global::UnlockedAnimatronics.begin(), global::UnlockedAnimatronics.end(), false);
    std::fill(global::UnlockedTrophies.begin(), global::UnlockedTrophies.end(), false);
    shop = rt::instance_create_depth<oInteraction_Shop>(300, 300, 0);
    shop->Text = "Shop";
    shop_id = shop->id();
  }
  // Scene pages are numbered from 1, so this count is also the index of the last scene page. A
  // TextPageNumber of 5 gives 3, and page 3 is where the choices are offered.
  static int pages(const oTextBox* box) { return box->TextPageNumber - 2; }
  static int count_flag(const std::string& flag) {
    return static_cast<int>(std::count(global::UnlockFlags.begin(), global::UnlockFlags.end(), flag));
  }
  // Reads the box to its last scene page, then takes the option of that label.
  void take(oTextBox* box, const std::string& label) {
    // A page is confirmed only once it is typed out and its delay has run down; otherwise a frame
    // passes. The frame limit ends the loop for a box that stops moving on.
    for (int f = 0; f < 6000 && box->TextPage < box->TextPageNumber - 2; ++f) {
      if (box->fully_typed() && box->current_delay() <= 0)
        confirm();
      else
        h.run(1);
    }
    while (!box->fully_typed()) h.run(1);
    const auto it = std::find(box->TextOption.begin(), box->TextOption.end(), label);
    // Stops here when the label is missing, before a position is worked out from end().
    ASSERT_NE(it, box->TextOption.end()) << label;
    // Sets the selection directly instead of moving it with keys. For "The Jester" in the
    // five-entry story menu the position is 1.
    box->TextOptionPosition = static_cast<int>(it - box->TextOption.begin());
    confirm();
  }
  // Runs the box page by page, calling seen(page) as each page starts, until it offers its choices.
  void read(oTextBox* box, const std::function<void(int)>& seen) {
    // No page has the number -1, so the first page is reported too.
    int last = -1;
    for (int f = 0; f < 8000 && box->TextPage < box->TextPageNumber - 2; ++f) {
      // The assignment inside the call makes seen run once as a page starts, before that page is
      // confirmed. Checks made in it therefore see what the start of the page has just done.
      if (box->TextPage != last) seen(last = box->TextPage);
      if (box->fully_typed() && box->current_delay() <= 0)
        confirm();
      else
        h.run(1);
    }
    // The loop stops on reaching the last page without reporting it, so that page is reported
    // here. Flags added on the closing question would be missed without this.
    if (box->TextPage != last) seen(box->TextPage);
  }
  // The story a paid telling picks, by the flag it adds once told.
  Story told_story() {
    // A copy taken before the telling, since the list itself grows while the box is read.
    const std::vector<std::string> before = global::UnlockFlags;
    // Enough for one telling, whatever the test before it left.
    global::RunEarnings = 10;
    // Opened by its own key, past the "Shop_Story" question that refuses a second story in one
    // visit. That lets a test call this many times with the same shop.
    oTextBox* box = open("Shop_StoryTell");
    read(box, [](int) {});
    rt::instance_destroy(box);
    h.run(1);
    // A flag counts only if it was missing before and is there now, so stories marked as heard by
    // the test are not taken for the one just told.
    for (int s = 0; s < 4; ++s)
      if (std::find(before.begin(), before.end(), kFlags[s]) == before.end() && count_flag(kFlags[s]) > 0)
        return static_cast<Story>(s);
    // A failure that does not return, as the fatal kind cannot be used in a function with a return
    // value. The story returned after it is only there to satisfy the signature.
    ADD_FAILURE() << "no new story flag";
    return Story::Beans;
  }
  oInteraction_Shop* shop = nullptr;
  // Kept beside the pointer so that a test can look the point up by id before destroying it.
  rt::InstanceId shop_id = rt::noone;
};

TEST_F(Shop, TheShopsChoicesOfferTheGiftOnlyWhileItIsHeld) {
  oTextBox* box = open("Shop");
  EXPECT_EQ(pages(box), 1);
  EXPECT_EQ(box->TextOption, kShopOptions);
  EXPECT_EQ(box->TextOptionLink,
            (std::vector<std::string>{"Shop_Upgrades", "Shop_Story", "Shop_Explain", "Shop_Quit"}));
  rt::instance_destroy(box);
  // Set between two openings: the same scene key has to give four choices without the gift and
  // five with it.
  global::HasGift = true;
  box = open("Shop");
  EXPECT_EQ(box->TextOption, kShopOptionsWithGift);
}

TEST_F(Shop, TheFirstTalkReKeysThePointAndGreetsInTheShopkeepersVoice) {
  // The fixture keys the point to "Shop", so it is put back to the intro first; otherwise the
  // check for the re-key would pass without one.
  shop->Text = "Shop_Intro";
  oTextBox* box = open("Shop_Intro");
  // Checked before any page is read: opening the intro is enough to re-key the point.
  EXPECT_EQ(shop->Text, "Shop");
  EXPECT_EQ(pages(box), 3);
  EXPECT_EQ(box->TextOptionLink, (std::vector<std::string>{"Shop_Explain", "Shop_Continue"}));
  const std::vector<std::string> s = started();
  EXPECT_NE(std::find(s.begin(), s.end(), "voc_UpgradeCadet_ComeGet"), s.end());
  take(box, "Yes");
  EXPECT_EQ(pages(box), 7) << "the explanation";
  EXPECT_EQ(box->TextOption, kShopOptions);
}

TEST_F(Shop, SellingTheGiftPaysFiveToBothTotalsAndTakesGiveGiftOutOfTheChoices) {
  global::HasGift = true;
  // Two different starting amounts show that five is added to each total and neither is copied
  // from the other: 1.25 becomes 6.25 and 40 becomes 45.
  global::RunEarnings = 1.25;
  global::RunEarningsTotal = 40;
  oTextBox* box = open("Shop_Gift");
  EXPECT_EQ(pages(box), 3);
  take(box, "Yes");
  EXPECT_EQ(box->TextOption, kShopOptions) << "the sale's own choices";
  // No page has been read since "Yes" was taken, so the payment and the loss of the gift come with
  // the start of the sale's scene.
  EXPECT_DOUBLE_EQ(global::RunEarnings, 6.25);
  EXPECT_DOUBLE_EQ(global::RunEarningsTotal, 45);
  EXPECT_FALSE(global::HasGift);
  const std::vector<std::string> s = started();
  EXPECT_EQ(std::count(s.begin(), s.end(), "sfxRegister"), 1);
}

TEST_F(Shop, RefusingTheGiftReadsLongerOnTheLastLocationsNight) {
  // Night 5 has the longer refusal. Night 4 is the nearest night below it and still gets the short
  // one, as night 1 does.
  for (const auto& [night, expected] : {std::pair{5, 3}, std::pair{1, 2}, std::pair{4, 2}}) {
    SCOPED_TRACE("night " + std::to_string(night));
    global::HasGift = true;
    global::Night = night;
    oTextBox* box = open("Shop_GiftRefuse");
    EXPECT_EQ(pages(box), expected) << "the refusal, then whether to buy something";
    EXPECT_EQ(box->TextOption, kShopOptionsWithGift) << "the gift is still held";
    rt::instance_destroy(box);
  }
}

TEST_F(Shop, TheBoxWaitsHiddenWhileTheUpgradeMenuIsOpenAndGoesOnWhenItCloses) {
  // The confirm that follows takes the prepared choice and starts page 1 of the scene.
  oTextBox* box = open_choice_of("Shop_Upgrades");
  confirm();
  ASSERT_EQ(box->TextPage, 1);
  oShopMenu* menu = rt::instance_first<oShopMenu>();
  ASSERT_NE(menu, nullptr);
  EXPECT_EQ(menu->x, 0);
  EXPECT_TRUE(box->ExternalPause);
  EXPECT_TRUE(box->Hide[1]);
  // Thirty presses, any of which would move an ordinary page on once it is typed.
  for (int f = 0; f < 30; ++f) confirm();
  EXPECT_EQ(box->TextPage, 1) << "confirm is the menu's while it is open";
  menu->close();
  // No confirm is pressed here, so the step to page 2 can only come from the menu having closed.
  h.run(2);
  EXPECT_EQ(box->TextPage, 2) << "the page goes on by itself";
  EXPECT_EQ(box->TextOption, kShopOptions);
}

TEST_F(Shop, AStoryIsOfferedFromTwoFiftyAndPaidFromTheEarningsAlone) {
  struct Case {
    double earnings;
    int pages;
    std::vector<std::string> links;
  };
  // 2.5 is enough and 2.49 is not, which fixes the limit from both sides. With enough money there
  // is one page with a yes or no; without it there are three pages that end in the shop's choices.
  const Case cases[] = {
      {2.5, 1, {"Shop_StoryTell", "Shop_Continue"}},
      {0.1 + 0.2 + 2.2, 1, {"Shop_StoryTell", "Shop_Continue"}},  // 2.5 as summed, a hair under
      {2.49, 3, {"Shop_Upgrades", "Shop_Story", "Shop_Explain", "Shop_Quit"}},
      {0, 3, {"Shop_Upgrades", "Shop_Story", "Shop_Explain", "Shop_Quit"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.earnings);
    global::RunEarnings = c.earnings;
    oTextBox* box = open("Shop_Story");
    EXPECT_EQ(pages(box), c.pages);
    EXPECT_EQ(box->TextOptionLink, c.links);
    rt::instance_destroy(box);
  }
  // Exactly the price, so that paying leaves exactly 0, while the total of 30 must stay as it is:
  // spending does not lower it.
  global::RunEarnings = 2.5;
  global::RunEarningsTotal = 30;
  oTextBox* box = open("Shop_Story");
  take(box, "Yes");
  h.run(1);
  EXPECT_EQ(global::RunEarnings, 0.0);
  EXPECT_EQ(global::RunEarningsTotal, 30);
  // Set as soon as the paid telling has begun, not when the story has been read to its end.
  EXPECT_TRUE(shop->HeardStory);
  EXPECT_TRUE(global::UnlockedAnimatronics[game::anim::VeridezAvovo]);
  rt::instance_destroy(box);
  // The earnings are now 0, and lack of money alone would give three pages as in the cases above.
  // Two pages show that the story already heard is what decides.
  box = open("Shop_Story");
  EXPECT_EQ(pages(box), 2) << "one story a visit";
  EXPECT_EQ(box->TextOption, kShopOptions);
}

TEST_F(Shop, ThePaidStoryIsNeverOneHeardWhileAnyOfTheFirstThreeIsNot) {
  // The bits of heard mark which of the first three stories are already known. For example, 5 is
  // binary 101, so flags 0 and 2 are held and telling either of those stories fails the test. With
  // 7 all three are held and the Boy has to follow.
  for (int heard = 0; heard < 8; ++heard) {
    for (int draw = 0; draw < 4; ++draw) {
      SCOPED_TRACE("heard " + std::to_string(heard) + ", draw " + std::to_string(draw));
      global::UnlockFlags.clear();
      for (int s = 0; s < 3; ++s)
        if (heard & (1 << s)) global::UnlockFlags.push_back(kFlags[s]);
      // Gives each pair its own seed and keeps the run repeatable: heard 3 with draw 2 seeds 32.
      // As draw stays below 10, no two pairs share a seed.
      rt::rng::seed(static_cast<uint64_t>(heard * 10 + draw));
      const Story s = told_story();
      if (heard == 7)
        EXPECT_EQ(s, Story::Boy);
      else
        EXPECT_FALSE(heard & (1 << static_cast<int>(s))) << "told story " << static_cast<int>(s);
    }
  }
}

// Pages are counted from the first story page, which is page 2 of the box because a begin page
// comes before it. Page n of the story is therefore page 1 + n of the box: the Jester's flag page
// 13 is box page 14.
struct StoryCase {
  const char* key;
  Story story;
  int story_pages;  // from the first story page
  int flag_page;    // the page, counted from the first story page, that adds the flag
  int pages_after;  // after that page, before the question whether there is anything else
};

// The Beans' flag page is the question itself; its pages by guard are tested apart.
const StoryCase kStories[] = {
    {"Shop_StoryTell_Evil", Story::Jester, 12, 13, 1},
    {"Shop_StoryTell_Good", Story::Maid, 17, 18, 1},
    {"Shop_StoryTell_Ultimate", Story::Boy, 8, 9, 5},
};

TEST_F(Shop, EachStoryStartsItsMusicOnItsFirstPageAndIsHeardOnItsClosingPage) {
  global::Music = rt::audio_play_sound(rt::audio_get_index("musMinigameB"), 10, true);
  for (const StoryCase& c : kStories) {
    SCOPED_TRACE(c.key);
    // With the flags emptied for each case, the trophy found below cannot depend on the other
    // stories having been heard.
    global::UnlockFlags.clear();
    std::fill(global::UnlockedTrophies.begin(), global::UnlockedTrophies.end(), false);
    const std::string flag = game::story_flag(c.story);
    oTextBox* box = open(c.key);
    // The begin page, the pages up to the flag, those after it and the closing question. The
    // Jester gives 1 + 13 + 1 + 1 = 16, the Maid 21 and the Boy 16.
    EXPECT_EQ(pages(box), 1 + c.flag_page + c.pages_after + 1);
    // -1 means not seen yet. Each variable keeps the first page on which its effect shows, so an
    // effect that comes too early fails as well as one that comes late.
    int music_page = -1, flag_page = -1, trophy_page = -1;
    read(box, [&](int page) {
      if (music_page < 0 && rt::audio_is_playing(rt::audio_get_index("mus_FennamopStory"))) music_page = page;
      if (flag_page < 0 && count_flag(flag) == 1) flag_page = page;
      if (trophy_page < 0 && global::UnlockedTrophies[static_cast<size_t>(game::Trophy::AllOfAvovosStories)])
        trophy_page = page;
      // The pages between the start of the music and the flag page, 3 to 13 for the Jester. A
      // piece that ran out or was stopped midway would be caught here.
      if (page > 2 && page < 1 + c.flag_page) {
        EXPECT_TRUE(rt::audio_is_playing(rt::audio_get_index("mus_FennamopStory"))) << page;
      }
    });
    EXPECT_EQ(music_page, 2) << "the first story page";
    EXPECT_EQ(flag_page, 1 + c.flag_page);
    EXPECT_FALSE(rt::audio_is_playing(rt::audio_get_index("mus_FennamopStory")));
    // The Boy's flag comes on page 10 and the trophy three pages later, on page 13. The other two
    // stories must leave it locked.
    EXPECT_EQ(trophy_page, c.story == Story::Boy ? 1 + 12 : -1) << "Lorekeeper with the last story";
    EXPECT_EQ(box->TextOption, kShopOptions);
    EXPECT_EQ(count_flag(flag), 1);
    rt::instance_destroy(box);
    h.run(1);
  }
}

TEST_F(Shop, TheBeansIsCutOffAndEachGuardTalksBackInTurn) {
  // Pages after the cut-off page: the guard's interruption, his answer, the guard's reply and his
  // giving up.
  struct Case {
    int guard;
    int after_cut;
    std::vector<bool> guard_pages;  // which of those pages the guard speaks
    int cut_reply;                  // the page of the reply that is cut off, or -1
  };
  const Case cases[] = {
      {0, 8, {true, true, false, true, false, true, false, false}, -1},
      {1, 7, {true, false, true, false, true, false, false}, -1},
      {2, 7, {true, false, true, false, true, false, false}, 2},
      {3, 5, {true, false, true, false, false}, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("guard " + std::to_string(c.guard));
    global::Guard = c.guard;
    oTextBox* box = open("Shop_StoryTell_Money");
    // Page 10 of the box. The page after it, 11, is the first of the interruption, and later
    // checks count from there.
    const int cut = 1 + 9;  // the begin page, eight story pages, then the one cut off
    EXPECT_TRUE(box->Skip[cut]);
    EXPECT_EQ(box->CharacterSpeaking[cut], kKeeper);
    // Fatal, because the loop below indexes the pages this count promises. Guard 0 gives 10 + 8 +
    // 1 = 19, with the question last.
    ASSERT_EQ(pages(box), cut + c.after_cut + 1);
    for (int p = 0; p < c.after_cut; ++p) {
      const size_t page = static_cast<size_t>(cut + 1 + p);
      EXPECT_EQ(box->CharacterSpeaking[page] != kKeeper, c.guard_pages[static_cast<size_t>(p)]) << page;
      // Checked on every page of the exchange, so a page marked by mistake fails too. Guard 2's
      // cut reply has p = 2, which is page 13.
      EXPECT_EQ(box->Skip[page], p == c.cut_reply) << page;
    }
    // Shows only that the page has a function; the next test reads the box and listens for what it
    // does.
    EXPECT_TRUE(box->Function[static_cast<size_t>(cut + 1)]) << "the interruption stops the music";
    rt::instance_destroy(box);
  }
  global::Guard = kAddonGuard;
  oTextBox* box = open("Shop_StoryTell_Money");
  EXPECT_EQ(pages(box), 10 + 3 + 1 + 2 + 1) << "the addon guard's default lines and no answer";
  EXPECT_EQ(box->CharacterSpeaking[11], "");
  EXPECT_EQ(box->CharacterSpeaking[12], kKeeper);
}

TEST_F(Shop, TheBeansAddsItsFlagOnlyOnTheQuestionAfterItAndStopsItsMusicAtTheInterruption) {
  oTextBox* box = open("Shop_StoryTell_Money");
  const int question = pages(box);
  // Starts false, so the test also fails if page 11 is never reached.
  bool stopped_at_interruption = false;
  read(box, [&](int page) {
    // The flag must be missing right up to the last page, so leaving the box before the question
    // does not count the story as heard.
    if (page < question) {
      EXPECT_EQ(count_flag("CCStory_Money"), 0) << page;
    }
    if (page == 11) stopped_at_interruption = !rt::audio_is_playing(rt::audio_get_index("mus_FennamopStory"));
    if (page == 10) {
      EXPECT_TRUE(rt::audio_is_playing(rt::audio_get_index("mus_FennamopStory")));
    }
  });
  EXPECT_TRUE(stopped_at_interruption);
  EXPECT_EQ(count_flag("CCStory_Money"), 1);
}

TEST_F(Shop, ARetellingCostsNothingAndLeavesOneCopyOfItsFlag) {
  // All four flags are already held, so a telling that added its flag without looking would bring
  // the count to 2.
  global::UnlockFlags = {"CCStory_Money", "CCStory_Evil", "CCStory_Good", "CCStory_Ultimate"};
  global::RunEarnings = 7;
  // The Jester is told twice in a row to cover a repeat of the very same story.
  for (const char* key : {"Shop_StoryTell_Evil", "Shop_StoryTell_Evil", "Shop_StoryTell_Money"}) {
    oTextBox* box = open(key);
    read(box, [](int) {});
    rt::instance_destroy(box);
    h.run(1);
  }
  for (const char* flag : kFlags) EXPECT_EQ(count_flag(flag), 1) << flag;
  EXPECT_EQ(global::RunEarnings, 7);
  EXPECT_FALSE(shop->HeardStory);
  EXPECT_FALSE(global::UnlockedAnimatronics[game::anim::VeridezAvovo]);
  const std::vector<std::string> s = started();
  EXPECT_EQ(std::count(s.begin(), s.end(), "sfxRegister"), 0);
}

TEST_F(Shop, AfterTheBoyEveryLaterVisitOffersTheFiveEntryMenuForFree) {
  // With the first three heard, the paid telling has to pick the Boy, which completes the set for
  // the visits that follow.
  global::UnlockFlags = {"CCStory_Money", "CCStory_Evil", "CCStory_Good"};
  EXPECT_EQ(told_story(), Story::Boy);
  // A later run: a new location's point, no money.
  rt::instance_destroy(rt::World::get().find_by_id(shop_id));
  // Made only after the first shop is destroyed, so the scenes find just this point, with its own
  // HeardStory still unset.
  auto* later = rt::instance_create_depth<oInteraction_Shop>(0, 0, 0);
  // Too little for a paid story, so a menu offered now has to be free.
  global::RunEarnings = 0;
  // Two rounds at the same point: a retelling that marked the visit's story as heard would close
  // the menu to the second.
  for (int visit = 0; visit < 2; ++visit) {
    oTextBox* box = open("Shop_Story");
    EXPECT_EQ(pages(box), 1);
    EXPECT_EQ(box->TextOption,
              (std::vector<std::string>{"The Beans", "The Jester", "The Maid", "The Boy", "Nevermind"}));
    EXPECT_EQ(box->TextOptionLink,
              (std::vector<std::string>{"Shop_StoryTell_Money", "Shop_StoryTell_Evil", "Shop_StoryTell_Good",
                                        "Shop_StoryTell_Ultimate", "Shop_Continue"}));
    take(box, "The Jester");
    read(box, [](int) {});
    EXPECT_EQ(global::RunEarnings, 0);
    EXPECT_FALSE(later->HeardStory) << "a retelling is not the visit's story";
    rt::instance_destroy(box);
    h.run(1);
  }
}

TEST_F(Shop, EveryShopkeeperPageIsInCapitals) {
  global::UnlockFlags.clear();
  // Money and the gift are given so that scenes which depend on them are built in their fuller
  // form.
  global::RunEarnings = 100;
  global::HasGift = true;
  std::vector<std::string> keys;
  for (const std::string& k : game::catalogue_keys())
    if (game::scene_family(k) == "shopkeeper") keys.push_back(k);
  // An empty list would let the loops below pass without checking a page. The exact number also
  // makes a newly added shopkeeper scene show up here.
  ASSERT_EQ(keys.size(), 15u);
  for (int guard : {0, 1, 2, 3, kAddonGuard})
    for (const std::string& key : keys) {
      SCOPED_TRACE(key + " for guard " + std::to_string(guard));
      global::Guard = guard;
      oTextBox* box = open(key);
      for (size_t p = 0; p < box->Text.size(); ++p) {
        if (box->CharacterSpeaking[p] != kKeeper) continue;
        const std::string& t = box->Text[p];
        // The character is taken as unsigned because std::islower is undefined for negative
        // values, which a plain char can hold for bytes outside ASCII. Digits and punctuation
        // pass.
        EXPECT_TRUE(std::none_of(t.begin(), t.end(), [](unsigned char ch) { return std::islower(ch); })) << t;
      }
      rt::instance_destroy(box);
    }
}

}  // namespace

namespace {

TEST_F(Shop, TheLocationsMusicFadesOutForAStoryAndBackToHalfAfterIt) {
  global::Music = rt::audio_play_sound(rt::audio_get_index("musMinigameB"), 10, true);
  global::RunEarnings = 3;
  // The paid telling and a story opened by its key must treat the location's music alike.
  for (const char* key : {"Shop_StoryTell", "Shop_StoryTell_Good"}) {
    SCOPED_TRACE(key);
    // Back to full volume at once, since the round before leaves the gain at 0.5.
    rt::audio_sound_gain(global::Music, 1, 0);
    oTextBox* box = open(key);
    // Long enough for the fade, and no confirm is pressed, so the box is still on its first page
    // when the gain is read.
    h.run(70);
    EXPECT_EQ(box->TextPage, 1);
    EXPECT_NEAR(rt::audio_sound_get_gain(global::Music), 0, 1e-6);
    read(box, [](int) {});
    h.run(70);
    // Half, not the full gain the round began with.
    EXPECT_NEAR(rt::audio_sound_get_gain(global::Music), 0.5, 1e-6);
    rt::instance_destroy(box);
  }
}

}  // namespace

namespace {

// A choice of an addon script may open these scenes directly.
TEST_F(Shop, ASaleWithoutTheGiftOrAStoryWithoutTheMoneyChangesNothing) {
  global::HasGift = false;
  // Just under the 2.5 a story costs.
  global::RunEarnings = 2;
  global::RunEarningsTotal = 9;
  oTextBox* box = open_choice_of("Shop_GiftAccept");
  confirm();
  h.run(5);
  EXPECT_EQ(global::RunEarnings, 2);
  EXPECT_EQ(global::RunEarningsTotal, 9);
  rt::instance_destroy(box);
  box = open("Shop_StoryTell");
  EXPECT_EQ(pages(box), 3) << "the price, the refusal, anything else";
  // Read to the last page so that anything a page might change has had its chance before the
  // checks.
  read(box, [](int) {});
  EXPECT_EQ(global::RunEarnings, 2);
  EXPECT_FALSE(shop->HeardStory);
  EXPECT_TRUE(global::UnlockFlags.empty());
}

}  // namespace
