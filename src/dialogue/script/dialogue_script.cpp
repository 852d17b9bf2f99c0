// The interpreter of addon guards' dialogue scripts and the page commands those scripts run.
#include "dialogue/script/dialogue_script.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <optional>

#include "dialogue/addons/guard_properties.h"
#include "dialogue/addons/import_media.h"
#include "dialogue/box/text_box.h"
#include "dialogue/talk/talksprite.h"
#include "foundation/animatronic_ids.h"
#include "foundation/music.h"
#include "foundation/run_ids.h"
#include "foundation/run_predicates.h"
#include "foundation/save_data.h"
#include "foundation/tables.h"
#include "foundation/trophies.h"
#include "freeroam/wipe/transition_minigame.h"
#include "run/upgrade_ids.h"
#include "runtime/audio/audio.h"
#include "runtime/gfx/sprite_registry.h"
#include "runtime/log.h"
#include "runtime/reflect.h"
#include "runtime/room.h"
#include "runtime/world.h"
#include "scenes/midnight/boss_call.h"
#include "scenes/midnight/midnight_pages.h"
#include "scenes/pictures/tillwick_reveal.h"

namespace game {

namespace {

using nlohmann::json;

// Turns JSON scripts into pages of an oTextBox. read_script hands lines one by one to handle_line,
// which adds pages, sets their options, follows branches, or stores a command list that
// handle_func works through once the page's command fires. Branches test globals or scene data
// such as midnight_scene_data builds. Input of the wrong shape is skipped rather than raised as an
// error, often with a debug message. split_depth and money_file_playing carry state between nested
// reads.
constexpr const char* kScriptsPath = "src/dialogue/script/data/builtin_scripts.json";
constexpr const char* kMoneyFile = "/SPOILERS/dialogue/cutscene_Midnight_Night5_Money.txt";
// Branches deeper than this are skipped: a script cannot nest its way to a stack overflow.
constexpr int kMaxSplitDepth = 16;
// The night whose end the boss calls on.
constexpr int kBossCallNight = 5;

// Number of "_split" branches being read at this moment; kept here because nested reads pass
// through read_script, which has no parameter for it.
int split_depth = 0;
// True while the guard's money file is being read, so a "_money" line inside that file takes the
// built-in call instead of reading the file again.
bool money_file_playing = false;

// Holds a value for the length of a scope and puts the old one back after it.
template <class T>
class Held {
 public:
  // old_ copies the value before the body overwrites it. The destructor restores it on every way
  // out of the scope, early returns included.
  Held(T& at, T value) : at_(at), old_(at) { at_ = value; }
  ~Held() { at_ = old_; }
  // A copy would restore the old value a second time, at the end of its own scope.
  Held(const Held&) = delete;
  Held& operator=(const Held&) = delete;

 private:
  T& at_;
  T old_;
};

void skip(const std::string& what, const json& item) {
  rt::show_debug_message("Dialogue script: " + what + ", skipped: " + item.dump());
}

// A number, or a text holding nothing but one; nothing for anything else.
std::optional<double> strict_number(const json& v) {
  if (v.is_number()) {
    const double d = v.get<double>();
    return std::isfinite(d) ? std::optional<double>(d) : std::nullopt;
  }
  if (!v.is_string()) return std::nullopt;
  const std::string& s = v.get_ref<const std::string&>();
  double d = 0;
  // "12.5" gives 12.5; "12px" stops short of the end and an empty text fails, so both give
  // nothing. Leading spaces and a plus sign are refused as well.
  auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), d);
  if (s.empty() || ec != std::errc() || end != s.data() + s.size() || !std::isfinite(d)) return std::nullopt;
  return d;
}

