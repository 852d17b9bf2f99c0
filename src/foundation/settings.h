// The settings record: key bindings, graphics, audio and gameplay options, their defaults and ranges,
// the option labels the options menu shows, and putting the settings into effect.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "foundation/audio_groups.h"

namespace game {

// global::Settings[page][entry]: every entry is an index into its option's list of choices (key codes
// for the bindings).
using SettingsRecord = std::vector<std::vector<int>>;

namespace settings_page {
constexpr int kKeys = 0, kGraphics = 1, kAudio = 2, kGameplay = 3, kCount = 4;
}
enum GraphicsSetting { kWindowSize, kWindowMode };
enum AudioSetting {
  kMasterVolume,
  kSfxVolume,
  kMusicVolume,
  kVoiceVolume,
  kJumpscareScreams,
  kVoiceLines,
  kSubtitles
};
enum GameplaySetting { kLockMouse, kMouseSensitivity, kViewBobbing, kGameTimer };

// One option of the graphics, audio or gameplay page: the menu's label and the text of each choice;
// the stored value is the index of the choice.
struct SettingOption {
  std::string label;
  std::vector<std::string> choices;
};
// The options of a page (graphics, audio, gameplay) in stored order; the key page has none here
// (its labels belong to the action slots).
const std::vector<SettingOption>& setting_options(int page);

// The default record (fresh copies are made from it).
const SettingsRecord& default_settings_record();
// The lowest and highest value an entry may hold (key codes: -1 "No Key" to 255).
std::pair<int, int> setting_range(int page, int entry);
// Puts every known entry into its option's range. Pages and entries beyond the known ones are kept.
void clamp_settings(SettingsRecord& s);
// An entry of global::Settings inside its range, or its default when the record lacks it.
int setting(int page, int entry);

// Sets the four arrays to fresh copies of their defaults.
void default_settings();
// Puts the settings into effect: window size and mode only with resize, the audio group gains, the
// mouse lock.
void apply_settings(bool resize = false);
// Sets the gains of the seven audio groups from the audio page (undoes any gain change made by objects).
void set_audio_volumes();

// A gain for each audio group, by its id.
using GroupGains = std::array<double, kAudioGroupCount>;
// The gain of each audio group for a settings record: the volumes as fractions, then the voice-line
// filter's muted groups at 0.
GroupGains audio_group_gains(const SettingsRecord& s);
// The gains set_audio_volumes last handed to the audio groups.
const GroupGains& applied_group_gains();

}  // namespace game

namespace global {
extern game::SettingsRecord Settings;
}
