// The quiz and the microgame result pages.
#include "scenes/microgame_scenes.h"

#include <algorithm>

#include "bosses/grumwald/grumwald_manager.h"
#include "dialogue/box/text_box.h"
#include "foundation/run_predicates.h"
#include "foundation/save_data.h"
#include "foundation/tables.h"
#include "runtime/assets.h"
#include "runtime/audio/audio.h"
#include "runtime/math.h"
#include "runtime/world.h"
#include "scenes/game_text.h"
#include "scenes/scene_conventions.h"

namespace game {

namespace {

// Builds the quiz as a question page with shuffled options, and one locked page for each outcome.
// The level, night and guard globals pick a question key, and that key decides both the question
// shown and the way its answers are made. Each answer carries the key of the scene it opens, which
// is how a choice reaches a result page. The result page then records the win or loss in a global
// and ends the microgame.
constexpr const char* kQuizPath = "src/scenes/data/microgame_quiz.json";
constexpr const char* kLinesPath = "src/scenes/data/microgame_lines.json";
const char* const kBear = "Grumwald";
// These two double as scene keys inside the answers, so they must match the names registered at
// the end.
const char* const kWin = "Microgame_Win";
const char* const kFail = "Microgame_Fail";
constexpr int kBuiltInGuards = 4;
constexpr int kMascots = 4;  // the finding game's figures 0 to 3 have a fail line each
constexpr double kResultPriority = 10;

const rt::SoundRef sfxBitBoost{"sfxBitBoost"};
const rt::SoundRef sfxBitFail{"sfxBitFail"};

// Which fields are filled depends on the row: "spelling" and "fighting" use right and wrong,
// "playing" uses guards, and "cleared" needs only the question because its answers are computed.
struct QuizQuestion {
  std::string question;
  std::string right;
  std::vector<std::string> wrong;   // three
  std::vector<std::string> guards;  // the built-in guards in guard order
};

const tables::Registry<QuizQuestion>& quiz() {
  static const auto t = tables::load_keyed<QuizQuestion>(kQuizPath, [](tables::Row& row) {
    QuizQuestion q;
    q.question = row.text("question");
    if (row.has("right")) q.right = row.text("right");
    if (row.has("wrong")) {
      q.wrong = row.texts("wrong");
      if (q.wrong.size() != 3) row.problem("wrong", "three wrong answers");
    }
    if (row.has("guards")) {
      q.guards = row.texts("guards");
      if (q.guards.size() != kBuiltInGuards) row.problem("guards", "the four built-in guards");
    }
    return q;
  });
  return t;
}

const QuizQuestion& question(const char* key) {
  // Static so that the reference returned for an unknown key stays valid; the caller then sees
  // empty texts and lists.
  static const QuizQuestion none;
  const QuizQuestion* q = quiz().find(key);
  return q ? *q : none;
}

const SceneLines& lines() {
  static const SceneLines l(kLinesPath, "microgame results");
  return l;
}

const char* question_key() {
  // Levels outside 0 to 2 are clamped, so level 5 still asks the "cleared" question. Only level 0
  // looks at the night.
  switch (std::clamp(global::MicrogameLevel, 0, 2)) {
    case 2:
      return "cleared";
    case 1:
      return "spelling";
    default:
      return global::Night.is_custom() ? "fighting" : "playing";
  }
}

long long whole(long long lo, long long hi) {
  return rt::irandom_range(lo, hi);
}

// Level 2: the microgames cleared so far, and three numbers below or well away from it.
std::vector<QuizAnswer> cleared_answers() {
  const oGrumwaldManager* manager = rt::instance_first<oGrumwaldManager>();
  const long long n = manager ? manager->MicrogameNumber : 0;
  // Four or five to either side: with n = 10 this answer is 5, 6, 14 or 15.
  const long long away = whole(4, 5) * (rt::irandom(1) == 0 ? -1 : 1);
  return {{std::to_string(n), kWin},
          {std::to_string(n - whole(1, 5)), kFail},
          {std::to_string(n - whole(1, 3)), kFail},
          {std::to_string(n + away), kFail}};
}

std::vector<QuizAnswer> named_answers(const QuizQuestion& q) {
  std::vector<QuizAnswer> out = {{q.right, kWin}};
  for (const std::string& w : q.wrong) out.push_back({w, kFail});
  return out;
}

// An addon guard's number matches no index here, so every answer comes out as a fail until
// quiz_answers puts the winning one in.
std::vector<QuizAnswer> guard_answers(const QuizQuestion& q) {
  std::vector<QuizAnswer> out;
  for (size_t g = 0; g < q.guards.size(); ++g)
    out.push_back({q.guards[g], static_cast<int>(g) == global::Guard ? kWin : kFail});
  return out;
}

// A result page: locked, by the bear, setting the result with its sound and cutting the turn short.
void add_result(oTextBox& box, const std::string& line, bool won) {
  // The lock and the action go on before add_page, while TextPageNumber is still the index of the
  // page about to be made.
  box.set_lock(box.TextPageNumber, true);
  box.add_function([won](oTextBox&) {
    global::MicrogameWin = won;
    rt::audio_play_sound(won ? sfxBitBoost : sfxBitFail, kResultPriority, false);
    end_microgame();
  });
  box.add_page(lines()(line), kBear);
}

}  // namespace

std::vector<QuizAnswer> quiz_answers() {
  const std::string key = question_key();
  const QuizQuestion& q = question(key.c_str());
  std::vector<QuizAnswer> answers = key == "cleared"   ? cleared_answers()
                                    : key == "playing" ? guard_answers(q)
                                                       : named_answers(q);
  rt::shuffle(answers);
  // An addon guard's nickname replaces one of the four fails at random. The empty check keeps the
  // index valid when the row lists no guards.
  if (key == "playing" && global::Guard >= kBuiltInGuards && !answers.empty())
    answers[static_cast<size_t>(rt::irandom(static_cast<long long>(answers.size()) - 1))] = {guard_nickname(),
                                                                                             kWin};
  return answers;
}

void register_microgame_scenes() {
  // Both tables are read here, at registration, rather than when the first quiz opens.
  quiz();
  lines();
  register_scene("Microgame_Quiz", [](oTextBox& box) {
    box.add_page(question(question_key()).question, kBear);
    for (const QuizAnswer& a : quiz_answers()) box.add_option(a[0], a[1]);
  });
  register_scene("Microgame_Win", [](oTextBox& box) { add_result(box, "Win", true); });
  register_scene("Microgame_Fail", [](oTextBox& box) { add_result(box, "Fail", false); });
  register_scene("Microgame_Found", [](oTextBox& box) { add_result(box, "Found", true); });
  for (int m = 0; m < kMascots; ++m) {
    // Captured by value, since the builder runs after the loop has ended; figure 2 gets
    // "Microgame_Fail_2" with the line "Fail_2".
    const std::string n = std::to_string(m);
    register_scene("Microgame_Fail_" + n, [n](oTextBox& box) { add_result(box, "Fail_" + n, false); });
  }
}

}  // namespace game