// Stricter than strict_number: the text "3" is refused here, while commands that call
// strict_number directly accept it.
std::optional<double> number_at(const json& list, size_t i) {
  return i < list.size() && list[i].is_number() ? strict_number(list[i]) : std::nullopt;
}
std::optional<std::string> text_at(const json& list, size_t i) {
  return i < list.size() && list[i].is_string() ? std::optional<std::string>(list[i].get<std::string>())
                                                : std::nullopt;
}
// An optional argument: a missing one is the fallback, one of the wrong kind nothing (the command is
// skipped).
std::optional<double> number_or(const json& list, size_t i, double fallback) {
  return i < list.size() ? number_at(list, i) : std::optional<double>(fallback);
}
std::optional<bool> flag_or(const json& list, size_t i, bool fallback) {
  if (i >= list.size()) return fallback;
  return list[i].is_boolean() ? std::optional<bool>(list[i].get<bool>()) : std::nullopt;
}
// Clamps before the cast, as a double beyond the range of int has no defined result. The fraction
// is cut off: 2.9 gives 2.
int whole(double d) {
  return static_cast<int>(std::clamp(d, -1e9, 1e9));
}

// ---- the objects a script may reach ----

rt::TypeInfo* script_type(const std::string& name, unsigned needs, const json& command) {
  rt::TypeInfo* t = rt::find_type(name);
  // One shared bit is enough: setObjectDepth passes two bits and takes a type that has either.
  if (!t || (t->script & needs) == 0) {
    skip("the object \"" + name + "\" is not open to scripts", command);
    return nullptr;
  }
  return t;
}

// Gathers the instances in a list first, so callers change them without walking the type's own
// lists. Dead and inactive ones are left out.
std::vector<rt::Instance*> instances_of(rt::TypeInfo& t) {
  std::vector<rt::Instance*> out;
  for (rt::TypeInfo* f : t.family())
    for (rt::Instance* i : f->instances)
      if (i->alive() && i->active()) out.push_back(i);
  return out;
}

// The index of the asset of that name: a sprite, a sound or an object type.
std::optional<int> any_asset(const std::string& name) {
  // The order decides when a name is shared: a sprite wins over a sound, and a sound over an
  // object type.
  if (int s = rt::sprite_find(name); s >= 0) return s;
  if (rt::SoundId s = rt::audio_get_index(name); s >= 0) return static_cast<int>(s);
  if (rt::TypeInfo* t = rt::find_type(name)) return t->index;
  return std::nullopt;
}

std::optional<rt::SoundId> sound_named(const json& command, size_t i) {
  auto name = text_at(command, i);
  if (!name) return std::nullopt;
  rt::SoundId s = rt::audio_get_index(*name);
  return s >= 0 ? std::optional<rt::SoundId>(s) : std::nullopt;
}

void add_object(oTextBox& box, const json& c) {
  auto name = text_at(c, 1);
  if (!name || c.size() < 3 || !c[2].is_array() || !number_at(c[2], 0) || !number_at(c[2], 1))
    return skip("\"addObject\" needs a name and [x, y]", c);
  if (rt::TypeInfo* t = script_type(*name, rt::kScriptCreate, c))
    rt::World::get().create(*t, *number_at(c[2], 0), *number_at(c[2], 1), box.depth + 1);
}

void set_object(const json& c) {
  auto name = text_at(c, 1);
  auto field = text_at(c, 2);
  if (!name || !field || c.size() < 4 || !c[3].is_array() || c[3].size() < 2 || !c[3][0].is_boolean())
    return skip("\"setObject\" needs a name, a variable and [is asset, value]", c);
  rt::TypeInfo* t = rt::find_type(*name);
  if (!t) return skip("no object \"" + *name + "\"", c);
  const rt::FieldEntry* entry = t->find_field(*field);
  // Declared fields need kAddonWrite. For visible and sprite_index on a type that declares no such
  // field, the type's own script bits decide; other names are closed.
  const bool open = entry                      ? (entry->access & rt::kAddonWrite) != 0
                    : *field == "visible"      ? (t->script & rt::kScriptCreate) != 0
                    : *field == "sprite_index" ? (t->script & (rt::kScriptCreate | rt::kScriptPicture)) != 0
                                               : false;
  if (!open) return skip("\"" + *name + "." + *field + "\" is not open to scripts", c);
  rt::Value v;
  if (c[3][0].get<bool>()) {
    if (!c[3][1].is_string()) return skip("an asset is named by a text", c);
    auto asset = any_asset(c[3][1].get<std::string>());
    if (!asset) return skip("no asset \"" + c[3][1].get<std::string>() + "\"", c);
    v = rt::Value(static_cast<double>(*asset));
  } else {
    v = rt::Value::from_json(c[3][1]);
  }
  // Without an entry there is no kAddonWrite to ask for; the test of open above has already
  // decided, so kWrite is passed instead.
  const unsigned need = entry ? rt::kAddonWrite : rt::kWrite;
  for (rt::Instance* i : instances_of(*t)) {
    // A value goes only into a field of its own kind: no text into a number, no number into a flag.
    const std::optional<rt::Value> now = i->get_field(*field);
    // Stops at the first instance that does not fit; those handled before it keep the new value.
    if (!now || now->kind() != v.kind())
      return skip(std::string("a value of the wrong kind: expected ") +
                      (now ? rt::kind_name(now->kind()) : "a readable field") + ", got " +
                      rt::kind_name(v.kind()),
                  c);
    std::string err;
    if (!i->set_field(*field, v, &err, need)) return skip(err, c);
  }
}

