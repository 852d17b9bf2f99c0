// The monitor's shop: the catalogue of rows the monitor builds at every night start (texts, base prices
// and stock from its data file, the rows two challenges take away, the overstock bonus), each row's
// drawing on the shop page, and the shopkeeper's slot (the offline sign, or animatronic 25's animation).
#pragma once

#include <string>
#include <vector>

#include "runtime/instance.h"

namespace game {

class oCameraUI;

// Names of the rows that other parts of the game test.
namespace shop_item {
inline const std::string kMimicBall = "Mimic Ball";
inline const std::string kKingsPrize = "King's Prize";
inline const std::string kRewindClock = "Rewind Clock";
inline const std::string kBatteryPack = "Battery Pack";
inline const std::string kSnowcone = "Snowcone";
inline const std::string kGoldenCupcake = "Golden Cupcake";
inline const std::string kARMask = "AR Mask";
inline const std::string kLaserDoors = "Laser Doors";
inline const std::string kBeartrap = "Beartrap";
inline const std::string kDeathcoin = "Deathcoin";
inline const std::string kDistortionClock = "Distortion Clock";
inline const std::string kPickles = "Pickles";
inline const std::string kLumber = "High-Quality Lumber";
}  // namespace shop_item

// One offer of the shop: a 48x48 window with a pile of icons and a price tag under it.
class oCamButtonShopItem : public rt::Instance {
  NG_OBJECT(oCamButtonShopItem, rt::Instance)

  std::string Text;         // item name, also the key of spawn_item
  std::string Description;  // shown while the pointer is on the row
  double Price = 0;         // base price in tokens
  int Stock = 1;            // units left; the row goes at 0
  int AlteredPrice = 0;     // the price charged, recomputed every step
  double Discount = 1;      // the employee discounts, fixed at creation
  std::string MimicText = "NOTHING";
  double ErrorTimer = 0;  // seconds left of the refusal text
  std::string ErrorMessage = "Not enough tokens!";
  double BaseY = 0;
  NG_FIELDS(Text, Description, Price, Stock, AlteredPrice, Discount, MimicText, ErrorTimer, ErrorMessage,
            BaseY)

  void on_create() override;
  void on_step() override;  // the price, a purchase on a click, the page position
  void on_draw() override;

  // The refusal: its text for a second in place of the description, and the error sound.
  void error_msg(const std::string& message);
  // The effect of one purchase of the named item (the held item it makes, the battery's power...).
  void spawn_item(const std::string& name);

  bool is_mimic_ball() const;
  bool is_lumber() const;

 private:
  void update_price();
  void try_purchase();
  void draw_icon_pile() const;
  void draw_hover_texts();
  void draw_price_tag() const;
};

// The frame of an item's icon on the icon strip (buttons and held items alike).
int item_icon_frame(const std::string& name);

// The icons a row piles up for its stock, at most five: each one's offset s, drawn at (8 + s, 8 - s)
// from the window's corner.
std::vector<double> icon_pile_offsets(int stock);

// "an hour" at normal speed, else the seconds of one game hour at the night's speed ("20 seconds").
std::string duration_text();

// Reads the catalogue from office/shop/data/shop_rows.json (once; start-up calls it before a night).
void load_shop_catalogue();
// The monitor's create: the twelve rows in catalogue order, then the challenges' removals.
void build_shop_catalogue(const oCameraUI& monitor);
// The monitor's create, after the games and the vents: the overstock upgrades' stock bonus on every row.
void apply_overstock();
// The rows as they stand, in creation order.
std::vector<oCamButtonShopItem*> shop_rows();
// The first row of that name, or null.
oCamButtonShopItem* shop_row(const std::string& text);

// What the monitor paints on the shop page over its frame: the shopkeeper's slot at (301, 28).
void draw_shop_page(oCameraUI& monitor);

// True while animatronic 25 runs the shop (its object exists and its level is above 0).
bool shop_taken_over();

// Registers the vent map, the shop, the games page and the held items with their fields, globals and
// art (once per process).
void register_shop();

}  // namespace game
