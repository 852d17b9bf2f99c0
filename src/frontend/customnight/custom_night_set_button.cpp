// The set buttons: the list toggle, the bulk level changes, the start and the max-mode test.
#include "frontend/customnight/custom_night_set_button.h"

#include <algorithm>
#include <cstddef>

#include "foundation/animatronic_ids.h"
#include "foundation/fonts.h"
#include "foundation/input_slots.h"
#include "foundation/run_predicates.h"
#include "foundation/save_data.h"
#include "foundation/ui_functions.h"
#include "frontend/custom_night_ids.h"
#include "frontend/customnight/art/custom_night_art.h"
#include "frontend/customnight/custom_night_layout.h"
#include "frontend/customnight/custom_night_menu.h"
#include "office/night/office_actions.h"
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

// Runs one button of the settings column, with ButtonVal choosing its label, its width and its
// effect. A step settles whether the button shows, then its frame, then its press: the start role
// runs the max-mode test and leaves for the night, while the other roles go through apply().
// Levels, cheats and the challenge are shared globals, so the test has to come before
// start_night(). It can also zero levels, so calling it is more than a query.
const rt::SoundRef sfxClick{"sfxClick"};
const rt::SoundRef musCustomNight{"musCustomNight"};

// The max-mode test's outcomes.
enum MaxMode { kNoMaxMode = 0, kForty = 1, kInfernal = 2 };

void play(rt::SoundId s) {
  if (s >= 0) rt::audio_play_sound(s, 10, false);
}

// Unchecked index: the caller must keep id inside AILevels, as the loop bound in each_unlocked()
// and the size test in custom_night_max_mode_test() do.
int& level_of(int id) {
  return global::AILevels[static_cast<size_t>(id)];
}

// Applies the change to the level of every unlocked ID with a level, whether or not its tile is usable.
template <class Change>
void each_unlocked(Change change) {
  for (int id = 0; id < anim::kRosterCount && id < static_cast<int>(global::AILevels.size()); ++id)
    if (cn::unlocked(id)) level_of(id) = change(level_of(id));
}

}  // namespace

std::string oCustomNightSetButton::label() const {
  return cn::set_button_label(ButtonVal);
}

double oCustomNightSetButton::width() const {
  return ButtonVal == cn::Challenges || ButtonVal == cn::StartNight ? cn::kSetButtonWideW : cn::kSetButtonW;
}

void oCustomNightSetButton::apply() {
  switch (ButtonVal) {
    case cn::Challenges:
      // Opening and closing the list both pass through here, so either way the challenge, the
      // cheats and the levels of unlocked IDs start over; locked IDs keep their level.
      global::Challenge.reset();
      global::ChallengeTitle = "None";
      global::Cheats.assign(kCheatCount, false);
      if (auto* menu = rt::instance_first<oCustomNightMenu>()) menu->ChallengesOpen = !menu->ChallengesOpen;
      each_unlocked([](int) { return 0; });
      break;
    case cn::SetAll0:
      each_unlocked([](int) { return 0; });
      break;
    case cn::AddAll1:
      each_unlocked([](int level) { return std::min(level + 1, cn::kNormalLimit); });
      break;
    case cn::AddAll5:
      // The cap is the normal limit even for an SP character: 18 becomes 20, not 23, and a level
      // of 21 drops to 20.
      each_unlocked([](int level) { return std::min(level + 5, cn::kNormalLimit); });
      break;
    case cn::SetAll20:
      each_unlocked([](int) { return cn::kNormalLimit; });
      break;
    default:
      break;
  }
}

void oCustomNightSetButton::on_step() {
  const bool bulk = ButtonVal != cn::Challenges && ButtonVal != cn::StartNight;
  // Decided before the pointer is looked at, so that a hidden button neither changes its frame nor
  // takes a press.
  visible = !(bulk && custom_night_list_open());
  if (!visible) return;
  const double mx = mouse_room_x(), my = mouse_room_y();
  const bool over = mx >= x && mx < x + width() && my >= y && my < y + cn::kSetButtonH;
  const bool held = rt::mouse_check_button(rt::mb::left);
  image_index = held && over ? 1 : 0;
  const bool pressed = over && rt::mouse_check_button_pressed(rt::mb::left);
  if (ButtonVal == cn::StartNight) {
    // Holding is enough here, where the other roles need a fresh press: a mouse button pressed
    // elsewhere and dragged onto the start also starts the night.
    if (input_check_pressed(slot::Confirm) || (held && over)) {
      play(sfxClick);
      custom_night_max_mode_test();
      start_night();
    }
    return;
  }
  if (!pressed) return;
  play(sfxClick);
  apply();
}

void oCustomNightSetButton::on_draw() {
  if (!visible) return;
  const bool wide = width() >= cn::kSetButtonWideW;
  rt::draw_sprite(wide ? sCustomNightSetButtonWide : sCustomNightSetButton, image_index, x, y);
  rt::draw_set_font(global::FontW97Black);
  rt::draw_set_colour(rt::c_black);
  rt::draw_set_halign(rt::fa_left);
  rt::draw_set_valign(rt::fa_top);
  rt::draw_text(x + cn::kSetLabelX, y + cn::kSetLabelY, label());
  rt::draw_set_colour(rt::c_white);
}

void oCustomNightSetButton::start_night() {
  if (musCustomNight >= 0) rt::audio_stop_sound(musCustomNight);
  global::Night = NightValue::Custom();
  global::Route = 0;
  global::SummonedAnimatronics.clear();
  rt::room_goto("NightOpening");
}

void custom_night_max_mode_test() {
  if (global::AILevels.size() < static_cast<size_t>(cn::kTileCount)) return;
  // Starts from the best outcome and is only ever lowered: with IDs 0 to 39 at 20, ID 43 at 7
  // gives kForty, while ID 12 at 19 gives kNoMaxMode and ends the scan. With the extra characters
  // off their levels are zeroed first, so kForty is then the most that can be reached.
  int mode = kInfernal;
  if (!cheat_on(Cheat::ExtraCharacters))
    for (int id = cn::kFirstExtra; id < cn::kTileCount; ++id) level_of(id) = 0;
  for (int id = 0; id < cn::kTileCount; ++id) {
    if (level_of(id) >= cn::kNormalLimit) continue;
    if (id < cn::kFirstExtra) {
      mode = kNoMaxMode;
      break;
    }
    mode = kForty;
  }
  // Comes after the level scan, so that one other active cheat cancels either result.
  for (int slot = 0; slot < static_cast<int>(global::Cheats.size()); ++slot)
    if (slot != static_cast<int>(Cheat::ExtraCharacters) && global::Cheats[static_cast<size_t>(slot)])
      mode = kNoMaxMode;
  const auto& table = cn::challenge_table();
  const auto pick = [&](int id) {
    global::Challenge = id;
    global::ChallengeTitle = id < static_cast<int>(table.size()) ? table[static_cast<size_t>(id)][0] : "";
  };
  if (mode == kInfernal) pick(challenge::kInfernal47);
  if (mode == kForty) pick(challenge::kBrumblebyForty);
}

}  // namespace game
