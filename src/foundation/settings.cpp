// Settings defaults, ranges, labels and apply_settings.
#include "foundation/settings.h"

#include "runtime/audio/audio.h"

#include <algorithm>
#include <limits>

#include "foundation/tables.h"
#include "runtime/platform.h"

namespace global {
game::SettingsRecord Settings;
}

namespace game {

namespace {

constexpr const char* kOptionsPath = "src/foundation/data/setting_options.json";

// The option rows by page, from the data file. A page holds as many rows as the settings record has
// entries there (the enums above name them); a page with another number of rows is a problem of the file.
const std::vector<std::vector<SettingOption>>& all_options() {
  // The data file is read and checked once, on the first call; later calls return the same lists,
  // so a reference handed out by setting_options stays good for the whole run.
  static const std::vector<std::vector<SettingOption>> pages = [] {
    std::vector<std::vector<SettingOption>> p(settings_page::kCount);
    const tables::Names page_names = {"keys", "graphics", "audio", "gameplay"};
    const tables::Registry<std::pair<int, SettingOption>> rows =
        tables::load_keyed<std::pair<int, SettingOption>>(kOptionsPath, [&](tables::Row& row) {
          int page = row.one_of("page", page_names, -1);
          if (page == settings_page::kKeys)
            row.problem("page", "the key page's labels are the action slots'");
          SettingOption o{row.key(), row.texts("choices")};
          if (o.choices.empty()) row.problem("choices", "at least one choice");
          // A row with a problem gets page -1, and the loop below takes only pages above kKeys, so
          // a faulty row never reaches the menu or an index into p.
          return std::make_pair(row.ok() ? page : -1, o);
        });
    for (int i = 0; i < rows.size(); ++i)
      if (rows.at(i).first > settings_page::kKeys)
        p[static_cast<size_t>(rows.at(i).first)].push_back(rows.at(i).second);
    // Enumerators count from 0, so the last one plus 1 is the page's entry count: kSubtitles is 6,
    // so the audio page needs 7 rows. A new setting placed last must replace the name used here.
    const size_t expected[settings_page::kCount] = {0, kWindowMode + 1, kSubtitles + 1, kGameTimer + 1};
    for (int page = 1; page < settings_page::kCount; ++page)
      if (p[static_cast<size_t>(page)].size() != expected[page])
        tables::report({std::string(kOptionsPath) + ": page \"" + page_names[static_cast<size_t>(page)] +
                        "\" has " + std::to_string(p[static_cast<size_t>(page)].size()) +
                        " rows, the record " + std::to_string(expected[page])});
    return p;
  }();
  return pages;
}

constexpr int kLowestKey = -1, kHighestKey = 255;

// All gains read 0 until send_group_gains first runs.
GroupGains g_applied{};

// Where the gains reach the audio groups, all at once. The last gains sent are kept for tests.
void send_group_gains(const GroupGains& gains) {
  g_applied = gains;
  for (int g = 0; g < kAudioGroupCount; ++g) rt::audio_group_set_gain(g, gains[static_cast<size_t>(g)], 0);
}

}  // namespace

// The shared empty list lets a page out of range still return a valid reference. The key page is
// empty too, since no row is ever stored for it.
const std::vector<SettingOption>& setting_options(int page) {
  static const std::vector<SettingOption> none;
  if (page < 0 || page >= settings_page::kCount) return none;
  return all_options()[static_cast<size_t>(page)];
}

const SettingsRecord& default_settings_record() {
  // Pages stand in settings_page order and values in the order of their enums, so {0, 4, 1, 0}
  // gives kMouseSensitivity choice 4 and kViewBobbing choice 1.
  static const SettingsRecord d = {
      {32, 27, 87, 65, 83, 68, 83, 87, 65, 68, 90, 88, 49,
       50, 51, 52, 53, 54, 55, 56, 81, 87, 69, 82, 32, 16},
      {0, 0},
      {10, 10, 10, 10, 0, 0, 0},
      {0, 4, 1, 0},
  };
  return d;
}

std::pair<int, int> setting_range(int page, int entry) {
  if (page == settings_page::kKeys) return {kLowestKey, kHighestKey};
  const auto& opts = setting_options(page);
  // An entry without an option row gets the whole int range, so clamping leaves its value as it
  // was.
  if (entry < 0 || entry >= static_cast<int>(opts.size()))
    return {std::numeric_limits<int>::min(), std::numeric_limits<int>::max()};
  // Rows without choices were dropped on loading, so the upper end is at least 0 and std::clamp
  // gets a valid range. Eleven choices give 0 to 10.
  return {0, static_cast<int>(opts[static_cast<size_t>(entry)].choices.size()) - 1};
}

void clamp_settings(SettingsRecord& s) {
  for (size_t page = 0; page < s.size() && page < settings_page::kCount; ++page) {
    for (size_t e = 0; e < s[page].size(); ++e) {
      auto [lo, hi] = setting_range(static_cast<int>(page), static_cast<int>(e));
      s[page][e] = std::clamp(s[page][e], lo, hi);
    }
  }
}

namespace {
const int* entry_of(const SettingsRecord& s, int page, int entry) {
  if (page < 0 || entry < 0 || static_cast<size_t>(page) >= s.size()) return nullptr;
  const auto& p = s[static_cast<size_t>(page)];
  return static_cast<size_t>(entry) < p.size() ? &p[static_cast<size_t>(entry)] : nullptr;
}

// An entry of a record, its default when the record lacks it, always inside its range.
int entry_value(const SettingsRecord& s, int page, int entry) {
  const int* v = entry_of(s, page, entry);
  // A record with too few entries falls back one entry at a time: an audio page of three values
  // still gives kVoiceVolume its default of 10. An entry unknown to both records reads as 0.
  if (!v) v = entry_of(default_settings_record(), page, entry);
  if (!v) return 0;
  auto [lo, hi] = setting_range(page, entry);
  return std::clamp(*v, lo, hi);
}
}  // namespace

int setting(int page, int entry) {
  return entry_value(global::Settings, page, entry);
}

void default_settings() {
  global::Settings = default_settings_record();
}

GroupGains audio_group_gains(const SettingsRecord& s) {
  auto get = [&](int entry) { return entry_value(s, settings_page::kAudio, entry); };
  const double master = get(kMasterVolume), sfx = get(kSfxVolume), music = get(kMusicVolume),
               voice = get(kVoiceVolume);
  // Two volumes of 10 multiply to 100, so dividing by 100 makes full volume 1; master 8 with
  // effects 5 gives 0.4. The operands are doubles, so the fraction is kept.
  const double effects = master * sfx / 100, tune = master * music / 100, speech = master * voice / 100;
  GroupGains g{};
  g[agEffects] = g[agScreams] = effects;
  g[agMusic] = tune;
  g[agDeathQuips] = g[agEssentialLines] = g[agOtherLinesA] = g[agOtherLinesB] = speech;
  // The filter must come after the speech gain is assigned, because it overwrites it with 0.
  // Choice 2 leaves only agEssentialLines audible among the voice groups, choice 3 only
  // agDeathQuips, and choice 0 leaves all four.
  switch (get(kVoiceLines)) {
    case 1:
      g[agDeathQuips] = 0;
      break;
    case 2:
      g[agDeathQuips] = g[agOtherLinesA] = g[agOtherLinesB] = 0;
      break;
    case 3:
      g[agEssentialLines] = g[agOtherLinesA] = g[agOtherLinesB] = 0;
      break;
    case 4:
      g[agDeathQuips] = g[agEssentialLines] = g[agOtherLinesA] = g[agOtherLinesB] = 0;
      break;
    default:
      break;
  }
  return g;
}

const GroupGains& applied_group_gains() {
  return g_applied;
}

void set_audio_volumes() {
  send_group_gains(audio_group_gains(global::Settings));
}

void apply_settings(bool resize) {
  if (resize) {
    // The stored index starts at 0, so 1 is added: index 0 gives 640 by 360, index 2 gives 1920 by
    // 1080.
    int scale = setting(settings_page::kGraphics, kWindowSize) + 1;
    rt::platform::window_set_size(640 * scale, 360 * scale);
    rt::platform::window_set_fullscreen(setting(settings_page::kGraphics, kWindowMode) == 1);
  }
  set_audio_volumes();
  rt::platform::set_mouse_confine(setting(settings_page::kGameplay, kLockMouse) == 1);
}

}  // namespace game
