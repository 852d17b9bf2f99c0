// The gallery's three content tables and the database built from them.
#include "extras/gallery/gallery_database.h"

#include <algorithm>
#include <regex>
#include <set>

#include "dialogue/addons/import_media.h"
#include "dialogue/subtitles/subtitle_table.h"
#include "foundation/animatronic_ids.h"
#include "foundation/guard_folders.h"
#include "foundation/run_ids.h"
#include "foundation/save_data.h"
#include "foundation/tables.h"
#include "roster/descriptions.h"
#include "runtime/assets.h"
#include "runtime/audio/audio.h"
#include "runtime/gfx/sprite_registry.h"

namespace game {

namespace {

// Turns three JSON tables and the save's records into one flat list whose position is the gallery
// index. Each table is read and checked on first use and kept for the rest of the process; sprite
// and sound names become indexes at that moment, so the assets must be known by then.
// build_gallery_database() tests the unlock conditions anew at each call, which makes its result a
// snapshot that does not follow later unlocks. The ValueTraits code at the end turns the indexes
// back into names for dumping.
constexpr const char* kEntriesPath = "src/extras/data/gallery_entries.json";
constexpr const char* kJumpscaresPath = "src/extras/data/gallery_jumpscares.json";
constexpr const char* kVoicePath = "src/extras/data/gallery_voice_lines.json";

// Stands in wherever a portrait is missing, so that a built entry does not carry a negative sprite
// index.
const rt::SpriteRef sNOTHING{"sNOTHING"};

// What the shipped tables must hold in all.
constexpr int kJumpscareCount = 71;
// Adding or dropping a clip in the voice table means changing the matching total here, or the load
// reports a problem. The miscellaneous total includes both conditional lists, whether or not the
// player has unlocked them.
constexpr int kSelectionLines = 48, kMiscLines = 243, kDeathcoinLines = 48, kDeathquips = 300;

// The order is that of gallery::kFan, kEbbert and kMarvane, because both the check and the build
// index this list with the gallery index less anim::kCount.
const std::vector<std::string> kBonusKeys = {"TheFan", "EbbertTessaly", "MarvaneCrowle"};
const tables::Names kJumpscareArt = {"sJumpscare", "sJumpscarePhantoms", "sJumpscareSalvage",
                                     "sJumpscareEndo", "sJumpscare_Grumwald"};

// One checked row of the entries table. The portrait is already a sprite index here, negative when
// its name was not found.
struct EntryRow {
  std::string name;  // the bonus entries' only
  std::string debut, description, notes;
  int portrait = -1;
  bool revealed = false;  // has a second pair of texts for once the final boss's page is unlocked
  std::string revealed_description, revealed_notes;
};

// One row is one replay button, so an ID may own several rows or none; entry is the ID they belong
// to.
struct JumpscareRow {
  int entry = -1;
  GalleryJumpscare jump;
};

// Clips are sound indexes, with -1 for none. The two after_ lists stay apart from misc because
// their conditions depend on the save, which is tested at build time and not at load time.
struct VoiceRow {
  int selection = -1, deathcoin = -1;
  std::vector<int> misc, quips;
  std::vector<int> after_salvage_page;  // appended to misc once the salvage boss's page is unlocked
  std::vector<int> after_evil_ending;   // inserted at evil_ending_at once the evil route is won on Lunatic
  // Counts places in the whole built line list, not in misc alone.
  int evil_ending_at = 0;
};

// "Title (2014)" passes; " Title (2014)" fails on its leading space and "Title (14)" on its two
// digits. The empty string passes because it stands for no debut line.
bool valid_debut(const std::string& d) {
  static const std::regex form(R"(\S.* \(\d{4}\))");
  return d.empty() || std::regex_match(d, form);
}

const tables::Registry<EntryRow>& entry_table() {
  static const tables::Registry<EntryRow> t = tables::load_shipped<EntryRow>(
      kEntriesPath,
      [](tables::File& file, tables::Registry<EntryRow>& into) -> const std::vector<std::string>& {
        file.expect_rows(anim::kCount + gallery::kBonusCount, "entries");
        into.fill_keyed(file, [](tables::Row& row) {
          EntryRow e;
          const int i = row.index();
          // The row number alone decides which key is right: rows 0 to 69 follow the ID names, and
          // row 71 must be kBonusKeys[1], "EbbertTessaly". From row 73 on the wanted key is empty,
          // which keeps a surplus row from indexing past the bonus keys.
          const std::string want = i < anim::kCount ? anim::kIdNames[i].name
                                   : i < gallery::kFirstAddonEntry
                                       ? kBonusKeys[static_cast<size_t>(i - anim::kCount)]
                                       : "";
          if (row.key() != want) row.problem("key", "this row is the entry of \"" + want + "\"");
          // The ID rows carry no name of their own; build_gallery_database() takes theirs from
          // global::Descriptions.
          if (i >= anim::kCount) e.name = row.text("name");
          e.debut = row.text("debut");
          if (!valid_debut(e.debut)) row.problem("debut", "a debut reads \"Title (YYYY)\" or is empty");
          e.description = row.text("description");
          e.notes = row.text("notes");
          const std::string portrait = row.text("portrait");
          e.portrait = rt::sprite_find(portrait);
          if (e.portrait < 0) row.problem("portrait", "\"" + portrait + "\" is not a sprite");
          // The presence of the revealed description is the switch for the pair: both texts are
          // read together, and the build swaps both or neither.
          if (row.has("revealed_description")) {
            e.revealed = true;
            e.revealed_description = row.text("revealed_description");
            e.revealed_notes = row.text("revealed_notes");
          }
          return e;
        });
        return file.finish();
      });
  return t;
}

const tables::Registry<JumpscareRow>& jumpscare_table() {
  static const tables::Registry<JumpscareRow> t = tables::load_shipped<JumpscareRow>(
      kJumpscaresPath,
      [](tables::File& file, tables::Registry<JumpscareRow>& into) -> const std::vector<std::string>& {
        file.expect_rows(kJumpscareCount, "jumpscares");
        const tables::Names ids = tables::names_of(anim::kIdNames);
        // Here "key" is read like any other field rather than as the row's unique key, since
        // several rows may name the same ID.
        into.fill(file, [&](tables::Row& row) {
          JumpscareRow j;
          j.entry = row.one_of("key", ids, -1);
          const int art = row.one_of("art", kJumpscareArt, 0);
          // The max keeps a negative answer for the art from indexing before the start of the
          // list.
          j.jump.JumpSprite = rt::sprite_find(kJumpscareArt[static_cast<size_t>(std::max(0, art))]);
          j.jump.JumpID = row.integer("jump", 0, anim::kCount - 1);
          j.jump.JumpSide = row.integer("side", -1, 1);
          j.jump.JumpSideVertical = row.integer("vertical", -1, 1, -1);
          return j;
        });
        // The rows of one entry stand together, in button order.
        std::set<int> done;
        // A change of entry starts a group, and done remembers the groups already started. With
        // the entries 4, 4, 7, 4 the second 4 continues its group, 7 opens a new one, and the last
        // 4 cannot be inserted again and is reported.
        int last = -1;
        for (const JumpscareRow& j : into.records()) {
          if (j.entry != last && !done.insert(j.entry).second)
            file.problem("the jumpscares of \"" + std::string(anim::kIdNames[j.entry].name) +
                         "\" are not in one group");
          last = j.entry;
        }
        return file.finish();
      });
  return t;
}

// A clip of the table: a voice clip with a subtitle track (the six phone calls are voice clips too).
int clip(tables::Row& row, const char* field, const std::string& name) {
  // The index is handed back even after a problem was reported, so an unknown name yields a
  // negative value that later code has to skip.
  const int s = rt::audio_get_index(name);
  if (s < 0)
    row.problem(field, "\"" + name + "\" is not a sound");
  else if (!subtitle_row(name))
    row.problem(field, "\"" + name + "\" has no subtitle track");
  return s;
}

// An absent field gives an empty list, and the file's order is kept because it becomes the order
// of the buttons.
std::vector<int> clips(tables::Row& row, const char* field) {
  std::vector<int> out;
  if (!row.has(field)) return out;
  for (const std::string& name : row.texts(field)) out.push_back(clip(row, field, name));
  return out;
}

const tables::Registry<VoiceRow>& voice_table() {
  static const tables::Registry<VoiceRow> t = tables::load_shipped<VoiceRow>(
      kVoicePath,
      [](tables::File& file, tables::Registry<VoiceRow>& into) -> const std::vector<std::string>& {
        into.fill_by_id(file, tables::names_of(anim::kIdNames), true, VoiceRow{}, [](tables::Row& row, int) {
          VoiceRow v;
          if (row.has("selection")) v.selection = clip(row, "selection", row.text("selection"));
          if (row.has("deathcoin")) v.deathcoin = clip(row, "deathcoin", row.text("deathcoin"));
          v.misc = clips(row, "misc");
          v.quips = clips(row, "quips");
          v.after_salvage_page = clips(row, "after_salvage_page");
          v.after_evil_ending = clips(row, "after_lunatic_evil_ending");
          if (!v.after_evil_ending.empty()) {
            // The bound leaves out the salvage lines and the death-coin line, which may be absent
            // from a built list, so the place is within reach in every state of the save. A
            // selection line, 4 misc lines and 6 quips allow 0 to 11.
            const int most = static_cast<int>((v.selection >= 0) + v.misc.size() + v.quips.size());
            v.evil_ending_at = row.integer("after_lunatic_evil_ending_at", 0, most);
          }
          return v;
        });
        // Every clip once in the whole gallery, and the totals the gallery promises.
        std::set<int> seen;
        int selection = 0, misc = 0, deathcoin = 0, quips = 0;
        // Negative indexes mean "no clip" and may repeat freely; for the others a failed insert
        // means the clip was met before, in this row or an earlier one.
        auto once = [&](int s) {
          if (s >= 0 && !seen.insert(s).second)
            file.problem("\"" + rt::audio_get_name(s) + "\" stands twice in the gallery");
        };
        for (const VoiceRow& v : into.records()) {
          once(v.selection);
          once(v.deathcoin);
          for (const auto* list : {&v.misc, &v.quips, &v.after_salvage_page, &v.after_evil_ending})
            for (int s : *list) once(s);
          selection += v.selection >= 0;
          deathcoin += v.deathcoin >= 0;
          misc += static_cast<int>(v.misc.size() + v.after_salvage_page.size() + v.after_evil_ending.size());
          quips += static_cast<int>(v.quips.size());
        }
        // One clip too few reads as "242 miscellaneous lines where the gallery has 243".
        auto total = [&](const char* what, int got, int want) {
          if (got != want)
            file.problem(std::to_string(got) + " " + what + " where the gallery has " + std::to_string(want));
        };
        total("selection lines", selection, kSelectionLines);
        total("miscellaneous lines", misc, kMiscLines);
        total("death-coin lines", deathcoin, kDeathcoinLines);
        total("death quips", quips, kDeathquips);
        return file.finish();
      });
  return t;
}

// An ID outside the saved array counts as locked, so a short or empty array is not read past its
// end.
bool unlocked(int id) {
  return id >= 0 && id < static_cast<int>(global::UnlockedAnimatronics.size()) &&
         global::UnlockedAnimatronics[static_cast<size_t>(id)];
}

// The order built here is the order of the list: selection, misc, salvage lines, quips, death
// coin, then the evil-ending lines put in between. An ID outside the table gets an empty list.
std::vector<GalleryVoiceLine> voice_lines_of(int id) {
  std::vector<GalleryVoiceLine> out;
  if (id < 0 || id >= voice_table().size()) return out;
  const VoiceRow& v = voice_table().at(id);
  auto add = [&](int s, LineType type) {
    if (s >= 0) out.push_back({s, type});
  };
  add(v.selection, LineType::Selection);
  for (int s : v.misc) add(s, LineType::Misc);
  // Added before the quips so that these lines run on directly from the other misc lines.
  if (unlocked(anim::Salvage))
    for (int s : v.after_salvage_page) add(s, LineType::Misc);
  for (int s : v.quips) add(s, LineType::Deathquip);
  add(v.deathcoin, LineType::Deathcoin);
  // Done last because the place counts from the start of the finished list. With the place at 4,
  // two extra lines take places 4 and 5, and the line that stood at 4 moves to 6.
  if (!v.after_evil_ending.empty() && gallery_lunatic_evil_ending_cleared()) {
    std::vector<GalleryVoiceLine> extra;
    for (int s : v.after_evil_ending) extra.push_back({s, LineType::Misc});
    // Clips that were not found are dropped by add(), which can leave the list shorter than the
    // table's bound assumed; inserting past the end would be undefined.
    const size_t at = std::min(out.size(), static_cast<size_t>(v.evil_ending_at));
    out.insert(out.begin() + static_cast<std::ptrdiff_t>(at), extra.begin(), extra.end());
  }
  return out;
}

}  // namespace

// Both dimensions are checked before the count is read, so a record without that difficulty or
// route simply means not cleared.
bool gallery_lunatic_evil_ending_cleared() {
  const auto& e = global::ClearedEndings;
  const auto d = static_cast<size_t>(difficulty::kLunatic), r = static_cast<size_t>(route::kEvil);
  return d < e.size() && r < e[d].size() && e[d][r] > 0;
}

// The three loops must run in this order, since an entry's index is nothing but the moment it was
// pushed.
std::vector<GalleryEntry> build_gallery_database(std::vector<int>& custom_portraits) {
  std::vector<GalleryEntry> db;
  // With a GuardAmount of 6 this reserves 73 + 2 = 75 places. The max matters because a negative
  // difference could not be turned into a sensible size.
  db.reserve(static_cast<size_t>(gallery::kFirstAddonEntry + std::max(0, global::GuardAmount - 4)));
  const int nothing = sNOTHING;
  const auto& entries = entry_table();
  // Every ID's name from the description table, then its own block (a table short of rows, which the
  // asset check reports, leaves the missing-text record).
  for (int id = 0; id < anim::kCount; ++id) {
    GalleryEntry e;
    if (id < static_cast<int>(global::Descriptions.size()))
      e.Name = global::Descriptions[static_cast<size_t>(id)][0];
    // Both texts exist even when the table has no row for this ID, so that [0] and [1] stay valid.
    e.Desc = {"", ""};
    e.Image = nothing;
    if (id < entries.size()) {
      const EntryRow& row = entries.at(id);
      // Needs both a second pair in the row and the unlocked page; a row without the pair keeps
      // its ordinary texts for good.
      const bool revealed = row.revealed && unlocked(anim::PsychoFoeGrumwald);
      e.Debut = row.debut;
      e.Desc = {revealed ? row.revealed_description : row.description,
                revealed ? row.revealed_notes : row.notes};
      e.Image = row.portrait >= 0 ? row.portrait : nothing;
    }
    // The whole table is scanned for each ID, and pushing in table order keeps the button order.
    for (const JumpscareRow& j : jumpscare_table().records())
      if (j.entry == id) e.Jumpscares.push_back(j.jump);
    e.VoiceLines = voice_lines_of(id);
    db.push_back(std::move(e));
  }
  for (int b = anim::kCount; b < gallery::kFirstAddonEntry; ++b) {
    GalleryEntry e;
    if (b < entries.size()) {
      const EntryRow& row = entries.at(b);
      // Filled by position: the two empty braces are Jumpscares and VoiceLines, so changing the
      // field order of GalleryEntry means changing this list and the one for addon guards too.
      e = {row.name, row.debut, {row.description, row.notes},
           {},       {},        row.portrait >= 0 ? row.portrait : nothing};
    } else {
      e = {kBonusKeys[static_cast<size_t>(b - anim::kCount)], "", {"", ""}, {}, {}, nothing};
    }
    db.push_back(std::move(e));
  }
  const std::vector<int> portraits = import_portraits();
  const std::vector<ExtrasInfo> infos = import_extras();
  // Appended rather than assigned, so sprites the caller already holds in the list are not lost
  // before it can delete them.
  custom_portraits.insert(custom_portraits.end(), portraits.begin(), portraits.end());
  // A folder that went away since the grid counted them keeps its place with the missing-file texts.
  for (int k = 0; k < global::GuardAmount - kBuiltInGuardCount; ++k) {
    const auto uk = static_cast<size_t>(k);
    const ExtrasInfo& info = uk < infos.size() ? infos[uk] : substitute_extras();
    db.push_back({info.full_name,
                  "",
                  {info.description, info.dev_notes},
                  {},
                  {},
                  uk < portraits.size() ? portraits[uk] : nothing});
  }
  return db;
}

// The results are dropped on purpose: the first call of each function loads its table, so a faulty
// one is reported here and not when a player opens the gallery.
void load_gallery_tables() {
  entry_table();
  jumpscare_table();
  voice_table();
}

}  // namespace game

