// The failed route's conversation.
#include "scenes/midnight/failed_route.h"

#include <vector>

#include "dialogue/box/text_box.h"
#include "foundation/run_predicates.h"
#include "foundation/save_data.h"
#include "run/upgrade_ids.h"
#include "runtime/audio/audio.h"
#include "scenes/game_text_midnight.h"
#include "scenes/midnight/boss_call.h"
#include "scenes/midnight/midnight_pages.h"
#include "scenes/scene_conventions.h"

namespace game {

namespace {

using namespace midnight;

// Plays the conversation after a route has been lost. The salvage state is read once into a
// FailedState, which the later steps share to choose wording and pages. The guard's monologue
// leads to the boss's call, then a visitor may come if one route is still kept, then the guard
// closes. Night 5 can end instead in the boss's second call or the credits. Pages are appended as
// the steps run, so their order is the order of the conversation.
constexpr const char* kLinesPath = "src/scenes/midnight/data/failed_route.json";
constexpr int kKasimo = 3;
constexpr int kLastNight = 5;
const char* const kRabbit = "White Rabbit";
const char* const kMarrit = "Marrit";
const char* const kHooded = "Hooded Man";
const char* const kBrevin = "Brevin";
const char* const kMarritStrip = "sTalksprites_Marrit";
// The faces the visitors come in with.
constexpr int kMarritFirstFace = 1, kBrevinFirstFace = 0;

const SceneLines& lines() {
  static const SceneLines l(kLinesPath, "failed route");
  return l;
}

// What the conversation knows from the moment it opens.
struct FailedState {
  // A custom night counts as 0, which matches none of the night tests: no visitor, the ordinary
  // closing lines and the default ending.
  int night = 0;
  bool good = false;      // the lost route is the good one
  bool ultimate = false;  // the ultimate route is lost whole
  bool evil_kept = false, good_kept = false;
  bool neither_current = false;  // neither the current mask nor the current scrap
};

FailedState read_state() {
  FailedState s;
  s.night = global::Night.is_custom() ? 0 : global::Night.number;
  s.good = has_been_good() && !currently_good();
  s.ultimate = has_been_ultimate() && !currently_evil() && !currently_good();
  s.evil_kept = has_been_evil() && currently_evil();
  // Evil is settled first, so at most one of the two kept flags holds and at most one visitor can
  // come.
  s.good_kept = !s.evil_kept && has_been_good() && currently_good();
  s.neither_current = !currently_good() && !currently_evil();
  return s;
}

// A line of the current guard: "<name>.<guard>" (guard 4 is an addon guard's narration). A text variant
// is a line of the same name with ".ultimate" (the ultimate route lost whole) or ".good" (the good one
// lost) after it, taken when its flag holds, the ultimate first.
std::string guard_line(const FailedState& s, const std::string& name) {
  // For guard 2 with both flags set, "Ring" tries "Ring.2.ultimate", then "Ring.2.good", then
  // "Ring.2". A variant the table lacks falls through to the next.
  const std::string base = name + "." + std::to_string(guard_branch());
  if (s.ultimate && lines().has(base + ".ultimate")) return lines()(base + ".ultimate");
  if (s.good && lines().has(base + ".good")) return lines()(base + ".good");
  return lines()(base);
}

void guard(oTextBox& box, const FailedState& s, const std::string& name) {
  add_guard_page(box, guard_line(s, name));
}
void boss(oTextBox& box, const std::string& name) {
  box.add_page(lines()(name), kBoss);
}

void opening(oTextBox& box, const FailedState& s) {
  static const int pages[] = {3, 2, 2, 5};
  // Addon guards must leave before the count is looked up, since the array has entries for guards
  // 0 to 3 only. Guard 3 gets five lines, "Alone1.3" to "Alone5.3".
  if (!built_in_guard()) return;
  std::vector<std::string> texts;
  for (int i = 1; i <= pages[guard_branch()]; ++i)
    texts.push_back(guard_line(s, "Alone" + std::to_string(i)));
  add_monologue(box, texts);
}

void phone_call(oTextBox& box, const FailedState& s) {
  const bool speaks = built_in_guard();
  add_ring_page(box, guard_line(s, "Ring"), guard_voice());
  add_pickup_page(box, lines()("Pickup"));
  // Queued after the pickup page, so the music starts with the boss's first line.
  on_next_page(box, play_call_music);
  boss(box, s.night == kLastNight ? "Music.night5" : "Music");
  if (speaks) {
    guard(box, s, "Answer1");
    guard(box, s, "Answer2");
  }
  boss(box, "Heard");
  if (speaks) {
    guard(box, s, "Excuse1");
    if (guard_branch() != kKasimo) guard(box, s, "Excuse2");
  }
  boss(box, speaks ? "Blame" : "Blame.addon");
  boss(box, "Warning");
  if (s.ultimate) boss(box, "Both");
  if (speaks) guard(box, s, "Promise");
  for (const char* name : {"Deadline1", "Deadline2", "Deadline3"}) boss(box, name);
}

// A visitor's lines, each with its face.
struct VisitLine {
  const char* speaker;
  int face;
};

// Needs a night from 3 to 5, as night - 3 indexes the tables, and one of the kept flags;
// failed_route checks both. Without evil_kept it goes straight on to the good route's visitor.
void visit(oTextBox& box, const FailedState& s) {
  const std::string n = std::to_string(s.night);
  if (s.evil_kept) {
    enter_actor(box, kMarritFirstFace, kMarritStrip, "");
    box.add_page(lines()("Rabbit.night" + n), kRabbit);
    // One row a night, one face a line, so a row's length is also the number of lines read. Night
    // 4 starts with face 4 on "Marrit.night4.1" and ends with face 0 on "Marrit.night4.5".
    static const std::vector<int> faces[] = {{3, 5, 2}, {4, 6, 3, 5, 0}, {2, 6, 4}};
    int i = 1;
    for (int face : faces[s.night - 3]) {
      change_expression(box, face);
      box.add_page(lines()("Marrit.night" + n + "." + std::to_string(i++)), kMarrit);
    }
    exit_actor(box, "");
    box.add_page(lines()("RabbitLeaves"), "");
    return;
  }
  enter_actor(box, kBrevinFirstFace, "", "");
  box.add_page(lines()("Hooded.night" + n), kHooded);
  static const std::vector<VisitLine> talk[] = {
      {{kHooded, 2}, {kBrevin, 1}, {kBrevin, 3}, {kBrevin, 4}, {kBrevin, 2}, {kBrevin, 5}},
      {{kHooded, 3}, {kHooded, 1}, {kBrevin, 4}, {kBrevin, 2}, {kBrevin, 0}},
      {{kHooded, 1}, {kHooded, 4}, {kHooded, 2}, {kHooded, 5}, {kHooded, 3}, {kHooded, 0}}};
  int i = 1;
  for (const VisitLine& l : talk[s.night - 3]) {
    change_expression(box, l.face);
    // The key begins with "Brevin" even where the page is spoken as the Hooded Man, as on the
    // whole of night 5.
    box.add_page(lines()("Brevin.night" + n + "." + std::to_string(i++)), l.speaker);
  }
  exit_actor(box, "");
  box.add_page(lines()("HoodedLeaves"), "");
}

// The guard's closing lines, chosen by the night and the current salvages; the first may be the
// hang-up page.
void closing_lines(oTextBox& box, const FailedState& s, bool first_hangs_up) {
  const std::string set = s.night != kLastNight ? "Close" : s.neither_current ? "Close5None" : "Close5";
  // Rows follow the table index below (Close, Close5None, Close5), columns the guards 0 to 3.
  // Guard 3 on night 5 with neither salvage current has 3 lines, "Close5None_1.3" to
  // "Close5None_3.3".
  static const int built_in[3][4] = {{2, 1, 2, 2}, {2, 2, 2, 3}, {2, 2, 2, 2}};
  const int table = set == "Close" ? 0 : set == "Close5None" ? 1 : 2;
  const int count = built_in_guard() ? built_in[table][guard_branch()] : 2;
  for (int i = 1; i <= count; ++i) {
    const std::string text = guard_line(s, set + "_" + std::to_string(i));
    if (i == 1 && first_hangs_up)
      add_hang_up_page(box, text, guard_voice());
    else
      add_guard_page(box, text);
  }
}

void failed_route(oTextBox& box) {
  const FailedState s = read_state();
  opening(box, s);
  phone_call(box, s);
  const bool visitor = (s.evil_kept || s.good_kept) && s.night >= 3 && s.night <= kLastNight;
  if (visitor) {
    // A visitor arrives after the call, so the hang-up comes here as narration. Without one,
    // closing_lines makes its first line the hang-up page.
    add_hang_up_page(box, lines()("HangUp"), "");
    visit(box, s);
  }
  closing_lines(box, s, !visitor);
  // Tested before the credits ending, so a holder of the files gets the call even with neither
  // salvage current. With no route kept, both arguments are false and the call runs in money-only
  // mode. It adds its own ending, hence the return.
  if (s.night == kLastNight && owns_upgrade(Upgrade::TillwicksFiles))
    return money_route_split(box, s.good_kept, s.evil_kept);
  if (s.night == kLastNight && s.neither_current) {
    // Must be queued before close_conversation, so that the sound stops as the closing page
    // starts.
    on_next_page(box, [](oTextBox&) { rt::audio_stop_all(); });
    return close_conversation(box, "", "Credits");
  }
  close_conversation(box);
}

}  // namespace

void register_failed_route() {
  lines();
  register_midnight_scene("Midnight_Failed", failed_route);
}

}  // namespace game
