// The upgrade menu.
#include "freeroam/shop/shop_menu.h"

#include <cmath>
#include <cstdio>

#include "dialogue/box/text_box.h"
#include "foundation/compositing.h"
#include "foundation/fonts.h"
#include "foundation/input_slots.h"
#include "foundation/palettes.h"
#include "foundation/save_data.h"
#include "freeroam/camera/camera_3d_maze.h"
#include "freeroam/shop/interaction_shop.h"
#include "run/upgrade_ids.h"
#include "runtime/math.h"
#include "runtime/assets.h"
#include "runtime/audio/audio.h"
#include "runtime/gfx/draw.h"
#include "runtime/gfx/shader.h"
#include "runtime/gfx/surface.h"
#include "runtime/gfx/text.h"
#include "runtime/world.h"

namespace game {

namespace {

const rt::SpriteRef sTextBox{"sTextBox"};
const rt::SpriteRef sSelectionHand{"sSelectionHand"};
const rt::SpriteRef sShopItemSalvageIcons{"sShopItemSalvageIcons"};
const rt::SoundRef sfxBump{"sfxBump"};
const rt::SoundRef sfxCamSwitch{"sfxCamSwitch"};
const rt::SoundRef sfxRegister{"sfxRegister"};
const rt::SoundRef sfxError{"sfxError"};

constexpr double kSoundPriority = 5;
// Money is summed from fractions of dollars: an amount this close to a price pays it.
constexpr double kMoneyTolerance = 1e-6;

constexpr double kSlide = 480;  // how far the list starts off to the left
constexpr double kBoxHidden = 180;
// The highlighted row comes to rest three steps below the top row's place: the scroll eases to 32
// * (selected - 3), so row 0 settles at y = 12 + 0 + 96 = 108 and so does every other row once it
// is selected.
constexpr double kRowStep = 32, kRowTop = 12, kHighlightLine = 3;
constexpr double kUpgradeIndent = 40, kPlainIndent = 16;
constexpr double kPriceRight = 368, kIconBack = 20;
constexpr double kConfirmX = 448, kConfirmY = 68, kConfirmRise = 360;
constexpr double kDescX = 16, kDescY = 248, kDescWidth = 544, kDescLine = 32;
constexpr int kPanelFrame = 1, kBoxFrame = 0;

// The list's colours among the base colours: the highlight, the other rows, and Yes, No and the text.
constexpr int kHighlight = base_shade::kLightest, kPlain = base_shade::kDark, kText = base_shade::kDarkest;

// Two decimals at all times, so 2.5 reads "$2.50"; snprintf cuts an overlong number to the buffer.
std::string dollars(double amount) {
  char buf[48];
  std::snprintf(buf, sizeof buf, "$%.2f", amount);
  return buf;
}

void play(const rt::SoundRef& sound) {
  rt::audio_play_sound(sound, kSoundPriority, false);
}

void pause_boxes(bool paused) {
  for (oTextBox* b : rt::instances_of<oTextBox>()) b->ExternalPause = paused;
}

// The name decides, because Reroll and Back share the ID -1; the ID test keeps out an upgrade that
// happens to have the same name.
bool is_reroll(const ShopRow& row) {
  return !row.is_upgrade() && row.Name == kRerollName;
}

}  // namespace

void oShopMenu::on_create() {
  pause_boxes(true);
}

// Returns a reference, so erasing a row edits the keeper's own list. Look it up again after
// anything that may change the keeper.
ShopRows& oShopMenu::rows() {
  if (oInteraction_Shop* keeper = rt::instance_first<oInteraction_Shop>()) return keeper->ShopInventory;
  return no_keeper_;
}

void oShopMenu::close() {
  pause_boxes(false);
  rt::instance_destroy(this);
}

// Order matters: the move first brings the selection into range, then the confirm acts on it, and
// the drawing shows the result in the same frame.
void oShopMenu::on_post_draw() {
  const oCamera3DMaze* camera = rt::instance_first<oCamera3DMaze>();
  if (!camera) return;
  oInteraction_Shop* keeper = rt::instance_first<oInteraction_Shop>();
  // The code below takes size() - 1 and indexes the selected row, so the list must hold at least
  // one row.
  if (rows().empty()) rows().push_back(ShopRow{kBackName, "", 0, -1});
  const bool up = input_check_pressed(slot::Up), down = input_check_pressed(slot::Down);

  set_target_to_ui();
  const std::vector<int> row = camera->palette_row();
  set_recolour({row[0], row[1], row[2], row[3]});
  if (up || down) play(sfxBump);
  move(up, down);
  rt::draw_sprite_ext(sTextBox, kPanelFrame, -64 - kSlide * FadeIn, -32, 7, 6, 0, rt::c_white, 1);
  OptionYOffset += (kRowStep * (SelectedOption - kHighlightLine) - OptionYOffset) / 5;
  if (input_check_pressed(slot::Confirm)) confirm(keeper);
  // Choosing Back destroys the menu inside confirm; drawing is then skipped, but the shader and
  // target set above must still be reset.
  if (alive()) {
    draw_rows();
    draw_confirm_box();
    draw_description();
    FadeIn -= FadeIn / 10;
  }
  rt::shader_reset();
  rt::surface_reset_target();
}

void oShopMenu::move(bool up, bool down) {
  // While the question is up, either key flips Yes and No and the list stays put. The box covers a
  // fifth of its remaining way each frame: 180, 144, 115.2.
  if (WaitForConfirm) {
    if (up || down) ConfirmOption = !ConfirmOption;
    ConfirmBoxOffset += (0 - ConfirmBoxOffset) / 5;
  } else {
    SelectedOption += static_cast<int>(down) - static_cast<int>(up);
    ConfirmBoxOffset += (kBoxHidden - ConfirmBoxOffset) / 5;
  }
  // Wraps at both ends: with nine rows, down from 8 gives 9, then 0; up from 0 gives -1, then 8.
  const int last = static_cast<int>(rows().size()) - 1;
  if (SelectedOption > last) SelectedOption = 0;
  if (SelectedOption < 0) SelectedOption = last;
}

// Works in two presses: the first checks the money and opens the question, the second answers it.
// Each press returns before it could count as both.
void oShopMenu::confirm(oInteraction_Shop* keeper) {
  play(sfxCamSwitch);
  ShopRows& list = rows();
  const auto at = static_cast<size_t>(SelectedOption);
  const bool last = at + 1 == list.size();
  if (WaitForConfirm) {
    WaitForConfirm = false;
    if (ConfirmOption) return;
    // A copy, because buy erases this row from the list and a reference would then point at
    // something else.
    const ShopRow chosen = list[at];
    global::RunEarnings -= chosen.Price;
    // Clears the remainder the tolerance lets through: 2.4999999 pays a price of 2.5 and leaves
    // -0.0000001, which becomes 0.
    if (std::abs(global::RunEarnings) < kMoneyTolerance) global::RunEarnings = 0;
    if (chosen.is_upgrade()) {
      buy(keeper, chosen);
    } else if (is_reroll(chosen) && keeper) {
      // Every name above the Reroll row is passed as an exclusion, so the new list favours
      // upgrades not just shown.
      std::vector<std::string> shown;
      for (const ShopRow& r : list) {
        if (is_reroll(r)) break;
        shown.push_back(r.Name);
      }
      keeper->generate_inventory(shown);
    }
    SelectedOption = 0;
    play(sfxRegister);
    return;
  }
  if (!last && global::RunEarnings < list[at].Price - kMoneyTolerance) {
    play(sfxError);
    return;
  }
  // Back is known by being the last row, so it must stay at the end of the list.
  if (last) return close();
  WaitForConfirm = true;
  ConfirmOption = false;
  ConfirmHandY = 0;
}

// Relies on SelectedOption still pointing at the bought row; confirm resets it only afterwards.
// The purchase is recorded first so that a rebuild for Upgrade Commander already counts it as
// owned.
void oShopMenu::buy(oInteraction_Shop* keeper, const ShopRow& row) {
  record_purchase(row.ID);
  ShopRows& list = rows();
  list.erase(list.begin() + SelectedOption);
  if (!keeper) return;
  if (row.ID == static_cast<int>(Upgrade::UpgradeCommander)) keeper->generate_inventory({});
  // Rerolls at 0 means one build and no reroll yet, so the first reroll becomes free at once. Both
  // the stored price and the row already on show need changing; the Reroll row, if present, is
  // second to last.
  if (row.ID == static_cast<int>(Upgrade::FuzzyDice) && keeper->Rerolls == 0) {
    keeper->RerollPrice = 0;
    ShopRows& now = keeper->ShopInventory;
    if (now.size() >= 2 && is_reroll(now[now.size() - 2])) now[now.size() - 2].Price = 0;
  }
}

void oShopMenu::draw_rows() {
  ShopRows& list = rows();
  // Only ever grows; new entries start at 0 and glide to their indent.
  if (OptionPositions.size() < list.size()) OptionPositions.resize(list.size(), 0);
  const size_t last = list.size() - 1;
  // Set outright each frame, since after a purchase these slots may have belonged to upgrade rows.
  // For Reroll this also undoes the easing toward 40 at the loop's end, so it is drawn at 16.
  OptionPositions[last] = kPlainIndent;
  if (last > 0 && is_reroll(list[last - 1])) OptionPositions[last - 1] = kPlainIndent;
  const double slide = kSlide * FadeIn;
  rt::draw_set_font(global::FontHanddrawn);
  rt::draw_set_valign(rt::fa_top);
  for (size_t o = 0; o < list.size(); ++o) {
    const ShopRow& r = list[o];
    const double y = kRowTop + kRowStep * static_cast<double>(o) - OptionYOffset;
    rt::draw_set_colour(static_cast<int>(o) == SelectedOption ? kHighlight : kPlain);
    rt::draw_set_halign(rt::fa_left);
    rt::draw_text(OptionPositions[o] - slide, y, r.Name);
    if (o != last) {
      rt::draw_set_halign(rt::fa_right);
      rt::draw_text(kPriceRight - slide, y, dollars(r.Price));
    }
    // Icons take the first row's offset, which keeps them in one column, at 40 - 20 = 20 once
    // settled.
    if (r.is_upgrade())
      rt::draw_sprite(sShopItemSalvageIcons, r.ID, OptionPositions[0] - kIconBack - slide, y + kRowStep / 2);
    const double target = o == last ? kPlainIndent : kUpgradeIndent;
    OptionPositions[o] += (target - OptionPositions[o]) / 5;
  }
  // The boxes drawn next set neither font nor alignment and rely on what is left here.
  rt::draw_set_halign(rt::fa_left);
  rt::draw_set_colour(rt::c_white);
}

std::string oShopMenu::description() const {
  const ShopRows& list = const_cast<oShopMenu*>(this)->rows();
  const ShopRow& r = list[static_cast<size_t>(SelectedOption)];
  // Back never reaches the questions below, because confirm closes the menu on it without asking.
  if (!WaitForConfirm) return r.Desc;
  if (is_reroll(r)) return "Reroll the shop's selection for " + dollars(r.Price) + "?";
  return "Buy this item for " + dollars(r.Price) + "?";
}

// Must be drawn before the description box, which covers it when lowered: y goes from 68 + 180 +
// 360 = 608 at the start to 248 hidden and 68 shown.
void oShopMenu::draw_confirm_box() {
  const double x = kConfirmX, y = kConfirmY + ConfirmBoxOffset + kConfirmRise * FadeIn;
  rt::draw_sprite_ext(sTextBox, kBoxFrame, x, y, 2, 1.5, 0, rt::c_white, 1);
  rt::draw_set_colour(kText);
  rt::draw_text(x + 48, y + 16, "Yes");
  rt::draw_text(x + 48, y + 48, "No");
  rt::draw_set_colour(rt::c_white);
  rt::draw_sprite(sSelectionHand, 0, x + 28, y + 32 + ConfirmHandY);
  // Halves the distance each frame toward 0 (Yes) or 32 (No), the gap between the two words: 0,
  // 16, 24, 28.
  ConfirmHandY += (32 * static_cast<double>(ConfirmOption) - ConfirmHandY) / 2;
}

void oShopMenu::draw_description() {
  rt::draw_sprite_ext(sTextBox, kBoxFrame, 0, 232, 10, 2, 0, rt::c_white, 1);
  rt::draw_set_colour(kText);
  rt::draw_text_ext(kDescX, kDescY, description(), kDescLine, kDescWidth);
  rt::draw_set_colour(rt::c_white);
}

}  // namespace game