void set_object_depth(const json& c) {
  auto name = text_at(c, 1);
  auto n = c.size() > 2 ? strict_number(c[2]) : std::nullopt;
  if (!name || !n) return skip("\"setObjectDepth\" needs a name and a number", c);
  // Subtracts rather than sets: depth 100 with 30 becomes 70, and running the command again gives
  // 40. A negative number raises the depth.
  if (rt::TypeInfo* t = script_type(*name, rt::kScriptCreate | rt::kScriptDepth, c))
    for (rt::Instance* i : instances_of(*t)) i->depth -= *n;
}

// ---- the wipe ----

// True when the command may start a wipe: one running already makes every other do nothing.
bool no_wipe_yet(const json& c) {
  if (!rt::instance_exists<oTransitionMinigame>()) return true;
  skip("a wipe is already running", c);
  return false;
}

void salvage() {
  // A custom night changes neither the salvage list nor the route, but still starts the wipe.
  const bool numbered = !global::Night.is_custom();
  if (numbered && global::Night.number == 1 && global::Difficulty < difficulty::kLunatic) {
    auto& all = global::AllTimeSalvages;
    // The search keeps BB from being listed twice when night 1 is salvaged again.
    if (std::find(all.begin(), all.end(), anim::BB) == all.end()) all.push_back(anim::BB);
  }
  if (numbered && global::Night.number == kBossCallNight) global::Route = route::kMoney;
  start_wipe();
}

void fail_transition(oTextBox& box) {
  const bool night5 = !global::Night.is_custom() && global::Night.number == kBossCallNight;
  if (night5 && owns_upgrade(Upgrade::TillwicksFiles)) {
    // The boss calls back, its ending chosen by the routes held to the end. The call goes where the
    // conversation's closing page stood, and a closing page follows it again. Run from the closing page
    // itself (a script's last command line), the call follows it, and that page, empty, moves on at once.
    const bool on_closing_page = box.TextPage >= box.TextPageNumber - 1;
    // on_closing_page is taken before this call, because dropping a page can change the count it
    // is compared with. With 4 pages, TextPage 3 is the closing page.
    const bool closing_after = midnight::drop_closing_page(box);
    money_route_split(box, has_been_good() && currently_good(), has_been_evil() && currently_evil());
    if (closing_after || on_closing_page) box.add_page("", "");
    if (on_closing_page) box.set_skip(box.TextPage, true);
  } else if (night5 && !currently_good() && !currently_evil()) {
    // Reached on night 5 without the upgrade and with neither route held; a held route or another
    // night gets the plain wipe below.
    rt::audio_stop_all();
    start_wipe("Credits");
  } else {
    start_wipe();
  }
}

}  // namespace

// The Was flags mark a route that was held and then lost, so WasGood and IsGood are never both
// true. WasUltimate also needs both good and evil to be gone now. "_split" looks these keys up by
// name.
json midnight_scene_data() {
  const bool good = currently_good(), evil = currently_evil();
  return json{{"IsGood", good},
              {"IsEvil", evil},
              {"IsGoodOrEvil", good || evil},
              {"IsUltimate", currently_ultimate()},
              {"WasGood", has_been_good() && !good},
              {"WasEvil", has_been_evil() && !evil},
              {"WasUltimate", has_been_ultimate() && !good && !evil},
              {"HasTillwick", owns_upgrade(Upgrade::TillwicksFiles)}};
}

