// The meeting scenes and their table.
#include "scenes/meeting_scenes.h"

#include <cctype>

#include <nlohmann/json.hpp>

#include "dialogue/box/scene_helpers.h"
#include "dialogue/box/text_box.h"
#include "dialogue/quips/voice_lines.h"
#include "foundation/animatronic_ids.h"
#include "foundation/music.h"
#include "foundation/save_data.h"
#include "foundation/tables.h"
#include "freeroam/location_globals.h"
#include "runtime/assets.h"
#include "runtime/audio/audio.h"
#include "runtime/log.h"
#include "scenes/game_text.h"
#include "scenes/salvage_scenes.h"
#include "scenes/scene_conventions.h"

namespace game {

namespace {

// Plays the talk with an animatronic met during salvage, then offers the salvage choice. Rows of
// the table are parsed once into Meeting and MeetingPage; when a scene opens, meeting_scene checks
// the quota and passes each page to add_meeting_page, which picks the wording for the current
// guard and queues it. Voice lines and music cues are queued before the page they start with. The
// current guard, the quota and the salvages are read from globals at that moment, so one table
// serves all guards.
constexpr const char* kMeetingsPath = "src/scenes/data/meetings.json";
// A page spoken by whoever guards tonight.
const char* const kGuardSpeaker = "@guard";

const rt::SoundRef musMusicMan{"musMusicMan"};

struct Effect {
  int first = 0, last = 0;
  std::string effect;
};

// What a page's start does besides the meeting's voice line.
enum class PageCue { None, MusicOut, SongStart, SongEnd };

// A page takes its words from one of three places: an addon guard's own lines when override_name
// is set, by_guard when the built-in guards differ, or text for everyone.
struct MeetingPage {
  std::vector<std::vector<std::string>> by_guard;  // the pages of each built-in guard, when it differs
  std::string text;                                // the same for everyone otherwise
  std::string addon_text;                          // an addon guard's wording of a by-guard page
  bool has_addon_text = false;
  bool built_in_only = false;
  std::string override_name;  // an addon guard's own lines in place of the built-in guards' page
  std::string speaker;
  bool own_speaker = false;  // the page names its speaker; else the meeting's
  std::string mark;
  bool skip = false;
  std::vector<Effect> effects;
  PageCue cue = PageCue::None;
};

struct Meeting {
  // Stays -1 when no animatronic is known, and the scene then adds nothing.
  int id = -1;
  std::string speaker;
  bool redacted = false;
  std::vector<std::string> guard_words;  // the word each built-in guard is called by
  std::string word_override;             // an addon guard's word
  std::vector<MeetingPage> pages;
};

// Lets the table write one page as a plain string and several as a list. Entries that are not
// strings are dropped, and any other kind of value gives an empty list.
std::vector<std::string> texts_of(const nlohmann::json& v) {
  std::vector<std::string> out;
  if (v.is_string()) out.push_back(v.get<std::string>());
  if (v.is_array())
    for (const auto& t : v)
      if (t.is_string()) out.push_back(t.get<std::string>());
  return out;
}

MeetingPage read_page(tables::Row& row, const nlohmann::json& p, size_t n) {
  MeetingPage page;
  const std::string where = "pages[" + std::to_string(n) + "]";
  if (!p.is_object()) {
    row.problem(where, "expected an object");
    return page;
  }
  // A new page field has to be listed here as well as read below, or it is reported as unknown.
  static const char* const kFields[] = {"text",    "guards", "addon", "builtin", "override",
                                        "speaker", "mark",   "skip",  "effects", "cue"};
  for (auto it = p.begin(); it != p.end(); ++it) {
    bool known = false;
    for (const char* f : kFields) known = known || it.key() == f;
    if (!known) row.problem(where, "unknown field \"" + it.key() + "\"");
  }
  if (p.contains("text")) page.text = p["text"].is_string() ? p["text"].get<std::string>() : "";
  if (p.contains("guards")) {
    for (const auto& g : p["guards"]) page.by_guard.push_back(texts_of(g));
    if (page.by_guard.size() != 4) row.problem(where, "\"guards\" needs one entry per built-in guard");
  }
  if (p.contains("addon")) page.addon_text = p["addon"].get<std::string>(), page.has_addon_text = true;
  // "guards" without "addon" makes the page built-in only, since there is no wording for an addon
  // guard; with "addon" it is shown to both. The separate flag lets an empty addon text count as
  // given.
  page.built_in_only = p.value("builtin", false) || (!page.by_guard.empty() && !page.has_addon_text);
  page.override_name = p.value("override", std::string());
  if (p.contains("speaker")) page.speaker = p["speaker"].get<std::string>(), page.own_speaker = true;
  page.mark = p.value("mark", std::string());
  page.skip = p.value("skip", false);
  if (p.contains("effects"))
    for (const auto& e : p["effects"]) {
      if (!e.is_array() || e.size() != 3 || !e[0].is_number_integer() || !e[1].is_number_integer() ||
          !e[2].is_string()) {
        row.problem(where, "an effect is [first, last, \"Shake\" or \"Spin\"]");
        continue;
      }
      page.effects.push_back({e[0].get<int>(), e[1].get<int>(), e[2].get<std::string>()});
    }
  const std::string cue = p.value("cue", std::string());
  if (cue == "music_out")
    page.cue = PageCue::MusicOut;
  else if (cue == "song_start")
    page.cue = PageCue::SongStart;
  else if (cue == "song_end")
    page.cue = PageCue::SongEnd;
  else if (!cue.empty())
    row.problem(where, "unknown cue \"" + cue + "\"");
  return page;
}

const tables::Registry<Meeting>& meetings() {
  static const auto t = tables::load_keyed<Meeting>(kMeetingsPath, [](tables::Row& row) {
    Meeting m;
    m.id = row.one_of("id", tables::names_of(anim::kIdNames), -1);
    // The row's key doubles as the speaker's name unless the row gives another.
    m.speaker = row.has("speaker") ? row.text("speaker") : row.key();
    m.redacted = row.has("redacted") && row.flag("redacted");
    if (row.has("guard_words")) m.guard_words = row.texts("guard_words");
    if (row.has("word_override")) m.word_override = row.text("word_override");
    const nlohmann::json pages = row.list("pages");
    for (size_t i = 0; i < pages.size(); ++i) m.pages.push_back(read_page(row, pages[i], i));
    return m;
  });
  return t;
}

std::string guard_word(const Meeting& m) {
  // A built-in guard without an entry in the list falls through to the override word, and to
  // nothing when that is missing too.
  if (built_in_guard() && static_cast<size_t>(global::Guard) < m.guard_words.size())
    return m.guard_words[static_cast<size_t>(global::Guard)];
  return m.word_override.empty() ? "" : guard_override_word(m.word_override);
}

// The guard's word goes in before redaction. The other way round the letters of the slot would
// already be blocks, so it would not be found, and the word would show in clear.
std::string filled(std::string text, const Meeting& m) {
  const std::string slot = "{guard_word}";
  for (size_t at = text.find(slot); at != std::string::npos; at = text.find(slot))
    text.replace(at, slot.size(), guard_word(m));
  return m.redacted ? redacted(text) : text;
}

// Gives an empty action for a page without a cue, which the caller tests before queuing. The key
// is captured by value because the action runs after the scene has been built.
PageAction cue_action(PageCue cue, const std::string& key) {
  switch (cue) {
    case PageCue::MusicOut:
      return [key](oTextBox&) { fade_location_music_out(key); };
    case PageCue::SongStart:
      return [](oTextBox&) { play_music(musMusicMan); };
    case PageCue::SongEnd:
      return [key](oTextBox&) {
        rt::audio_stop_sound(musMusicMan);
        fade_location_music_back(key);
      };
    case PageCue::None:
      break;
  }
  return nullptr;
}

// Appends one page of the table as the current guard sees it; the first page added greets.
void add_meeting_page(oTextBox& box, const std::string& key, const Meeting& m, const MeetingPage& page,
                      bool& greeted) {
  const bool built_in = built_in_guard();
  // Pages that are passed over return before greeted is set, so the voice line goes to the first
  // page this guard really gets.
  if (!page.override_name.empty() && built_in) return;
  if (page.built_in_only && !built_in) return;

  PageAction voice = greeted ? nullptr : PageAction([id = m.id](oTextBox&) { play_selection_voiceline(id); });
  PageAction cue = cue_action(page.cue, key);
  if (voice || cue)
    box.add_function([voice, cue](oTextBox& b) {
      if (voice) voice(b);
      if (cue) cue(b);
    });
  greeted = true;
  // Marks the next page to be added, and covers the override path too. Further texts of the same
  // entry are marked in the loop: with two texts, this marks the first and the loop the second.
  if (page.skip) box.set_skip(box.TextPageNumber, true);

  if (!page.override_name.empty()) {
    guard_override(box, page.override_name);
    return;
  }
  std::string speaker = page.own_speaker ? page.speaker : m.speaker;
  if (speaker == kGuardSpeaker) speaker = guard_speaker();
  // The shared text is the default. For a page with "guards", an addon guard gets the addon
  // wording, while built-in guard 2 gets the third entry, which may be several pages.
  std::vector<std::string> texts{page.text};
  if (!page.by_guard.empty() && !built_in) texts = {page.addon_text};
  if (built_in && static_cast<size_t>(global::Guard) < page.by_guard.size())
    texts = page.by_guard[static_cast<size_t>(global::Guard)];
  for (size_t i = 0; i < texts.size(); ++i) {
    if (i > 0 && page.skip) box.set_skip(box.TextPageNumber, true);
    // The mark is added after filling, so redaction cannot turn it into blocks.
    box.add_page(voice_marked(page.mark, filled(texts[i], m)), speaker);
    // Applied after add_page because the effects belong to the page just added; with several texts
    // the same ranges are used on each of them.
    for (const Effect& e : page.effects) box.text_effect(e.first, e.last, e.effect);
  }
}

void meeting_scene(oTextBox& box, const std::string& key) {
  const Meeting* m = meetings().find(key);
  if (!m || m->id < 0) return;
  // With a quota of 3 and 3 salvages carried, an ordinary animatronic gets just the quota line and
  // no options, while a scrap one still has its full scene.
  if (!is_scrap_animatronic(m->id) &&
      static_cast<int>(global::SalvagesCurrent.size()) >= global::SalvageQuota) {
    box.add_page(salvage_line("QuotaMet"), "");
    return;
  }
  bool greeted = false;
  for (const MeetingPage& page : m->pages) add_meeting_page(box, key, *m, page, greeted);
  // Comes after the loop so that the choice follows the last page.
  box.salvage_options(m->id);
}

}  // namespace

std::vector<std::string> meeting_keys() {
  std::vector<std::string> out;
  for (int i = 0; i < meetings().size(); ++i) out.push_back(meetings().key_at(i));
  return out;
}

int meeting_animatronic(const std::string& key) {
  const Meeting* m = meetings().find(key);
  return m ? m->id : -1;
}

// Letters and digits become blocks while spaces and punctuation stay, so "Mr. 7" turns into "∎∎.
// ∎". The bytes are read as unsigned because isalnum is undefined for negative values.
std::string redacted(const std::string& text) {
  std::string out;
  for (unsigned char c : text)
    out += std::isalnum(c) ? std::string("∎") : std::string(1, static_cast<char>(c));
  return out;
}

void register_meeting_scenes() {
  // The scene keeps a copy of its key and looks the meeting up when it opens.
  for (const std::string& key : meeting_keys())
    register_scene(key, [key](oTextBox& box) { meeting_scene(box, key); });
}

}  // namespace game
