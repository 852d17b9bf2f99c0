// The selection-line and death-coin-line tables.
#include "dialogue/voice_lines.h"

#include <array>
#include <cctype>
#include <initializer_list>
#include <memory>
#include <string>
#include <utility>

#include "foundation/animatronic_ids.h"
#include "foundation/sound_helpers.h"
#include "roster/animatronic_table.h"
#include "runtime/assets.h"

namespace game {

namespace {

// The speaker's part of a clip's name: the object's name without its leading "o", or for an ID without
// an object of its own the table name without blanks and marks.
std::string speaker(int id) {
  const AnimatronicRow* row = animatronic_row(id);
  if (row && row->object) return std::string(row->object + 1);
  std::string out;
  for (char c : animatronic_table_name(id))
    if (std::isalnum(static_cast<unsigned char>(c))) out += c;
  return out;
}

// One clip a slot. The references point into the names kept here, so a table stays where it is made.
class Table {
 public:
  Table(const char* line, int last_own_id, std::initializer_list<std::pair<int, std::string>> others) {
    for (int id = 0; id < anim::kCount; ++id)
      names_[static_cast<size_t>(id)] = id <= last_own_id ? "voc_" + speaker(id) + "_" + line : "sfxNOTHING";
    for (const auto& [id, clip] : others) names_[static_cast<size_t>(id)] = clip;
    // A reference is made once: the start-up check keeps the address of each.
    for (size_t k = 0; k < names_.size(); ++k) refs_[k] = std::make_unique<rt::SoundRef>(names_[k].c_str());
  }
  Table(const Table&) = delete;
  Table& operator=(const Table&) = delete;

  rt::SoundId at(int id) const {
    static const rt::SoundRef silent{"sfxNOTHING"};
    if (id < 0 || id >= anim::kCount) return silent;
    return *refs_[static_cast<size_t>(id)];
  }

 private:
  std::array<std::string, anim::kCount> names_;
  std::array<std::unique_ptr<rt::SoundRef>, anim::kCount> refs_;
};

// Made with the program, so that the start-up check of asset names sees every clip, and kept to its end.
const Table& kSelectionLines = *new Table(
    "Selection", anim::Quillon, {{anim::VeridezAvovo, "voc_" + speaker(anim::VeridezAvovo) + "_Selection"}});
const Table& kDeathcoinLines = *new Table(
    "Deathcoin", anim::JollockVimsy,
    {{anim::Salvage, "voc_Salvage_Beartrapped"}, {anim::PsychoFoeGrumwald, "sfxGrumwaldGrowl_Pain"}});

}  // namespace

rt::SoundId get_selection_voiceline(int id) {
  return kSelectionLines.at(id);
}

rt::SoundId get_deathcoin_voiceline(int id) {
  return kDeathcoinLines.at(id);
}

rt::SoundId play_deathcoin_voiceline(int id) {
  return reverb_sound(get_deathcoin_voiceline(id), 0, 0, false, 1);
}

}  // namespace game
