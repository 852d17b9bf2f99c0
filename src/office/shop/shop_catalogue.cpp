// The shop's catalogue (read from its data file), its rows' handlers and drawing, and the shopkeeper's
// slot.
#include "office/shop/shop_catalogue.h"

#include <algorithm>
#include <cmath>

#include "foundation/animatronic_ids.h"
#include "foundation/block_script.h"
#include "foundation/fonts.h"
#include "foundation/run_predicates.h"
#include "foundation/save_data.h"
#include "foundation/tables.h"
#include "foundation/ui_functions.h"
#include "office/monitor/cam_buttons.h"
#include "office/monitor/games_page.h"
#include "office/monitor/monitor.h"
#include "office/monitor/vents.h"
#include "office/night/office_actions.h"
#include "office/shop/art/shop_art.h"
#include "office/shop/items/shop_item.h"
#include "roster/animatronic_table.h"
#include "roster/nuisances/snerkle.h"
#include "run/upgrade_ids.h"
#include "runtime/assets.h"
#include "runtime/audio/audio.h"
#include "runtime/gfx/draw.h"
#include "runtime/gfx/shader.h"
#include "runtime/gfx/sprite_registry.h"
#include "runtime/gfx/text.h"
#include "runtime/gfx/vertex.h"
#include "runtime/math.h"
#include "runtime/world.h"

