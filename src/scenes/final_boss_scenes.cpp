// The golden bear's monologue, the fight's opener and starts, and the solved notice.
#include "scenes/final_boss_scenes.h"

#include <algorithm>
#include <string>
#include <vector>

#include "bosses/grumwald/grumwald_manager.h"
#include "bosses/grumwald/scary_grumwald.h"
#include "bosses/grumwald/scary_grumwald_reveal.h"
#include "dialogue/box/text_box.h"
#include "foundation/pause.h"
#include "foundation/run_predicates.h"
#include "foundation/save_data.h"
#include "foundation/tables.h"
#include "runtime/assets.h"
#include "runtime/audio/audio.h"
#include "runtime/world.h"
#include "scenes/game_text.h"
#include "scenes/scene_conventions.h"

namespace game {

namespace {

constexpr const char* kMonologuePath = "src/scenes/data/grumwald_monologue.json";
constexpr const char* kLinesPath = "src/scenes/data/final_boss_lines.json";
constexpr const char* kHomeRoom = "GrumwaldHome";
constexpr const char* kNickname = "{nickname}";
constexpr int kFightNight = 6;
constexpr size_t kNightSixDeaths = 5;  // the run's deaths by night, night 1 first
constexpr int kLastStage = 2;  // the boss phase at which the manager starts at its last stage

const rt::SoundRef sfxPFGAppear{"sfxPFGAppear"};
const rt::SoundRef sfxFifthEndingReveal{"sfxFifthEndingReveal"};
const rt::SpriteRef sGrumwald_Reveal2{"sGrumwald_Reveal2"};

// What a monologue page starts beyond the bear's fields.
enum class Cue { None, Appear, Silence, Reveal };
const tables::Names kCues = {"", "appear", "silence", "reveal"};

// One page of the monologue: its text and flags, and the fields it sets on the bear (each optional).
struct MonologuePage {
  std::string text;
  double delay = 0;
  bool skip = false, hide = false;
  int eyes = -1;  // -1 leaves them
  bool jolt = false;
  int fade_in = -1;  // -1 leaves it, else 0 or 1
  double fade_speed = 0;
  int show_masks = -1;
  Cue cue = Cue::None;
};

int optional_flag(tables::Row& row, const char* field) {
  return row.has(field) ? (row.flag(field) ? 1 : 0) : -1;
}

const tables::Registry<MonologuePage>& monologue() {
  static const auto t = tables::load_keyed<MonologuePage>(kMonologuePath, [](tables::Row& row) {
    MonologuePage p;
    p.text = row.text("text");
    // Every field but the text is optional: a page without it leaves it as it is.
    p.delay = row.has("delay") ? row.number("delay") : 0;
    p.skip = optional_flag(row, "skip") == 1;
    p.hide = optional_flag(row, "hide") == 1;
    p.eyes = row.has("eyes") ? row.integer("eyes", 0, 4) : -1;
    p.jolt = optional_flag(row, "jolt") == 1;
    p.fade_in = optional_flag(row, "fade_in");
    p.fade_speed = row.has("fade_speed") ? row.number("fade_speed") : 0;
    p.show_masks = optional_flag(row, "show_masks");
    p.cue = row.has("cue") ? static_cast<Cue>(std::max(0, row.one_of("cue", kCues, 0))) : Cue::None;
    return p;
  });
  return t;
}

const SceneLines& lines() {
  static const SceneLines l(kLinesPath, "final boss");
  return l;
}

// The bear's head jumps by this much and springs back.
constexpr double kJolt = 4;

void act_on_bear(const MonologuePage& p) {
  rt::with<oScaryGrumwald>([&](oScaryGrumwald* b) {
    if (p.eyes >= 0) b->Eyes = p.eyes;
    if (p.jolt) b->EyeOffsetSpeed = kJolt;
    if (p.fade_in >= 0) b->FadeIn = p.fade_in == 1;
    if (p.fade_speed > 0) b->FadeSpeed = p.fade_speed;
    if (p.show_masks >= 0) b->ShowMasks = p.show_masks == 1;
  });
}

void cue(const MonologuePage& p, const oTextBox& box) {
  switch (p.cue) {
    case Cue::Appear:
      rt::audio_play_sound(sfxPFGAppear, 50, false, 1, 0, 0.6);
      break;
    case Cue::Silence:
      rt::audio_stop_all();
      break;
    case Cue::Reveal:
      rt::instance_create_depth<oScaryGrumwald_Reveal>(0, 0, box.depth + 1);
      break;
    case Cue::None:
      break;
  }
}

// The text with the guard's nickname in place of each mark; a nickname that holds the mark itself (an
// addon guard's name is the player's) is put in as it is, never read again.
std::string with_nickname(std::string text) {
  const std::string nick = guard_nickname();
  const size_t mark = std::char_traits<char>::length(kNickname);
  for (size_t at = text.find(kNickname); at != std::string::npos; at = text.find(kNickname, at + nick.size()))
    text.replace(at, mark, nick);
  return text;
}

void monologue_scene(oTextBox& box) {
  for (const MonologuePage& p : monologue().records()) {
    const int page = box.TextPageNumber;
    if (p.delay > 0) box.set_delay(page, p.delay);
    if (p.skip) box.set_skip(page, true);
    if (p.hide) box.set_hide(page, true);
    box.add_function([p](oTextBox& b) {
      act_on_bear(p);
      cue(p, b);
    });
    box.add_page(with_nickname(p.text), "");
  }
  // The closing page turns the reveal to its second picture, with its sting.
  box.add_function([](oTextBox&) {
    rt::with<oScaryGrumwald_Reveal>([](oScaryGrumwald_Reveal* r) {
      r->sprite_index = sGrumwald_Reveal2;
      r->image_index = 0;
    });
    rt::audio_play_sound(sfxFifthEndingReveal, 10, false, 1, 0, 1.5);
  });
}

// The closing page of a start: the boss phase, when it sets one, then the manager and the cycle's pause,
// both only in the bear's home room.
void add_fight_start(oTextBox& box, const std::string& scene, int phase = -1) {
  box.add_function([scene, phase](oTextBox&) {
    if (rt::room_name() != kHomeRoom)
      return skip_action(scene, std::string("not in room ") + kHomeRoom + ", no fight to start");
    if (phase >= 0) global::BossPhase = phase;
    rt::instance_create_depth<oGrumwaldManager>(0, 0, 0);
    rt::instance_create_depth<oPersistentPauser>(0, 0, 0);
  });
}

void say(oTextBox& box, const std::string& name) {
  box.add_page(lines()(name), "");
}

void greeting(oTextBox& box) {
  const int deaths = global::Deaths.size() > kNightSixDeaths ? global::Deaths[kNightSixDeaths] : 0;
  if (deaths <= 0) {
    for (const char* n : {"Deaths0_1", "Deaths0_2", "Deaths0_3"}) say(box, n);
  } else if (deaths <= 3) {
    const std::string d = "Deaths" + std::to_string(deaths);
    say(box, d + "_1");
    say(box, d + "_2");
  } else {
    say(box, deaths == 4 ? "Deaths4" : "Deaths5");
  }
}

void fight_opener(oTextBox& box) {
  global::BossPhase = std::min(global::BossPhase, 1);
  if (global::Night == kFightNight) greeting(box);
  add_fight_start(box, "GrumwaldFightOpener");
}

}  // namespace

void register_final_boss_scenes() {
  monologue();
  lines();
  register_scene("GrumwaldMonologue", monologue_scene);
  register_scene("GrumwaldFightOpener", fight_opener);
  register_scene("Grumwald_BossStart", [](oTextBox& box) { add_fight_start(box, "Grumwald_BossStart"); });
  register_scene("Grumwald_BossBoss",
                 [](oTextBox& box) { add_fight_start(box, "Grumwald_BossBoss", kLastStage); });
  register_scene("Grumwald_Cracked", [](oTextBox& box) {
    box.set_lock(box.TextPageNumber, true);
    say(box, "Cracked");
  });
}

}  // namespace game
