// The boss rematch page, its start of the night and the custom picker.
#include "extras/rematch/boss_rematch.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "extras/hub/extras_ui.h"
#include "extras/rematch/rematch_lists.h"
#include "foundation/animatronic_ids.h"
#include "foundation/input_slots.h"
#include "foundation/run_ids.h"
#include "foundation/run_predicates.h"
#include "foundation/save_data.h"
#include "foundation/ui_functions.h"
#include "frontend/customnight/custom_night_guard_select.h"
#include "office/night/office_actions.h"
#include "roster/animatronic_table.h"
#include "runtime/assets.h"
#include "runtime/audio/audio.h"
#include "runtime/gfx/draw.h"
#include "runtime/gfx/sprite_registry.h"
#include "runtime/gfx/sprites.h"
#include "runtime/math.h"
#include "runtime/world.h"

namespace game {

namespace {

// Lets the player choose a boss, a difficulty and, where the fight uses one, a way to fill the
// animatronic list, then writes the run's global state and enters the night. The page's on_draw
// both paints and handles clicks, on_gui draws the portraits, and start_night either leaves at
// once or opens the custom picker. The picker fills the same global list and leaves by the same
// route. While it is open the page's Active flag is off; going back in the picker turns it on
// again.
constexpr const char* kTitle = "Boss Rematch";
constexpr const char* kListTitle = "Animatronic Selection";
constexpr const char* kStart = "Start Night";
constexpr const char* kConfirm = "Confirm";
constexpr const char* kPickMore = "Pick {0} more.";
constexpr const char* kReady = "Click the confirm button to begin.";
constexpr const char* kNoScore = "-";
constexpr const char* kPortraits = "Renders";
constexpr const char* kNightRoom = "NightOpening";
const std::vector<std::string> kModeLabels = {"Default", "Random", "Custom"};
// The widths add up to 212, the width of the boss rows above.
constexpr double kModeWidths[] = {71, 71, 70};

const rt::SpriteRef sButtonMini{"sButtonMini"};
const rt::SpriteRef sCustomNightFaces{"sCustomNightFaces"};
const rt::SpriteRef sCustomNightFacesInactive{"sCustomNightFacesInactive"};
const rt::SoundRef musExtras{"musExtras"};
const rt::SoundRef sfxClick{"sfxClick"};
const rt::SoundRef sfxBump{"sfxBump"};

// The values are also indices into kModeLabels and kModeWidths, so all three must keep the same
// order.
enum Mode { kDefault = 0, kRandom = 1, kCustom = 2 };
// The row index of a boss's optional extra difficulty, which follows rows 0 to 3 and never uses
// the animatronic list.
constexpr int kFifth = 4;
constexpr int kCheatCount = 10;

// The panel: 220 wide, sliding in from 224 left of the screen.
constexpr double kPanelW = 220, kPanelHidden = -224;
constexpr double kBossTop = 28, kBossH = 48, kBossW = 212, kFaceStep = 16;
// Five rows of 22 from 174 end at 284, just above the list title at 286.
constexpr double kRowTop = 174, kRowH = 22, kRowButtonW = 71, kScoreX = 75, kScoreW = 141;
constexpr double kListTop = 286, kModeTop = 310, kStartTop = 334;
// The chooser drops from above the screen into the top right corner as the panel opens.
constexpr double kChooserX = 592, kChooserHidden = -16, kChooserDrop = 64;
constexpr int kChooserFarther = 3;
// The portrait fits into 404 x 344 around (430, 180) and sways by 3 degrees.
constexpr double kPortraitX = 430, kPortraitY = 180, kPortraitW = 404, kPortraitH = 344, kSway = 3;
// The picker: 492 x 300, its top 30 when open, ten 48-pixel buttons a row.
constexpr double kPickerX = 74, kPickerY = 30, kPickerW = 492, kPickerH = 300, kCell = 48;
// Ten cells of 48 take 480 pixels, which leaves 6 on either side of the 492-pixel window.
constexpr int kPerRow = 10;
constexpr double kEase = 5;

void play(rt::SoundId s) {
  rt::audio_play_sound(s, 10, false);
}

// An id outside the saved list counts as locked, so a short list is never read past its end.
bool unlocked(int id) {
  return id >= 0 && id < static_cast<int>(global::UnlockedAnimatronics.size()) &&
         global::UnlockedAnimatronics[static_cast<size_t>(id)];
}

// Gives null for an index outside the table, such as a negative one when no boss is selected;
// callers test for it.
const RematchBoss* boss_at(int i) {
  const auto& bosses = rematch_bosses();
  return i >= 0 && i < static_cast<int>(bosses.size()) ? &bosses[static_cast<size_t>(i)] : nullptr;
}

void leave_for_the_night() {
  rt::audio_stop_sound(musExtras);
  rt::room_goto(kNightRoom);
}

}  // namespace

std::string rematch_best_score(int boss, int difficulty) {
  const RematchBoss* b = boss_at(boss);
  const auto& records = global::BossHiScores;
  double v = 0;
  if (b && boss < static_cast<int>(records.size())) {
    const auto& row = records[static_cast<size_t>(boss)];
    // Each boss's row of records may be shorter than the difficulties shown; a missing entry stays
    // 0.
    if (difficulty >= 0 && difficulty < static_cast<int>(row.size()))
      v = row[static_cast<size_t>(difficulty)];
  }
  // A stored 0 and a missing record both show as a dash. An unknown boss also leaves v at 0 and
  // returns here, which is why b can be used below without a test.
  if (v == 0) return kNoScore;
  return b->timed ? format_as_timer(v, true) : std::to_string(std::llround(v));
}

// ---- the page ----

void oExtras_Bosses::on_create() {
  // Paired with the unload in on_clean_up, so the portraits are in memory only for the life of the
  // page.
  rt::texturegroup_load(kPortraits);
  // The page keeps the chooser's id rather than a pointer, because the chooser is a separate
  // instance that may be gone when it is next looked up.
  chooser_ =
      rt::instance_create_depth<oCustomNightGuardSelect>(kChooserX, kChooserHidden, depth + kChooserFarther)
          ->id();
}

void oExtras_Bosses::on_clean_up() {
  rt::texturegroup_unload(kPortraits);
  if (chooser_ != rt::noone) rt::instance_destroy(chooser_);
}

bool oExtras_Bosses::list_mode_shown() const {
  const RematchBoss* boss = boss_at(BossSelected);
  // Decides both whether the mode buttons appear and whether start_night fills a list, so the two
  // cannot disagree.
  return boss && boss->uses_list && DifficultySelected >= 0 && DifficultySelected < kFifth;
}

void oExtras_Bosses::draw_bosses(double o) {
  const auto& bosses = rematch_bosses();
  for (int i = 0; i < static_cast<int>(bosses.size()); ++i) {
    const RematchBoss& boss = bosses[static_cast<size_t>(i)];
    const double bx = o + 4, by = kBossTop + kBossH * i;
    extras::draw_window(i == BossSelected ? extras::kTitleBar : extras::kWindow, bx, by, kBossW, kBossH);
    extras::draw_label_right(o + kBossW, by + 27, boss.label, i == BossSelected);
    // Later faces stand behind: drawn first, further right.
    for (int f = static_cast<int>(boss.faces.size()) - 1; f >= 0; --f)
      rt::draw_sprite(sCustomNightFaces, boss.faces[static_cast<size_t>(f)], bx + kFaceStep * f, by);
    if (clicked(bx, by, kBossW, kBossH) && i != BossSelected) {
      BossSelected = i;
      // The next boss may have no fifth row, and a selection left on it would point at a row that
      // is not drawn. Difficulties 0 to 3 carry over.
      if (DifficultySelected == kFifth) DifficultySelected = -1;
      play(sfxClick);
      // The old portrait takes its current size along and shrinks from there, while the new one
      // grows from 0; on_gui does both.
      PreviousPortrait = Portrait;
      PreviousImageSize = ImageSize;
      Portrait = rt::sprite_find(boss.portrait);
      ImageSize = 0;
    }
  }
}

void oExtras_Bosses::draw_difficulties(double o) {
  const RematchBoss* boss = boss_at(BossSelected);
  if (!boss) return;
  const auto& labels = rematch_difficulty_labels();
  // The fifth row exists only when the boss names it; its label then comes from the boss instead
  // of the shared labels.
  const int rows = static_cast<int>(labels.size()) + (boss->fifth.empty() ? 0 : 1);
  for (int i = 0; i < rows; ++i) {
    const double y = kRowTop + kRowH * i;
    const std::string& label =
        i < static_cast<int>(labels.size()) ? labels[static_cast<size_t>(i)] : boss->fifth;
    extras::draw_button(o + 4, y, kRowButtonW, label, i == DifficultySelected);
    if (clicked(o + 4, y, kRowButtonW, kRowH) && i != DifficultySelected) {
      DifficultySelected = i;
      play(sfxBump);
    }
    extras::draw_window(extras::kInnerPanel, o + kScoreX, y, kScoreW, kRowH);
    extras::draw_label(o + 81, y + 1, boss->score_label);
    extras::draw_label_right(o + 211, y + 1, rematch_best_score(BossSelected, i));
  }
}

void oExtras_Bosses::draw_list_modes(double o) {
  if (!list_mode_shown()) return;
  extras::draw_window(extras::kTitleBar, o + 4, kListTop, kBossW, kRowH);
  extras::draw_label(o + 9, kListTop + 1, kListTitle, true);
  double x = o + 4;
  for (int m = 0; m < static_cast<int>(kModeLabels.size()); ++m) {
    const double w = kModeWidths[m];
    extras::draw_button(x, kModeTop, w, kModeLabels[static_cast<size_t>(m)], m == AnimatronicSelected);
    if (clicked(x, kModeTop, w, kRowH) && m != AnimatronicSelected) {
      AnimatronicSelected = m;
      play(sfxBump);
    }
    // With the panel open the buttons start at 4, 75 and 146, and the last ends at 216.
    x += w;
  }
}

void oExtras_Bosses::on_draw() {
  // The offset for everything on the panel: -224 at TileSize 0, -112 at 0.5 and 0 when open.
  const double o = kPanelHidden * (1 - TileSize);
  extras::draw_window(extras::kWindow, o, 0, kPanelW, 360);
  extras::draw_window(extras::kTitleBar, o + 28, 4, 188, extras::kButtonSize);
  extras::draw_label(o + 33, 5, kTitle, true);
  extras::draw_back_button(o + 4, 4);
  draw_bosses(o);
  draw_difficulties(o);
  draw_list_modes(o);
  // A negative index means nothing is chosen, so the night can start only with both a boss and a
  // difficulty.
  if (BossSelected >= 0 && DifficultySelected >= 0) {
    extras::draw_button(o + 4, kStartTop, kBossW, kStart);
    if ((clicked(o + 4, kStartTop, kBossW, kRowH) || input_check_pressed(slot::Confirm)) && Active)
      start_night();
  }
  ease_open();
  // The chooser follows the panel's opening, from -16 down to -16 + 64 = 48; if it no longer
  // exists, the step is skipped.
  if (rt::Instance* chooser = rt::World::get().find_by_id(chooser_))
    chooser->y = kChooserHidden + kChooserDrop * TileSize;
  if (back_requested(4, 4)) close_to_hub();
  if (shrunk_away()) {
    rt::instance_destroy(this);
    return;
  }
  Frame += 1;
}

void oExtras_Bosses::on_gui() {
  // Frame is used as degrees: the tilt is 3 at frame 90, 0 at 180 and -3 at 270, so one full sway
  // takes 360 frames.
  const double angle = kSway * std::sin(rt::degtorad(Frame));
  if (rt::sprite_exists(Portrait)) {
    // The tighter of the two ratios wins, and the cap of 1 keeps small portraits from being
    // enlarged. An 808 x 344 portrait gives min(1, 0.5, 1) = 0.5.
    const double target = std::min(
        {kPortraitH / rt::sprite_get_height(Portrait), kPortraitW / rt::sprite_get_width(Portrait), 1.0});
    ImageSize += (target - ImageSize) / kEase;
  }
  // Loses a fifth of its size each frame: from 1 to 0.8, then 0.64.
  PreviousImageSize -= PreviousImageSize / kEase;
  if (rt::sprite_exists(PreviousPortrait))
    rt::draw_sprite_ext(PreviousPortrait, 0, kPortraitX, kPortraitY, PreviousImageSize, PreviousImageSize,
                        angle, rt::c_white, 1);
  if (rt::sprite_exists(Portrait))
    rt::draw_sprite_ext(Portrait, 0, kPortraitX, kPortraitY, ImageSize * TileSize, ImageSize * TileSize,
                        angle, rt::c_white, 1);
}

void oExtras_Bosses::start_night() {
  const RematchBoss* boss = boss_at(BossSelected);
  // Without a boss or difficulty nothing global is touched.
  if (!boss || DifficultySelected < 0) return;
  play(sfxClick);
  global::Night = NightValue::Custom();
  global::NightSpeedup = 1;
  global::CustomNightMusic.reset();
  // Route and Difficulty must be set before the custom picker is created, since its on_create
  // works out the quota from them.
  global::Route = boss->route;
  global::SummonedAnimatronics.clear();
  global::Challenge.reset();
  global::ChallengeTitle = "None";
  global::Difficulty = DifficultySelected;
  // Every level becomes 0. The list grows to the roster's size if it was shorter and keeps its
  // length if it was longer.
  global::AILevels.assign(std::max<size_t>(global::AILevels.size(), anim::kRosterCount), 0);
  global::Upgrades.clear();
  global::Cheats.assign(kCheatCount, false);
  global::SavedBossTime = 0;
  // The fights that never read the list (the platformer boss, a fifth difficulty) carry none.
  if (!list_mode_shown()) {
    global::AllTimeSalvages.clear();
    leave_for_the_night();
    return;
  }
  switch (AnimatronicSelected) {
    case kRandom:
      global::AllTimeSalvages = random_rematch_list(DifficultySelected, boss->drops_leading);
      leave_for_the_night();
      break;
    case kCustom:
      // One step nearer than the page, so the picker covers it. The night does not start here; the
      // picker's Confirm does that.
      rt::instance_create_depth<oExtras_Bosses_AnimatronicSelector>(0, 0, depth - 1);
      // Stops the Start button and the confirm key from starting the night again under the open
      // picker.
      Active = false;
      break;
    default:
      global::AllTimeSalvages = default_rematch_list(DifficultySelected, boss->drops_leading);
      leave_for_the_night();
      break;
  }
}

// ---- the custom picker ----

void oExtras_Bosses_AnimatronicSelector::on_create() {
  AnimatronicList = rematch_display_order();
  // The flags run parallel to AnimatronicList: index k in both means the same cell of the grid.
  SelectedAnimatronics.assign(AnimatronicList.size(), false);
  // Difficulty 0 asks for 6 + 4 = 10 picks and difficulty 3 for 6 + 16 = 22; the ultimate route
  // adds 4, making 26.
  AnimatronicQuota = 6 + 4 * (global::Difficulty + 1) + (global::Route == route::kUltimate ? 4 : 0);
}

int oExtras_Bosses_AnimatronicSelector::picks_left() const {
  return AnimatronicQuota -
         static_cast<int>(std::count(SelectedAnimatronics.begin(), SelectedAnimatronics.end(), true));
}

std::vector<int> oExtras_Bosses_AnimatronicSelector::picked() const {
  std::vector<int> out;
  // Collects ids in display order, not in the order they were clicked.
  for (size_t k = 0; k < AnimatronicList.size() && k < SelectedAnimatronics.size(); ++k)
    if (SelectedAnimatronics[k]) out.push_back(AnimatronicList[k]);
  return out;
}

void oExtras_Bosses_AnimatronicSelector::on_draw() {
  const double wx = kPickerX, wy = kPickerY - 360 * (1 - TileSize);
  const int left = picks_left();
  extras::draw_window(extras::kWindow, wx, wy, kPickerW, kPickerH);
  extras::draw_back_button(wx + 4, wy + 4);
  extras::draw_window(extras::kTitleBar, wx + 28, wy + 4, kPickerW - 32, extras::kButtonSize);
  std::string prompt = kReady;
  if (left != 0) {
    prompt = kPickMore;
    prompt.replace(prompt.find("{0}"), 3, std::to_string(left));
  }
  extras::draw_label(wx + 33, wy + 5, prompt, true);
  extras::draw_window(extras::kInnerPanel, wx + 4, wy + 28, kPickerW - 8, 244);
  for (size_t k = 0; k < AnimatronicList.size() && k < SelectedAnimatronics.size(); ++k) {
    const int id = AnimatronicList[k];
    // Cells fill row by row: k = 23 lands in column 3 of row 2, 144 pixels right and 96 down from
    // the first.
    const double bx = wx + 6 + kCell * static_cast<double>(k % kPerRow);
    const double by = wy + 30 + kCell * static_cast<double>(k / kPerRow);
    const bool on = SelectedAnimatronics[k], open = unlocked(id);
    // Picked and locked cells share the same button frame; a locked one is told apart by having no
    // face.
    rt::draw_sprite_stretched(sButtonMini, on || !open ? 1 : 0, bx, by, kCell, kCell);
    if (open) rt::draw_sprite(on ? sCustomNightFaces : sCustomNightFacesInactive, id, bx, by);
    // A pick can be taken back at any time, but a new one needs a place left, so the count never
    // passes the quota.
    if (clicked(bx, by, kCell, kCell) && open && (on || left > 0)) {
      SelectedAnimatronics[k] = !on;
      play(sfxBump);
    }
  }
  const double cx = wx + 4, cy = wy + 274;
  extras::draw_button(cx, cy, 96, kConfirm);
  // The picks are counted afresh because a click in the grid above may have changed them since
  // left was read.
  if ((clicked(cx, cy, 96, extras::kButtonSize) || input_check_pressed(slot::Confirm)) && Active &&
      picks_left() == 0) {
    // The list must be in place before the night's room is entered.
    global::AllTimeSalvages = picked();
    leave_for_the_night();
    play(sfxClick);
  }
  if (back_requested(wx + 4, wy + 4)) {
    play(sfxBump);
    // Hands control back to the page, which may itself be gone, hence the test.
    Active = false;
    if (oExtras_Bosses* page = rt::instance_first<oExtras_Bosses>()) page->Active = true;
  }
  ease_open();
  const oExtras_Bosses* page = rt::instance_first<oExtras_Bosses>();
  // Being small is not enough for removal: while the page is still inactive the picker is opening
  // or in use and must stay.
  if (TileSize < 0.01 && (extras_hub_active() || !page || page->Active)) rt::instance_destroy(this);
}

void register_boss_rematch() {
  // The tables are loaded before the types that read them can be created.
  load_rematch_tables();
  rt::register_type<oExtras_Bosses>();
  rt::register_type<oExtras_Bosses_AnimatronicSelector>();
}

}  // namespace game
