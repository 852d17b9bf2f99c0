// The challenge rows: the lock test, choosing, following the scroll and drawing with the stickers.
#include "frontend/customnight/custom_night_challenge_button.h"

#include <algorithm>
#include <vector>

#include "foundation/animatronic_ids.h"
#include "foundation/fonts.h"
#include "foundation/minigame_ids.h"
#include "foundation/run_predicates.h"
#include "foundation/save_data.h"
#include "foundation/trophy_ids.h"
#include "foundation/ui_functions.h"
#include "frontend/custom_night_ids.h"
#include "frontend/customnight/art/custom_night_art.h"
#include "frontend/customnight/custom_night_duration_selector.h"
#include "frontend/customnight/custom_night_layout.h"
#include "frontend/customnight/custom_night_menu.h"
#include "roster/animatronic_table.h"
#include "runtime/assets.h"
#include "runtime/audio/audio.h"
#include "runtime/gfx/draw.h"
#include "runtime/gfx/sprites.h"
#include "runtime/gfx/text.h"
#include "runtime/input.h"
#include "runtime/math.h"
#include "runtime/world.h"

namespace game {

namespace {

namespace cn = custom_night;

// Turns a challenge's preset into the globals the night reads, and lets a row be chosen only if
// its line-up is playable. A row's first step runs lock_test, which applies the preset through
// set_levels, looks at the levels and puts the menu back. A press on an unlocked row goes through
// choose, which applies the same preset and then drops the animatronics that may not be used. The
// rows share these globals, so the last one to write them wins.
const rt::SoundRef sfxBump{"sfxBump"};

// The sticker frames: cleared, then one per better grade, and the lock.
constexpr int kLockSticker = 3;

bool flag_at(const std::vector<bool>& flags, int i) {
  return i >= 0 && i < static_cast<int>(flags.size()) && flags[static_cast<size_t>(i)];
}

int grade_of(int challenge) {
  const auto& grades = global::ClearedChallenges;
  return challenge >= 0 && challenge < static_cast<int>(grades.size())
             ? grades[static_cast<size_t>(challenge)]
             : 0;
}

// The two rows that wait for an unlock of their own besides their line-up.
bool own_unlock_missing(int challenge) {
  if (challenge == challenge::kGamingHard)
    return !flag_at(global::UnlockedMinigames, minigame::GoldenZuravuvazed);
  if (challenge == challenge::kHexlarkShuffle)
    return !flag_at(global::UnlockedTrophies, static_cast<int>(Trophy::UnlockAllAnimatronics));
  return false;
}

// Replaces each "{n}" of the text by the n-th part.
std::string fill_in(std::string text, const std::vector<std::string>& parts) {
  for (size_t n = 0; n < parts.size(); ++n) {
    std::string mark(1, '{');
    mark += std::to_string(n);
    mark += '}';
    // The search resumes behind the inserted part, so a part that holds its own mark cannot loop
    // for ever. A later mark inside an earlier part is still filled in: "{1}" within part 0
    // becomes part 1.
    for (size_t at = text.find(mark); at != std::string::npos; at = text.find(mark, at + parts[n].size()))
      text.replace(at, mark.size(), parts[n]);
  }
  return text;
}

}  // namespace

int custom_night_challenge_rows() {
  const bool forty = grade_of(challenge::kBrumblebyForty) > 0,
             infernal = grade_of(challenge::kInfernal47) > 0;
  // Row 20 counts even when only challenge 21 is cleared, since 21 comes after it: no clear gives
  // 20 rows, 20 alone gives 21, and 21 alone gives 22.
  return challenge::kRegularCount + (forty || infernal ? 1 : 0) + (infernal ? 1 : 0);
}

void oCustomNightChallengeButton::set_levels(const std::string& title) {
  global::AILevels.assign(std::max<size_t>(global::AILevels.size(), anim::kRosterCount), 0);
  global::Challenge = ChallengeID;
  global::ChallengeTitle = title;
  const cn::ChallengePreset* preset = cn::challenge_preset(title);
  if (!preset) return;
  for (const auto& [id, level] : preset->levels) global::AILevels[static_cast<size_t>(id)] = level;
  // Cheats that are already on stay on; a caller that wants only the preset's must clear them
  // first, as choose does.
  if (global::Cheats.size() < static_cast<size_t>(kCheatCount)) global::Cheats.resize(kCheatCount, false);
  for (int slot : preset->cheats) global::Cheats[static_cast<size_t>(slot)] = true;
  set_duration(preset->minutes);
}

void oCustomNightChallengeButton::set_duration(int minutes) {
  minutes = std::clamp(minutes, 1, static_cast<int>(cn::night_lengths().size()));
  // With six lengths, 4 minutes gives 6 / 4 = 1.5; without the cast it would be 1. The global is
  // set here directly because there may be no selector to pass it on to.
  global::NightSpeedup = static_cast<double>(cn::night_lengths().size()) / minutes;
  if (auto* selector = rt::instance_first<oCustomNightDurationSelector>()) selector->choose(minutes - 1);
}

void oCustomNightChallengeButton::lock_test() {
  // set_levels writes to the live globals, so levels and cheats are copied first and put back
  // after the test.
  const std::vector<int> levels = global::AILevels;
  const std::vector<bool> cheats = global::Cheats;
  set_levels(Text);
  Locked = false;
  for (int id = 0; id < static_cast<int>(global::AILevels.size()); ++id)
    if (global::AILevels[static_cast<size_t>(id)] > 0 && !cn::unlocked(id)) Locked = true;
  if (own_unlock_missing(ChallengeID)) Locked = true;
  global::AILevels = levels;
  global::Cheats = cheats;
  // set_levels may have changed the night length too; it goes to the longest one, not back to what
  // was set before.
  set_duration(static_cast<int>(cn::night_lengths().size()));
  // The test chooses nothing.
  global::Challenge.reset();
  global::ChallengeTitle = "None";
  // This overwrites the row's own description. As Loaded stops a second test, an unlock won later
  // does not open this instance.
  if (Locked) Desc = cn::menu_text("locked_challenge");
  Loaded = true;
}

bool oCustomNightChallengeButton::shown() const {
  return y >= cn::kRowShownTop && y <= cn::kRowShownBottom;
}

void oCustomNightChallengeButton::choose() {
  // Cleared before set_levels, which only switches cheats on, so that none carries over from an
  // earlier choice.
  global::Cheats.assign(kCheatCount, false);
  if (sfxBump >= 0) rt::audio_play_sound(sfxBump, 10, false);
  set_levels(Text);
  // This has to follow set_levels: a preset may switch on ExtraCharacters itself, and its unlocked
  // extras then keep their levels.
  for (int id = 0; id < static_cast<int>(global::AILevels.size()); ++id)
    if (!cn::unlocked(id) || (id >= cn::kFirstExtra && !cheat_on(Cheat::ExtraCharacters)))
      global::AILevels[static_cast<size_t>(id)] = 0;
}

void oCustomNightChallengeButton::on_step() {
  if (!Loaded) lock_test();
  image_index = global::Challenge && *global::Challenge == ChallengeID ? 1 : 0;
  const oCustomNightMenu* menu = rt::instance_first<oCustomNightMenu>();
  visible = menu && menu->ChallengesOpen;
  if (!visible) return;
  const double mx = mouse_room_x(), my = mouse_room_y();
  const bool over_row = mx >= x && mx < x + cn::kRowW && my >= y && my < y + cn::kRowH;
  const bool in_list =
      mx >= cn::kColumnX && mx < cn::kListRight && my >= cn::kListTop && my < cn::kListBottom;
  if (rt::mouse_check_button_pressed(rt::mb::left) && over_row && in_list && shown() && !Locked) choose();
  // Moved after the press is tested, so a press is matched with the place the row had before this
  // step's scroll.
  y = BaseY - menu->ChallengesOffset;
}

std::string oCustomNightChallengeButton::description_text() const {
  std::string length = "";
  if (const auto* selector = rt::instance_first<oCustomNightDurationSelector>()) length = selector->Text;
  std::string text = fill_in(cn::menu_text("challenge_description"), {Desc, length});
  if (cheat_on(Cheat::InfinitePower)) text += cn::menu_text("no_power_drain");
  if (cheat_on(Cheat::FreezeTemperature)) text += cn::menu_text("no_temperature_gain");
  return text;
}

void oCustomNightChallengeButton::on_draw() {
  if (!visible) return;
  rt::draw_set_font(global::FontW97Black);
  rt::draw_set_colour(rt::c_black);
  rt::draw_set_halign(rt::fa_left);
  rt::draw_set_valign(rt::fa_top);
  // The chosen row's description, while the pointer stands over the list's column.
  const oCustomNightMenu* menu = rt::instance_first<oCustomNightMenu>();
  const double mx = mouse_room_x();
  // Drawn before the shown() test, so the description stays when the chosen row itself is scrolled
  // out of the list.
  if (global::ChallengeTitle == Text && mx >= x && mx < cn::kListRight)
    rt::draw_text_ext(cn::kTextX, menu ? menu->WindowY : cn::kWindowTop, description_text(), cn::kTextSep,
                      cn::kTextWidth);
  if (!shown()) {
    rt::draw_set_colour(rt::c_white);
    return;
  }
  rt::draw_sprite(sCustomNightChallengeButton, image_index, x, y);
  if (Locked)
    rt::draw_sprite(sCustomNightChallengeSticker, kLockSticker, x + cn::kLockStickerX, y + cn::kStickerY);
  else
    rt::draw_text(x + cn::kRowTitleX, y + cn::kRowTitleY, Text);
  const int grade = grade_of(ChallengeID);
  const double right = x + cn::kRowW;
  if (grade > 0)
    rt::draw_sprite(sCustomNightChallengeSticker, 0, right - cn::kClearedStickerFromRight, y + cn::kStickerY);
  // Grade 2 takes frame 1 and grade 3 frame 2; the cap keeps a higher grade on frame 2, short of
  // the padlock in frame 3.
  if (grade > 1)
    rt::draw_sprite(sCustomNightChallengeSticker, std::min(grade, kLockSticker) - 1,
                    right - cn::kGradeStickerFromRight, y + cn::kStickerY);
  rt::draw_set_colour(rt::c_white);
}

}  // namespace game
