// The shopkeeper's scenes.
#include "scenes/shop_scenes.h"

#include <algorithm>
#include <array>
#include <utility>
#include <vector>

#include "dialogue/box/scene_helpers.h"
#include "dialogue/box/text_box.h"
#include "dialogue/quips/voice_lines.h"
#include "foundation/animatronic_ids.h"
#include "foundation/music.h"
#include "foundation/run_predicates.h"
#include "foundation/save_data.h"
#include "foundation/tables.h"
#include "foundation/trophies.h"
#include "foundation/trophy_ids.h"
#include "freeroam/location_globals.h"
#include "freeroam/shop/interaction_shop.h"
#include "freeroam/shop/shop_menu.h"
#include "runtime/assets.h"
#include "runtime/audio/audio.h"
#include "runtime/log.h"
#include "runtime/math.h"
#include "runtime/world.h"
#include "scenes/game_text.h"
#include "scenes/scene_conventions.h"

namespace game {

namespace {

constexpr const char* kScenesPath = "src/scenes/data/shop_scenes.json";
constexpr const char* kStoriesPath = "src/scenes/data/shop_stories.json";
const char* const kKeeper = "Veridez Avovo";
constexpr double kRegisterPriority = 5;
// The menu opens as the hidden page before it starts; the page waits this long behind it.
constexpr double kMenuDelay = 5;
// The refusal of the gift reads differently on the last location's night.
constexpr int kLastLocationNight = 5;
// Money is summed from fractions of dollars: an amount this close to a price pays it.
constexpr double kMoneyTolerance = 1e-6;

const rt::SoundRef sfxRegister{"sfxRegister"};
const rt::SoundRef musStory{"mus_FennamopStory"};

// The stories by Story, as their rows are keyed.
const std::array<const char*, 4> kStoryKeys = {"Money", "Evil", "Good", "Ultimate"};

struct Page {
  std::string text;
  bool keeper = true;  // else the guard speaks
  bool cut = false;    // cut off by the next page
};

struct StoryText {
  std::string title, flag, begin;
  std::vector<std::string> pages;
  // The cut-off story only.
  std::string cut_off, reply;
  std::vector<std::vector<std::string>> interrupt;  // by built-in guard
  std::vector<std::vector<Page>> answer;            // by built-in guard
  std::vector<std::string> give_up;
  // The others.
  std::vector<std::string> close, after;
};

const tables::Registry<std::vector<std::string>>& scene_pages() {
  static const auto t = tables::load_keyed<std::vector<std::string>>(
      kScenesPath, [](tables::Row& row) { return row.texts("pages"); });
  return t;
}

std::vector<Page> answer_pages(tables::Row& row, const nlohmann::json& list) {
  std::vector<Page> out;
  for (const nlohmann::json& p : list) {
    const bool ok = p.is_array() && p.size() >= 2 && p[0].is_string() && p[1].is_string() &&
                    (p[1] == "guard" || p[1] == "keeper") && (p.size() == 2 || p[2] == "cut");
    if (!ok) {
      row.problem("answer", "each page is [text, \"guard\" or \"keeper\"], optionally then \"cut\"");
      continue;
    }
    out.push_back(Page{p[0].get<std::string>(), p[1] == "keeper", p.size() == 3});
  }
  return out;
}

const tables::Registry<StoryText>& stories() {
  static const auto t = tables::load_keyed<StoryText>(kStoriesPath, [](tables::Row& row) {
    StoryText s;
    s.title = row.text("title");
    s.flag = row.text("flag");
    s.begin = row.text("begin");
    s.pages = row.texts("pages");
    if (row.has("cut_off")) {
      s.cut_off = row.text("cut_off");
      s.reply = row.text("reply");
      for (const nlohmann::json& g : row.list("interrupt")) {
        std::vector<std::string> pages;
        for (const nlohmann::json& p : g)
          if (p.is_string()) pages.push_back(p.get<std::string>());
        s.interrupt.push_back(pages);
      }
      for (const nlohmann::json& g : row.list("answer")) s.answer.push_back(answer_pages(row, g));
      if (s.interrupt.size() != 4 || s.answer.size() != 4)
        row.problem("interrupt", "one list of pages for each of the four built-in guards");
      s.give_up = row.texts("give_up");
    } else {
      s.close = row.texts("close");
      s.after = row.texts("after");
    }
    return s;
  });
  return t;
}

const StoryText& story_text(Story story) {
  static const StoryText kNone;
  const StoryText* s = stories().find(kStoryKeys[static_cast<size_t>(story)]);
  if (!s)
    rt::show_debug_message("shop scenes: no story \"" + std::string(kStoryKeys[static_cast<size_t>(story)]) +
                           "\"");
  return s ? *s : kNone;
}

const std::vector<std::string>& pages_of(const std::string& key) {
  static const std::vector<std::string> kNone;
  const auto* p = scene_pages().find(key);
  if (!p) rt::show_debug_message("shop scenes: no pages \"" + key + "\"");
  return p ? *p : kNone;
}

void say(oTextBox& box, const std::string& text) {
  box.add_page(text, kKeeper);
}

// Every page of a scene's row.
void say_all(oTextBox& box, const std::string& key) {
  for (const std::string& text : pages_of(key)) say(box, text);
}

// The scene's pages, then the shop's choices.
void with_options(oTextBox& box, const std::string& key) {
  say_all(box, key);
  box.upgrade_shop();
}

oInteraction_Shop* shop_point() {
  return rt::instance_first<oInteraction_Shop>();
}

// ---- the scenes around the menu ----

void intro(oTextBox& box) {
  replace_text("Shop_Intro", "Shop");
  play_selection_voiceline(anim::VeridezAvovo);
  say_all(box, "Shop_Intro");
  box.add_option("Yes", "Shop_Explain");
  box.add_option("No", "Shop_Continue");
}

void greeting(oTextBox& box) {
  play_selection_voiceline(anim::VeridezAvovo);
  with_options(box, "Shop");
}

void gift(oTextBox& box) {
  say_all(box, "Shop_Gift");
  box.add_option("Yes", "Shop_GiftAccept");
  box.add_option("No", "Shop_GiftRefuse");
}

// The shopkeeper's point, which the scenes that take or pay money need; null with the skip line.
oInteraction_Shop* shop_point_for(const std::string& scene) {
  oInteraction_Shop* p = shop_point();
  if (!p) skip_action(scene, "no shopkeeper");
  return p;
}

void gift_accept(oTextBox& box) {
  // Only a gift that is held is sold (a choice of an addon script may open the sale without one).
  const bool held = global::HasGift;
  if (shop_point()) global::HasGift = false;  // so the sale's own choices no longer offer it
  box.add_function([held](oTextBox&) {
    if (!shop_point_for("Shop_GiftAccept")) return;
    if (!held) return skip_action("Shop_GiftAccept", "no gift to sell");
    rt::audio_play_sound(sfxRegister, kRegisterPriority, false);
    global::RunEarnings += kGiftPrice;
    global::RunEarningsTotal += kGiftPrice;
    global::HasGift = false;
  });
  with_options(box, "Shop_GiftAccept");
}

void gift_refuse(oTextBox& box) {
  const bool last = !global::Night.is_custom() && global::Night.number == kLastLocationNight;
  with_options(box, last ? "Shop_GiftRefuse.night5" : "Shop_GiftRefuse");
}

void upgrades(oTextBox& box) {
  const std::vector<std::string>& pages = pages_of("Shop_Upgrades");
  // The box waits, hidden, on this page while the menu is open; the menu lets it go on by itself.
  box.set_delay(box.TextPageNumber, kMenuDelay);
  box.set_skip(box.TextPageNumber, true);
  box.set_hide(box.TextPageNumber, true);
  box.add_function([](oTextBox& b) {
    // Without a menu nothing would ever let the box go on.
    rt::instance_create_depth<oShopMenu>(0, 0, 0);
    b.ExternalPause = true;
  });
  say(box, pages.empty() ? "" : pages.front());
  for (size_t p = 1; p < pages.size(); ++p) say(box, pages[p]);
  box.upgrade_shop();
}

// ---- the stories ----

bool has_flag(const std::string& flag) {
  const auto& f = global::UnlockFlags;
  return std::find(f.begin(), f.end(), flag) != f.end();
}

// The story ends: its music stops, the location's comes back and the story counts as heard (once in
// the records, however often it is told).
PageAction story_heard_action(Story story) {
  return [story](oTextBox&) {
    rt::audio_stop_sound(musStory);
    fade_location_music_back("Shop_StoryTell");
    add_flag(story_flag(story));
  };
}

void tell_cut_off(oTextBox& box, const StoryText& s, Story story) {
  add_interrupted_page(box, s.cut_off, kKeeper);
  box.add_function([](oTextBox&) { rt::audio_stop_sound(musStory); });
  const bool built_in = built_in_guard();
  const size_t g = built_in ? static_cast<size_t>(global::Guard) : 0;
  if (built_in && g < s.interrupt.size()) {
    for (const std::string& text : s.interrupt[g]) box.add_page(text, guard_speaker());
  } else {
    guard_override(box, "upgrade_cadet_story");
  }
  say(box, s.reply);
  if (built_in && g < s.answer.size())
    for (const Page& p : s.answer[g]) {
      if (p.cut) box.set_skip(box.TextPageNumber, true);
      box.add_page(p.text, p.keeper ? kKeeper : guard_speaker());
    }
  for (const std::string& text : s.give_up) say(box, text);
  box.add_function(story_heard_action(story));
}

void tell_to_the_end(oTextBox& box, const StoryText& s, Story story) {
  for (size_t p = 0; p < s.close.size(); ++p) {
    if (p == 0) box.add_function(story_heard_action(story));
    say(box, s.close[p]);
  }
  for (size_t p = 0; p < s.after.size(); ++p) {
    if (p == 0 && story == Story::Boy)
      box.add_function([](oTextBox&) {
        if (shop_point_for("Shop_StoryTell")) get_trophy(Trophy::AllOfAvovosStories);
      });
    say(box, s.after[p]);
  }
}

// Tells a story: its first page runs begin, the music starts with the story itself, and the shop's
// choices follow the question whether there is anything else.
void tell(oTextBox& box, Story story, PageAction begin) {
  const StoryText& s = story_text(story);
  box.add_function(std::move(begin));
  say(box, s.begin);
  for (size_t p = 0; p < s.pages.size(); ++p) {
    if (p == 0) box.add_function([](oTextBox&) { play_music(musStory); });
    say(box, s.pages[p]);
  }
  if (story == Story::Beans)
    tell_cut_off(box, s, story);
  else
    tell_to_the_end(box, s, story);
  with_options(box, "Shop_StoryTell");
}

// The paid story: one not heard yet, the last one once the other three are.
Story pick_story() {
  const bool first_three =
      story_heard(Story::Beans) && story_heard(Story::Jester) && story_heard(Story::Maid);
  if (first_three) return Story::Boy;
  Story s;
  do {
    s = static_cast<Story>(rt::irandom(2));
  } while (story_heard(s));
  return s;
}

bool affordable() {
  return global::RunEarnings >= kStoryPrice - kMoneyTolerance;
}

void paid_story(oTextBox& box) {
  // Opened without the money (by a choice of an addon script), it is the refusal.
  if (!affordable()) {
    skip_action("Shop_StoryTell", "not the money for a story");
    return with_options(box, "Shop_Story.broke");
  }
  tell(box, pick_story(), [](oTextBox&) {
    if (!shop_point_for("Shop_StoryTell")) return;
    rt::audio_play_sound(sfxRegister, kRegisterPriority, false);
    // Only what is left to spend pays; the run's total earnings stay.
    global::RunEarnings -= kStoryPrice;
    if (global::RunEarnings < kMoneyTolerance) global::RunEarnings = 0;
    fade_location_music_out("Shop_StoryTell");
    for (oInteraction_Shop* p : rt::instances_of<oInteraction_Shop>()) p->HeardStory = true;
    set_unlock_flag(anim::VeridezAvovo);
  });
}

void free_story(oTextBox& box, Story story) {
  tell(box, story, [](oTextBox&) { fade_location_music_out("Shop_StoryTell"); });
}

void story_menu(oTextBox& box) {
  say_all(box, "Shop_Story.menu");
  static const char* const kRetellings[] = {"Shop_StoryTell_Money", "Shop_StoryTell_Evil",
                                            "Shop_StoryTell_Good", "Shop_StoryTell_Ultimate"};
  for (size_t s = 0; s < kStoryKeys.size(); ++s)
    box.add_option(story_text(static_cast<Story>(s)).title, kRetellings[s]);
  box.add_option("Nevermind", "Shop_Continue");
}

void story(oTextBox& box) {
  if (story_heard(Story::Boy)) return story_menu(box);
  if (const oInteraction_Shop* p = shop_point(); p && p->HeardStory) return with_options(box, "Shop_Story.heard");
  if (affordable()) {
    say_all(box, "Shop_Story.offer");
    box.add_option("Yes", "Shop_StoryTell");
    box.add_option("No", "Shop_Continue");
    return;
  }
  with_options(box, "Shop_Story.broke");
}

}  // namespace

std::string story_flag(Story story) {
  return story_text(story).flag;
}

bool story_heard(Story story) {
  return has_flag(story_flag(story));
}

void register_shop_scenes() {
  scene_pages();
  stories();
  register_scene("Shop_Intro", intro);
  register_scene("Shop", greeting);
  for (const char* key : {"Shop_Explain", "Shop_Continue"})
    register_scene(key, [key](oTextBox& b) { with_options(b, key); });
  register_scene("Shop_Gift", gift);
  register_scene("Shop_GiftAccept", gift_accept);
  register_scene("Shop_GiftRefuse", gift_refuse);
  register_scene("Shop_Upgrades", upgrades);
  register_scene("Shop_Story", story);
  register_scene("Shop_StoryTell", paid_story);
  register_scene("Shop_StoryTell_Money", [](oTextBox& b) { free_story(b, Story::Beans); });
  register_scene("Shop_StoryTell_Evil", [](oTextBox& b) { free_story(b, Story::Jester); });
  register_scene("Shop_StoryTell_Good", [](oTextBox& b) { free_story(b, Story::Maid); });
  register_scene("Shop_StoryTell_Ultimate", [](oTextBox& b) { free_story(b, Story::Boy); });
  register_scene("Shop_Quit", [](oTextBox& b) { say_all(b, "Shop_Quit"); });
}

}  // namespace game
