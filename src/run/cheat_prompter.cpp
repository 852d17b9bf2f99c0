// oCheatPrompter: the console's frame (history, typing, cursor, scroll) and its commands. The words and
// replies are read from run/data/console.json; what each command does is here.
#include "run/cheat_prompter.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "foundation/animatronic_ids.h"
#include "foundation/fonts.h"
#include "foundation/game_manager.h"
#include "foundation/run_ids.h"
#include "foundation/run_predicates.h"
#include "foundation/save_data.h"
#include "foundation/tables.h"
#include "foundation/trophy_ids.h"
#include "run/upgrade_ids.h"
#include "runtime/gfx/draw.h"
#include "runtime/gfx/text.h"
#include "runtime/gfx/utf8.h"
#include "runtime/input.h"
#include "runtime/log.h"
#include "runtime/room.h"
#include "runtime/world.h"

namespace game {

namespace {

// Runs a typed console that unlocks content, switches rooms and sets up a night or cutscene.
// on_draw does the whole frame: it draws the history, takes Enter, Backspace and typed text in
// that order, then draws the prompt and eases the scroll. An entered line goes to run_command,
// which matches its first words against the table and changes the globals. Echoes, replies and
// errors all end up in PreviousInputs, which is both the history and the measure for scrolling.
constexpr const char* kTablePath = "src/run/data/console.json";

// The rows of the console's table, in file order: X(name).
// clang-format off
#define NG_CONSOLE_ENTRIES(X) \
  X(Welcome)                  \
  X(InvalidCommand)           \
  X(UnlockLunaticMode)        \
  X(UnlockAnimatronics)       \
  X(UnlockPages)              \
  X(UnlockUltimateRoute)      \
  X(UnlockExtras)             \
  X(UnlockMinigames)          \
  X(UnlockTrophies)           \
  X(Room)                     \
  X(DevMode)                  \
  X(Boss)                     \
  X(Cutscene)
// clang-format on

#define NG_CONSOLE_ENUMERATOR(name) name,
// Built from the same list as kEntryNames, so an entry's number is also the index of its name and
// the id of its row. Count comes last and doubles as "no command" in run_command.
enum class Entry : int { NG_CONSOLE_ENTRIES(NG_CONSOLE_ENUMERATOR) Count };
#undef NG_CONSOLE_ENUMERATOR

struct EntryName {
  const char* name;
};
// Turns the entry's identifier into text, so renaming an entry in the list also changes the row
// name the table is loaded by.
#define NG_CONSOLE_ENTRY_NAME(name) EntryName{#name},
constexpr EntryName kEntryNames[] = {NG_CONSOLE_ENTRIES(NG_CONSOLE_ENTRY_NAME)};
#undef NG_CONSOLE_ENTRY_NAME

// What one row of the table holds; each row fills only the members its entry reads.
struct ConsoleRow {
  // Compared with the start of the typed line, so further words on that line are left over as
  // arguments.
  std::vector<std::string> words;  // the words that pick the command; none for a plain text
  std::vector<std::string> lines;  // the welcome lines
  std::string reply;               // green; "devmode" answers this when it turns developer mode on
  std::string reply_off;           // "devmode" turning developer mode off
  std::string error;               // red
  std::vector<std::string> flags;  // the story flags "unlock ultimateroute" adds
  std::vector<int> salvages;       // the boss night's salvaged animatronics
  std::string evil_word, good_word, ultimate_word, failed_word, tillwick_word;
};

// Reads just the members that the entry's command uses; the rest stay empty. An empty words list
// is what keeps Welcome and InvalidCommand from ever being picked.
ConsoleRow read_row(tables::Row& row, int id) {
  ConsoleRow r;
  const Entry entry = static_cast<Entry>(id);
  // Checks the number of words as well as their content, since run_command takes a shorter list as
  // a match for more lines. None may be empty, because a blank line splits into one empty word and
  // would match it.
  auto command = [&](size_t word_count) {
    r.words = row.texts("words");
    if (r.words.size() != word_count ||
        std::any_of(r.words.begin(), r.words.end(), [](auto& w) { return w.empty(); }))
      row.problem("words", "expected " + std::to_string(word_count) + " words, none of them empty");
  };
  switch (entry) {
    case Entry::Welcome:
      r.lines = row.texts("lines");
      break;
    case Entry::InvalidCommand:
      r.error = row.text("error");
      break;
    case Entry::UnlockUltimateRoute:
      // Reads its extra flags first, then falls through to share the two words and the reply of
      // the other unlocks.
      r.flags = row.texts("flags");
      [[fallthrough]];
    case Entry::UnlockLunaticMode:
    case Entry::UnlockAnimatronics:
    case Entry::UnlockPages:
    case Entry::UnlockExtras:
    case Entry::UnlockMinigames:
    case Entry::UnlockTrophies:
      command(2);
      r.reply = row.text("reply");
      break;
    case Entry::Room:
      command(1);
      r.error = row.text("error");
      break;
    case Entry::DevMode:
      command(1);
      r.reply = row.text("reply_on");
      r.reply_off = row.text("reply_off");
      break;
    case Entry::Boss:
      command(1);
      r.evil_word = row.text("evil_word");
      r.good_word = row.text("good_word");
      r.salvages = row.ids_named("salvages", tables::names_of(anim::kIdNames));
      break;
    case Entry::Cutscene:
      command(1);
      r.ultimate_word = row.text("ultimate_word");
      r.good_word = row.text("good_word");
      r.evil_word = row.text("evil_word");
      r.failed_word = row.text("failed_word");
      r.tillwick_word = row.text("tillwick_word");
      break;
    case Entry::Count:
      break;
  }
  return r;
}

// Loaded on the first call and kept, so references to its rows stay usable between calls.
const tables::Registry<ConsoleRow>& table() {
  static const tables::Registry<ConsoleRow> t =
      tables::load_by_id<ConsoleRow>(kTablePath, tables::names_of(kEntryNames), true, ConsoleRow{}, read_row);
  return t;
}

const ConsoleRow& row(Entry e) {
  return table().at(static_cast<int>(e));
}

// The masks and the scraps of a run: one per salvage location that can give one.
constexpr size_t kRouteItemCount = 4;

// Ids outside the list are skipped and the list never grows, so an unlock cannot write past its
// end.
void set_entries(std::vector<bool>& flags, std::initializer_list<int> ids) {
  for (int id : ids)
    if (id >= 0 && static_cast<size_t>(id) < flags.size()) flags[static_cast<size_t>(id)] = true;
}

// Both ends are included; nothing is set if first is above last.
void set_range(std::vector<bool>& flags, int first, int last) {
  for (int id = first; id <= last; ++id) set_entries(flags, {id});
}

void set_all(std::vector<bool>& flags) {
  std::fill(flags.begin(), flags.end(), true);
}

// UTF-8 continuation bytes have the form 10xxxxxx.
bool is_continuation(unsigned char c) {
  return (c & 0xC0) == 0x80;
}

// The bytes of the UTF-8 sequence a lead byte starts; 0 for a byte that starts none.
size_t sequence_length(unsigned char lead) {
  if (lead < 0x80) return 1;
  if ((lead & 0xE0) == 0xC0) return 2;
  if ((lead & 0xF0) == 0xE0) return 3;
  if ((lead & 0xF8) == 0xF0) return 4;
  return 0;
}

}  // namespace

// Each blank ends a word, so two blanks in a row give an empty word between them. The last piece
// is added even if empty, so the result has at least one word and run_command can read words[0].
std::vector<std::string> split_command(const std::string& line) {
  std::vector<std::string> words;
  size_t start = 0;
  for (size_t blank; (blank = line.find(' ', start)) != std::string::npos; start = blank + 1)
    words.push_back(line.substr(start, blank - start));
  words.push_back(line.substr(start));
  return words;
}

// Steps back over at most three continuation bytes to find the lead byte. For "a" followed by C3
// A9 it stops at C3, which announces two bytes, so both go and "a" remains. For "a" followed by a
// stray A9 it stops at "a", which announces one byte and not two, so just the stray byte goes.
std::string without_last_character(const std::string& line) {
  if (line.empty()) return line;
  size_t start = line.size() - 1;
  while (start > 0 && line.size() - start < 4 && is_continuation(static_cast<unsigned char>(line[start])))
    --start;
  // A lead byte and the continuation bytes it announces go together; a byte that belongs to no whole
  // sequence goes alone.
  const bool whole = sequence_length(static_cast<unsigned char>(line[start])) == line.size() - start;
  return line.substr(0, whole ? start : line.size() - 1);
}

// Drops control characters and delete, so the Enter and Backspace keys leave nothing in the line.
std::string typed_characters(const std::string& raw) {
  std::string out;
  for (char32_t c : rt::gfx::utf8_decode(raw))
    if (c >= 0x20 && c != 0x7F) out += rt::gfx::utf8_encode(c);
  return out;
}

// Returns 0 for anything but a whole number from 1 to kLastNight. The text must be used up
// completely: "3" and "3.0" give 3, while "3.5", "3x" and an empty word give 0. The range test is
// written as a negation so that "nan", which from_chars accepts, fails it too.
int cutscene_night(const std::string& word) {
  double value = 0;
  auto [end, ec] = std::from_chars(word.data(), word.data() + word.size(), value);
  if (word.empty() || ec != std::errc() || end != word.data() + word.size()) return 0;
  if (!(value >= 1 && value <= kLastNight) || value != std::floor(value)) return 0;
  return static_cast<int>(value);
}

// Stays at 0 until the history is longer than kConsoleLinesBeforeScroll; two lines more than that
// scroll by two line steps.
double console_scroll_target(int lines) {
  return std::max((lines - kConsoleLinesBeforeScroll) * kConsoleLineStep, 0.0);
}

void oCheatPrompter::on_create() {
  PreviousInputs.clear();
  for (const std::string& text : row(Entry::Welcome).lines) reply(text);
  // Drops the keys typed before the console opened, which would otherwise appear in its first
  // line.
  rt::keyboard_string().clear();
  PrompterOffset = 0;
}

void oCheatPrompter::on_draw() {
  rt::draw_set_font(global::FontHanddrawn);
  rt::draw_set_halign(rt::fa_left);
  rt::draw_set_valign(rt::fa_top);
  if (rt::keyboard_check_any()) {
    TimeSinceLastInput = 0;
  } else {
    ++TimeSinceLastInput;
  }

  for (size_t i = 0; i < PreviousInputs.size(); ++i) {
    rt::draw_set_colour(PreviousInputs[i].LineColor);
    rt::draw_text(8, 8 + kConsoleLineStep * static_cast<double>(i) - PrompterOffset,
                  "> " + PreviousInputs[i].Text);
  }

  // The echo is stored before the command runs so that its reply lands below it. The history has
  // already been drawn this frame, so both show up on the next one.
  if (rt::keyboard_check_pressed(rt::vk::enter)) {
    const std::string line = CurrentLine;
    PreviousInputs.push_back({line, console_colour::kEcho});
    CurrentLine.clear();
    run_command(line);
  }

  // Counts the frames the key is held: the press deletes one character, and from
  // kBackspaceRepeatFrames on each further frame deletes another.
  BackspaceHeld = rt::keyboard_check(rt::vk::backspace) ? BackspaceHeld + 1 : 0;
  if ((rt::keyboard_check_pressed(rt::vk::backspace) || BackspaceHeld >= kBackspaceRepeatFrames) &&
      !CurrentLine.empty()) {
    CurrentLine = without_last_character(CurrentLine);
    // The key that deletes must not also type: whatever arrived with it this frame is dropped.
    rt::keyboard_string().clear();
    rt::show_debug_message("BACKSPACE PRESSED: " + CurrentLine);
  }

  // Emptied after use, or the same text would be added again on the next frame.
  CurrentLine += typed_characters(rt::keyboard_string());
  rt::keyboard_string().clear();

  const int lines = static_cast<int>(PreviousInputs.size());
  // Typing resets the count to 0, which is an even phase, so the cursor stays visible while keys
  // are down and blinks when they rest.
  const bool cursor_on = (TimeSinceLastInput / kCursorBlinkFrames) % 2 == 0;
  rt::draw_set_colour(console_colour::kTyping);
  rt::draw_text(8, 8 + kConsoleLineStep * lines - PrompterOffset,
                "> " + CurrentLine + (cursor_on ? "_" : ""));

  // Covers a tenth of the remaining way each frame: with 40 to go it moves 4, then 3.6.
  PrompterOffset += (console_scroll_target(lines) - PrompterOffset) / 10;
}

void oCheatPrompter::reply(const std::string& text) {
  PreviousInputs.push_back({text, console_colour::kReply});
}

void oCheatPrompter::error(const std::string& text) {
  PreviousInputs.push_back({text, console_colour::kError});
}

// Commands are tried in table order and the first match wins. Words are compared exactly,
// including case. The unlocks break out of the switch to the shared reply at the end; the other
// commands return after giving their own answer or changing room.
void oCheatPrompter::run_command(const std::string& line) {
  const std::vector<std::string> words = split_command(line);
  // The command whose words start the line; a known first word with the wrong words after it is an error.
  Entry picked = Entry::Count;
  bool first_word_known = false;
  for (int e = 0; e < static_cast<int>(Entry::Count) && picked == Entry::Count; ++e) {
    const std::vector<std::string>& want = table().at(e).words;
    if (want.empty()) continue;
    // Separates a mistyped command from plain text: "unlock" with a wrong second word gets the
    // error, while a line starting with an unknown word is just echoed.
    first_word_known = first_word_known || want[0] == words[0];
    if (words.size() >= want.size() && std::equal(want.begin(), want.end(), words.begin()))
      picked = static_cast<Entry>(e);
  }
  if (picked == Entry::Count) {
    if (first_word_known) error(row(Entry::InvalidCommand).error);
    return;
  }

  const ConsoleRow& r = row(picked);
  // A missing argument reads as an empty word, so the cases below need no length checks.
  auto word = [&](size_t i) { return i < words.size() ? words[i] : std::string(); };
  switch (picked) {
    case Entry::UnlockLunaticMode:
      set_entries(global::UnlockedAnimatronics, {anim::OdalieQuenby});
      break;
    case Entry::UnlockAnimatronics:
      set_range(global::UnlockedAnimatronics, anim::Tobbin, anim::Quillon);
      break;
    case Entry::UnlockPages:
      // Sets the whole list, so it includes what the other unlocks set in it.
      set_all(global::UnlockedAnimatronics);
      break;
    case Entry::UnlockUltimateRoute:
      for (const std::string& flag : r.flags) add_flag(flag);
      set_entries(global::UnlockedAnimatronics,
                  {anim::ZeduzAdis, anim::TheBoss, anim::BrevinCrowle, anim::Marrit});
      set_entries(global::UnlockedTrophies,
                  {static_cast<int>(Trophy::SlackerEnding), static_cast<int>(Trophy::MoneyEnding),
                   static_cast<int>(Trophy::GoodEnding), static_cast<int>(Trophy::EvilEnding)});
      break;
    case Entry::UnlockExtras:
      set_entries(global::UnlockedAnimatronics, {anim::ZeduzAdis});
      break;
    case Entry::UnlockMinigames:
      set_all(global::UnlockedMinigames);
      break;
    case Entry::UnlockTrophies:
      set_all(global::UnlockedTrophies);
      break;
    case Entry::Room:
      // The room name is looked up before the jump, so an unknown or missing one answers with an
      // error and the current room stays.
      if (words.size() < 2 || rt::rooms::index_of(words[1]) < 0) {
        error(r.error);
      } else {
        rt::room_goto(words[1]);
      }
      return;
    case Entry::DevMode:
      global::DevMode = !global::DevMode;
      reply(global::DevMode ? r.reply : r.reply_off);
      return;
    case Entry::Boss:
      global::Night = NightValue(kLastNight);
      // With neither word the Route of the current run is kept, so the boss night follows
      // whichever route was set before.
      if (word(1) == r.evil_word) global::Route = route::kEvil;
      if (word(1) == r.good_word) global::Route = route::kGood;
      global::Difficulty = difficulty::kEasy;
      global::AllTimeSalvages = r.salvages;
      rt::room_goto("NightOpening");
      return;
    case Entry::Cutscene: {
      const std::string kind = word(1);
      // Checked before the first global is written, so a refused command leaves the run as it was.
      const int night = cutscene_night(word(2));
      // A night outside 1 to 6 would index past the six-night tables and make the run file unreadable.
      if (kind.empty() || night == 0) {
        error(row(Entry::InvalidCommand).error);
        return;
      }
      global::Night = NightValue(night);
      // Clears what the current run has collected, so the cutscene depends on the typed words
      // alone. A kind that matches none of the words below is accepted and leaves masks and scraps
      // empty.
      global::Upgrades.clear();
      global::SalvagedMasks.assign(kRouteItemCount, false);
      global::SalvagedScraps.assign(kRouteItemCount, false);
      // The ultimate word passes both tests and gets masks and scraps; the good word gets just the
      // masks, the evil word just the scraps.
      if (kind == r.ultimate_word || kind == r.good_word) global::SalvagedMasks.assign(kRouteItemCount, true);
      if (kind == r.ultimate_word || kind == r.evil_word)
        global::SalvagedScraps.assign(kRouteItemCount, true);
      if (kind == r.failed_word) {
        // A run that failed on the way holds one mask and one scrap for every night past the second.
        for (size_t i = 0; i < kRouteItemCount; ++i) {
          // Night 4 passes for i = 0 and 1 and so gives two of each, night 6 gives all four, and
          // nights 1 and 2 give none.
          const bool got = night > 2 + static_cast<int>(i);
          global::SalvagedMasks[i] = got;
          global::SalvagedScraps[i] = got;
        }
      }
      if (word(3) == r.tillwick_word) global::Upgrades = {static_cast<int>(Upgrade::TillwicksFiles)};
      rt::room_goto("MidnightCutscnes");
      return;
    }
    // These have no words or have already returned above; they are listed so that the switch names
    // each Entry.
    case Entry::Welcome:
    case Entry::InvalidCommand:
    case Entry::Count:
      return;
  }
  reply(r.reply);
}

// Calling table() here reads console.json at registration, so a faulty row is reported then and
// not when the console is first opened.
void register_cheat_prompter() {
  table();
  rt::register_type<oCheatPrompter>();
}

}  // namespace game
