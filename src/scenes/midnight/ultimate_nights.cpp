// The ultimate route's conversations: their page tables read once, the staging of each page in C++.
#include "scenes/midnight/ultimate_nights.h"

#include <array>
#include <optional>
#include <vector>

#include <nlohmann/json.hpp>

#include "dialogue/box/text_box.h"
#include "dialogue/talk/talksprite.h"
#include "foundation/music.h"
#include "foundation/run_predicates.h"
#include "foundation/save_data.h"
#include "foundation/tables.h"
#include "foundation/trophies.h"
#include "run/midnight/midnight_cutscene.h"
#include "run/upgrade_ids.h"
#include "runtime/assets.h"
#include "runtime/audio/audio.h"
#include "runtime/gfx/sprites.h"
#include "runtime/log.h"
#include "runtime/room.h"
#include "runtime/world.h"
#include "scenes/game_text_midnight.h"
#include "scenes/midnight/midnight_pages.h"
#include "scenes/pictures/coilwick_reveal_cutscene.h"
#include "scenes/pictures/coilwick_slash_cutscene.h"
#include "scenes/pictures/qve_cutscene.h"
#include "scenes/pictures/tillwick_reveal.h"

namespace game {

namespace {

using nlohmann::json;
using namespace midnight;

constexpr const char* kPagesPath = "src/scenes/midnight/data/ultimate_nights.json";
constexpr const char* kSlidesPath = "src/scenes/midnight/data/slide_show.json";
constexpr const char* kCountsPath = "src/scenes/midnight/data/ultimate_page_counts.json";
constexpr size_t kBranches = kAddonBranch + 1;
constexpr const char* kPictureGroup = "StoryPictures";
constexpr double kPrefetchMs = 4;

const rt::SpriteRef sNOTHING{"sNOTHING"};
const rt::SpriteRef sTextBox{"sTextBox"};
const rt::SpriteRef sParkingLotBG{"sParkingLotBG"};
const rt::SpriteRef sTalksprites_Marrit{"sTalksprites_Marrit"};
const rt::SoundRef musMidnight_Marrit{"musMidnight_Marrit"};
const rt::SoundRef musMidnight_MissingChild{"musMidnight_MissingChild"};
const rt::SoundRef musMidnight_TheBoss{"musMidnight_TheBoss"};
const rt::SoundRef mus_QVECutscene{"mus_QVECutscene"};
const rt::SoundRef sfxPhoneRing{"sfxPhoneRing"};
const rt::SoundRef sfxPhonePickup{"sfxPhonePickup"};
const rt::SoundRef sfxMetalImpact{"sfxMetalImpact"};
const rt::SoundRef sfxSwoosh{"sfxSwoosh"};
const rt::SoundRef sfxWindyAmbience{"sfxWindyAmbience"};

constexpr double kSoundPriority = 10;
constexpr double kPauseFrames = 240, kShortPauseFrames = 120;

// The talk sounds the night-5 blackout fades, with the gains they rest at.
struct TalkGain {
  rt::SoundRef sound;
  double rest;
};
const std::array<TalkGain, 4>& talk_sounds() {
  static const std::array<TalkGain, 4> t = {TalkGain{rt::SoundRef{"voc_tsTheBoss"}, 1},
                                            TalkGain{rt::SoundRef{"voc_tsBrevin"}, 0.64},
                                            TalkGain{rt::SoundRef{"voc_tsMarrit"}, 0.5},
                                            TalkGain{rt::SoundRef{"voc_tsDefault"}, 1}};
  return t;
}

void gain(int sound, double to, double ms = 0) {
  if (sound >= 0) rt::audio_sound_gain(sound, to, ms);
}
void play(int sound, bool loop = false, double at_gain = 1) {
  if (sound >= 0) rt::audio_play_sound(sound, kSoundPriority, loop, at_gain);
}
void stop(int sound) {
  if (sound >= 0) rt::audio_stop_sound(sound);
}
template <class F>
void each_fade(F f) {
  rt::with<oFadeMachine>(f);
}
void new_fade(oTextBox& box, double seconds) {
  rt::instance_create_depth<oFadeMachine>(0, 0, box.depth + 2, [&](oFadeMachine* f) {
    f->FadeSeconds = seconds;
    f->FadeBox = true;
    f->Alpha = 0;
  });
}
void set_backdrop(int sprite) {
  rt::with<oMidnightCutscene>([sprite](oMidnightCutscene* h) { h->sprite_index = sprite; });
}

// ---- what the pages do ----

// The staged moments of the conversations, by their names in the page table.
enum class Stage {
  ClearFirstSide,   // side 0 shows nothing at once: only the second side is seen leaving
  FlashbackBegin,   // the blank page that darkens the screen for the flashback
  FlashbackFirst,   // the first flashback page: white letters on black, the slide show and its tune
  FlashbackEnd,     // the blank page that clears the flashback away and brings the parking lot back
  MarritBack,       // the box's frame back, her tune rising again over five seconds
  MarritStop,       // her tune stops
  Metal,            // a metal impact
  ReadyFades,       // the gains the night-5 fade will move, set to where it starts
  Ring,             // the phone rings, the night's tune stops
  Pickup,           // the ring stops, the receiver clicks
  CallMusic,        // the boss's tune at a quarter gain
  MetalHalf,        // a metal impact at half gain
  FadeBegin,        // ten seconds of fade: wind up, the boss's tune and the voices down, the screen dark
  Blackout,         // white letters on black; the actor gone; the gains the fade took, given back
  Files,            // the held documents come up just behind the box's letters
  Puppet,           // the documents turn over to the puppet; the wind stops
};
const tables::Names kStageNames = {"clear_first_side", "flashback_begin", "flashback_first", "flashback_end",
                                   "marrit_back",      "marrit_stop",     "metal",           "ready_fades",
                                   "ring",             "pickup",          "call_music",      "metal_half",
                                   "fade_begin",       "blackout",        "files",           "puppet"};

void run_stage(Stage s, oTextBox& box) {
  switch (s) {
    case Stage::ClearFirstSide:
      rt::with<oTalksprite>([](oTalksprite* a) { a->sprite_index = sNOTHING; });
      break;
    case Stage::FlashbackBegin:
      // Silent, not stopped: the tune comes back where it went on playing.
      gain(musMidnight_Marrit, 0, 3);
      box.depth -= 5;
      new_fade(box, 3);
      break;
    case Stage::FlashbackFirst:
      box.TextBoxSprite = sNOTHING;
      each_fade([](oFadeMachine* f) { f->FadeBox = false; });
      rt::with<oTalksprite>([](oTalksprite* a) { a->visible = false; });
      set_backdrop(sNOTHING);
      rt::instance_create_depth<oQVECutscene>(0, 0, box.depth + 1);
      if (mus_QVECutscene >= 0) {
        play_music(mus_QVECutscene);
        // The last showing faded the tune out; a second one this launch must be heard.
        gain(mus_QVECutscene, 1);
      }
      break;
    case Stage::FlashbackEnd:
      play(sfxMetalImpact);
      stop(mus_QVECutscene);
      rt::instance_destroy_all<oCoilwickRevealCutscene>();
      rt::instance_destroy_all<oCoilwickSlashCutscene>();
      rt::instance_destroy_all<oQVECutscene>();
      each_fade([](oFadeMachine* f) {
        f->Alpha = 2;
        f->FadeSeconds = -2;
        f->FadeBox = true;
      });
      rt::with<oTalksprite>([](oTalksprite* a) {
        a->Image = 3;
        a->visible = true;
      });
      set_backdrop(sParkingLotBG);
      break;
    case Stage::MarritBack:
      box.TextBoxSprite = sTextBox;
      gain(musMidnight_Marrit, 1, 5000);
      break;
    case Stage::MarritStop:
      stop(musMidnight_Marrit);
      break;
    case Stage::Metal:
      play(sfxMetalImpact);
      break;
    case Stage::ReadyFades:
      gain(musMidnight_TheBoss, 1);
      gain(sfxWindyAmbience, 0);
      break;
    case Stage::Ring:
      stop(musMidnight_MissingChild);
      play(sfxPhoneRing, true);
      break;
    case Stage::Pickup:
      stop(sfxPhoneRing);
      play(sfxPhonePickup);
      break;
    case Stage::CallMusic:
      play_call_music(box);
      break;
    case Stage::MetalHalf:
      play(sfxMetalImpact, false, 0.5);
      break;
    case Stage::FadeBegin:
      play(sfxWindyAmbience, true);
      gain(sfxWindyAmbience, 1, 10000);
      gain(musMidnight_TheBoss, 0, 10000);
      for (const TalkGain& t : talk_sounds()) gain(t.sound, 0, 10000);
      new_fade(box, 10);
      break;
    case Stage::Blackout:
      box.TextBoxSprite = sNOTHING;
      each_fade([](oFadeMachine* f) {
        f->FadeBox = false;
        f->Alpha = 1;
      });
      rt::instance_destroy_all<oTalksprite>();
      set_backdrop(sNOTHING);
      gain(sfxWindyAmbience, 0.25);
      stop(musMidnight_TheBoss);
      gain(musMidnight_TheBoss, 1);
      for (const TalkGain& t : talk_sounds()) gain(t.sound, t.rest);
      break;
    case Stage::Files:
      rt::instance_create_depth<oTillwickReveal>(0, 0, box.depth + oTillwickReveal::kBehindTheLetters);
      break;
    case Stage::Puppet:
      rt::with<oTillwickReveal>([](oTillwickReveal* r) { r->PuppetReveal = true; });
      stop(sfxWindyAmbience);
      break;
  }
}

// One thing a page does with the actor, or a staged moment.
struct Action {
  enum class Kind { Enter, Second, Switch, Image, Exit, Stage } kind = Kind::Image;
  int image = 0, side = 0;
  std::string strip, music;  // Enter: the strip ("" the actor's own) and the tune ("" none); Exit: the tune
  Stage stage = Stage::Metal;
};

// What the slide show does on one page of the flashback, counting its first page as 1.
struct SlideStep {
  int page = 0;
  std::optional<double> fade;  // the show's FadeTarget
  int slides = 0;              // how many slides on
  double music_fade_ms = 0;    // the tune fades out over this long (0: it plays on)
  std::string picture;         // "slash" or "reveal": a picture comes up just in front of the slides
  double delay = 0;            // frames the page waits with the box hidden
};

enum class Who { Hood, Rabbit, Marrit, Boss, Guard, Narration };
const tables::Names kWhoNames = {"hood", "rabbit", "marrit", "boss", "guard", "narration"};

struct Page {
  Who who = Who::Narration;
  std::array<std::string, kBranches> text;
  std::array<bool, kBranches> in{}, skip{};
  bool lock = false, hide = false;
  double delay = 0;
  std::vector<std::pair<int, int>> shake;
  std::vector<Action> actions;
};

struct Conversation {
  std::vector<Page> pages;
  std::string closing_music;
  bool prefetch = false;  // its story pictures are made and loaded a little on every page
};

std::array<bool, kBranches> branches_of(tables::Row& row, const json& v, const char* field) {
  std::array<bool, kBranches> out{};
  if (v.is_boolean()) {
    out.fill(v.get<bool>());
  } else if (v.is_array()) {
    for (const json& b : v)
      if (b.is_number_integer() && b.get<int>() >= 0 && b.get<size_t>() < kBranches)
        out[b.get<size_t>()] = true;
      else
        row.problem(field, "a branch is 0 to 4, not " + b.dump());
  } else {
    row.problem(field, "true, false or a list of branches 0 to 4, not " + v.dump());
  }
  return out;
}

std::optional<Action> read_action(tables::Row& row, const json& a) {
  Action out;
  const auto problem = [&](const std::string& what) {
    row.problem("pages", what + ": " + a.dump());
    return std::nullopt;
  };
  if (a.is_string()) {
    for (size_t i = 0; i < kStageNames.size(); ++i)
      if (kStageNames[i] == a.get<std::string>()) {
        out.kind = Action::Kind::Stage;
        out.stage = static_cast<Stage>(i);
        return out;
      }
    return problem("no staged moment of that name");
  }
  if (!a.is_object() || a.size() != 1) return problem("an action is a name or an object of one member");
  const auto member = a.begin();
  const std::string& name = member.key();
  const nlohmann::json& v = member.value();
  if (name == "enter" && v.is_object() && v.contains("image") && v["image"].is_number_integer()) {
    out.kind = Action::Kind::Enter;
    out.image = v["image"].get<int>();
    out.strip = v.value("strip", "");
    out.music = v.value("music", "");
  } else if (name == "second" && v.is_number_integer()) {
    out.kind = Action::Kind::Second;
    out.image = v.get<int>();
  } else if (name == "switch" && v.is_array() && v.size() == 2 && v[0].is_number_integer() &&
             v[1].is_number_integer() && (v[1] == 0 || v[1] == 1)) {
    out.kind = Action::Kind::Switch;
    out.image = v[0].get<int>();
    out.side = v[1].get<int>();
  } else if (name == "image" && v.is_number_integer()) {
    out.kind = Action::Kind::Image;
    out.image = v.get<int>();
  } else if (name == "exit" && v.is_string()) {
    out.kind = Action::Kind::Exit;
    out.music = v.get<std::string>();
  } else {
    return problem("an unknown action or one of the wrong form");
  }
  return out;
}

std::optional<Page> read_page(tables::Row& row, const json& p) {
  if (!p.is_object() || !p.contains("who") || !p["who"].is_string() || !p.contains("text")) {
    row.problem("pages", "each page needs \"who\" and \"text\": " + p.dump());
    return std::nullopt;
  }
  Page page;
  const std::string who = p["who"].get<std::string>();
  bool known = false;
  for (size_t i = 0; i < kWhoNames.size(); ++i)
    if (kWhoNames[i] == who) {
      page.who = static_cast<Who>(i);
      known = true;
    }
  if (!known) row.problem("pages", "no speaker \"" + who + "\"");
  // Addon guards never speak: a guard line is the built-in guards' unless the page says otherwise.
  if (p.contains("for"))
    page.in = branches_of(row, p["for"], "pages");
  else
    page.in = {true, true, true, true, page.who != Who::Guard};
  const json& t = p["text"];
  for (size_t b = 0; b < kBranches; ++b) {
    if (!page.in[b]) continue;
    if (t.is_string()) {
      page.text[b] = t.get<std::string>();
    } else if (t.is_object() && t.contains(std::to_string(b)) && t[std::to_string(b)].is_string()) {
      page.text[b] = t[std::to_string(b)].get<std::string>();
    } else if (t.is_object() && t.contains("*") && t["*"].is_string()) {
      page.text[b] = t["*"].get<std::string>();
    } else {
      row.problem("pages", "no wording for branch " + std::to_string(b) + ": " + t.dump());
    }
  }
  if (p.contains("skip")) page.skip = branches_of(row, p["skip"], "pages");
  page.lock = p.value("lock", false);
  page.hide = p.value("hide", false);
  page.delay = p.value("delay", 0.0);
  for (const json& s : p.value("shake", json::array()))
    if (s.is_array() && s.size() == 2 && s[0].is_number_integer() && s[1].is_number_integer())
      page.shake.emplace_back(s[0].get<int>(), s[1].get<int>());
    else
      row.problem("pages", "a shaken stretch is [first, last]: " + s.dump());
  for (const json& a : p.value("do", json::array()))
    if (auto action = read_action(row, a)) page.actions.push_back(*action);
  return page;
}

const tables::Registry<Conversation>& conversations() {
  static const auto t = tables::load_keyed<Conversation>(kPagesPath, [](tables::Row& row) {
    Conversation c;
    for (const json& p : row.list("pages"))
      if (auto page = read_page(row, p)) c.pages.push_back(*page);
    if (row.has("closing_music")) c.closing_music = row.text("closing_music");
    c.prefetch = row.has("prefetch") && row.flag("prefetch");
    return c;
  });
  return t;
}

const tables::Names kPictureNames = {"slash", "reveal"};

const tables::Registry<SlideStep>& slide_show() {
  static const auto t = tables::load_rows<SlideStep>(kSlidesPath, [](tables::Row& row) {
    SlideStep s;
    s.page = row.integer("page", 1, 99);
    if (row.has("fade")) s.fade = row.number("fade");
    if (row.has("slides")) s.slides = row.integer("slides", 1, oQVECutscene::kSlides - 1);
    if (row.has("music_fade_ms")) s.music_fade_ms = row.number("music_fade_ms");
    if (row.has("picture")) s.picture = kPictureNames[static_cast<size_t>(row.one_of("picture", kPictureNames, 0))];
    if (row.has("delay")) s.delay = row.number("delay");
    return s;
  });
  return t;
}

struct CountRow {
  std::array<SpeakerCounts, kBranches> by_branch;
};

const tables::Registry<CountRow>& page_counts() {
  static const auto t = tables::load_keyed<CountRow>(kCountsPath, [](tables::Row& row) {
    CountRow c;
    const std::array<std::pair<const char*, int SpeakerCounts::*>, 6> columns = {{{"pages", &SpeakerCounts::pages},
                                                                                  {"guard", &SpeakerCounts::guard},
                                                                                  {"hood", &SpeakerCounts::hood},
                                                                                  {"rabbit", &SpeakerCounts::rabbit},
                                                                                  {"boss", &SpeakerCounts::boss},
                                                                                  {"narration", &SpeakerCounts::narration}}};
    for (const auto& [name, member] : columns) {
      const std::vector<double> n = row.numbers(name);
      if (n.size() != kBranches) {
        row.problem(name, "one count for each of guards 0 to 3 and the addon guards");
        continue;
      }
      for (size_t b = 0; b < kBranches; ++b) c.by_branch[b].*member = static_cast<int>(n[b]);
    }
    return c;
  });
  return t;
}

std::string with_words(std::string text) {
  const int g = guard_branch();
  const bool her = g == 2, them = g == kAddonBranch;
  const std::array<std::pair<const char*, std::string>, 4> words = {
      {{"{they're}", them ? "they're" : her ? "she's" : "he's"},
       {"{they}", them ? "they" : her ? "she" : "he"},
       {"{them}", them ? "them" : her ? "her" : "him"},
       {"{nick}", guard_nickname()}}};
  for (const auto& [mark, word] : words)
    for (size_t at = text.find(mark); at != std::string::npos; at = text.find(mark, at + word.size()))
      text.replace(at, std::string(mark).size(), word);
  return text;
}

std::string speaker(Who who) {
  switch (who) {
    case Who::Hood:
      return "Hooded Man";
    case Who::Rabbit:
      return "White Rabbit";
    case Who::Marrit:
      return "Marrit";
    case Who::Boss:
      return kBoss;
    case Who::Guard:
      return guard_voice();
    default:
      return "";
  }
}

void put_action(oTextBox& box, const Action& a) {
  switch (a.kind) {
    case Action::Kind::Enter:
      return enter_actor(box, a.image, a.strip, a.music);
    case Action::Kind::Exit:
      return exit_actor(box, a.music);
    case Action::Kind::Image:
      return change_expression(box, a.image);
    default:
      break;
  }
  on_next_page(box, [a](oTextBox& b) {
    switch (a.kind) {
      case Action::Kind::Second:
        rt::with<oTalksprite>([&](oTalksprite* t) {
          t->SecondarySprite = sTalksprites_Marrit;
          t->switch_chars(a.image, 1);
        });
        break;
      case Action::Kind::Switch:
        rt::with<oTalksprite>([&](oTalksprite* t) { t->switch_chars(a.image, a.side); });
        break;
      default:
        run_stage(a.stage, b);
        break;
    }
  });
}

// A depth in front of the slide show and still behind the box's letters (which a picture at the box's
// own depth, drawn after the box, would cover).
double in_front_of_slides(const oTextBox& box) {
  const oQVECutscene* q = rt::instance_first<oQVECutscene>();
  return ((q ? q->depth : box.depth + 1) + box.depth) / 2;
}

void put_slide_step(oTextBox& box, const SlideStep& s) {
  if (s.delay > 0) box.set_delay(box.TextPageNumber, s.delay);
  on_next_page(box, [s](oTextBox& b) {
    rt::with<oQVECutscene>([&](oQVECutscene* q) {
      if (s.fade) q->FadeTarget = *s.fade;
      q->CurrentSlide += s.slides;
    });
    if (s.music_fade_ms > 0) gain(mus_QVECutscene, 0, s.music_fade_ms);
    if (s.picture == "slash") {
      rt::instance_create_depth<oCoilwickSlashCutscene>(0, 0, in_front_of_slides(b));
    } else if (s.picture == "reveal") {
      play(sfxSwoosh);
      rt::instance_create_depth<oCoilwickRevealCutscene>(0, 0, in_front_of_slides(b));
    }
  });
}

// Appends the current guard's pages of a table row.
void build(oTextBox& box, const std::string& key) {
  const Conversation* c = conversations().find(key);
  if (!c) return rt::show_debug_message("ultimate conversation: no pages for \"" + key + "\"");
  const size_t b = static_cast<size_t>(guard_branch());
  int flashback_page = 0;  // 1 on the flashback's first page, 0 outside it
  for (const Page& p : c->pages) {
    if (!p.in[b]) continue;
    const int at = box.TextPageNumber;
    // The pictures are made away from the frame loop and go up a few milliseconds a page, so that none
    // is painted in the frame that first shows it.
    if (c->prefetch) on_next_page(box, [](oTextBox&) { rt::texturegroup_load_within(kPictureGroup, kPrefetchMs); });
    for (const Action& a : p.actions) {
      if (a.kind == Action::Kind::Stage && a.stage == Stage::FlashbackFirst) flashback_page = 1;
      if (a.kind == Action::Kind::Stage && a.stage == Stage::FlashbackEnd) flashback_page = 0;
      put_action(box, a);
    }
    for (int i = 0; flashback_page > 0 && i < slide_show().size(); ++i)
      if (slide_show().at(i).page == flashback_page) put_slide_step(box, slide_show().at(i));
    if (p.delay > 0) box.set_delay(at, p.delay);
    if (p.hide) box.set_hide(at, true);
    if (p.skip[b]) box.set_skip(at, true);
    if (p.lock) box.set_lock(at, true);
    box.add_page(with_words(p.text[b]), speaker(p.who));
    for (const auto& [first, last] : p.shake) box.text_effect(first, last, "Shake");
    if (flashback_page > 0) ++flashback_page;
  }
}

// Writes a debug line when the box's pages are not the ones the page-count table gives the guard.
void check_counts(const oTextBox& box, const std::string& key, bool files) {
  const SpeakerCounts want = expected_ultimate_counts(key, files), got = count_speakers(box);
  if (want == got) return;
  rt::show_debug_message("ultimate conversation \"" + key + "\": guard " + std::to_string(global::Guard) + " got " +
                         std::to_string(got.pages) + " pages, the table gives " + std::to_string(want.pages));
}

void night(oTextBox& box, const std::string& key, const std::string& rows) {
  build(box, rows);
  if (const Conversation* c = conversations().find(rows)) close_conversation(box, c->closing_music);
  check_counts(box, key, false);
}

void night5(oTextBox& box) {
  const std::string key = "Midnight_Night5_Ultimate";
  build(box, "Night5");
  const bool files = owns_upgrade(Upgrade::TillwicksFiles);
  if (files) {
    build(box, "Night5_Files");
    // Straight to the documents, unsaved: the run still starts from this stop.
    on_next_page(box, [](oTextBox&) { rt::room_goto("TillwickRoom"); });
  } else {
    build(box, "Night5_Choice");
    // The actor and the tune stay for the route choice, which goes on in this box.
    box.add_option("Brevin", "ChoiceConfirmUlt_Good");
    box.add_option("Marrit", "ChoiceConfirmUlt_Evil");
  }
  check_counts(box, key, files);
}

}  // namespace

SpeakerCounts expected_ultimate_counts(const std::string& key, bool files) {
  const CountRow* c = page_counts().find(files ? key + "_Files" : key);
  return c ? c->by_branch[static_cast<size_t>(guard_branch())] : SpeakerCounts{};
}

SpeakerCounts count_speakers(const oTextBox& box) {
  SpeakerCounts n;
  int end = box.TextPageNumber;  // past the last page; the closing page, once there, is empty
  if (end > 1 && box.Text[static_cast<size_t>(end - 1)].empty()) --end;
  for (int p = 1; p < end; ++p) {
    const std::string& who = box.CharacterSpeaking[static_cast<size_t>(p)];
    ++n.pages;
    if (who == "Hooded Man")
      ++n.hood;
    else if (who == "White Rabbit" || who == "Marrit")
      ++n.rabbit;
    else if (who == kBoss)
      ++n.boss;
    else if (who.empty())
      ++n.narration;
    else
      ++n.guard;
  }
  return n;
}

void register_ultimate_nights() {
  conversations();
  slide_show();
  page_counts();
  register_midnight_scene("Midnight_Night2_Ultimate",
                          [](oTextBox& box) { night(box, "Midnight_Night2_Ultimate", "Night2"); });
  register_midnight_scene("Midnight_Night3_Ultimate",
                          [](oTextBox& box) { night(box, "Midnight_Night3_Ultimate", "Night3"); });
  register_midnight_scene("Midnight_Night4_Ultimate",
                          [](oTextBox& box) { night(box, "Midnight_Night4_Ultimate", "Night4"); });
  register_midnight_scene("Midnight_Night5_Ultimate", night5);
}

}  // namespace game
