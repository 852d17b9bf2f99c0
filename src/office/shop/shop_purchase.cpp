// A shop row's price, a purchase on a click with its checks and refusals, and what each purchase makes.
#include "office/shop/shop_purchase.h"

#include <algorithm>
#include <cmath>

#include "foundation/animatronic_ids.h"
#include "foundation/run_predicates.h"
#include "foundation/save_data.h"
#include "foundation/trophies.h"
#include "foundation/ui_functions.h"
#include "frontend/custom_night_ids.h"
#include "office/monitor/cam_buttons.h"
#include "office/monitor/monitor.h"
#include "office/night/night_controller.h"
#include "office/night/night_state.h"
#include "office/night/office_actions.h"
#include "office/props/pickles.h"
#include "office/shop/items/ar_mask.h"
#include "office/shop/items/clocks.h"
#include "office/shop/items/death_coin.h"
#include "office/shop/items/golden_cupcake.h"
#include "office/shop/items/kings_prize.h"
#include "office/shop/items/laser_doors.h"
#include "office/shop/items/passive_items.h"
#include "office/shop/items/snowcone.h"
#include "office/shop/shop_catalogue.h"
#include "office/shop/shopkeeper.h"
#include "roster/animatronic_table.h"
#include "runtime/assets.h"
#include "runtime/audio/audio.h"
#include "runtime/math.h"
#include "runtime/world.h"

