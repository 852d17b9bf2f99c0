// Death-screen tips, death quips, subtitle tracks and guard themes.
#include "dialogue/tips.h"

#include "foundation/save_data.h"
#include "runtime/assets.h"

namespace game {

namespace {

const rt::SoundRef sfxNOTHING{"sfxNOTHING"};

// Remarks in the employer's voice; every slot offers them until a character has tips of its own.
const std::vector<std::string>& general_tips() {
  static const std::vector<std::string> tips = {
      "Remember: overtime is its own reward.",
      "The animatronics are valued company property. Please try not to dent them with your face.",
      "Your paycheck is processed every two weeks. Your survival is processed nightly.",
      "Injuries sustained on the job are not covered by your contract. Please read your contract.",
      "A tidy office is a safe office. A closed door is a safer one.",
      "Staff who finish the week receive a complimentary company mug (one per household).",
      "Keep an eye on your power. The company does not reimburse electricity.",
      "Do not feed the animatronics. They are on a strict diet of spare parts.",
      "The fan is your friend. The heat is not.",
      "Please report any missing staff to your supervisor after 6 AM.",
      "The cameras are there for your convenience and our liability.",
      "Sleeping on the job is strictly prohibited and often permanent.",
      "If an animatronic asks for a hug, politely decline.",
      "Your employee number is also your locker combination. Please do not share it.",
      "Management has heard your complaints and filed them accordingly.",
      "Every night is a fresh start. Your previous shift has been noted in your file.",
      "Tokens earned during your shift are not legal tender outside the building.",
      "Cleaning up after yourself is part of the job. Cleaning up after others is a separate position.",
      "The night shift is a proud tradition. Please help us keep it going.",
      "Look both ways before leaving the office. Then look again.",
  };
  return tips;
}

long long deaths_of(int id) {
  if (id < 0 || id >= static_cast<int>(global::DeathRecord.size())) return 0;
  return global::DeathRecord[static_cast<size_t>(id)];
}

// A position inside a list of n entries, as given or by the rotating pick.
int position_in(int id, int index, int n) {
  if (index >= 0 && index < n) return index;
  return rotating_pick(deaths_of(id), n);
}

}  // namespace

int rotating_pick(long long deaths, int n) {
  if (n <= 0) return 0;
  // A records file always holds the pair; the first prime of the draw stands in for a damaged one.
  long long offset = global::FunValue.size() > 0 ? global::FunValue[0] : 0;
  long long prime = global::FunValue.size() > 1 ? global::FunValue[1] : 179;
  long long p = ((deaths + offset) * prime) % n;
  return static_cast<int>(p < 0 ? p + n : p);
}

const std::vector<std::string>& tips_of(int /*id*/) {
  return general_tips();
}

std::string get_tips(int id, int index) {
  const std::vector<std::string>& tips = tips_of(id);
  return tips[static_cast<size_t>(position_in(id, index, static_cast<int>(tips.size())))];
}

std::vector<int> deathquips_of(int /*id*/) {
  return {sfxNOTHING};
}

int get_deathquip(int id, int index) {
  std::vector<int> quips = deathquips_of(id);
  return quips[static_cast<size_t>(position_in(id, index, static_cast<int>(quips.size())))];
}

SubtitleTrack subtitle(int /*sound*/) {
  return SubtitleTrack{{"Voice clip not found."}, {0}};
}

std::vector<GuardTheme> get_guard_themes(const std::vector<GuardTheme>& defaults,
                                         const std::vector<std::string>& /*keys*/) {
  // Only addon guards name songs, and no addon guard's properties are read yet.
  return defaults;
}

}  // namespace game
