// A shop row's step: its price, a purchase on a click, its place on the shop page.
#include "office/shop_purchase.h"

#include <algorithm>
#include <cmath>

#include "foundation/run_predicates.h"
#include "foundation/save_data.h"
#include "office/cam_buttons.h"
#include "office/monitor.h"
#include "office/shop_catalogue.h"
#include "roster/animatronic_table.h"
#include "runtime/math.h"

namespace game {

namespace {

constexpr int kMostTokens = 999;
constexpr int kSnerkleId = 25;

bool unlimited_items() {
  return global::Cheats.size() > 3 && global::Cheats[3];
}

}  // namespace

int altered_price(oCamButtonShopItem& row) {
  if (unlimited_items() && !row.is_lumber()) {
    row.Price = 0;
    row.Stock = 99;
  }
  double p = row.Price;
  if (shop_taken_over()) p += std::floor(row.Price * ai_level(kSnerkleId) / 20);
  double speed_factor = (1 + global::NightSpeedup) / 2;
  p = std::min(rt::round_even(p / speed_factor * row.Discount), static_cast<double>(kMostTokens));
  if (row.is_lumber()) p = row.Price;  // the lumber's price is its own
  return static_cast<int>(p);
}

void oCamButtonShopItem::update_price() {
  AlteredPrice = altered_price(*this);
}

void oCamButtonShopItem::on_step() {
  update_price();
  place_for_system(*this, BaseY, monitor_system::kShop);
}

}  // namespace game
