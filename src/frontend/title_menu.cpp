// The pause page: its texts, its keys, its drawing.
#include "frontend/title_menu.h"

#include "foundation/compositing.h"
#include "foundation/fonts.h"
#include "foundation/input_slots.h"
#include "foundation/pause.h"
#include "foundation/tables.h"
#include "runtime/gfx/draw.h"
#include "runtime/gfx/surface.h"
#include "runtime/gfx/text.h"
#include "runtime/math.h"
#include "runtime/world.h"

namespace game {

namespace {

constexpr const char* kTitleRoom = "TitleScreenMap";
constexpr const char* kPageTable = "src/frontend/data/pause_page.json";
constexpr double kHeadingY = 120, kOptionY = 180;
const int kSelected = rt::hex_colour(0xF0C020);

// The table is read on the first call and kept for the rest of the process, so later calls cost
// only the lookup.
const tables::Registry<std::string>& page_texts() {
  static const tables::Registry<std::string> texts =
      tables::load_keyed<std::string>(kPageTable, [](tables::Row& row) { return row.text("text"); });
  return texts;
}

// A key the table lacks gives an empty text, so the page draws without it. The fallback is static
// because the function returns a reference, which must outlive the call.
const std::string& text_of(const char* key) {
  static const std::string none;
  const std::string* t = page_texts().find(key);
  return t ? *t : none;
}

}  // namespace

void oTitleMenu::on_create() {
  // The room alone decides the form.
  CurMenu = rt::room_name() == kTitleRoom ? "Title" : "Pause";
  Selected = 0;
}

bool oTitleMenu::pausing() const {
  return CurMenu == "Pause";
}

void oTitleMenu::on_step() {
  // On the "Title" page the keys are ignored here, so back or confirm neither unpauses nor removes
  // the menu.
  if (!pausing()) return;
  // The key that opened the pause is still down in the frame the menu opens: only a new press counts.
  if (!input_check_pressed(slot::Back) && !input_check_pressed(slot::Confirm)) return;
  unpause_all();
  rt::instance_destroy(this);
}

void oTitleMenu::on_post_draw() {
  if (!pausing()) return;
  set_target_to_ui();
  rt::draw_set_font(global::FontW97White);
  rt::draw_set_halign(rt::fa_center);
  rt::draw_set_colour(rt::c_white);
  rt::draw_text_transformed(kUiWidth / 2.0, kHeadingY, text_of("heading"), 2, 2, 0);
  rt::draw_set_colour(kSelected);
  rt::draw_text(kUiWidth / 2.0, kOptionY, "> " + text_of("Resume") + " <");
  // Colour and alignment are shared drawing state: left gold and centred, they would carry over
  // into whatever draws next.
  rt::draw_set_colour(rt::c_white);
  rt::draw_set_halign(rt::fa_left);
  rt::surface_reset_target();
}

void register_title_menu() {
  // Called for its side effect: the texts are loaded at registration instead of during the first
  // pause.
  page_texts();
  rt::register_type<oTitleMenu>();
  set_pause_menu_opener(
      [](double depth) -> rt::Instance* { return rt::instance_create_depth<oTitleMenu>(0, 0, depth); });
}

}  // namespace game
