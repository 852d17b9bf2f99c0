// Brevin's four conversations, built from their page rows for the current guard's branch.
#include "scenes/midnight/brevin_nights.h"

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "dialogue/box/text_box.h"
#include "foundation/run_ids.h"
#include "foundation/save_data.h"
#include "foundation/tables.h"
#include "run/upgrade_ids.h"
#include "runtime/audio/audio.h"
#include "runtime/log.h"
#include "scenes/game_text_midnight.h"
#include "scenes/midnight/boss_call.h"
#include "scenes/midnight/midnight_pages.h"

namespace game {

namespace {

using namespace midnight;

constexpr const char* kPagesPath = "src/scenes/midnight/data/brevin_nights.json";
constexpr const char* kShapesPath = "src/scenes/midnight/data/brevin_shapes.json";
const char* const kTheme = "musMidnight_Brevin";
const char* const kShake = "Shake";

constexpr int kBranches = kAddonBranch + 1;
constexpr int kFirstNight = 2;
// The night whose conversation fixes the route, and how it plays the theme: directly, looping, an
// octave low at half speed.
constexpr int kRouteNight = 5;
constexpr double kRouteThemePriority = 5, kRouteThemePitch = 0.5;
constexpr int kExpressions = 6;  // Brevin's strip: frames 0 to 5

// Who speaks a page: the guard (narration for an addon guard), Brevin under his name or before he gives
// it, or nobody.
enum class Voice { Guard, Brevin, HoodedMan, Narration };
const tables::Names kVoices = {"guard", "Brevin", "Hooded Man", ""};

// What a conversation comes to, for each guard branch.
struct BrevinShape {
  int night = 0;
  int entry_image = 0;      // Brevin's face as he comes in
  std::string destination;  // where the wipe leads ("" its default, the next salvage location)
  std::array<int, kBranches> pages{}, guard_lines{}, brevin_lines{}, narration{};
};

struct Page {
  int night = 0;
  std::array<bool, kBranches> seen_by{};
  Voice voice = Voice::Narration;
  std::string text, addon_text;  // addon_text: an addon guard's own wording of the page
  int image = -1;                // the face Brevin takes as the page starts, -1 none
  bool enter = false, exit = false, skip = false;
  int shake_first = -1, shake_last = -1;  // letters that shake, 0-based and inclusive
};

Page read_page(tables::Row& row) {
  Page p;
  p.night = row.integer("night", kFirstNight, kRouteNight, kFirstNight);
  if (row.has("guards")) {
    for (int b : row.ids("guards", kBranches)) p.seen_by[static_cast<size_t>(b)] = true;
  } else {
    p.seen_by.fill(true);
  }
  p.voice = static_cast<Voice>(row.one_of("speaker", kVoices, static_cast<int>(Voice::Narration)));
  p.text = row.text("text");
  if (row.has("addon_text")) p.addon_text = row.text("addon_text");
  if (row.has("image")) p.image = row.integer("image", 0, kExpressions - 1);
  p.enter = row.has("enter") && row.flag("enter");
  p.exit = row.has("exit") && row.flag("exit");
  p.skip = row.has("skip") && row.flag("skip");
  if (row.has("shake")) {
    const auto [first, last] = row.pair("shake", {-1, -1});
    p.shake_first = static_cast<int>(first);
    p.shake_last = static_cast<int>(last);
    if (first < 0 || last < first || last >= static_cast<double>(p.text.size()))
      row.problem("shake", "needs [first, last] letters of the text");
  }
  if (p.voice == Voice::Guard && p.seen_by[kAddonBranch])
    row.problem("guards", "addon guards never speak: a guard line is for guards 0 to 3");
  if (!p.addon_text.empty() && !p.seen_by[kAddonBranch])
    row.problem("addon_text", "addon guards do not see this page");
  return p;
}

const tables::Registry<Page>& pages() {
  static const auto t = tables::load_rows<Page>(kPagesPath, read_page);
  return t;
}

// What a night's rows come to for one branch.
struct Tally {
  int pages = 0, guard = 0, brevin = 0, narration = 0, entrances = 0, exits = 0;
};
Tally tally(int night, int branch) {
  Tally t;
  for (const Page& p : pages().records()) {
    if (p.night != night || !p.seen_by[static_cast<size_t>(branch)]) continue;
    ++t.pages;
    t.guard += p.voice == Voice::Guard;
    t.brevin += p.voice == Voice::Brevin || p.voice == Voice::HoodedMan;
    t.narration += p.voice == Voice::Narration;
    t.entrances += p.enter;
    t.exits += p.exit;
  }
  return t;
}

std::array<int, kBranches> per_branch(tables::Row& row, const char* field) {
  std::array<int, kBranches> out{};
  const std::vector<double> v = row.numbers(field);
  if (v.size() != out.size()) {
    row.problem(field, "needs one count for each of guards 0 to 3 and addon guards");
    return out;
  }
  std::transform(v.begin(), v.end(), out.begin(), [](double n) { return static_cast<int>(n); });
  return out;
}

std::string branch_name(int b) {
  return b == kAddonBranch ? "addon guards" : "guard " + std::to_string(b);
}

// The shape's counts must be what the night's page rows come to.
void check_against_pages(tables::Row& row, const BrevinShape& s) {
  for (int b = 0; b < kBranches; ++b) {
    const Tally t = tally(s.night, b);
    const size_t i = static_cast<size_t>(b);
    const auto differ = [&](const char* field, int got, int want) {
      if (got != want)
        row.problem(field, branch_name(b) + ": the pages hold " + std::to_string(got) + ", not " +
                               std::to_string(want));
    };
    differ("pages", t.pages, s.pages[i]);
    differ("guard_lines", t.guard, s.guard_lines[i]);
    differ("brevin_lines", t.brevin, s.brevin_lines[i]);
    differ("narration", t.narration, s.narration[i]);
    if (t.entrances != 1 || t.exits != 1)
      row.problem("pages", branch_name(b) + ": Brevin must come in once and leave once");
  }
}

const tables::Registry<BrevinShape>& shapes() {
  static const auto t = tables::load_keyed<BrevinShape>(kShapesPath, [](tables::Row& row) {
    BrevinShape s;
    s.night = row.integer("night", kFirstNight, kRouteNight, kFirstNight);
    s.entry_image = row.integer("entry_image", 0, kExpressions - 1);
    s.destination = row.text("destination");
    s.pages = per_branch(row, "pages");
    s.guard_lines = per_branch(row, "guard_lines");
    s.brevin_lines = per_branch(row, "brevin_lines");
    s.narration = per_branch(row, "narration");
    check_against_pages(row, s);
    return s;
  });
  return t;
}

std::string speaker(Voice v) {
  switch (v) {
    case Voice::Guard:
      return guard_voice();
    case Voice::Brevin:
      return "Brevin";
    case Voice::HoodedMan:
      return "Hooded Man";
    case Voice::Narration:
      break;
  }
  return "";
}

// Brevin comes in. On the route night the theme is played as it is, an octave low, and the route is
// fixed as the conversation opens; on the other nights it starts as every conversation's music does.
void bring_brevin_in(oTextBox& box, const BrevinShape& s) {
  if (s.night != kRouteNight) return enter_actor(box, s.entry_image, "", kTheme);
  enter_actor(box, s.entry_image, "", "");
  on_next_page(box, [](oTextBox&) {
    if (const rt::SoundId m = rt::audio_get_index(kTheme); m >= 0) {
      rt::audio_play_sound(m, kRouteThemePriority, true, 1, 0, kRouteThemePitch);
      rt::audio_sound_gain(m, 1, 0);
    } else {
      rt::show_debug_message(std::string("after-night conversation: no sound \"") + kTheme + "\"");
    }
    global::Route = route::kGood;
  });
}

void build(oTextBox& box, const std::string& key) {
  const BrevinShape* s = shapes().find(key);
  if (!s) return rt::show_debug_message("after-night conversation: no shape for \"" + key + "\"");
  const int branch = guard_branch();
  for (const Page& p : pages().records()) {
    if (p.night != s->night || !p.seen_by[static_cast<size_t>(branch)]) continue;
    if (p.enter) bring_brevin_in(box, *s);
    if (p.image >= 0) change_expression(box, p.image);
    if (p.exit) exit_actor(box, kTheme);
    if (p.skip) box.set_skip(box.TextPageNumber, true);
    const bool own_wording = branch == kAddonBranch && !p.addon_text.empty();
    box.add_page(own_wording ? p.addon_text : p.text, speaker(p.voice));
    if (p.shake_first >= 0) box.text_effect(p.shake_first, p.shake_last, kShake);
  }
  // The files let the boss call in after the last narration page, and the call's choice decides.
  if (s->night == kRouteNight && owns_upgrade(Upgrade::TillwicksFiles))
    return money_route_split(box, true, false);
  close_conversation(box, kTheme, s->destination);
}

}  // namespace

void register_brevin_nights() {
  for (int i = 0; i < shapes().size(); ++i) {
    const std::string key = shapes().key_at(i);
    register_midnight_scene(key, [key](oTextBox& box) { build(box, key); });
  }
}

}  // namespace game
