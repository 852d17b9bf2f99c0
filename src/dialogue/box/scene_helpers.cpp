// The helpers scenes share: the salvage prompt, the shopkeeper's choices, the last ending's pages, and
// the re-keying of the salvage locations' spots.
#include "dialogue/box/scene_helpers.h"

#include "dialogue/box/scene_calls.h"
#include "dialogue/box/text_box.h"
#include "foundation/animatronic_ids.h"
#include "foundation/save_data.h"
#include "foundation/tables.h"
#include "freeroam/interaction/interaction_point.h"
#include "freeroam/location_globals.h"
#include "run/closer/ending_pfg_grumwald.h"
#include "run/sheet/salvage_sheet.h"
#include "runtime/log.h"
#include "runtime/world.h"

namespace game {

namespace {

constexpr const char* kLinesPath = "src/dialogue/box/data/scene_helper_lines.json";
constexpr const char* kShopPath = "src/dialogue/box/data/shop_choices.json";
// Pages are looked up as "LastEnding1" to "LastEnding9", so this count and the keys in the lines
// file must change together.
constexpr int kLastEndingPages = 9;
// The closer has seen every other ending when exactly this many closer flags were stored before it.
constexpr int kOtherEndings = 3;

struct HelperLine {
  std::string text;
  int expression = -1;  // the closer's expression the page turns to; -1 for none
};

struct ShopChoice {
  std::string link;
  bool gift_only = false;
};

// The function-local static reads the file on the first call; later calls return the same
// registry, so references to its records can be kept.
const tables::Registry<HelperLine>& helper_lines() {
  static const auto t = tables::load_keyed<HelperLine>(kLinesPath, [](tables::Row& row) {
    HelperLine line{row.text("text"), -1};
    // A row without an expression keeps -1, which check_if_last_ending takes as no change of face.
    if (row.has("expression")) line.expression = row.integer("expression", 0, 3);
    return line;
  });
  return t;
}

const tables::Registry<ShopChoice>& shop_choices() {
  static const auto t = tables::load_keyed<ShopChoice>(kShopPath, [](tables::Row& row) {
    return ShopChoice{row.text("link"), row.flag("gift_only")};
  });
  return t;
}

// An unknown key gives a shared empty line and a debug message, so callers can use the reference
// without a check.
const HelperLine& line(const std::string& key) {
  static const HelperLine missing{"", -1};
  const HelperLine* l = helper_lines().find(key);
  if (!l) rt::show_debug_message("scene helpers: no line \"" + key + "\"");
  return l ? *l : missing;
}

// The sheet of the animatronic the box offers, shown from the start of the question.
void show_salvage_sheet(oTextBox& box) {
  auto* sheet = rt::instance_create_depth<oSalvageSheet>(320, oSalvageSheet::kBelowScreen, 256);
  // Runs when the page starts, so it reads the SalvageID that salvage_options stored while the
  // scene was being built.
  sheet->ID = box.SalvageID;
}

}  // namespace

void oTextBox::salvage_options(int id) {
  SalvageID = id;
  if (is_scrap_animatronic(id)) {
    // The list may be empty, so its size is tested before entry 0; an empty list gives the
    // refusal.
    add_page(line("ScrapCondition").text + " " +
                 line(!global::SalvagedScraps.empty() && global::SalvagedScraps[0] ? "ScrapWanted"
                                                                                   : "ScrapRefused")
                     .text,
             "");
    add_page(line("ScrapAnyway").text, "");
    // add_function binds to the page added next, so the sheet comes up with "ScrapAsk", the third
    // page, not with "ScrapAnyway".
    add_function(show_salvage_sheet);
    add_page(line("ScrapAsk").text, "");
    add_option("Yes", "Salvage_Yes_Special");
  } else {
    add_function(show_salvage_sheet);
    add_page(line("SalvageAsk").text, "");
    add_option("Yes", "Salvage_Yes");
  }
  add_option("No", "Salvage_No");
}

void oTextBox::upgrade_shop() {
  const auto& choices = shop_choices();
  // Choices appear in table order, with each row's key as the label and its link as the scene to
  // open.
  for (int i = 0; i < static_cast<int>(choices.records().size()); ++i) {
    const ShopChoice& c = choices.at(i);
    if (c.gift_only && !global::HasGift) continue;
    add_option(choices.key_at(i), c.link);
  }
}

void oTextBox::check_if_last_ending() {
  const oEndingPFGrumwald* closer = rt::instance_first<oEndingPFGrumwald>();
  if (!closer || closer->EndingsSeen != kOtherEndings) return;
  for (int page = 1; page <= kLastEndingPages; ++page) {
    const HelperLine& l = line("LastEnding" + std::to_string(page));
    if (l.expression >= 0) {
      // The action runs long after this loop, so it captures the number by value.
      const int n = l.expression;
      add_function([n](oTextBox&) {
        // The closer is looked up again when the page starts, so no pointer from build time is
        // kept.
        rt::with<oEndingPFGrumwald>([n](oEndingPFGrumwald* c) { c->change_expression(n); });
      });
    }
    add_page(l.text, "");
  }
}

bool is_scrap_animatronic(int id) {
  return id == anim::Coilwick || id == anim::Sinnet || id == anim::MoltenTobbin || id == anim::Junkabelle;
}

void replace_text(const std::string& old_key, const std::string& new_key) {
  // Only points that exist now are re-keyed, and only on an exact match. Successive calls chain: A
  // to B, then B to C, leaves both at C.
  rt::with<oInteractionPoint>([&](oInteractionPoint* p) {
    if (p->Text == old_key) p->Text = new_key;
  });
}

void load_scene_helper_tables() {
  // Called only to fill the statics, so no scene has to wait for the files.
  helper_lines();
  shop_choices();
}

}  // namespace game
