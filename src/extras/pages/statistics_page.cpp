// The statistics page: its rows built from the records, the completion total, and its frame.
#include "extras/pages/statistics_page.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "extras/hub/extras_ui.h"
#include "foundation/animatronic_ids.h"
#include "foundation/compositing.h"
#include "foundation/fonts.h"
#include "foundation/input_slots.h"
#include "foundation/minigame_ids.h"
#include "foundation/save_data.h"
#include "foundation/tables.h"
#include "foundation/trophies.h"
#include "foundation/trophy_ids.h"
#include "foundation/ui_functions.h"
#include "minigames/minigame_table.h"
#include "office/monitor/games_page.h"
#include "office/night/office_actions.h"
#include "roster/descriptions.h"
#include "run/upgrade_ids.h"
#include "run/upgrades.h"
#include "runtime/assets.h"
#include "runtime/audio/audio.h"
#include "runtime/gfx/draw.h"
#include "runtime/gfx/surface.h"
#include "runtime/gfx/text.h"
#include "runtime/math.h"
#include "runtime/log.h"
#include "runtime/world.h"

namespace game {

namespace {

// Turns the saved records into rows of text or bars and shows them in a scrolling window with a
// tab for each page. get_stats rebuilds StatsArray through build_stats when a tab is clicked, and
// raises a build number that tells draw_content its cached rows are out of date. Content goes
// through two surfaces: the rows on a transparent one, then a composite of the screen behind, a
// white cover and those rows. on_draw places that composite in the window, reads the scroll bar,
// the tabs and back, and slides the window in from above and out below.
constexpr const char* kLabelTable = "src/extras/data/statistics_labels.json";
constexpr const char* kGeneralTable = "src/extras/data/statistics_general.json";

const rt::SpriteRef sMysteryTile{"sMysteryTile"};
const rt::SpriteRef sFanIcon{"sFanIcon"};
const rt::SpriteRef sCustomNightFaces{"sCustomNightFaces"};
const rt::SpriteRef sMinigameCarts{"sMinigameCarts"};
const rt::SpriteRef sShopItemSalvageIcons{"sShopItemSalvageIcons"};
const rt::SoundRef sfxBump{"sfxBump"};
const rt::SoundRef sfxClick{"sfxClick"};

// visible_part recognises a separator by comparing a label with this exact string, so rows must
// use this constant and not hyphens of their own.
const std::string kSeparator(202, '-');
constexpr const char* kNoHolder = "---";
constexpr const char* kHidden = "???";
constexpr const char* kOverheat = "Overheat";
constexpr const char* kLockedHiScore = "Hi-Score: ???";

// The overheat row's ID on the Deaths page: after every ID that can kill.
constexpr int kOverheatRow = anim::ZeduzAdis;
// The hand-puppet side of the bear is counted in its own slot and shown with the bear.
constexpr int kBearSide = anim::JollockTobbin, kPuppetSide = anim::Pippit;
// The last ID that can have a death row.
constexpr int kLastDeathRow = anim::PsychoFoeGrumwald;
// The salvage counters, and the IDs every run starts with salvaged (no salvage row).
constexpr int kSalvageCount = 47;
// These IDs are left out of the salvages page but still count toward the animatronics found, which
// is measured against all of kSalvageCount.
constexpr int kStartingSalvages[] = {anim::Tobbin, anim::Zibbet, anim::Vimsy, anim::Skarvo, anim::Dazuvodezo,
                                     anim::BB};
// The guard who plays each difficulty.
constexpr int kFirstGuard = anim::JorvelPennock;
// The five ending trophies, the regular trophies and the custom night's challenges.
constexpr Trophy kEndingTrophies[] = {Trophy::GoodEnding, Trophy::EvilEnding, Trophy::MoneyEnding,
                                      Trophy::SlackerEnding, Trophy::UltimateEnding};
// The enum position of HundredPercent serves as the count, so this relies on the regular trophies
// standing before it. Moving it changes both the trophy share and the total that grants it.
constexpr int kRegularTrophies = static_cast<int>(Trophy::HundredPercent);
constexpr int kChallenges = 20;
constexpr int kDifficulties = 4, kRoutes = 5;

// The content surface and its place in the window, and the rows' heights.
constexpr int kSurfW = 612, kSurfH = 324;
constexpr double kContentX = 6, kContentY = 30, kTextRow = 14, kTallRow = 48, kShortRow = 32;
constexpr double kValueRight = 606, kEndingsColumn = 80;
constexpr double kCover = 0.9;
constexpr double kTabX = 30, kTabW = 101, kScrollStep = 14;
// The window closes a fifth of the remaining way per frame and so nears 360 without a clean
// arrival. From fully open, the gap falls to 0.5 or less, which is offset 359.5, after 30 frames.
constexpr double kSlide = 5, kGoneAt = 359.5, kScreenH = 360;

// ---- the tables ----

struct Labels {
  std::vector<std::string> tabs, routes, difficulties;
};

// The table is read on the first call and kept, so the reference stays valid for the rest of the
// program.
const Labels& labels() {
  static const Labels l = [] {
    Labels out;
    const auto names = tables::load_keyed<std::vector<std::string>>(
        kLabelTable, [](tables::Row& row) { return row.texts("names"); });
    // Resizing cuts a long list and pads a short or absent one with empty names. The callers index
    // by tab and difficulty without a check of their own and depend on these fixed lengths.
    const auto take = [&](const char* key, std::vector<std::string>& into, size_t count) {
      const auto* found = names.find(key);
      if (found) into = *found;
      into.resize(count);
    };
    take("Tabs", out.tabs, kStatsPageCount);
    take("Routes", out.routes, kRoutes);
    take("Difficulties", out.difficulties, kDifficulties);
    return out;
  }();
  return l;
}

// The order must match kValueNames below, since the position found there is cast to this type. A
// new value needs an entry at the same place in both, and a case in general_page.
enum class GeneralValue {
  Playtime,
  FirstOpened,
  Deaths,
  Playthroughs,
  Separator,
  Deadliest,
  FavouriteAnimatronic,
  FavouriteMinigame,
  FavouriteUpgrade,
  FavouriteGuard,
  FastestRun,
  BestEarnings,
  HiScores,
  EndingsSeen,
  AnimatronicsFound,
  MinigamesUnlocked,
  GalleryUnlocked,
  TrophiesCollected,
  ChallengesBeaten,
  Total
};
const tables::Names kValueNames = {"playtime",          "first_opened",       "deaths",
                                   "playthroughs",      "separator",          "deadliest",
                                   "favourite_animatronic", "favourite_minigame", "favourite_upgrade",
                                   "favourite_guard",   "fastest_run",        "best_earnings",
                                   "hi_scores",         "endings_seen",       "animatronics_found",
                                   "minigames_unlocked", "gallery_unlocked",  "trophies_collected",
                                   "challenges_beaten", "total"};

struct GeneralRow {
  std::string label;
  GeneralValue value = GeneralValue::Separator;
};

// The first row of the table has to be the playtime: draw_content and draw_general put the running
// playtime into the value of row 0 whatever its label says.
const std::vector<GeneralRow>& general_rows() {
  static const tables::Registry<GeneralRow> rows =
      tables::load_rows<GeneralRow>(kGeneralTable, [](tables::Row& row) {
        GeneralRow r;
        // The 4 is the position of "separator" in kValueNames and must move with it. A negative
        // result is raised to 0 so that the cast stays inside the enum.
        r.value = static_cast<GeneralValue>(std::max(0, row.one_of("value", kValueNames, 4)));
        // A separator is a line of hyphens: it has no label.
        if (r.value != GeneralValue::Separator) r.label = row.text("label");
        return r;
      });
  return rows.records();
}

// ---- reading the records safely (a short list reads as zeros) ----

template <class T>
double at(const std::vector<T>& v, int i) {
  return i >= 0 && i < static_cast<int>(v.size()) ? static_cast<double>(v[static_cast<size_t>(i)]) : 0;
}

// The outer list is checked here and the inner one by at, so a save with fewer difficulties or
// routes gives 0.
double ending_count(int difficulty, int route) {
  if (difficulty < 0 || difficulty >= static_cast<int>(global::ClearedEndings.size())) return 0;
  return at(global::ClearedEndings[static_cast<size_t>(difficulty)], route);
}

double difficulty_runs(int difficulty) {
  double sum = 0;
  for (int r = 0; r < kRoutes; ++r) sum += ending_count(difficulty, r);
  return sum;
}

// Going through at turns a flag into 1 or 0, and makes an index beyond the list read as locked.
bool unlocked(const std::vector<bool>& flags, int i) {
  return at(flags, i) != 0;
}

double flags_in(const std::vector<bool>& flags, int count) {
  return count_up(flags, true, count);
}

// The format rounds to the nearest whole number, so 99.6 would become 100. Callers that must not
// round up apply floor first.
std::string whole(double n) {
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.0f", n);
  return buf;
}

// "1 Death", "2 Deaths": the singular only for exactly one.
std::string counted(double n, const std::string& one) {
  return whole(n) + " " + one + (n == 1 ? "" : "s");
}

std::string name_of(int id) {
  if (id < 0 || id >= static_cast<int>(global::Descriptions.size())) return "";
  return global::Descriptions[static_cast<size_t>(id)][0];
}

std::string minigame_name(int game) {
  return game >= 0 && game < kMinigameCount ? arcade_games()[static_cast<size_t>(game)].text : "";
}

std::string hi_score_text(int game) {
  const double score = at(global::HiScoresOverall, game);
  if (game >= 0 && game < kMinigameCount && arcade_games()[static_cast<size_t>(game)].timed)
    return format_as_timer(score, true);
  return format_score(game, score);
}

// The entry with the largest count, or -1 when two or more share it (every count 0 included).
int record_holder(const std::vector<double>& counts) {
  if (counts.empty()) return -1;
  size_t holder = 0;
  bool tie = false;
  for (size_t i = 1; i < counts.size(); ++i) {
    // A new maximum clears an earlier tie. For 3, 5, 5, 7 the two fives set it and the 7 clears
    // it, giving index 3; for 3, 5, 5 it stays set and the result is -1. A list of one entry has a
    // holder even when its count is 0.
    if (counts[i] > counts[holder]) {
      holder = i;
      tie = false;
    } else if (counts[i] == counts[holder]) {
      tie = true;
    }
  }
  return tie ? -1 : static_cast<int>(holder);
}

// The death counters by ID as the pages count them: the puppet side's slot added to the bear's, and no
// entry of its own.
double merged_deaths(int id) {
  // With 3 deaths in the bear's slot and 2 in the puppet's, the bear's ID gives 5. The puppet's
  // own ID still gives 2, so a caller adding up or comparing IDs has to leave it out.
  return at(global::DeathRecord, id) + (id == kBearSide ? at(global::DeathRecord, kPuppetSide) : 0);
}

std::string deadliest() {
  // The IDs are kept beside the counts because the skipped puppet slot shifts what follows: after
  // it, an entry's position is one less than its ID.
  std::vector<int> ids;
  std::vector<double> counts;
  for (int id = 0; id < static_cast<int>(global::DeathRecord.size()); ++id) {
    if (id == kPuppetSide) continue;
    ids.push_back(id);
    counts.push_back(merged_deaths(id));
  }
  const int h = record_holder(counts);
  if (h < 0) return kNoHolder;
  const int id = ids[static_cast<size_t>(h)];
  const double n = counts[static_cast<size_t>(h)];
  // The overheat counter sits in the same record as the killers, so its slot can win; it then gets
  // its fixed label in place of a name from the descriptions.
  return (id == anim::kHeatDeathRecord ? std::string(kOverheat) : name_of(id)) + " - " + counted(n, "Death");
}

std::vector<double> as_counts(const std::vector<int>& v) {
  return std::vector<double>(v.begin(), v.end());
}

std::string favourite_animatronic() {
  std::vector<double> counts = as_counts(global::SalvageRecord);
  // A short record is filled with zeros, and entries from 47 on are cut off so they can neither
  // win nor cause a tie.
  counts.resize(kSalvageCount, 0);
  const int h = record_holder(counts);
  if (h < 0) return kNoHolder;
  return name_of(h) + " - Salvaged " + counted(counts[static_cast<size_t>(h)], "Time");
}

std::string favourite_minigame() {
  const std::vector<double> counts = as_counts(global::TokensPerMinigame);
  const int h = record_holder(counts);
  // Only the eleven games ever earn tokens; a holder past them (a damaged file) has no name to show.
  if (h < 0 || h >= kMinigameCount) return kNoHolder;
  return minigame_name(h) + " - " + counted(counts[static_cast<size_t>(h)], "Token") + " Earned";
}

std::string favourite_upgrade() {
  const std::vector<double> counts = as_counts(global::UpgradeRecord);
  const int h = record_holder(counts);
  // The range test comes before get_upgrades is asked for the name, so an entry beyond the known
  // upgrades gives the dashes.
  if (h < 0 || h >= kUpgradeCount) return kNoHolder;
  return get_upgrades(h).Name + " - Purchased " + counted(counts[static_cast<size_t>(h)], "Time");
}

std::string favourite_guard() {
  std::vector<double> counts;
  for (int d = 0; d < kDifficulties; ++d) counts.push_back(difficulty_runs(d));
  const int h = record_holder(counts);
  if (h < 0) return kNoHolder;
  const double n = counts[static_cast<size_t>(h)];
  // The winning difficulty is added to the first guard's ID, which needs the guards' IDs to be
  // consecutive and in the order of the difficulties.
  return name_of(kFirstGuard + h) + " - " + whole(n) + (n == 1 ? " Run" : " Runs") + " Completed";
}

std::string dollars(double money) {
  char buf[64];
  std::snprintf(buf, sizeof buf, "$%.2f", money);
  return buf;
}

// These counts feed both the lines of the general page and total_completion, so the shown shares
// and the percentage come from the same rules.
struct Counts {
  double endings = 0, endings_of = 4, animatronics = 0, gallery = 0, minigames = 0, trophies = 0,
         challenges = 0;
};

Counts completion_counts() {
  Counts c;
  for (Trophy t : kEndingTrophies) c.endings += unlocked(global::UnlockedTrophies, static_cast<int>(t));
  // The fifth ending enters the count once four are seen.
  c.endings_of = c.endings < 4 ? 4 : 5;
  // This and the gallery count read the same unlock list with different limits, so one unlocked
  // animatronic can raise both shares of the total.
  c.animatronics = flags_in(global::UnlockedAnimatronics, kSalvageCount);
  c.gallery = flags_in(global::UnlockedAnimatronics, anim::kCount);
  c.minigames = flags_in(global::UnlockedMinigames, kMinigameCount);
  c.trophies = flags_in(global::UnlockedTrophies, kRegularTrophies);
  c.challenges = count_up(global::ClearedChallenges, true, kChallenges);
  return c;
}

StatsRow cells_row(StatsPage page, std::vector<std::string> cells) {
  StatsRow r;
  r.Page = page;
  // The flags are sized before the cells are moved away, since the moved-from vector's size can no
  // longer be relied on. Cells and Numbers must keep equal lengths.
  r.Numbers.assign(cells.size(), false);
  r.Cells = std::move(cells);
  return r;
}

// Building this page can also award a trophy, so it is not a pure read of the records.
StatsBuild general_page() {
  const Counts c = completion_counts();
  const double total = total_completion();
  StatsBuild b;
  const auto add = [&](const std::string& label, const std::string& value) {
    b.rows.push_back(cells_row(StatsPage::General, {label, value}));
  };
  for (const GeneralRow& row : general_rows()) {
    switch (row.value) {
      case GeneralValue::Playtime: add(row.label, format_as_timer(global::Playtime)); break;
      case GeneralValue::FirstOpened: add(row.label, global::GameFirstOpened); break;
      case GeneralValue::Deaths: add(row.label, whole(count_up(global::DeathRecord))); break;
      case GeneralValue::Playthroughs: {
        double sum = 0;
        for (int d = 0; d < kDifficulties; ++d) sum += difficulty_runs(d);
        add(row.label, whole(sum));
        break;
      }
      // The blank second cell is needed: draw_general skips a row with fewer than two cells, and
      // the line would not be drawn.
      case GeneralValue::Separator: add(kSeparator, " "); break;
      case GeneralValue::Deadliest: add(row.label, deadliest()); break;
      case GeneralValue::FavouriteAnimatronic: add(row.label, favourite_animatronic()); break;
      case GeneralValue::FavouriteMinigame: add(row.label, favourite_minigame()); break;
      case GeneralValue::FavouriteUpgrade: add(row.label, favourite_upgrade()); break;
      case GeneralValue::FavouriteGuard: add(row.label, favourite_guard()); break;
      case GeneralValue::FastestRun: add(row.label, format_as_timer(global::RunSpeedBest)); break;
      case GeneralValue::BestEarnings: add(row.label, dollars(global::RunEarningsBest)); break;
      // One table row grows into a line for each game here, so the page has more rows than the
      // table. A locked game loses its label as well as its score, which keeps its name hidden.
      case GeneralValue::HiScores:
        for (int g = 0; g < kMinigameCount; ++g) {
          if (unlocked(global::UnlockedMinigames, g))
            add(row.label + minigame_name(g), hi_score_text(g));
          else
            add(kLockedHiScore, kNoHolder);
        }
        break;
      case GeneralValue::EndingsSeen: add(row.label, completion(c.endings, c.endings_of)); break;
      case GeneralValue::AnimatronicsFound: add(row.label, completion(c.animatronics, kSalvageCount)); break;
      case GeneralValue::MinigamesUnlocked: add(row.label, completion(c.minigames, kMinigameCount)); break;
      case GeneralValue::GalleryUnlocked: add(row.label, completion(c.gallery, anim::kCount)); break;
      case GeneralValue::TrophiesCollected: add(row.label, completion(c.trophies, kRegularTrophies)); break;
      case GeneralValue::ChallengesBeaten: add(row.label, completion(c.challenges, kChallenges)); break;
      // The total is floored so that 99.9 shows as 99%, in step with the trophy test below.
      case GeneralValue::Total: add(row.label, whole(std::floor(total)) + "%"); break;
    }
  }
  // The height is that of the whole content, not of the visible part. Thirty rows give 30 * 14 + 8
  // = 428, which is 104 more than the 324 pixel surface and so needs scrolling.
  b.text_height = static_cast<double>(b.rows.size()) * kTextRow + 8;
  // The trophy is granted when this page is built, which happens on opening the statistics or
  // clicking the first tab, not at the moment the last goal is met.
  if (std::floor(total) >= 100) get_trophy(Trophy::HundredPercent);
  return b;
}

StatsRow bar_row(StatsPage page, int id, double count, bool hide, std::string name = "") {
  StatsRow r;
  r.Page = page;
  r.CharID = id;
  r.Count = count;
  r.Hide = hide;
  r.Name = std::move(name);
  return r;
}

// Shown rows first, then the larger count, then the lower ID.
void sort_bars(StatsBuild& b, double row_height) {
  // For example, counts of 5 for ID 9, 5 for ID 2, a shown 0 and a hidden 0 come out as ID 2, ID
  // 9, the shown 0 and the hidden 0.
  std::stable_sort(b.rows.begin(), b.rows.end(), [](const StatsRow& a, const StatsRow& c) {
    if (a.Hide != c.Hide) return !a.Hide;
    if (a.Count != c.Count) return a.Count > c.Count;
    return a.CharID < c.CharID;
  });
  // Starting at 1 keeps the divisor of the bar widths above 0 when no row has a count yet.
  b.max_value = 1;
  for (const StatsRow& r : b.rows) b.max_value = std::max(b.max_value, r.Count);
  b.text_height = static_cast<double>(b.rows.size()) * row_height;
}

StatsBuild deaths_page() {
  StatsBuild b;
  for (int id = 0; id <= kLastDeathRow; ++id) {
    // The overheat slot is kept whatever is_nonlethal says about its number, because it counts a
    // cause of death and not a character.
    if (id != anim::kHeatDeathRecord && is_nonlethal(id)) continue;
    const double n = merged_deaths(id);
    // The overheat row swaps its slot number for kOverheatRow, which drawing and the tie order
    // then use, while its unlock flag is still looked up under the slot number. A row is hidden
    // only with no deaths and no unlock, so one death is enough to reveal a name.
    b.rows.push_back(bar_row(StatsPage::Deaths, id == anim::kHeatDeathRecord ? kOverheatRow : id, n,
                             n == 0 && !unlocked(global::UnlockedAnimatronics, id)));
  }
  sort_bars(b, kTallRow);
  return b;
}

StatsBuild salvages_page() {
  StatsBuild b;
  for (int id = 0; id < kSalvageCount; ++id) {
    if (std::find(std::begin(kStartingSalvages), std::end(kStartingSalvages), id) != std::end(kStartingSalvages))
      continue;
    const double n = at(global::SalvageRecord, id);
    // A salvage on record reveals the row even when the unlock flag is not set.
    b.rows.push_back(bar_row(StatsPage::Salvages, id, n, n == 0 && !unlocked(global::UnlockedAnimatronics, id)));
  }
  sort_bars(b, kTallRow);
  return b;
}

StatsBuild minigames_page() {
  StatsBuild b;
  for (int g = 0; g < kMinigameCount; ++g) {
    const double n = at(global::TokensPerMinigame, g);
    b.rows.push_back(bar_row(StatsPage::Minigames, g, n, n == 0 && !unlocked(global::UnlockedMinigames, g),
                             minigame_name(g)));
  }
  sort_bars(b, kShortRow);
  return b;
}

StatsBuild upgrades_page() {
  StatsBuild b;
  const std::vector<UpgradeRecord> upgrades = get_upgrades();
  for (int u = 0; u < kUpgradeCount; ++u) {
    const double n = at(global::UpgradeRecord, u);
    const std::string name = u < static_cast<int>(upgrades.size()) ? upgrades[static_cast<size_t>(u)].Name : "";
    // Upgrades have no unlock flag here, so a count of 0 alone hides the row.
    b.rows.push_back(bar_row(StatsPage::Upgrades, u, n, n == 0, name));
  }
  sort_bars(b, kShortRow);
  return b;
}

StatsBuild endings_page() {
  const Labels& l = labels();
  StatsBuild b;
  // The empty first cell stands over the difficulty names. With five routes and the total this
  // makes seven cells, and draw_endings relies on the total having index 6.
  std::vector<std::string> header = {""};
  for (const std::string& r : l.routes) header.push_back(r);
  header.push_back("Total");
  b.rows.push_back(cells_row(StatsPage::Endings, header));
  b.rows.push_back(cells_row(StatsPage::Endings, {kSeparator}));
  // The extra slot adds up the difficulties' own totals, so it lines up with the sixth number of
  // each row.
  std::vector<double> totals(kRoutes + 1, 0);
  const auto number_row = [](const std::string& name, const std::vector<double>& numbers) {
    StatsRow r = cells_row(StatsPage::Endings, {name});
    for (double n : numbers) {
      r.Cells.push_back(whole(n));
      // The flag is pushed together with its cell, so the two lists stay in step. It marks text
      // that endings_columns may compare with "0" and that can be turned back into a number.
      r.Numbers.push_back(true);
    }
    return r;
  };
  for (int d = 0; d < kDifficulties; ++d) {
    std::vector<double> numbers;
    for (int r = 0; r < kRoutes; ++r) numbers.push_back(ending_count(d, r));
    numbers.push_back(difficulty_runs(d));
    for (size_t j = 0; j < numbers.size(); ++j) totals[j] += numbers[j];
    // The last difficulty's name shows only once it is unlocked.
    const bool named = d < kDifficulties - 1 || unlocked(global::UnlockedAnimatronics, anim::OdalieQuenby);
    // Only the name is withheld: the row and its numbers are still there and still enter the
    // totals.
    b.rows.push_back(number_row(named ? l.difficulties[static_cast<size_t>(d)] : "", numbers));
  }
  b.rows.push_back(cells_row(StatsPage::Endings, {kSeparator}));
  // The totals have to be the last row, since endings_columns reads them from the back of the
  // list.
  b.rows.push_back(number_row("Total", totals));
  b.text_height = static_cast<double>(b.rows.size()) * kTextRow + 8;
  return b;
}

// Which cells of the endings table show: the first always, any other only when its total is not 0.
std::vector<bool> endings_columns(const std::vector<StatsRow>& rows) {
  std::vector<bool> shown;
  if (rows.empty()) return shown;
  const StatsRow& totals = rows.back();
  // Totals of 3, 0, 1, 0, 0 and 4 show cells 0, 1, 3 and 6. With no ending on record even the
  // total column goes, leaving the names. Separator rows consist of cell 0 alone, so they stay.
  for (size_t j = 0; j < totals.Cells.size(); ++j)
    shown.push_back(j == 0 || !(totals.Numbers[j] && totals.Cells[j] == "0"));
  return shown;
}

// A separator's hyphens run far past the content's right edge: only those that reach into it are drawn.
std::string visible_part(const std::string& label) {
  if (label != kSeparator) return label;
  // The font is set before measuring because the width depends on it. With a hyphen 4 pixels wide,
  // 606 / 4 rounds up to 152, and one more makes 153 of the 202. A width of 0 would divide by
  // zero, so the label is then returned whole.
  rt::draw_set_font(global::FontW97Black);
  const double w = rt::string_width("-");
  if (w <= 0) return label;
  const size_t n = static_cast<size_t>(std::ceil((kSurfW - kContentX) / w)) + 1;
  return label.substr(0, std::min(label.size(), n));
}

// Puts colour and opacity back to neutral. Colour and alpha are drawing state that outlives a
// call, so this follows the black bars and the translucent cover, whose settings would otherwise
// carry over into later drawing.
void set_text() {
  rt::draw_set_colour(rt::c_white);
  rt::draw_set_alpha(1);
}

}  // namespace

std::string completion(double a, double b) {
  // Flooring comes before whole, which would round up: 46 of 47 is 97.87 and shows as 97%, so 100%
  // needs a full count. A total of 0 gives 0% and avoids the division.
  const double percent = b != 0 ? std::floor(100 * a / b) : 0;
  return whole(a) + "/" + whole(b) + " (" + whole(percent) + "%)";
}

// The endings weigh 50 and the five other shares 10 each, 100 together. Three endings are worth
// 3/4 * 50 = 37.5 and four are worth 4/5 * 50 = 40, so the larger divisor does not lower the
// total.
double total_completion() {
  const Counts c = completion_counts();
  double total = 0;
  total += (c.endings / c.endings_of) * 50;
  total += (c.animatronics / kSalvageCount) * 10;
  total += (c.gallery / anim::kCount) * 10;
  total += (c.minigames / kMinigameCount) * 10;
  total += (c.trophies / kRegularTrophies) * 10;
  total += (c.challenges / kChallenges) * 10;
  return total;
}

StatsBuild build_stats(StatsPage page) {
  switch (page) {
    case StatsPage::General: return general_page();
    case StatsPage::Deaths: return deaths_page();
    case StatsPage::Salvages: return salvages_page();
    case StatsPage::Minigames: return minigames_page();
    case StatsPage::Upgrades: return upgrades_page();
    case StatsPage::Endings: return endings_page();
  }
  return {};
}

// Switches to a page, with an out-of-range number brought to the nearest valid one. Scroll and
// drag are reset because they belong to the old page's height.
void oExtras_Statistics::get_stats(int page) {
  StatsArray.clear();
  MenuScroll = 0;
  BarHeld = false;
  StatsMenu = std::clamp(page, 0, kStatsPageCount - 1);
  StatsBuild b = build_stats(static_cast<StatsPage>(StatsMenu));
  StatsArray = std::move(b.rows);
  // draw_content compares this number with the one it last drew; without the step a new page at
  // the same scroll and playtime would keep showing the old rows.
  ++rows_built_;
  TextHeight = b.text_height;
  // The pages from Deaths to Upgrades draw bars and need the maximum, which requires them to stay
  // together in the enum. The other pages leave the old value, which their drawing does not read.
  if (StatsMenu >= static_cast<int>(StatsPage::Deaths) && StatsMenu <= static_cast<int>(StatsPage::Upgrades))
    MaxValue = b.max_value;
}

void oExtras_Statistics::on_create() {
  // The window starts one screen height above its place and slides down from there.
  WindowOffset = -360;
  StatsMenu = 0;
  StatSurf = -1;
  get_stats(0);
  MenuScroll = 0;
  BarHeld = false;
  Active = true;
}

// Both surfaces are owned by the page and freed here; the handles go back to -1 so that they no
// longer refer to freed surfaces.
void oExtras_Statistics::on_clean_up() {
  if (rt::surface_exists(StatSurf)) rt::surface_free(StatSurf);
  StatSurf = -1;
  if (rt::surface_exists(rows_surf_)) rt::surface_free(rows_surf_);
  rows_surf_ = -1;
}

void oExtras_Statistics::draw_general(const std::string& playtime) {
  for (size_t i = 0; i < StatsArray.size(); ++i) {
    const double y = kTextRow * static_cast<double>(i) + 1 - MenuScroll;
    // Rows wholly above or below the surface are skipped. Rows cut by an edge are drawn and
    // clipped by the surface.
    if (y <= -kTextRow || y >= kSurfH) continue;
    const StatsRow& r = StatsArray[i];
    if (r.Cells.size() < 2) continue;
    extras::draw_label_right(kValueRight, y, i == 0 ? playtime : r.Cells[1]);
    extras::draw_label(kContentX, y, visible_part(r.Cells[0]));
  }
}

void oExtras_Statistics::draw_bars() {
  const bool tall = StatsMenu == static_cast<int>(StatsPage::Deaths) ||
                    StatsMenu == static_cast<int>(StatsPage::Salvages);
  // The row height used here must equal the one given to sort_bars for the same page, or the
  // scroll range would not fit the rows.
  const double row_h = tall ? kTallRow : kShortRow;
  const double bar_x = tall ? 48 : 32, bar_w = tall ? 564 : 596;
  const double bar_top = 21, bar_bottom = tall ? 45 : 30;
  for (size_t i = 0; i < StatsArray.size(); ++i) {
    const double y0 = row_h * static_cast<double>(i) - MenuScroll;
    if (y0 <= -row_h || y0 >= kSurfH) continue;
    const StatsRow& r = StatsArray[i];
    set_text();
    if (tall) {
      if (r.Hide)
        rt::draw_sprite(sMysteryTile, 1, 0, y0);
      else if (r.Page == StatsPage::Deaths && r.CharID == kOverheatRow)
        rt::draw_sprite(sFanIcon, 0, 0, y0);
      else
        rt::draw_sprite(sCustomNightFaces, r.CharID, 0, y0);
    } else if (r.Hide) {
      // The cart frames are indexed by game, and the frame after the last game stands for a hidden
      // row, of upgrades as well as of minigames.
      rt::draw_sprite(sMinigameCarts, kMinigameCount, 0, y0);
    } else if (r.Page == StatsPage::Minigames) {
      rt::draw_sprite(sMinigameCarts, r.CharID, 0, y0);
    } else {
      rt::draw_sprite(sShopItemSalvageIcons, r.CharID, 16, y0 + 16);
    }
    // Rows without a count get no bar at all. On a tall page a count of 3 with a maximum of 12
    // gives 564 * 3 / 12 = 141 pixels, from x 48 to 189.
    if (r.Count > 0) {
      rt::draw_set_colour(rt::c_black);
      rt::draw_rectangle(bar_x, y0 + bar_top, bar_x + bar_w * r.Count / MaxValue, y0 + bar_bottom, false);
      set_text();
    }
    std::string text;
    if (r.Hide) {
      text = kHidden;
    } else if (r.Page == StatsPage::Deaths) {
      const std::string name = r.CharID == kOverheatRow ? kOverheat : name_of(r.CharID);
      // The bear's row breaks its merged count down again: with 3 and 2 on record the name is
      // followed by (5) and then by 3 and 2 for the two sides.
      if (r.CharID == kBearSide)
        text = name + " (" + whole(r.Count) + ") (" + whole(at(global::DeathRecord, kBearSide)) +
               " Jollock Tobbin, " + whole(at(global::DeathRecord, kPuppetSide)) + " Zib-Zib)";
      else
        text = name + " (" + counted(r.Count, "Death") + ")";
    } else if (r.Page == StatsPage::Salvages) {
      text = name_of(r.CharID) + " (" + counted(r.Count, "Salvage") + ")";
    } else if (r.Page == StatsPage::Minigames) {
      text = r.Name + " (" + whole(r.Count) + " Tokens Earned) (Hi-Score: " + hi_score_text(r.CharID) + ")";
    } else {
      text = r.Name + " (Bought " + counted(r.Count, "Time") + ")";
    }
    extras::draw_label(tall ? 50 : 34, y0 + 1, text);
  }
}

void oExtras_Statistics::draw_endings() {
  const std::vector<bool> shown = endings_columns(StatsArray);
  for (size_t i = 0; i < StatsArray.size(); ++i) {
    const double y = kTextRow * static_cast<double>(i) + 1 - MenuScroll;
    const StatsRow& r = StatsArray[i];
    for (size_t j = 0; j < r.Cells.size(); ++j) {
      // A hidden column is skipped but the others keep their place, since x comes from the cell's
      // index: cell 3 stands at 6 + 80 * 3 = 246 whether or not cell 2 shows.
      if (j < shown.size() && !shown[j]) continue;
      if (j == 6)
        extras::draw_label_right(kValueRight, y, r.Cells[j]);
      else
        extras::draw_label(kContentX + kEndingsColumn * static_cast<double>(j), y, visible_part(r.Cells[j]));
    }
  }
}

void oExtras_Statistics::draw_content() {
  // The surface is looked for each frame and made again when it is gone, so its content must not
  // be counted on from one frame to the next.
  if (!rt::surface_exists(StatSurf)) StatSurf = rt::surface_create(kSurfW, kSurfH);
  const std::string playtime = format_as_timer(global::Playtime);
  if (StatsMenu == static_cast<int>(StatsPage::General) && !StatsArray.empty() && StatsArray[0].Cells.size() > 1)
    StatsArray[0].Cells[1] = playtime;
  // The rows are drawn again only when what they show has changed.
  if (!rt::surface_exists(rows_surf_) || rows_drawn_ != rows_built_ || scroll_drawn_ != MenuScroll ||
      playtime_drawn_ != playtime) {
    // Four things make the cached rows stale: a lost surface, a new build, a changed scroll and a
    // changed playtime text. Whatever else the rows come to depend on has to join that test, or
    // they will show old values.
    if (!rt::surface_exists(rows_surf_)) rows_surf_ = rt::surface_create(kSurfW, kSurfH);
    rt::surface_set_target(rows_surf_);
    // Clearing to full transparency leaves only the rows on this surface, so the cover laid down
    // later shows between them.
    rt::draw_clear_alpha(rt::c_black, 0);
    set_text();
    switch (static_cast<StatsPage>(StatsMenu)) {
      case StatsPage::General: draw_general(playtime); break;
      case StatsPage::Endings: draw_endings(); break;
      default: draw_bars(); break;
    }
    rt::surface_reset_target();
    rows_drawn_ = rows_built_;
    scroll_drawn_ = MenuScroll;
    playtime_drawn_ = playtime;
  }
  const int behind = rt::application_surface();
  rt::surface_set_target(StatSurf);
  rt::draw_clear_alpha(rt::c_black, 0);
  // The screen is shifted so that the part behind the content area lands at the surface's corner:
  // by (-6, -30) with the window at rest, and by (-6, 70) while it is still 100 pixels above.
  // Without the window's offset the background would slide along with it.
  rt::draw_surface(behind, -kContentX, -(kContentY + WindowOffset));
  rt::draw_set_colour(rt::c_white);
  // At 0.9 the white cover leaves a tenth of the screen behind visible. It must lie between that
  // picture and the rows, which are drawn last at full strength.
  rt::draw_set_alpha(kCover);
  rt::draw_rectangle(0, 0, kSurfW, kSurfH, false);
  set_text();
  rt::draw_surface(rows_surf_, 0, 0);
  rt::surface_reset_target();
}

void oExtras_Statistics::draw_tabs() {
  const Labels& l = labels();
  const double y = WindowOffset + 4;
  for (int i = 0; i < kStatsPageCount; ++i) {
    const double x = kTabX + kTabW * i;
    // The content was composed earlier in this frame, so a click changes the pressed tab at once
    // and the rows on the next frame.
    if (clicked(x, y, kTabW, extras::kButtonSize)) {
      get_stats(i);
      rt::audio_play_sound(sfxClick, 10, false);
    }
    extras::draw_button(x, y, kTabW, l.tabs[static_cast<size_t>(i)], StatsMenu == i);
  }
}

void oExtras_Statistics::on_draw() {
  // Composing comes first, so the background it copies is the screen before this frame's window is
  // drawn over it, and StatSurf exists by the time it is placed below.
  draw_content();
  set_text();
  extras::draw_window(extras::kWindow, 0, WindowOffset, kUiWidth, kUiHeight);
  draw_tabs();
  extras::draw_window(extras::kInnerPanel, 4, WindowOffset + 28, 632, 328);
  set_text();
  rt::draw_surface(StatSurf, kContentX, WindowOffset + kContentY);
  // The bar keeps no state of its own here: offset and drag go in and the new values are stored
  // back. The rows follow on the next frame, when draw_content sees that MenuScroll differs from
  // the scroll it last drew.
  const ScrollBar bar =
      scroll_bar(MenuScroll, BarHeld, kContentX, WindowOffset + kContentY, kSurfW, kSurfH, TextHeight, kScrollStep);
  MenuScroll = bar.offset;
  BarHeld = bar.dragging;
  extras::draw_back_button(4, WindowOffset + 4);
  // The close test runs while the window slides away too: a further press bumps again.
  if (extras::back_button_clicked(4, WindowOffset + 4) || input_check_pressed(slot::Back)) {
    Active = false;
    rt::audio_play_sound(sfxBump, 10, false);
    set_extras_hub_active();
  }
  if (Active) {
    // Opening removes a fifth of the offset per frame: -360, -288, -230.4 and on toward 0. Closing
    // moves by the same share toward 360, so the window leaves through the bottom and not the way
    // it came.
    WindowOffset -= WindowOffset / kSlide;
  } else {
    WindowOffset += (kScreenH - WindowOffset) / kSlide;
    if (WindowOffset >= kGoneAt) {
      rt::instance_destroy(this);
      return;
    }
  }
  char line[64];
  // A whole scroll value is printed without decimals and a fractional one in short form, so 28
  // gives "28" and 14.5 gives "14.5".
  std::snprintf(line, sizeof line, MenuScroll == std::floor(MenuScroll) ? "%.0f" : "%g", MenuScroll);
  rt::show_debug_message(line);
}

// Calling both readers here loads the tables at registration, so a problem in the data comes up
// then and not when a player first opens the page.
void register_statistics_page() {
  labels();
  general_rows();
  rt::register_type<oExtras_Statistics>();
}

}  // namespace game