namespace game {

namespace {

const rt::SoundRef sfxRegister{"sfxRegister"};
const rt::SoundRef sfxChildrenCheering{"sfxChildrenCheering"};

constexpr int kMostTokens = 999;
constexpr int kMostHeld = 5;
constexpr double kKingsPrizeX = 320, kKingsPrizeY = -32;  // the wheel drops in at the top centre

void play(int sound, double priority = 10) {
  if (sound >= 0) rt::audio_play_sound(sound, priority, false);
}

// Items that a full row still sells: they take no slot.
bool slotless(const std::string& name) {
  return name == shop_item::kRewindClock || name == shop_item::kDistortionClock ||
         name == shop_item::kBatteryPack || name == shop_item::kLumber;
}

double min_tokens() {
  oCamera* c = rt::instance_first<oCamera>();
  return c ? c->MinTokens : 0;
}

void restart_shopkeeper() {
  if (oCameraUI* m = monitor()) {
    m->ShopkeepFrame = 0;
    m->ShopkeepAnim = 1;
  }
  if (oCogwell* keeper = rt::instance_first<oCogwell>()) keeper->HappyFrames = keeper->MaxHappyFrames;
}

void place_pickle_jar() {
  place_pickles();
  get_trophy(Trophy::BuyThePickles);
  play(sfxChildrenCheering);
}

}  // namespace

int altered_price(oCamButtonShopItem& row) {
  if (cheat_on(Cheat::UnlimitedItems) && !row.is_lumber()) {
    row.Price = 0;
    row.Stock = 99;
  }
  double p = row.Price;
  if (shop_taken_over()) p += std::floor(row.Price * ai_level(anim::Snerkle) / 20);
  double speed_factor = (1 + global::NightSpeedup) / 2;
  p = rt::round_even(p / speed_factor * row.Discount);
  // A speed-up of -1 or less (set by hand) makes the factor 0 or negative: the price stays from 0 to the
  // most tokens, and a free item stays free (0 / 0).
  p = std::isnan(p) ? 0 : std::clamp(p, 0.0, static_cast<double>(kMostTokens));
  if (row.is_lumber()) p = row.Price;  // the lumber's price is its own
  return rt::saturate<int>(p);
}

std::string item_sold(const oCamButtonShopItem& row) {
  return row.is_mimic_ball() ? row.MimicText : row.Text;
}

std::optional<std::string> purchase_refusal(const oCamButtonShopItem& row) {
  const std::string name = item_sold(row);
  if (row.is_mimic_ball() && row.MimicText == "NOTHING") return "No item to mimic!";
  if (row.Text == shop_item::kPickles && cheat_on(Cheat::UnlimitedItems)) return "No cheating!";
  if ((row.Text == shop_item::kKingsPrize || row.MimicText == shop_item::kKingsPrize) &&
      rt::instance_exists<oShopItem_KingsPrize>())
    return "Item already active!";
  if (global::Tokens - min_tokens() < row.AlteredPrice)
    return global::Tokens < 0 ? "Too much debt!" : "Not enough tokens!";
  if (get_item_amount() >= kMostHeld && !slotless(name)) return "Inventory full!";
  return std::nullopt;
}

// ---- oCamButtonShopItem: the price and the purchase its step asks for ----

void oCamButtonShopItem::update_price() {
  AlteredPrice = altered_price(*this);
}

void oCamButtonShopItem::error_msg(const std::string& message) {
  ErrorTimer = 1;
  ErrorMessage = message;
  error();
}

void oCamButtonShopItem::try_purchase() {
  if (std::optional<std::string> refusal = purchase_refusal(*this)) {
    error_msg(*refusal);
    return;
  }
  const std::string name = item_sold(*this);
  play(sfxRegister);
  Stock -= 1;
  global::Tokens -= AlteredPrice;
  if (is_mimic_ball()) {
    spawn_item(MimicText);
  } else {
    spawn_item(Text);
    // The Mimic Ball copies the last item bought, at half as much again as its base price.
    if (!is_lumber())
      for (oCamButtonShopItem* mimic : shop_rows())
        if (mimic->is_mimic_ball()) {
          mimic->Price = std::ceil(Price * 1.5);
          mimic->MimicText = Text;
        }
  }
  if (Stock <= 0) rt::instance_destroy(this);  // the other rows keep their places
  restart_shopkeeper();
  if (!is_lumber())
    if (oCamera* c = rt::instance_first<oCamera>()) c->Itemless = std::min(c->Itemless, 1);
}

void oCamButtonShopItem::spawn_item(const std::string& name) {
  if (name == shop_item::kBatteryPack) {
    global::Power += 10;  // no upper cap
    return;
  }
  if (name == shop_item::kGoldenCupcake) {
    auto* cupcake = rt::instance_create_depth<oShopItem_GoldenCupcake>(0, 0, 0);
    cupcake->Value = AlteredPrice;
    cupcake->OriginalValue = AlteredPrice;
    return;
  }
  if (name == shop_item::kPickles) {
    place_pickle_jar();
    return;
  }
  if (name == shop_item::kBeartrap) {
    rt::instance_create_depth<oShopItem_Beartrap>(0, 0, 0);
    return;
  }
  if (name == shop_item::kKingsPrize) {
    rt::instance_create_depth<oShopItem_KingsPrize>(kKingsPrizeX, kKingsPrizeY, 0);
    return;
  }
  if (name == shop_item::kRewindClock) {
    rt::instance_create_depth<oShopItem_RewindClock>(0, 0, 0);
    return;
  }
  if (name == shop_item::kDistortionClock) {
    rt::instance_create_depth<oShopItem_DistortionClock>(0, 0, 0);
    return;
  }
  if (name == shop_item::kDeathcoin) {
    rt::instance_create_depth<oShopItem_DeathCoin>(0, 0, 0);
    return;
  }
  if (name == shop_item::kSnowcone) {
    rt::instance_create_depth<oShopItem_Snowcone>(0, 0, 0);
    return;
  }
  if (name == shop_item::kLaserDoors) {
    rt::instance_create_depth<oShopItem_LaserDoors>(0, 0, 0);
    return;
  }
  if (name == shop_item::kARMask) {
    rt::instance_create_depth<oShopItem_ARMask>(0, 0, 0);
    return;
  }
  // The lumber: buying it only uses up the row.
}

}  // namespace game
