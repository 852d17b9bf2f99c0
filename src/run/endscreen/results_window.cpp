// The run results window: its amounts and records, its layout and the close of the run.
#include "run/endscreen/results_window.h"

#include <algorithm>
#include <cmath>
#include <set>

#include "dialogue/addons/import_media.h"
#include "foundation/fonts.h"
#include "foundation/input_slots.h"
#include "foundation/palettes.h"
#include "foundation/save_data.h"
#include "foundation/ui_functions.h"
#include "freeroam/wipe/transition_minigame.h"
#include "office/shop/items/art/items_art.h"
#include "run/endscreen/art/endscreen_art.h"
#include "run/sheet/salvage_sheet.h"
#include "runtime/assets.h"
#include "runtime/audio/audio.h"
#include "runtime/gfx/draw.h"
#include "runtime/gfx/shader.h"
#include "runtime/gfx/sprites.h"
#include "runtime/gfx/text.h"
#include "runtime/math.h"
#include "runtime/world.h"

namespace game {

namespace {

const rt::SoundRef musCredits{"musCredits"};
const rt::SoundRef mus_Mirabey{"mus_Mirabey"};
constexpr double kSongFadeMs = 1000;
constexpr int kNights = 6;
constexpr const char* kCloserRoom = "PFGCloser";
constexpr const char* kPictureGroup = "EndOfRun";
constexpr double kPrefetchBudgetMs = 2;

// The salvage grid: 8 a row 48 apart, or 15 a row 24 apart beyond 16; rows 48 apart.
constexpr int kRoomyCount = 16, kRoomyRow = 8, kTightRow = 15;
constexpr double kRoomyStep = 48, kTightStep = 24, kRowStep = 48, kSalvageX = 60, kSalvageY = 26;
// The upgrade row: 32 apart, 16 beyond 12.
constexpr int kRoomyUpgrades = 12;
constexpr double kUpgradeStep = 32, kTightUpgradeStep = 16, kUpgradeX = 76, kUpgradeY = 144;
// The greys the upgrade icons' handheld colours become.
constexpr PaletteRow kGreys = {rgb(0xFFFFFF), rgb(0xACACAC), rgb(0x505050), rgb(0x000000)};

}  // namespace

// The remainder picks the column and the quotient the row. Index 9 of 10 gives column 1, row 1, at
// 108, 74; index 16 of 20 uses the tight grid and gives 84, 74. The count sets the spacing, so
// every icon of one grid must be placed with the same count.
std::array<double, 2> oResultsWindow::salvage_place(int index, int count) {
  const bool tight = count > kRoomyCount;
  const int per_row = tight ? kTightRow : kRoomyRow;
  const double step = tight ? kTightStep : kRoomyStep;
  return {kSalvageX + (index % per_row) * step, kSalvageY + (index / per_row) * kRowStep};
}

// The row never wraps. The last of 12 icons lies at x 428, and the last of 13, with the tighter
// step, at 268.
std::array<double, 2> oResultsWindow::upgrade_place(int index, int count) {
  const double step = count > kRoomyUpgrades ? kTightUpgradeStep : kUpgradeStep;
  return {kUpgradeX + index * step, kUpgradeY};
}

// The slide leaves four fifths of the offset each frame and so only nears 0. Rounding makes this
// true in the 30th drawn frame, when about 0.45 is left.
bool oResultsWindow::arrived() const {
  return std::round(YOffset) == 0;
}

void oResultsWindow::on_create() {
  YOffset = kStartOffset;
  DeathAmount = static_cast<int>(count_up(global::Deaths, false, kNights));
  EarningAmount = sheet_money(global::RunEarningsTotal);
  TimeAmount = format_as_timer(global::SavedTime);
  // More is better for earnings and less for time, and a tie changes nothing. The records change
  // only in memory here; saving waits for close_run.
  if (global::RunEarningsTotal > global::RunEarningsBest) global::RunEarningsBest = global::RunEarningsTotal;
  if (global::RunSpeedBest > global::SavedTime) global::RunSpeedBest = global::SavedTime;
  Salvaged.clear();
  // The set only tells whether an ID was met before; the vector keeps the order. Salvages 7, 3, 7
  // become 7, 3, where the set alone would give 3, 7.
  std::set<int> seen;
  for (int id : global::AllTimeSalvages)
    if (seen.insert(id).second) Salvaged.push_back(id);
  FaceSprites = import_guard_sprites("GuardFaces");
  sprite_index = sResultsWindow;
}

void oResultsWindow::on_clean_up() {
  for (int song : {static_cast<int>(musCredits), static_cast<int>(mus_Mirabey)}) {
    // close_run fades both songs to 0. Without this, the next play of either could start silent.
    rt::audio_sound_gain(song, 1, 0);
    rt::audio_stop_sound(song);
  }
  if (FaceSprites >= 0) rt::sprite_delete(FaceSprites);
  FaceSprites = -1;
}

void oResultsWindow::on_draw() {
  x = kX;
  // The position is taken before the offset shrinks, so the first frame draws the window at y 442,
  // below the 360-high screen. The next offsets are 288 and 230.4.
  y = YOffset + kY;
  YOffset -= YOffset / 5;
  rt::draw_sprite(sResultsWindow, 0, x, y);
  rt::draw_sprite(FaceSprites, global::Guard, x + 6, y + 26);
  const int salvages = static_cast<int>(Salvaged.size());
  for (int i = 0; i < salvages; ++i) {
    const auto at = salvage_place(i, salvages);
    rt::draw_sprite(sCustomNightFaces, Salvaged[static_cast<size_t>(i)], x + at[0], y + at[1]);
  }
  // The recolour applies to everything drawn until shader_reset, so the faces are drawn before it
  // and the text after.
  set_recolour(kGreys);
  const int upgrades = static_cast<int>(global::Upgrades.size());
  for (int i = 0; i < upgrades; ++i) {
    const auto at = upgrade_place(i, upgrades);
    rt::draw_sprite(sShopItemSalvageIcons, global::Upgrades[static_cast<size_t>(i)], x + at[0], y + at[1]);
  }
  rt::shader_reset();

  rt::draw_set_font(global::FontW97Black);
  rt::draw_set_colour(rt::c_white);
  rt::draw_set_valign(rt::fa_top);
  // Offsets are taken from the window's corner, so the text slides with it. Each call changes the
  // alignment, which is why it is set back to left after the last one.
  const auto write = [this](double dx, double dy, int align, const std::string& text) {
    rt::draw_set_halign(align);
    rt::draw_text(x + dx, y + dy, text);
  };
  write(6, 75, rt::fa_left, "Deaths:");
  write(57, 95, rt::fa_right, std::to_string(DeathAmount));
  write(6, 114, rt::fa_left, "Earnings:");
  write(57, 134, rt::fa_right, "$" + EarningAmount);
  write(6, 153, rt::fa_left, "Time:");
  write(57, 173, rt::fa_right, TimeAmount);
  write(225, 167, rt::fa_center, "Press space to continue.");
  rt::draw_set_halign(rt::fa_left);

  // The press that opened the window cannot also close it, since it has not arrived by then. Once
  // close_run has started the wipe, the last test keeps further presses from closing the run
  // twice.
  if (arrived() && input_check_pressed(slot::Confirm) && !rt::instance_exists<oTransitionMinigame>()) close_run();
}

void oResultsWindow::close_run() {
  // Either song may be playing, because both the ordinary and the ultimate end screens open this
  // window.
  rt::audio_sound_gain(musCredits, 0, kSongFadeMs);
  rt::audio_sound_gain(mus_Mirabey, 0, kSongFadeMs);
  // Both files and the wipe's own save of the run go to disk as one commit.
  save_together([] {
    // Cleared before the saves below, so that they store the run as finished.
    global::CanContinue = false;
    create_save();
    save_permanent_data();
    start_wipe(kCloserRoom);
  });
}

// Each call spends about 2 ms at most on loading, and the end screens stop calling once it returns
// true.
bool prefetch_end_of_run_pictures() {
  return rt::texturegroup_load_within(kPictureGroup, kPrefetchBudgetMs);
}

void release_end_of_run_pictures() {
  rt::texturegroup_unload(kPictureGroup);
}

void register_results_window() {
  rt::register_type<oResultsWindow>();
}

}  // namespace game