namespace rt {

// Text pages become a plain array of cells and bar pages a struct of named fields. Both forms are
// one-way views built from the row's current content.
Value ValueTraits<game::StatsRow>::to(const game::StatsRow& r) {
  using game::StatsPage;
  if (r.Page == StatsPage::General || r.Page == StatsPage::Endings) {
    ValueArray cells;
    for (size_t j = 0; j < r.Cells.size(); ++j) {
      // std::stod throws on text that is not a number, so the flag may be set only on cells
      // written by whole, as number_row does.
      if (j < r.Numbers.size() && r.Numbers[j])
        cells.emplace_back(std::stod(r.Cells[j]));
      else
        cells.emplace_back(r.Cells[j]);
    }
    return Value(std::move(cells));
  }
  // The count's field name is looked up by page number, so the list has to follow the order of
  // StatsPage. Minigames and upgrades both report theirs as Tokens.
  static const char* const kCountNames[] = {"", "Kills", "Salvages", "Tokens", "Tokens"};
  ValueStruct s;
  s["CharID"] = Value(r.CharID);
  s[kCountNames[static_cast<int>(r.Page)]] = Value(r.Count);
  s["Hide"] = Value(r.Hide);
  if (r.Page == StatsPage::Minigames || r.Page == StatsPage::Upgrades) s["Name"] = Value(r.Name);
  return Value(std::move(s));
}

}  // namespace rt
