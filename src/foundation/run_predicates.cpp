// Run and route questions, the shared one-line actions and the custom-night and microgame values.
#include "foundation/run_predicates.h"

#include <algorithm>

#include "foundation/guard_folders.h"
#include "foundation/run_ids.h"
#include "foundation/save_data.h"
#include "foundation/settings.h"
#include "foundation/trophy_ids.h"
#include "runtime/audio/audio.h"
#include "runtime/instance.h"
#include "runtime/reflect.h"
#include "runtime/whole_number.h"
#include "runtime/world.h"

namespace global {
// Answers questions about the run from the current globals and keeps no results, so an answer
// changes as soon as the night, route or flag lists do. The mask and scrap questions share two
// helpers that turn the night number into positions in the flag lists. Calls to the final boss's
// manager go through a stored pair of function pointers and do nothing while those are null.
std::optional<int> Challenge;
std::string ChallengeTitle = "None";
double NightSpeedup = 1;
std::optional<int> CustomNightMusic;
double MicrogameSpeed = 1;
int MicrogameLevel = 0;
bool MicrogameWin = true;
}  // namespace global

namespace game {

namespace {

// Locations are visited after nights 1 to 4; the one visited after night k keeps its flag at k - 1.
constexpr int kLocations = 4;

// An index outside the list reads as false, so a short or empty list is never read past its end.
bool flag(const std::vector<bool>& flags, int i) {
  return i >= 0 && i < static_cast<int>(flags.size()) && flags[static_cast<size_t>(i)];
}

// Every flag of the locations visited before the most recent one (none on nights 1 and 2).
bool all_before_latest(const std::vector<bool>& flags) {
  if (!numbered_night()) return false;
  // On night 4, n is 2: the flags at 0 and 1 are checked and the one at 2 is left to latest.
  // Nights 5 and 6 both give 3.
  int n = std::min(global::Night.number - 2, kLocations - 1);
  for (int i = 0; i < n; ++i)
    if (!flag(flags, i)) return false;
  // With nothing to check the answer is true, so has_been_good and has_been_evil both hold on
  // nights 1 and 2.
  return true;
}

// The flag of the most recent location.
bool latest(const std::vector<bool>& flags) {
  if (!numbered_night()) return false;
  // Night 1 clamps up to flag 0, the same as night 2; night 6 clamps down to flag 3, the same as
  // night 5.
  return flag(flags, std::clamp(global::Night.number - 2, 0, kLocations - 1));
}

bool trophy(Trophy t) {
  return flag(global::UnlockedTrophies, static_cast<int>(t));
}

// The custom night's track crosses the registry by its name (a number is taken as the sound itself);
// none is undefined.
rt::Accessor custom_night_music_accessor() {
  rt::Accessor a;
  a.get = [] {
    const std::optional<int>& m = global::CustomNightMusic;
    return m ? rt::Value(rt::audio_get_name(*m)) : rt::Value();
  };
  a.set = [](const rt::Value& v, std::string& err) {
    if (v.is_undefined()) {
      global::CustomNightMusic.reset();
      return true;
    }
    // Stays -1 for a value that is neither text nor a number, so the check below refuses it and
    // the old track stands.
    int sound = -1;
    std::string ignored;
    if (v.is_string())
      sound = rt::audio_get_index(v.str());
    else if (v.is_number() && !rt::whole_number(v.number(), sound, ignored))
      sound = -1;
    if (sound < 0 || !rt::audio_exists(sound)) {
      err = "expected the name of a sound";
      return false;
    }
    global::CustomNightMusic = sound;
    return true;
  };
  return a;
}

}  // namespace

bool numbered_night() {
  return !global::Night.is_custom();
}

bool boss_fight_night() {
  // The route decides for custom nights too: one played with Route at kSlacker or kMoney gives
  // false.
  return (global::Night.is_custom() || global::Night == kLastNight) && global::Route != route::kSlacker &&
         global::Route != route::kMoney;
}

bool has_been_good() {
  return all_before_latest(global::SalvagedMasks);
}
bool currently_good() {
  return latest(global::SalvagedMasks);
}
bool has_been_evil() {
  return all_before_latest(global::SalvagedScraps);
}
bool currently_evil() {
  return latest(global::SalvagedScraps);
}
bool has_been_ultimate() {
  return has_been_good() && has_been_evil();
}
bool currently_ultimate() {
  return currently_good() && currently_evil();
}

bool ultimate_route_unlocked() {
  return trophy(Trophy::GoodEnding) && trophy(Trophy::EvilEnding) && trophy(Trophy::MoneyEnding) &&
         trophy(Trophy::SlackerEnding);
}

bool in_salvage_location() {
  const std::string& room = rt::room_name();
  for (const char* maze :
       {"MinigameMaze_1", "MinigameMaze_2", "MinigameMaze_3", "MinigameMaze_4", "MinigameMaze_5"})
    if (room == maze) return true;
  return false;
}

bool skip_cutscenes() {
  return false;
}

bool subtitles_enabled() {
  // The option is stored inverted: 0 means on.
  return setting(settings_page::kAudio, kSubtitles) == 0;
}

void add_flag(const std::string& f) {
  if (std::find(global::UnlockFlags.begin(), global::UnlockFlags.end(), f) == global::UnlockFlags.end())
    global::UnlockFlags.push_back(f);
}

const std::vector<std::string>& guard_names() {
  return global::GuardNames.empty() ? built_in_guard_names() : global::GuardNames;
}

std::string guard_name(int guard) {
  const std::vector<std::string>& names = guard_names();
  // An index of -3 gives the first name, and one past the end gives the last. The list must hold
  // at least one name, or the upper bound would fall below the lower.
  return names[static_cast<size_t>(std::clamp(guard, 0, static_cast<int>(names.size()) - 1))];
}

std::string guard_name() {
  return guard_name(global::Guard);
}

std::string without_brackets(const std::string& name) {
  // The blank is part of the match: "Sam(x)" comes back whole.
  size_t at = name.find(" (");
  return at == std::string::npos ? name : name.substr(0, at);
}

std::string guard_nickname() {
  return without_brackets(guard_name());
}

namespace {

MicrogameManagerCalls g_manager_calls;

}  // namespace

void end_microgame() {
  if (g_manager_calls.cut_time) g_manager_calls.cut_time(1);
}

void set_microgame_manager_calls(MicrogameManagerCalls calls) {
  // Replaces both calls at once; a default-constructed value disconnects the manager again.
  g_manager_calls = calls;
}

bool microgame_manager_exists() {
  return g_manager_calls.exists && g_manager_calls.exists();
}

void run_predicates_init() {
  // These values repeat the initialisers at the top, so a changed start value belongs in both
  // places.
  global::Challenge.reset();
  global::ChallengeTitle = "None";
  global::NightSpeedup = 1;
  global::CustomNightMusic.reset();
  global::MicrogameSpeed = 1;
  global::MicrogameLevel = 0;
  global::MicrogameWin = true;
}

void register_run_predicates() {
  NG_GLOBAL(Challenge);
  NG_GLOBAL(ChallengeTitle);
  NG_GLOBAL(NightSpeedup);
  rt::reflect::add_global("CustomNightMusic", custom_night_music_accessor());
  NG_GLOBAL(MicrogameSpeed);
  NG_GLOBAL(MicrogameLevel);
  NG_GLOBAL(MicrogameWin);
}

}  // namespace game
