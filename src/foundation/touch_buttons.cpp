// The touch buttons: their table, their areas, the latches, the mask and monitor mirrors and the swap of
// the office and menu sets.
#include "foundation/touch_buttons.h"

#include <cmath>
#include <vector>

#include "foundation/art/touch_button_art.h"
#include "foundation/tables.h"
#include "runtime/gfx/draw.h"
#include "runtime/gfx/sprite_registry.h"
#include "runtime/input.h"
#include "runtime/world.h"

namespace game {

namespace {

constexpr const char* kTablePath = "src/foundation/data/touch_buttons.json";
constexpr double kOpacity = 0.4;
// Where the mask and monitor buttons come back when the other one goes.
constexpr double kMaskX = 328, kMaskY = 14;
constexpr double kMonitorX = 328, kMonitorY = 347;

const tables::Names kSetNames = {"none", "office", "menu"};

const tables::Registry<TouchButtonRow>& rows() {
  static const tables::Registry<TouchButtonRow> table =
      tables::load_keyed<TouchButtonRow>(kTablePath, [](tables::Row& row) {
        TouchButtonRow r;
        r.sends = row.integer("sends", 1, 255);
        if (row.has("latches")) r.latches = row.integer("latches", 1, 255);
        r.handle = row.text("handle");
        r.set = static_cast<TouchSet>(std::max(0, row.one_of("set", kSetNames, 0)));
        if (row.has("drawn")) r.drawn = row.flag("drawn", true);
        r.sprite = row.text("sprite");
        r.frame = row.integer("frame", 0, 99);
        if (row.ok() && rt::sprite_find(r.sprite) < 0) row.problem("sprite", r.sprite + " is no sprite");
        return r;
      });
  return table;
}

// Every button, deactivated ones included, in creation order.
std::vector<oTouchButton*> every_button() {
  std::vector<oTouchButton*> out;
  for (rt::Instance* i : rt::World::get().collect(oTouchButton::static_type(), true))
    if (i->alive()) out.push_back(static_cast<oTouchButton*>(i));
  return out;
}

}  // namespace

const TouchButtonRow* touch_button_row(const std::string& type) {
  return rows().find(type);
}

// ---- oTouchButton ----

const TouchButtonRow& oTouchButton::row() const {
  static const TouchButtonRow none;
  if (!row_) {
    const TouchButtonRow* r = touch_button_row(object_name());
    row_ = r ? r : &none;
  }
  return *row_;
}

int oTouchButton::key() const {
  return row().sends;
}

void oTouchButton::on_create() {
  if (sprite_index < 0) sprite_index = rt::sprite_find(row().sprite);
  image_index = row().frame;
  image_speed = 0;
  image_alpha = kOpacity;
  add_area();
}

void oTouchButton::on_clean_up() {
  // The area belongs to the button: none outlives it, so no area of a past room sends keys.
  remove_area();
}

void oTouchButton::on_gui() {
  // A desktop shows them from the first touch of the session on.
  if (!row().drawn || !rt::touch_seen() || sprite_index < 0) return;
  rt::draw_sprite_ext(sprite_index, image_index, x, y, image_xscale, image_yscale, 0, image_blend,
                      image_alpha);
}

void oTouchButton::add_area() {
  remove_area();
  const rt::SpriteInfo* s = rt::sprite_info(sprite_index);
  if (!s || key() <= 0) return;
  double w = s->width * std::abs(image_xscale), h = s->height * std::abs(image_yscale);
  double left = x - s->xorigin * std::abs(image_xscale), top = y - s->yorigin * std::abs(image_yscale);
  Area = rt::virtual_key_add(left, top, w, h, key());
}

void oTouchButton::remove_area() {
  if (Area >= 0) rt::virtual_key_delete(Area);
  Area = -1;
}

void oTouchButton::park(double to_x, double to_y) {
  remove_area();
  x = to_x;
  y = to_y;
}

// ---- the mask and the monitor ----

namespace {

// What a press of the mask's or the monitor's key does to the other button: it goes while the one is
// on, and comes back to its place, with its area, when the one comes off.
void hide_or_bring_back(oTouchButton* other, bool hide, double home_x, double home_y) {
  if (!other) return;
  if (hide) {
    other->park(kTouchHidden, kTouchHidden);
    return;
  }
  other->x = home_x;
  other->y = home_y;
  other->add_area();
}

}  // namespace

void obj_mobile_button_mask::on_step() {
  if (!rt::keyboard_check_pressed(key())) return;
  hide_or_bring_back(rt::instance_first<obj_mobile_button_cams>(), !maskk, kMonitorX, kMonitorY);
  maskk = !maskk;
}

void obj_mobile_button_cams::on_step() {
  if (!rt::keyboard_check_pressed(key())) return;
  hide_or_bring_back(rt::instance_first<obj_mobile_button_mask>(), !cams, kMaskX, kMaskY);
  cams = !cams;
}

// ---- the latches ----

void TouchLatch::step_latch(bool& on) {
  if (rt::keyboard_check_pressed(key())) on = !on;
  const int held = row().latches;
  if (held <= 0) return;
  if (on) {
    rt::keyboard_key_press(held);
    holding_ = true;
  } else if (holding_) {
    rt::keyboard_key_release(held);
    holding_ = false;
  }
}

void TouchLatch::on_clean_up() {
  // A latch that goes while on lets its key go, or it would stay held in the next room.
  if (holding_ && row().latches > 0) rt::keyboard_key_release(row().latches);
  holding_ = false;
  oTouchButton::on_clean_up();
}

// ---- the swap ----

namespace {

// Whether the swap below would change any button. On nearly every frame none changes, and this asks
// without making the list of every button in creation order (the order matters only to what changes).
bool swap_changes_a_button(bool paused) {
  for (rt::TypeInfo* t : oTouchButton::static_type().family())
    for (rt::Instance* i : t->instances) {
      if (!i->alive()) continue;
      const auto* b = static_cast<const oTouchButton*>(i);
      const TouchSet set = b->row().set;
      if (set == TouchSet::None) continue;
      const bool in_play = (set == TouchSet::Office) != paused;
      if (in_play ? b->swapped_out || !b->active() : b->has_area() || b->active()) return true;
    }
  return false;
}

}  // namespace

void swap_touch_sets(bool paused) {
  if (!swap_changes_a_button(paused)) return;
  for (oTouchButton* b : every_button()) {
    const TouchSet set = b->row().set;
    if (set == TouchSet::None) continue;
    const bool in_play = (set == TouchSet::Office) != paused;
    if (in_play) {
      if (b->swapped_out) b->add_area();
      b->swapped_out = false;
      if (!b->active()) rt::World::get().set_active(b, true);
    } else {
      if (b->has_area()) {
        b->remove_area();
        b->swapped_out = true;
      }
      if (b->active()) rt::instance_deactivate(b);
    }
  }
}

void register_touch_buttons() {
  register_touch_button_art();
  rows();
  rt::TypeInfo* const types[] = {
      &rt::register_type<obj_mobile_button_mask>(),       &rt::register_type<obj_mobile_button_cams>(),
      &rt::register_type<obj_mobile_button_door_left>(),  &rt::register_type<obj_mobile_button_door_right>(),
      &rt::register_type<obj_mobile_button_fan>(),        &rt::register_type<obj_mobile_button_flashlght>(),
      &rt::register_type<obj_mobile_button_pause>(),      &rt::register_type<obj_mobile_button_up>(),
      &rt::register_type<obj_mobile_button_down>(),       &rt::register_type<obj_mobile_button_left>(),
      &rt::register_type<obj_mobile_button_right>(),      &rt::register_type<obj_mobile_button_space>(),
      &rt::register_type<obj_mobile_button_up_maze>(),    &rt::register_type<obj_mobile_button_down_maze>(),
      &rt::register_type<obj_mobile_button_left_maze>(),  &rt::register_type<obj_mobile_button_right_maze>(),
      &rt::register_type<obj_mobile_button_space_maze>(), &rt::register_type<obj_mobile_button_shift>(),
      &rt::register_type<obj_mobile_button_crawl>(),      &rt::register_type<obj_mobile_left_mare>(),
      &rt::register_type<obj_mobile_right_mare>(),        &rt::register_type<obj_mobile_space_mare>(),
  };
  // Each type shows its area's handle under its own name (the crawl button keeps none).
  for (rt::TypeInfo* t : types)
    if (const TouchButtonRow* r = touch_button_row(t->name); r && !r->handle.empty())
      t->field(r->handle, &oTouchButton::Area, rt::kRead);
}

}  // namespace game
