// The quiz scenes.
#include "scenes/quiz_scenes.h"

#include <utility>

#include "dialogue/box/scene_helpers.h"
#include "dialogue/box/text_box.h"
#include "foundation/animatronic_ids.h"
#include "foundation/tables.h"
#include "roster/descriptions.h"
#include "run/upgrade_ids.h"
#include "runtime/assets.h"
#include "runtime/audio/audio.h"
#include "runtime/log.h"
#include "runtime/math.h"
#include "scenes/game_text.h"
#include "scenes/scene_conventions.h"

namespace game {

namespace {

constexpr const char* kPagesPath = "src/scenes/data/quiz_scenes.json";
constexpr const char* kQuestionsPath = "src/scenes/data/quiz_questions.json";
const char* const kBB = "BB";
constexpr int kQuizzer = anim::BB;
constexpr double kKeyPriority = 10;
constexpr size_t kAnswersPerQuestion = 4;
constexpr size_t kQuestionsPerStage = 3;
// The point of the door whose key BB holds, and what it opens once the key is won.
const char* const kDoorKey = "FT_LockedParts&ServiceDoor";
const char* const kDoorUnlockedKey = "FT_LockedParts&ServiceDoor_Unlocked";

const rt::SoundRef sfxBitCollect{"sfxBitCollect"};

// ---- the pages ----

struct Page {
  std::string text, speaker;
};

const tables::Registry<std::vector<Page>>& pages_table() {
  static const auto t = tables::load_keyed<std::vector<Page>>(kPagesPath, [](tables::Row& row) {
    std::vector<Page> pages;
    for (const nlohmann::json& p : row.list("pages")) {
      if (p.is_array() && p.size() == 2 && p[0].is_string() && p[1].is_string())
        pages.push_back({p[0].get<std::string>(), p[1].get<std::string>()});
      else
        row.problem("pages", "each page is a text and a speaker (\"\" for narration)");
    }
    return pages;
  });
  return t;
}

const std::vector<Page>& pages_of(const std::string& key) {
  static const std::vector<Page> kNone;
  const auto* p = pages_table().find(key);
  if (!p) rt::show_debug_message("quiz scenes: no pages \"" + key + "\"");
  return p ? *p : kNone;
}

void add_pages(oTextBox& box, const std::string& key) {
  for (const Page& p : pages_of(key)) box.add_page(p.text, p.speaker);
}

// ---- the questions ----

// How a question's four answers are made.
enum class Answers {
  kFixed,     // four labels, one of them right
  kCount,     // four numbers, each raised by the Backdoor Trading slots
  kReasons,   // the built-in guards' reasons; the current guard's is right
  kNames,     // the display names of four animatronics
  kSpelling,  // a name and its three misspellings
};

struct Question {
  int stage = 1;
  std::string text;
  Answers kind = Answers::kFixed;
  std::vector<std::string> labels;  // kFixed, kReasons
  std::vector<double> numbers;      // kCount
  std::vector<int> ids;             // kNames; kSpelling holds the one named
  int right = 0;                    // the index of the right answer (kFixed, kCount, kNames)
};

const tables::Names& kinds() {
  static const tables::Names n = {"fixed", "count", "reasons", "names", "spelling"};
  return n;
}

const tables::Registry<Question>& questions() {
  static const auto t = tables::load_keyed<Question>(kQuestionsPath, [](tables::Row& row) {
    Question q;
    q.stage = row.integer("stage", 1, 3, 1);
    q.text = row.text("question");
    q.kind = static_cast<Answers>(row.one_of("answers_are", kinds(), 0));
    const auto ids = tables::names_of(anim::kIdNames);
    switch (q.kind) {
      case Answers::kFixed:
      case Answers::kReasons:
        q.labels = row.texts("answers");
        if (q.labels.size() != kAnswersPerQuestion) row.problem("answers", "four answers");
        break;
      case Answers::kCount:
        q.numbers = row.numbers("answers");
        if (q.numbers.size() != kAnswersPerQuestion) row.problem("answers", "four numbers");
        break;
      case Answers::kNames:
        q.ids = row.ids_named("answers", ids);
        if (q.ids.size() != kAnswersPerQuestion) row.problem("answers", "four animatronics");
        break;
      case Answers::kSpelling:
        q.ids = row.ids_named("answers", ids);
        if (q.ids.size() != 1) row.problem("answers", "the one animatronic whose name is asked");
        break;
    }
    if (q.kind != Answers::kReasons && q.kind != Answers::kSpelling)
      q.right = row.integer("right", 0, static_cast<int>(kAnswersPerQuestion) - 1);
    return q;
  });
  return t;
}

// The questions of a stage, in the table's order.
std::vector<const Question*> stage_questions(int stage) {
  std::vector<const Question*> out;
  for (const Question& q : questions().records())
    if (q.stage == stage) out.push_back(&q);
  if (out.size() != kQuestionsPerStage)
    rt::show_debug_message("quiz scenes: stage " + std::to_string(stage) + " has " +
                           std::to_string(out.size()) + " questions, not three");
  return out;
}

std::string number_label(double n) {
  return std::to_string(static_cast<long long>(n));
}

// The four [label, right] answers of a question as they stand for this run and guard, unshuffled.
std::vector<std::pair<std::string, bool>> answers_of(const Question& q) {
  std::vector<std::pair<std::string, bool>> out;
  switch (q.kind) {
    case Answers::kFixed:
      for (size_t i = 0; i < q.labels.size(); ++i)
        out.emplace_back(q.labels[i], static_cast<int>(i) == q.right);
      break;
    case Answers::kCount: {
      const int k = quiz_count_offset();
      for (size_t i = 0; i < q.numbers.size(); ++i)
        out.emplace_back(number_label(q.numbers[i] + k), static_cast<int>(i) == q.right);
      break;
    }
    case Answers::kReasons:
      for (size_t i = 0; i < q.labels.size(); ++i)
        out.emplace_back(q.labels[i], static_cast<int>(i) == global::Guard);
      if (!built_in_guard() && !out.empty()) {
        // An addon guard's own reason takes the place of one of the four, drawn uniformly.
        const auto at = static_cast<size_t>(rt::irandom(static_cast<long long>(out.size()) - 1));
        out[at] = {guard_override_word("bb_quiz_answer"), true};
      }
      break;
    case Answers::kNames:
      for (size_t i = 0; i < q.ids.size(); ++i)
        out.emplace_back(display_name(q.ids[i]), static_cast<int>(i) == q.right);
      break;
    case Answers::kSpelling:
      if (q.ids.empty()) break;
      out.emplace_back(display_name(q.ids[0]), true);
      for (const std::string& wrong : quiz_misspellings(out[0].first)) out.emplace_back(wrong, false);
      break;
  }
  return out;
}

// A stage: BB's two pages, one of its questions drawn uniformly, and the answers in a random order,
// the right one leading on and the others to the failure.
void stage(oTextBox& box, int n) {
  const std::string key = kQuizStages[n - 1];
  const std::string next = n < 3 ? kQuizStages[n] : kQuizWin;
  add_pages(box, key);
  const std::vector<const Question*> qs = stage_questions(n);
  if (qs.empty()) return;
  const Question& q = *qs[static_cast<size_t>(rt::irandom(static_cast<long long>(qs.size()) - 1))];
  box.add_page(q.text, kBB);
  auto answers = answers_of(q);
  rt::shuffle(answers);
  for (const auto& [label, right] : answers) box.add_option(label, right ? next : kQuizFail);
}

// A scene BB opens from his point: his selection voice line starts with its first page.
void greeting(oTextBox& box, const std::string& key) {
  add_selection_voiceline(box, kQuizzer);
  add_pages(box, key);
}

void offer(oTextBox& box) {
  box.add_option("Yes", kQuizStages[0]);
  box.add_option("No", "BB_Quiz_No");
}

void win(oTextBox& box) {
  replace_text("BB_Quiz_Short", "BB_Quiz_Cleared");
  replace_text(kDoorKey, kDoorUnlockedKey);
  const std::vector<Page>& pages = pages_of(kQuizWin);
  for (size_t i = 0; i < pages.size(); ++i) {
    if (i == 2) box.add_function([](oTextBox&) { rt::audio_play_sound(sfxBitCollect, kKeyPriority, false); });
    box.add_page(pages[i].text, pages[i].speaker);
  }
}

}  // namespace

int quiz_count_offset() {
  if (owns_upgrade(Upgrade::BackdoorTrading)) return 1;
  if (owns_upgrade(Upgrade::BackdoorTradingPlus)) return 2;
  if (owns_upgrade(Upgrade::BackdoorTradingPlusPlus)) return 3;
  return 0;
}

std::vector<std::string> quiz_misspellings(const std::string& name) {
  if (name.size() < 9) return {};
  std::string a = name, b = name, c = name;
  a[1] = name[8];
  b[8] = name[1];
  std::swap(c[5], c[6]);
  return {a, b, c};
}

void register_quiz_scenes() {
  pages_table();
  questions();
  register_scene("BB_Normal", [](oTextBox& b) { greeting(b, "BB_Normal"); });
  register_scene("BB_Quiz", [](oTextBox& b) {
    replace_text("BB_Quiz", "BB_Quiz_Short");
    greeting(b, "BB_Quiz");
    offer(b);
  });
  register_scene("BB_Quiz_Short", [](oTextBox& b) {
    greeting(b, "BB_Quiz_Short");
    offer(b);
  });
  register_scene("BB_Quiz_Cleared", [](oTextBox& b) { greeting(b, "BB_Quiz_Cleared"); });
  register_scene("BB_Quiz_No", [](oTextBox& b) { add_pages(b, "BB_Quiz_No"); });
  register_scene(kQuizFail, [](oTextBox& b) { add_pages(b, kQuizFail); });
  for (int n = 1; n <= 3; ++n) register_scene(kQuizStages[n - 1], [n](oTextBox& b) { stage(b, n); });
  register_scene(kQuizWin, win);
}

}  // namespace game
