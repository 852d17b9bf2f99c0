// The boss's night-5 call and the conversation that is nothing but the call.
#include "scenes/midnight/boss_call.h"

#include "dialogue/box/text_box.h"
#include "foundation/run_ids.h"
#include "foundation/save_data.h"
#include "scenes/game_text_midnight.h"
#include "scenes/midnight/midnight_pages.h"
#include "scenes/scene_conventions.h"

namespace game {

namespace {

using namespace midnight;

constexpr const char* kLinesPath = "src/scenes/midnight/data/boss_call.json";
constexpr int kKasimo = 3;
const char* const kShake = "Shake";

const SceneLines& lines() {
  static const SceneLines l(kLinesPath, "boss call");
  return l;
}

std::string line(const std::string& name) {
  return lines()(name);
}
// The current guard's line of that name (an addon guard's is its narration).
std::string guard_line(const std::string& name) {
  return line(name + "." + std::to_string(guard_branch()));
}

void boss(oTextBox& box, const std::string& name) {
  box.add_page(line(name), kBoss);
}
void guard(oTextBox& box, const std::string& name) {
  add_guard_page(box, guard_line(name));
}
// The guard's reply, or for an addon guard a Boss line in its place.
void reply_or_boss(oTextBox& box, const std::string& name, const std::string& addon_boss) {
  if (built_in_guard())
    guard(box, name);
  else
    boss(box, addon_boss);
}

// Step 8 of the money-only call: the guard is talked round.
void money_only_talk(oTextBox& box) {
  if (guard_branch() == kKasimo) {
    add_interrupted_page(box, line("CutOff"), kBoss);
    guard(box, "MoneyKasimo");
    boss(box, "MoneyK1");
    boss(box, "MoneyK2");
    return;
  }
  reply_or_boss(box, "Money1", "Money1Addon");
  boss(box, "Money2");
  boss(box, "Money3");
  reply_or_boss(box, "Money4", "Money4Addon");
  boss(box, "Money5");
  boss(box, "Money6");
  box.text_effect(4, 13, kShake);
}

// The guard's closing lines of the money-only call, the hang-up page the first of them.
void money_only_end(oTextBox& box) {
  add_hang_up_page(box, guard_line("Bye"), guard_voice());
  if (lines().has("After." + std::to_string(guard_branch()))) guard(box, "After");
  // The caller's closing page, next, fixes the money route and leaves for the fifth location.
  on_next_page(box, [](oTextBox&) { global::Route = route::kMoney; });
  close_conversation(box);
}

void choice_end(oTextBox& box, bool good, bool evil) {
  add_hang_up_page(box, line("ChoiceHangUp"), "");
  box.add_page(line("ChoiceWho"), "");
  box.add_option("Help the Boss", "ChoiceConfirm_Money");
  if (good) box.add_option("Help Brevin", "ChoiceConfirm_Good");
  if (evil) box.add_option("Help the Rabbit", "ChoiceConfirm_Evil");
}

void night5_money(oTextBox& box) {
  if (built_in_guard()) {
    std::vector<std::string> alone = {guard_line("Alone1"), guard_line("Alone2")};
    if (guard_branch() == kKasimo) alone.push_back(line("Alone3.3"));
    add_monologue(box, alone);
  }
  money_route_split(box, false, false);
}

}  // namespace

void money_route_split(oTextBox& box, bool good, bool evil) {
  const bool money_only = !good && !evil;
  const int g = guard_branch();
  add_ring_page(box, guard_line("Ring"), guard_voice());
  add_pickup_page(box, line("Pickup"));
  box.text_effect(0, 99, kShake);
  // The call's tune starts on the page after the pickup: the guard's answer, or for an addon guard,
  // who has none, the Boss's next page.
  on_next_page(box, play_call_music);
  if (built_in_guard()) guard(box, "Music");
  if (g < kKasimo) {
    boss(box, "Hello");
    box.text_effect(0, 2, kShake);
    box.text_effect(18, 20, kShake);
  }
  boss(box, "Listen");
  box.text_effect(10, 99, kShake);
  boss(box, "Pitch");
  reply_or_boss(box, "Reply", "PitchAddon");
  for (const char* name : {"Deal1", "Deal2", "Deal3", "Deal4", "Deal5"}) boss(box, name);
  box.text_effect(94, 128, kShake);
  if (money_only) {
    money_only_talk(box);
    money_only_end(box);
    return;
  }
  boss(box, "Choice1");
  boss(box, "Choice2");
  choice_end(box, good, evil);
}

void register_boss_call() {
  lines();
  register_midnight_scene("Midnight_Night5_Money", night5_money);
}

}  // namespace game
