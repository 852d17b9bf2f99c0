// The trophies page: the records read from their table, the conditions worked out at opening, and the
// frame.
#include "extras/pages/trophies_page.h"

#include <algorithm>
#include <cmath>

#include "extras/hub/extras_ui.h"
#include "foundation/animatronic_ids.h"
#include "foundation/fonts.h"
#include "foundation/minigame_ids.h"
#include "foundation/save_data.h"
#include "foundation/tables.h"
#include "foundation/trophies.h"
#include "foundation/trophy_ids.h"
#include "foundation/ui_functions.h"
#include "runtime/assets.h"
#include "runtime/gfx/draw.h"
#include "runtime/gfx/shader.h"
#include "runtime/gfx/text.h"
#include "runtime/input.h"
#include "runtime/math.h"
#include "runtime/world.h"

namespace game {

namespace {

constexpr const char* kRecordTable = "src/extras/data/trophy_records.json";

const rt::SpriteRef sTileBase{"sTileBase"};
const rt::SpriteRef sTrophyIcons{"sTrophyIcons"};
const rt::SpriteRef sExtrasNotification{"sExtrasNotification"};
const rt::SpriteRef sCustomNightFaces{"sCustomNightFaces"};
const rt::ShaderRef shFlash{"shFlash"};

// Doubles as the number of regular trophies and the ID of the first forbidden one, so 42 is both
// the total in the count text and the start of the forbidden range.
constexpr int kRegular = static_cast<int>(Trophy::HundredPercent);  // 0 to 41; the forbidden ones follow
constexpr int kColumns = 7;
// A 48 pixel tile in a 56 pixel cell leaves a gap of 8. kShrinkShift is half a tile, so a tile
// drawn from its top left corner keeps its centre while TileSize changes.
constexpr double kCell = 56, kTile = 48, kGridX = 240, kGridY = -40, kShrinkShift = 24;
// kTopOffset equals one cell, so a wheel step scrolls by exactly one row; added to kGridY it puts
// the first row at y = 16.
constexpr double kTopOffset = 56, kWobble = 2, kWobbleStep = 4, kOutline = 4;
constexpr double kPanelW = 224, kTextX = 10, kTextY = 30, kTextWrap = 202, kTextLine = 14;

// When a description shows before its trophy is earned.
enum class Shown { Always, Earned, Minigame, Animatronics, Trophy };
// The order must match Shown, because the index found here is cast straight to the enum:
// "minigame" is 2, Shown::Minigame.
const tables::Names kShownNames = {"always", "earned", "minigame", "animatronics", "trophy"};
// The minigames by index, under the names of minigame::.
const tables::Names kMinigameNames = {"Zuravuvazed",       "AirAdventure",    "ChompingWithVimsy",
                                      "PuppetPatrol",      "HarePairs",       "DiziruZirediv",
                                      "CircusSorter",      "GoldenZuravuvazed", "SkrindleTangleMania",
                                      "CupcakeClicker",    "GumbertsSlots"};

struct TrophyRecord {
  std::string desc;
  Shown shown = Shown::Earned;
  // Stays empty for Always and Earned, which read no further flag.
  std::vector<int> flags;  // the minigame, the animatronics or the trophy the condition reads
  int face = 0;
};

// The table is loaded on the first call and kept for the life of the process; later calls return
// the same registry.
const tables::Registry<TrophyRecord>& records() {
  static const tables::Registry<TrophyRecord> table = tables::load_shipped<TrophyRecord>(
      kRecordTable, [](tables::File& file, tables::Registry<TrophyRecord>& into) -> const auto& {
        static const tables::Names kTrophies = tables::names_of(kTrophyNames);
        static const tables::Names kIds = tables::names_of(anim::kIdNames);
        return into.fill_by_id(file, kTrophies, true, TrophyRecord{}, [](tables::Row& row, int) {
          TrophyRecord r;
          r.desc = row.text("desc");
          // A negative result becomes 0 before the cast, so the enum never gets a value below
          // Always.
          r.shown = static_cast<Shown>(std::max(0, row.one_of("shown", kShownNames, 1)));
          switch (r.shown) {
            case Shown::Minigame: r.flags = {row.one_of("minigame", kMinigameNames, 0)}; break;
            case Shown::Animatronics: r.flags = row.ids_named("animatronics", kIds); break;
            case Shown::Trophy: r.flags = {row.one_of("trophy", kTrophies, 0)}; break;
            default: break;
          }
          r.face = std::max(0, row.one_of("face", kIds, 0));
          return r;
        });
      });
  return table;
}

// An index outside the list counts as not set, so callers may pass a negative ID or one beyond a
// shorter list.
bool flag(const std::vector<bool>& flags, int i) {
  return i >= 0 && i < static_cast<int>(flags.size()) && flags[static_cast<size_t>(i)];
}

bool earned(int id) {
  return flag(global::UnlockedTrophies, id);
}

bool still_new(int id) {
  return flag(global::ExtrasNotifs.TrophyNotifs, id);
}

// Tells whether a description may show before its trophy is earned. Earned gives false here
// because hover_text tests the trophy itself.
bool condition_met(const TrophyRecord& r) {
  switch (r.shown) {
    case Shown::Always: return true;
    case Shown::Earned: return false;
    case Shown::Minigame: return !r.flags.empty() && flag(global::UnlockedMinigames, r.flags[0]);
    case Shown::Animatronics:
      // std::all_of is true for an empty list, so without the first test a record naming no
      // animatronics would show its description at once.
      return !r.flags.empty() &&
             std::all_of(r.flags.begin(), r.flags.end(), [](int id) { return flag(global::UnlockedAnimatronics, id); });
    case Shown::Trophy: return !r.flags.empty() && earned(r.flags[0]);
  }
  return false;
}

}  // namespace

// Each bound is the last ID of its tier and the tests run upwards, so the tiers must stay
// contiguous and in this order in Trophy. With kRegular at 42, ID 41 is platinum and 42 is
// forbidden.
std::string trophy_tier_label(int id) {
  if (id <= static_cast<int>(Trophy::SalvageAGuest)) return " (BRONZE)";
  if (id <= static_cast<int>(Trophy::AllOfAvovosStories)) return " (SILVER)";
  if (id <= static_cast<int>(Trophy::DieToEveryKiller)) return " (GOLD)";
  if (id < kRegular) return " (PLATINUM)";
  return " (FORBIDDEN)";
}

// The conditions and both totals are worked out once here and stay fixed while the page is open;
// earned() is still read live each frame.
void oExtras_Trophies::on_create() {
  Timer = 0;
  YOffset = kTopOffset;
  Active = true;
  TileSize = 0;
  TrophyAmount = kTrophyCount;
  Trophies.clear();
  for (int id = 0; id < TrophyAmount; ++id) {
    const TrophyRecord& r = records().at(id);
    Trophies.push_back(TrophyDisplay{r.desc, condition_met(r), r.face});
  }
  TrophiesNum = static_cast<int>(count_up(global::UnlockedTrophies, true, kRegular));
  ForbiddenTrophiesNum = static_cast<int>(count_up(global::UnlockedTrophies, true, kTrophyCount - kRegular, kRegular));
}

// Gives "Trophies: 12/42 (+2)" for 12 regular and 2 forbidden ones; the bracket is left out at
// zero, so nothing hints at forbidden trophies before one is earned.
std::string oExtras_Trophies::count_text() const {
  std::string s = "Trophies: " + std::to_string(TrophiesNum) + "/" + std::to_string(kRegular);
  if (ForbiddenTrophiesNum != 0) s += " (+" + std::to_string(ForbiddenTrophiesNum) + ")";
  return s;
}

// Sets the scroll range. One earned forbidden trophy makes the division round up to make room for
// all of them; otherwise it rounds down. With 45 trophies that would be 7 rows against 6.
int oExtras_Trophies::rows() const {
  for (int id = kRegular; id < kTrophyCount; ++id)
    if (earned(id)) return (kTrophyCount + kColumns - 1) / kColumns;
  return kTrophyCount / kColumns;
}

std::string oExtras_Trophies::hover_text(int id) const {
  const bool got = earned(id);
  const bool shown = got || (id >= 0 && id < static_cast<int>(Trophies.size()) && Trophies[static_cast<size_t>(id)].Display);
  const std::string desc = id >= 0 && id < static_cast<int>(Trophies.size()) ? Trophies[static_cast<size_t>(id)].Desc : "";
  return (got ? get_trophy_name(id) : "???") + trophy_tier_label(id) + "\n\n" + (shown ? desc : "???");
}

// Everything is placed relative to p, the panel's left edge, so the panel slides as one piece. At
// p = 0 the back button sits at 4, 4, the position on_draw tests for a click.
void oExtras_Trophies::draw_panel(double p) {
  extras::draw_window(extras::kWindow, p, 0, kPanelW, 360);
  extras::draw_window(extras::kTitleBar, p + 28, 4, 192, extras::kButtonSize);
  extras::draw_label(p + 33, 5, count_text(), true);
  extras::draw_window(extras::kInnerPanel, p + 4, 28, 216, 328);
  extras::draw_back_button(p + 4, 4);
}

// Takes its cell from the CurrentX and CurrentY cursor and moves it on, so tiles must be drawn in
// ID order after on_draw resets the cursor.
void oExtras_Trophies::draw_tile(int id, double p) {
  double x = kGridX + kCell * CurrentX + kShrinkShift * (1 - TileSize);
  double y = kCell * CurrentY + kGridY + YOffset + kShrinkShift * (1 - TileSize);
  if (++CurrentX >= kColumns) {
    CurrentX = 0;
    ++CurrentY;
  }
  // The phase is taken before x and y are shifted, so both use the same angle. A neighbour 56
  // pixels away lags by 28 degrees, which makes the wobble run across the grid as a wave.
  const double d = Timer - (x + y) / 2;
  x += kWobble * rt::dcos(d);
  y -= kWobble * rt::dsin(d);
  const double angle = kWobble * rt::dsin(d);
  const bool got = earned(id);
  // A forbidden trophy not earned gives its cell back: the earned ones pack from the row's left end.
  if (id >= kRegular && !got) {
    // Undoes the advance above, including a wrap: from column 6 the cursor went to column 0 of the
    // next row, and this returns it to column 6 of the row before.
    if (--CurrentX < 0) {
      CurrentX = kColumns - 1;
      --CurrentY;
    }
    return;
  }
  if (Active && mouse_in_zone(x, y, kTile, kTile)) {
    rt::shader_set(shFlash);
    const double o = kOutline * TileSize;
    // Four copies shifted diagonally form the outline, 3 pixels each way at full size (4 x 0.707,
    // rounded). They are drawn before the icon so that it covers their middle.
    for (double a : {45.0, 135.0, 225.0, 315.0})
      rt::draw_sprite_ext(sTileBase, 0, x + std::round(o * rt::dcos(a)), y - std::round(o * rt::dsin(a)), TileSize,
                          TileSize, angle, rt::c_white, 1);
    rt::shader_reset();
    rt::draw_set_font(global::FontW97Black);
    rt::draw_set_colour(rt::c_white);
    rt::draw_set_alpha(1);
    rt::draw_set_halign(rt::fa_left);
    rt::draw_set_valign(rt::fa_top);
    rt::draw_text_ext(p + kTextX, kTextY, hover_text(id), kTextLine, kTextWrap);
    // Hovering marks the trophy as seen. This runs before the still_new test below, so the badge
    // is gone in the same frame.
    if (id < static_cast<int>(global::ExtrasNotifs.TrophyNotifs.size()))
      global::ExtrasNotifs.TrophyNotifs[static_cast<size_t>(id)] = false;
  }
  if (got) {
    rt::draw_sprite_ext(sTrophyIcons, id, x, y, TileSize, TileSize, angle, rt::c_white, 1);
    if (still_new(id)) rt::draw_sprite_ext(sExtrasNotification, 0, x, y, TileSize, TileSize, angle, rt::c_white, 1);
  } else {
    rt::draw_sprite_ext(sTileBase, 0, x, y, TileSize, TileSize, angle, rt::c_white, 0.5);
    const int face = id < static_cast<int>(Trophies.size()) ? Trophies[static_cast<size_t>(id)].Icon : 0;
    rt::shader_set(shFlash);
    rt::draw_sprite_ext(sCustomNightFaces, face, x, y, TileSize, TileSize, angle, rt::c_black, 0.25);
    rt::shader_reset();
  }
}

// The panel is drawn before the tiles because a hovered tile writes its text onto it.
void oExtras_Trophies::on_draw() {
  const double p = -kPanelW * (1 - TileSize);
  draw_panel(p);
  if (rt::mouse_wheel_up()) YOffset += kTopOffset;
  if (rt::mouse_wheel_down()) YOffset -= kTopOffset;
  ease_open();
  // Clamped after the wheel and before the tiles, so no frame shows an overscrolled grid. With 6
  // rows both limits are 56 and nothing scrolls; with 7 the range is 0 to 56.
  YOffset = std::clamp(YOffset, kTopOffset * (kColumns - rows()), kTopOffset);
  CurrentX = 0;
  CurrentY = 0;
  for (int id = 0; id < TrophyAmount; ++id) draw_tile(id, p);
  rt::draw_set_alpha(1);
  // Wraps at a full turn, so the wobble repeats without a jump every 90 frames.
  Timer = std::fmod(Timer + kWobbleStep, 360);
  if (back_requested(4, 4)) close_to_hub();
  if (shrunk_away()) rt::instance_destroy(this);
}

void register_trophies_page() {
  // Called for its side effect: the table is loaded at registration instead of when the page first
  // opens.
  records();
  rt::register_type<oExtras_Trophies>();
}

}  // namespace game