void read_custom_dialogue(oTextBox& box, const std::string& file, const std::string& member,
                          const json& fallback, const json& data) {
  // "a.txt" becomes "/a.txt"; a path that already starts with a slash of either kind is kept.
  const std::string path = !file.empty() && (file[0] == '/' || file[0] == '\\') ? file : "/" + file;
  const json record = import_dialogue_value(global::Guard, path);
  // The file has to be playable, hold an object and have the asked member; if one of these fails,
  // the fallback is read with the same data.
  if (can_play_dialogue(path) && record.is_object() && record.contains(member)) {
    read_script(box, record[member], data);
  } else {
    rt::show_debug_message("Dialogue could not be played");
    read_script(box, fallback, data);
  }
}

void read_script(oTextBox& box, const json& lines, const json& data) {
  if (!lines.is_array()) return;
  for (const json& line : lines) handle_line(box, line, data);
}

void handle_line(oTextBox& box, const json& line, const json& data) {
  if (!line.is_array() || line.empty()) return;
  if (!line[0].is_string()) return skip("a line starts with its text or command word", line);
  const std::string& word = line[0].get_ref<const std::string&>();
  // The index that the next added page will get. "_skip", "_lock", "_delay" and "_func" therefore
  // have to stand before the page they belong to.
  const int next = box.TextPageNumber;
  if (word == "_skip") {
    box.set_skip(next, true);
  } else if (word == "_lock") {
    box.set_lock(next, true);
  } else if (word == "_delay") {
    auto n = line.size() > 1 ? strict_number(line[1]) : std::nullopt;
    if (!n) return skip("\"_delay\" needs a number", line);
    box.set_delay(next, std::max(0.0, *n));
  } else if (word == "_hide") {
    // Works backwards, unlike the words above: after three pages next is 3 and page 2 is hidden.
    // Before the first page there is nothing to hide.
    if (next > 0) box.set_hide(next - 1, true);
  } else if (word == "_effect") {
    auto first = line.size() > 1 ? strict_number(line[1]) : std::nullopt;
    auto last = line.size() > 2 ? strict_number(line[2]) : std::nullopt;
    auto effect = text_at(line, 3);
    if (!first || !last || !effect || (*effect != "Shake" && *effect != "Spin"))
      return skip("\"_effect\" needs two numbers and \"Shake\" or \"Spin\"", line);
    box.text_effect(whole(*first), whole(*last), *effect);
  } else if (word == "_buffer") {
    // The page holds a single space and is marked to skip, by the index it is about to take.
    box.set_skip(next, true);
    box.add_page(" ", "");
  } else if (word == "_option") {
    if (line.size() < 2 || !line[1].is_array() || !text_at(line[1], 0) || !text_at(line[1], 1))
      return skip("\"_option\" needs [label, scene key]", line);
    box.add_option(*text_at(line[1], 0), *text_at(line[1], 1));
  } else if (word == "_func") {
    if (line.size() < 2 || !line[1].is_array()) return skip("\"_func\" needs a list of commands", line);
    // Copied because the closure lives on in the page after the script's JSON may be gone. Nothing
    // in the list runs while the script is being read.
    json commands = line[1];
    box.set_command(next, PageCommand{[commands](oTextBox& b, const std::optional<rt::Value>&) {
                                        for (const json& c : commands) handle_func(b, c);
                                      },
                                      std::nullopt});
  } else if (word == "_split") {
    if (line.size() < 4 || !line[1].is_boolean() || !line[2].is_string())
      return skip("\"_split\" needs from global, a name and a value", line);
    // With the limit at 16, sixteen branches can be open inside one another; a seventeenth is
    // skipped along with what it holds.
    if (split_depth >= kMaxSplitDepth) return skip("branches nest too deep", line);
    const std::string& name = line[2].get_ref<const std::string&>();
    std::optional<json> read;
    if (line[1].get<bool>()) {
      if (auto g = rt::reflect::get_global(name)) read = g->to_json();
    } else if (data.is_object() && data.contains(name)) {
      read = data[name];
    }
    // ["_split", false, "IsGood", true, A, B] reads A when the data holds IsGood as true. A name
    // that is not found reads B, and a missing branch adds nothing.
    const size_t branch = read && *read == line[3] ? 4 : 5;
    // Put back when this branch has been read, so splits standing side by side do not add up.
    const Held<int> deeper(split_depth, split_depth + 1);
    if (branch < line.size()) read_script(box, line[branch], data);
  } else if (word == "_money") {
    // The guard's own call, or the built-in one: choice mode on a route, Brevin's side by IsGood.
    const auto flag = [&](const char* name) {
      // A key that is missing or not a boolean true counts as false.
      return data.is_object() && data.contains(name) && data[name] == true;
    };
    // Good counts only on a route, and the third argument below is true on a route without it; off
    // the routes both are false.
    const bool route = flag("IsGoodOrEvil"), good = route && flag("IsGood");
    const auto builtin = [&] { money_route_split(box, good, route && !good); };
    if (money_file_playing || !can_play_dialogue(kMoneyFile)) {
      if (!money_file_playing) rt::show_debug_message("Dialogue could not be played");
      return builtin();
    }
    const Held<bool> playing(money_file_playing, true);
    const json record = import_dialogue_value(global::Guard, kMoneyFile);
    // A file without a DIALOGUE member falls through to the built-in call.
    if (record.is_object() && record.contains("DIALOGUE")) return read_script(box, record["DIALOGUE"], data);
    rt::show_debug_message("Dialogue could not be played");
    builtin();
  } else if (word == "_prescripted_sequence") {
    auto name = text_at(line, 1);
    if (name && (*name == "qve" || *name == "tillwick")) read_script(box, builtin_script(*name));
  } else {
    // Any other first word is page text, so a misspelt command word shows up as a page. Without a
    // second entry the speaker is empty.
    std::string speaker;
    if (line.size() > 1) {
      if (!line[1].is_string()) return skip("a speaker is a text", line);
      speaker = line[1].get<std::string>();
    }
    box.add_page(word, speaker);
  }
}

