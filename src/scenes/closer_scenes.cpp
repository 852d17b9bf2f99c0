// The closers and the talk with Mirabey.
#include "scenes/closer_scenes.h"

#include <functional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "dialogue/addons/guard_properties.h"
#include "dialogue/addons/import_media.h"
#include "dialogue/box/scene_calls.h"
#include "dialogue/box/text_box.h"
#include "dialogue/script/dialogue_script.h"
#include "foundation/animatronic_ids.h"
#include "foundation/game_manager.h"
#include "foundation/guard_folders.h"
#include "foundation/music.h"
#include "foundation/run_predicates.h"
#include "foundation/save_data.h"
#include "foundation/tables.h"
#include "foundation/type_links.h"
#include "run/closer/ending_corabel.h"
#include "run/closer/ending_pfg_grumwald.h"
#include "runtime/assets.h"
#include "runtime/audio/audio.h"
#include "runtime/log.h"
#include "run/endings/mirabey_endscene.h"
#include "runtime/world.h"
#include "scenes/game_text.h"
#include "scenes/midnight/midnight_pages.h"
#include "scenes/scene_conventions.h"

namespace game {

namespace {

constexpr const char* kCloserPath = "src/scenes/data/closer_scenes.json";
constexpr const char* kMirabeyPath = "src/scenes/data/mirabey_endscene.json";

const rt::SoundRef sfxPowerOn{"sfxPowerOn"};
const rt::SoundRef sfxPFGAppear{"sfxPFGAppear"};
const rt::SoundRef sfxWindyAmbience{"sfxWindyAmbience"};
const rt::SoundRef mus_Mirabey{"mus_Mirabey"};

constexpr double kPowerOnPriority = 50, kAppearPriority = 10;
constexpr int kFadeoutTimer = 30;
constexpr double kUnmaskDelay = 120;
constexpr int kCloserCodaAt = 3;  // closers seen before this one when it is the fourth different one
constexpr double kWindLowGain = 0.25, kWindFadeMs = 2000;
constexpr double kHostGoneDelay = 60, kSpaceDelay = 120, kLastDelay = 60;
const char* const kMirabey = "Mirabey";

// ---- the closers' pages ----

// What a closer page does to the face as it starts.
struct Face {
  enum Kind { None, Change, Plain } kind = None;  // change_expression (squash), plain Expression = n
  int n = 0;
};
struct CloserPage {
  Face face;
  std::string text;
};

// A face written as in the table of faces: "-" none, a number a change, "=n" a plain setting.
Face read_face(tables::Row& row, const nlohmann::json& f) {
  if (f.is_number_integer() && f.get<int>() >= 0 && f.get<int>() <= 3) return {Face::Change, f.get<int>()};
  if (f == "-") return {};
  if (f.is_string()) {
    const std::string s = f.get<std::string>();
    if (s.size() == 2 && s[0] == '=' && s[1] >= '0' && s[1] <= '3') return {Face::Plain, s[1] - '0'};
  }
  row.problem("pages", "a face is \"-\", 0 to 3 or \"=0\" to \"=3\", not " + f.dump());
  return {};
}

const tables::Registry<std::vector<CloserPage>>& closer_pages() {
  static const auto t = tables::load_keyed<std::vector<CloserPage>>(kCloserPath, [](tables::Row& row) {
    std::vector<CloserPage> pages;
    for (const nlohmann::json& p : row.list("pages")) {
      if (!p.is_array() || p.size() != 2 || !p[1].is_string()) {
        row.problem("pages", "each page is [face, text]");
        continue;
      }
      pages.push_back({read_face(row, p[0]), p[1].get<std::string>()});
    }
    return pages;
  });
  return t;
}

const std::vector<CloserPage>& pages_of(const std::string& key) {
  static const std::vector<CloserPage> none;
  const auto* p = closer_pages().find(key);
  if (!p) rt::show_debug_message("closers: no pages \"" + key + "\"");
  return p ? *p : none;
}

// Runs fn on every actor of one type and gives true; without one, the skip line and false.
template <class Actor, class Fn>
bool on_actor_of(const std::string& scene, Fn fn) {
  if (!rt::instance_exists<Actor>()) {
    skip_action(scene, "no " + Actor::static_type().name);
    return false;
  }
  rt::with<Actor>(fn);
  return true;
}

// The same on the actor of a closer: the golden bear, or on the ultimate route the one who turned into
// Corabel. fn takes either.
template <class Fn>
bool on_actor(const std::string& scene, bool ultimate, Fn fn) {
  return ultimate ? on_actor_of<oEndingCorabel>(scene, fn) : on_actor_of<oEndingPFGrumwald>(scene, fn);
}

void face_action(oTextBox& box, const std::string& scene, bool ultimate, Face face) {
  if (face.kind == Face::None) return;
  midnight::on_next_page(box, [scene, ultimate, face](oTextBox&) {
    on_actor(scene, ultimate, [face](auto* c) {
      if (face.kind == Face::Plain)
        c->Expression = face.n;
      else
        c->change_expression(face.n);
    });
  });
}

// Each "{name}" of a text becomes the guard's nickname, "{n}" the number.
std::string filled(const std::string& text, int n = 0) {
  const std::string name = guard_nickname(), number = std::to_string(n);
  std::string out;
  for (size_t i = 0; i < text.size();) {
    if (text.compare(i, 6, "{name}") == 0) {
      out += name;
      i += 6;
    } else if (text.compare(i, 3, "{n}") == 0) {
      out += number;
      i += 3;
    } else {
      out += text[i++];
    }
  }
  return out;
}

void add_closer_pages(oTextBox& box, const std::string& scene, bool ultimate, const std::string& key,
                      int n = 0) {
  for (const CloserPage& p : pages_of(key)) {
    face_action(box, scene, ultimate, p.face);
    box.add_page(filled(p.text, n), "");
  }
}

// The closing page of every closer: the actor fades out and the power hums.
void add_fade_out(oTextBox& box, const std::string& scene, bool ultimate) {
  midnight::on_next_page(box, [scene, ultimate](oTextBox&) {
    const bool faded = on_actor(scene, ultimate, [](auto* c) {
      c->Fadeout = true;
      c->Timer = kFadeoutTimer;
    });
    if (faded) rt::audio_play_sound(sfxPowerOn, kPowerOnPriority, false);
  });
}

// How many closers were seen before this one; -1 without a closer.
int endings_seen() {
  const oEndingPFGrumwald* c = rt::instance_first<oEndingPFGrumwald>();
  return c ? c->EndingsSeen : -1;
}

// A closer of the money, good or evil route: its pages, then the coda when it is the fourth.
SceneBuilder route_closer(const std::string& key) {
  return [key](oTextBox& box) {
    add_closer_pages(box, key, false, key);
    box.check_if_last_ending();
    add_fade_out(box, key, false);
  };
}

void slacker_closer(oTextBox& box) {
  const std::string key = "GrumwaldCloser_Slacker";
  add_closer_pages(box, key, false, endings_seen() == kCloserCodaAt ? key + ".last" : key);
  add_fade_out(box, key, false);
}

void ultimate_closer(oTextBox& box) {
  const std::string key = "GrumwaldCloser_Ultimate";
  add_closer_pages(box, key, true, key + ".opening");
  // The mask starts to flicker while the box is away.
  box.set_delay(box.TextPageNumber, kUnmaskDelay);
  box.set_skip(box.TextPageNumber, true);
  box.set_hide(box.TextPageNumber, true);
  midnight::on_next_page(box, [key](oTextBox&) {
    if (on_actor_of<oEndingCorabel>(key, [](oEndingCorabel* c) { c->FadingIn = true; }))
      rt::audio_play_sound(sfxPFGAppear, kAppearPriority, false);
  });
  box.add_page(" ", "");
  midnight::on_next_page(box, [key](oTextBox&) {
    on_actor_of<oEndingCorabel>(key, [](oEndingCorabel* c) { c->MaskOn = false; });
  });
  add_closer_pages(box, key, true, key + ".unmasked");
  const size_t slot = static_cast<size_t>(anim::Dazuvodezo);
  const int deaths = slot < global::DeathRecord.size() ? global::DeathRecord[slot] : 0;
  add_closer_pages(box, key, true,
                   key + (deaths > 1    ? ".deaths_many"
                          : deaths == 1 ? ".deaths_one"
                                        : ".no_deaths"),
                   deaths);
  add_closer_pages(box, key, true, key + ".end");
  add_fade_out(box, key, true);
}

// ---- the talk with Mirabey ----

struct TalkPage {
  std::string speaker, text;
  int sprite = -1;  // Mirabey's picture the page turns to; -1 none
};

const tables::Registry<std::vector<TalkPage>>& mirabey_pages() {
  static const auto t = tables::load_keyed<std::vector<TalkPage>>(kMirabeyPath, [](tables::Row& row) {
    std::vector<TalkPage> pages;
    for (const nlohmann::json& p : row.list("pages")) {
      const bool ok = p.is_object() && p.contains("speaker") && p["speaker"].is_string() &&
                      p.contains("text") && p["text"].is_string();
      if (!ok) {
        row.problem("pages", "each page needs a \"speaker\" and a \"text\"");
        continue;
      }
      TalkPage page{p["speaker"].get<std::string>(), p["text"].get<std::string>(), -1};
      if (p.contains("sprite")) {
        if (p["sprite"].is_number_integer() && p["sprite"].get<int>() >= 0 && p["sprite"].get<int>() <= 2)
          page.sprite = p["sprite"].get<int>();
        else
          row.problem("pages", "\"sprite\" is 0, 1 or 2");
      }
      pages.push_back(std::move(page));
    }
    return pages;
  });
  return t;
}

const char* const kMirabeyScene = "MirabeyEndscene";

const char* const kMirabeyRoom = "MirabeyEnding";

// The talk's actions belong to its room: anywhere else (an addon option) each writes the skip line and
// does nothing, so that no music starts and no room changes there.
PageAction in_talk_room(std::function<void()> action) {
  return [action](oTextBox&) {
    if (rt::room_name() != kMirabeyRoom)
      return skip_action(kMirabeyScene, "not in " + std::string(kMirabeyRoom));
    action();
  };
}

template <class Fn>
void on_mirabey(Fn fn) {
  if (!rt::instance_exists<oMirabeyEndscene>()) return skip_action(kMirabeyScene, "no oMirabeyEndscene");
  rt::with<oMirabeyEndscene>(fn);
}

void switch_mirabey(int n) {
  on_mirabey([n](oMirabeyEndscene* host) { host->switch_mirabey_sprite(n); });
}

// The speaker of a row's page: "{guard}" is the guard's nickname.
std::string talk_speaker(const std::string& s) {
  return s == "{guard}" ? guard_nickname() : s;
}

void add_talk(oTextBox& box, const std::string& key) {
  const auto* pages = mirabey_pages().find(key);
  if (!pages) return rt::show_debug_message("MirabeyEndscene: no pages \"" + key + "\"");
  for (const TalkPage& p : *pages) {
    if (p.sprite >= 0) midnight::on_next_page(box, in_talk_room([n = p.sprite] { switch_mirabey(n); }));
    box.add_page(p.text, talk_speaker(p.speaker));
  }
}

// The guard's part of the talk: a built-in guard's by the table, an addon guard's own script when its
// spoiler property asks for it, else its ending text and Mirabey's answer.
void guard_part(oTextBox& box) {
  if (built_in_guard()) return add_talk(box, built_in_guard_names()[static_cast<size_t>(global::Guard)]);
  if (guard_flag("new_mirabey_dialogue"))
    return read_custom_dialogue(box, "/SPOILERS/dialogue/cutscene_Mirabey.txt", "DIALOGUE",
                                nlohmann::json::array());
  const ImportedDialogue ending = import_dialogue(global::Guard, "/SPOILERS/cutscenes/ending_dialogue.txt");
  for (const std::string& text : ending.dialogue) box.add_page(text, ending.speaker());
  add_talk(box, "addon_answer");
}

void mirabey_endscene(oTextBox& box) {
  add_talk(box, "opening");
  // The guard's silence: the picture turns to the guard, and the wind drops.
  midnight::on_next_page(box, in_talk_room([] {
                           on_mirabey([](oMirabeyEndscene* host) {
                             host->CurMirabey = 0;
                             host->VisualMode = 1;
                           });
                           rt::audio_sound_gain(sfxWindyAmbience, kWindLowGain, kWindFadeMs);
                         }));
  add_talk(box, "silence");
  midnight::on_next_page(box, in_talk_room([] {
                           switch_mirabey(1);
                           play_music(mus_Mirabey);
                         }));
  guard_part(box);
  box.set_delay(box.TextPageNumber, kHostGoneDelay);
  midnight::on_next_page(box, in_talk_room([] {
                           rt::audio_stop_all();
                           rt::instance_destroy_all<oMirabeyEndscene>();
                         }));
  add_talk(box, "farewell");
  box.set_delay(box.TextPageNumber, kSpaceDelay);
  box.set_skip(box.TextPageNumber, true);
  box.add_page(" ", "");
  box.set_delay(box.TextPageNumber, kLastDelay);
  box.set_skip(box.TextPageNumber, true);
  box.add_page("", "");
  box.add_function(in_talk_room([] {
    global::GrumwaldMode = false;
    rt::room_goto("EndingArgumentScene");
  }));
}

}  // namespace

void register_closer_scenes() {
  closer_pages();
  mirabey_pages();
  register_scene("GrumwaldCloser_Slacker", slacker_closer);
  for (const char* key : {"GrumwaldCloser_Money", "GrumwaldCloser_Good", "GrumwaldCloser_Evil"})
    register_scene(key, route_closer(key));
  register_scene("GrumwaldCloser_Ultimate", ultimate_closer);
  register_scene(kMirabeyScene, mirabey_endscene);
}

}  // namespace game
