// The character gallery's database: one entry per gallery index (the 70 animatronic IDs, the three bonus
// entries "The Fan", "Ebbert Tessaly" and "Marvane Crowle", then one per addon guard folder), each with
// its name, debut, description and developer notes, jumpscare replays, voice lines and portrait. The
// shipped content comes from three tables in extras/data/ (gallery_entries.json, gallery_jumpscares.json,
// gallery_voice_lines.json); build_gallery_database() puts them together with the records of the moment
// and the addon guards' extras information.
#pragma once

#include <string>
#include <vector>

#include "runtime/reflect.h"
#include "runtime/value.h"

namespace game {

// The gallery index of the bonus entries; the addon guard k has gallery index kFirstAddonEntry + k.
namespace gallery {
constexpr int kFan = 70, kEbbert = 71, kMarvane = 72, kFirstAddonEntry = 73;
constexpr int kBonusCount = 3;
}  // namespace gallery

// A replay button: which jumpscare of which sprite set, and where its art comes from.
struct GalleryJumpscare {
  int JumpID = 0;
  int JumpSprite =
      -1;  // sJumpscare, sJumpscarePhantoms, sJumpscareSalvage, sJumpscareEndo or sJumpscare_Grumwald
  int JumpSide = 0;           // -1 the left edge, 0 the centre, 1 the right edge
  int JumpSideVertical = -1;  // -1 from below the screen, 0 the centre height, 1 from above
  bool operator==(const GalleryJumpscare&) const = default;
};

// What a voice button is: it picks its icon, and misc lines and death quips are numbered.
enum class LineType { Selection = 0, Misc = 1, Deathcoin = 2, Deathquip = 3 };

struct GalleryVoiceLine {
  int LineID = -1;  // the clip
  LineType type = LineType::Misc;
  bool operator==(const GalleryVoiceLine&) const = default;
};

struct GalleryEntry {
  std::string Name;
  std::string Debut;              // "Title (YYYY)", or empty for no debut line
  std::vector<std::string> Desc;  // [0] the description, [1] the developer notes
  std::vector<GalleryJumpscare> Jumpscares;
  std::vector<GalleryVoiceLine> VoiceLines;
  int Image = -1;  // the portrait sprite (sNOTHING by default)
};

// The whole database as the records stand now. The addon guards' portraits it loads are appended to
// custom_portraits (one per folder, in folder order); the caller owns and deletes them.
std::vector<GalleryEntry> build_gallery_database(std::vector<int>& custom_portraits);

// The conditions that add to the shipped content.
// Entry 49's two extra lines: the evil route was finished on Lunatic at least once.
bool gallery_lunatic_evil_ending_cleared();

// Reads the three tables (once per process; the extras' registration calls it).
void load_gallery_tables();

}  // namespace game

namespace rt {

// The database as the harness dumps it: sprites and sounds by name, the line type by number.
template <>
struct ValueTraits<game::GalleryEntry> {
  static Value to(const game::GalleryEntry& e);
  static bool from(const Value&, game::GalleryEntry&, std::string& err) {
    err = "the gallery database is read only";
    return false;
  }
};

}  // namespace rt