namespace game {

namespace {

const rt::SpriteRef sWindowBase{"sWindowBase"};
// The icons with their white outline round them, made with the other pictures.
const rt::SpriteRef sShopItemIconsOutlined{"sShopItemIconsOutlined"};
const rt::SpriteRef sCounterNumbers{"sCounterNumbers"};
const rt::SpriteRef sCogwellOffline{"sCogwellOffline"};
const rt::SpriteRef sSnerkleShop{"sSnerkleShop"};
const rt::SoundRef snerkle_lines[6] = {
    rt::SoundRef{"voc_Snerkle_Giggle"},  rt::SoundRef{"voc_Snerkle_Giggle2"},
    rt::SoundRef{"voc_Snerkle_Giggle3"}, rt::SoundRef{"voc_Snerkle_ItsYours"},
    rt::SoundRef{"voc_Snerkle_Lmao"},    rt::SoundRef{"voc_Snerkle_ThanksForBuyin"}};

// The window covers only the top 48 of a row's 64-unit step; the remaining 16 hold the price tag,
// so changing this size also means checking kRowStepY and draw_price_tag.
constexpr double kRowWindow = 48;
// Limits only the icons drawn: a row with 8 in stock shows five, while Stock and the "Remaining"
// text keep the real number.
constexpr int kMaxPile = 5;
constexpr int kRowsPerLine = 6;
constexpr double kRowLeft = 6, kRowTop = 50, kRowStepX = 48, kRowStepY = 64;
// Where the page writes a hovered row's texts, from the monitor origin.
constexpr double kTextLeft = 9, kNameTop = 183, kDescriptionTop = 206, kFootTop = 283, kRemainingLeft = 156;
constexpr double kNameWrap = 294, kDescriptionWrap = 286, kLineHeight = 14;
// The shopkeeper's slot, from the monitor origin.
constexpr double kKeeperX = 301, kKeeperY = 28;

constexpr const char* kTablePath = "src/office/shop/data/shop_rows.json";

// One row of the catalogue; its item's name is the row's key.
struct CatalogueRow {
  // May hold "{0}", which build_shop_catalogue replaces with the length of a game hour for the
  // current night.
  std::string description;
  // The price before any upgrade's discount; each row keeps its discount factor apart from it, in
  // Discount.
  double price = 0;
  int stock = 1;
};

// Loaded on the first call and kept until the program ends, so the references handed out stay
// valid and later calls do not read the file again.
const tables::Registry<CatalogueRow>& catalogue() {
  static const tables::Registry<CatalogueRow> rows =
      tables::load_keyed<CatalogueRow>(kTablePath, [](tables::Row& row) {
        return CatalogueRow{row.text("description"), static_cast<double>(row.integer("price", 0, 9999)),
                            row.integer("stock", 1, 99, 1)};
      });
  return rows;
}

// Replaces every "{0}". The search resumes behind the inserted text, so a duration that itself
// held the key could not make the loop run forever.
std::string with_duration(std::string text, const std::string& duration) {
  const std::string key = "{0}";
  for (size_t at = text.find(key); at != std::string::npos; at = text.find(key, at + duration.size()))
    text.replace(at, key.size(), duration);
  return text;
}

// Does nothing when no row bears the name. The loop walks the list returned by shop_rows, not the
// world's own storage, so destroying a row does not disturb it.
void remove_row(const std::string& text) {
  for (oCamButtonShopItem* r : shop_rows())
    if (r->Text == text) rt::instance_destroy(r);
}

void set_text_style() {
  rt::draw_set_font(global::FontW97Black);
  rt::draw_set_halign(rt::fa_left);
  rt::draw_set_valign(rt::fa_top);
  rt::draw_set_colour(rt::c_black);  // black glyphs stay black; the built-in font takes the colour
  rt::draw_set_alpha(1);
}

// Animatronic 25's purchase animation: idle, then three states of 15, 60 and 15 frames after a purchase.
void draw_snerkle(oCameraUI& m) {
  // Frame 0 of state 1 is the start of the animation, so the voice line is tied to that moment.
  // This function never advances ShopkeepFrame; it only resets it on a change of state.
  if (m.ShopkeepAnim == 1 && m.ShopkeepFrame == 0) {
    // The argument is the last index of snerkle_lines and must change with the array's length.
    int line = snerkle_lines[rt::irandom(5)];
    if (line >= 0) rt::audio_play_sound(line, 10, false);
  }
  struct Passage {
    int from;
    double after;
    int to;
  };
  static constexpr Passage kPassages[] = {{1, 15, 2}, {2, 60, 3}, {3, 15, 0}};
  for (const Passage& p : kPassages) {
    // At most one passage is taken per draw. State 2 at frame 60, for example, becomes state 3 at
    // frame 0, which then has its own 15 frames to run.
    if (m.ShopkeepAnim != p.from || m.ShopkeepFrame < p.after) continue;
    m.ShopkeepAnim = p.to;
    m.ShopkeepFrame = 0;
    break;
  }
  // Each state owns three pictures in the strip, shown for 5 frames each in a loop. State 2 at
  // frame 37 gives floor(37 / 5) = 7, 7 mod 3 = 1, and 1 + 3 * 2 = picture 7.
  double frame =
      rt::imod_floor(static_cast<long long>(std::floor(m.ShopkeepFrame / 5)), 3) + 3 * m.ShopkeepAnim;
  rt::draw_sprite(sSnerkleShop, frame, m.x + kKeeperX, m.y + kKeeperY);
}

}  // namespace

// A name not in the table gets frame 1, the Snowcone's picture, so a new item without an entry
// here looks like a Snowcone instead of failing.
int item_icon_frame(const std::string& name) {
  struct Icon {
    const std::string& name;
    int frame;
  };
  static const Icon kIcons[] = {
      {shop_item::kSnowcone, 1},        {shop_item::kDeathcoin, 2},  {shop_item::kLaserDoors, 3},
      {shop_item::kDistortionClock, 4}, {shop_item::kKingsPrize, 5}, {shop_item::kBatteryPack, 6},
      {shop_item::kGoldenCupcake, 10},  {shop_item::kBeartrap, 11},  {shop_item::kMimicBall, 12},
      {shop_item::kPickles, 13},        {shop_item::kLumber, 14},    {shop_item::kARMask, 15},
      {shop_item::kRewindClock, 16}};
  for (const Icon& i : kIcons)
    if (i.name == name) return i.frame;
  return 1;
}

// Forces the first load at a moment the caller chooses, instead of during the first build of the
// shop.
void load_shop_catalogue() {
  catalogue();
}

// A speed-up of 1 is worded as an hour; otherwise the hour's 60 seconds are divided by it and
// rounded, so 4 gives "15 seconds".
std::string duration_text() {
  double speedup = global::NightSpeedup;
  if (speedup == 1) return "an hour";
  return std::to_string(rt::iround(60 / speedup)) + " seconds";
}

void build_shop_catalogue(const oCameraUI& monitor) {
  const std::string duration = duration_text();
  for (int k = 0; k < catalogue().size(); ++k) {
    const CatalogueRow& c = catalogue().at(k);
    // The place comes from the number of rows already present, so a second call would append
    // another set after the first. It is also why the challenges' removals wait until after the
    // loop: a row removed midway would shift the places of those that follow.
    int i = rt::instance_number<oCamButtonShopItem>();
    // Six rows fill a line: i = 7 falls in column 1 of the second line, at 6 + 48 = 54 and 50 + 64
    // = 114 from the monitor's origin.
    double mx = kRowLeft + kRowStepX * (i % kRowsPerLine), my = kRowTop + kRowStepY * (i / kRowsPerLine);
    auto* row = rt::instance_create_depth<oCamButtonShopItem>(monitor.x + mx, monitor.y + my, -1);
    // The row's on_create has run by now, before these fields are filled, so it cannot depend on
    // the name, price or stock.
    row->Text = catalogue().key_at(k);
    row->Description = with_duration(c.description, duration);
    row->Price = c.price;
    row->Stock = c.stock;
  }
  // Two challenges take a clock away; the other rows keep their places.
  if (global::ChallengeTitle == "The Hexlark Shuffle") remove_row(shop_item::kDistortionClock);
  if (global::ChallengeTitle == "Minute 2 Win It") remove_row(shop_item::kRewindClock);
}

// Works on the rows that exist, so it has to follow build_shop_catalogue, and each call adds the
// bonus again. The better upgrade replaces the lesser one: owning both gives 2, not 3.
void apply_overstock() {
  int bonus = owns_upgrade(Upgrade::OverstockPlus) ? 2 : owns_upgrade(Upgrade::Overstock) ? 1 : 0;
  if (bonus == 0) return;
  for (oCamButtonShopItem* r : shop_rows()) r->Stock += bonus;
}

std::vector<oCamButtonShopItem*> shop_rows() {
  return rt::instances_of<oCamButtonShopItem>();
}

// Null when no row has the name, as for a clock removed by a challenge or an item that has sold
// out, so callers must check.
oCamButtonShopItem* shop_row(const std::string& text) {
  for (oCamButtonShopItem* r : shop_rows())
    if (r->Text == text) return r;
  return nullptr;
}

bool shop_taken_over() {
  return snerkle_keeps_shop();
}

void draw_shop_page(oCameraUI& m) {
  // Tested first, so the offline picture wins when both conditions hold.
  if (kill_cogwell()) {
    // Two pictures alternate, 30 frames each: frame 45 shows the second, frame 60 the first again.
    double frame = rt::imod_floor(static_cast<long long>(std::floor(m.ShopkeepFrame / 30)), 2);
    rt::draw_sprite(sCogwellOffline, frame, m.x + kKeeperX, m.y + kKeeperY);
  } else if (shop_taken_over()) {
    draw_snerkle(m);
  }
  // Otherwise the slot is the shopkeeper's, who draws himself there.
}

// ---- oCamButtonShopItem ----

void oCamButtonShopItem::on_create() {
  sprite_index = sWindowBase;
  image_speed = 0;
  // The window is the row's hit box, whatever the size of the window's art.
  image_xscale = kRowWindow / std::max(1, rt::sprite_get_width(sWindowBase));
  image_yscale = kRowWindow / std::max(1, rt::sprite_get_height(sWindowBase));
  // The factors do not multiply: with both upgrades the row costs 0.75 of its price.
  Discount = owns_upgrade(Upgrade::EmployeeDiscountPlus) ? 0.75
             : owns_upgrade(Upgrade::EmployeeDiscount)   ? 0.9
                                                         : 1;
  MimicText = "NOTHING";
  ErrorTimer = 0;
  ErrorMessage = "Not enough tokens!";
  // The height the row was created at, kept because on_step positions the row from it every frame
  // rather than from the current y.
  BaseY = y;
}

void oCamButtonShopItem::on_step() {
  // Runs before the click test, so that a purchase in this frame works with the refreshed price.
  update_price();
  if (clicked_on_monitor(*this)) try_purchase();
  if (!alive()) return;  // sold out
  place_for_system(*this, BaseY, monitor_system::kShop);
}

bool oCamButtonShopItem::is_mimic_ball() const {
  return Text == shop_item::kMimicBall;
}

bool oCamButtonShopItem::is_lumber() const {
  return Text == shop_item::kLumber;
}

void oCamButtonShopItem::on_draw() {
  rt::shader_set(TransparencyShader);
  rt::draw_set_alpha(1);
  rt::draw_sprite_stretched(sWindowBase, 0, x, y, kRowWindow, kRowWindow);
  draw_icon_pile();
  rt::shader_set(TransparencyShader);
  // Moving the pointer off the row clears a pending error, so the description is back on the next
  // hover.
  if (hitbox_over(*this))
    draw_hover_texts();
  else
    ErrorTimer = 0;
  draw_price_tag();
  rt::shader_reset();
}

namespace {
int pile_size(int stock) {
  return std::clamp(stock, 0, kMaxPile);
}
double pile_offset(int i, int n) {
  return (i - (n - 1) / 2.0) * 2;
}
}  // namespace

// Uses the same two helpers as draw_icon_pile, so the list matches what is drawn; a stock of 0 or
// less gives an empty list.
std::vector<double> icon_pile_offsets(int stock) {
  int n = pile_size(stock);
  std::vector<double> out;
  for (int i = 0; i < n; ++i) out.push_back(pile_offset(i, n));
  return out;
}

void oCamButtonShopItem::draw_icon_pile() const {
  // Only pictures; the shader it leaves is set again by the caller.
  if (!rt::vertex_data_used()) return;
  int frame = item_icon_frame(Text);
  rt::shader_reset();
  // Every row draws its pile every frame: no list made for it.
  for (int i = 0, n = pile_size(Stock); i < n; ++i) {
    double s = pile_offset(i, n);
    // The offset is added to x and subtracted from y, so the pile climbs to the right, with the
    // last icon drawn on top at the upper right.
    double ix = x + 8 + s, iy = y + 8 - s;
    rt::draw_sprite(sShopItemIconsOutlined, frame, ix, iy);
  }
}

void oCamButtonShopItem::draw_hover_texts() {
  oCameraUI* m = monitor();
  // Without a monitor the texts are placed from the row's own corner.
  double ox = m ? m->x : x, oy = m ? m->y : y;
  set_text_style();
  rt::draw_text_ext(ox + kTextLeft, oy + kNameTop, Text, kLineHeight, kNameWrap);
  std::string description = Description;
  if (is_mimic_ball()) description += " (DUPLICATED ITEM: " + MimicText + ")";
  // The error replaces the whole description, the Mimic Ball's addition included. Its timer is in
  // seconds, assuming 60 draws a second, and runs down only here, while the row is hovered.
  if (ErrorTimer > 0) {
    description = ErrorMessage;
    ErrorTimer -= 1.0 / 60;
  }
  rt::draw_text_ext(ox + kTextLeft, oy + kDescriptionTop, description, kLineHeight, kDescriptionWrap);
  rt::draw_text(ox + kTextLeft, oy + kFootTop, "Price: " + std::to_string(AlteredPrice) + " Tokens");
  rt::draw_text(ox + kRemainingLeft, oy + kFootTop, "Remaining: " + std::to_string(Stock));
  // The draw colour is shared state, so the black set for the texts is put back to white for
  // whatever is drawn next.
  rt::draw_set_colour(rt::c_white);
}

void oCamButtonShopItem::draw_price_tag() const {
  rt::draw_set_colour(rt::c_black);
  rt::draw_set_alpha(1);
  rt::draw_rectangle(x, y + kRowWindow, x + kRowWindow - 1, y + 64, false);
  rt::draw_set_colour(rt::c_white);
  // Digits are aligned to the right, with the units always at x + 40: 45 draws 4 at x + 33 and 5
  // at x + 40, with no leading zero. A negative price shows as 0.
  int p = std::max(AlteredPrice, 0);
  if (p >= 100) rt::draw_sprite(sCounterNumbers, (p / 100) % 10, x + 26, y + 50);
  if (p >= 10) rt::draw_sprite(sCounterNumbers, (p / 10) % 10, x + 33, y + 50);
  rt::draw_sprite(sCounterNumbers, p % 10, x + 40, y + 50);
}

void register_shop() {
  register_vents();
  register_games_page();
  register_shop_art();
  register_shop_items();
  rt::register_type<oCamButtonShopItem>();
}

}  // namespace game