namespace rt {

Value ValueTraits<game::GalleryEntry>::to(const game::GalleryEntry& e) {
  // A sprite index that no longer exists, such as a deleted addon portrait, gives an empty name
  // instead of a lookup on a dead index.
  auto sprite = [](int s) { return Value(rt::sprite_exists(s) ? rt::sprite_get_name(s) : std::string()); };
  ValueArray jumps, lines, desc;
  for (const game::GalleryJumpscare& j : e.Jumpscares) {
    ValueStruct s;
    s["JumpID"] = Value(static_cast<double>(j.JumpID));
    s["JumpSprite"] = sprite(j.JumpSprite);
    s["JumpSide"] = Value(static_cast<double>(j.JumpSide));
    s["JumpSideVertical"] = Value(static_cast<double>(j.JumpSideVertical));
    jumps.emplace_back(std::move(s));
  }
  for (const game::GalleryVoiceLine& l : e.VoiceLines) {
    ValueStruct s;
    s["LineID"] = Value(l.LineID >= 0 ? rt::audio_get_name(l.LineID) : std::string());
    s["LineType"] = Value(static_cast<double>(static_cast<int>(l.type)));
    lines.emplace_back(std::move(s));
  }
  for (const std::string& d : e.Desc) desc.emplace_back(d);
  ValueStruct s;
  s["Name"] = Value(e.Name);
  s["Debut"] = Value(e.Debut);
  s["Desc"] = Value(std::move(desc));
  s["Jumpscares"] = Value(std::move(jumps));
  s["VoiceLines"] = Value(std::move(lines));
  s["Image"] = sprite(e.Image);
  return Value(std::move(s));
}

}  // namespace rt
