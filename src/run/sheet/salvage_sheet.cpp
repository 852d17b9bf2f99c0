// The salvage sheet's pages, its motion, and the salvage results' entry.
#include "run/sheet/salvage_sheet.h"

#include <cstdio>
#include <string>

#include "dialogue/box/scene_helpers.h"
#include "dialogue/box/text_box.h"
#include "foundation/animatronic_ids.h"
#include "foundation/compositing.h"
#include "foundation/save_data.h"
#include "roster/descriptions.h"
#include "run/sheet/art/salvage_sheet_art.h"
#include "runtime/assets.h"
#include "runtime/gfx/draw.h"
#include "runtime/gfx/surface.h"
#include "runtime/gfx/text.h"
#include "runtime/log.h"
#include "runtime/math.h"
#include "runtime/platform.h"
#include "runtime/room.h"
#include "runtime/world.h"

namespace game {

namespace {

const rt::SpriteRef sSalvageSheet{"sSalvageSheet"};
const rt::SpriteRef sSalvageSheet_Check{"sSalvageSheet_Check"};
const rt::SpriteRef sSalvageSheet_Font{"sSalvageSheet_Font"};

constexpr int kStatsPage = 0, kDescriptionPage = 1;
constexpr double kCut = 0.01;  // the guard's share of a salvage value

// Places on the form, from its top-left corner.
constexpr double kLabelX = 47, kValueX = 304;
constexpr double kCheckX = 247, kCheckY = 9;
constexpr double kNameY = 74, kRiskY = 98, kDefenseY = 122, kValueY = 194, kCutY = 210;
constexpr double kMechanicsY = 106, kMechanicsWidth = 256, kMechanicsSep = 16, kPromptY = 346;
constexpr double kDefenseSep = 16;  // the defense type's lines, on the form's rules

// The sheet's glyphs: "!" to "~" in code order, the space, then the accented letters and the trade mark.
const std::string& sheet_glyph_order() {
  static const std::string order = [] {
    std::string s;
    for (char c = '!'; c <= '~'; ++c) s += c;
    s += ' ';
    s += "\u00A1\u00BF\u00E1\u00E9\u00ED\u00F3\u00FA\u2122";
    return s;
  }();
  return order;
}

bool known(int id) {
  return id >= 0 && id < kSalvageRows;
}

// The display name of an ID in quotation marks ("" past the description table).
std::string quoted_name(int id) {
  const auto& d = global::Descriptions;
  std::string out(1, '"');
  if (id >= 0 && static_cast<size_t>(id) < d.size()) out += d[static_cast<size_t>(id)][0];
  out += '"';
  return out;
}

}  // namespace

int salvage_sheet_font() {
  static int font = rt::kBuiltinFont;
  if (!rt::font_exists(font))
    font = rt::font_add_sprite_ext(sSalvageSheet_Font, sheet_glyph_order(), true, 0);
  return font;
}

std::string sheet_money(double dollars) {
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.2f", dollars);
  std::string s = buf;
  if (s == "-0.00") s = "0.00";  // a value that rounds to nothing has no sign
  return s;
}

namespace {

// "$" and the amount, as the value lines write it.
std::string dollars_text(double dollars) {
  std::string out(1, '$');
  out += sheet_money(dollars);
  return out;
}

}  // namespace

void oSalvageSheet::on_create() {
  CostFont = salvage_sheet_font();
  SalvageStats = get_salvage_data();
  ID = 0;
  Delete = false;
  HidePage = false;
  PageMode = kStatsPage;
  if (rt::room_name() == "SalvageResults") {
    // The visit is over: the next night begins, saved so that Continue opens it.
    if (!global::Night.is_custom()) global::Night = NightValue(global::Night.number + 1);
    global::StartRoom = rt::rooms::index_of("NightOpening");
    create_save();
    rt::room_goto("NightOpening");
    rt::platform::window_set_cursor(rt::platform::Cursor::Default);
  }
  y = kBelowScreen;
}

oSalvageSheet::ValueLines oSalvageSheet::value_lines() const {
  if (!known(ID) || static_cast<size_t>(ID) >= SalvageStats.size()) return {};
  const double value = SalvageStats[static_cast<size_t>(ID)].value;
  // The scraps and the one that costs the run show what salvaging them pays, and no cut.
  if (is_scrap_animatronic(ID) || ID == anim::Quillon) return {dollars_text(value * kCut), ""};
  return {dollars_text(value), "(YOUR CUT: " + dollars_text(value * kCut) + ")"};
}

void oSalvageSheet::draw_stats(bool known_id) const {
  const unsigned id = static_cast<unsigned>(ID);
  if (known_id && id < global::UnlockedAnimatronics.size() && global::UnlockedAnimatronics[id])
    rt::draw_sprite(sSalvageSheet_Check, 0, x + kCheckX, y + kCheckY);
  rt::draw_set_halign(rt::fa_left);
  rt::draw_text(x + kLabelX, y + kNameY, "Model Name");
  rt::draw_text(x + kLabelX, y + kRiskY, "Risk of Injury");
  rt::draw_text(x + kLabelX, y + kDefenseY, "Defense Type");
  rt::draw_text(x + kLabelX, y + kValueY, "Salvage Value");
  if (!known_id) return;
  const SalvageRow& row = SalvageStats[id];
  rt::draw_set_halign(rt::fa_right);
  rt::draw_text(x + kValueX, y + kNameY, quoted_name(ID));
  rt::draw_text(x + kValueX, y + kRiskY, row.threat);
  rt::draw_text_ext(x + kValueX, y + kDefenseY, row.defense, kDefenseSep, -1);
  const ValueLines lines = value_lines();
  rt::draw_text(x + kValueX, y + kValueY, lines.value);
  if (!lines.cut.empty()) rt::draw_text(x + kValueX, y + kCutY, lines.cut);
  rt::draw_set_halign(rt::fa_left);
}

void oSalvageSheet::draw_description(bool known_id) const {
  rt::draw_set_halign(rt::fa_left);
  rt::draw_text(x + kLabelX, y + kNameY, "Model Name");
  rt::draw_text(x + kLabelX, y + kPromptY, "Press space to continue.");
  if (!known_id) return;
  const auto& d = global::Descriptions;
  rt::draw_set_halign(rt::fa_right);
  rt::draw_text(x + kValueX, y + kNameY, quoted_name(ID));
  rt::draw_set_halign(rt::fa_left);
  if (static_cast<size_t>(ID) < d.size())
    rt::draw_text_ext(x + kLabelX, y + kMechanicsY, d[static_cast<size_t>(ID)][1], kMechanicsSep,
                      kMechanicsWidth);
}

void oSalvageSheet::on_post_draw() {
  const bool known_id = known(ID) && static_cast<size_t>(ID) < SalvageStats.size();
  if (!known_id && reported_id_ != ID) {
    // An ID past the salvage table gets the bare form: there is no row to show.
    rt::show_debug_message("oSalvageSheet: no salvage row for ID " + std::to_string(ID) +
                           "; showing the bare form");
    reported_id_ = ID;
  }
  const bool description = PageMode == kDescriptionPage;
  set_target_to_ui();
  rt::draw_set_colour(rt::c_white);
  rt::draw_set_alpha(1);
  rt::draw_sprite(sSalvageSheet, description ? kDescriptionPage : kStatsPage, x, y);
  const int font = rt::draw_get_font();
  const int halign = rt::draw_get_halign(), valign = rt::draw_get_valign();
  rt::draw_set_font(CostFont);
  rt::draw_set_valign(rt::fa_top);
  if (description)
    draw_description(known_id);
  else
    draw_stats(known_id);
  rt::draw_set_font(font);
  rt::draw_set_halign(halign);
  rt::draw_set_valign(valign);
  rt::surface_reset_target();

  HidePage = false;
  for (const oTextBox* box : rt::instances_of<oTextBox>())
    if (box->current_delay() > 0) HidePage = true;

  if (Delete) {
    y += (kBelowScreen - y) / kEaseShare;
    if (y > kBelowScreen - 1) rt::instance_destroy(this);
  } else if (HidePage) {
    y += (kBelowScreen - y) / kEaseShare;
  } else {
    y += (kTop - y) / kEaseShare;
  }
}

void register_salvage_sheet() {
  register_salvage_sheet_art();
  rt::register_type<oSalvageSheet>();
}

}  // namespace game