// Runs one command of a page. A command whose name matches nothing below does nothing and logs
// nothing.
void handle_func(oTextBox& box, const json& c) {
  if (!c.is_array() || c.empty() || !c[0].is_string()) return;
  const std::string& name = c[0].get_ref<const std::string&>();
  if (name == "addObject") {
    add_object(box, c);
  } else if (name == "setObject") {
    set_object(c);
  } else if (name == "removeObject") {
    auto type = text_at(c, 1);
    if (!type) return skip("\"removeObject\" needs a name", c);
    if (rt::TypeInfo* t = script_type(*type, rt::kScriptCreate, c)) rt::instance_destroy(*t);
  } else if (name == "setObjectDepth") {
    set_object_depth(c);
  } else if (name == "addActor") {
    auto frame = number_at(c, 1);
    auto sprite = text_at(c, 2);
    const int s = sprite ? rt::sprite_find(*sprite) : -1;
    if (!frame || s < 0) return skip("\"addActor\" needs a frame and a sprite", c);
    // Not through Sprite: the actor deletes that one when it ends, and this sprite is the game's.
    rt::instance_create_depth<oTalksprite>(kTalkspriteEntryX, 0, kTalkspriteDepth, [&](oTalksprite* a) {
      a->Image = whole(*frame);
      a->sprite_index = s;
    });
  } else if (name == "setActor") {
    auto frame = number_at(c, 1);
    if (!frame) return skip("\"setActor\" needs a frame", c);
    rt::with<oTalksprite>([&](oTalksprite* a) { a->Image = whole(*frame); });
  } else if (name == "switchActor") {
    if (c.size() < 2 || !c[1].is_array() || !number_at(c[1], 0) || !number_at(c[1], 1))
      return skip("\"switchActor\" needs [frame, side]", c);
    const int frame = whole(*number_at(c[1], 0)), side = whole(*number_at(c[1], 1));
    if (side != 0 && side != 1) return skip("\"switchActor\" takes side 0 or 1", c);
    const int second = c.size() > 2 && c[2].is_string() ? rt::sprite_find(c[2].get<std::string>()) : -1;
    // The third entry may be left out, but one that is given has to name a known sprite.
    if (c.size() > 2 && second < 0) return skip("\"switchActor\" names no sprite", c);
    rt::with<oTalksprite>([&](oTalksprite* a) {
      a->switch_chars(frame, side);
      if (second >= 0) a->SecondarySprite = second;
    });
  } else if (name == "removeActor") {
    // The actor is not destroyed here; only its Enter flag is cleared.
    rt::with<oTalksprite>([](oTalksprite* a) { a->Enter = false; });
  } else if (name == "fadeOut" || name == "fadeIn") {
    auto seconds = number_at(c, 1);
    if (!seconds) return skip("\"" + name + "\" needs seconds", c);
    if (name == "fadeOut") {
      rt::instance_create_depth<oFadeMachine>(0, 0, box.depth + 2, [&](oFadeMachine* f) {
        f->FadeSeconds = *seconds;
        f->Alpha = 0;
        f->FadeBox = true;
      });
    } else {
      // Unlike fadeOut this creates nothing, so it acts only on fade machines already present.
      rt::with<oFadeMachine>([&](oFadeMachine* f) {
        f->Alpha = 2;
        f->FadeSeconds = *seconds;
        f->FadeBox = true;
      });
    }
  } else if (name == "playSound") {
    auto sound = sound_named(c, 1);
    auto priority = number_at(c, 2);
    auto loop = flag_or(c, 3, false);
    auto gain = number_or(c, 4, 1);
    if (!sound || !priority || !loop || !gain)
      return skip(
          "\"playSound\" needs a sound, a priority, and a flag and a number if loop and gain are given", c);
    rt::audio_play_sound(*sound, *priority, *loop, std::max(0.0, *gain));
  } else if (name == "playMusic") {
    auto sound = sound_named(c, 1);
    auto gain = number_or(c, 2, 1);
    if (!sound || !gain) return skip("\"playMusic\" needs a sound, and a number if a gain is given", c);
    play_music(*sound, std::max(0.0, *gain));
  } else if (name == "fadeMusic") {
    auto sound = sound_named(c, 1);
    auto gain = number_at(c, 2);
    auto ms = number_at(c, 3);
    if (!sound || !gain || !ms) return skip("\"fadeMusic\" needs a sound, a gain and milliseconds", c);
    rt::audio_sound_gain(*sound, std::max(0.0, *gain), std::max(0.0, *ms));
  } else if (name == "stopSound") {
    auto sound = sound_named(c, 1);
    if (!sound) return skip("\"stopSound\" needs a sound", c);
    rt::audio_stop_sound(*sound);
  } else if (name == "night6") {
    auto who = text_at(c, 1);
    if (!who) return skip("\"night6\" needs who", c);
    // Tested before Route is written, so a command refused during a wipe leaves the route alone.
    // Names other than the two below still start the wipe, with the route unchanged.
    if (!no_wipe_yet(c)) return;
    if (*who == "marrit") global::Route = route::kEvil;
    if (*who == "brevin") global::Route = route::kGood;
    start_wipe("SalvageResults");
  } else if (name == "credits") {
    if (no_wipe_yet(c)) start_wipe("Credits");
  } else if (name == "failTransition") {
    if (no_wipe_yet(c)) fail_transition(box);
  } else if (name == "salvage") {
    if (no_wipe_yet(c)) salvage();
  } else if (name == "tillwickReveal") {
    rt::instance_create_depth<oTillwickReveal>(0, 0, box.depth + oTillwickReveal::kBehindTheLetters);
  } else if (name == "tillwickPuppet") {
    rt::with<oTillwickReveal>([](oTillwickReveal* r) { r->PuppetReveal = true; });
  } else if (name == "tillwick") {
    // Changes room directly, without a wipe, so no_wipe_yet is not asked.
    rt::room_goto("TillwickRoom");
  }
}

const json& builtin_script(const std::string& name) {
  static const auto scripts =
      tables::load_keyed<json>(kScriptsPath, [](tables::Row& row) { return row.list("lines"); });
  // Static because the function returns a reference; an unknown name yields this empty list, and
  // read_script then adds no pages.
  static const json none = json::array();
  const json* s = scripts.find(name);
  return s ? *s : none;
}

void load_dialogue_scripts() {
  // Called for its side effect: the first lookup reads the whole file, and the result is dropped.
  builtin_script("");
}

}  // namespace game
