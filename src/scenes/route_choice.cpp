// The route choice scenes.
#include "scenes/route_choice.h"

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "dialogue/box/text_box.h"
#include "dialogue/talk/talksprite.h"
#include "foundation/run_ids.h"
#include "foundation/run_predicates.h"
#include "foundation/save_data.h"
#include "foundation/tables.h"
#include "freeroam/wipe/transition_minigame.h"
#include "runtime/audio/audio.h"
#include "runtime/gfx/sprite_registry.h"
#include "runtime/log.h"
#include "runtime/world.h"
#include "scenes/game_text.h"
#include "scenes/midnight/midnight_pages.h"

namespace game {

namespace {

using nlohmann::json;

// Turns two JSON tables into conversations that offer or settle the player's route. Registration
// loads both tables and gives every choice key a scene whose builder fills the text box when it
// opens. An ordinary scene adds pages and then the options the held route allows, while a split
// scene looks up the same key in the second table and queues a stage action ahead of each page.
// Route changes are queued as page functions, so global::Route moves during the conversation and
// not while the box is being built.
constexpr const char* kScenesPath = "src/scenes/data/route_choice_scenes.json";
constexpr const char* kSplitPath = "src/scenes/data/route_split_pages.json";
constexpr double kMusicFadeMs = 1000;

// The routes the tables name, in route order.
const tables::Names kRouteNames = {"slacker", "money", "good", "evil", "ultimate"};
// Which held route an option needs.
enum class Needs { Nothing, Good, Evil };

struct Option {
  std::string label, key;
  Needs needs = Needs::Nothing;
};

// When split is set, build() hands over to the split table under the same key and reads none of
// the other fields here.
struct ChoiceScene {
  std::vector<std::string> pages;
  std::vector<Option> options;
  int route = -1;           // set by the closing page; -1: the scene closes nothing
  std::string destination;  // the wipe's room; "" its default
  bool split = false;       // plays its page table
};

// What a split page does as it starts.
struct SplitAction {
  std::string second_strip;  // every actor's second portrait
  // -1 means no switch, since 0 is a usable image number; image and route below follow the same
  // rule.
  int switch_image = -1, switch_side = 0;
  int image = -1;
  bool leave_all = false, leave = false;
  int route = -1;
  std::string fade_music;
  std::string new_actor;  // a new actor's strip
};

struct SplitPage {
  std::string speaker, text;
  SplitAction action;
};

struct SplitScene {
  std::vector<SplitPage> pages;
  std::string music, destination;
};

// An option without a text label and key is reported and dropped. One with an unknown "when" is
// reported but kept with Needs::Nothing, so it is offered to everyone.
std::vector<Option> read_options(tables::Row& row) {
  std::vector<Option> out;
  if (!row.has("options")) return out;
  for (const json& o : row.list("options")) {
    Option opt;
    if (!o.is_object() || !o.contains("label") || !o["label"].is_string() || !o.contains("key") ||
        !o["key"].is_string()) {
      row.problem("options", "each option needs a \"label\" and a \"key\" text");
      continue;
    }
    opt.label = o["label"].get<std::string>();
    opt.key = o["key"].get<std::string>();
    const std::string when = o.value("when", "");
    if (when == "good")
      opt.needs = Needs::Good;
    else if (when == "evil")
      opt.needs = Needs::Evil;
    else if (!when.empty())
      row.problem("options", "\"when\" is \"good\" or \"evil\", not \"" + when + "\"");
    out.push_back(opt);
  }
  return out;
}

// Parsed on the first call and kept for the rest of the process, so later calls only look up. A
// split scene's "pages" are not read here.
const tables::Registry<ChoiceScene>& choice_scenes() {
  static const auto t = tables::load_keyed<ChoiceScene>(kScenesPath, [](tables::Row& row) {
    ChoiceScene s;
    s.split = row.has("split") && row.flag("split");
    if (!s.split) s.pages = row.texts("pages");
    s.options = read_options(row);
    if (row.has("route")) s.route = row.one_of("route", kRouteNames);
    if (row.has("destination")) s.destination = row.text("destination");
    return s;
  });
  return t;
}

// Each branch tests the name and the value's type together, so a known name with a wrong type
// falls through to the final report. The entries that did parse still apply.
SplitAction read_action(tables::Row& row, const json& a) {
  SplitAction out;
  if (!a.is_object()) return out;
  for (const auto& [name, v] : a.items()) {
    const bool text = v.is_string(), whole = v.is_number_integer();
    if (name == "second_strip" && text) {
      out.second_strip = v.get<std::string>();
    } else if (name == "switch" && v.is_array() && v.size() == 2 && v[0].is_number_integer() &&
               v[1].is_number_integer()) {
      out.switch_image = v[0].get<int>();
      out.switch_side = v[1].get<int>();
    } else if (name == "image" && whole) {
      out.image = v.get<int>();
    } else if (name == "leave_all" && v.is_boolean()) {
      out.leave_all = v.get<bool>();
    } else if (name == "leave" && v.is_boolean()) {
      out.leave = v.get<bool>();
    } else if (name == "route" && text) {
      // The route number is the name's position in kRouteNames: "evil" gives 3. Reordering that
      // list would change what is written to global::Route.
      for (size_t i = 0; i < kRouteNames.size(); ++i)
        if (kRouteNames[i] == v.get<std::string>()) out.route = static_cast<int>(i);
      if (out.route < 0) row.problem("pages", "no route \"" + v.get<std::string>() + "\"");
    } else if (name == "fade_music" && text) {
      out.fade_music = v.get<std::string>();
    } else if (name == "new_actor" && text) {
      out.new_actor = v.get<std::string>();
    } else {
      row.problem("pages", "an action \"" + name + "\" of the wrong kind or unknown");
    }
  }
  return out;
}

const tables::Registry<SplitScene>& split_scenes() {
  static const auto t = tables::load_keyed<SplitScene>(kSplitPath, [](tables::Row& row) {
    SplitScene s;
    for (const json& p : row.list("pages")) {
      if (!p.is_object() || !p.contains("speaker") || !p["speaker"].is_string() || !p.contains("text") ||
          !p["text"].is_string()) {
        row.problem("pages", "each page needs a \"speaker\" and a \"text\"");
        continue;
      }
      // A page without an "action" gets an empty object, which read_action turns into an action
      // that changes nothing.
      s.pages.push_back({p["speaker"].get<std::string>(), p["text"].get<std::string>(),
                         read_action(row, p.value("action", json::object()))});
    }
    s.music = row.text("music");
    s.destination = row.text("destination");
    return s;
  });
  return t;
}

// Both tests must pass: the run has to be on the route now and also have been on it before.
bool offered(Needs needs) {
  switch (needs) {
    case Needs::Good:
      return currently_good() && has_been_good();
    case Needs::Evil:
      return currently_evil() && has_been_evil();
    default:
      return true;
  }
}

// The order of the steps matters. Actors get their second portrait before they switch to it, and
// leave_all blanks those present before the new actor is created, so the newcomer keeps its strip.
void run_split_action(const SplitAction& a) {
  if (!a.second_strip.empty() || a.switch_image >= 0) {
    const int second = a.second_strip.empty() ? -1 : rt::sprite_find(a.second_strip);
    rt::with<oTalksprite>([&](oTalksprite* t) {
      // A strip name that is not found gives a negative index and leaves the old second portrait
      // in place, but the switch below still happens.
      if (second >= 0) t->SecondarySprite = second;
      if (a.switch_image >= 0) t->switch_chars(a.switch_image, a.switch_side);
    });
  }
  // A new actor takes the expression as it comes in; the others keep theirs.
  if (a.image >= 0 && a.new_actor.empty()) rt::with<oTalksprite>([&](oTalksprite* t) { t->Image = a.image; });
  if (a.leave_all)
    rt::with<oTalksprite>([](oTalksprite* t) {
      t->sprite_index = -1;
      t->Enter = false;
    });
  if (a.route >= 0) global::Route = a.route;
  // Fades the named sound to silence over kMusicFadeMs; a name with no sound is skipped.
  if (!a.fade_music.empty())
    if (const rt::SoundId m = rt::audio_get_index(a.fade_music); m >= 0)
      rt::audio_sound_gain(m, 0, kMusicFadeMs);
  if (!a.new_actor.empty()) {
    const int strip = rt::sprite_find(a.new_actor);
    rt::instance_create_depth<oTalksprite>(kTalkspriteEntryX, 0, kTalkspriteDepth, [&](oTalksprite* t) {
      if (strip >= 0) t->sprite_index = strip;
      t->Image = a.image >= 0 ? a.image : 0;
    });
  }
  // Unlike leave_all, this keeps the actors' sprites and only clears Enter.
  if (a.leave) rt::with<oTalksprite>([](oTalksprite* t) { t->Enter = false; });
}

void build_split(oTextBox& box, const std::string& key) {
  const SplitScene* s = split_scenes().find(key);
  if (!s) return rt::show_debug_message("route choice: no pages for \"" + key + "\"");
  for (const SplitPage& p : s->pages) {
    const SplitAction action = p.action;
    // Queued before its page is added, because the function belongs to the page that follows. The
    // closure holds its own copy of the action, as it runs long after this loop has ended.
    midnight::on_next_page(box, [action](oTextBox&) { run_split_action(action); });
    box.add_page(p.text, p.speaker);
  }
  midnight::close_conversation(box, s->music, s->destination);
}

// A scene with no route stops after its options. One with a route queues the change and then the
// closing, so the new route is set as the closing page starts.
void build(oTextBox& box, const std::string& key) {
  const ChoiceScene* s = choice_scenes().find(key);
  if (!s) return;
  if (s->split) return build_split(box, key);
  for (const std::string& text : s->pages) box.add_page(text, "");
  // Offered as the scene opens: the routes held now decide.
  for (const Option& o : s->options)
    if (offered(o.needs)) box.add_option(o.label, o.key);
  if (s->route < 0) return;
  const int route = s->route;
  midnight::on_next_page(box, [route](oTextBox&) { global::Route = route; });
  midnight::close_conversation(box, "", s->destination);
}

}  // namespace

void register_route_choice_scenes() {
  const auto& scenes = choice_scenes();
  // Called for its loading alone, so mistakes in the split table are reported at registration and
  // not when a player first reaches such a scene.
  split_scenes();
  for (int i = 0; i < scenes.size(); ++i) {
    const std::string key = scenes.key_at(i);
    // The key is captured by value because the loop's string is gone by the time the scene opens.
    // The table is looked up again then, and the options are judged by the routes held at that
    // moment.
    register_scene(key, [key](oTextBox& box) { build(box, key); });
  }
}

}  // namespace game
