// The concept-art page.
#include "extras/conceptart/concept_art_gallery.h"

#include <algorithm>
#include <cmath>

#include "extras/conceptart/concept_art_table.h"
#include "extras/hub/extras_ui.h"
#include "foundation/fonts.h"
#include "foundation/game_manager.h"
#include "foundation/input_slots.h"
#include "foundation/save_data.h"
#include "foundation/ui_functions.h"
#include "runtime/assets.h"
#include "runtime/audio/audio.h"
#include "runtime/gfx/draw.h"
#include "runtime/gfx/sprite_registry.h"
#include "runtime/gfx/sprites.h"
#include "runtime/gfx/text.h"
#include "runtime/input.h"
#include "runtime/math.h"
#include "runtime/world.h"

namespace game {

namespace {

// Lists the art pieces in a sliding panel and shows the selected one beside it. on_create turns
// the table into entries and settles their locks; from then on on_draw draws the panel, reads
// input, changes the selection and ends in move(), which eases positions and removes the page once
// it has slid out. on_gui draws the images from the state that on_draw leaves: Selected, the pan,
// the zoom and Active. Entry 0 is a blank, so list rows and entry numbers agree and are one above
// the table's index. The table has to be loaded before a page is created.
const rt::SpriteRef sNOTHING{"sNOTHING"};
const rt::SpriteRef sConceptArtPanel{"sConceptArtPanel"};
const rt::SpriteRef sButtonMini{"sButtonMini"};
const rt::SpriteRef sButtonMini_Icons{"sButtonMini_Icons"};
const rt::SoundRef sfxBump{"sfxBump"};

constexpr const char* kTitle = "Concept Art";
constexpr const char* kGroup = "ConceptArt";
// Making the group's pictures ready costs at most this much of a frame; an image drawn before its turn
// is made when it is drawn.
constexpr double kLoadBudgetMs = 2;

constexpr int kPanelFrame = 1;
constexpr double kHidden = -220;
// The panel eases toward kHidden and only creeps up on it, so it counts as gone once past -119.
// From x = 0 that takes four moves: -44, -79.2, -107.4, -129.9.
constexpr double kGoneBelow = -119, kHalfIn = -110;
constexpr double kEase = 5;
// The list and its scroll bar.
constexpr double kListX = 6, kListY = 30, kListW = 192, kListH = 140, kStep = extras::kListRowHeight;
constexpr double kDescX = 10, kDescY = 175, kDescW = 182, kDescLine = 14;
constexpr double kBackX = 4, kPrevX = 172, kNextX = 194, kButtonY = 4, kTitleX = 33, kTitleY = 5;
constexpr int kBackIcon = 0, kPrevIcon = 1, kNextIcon = 2;
// The image: fitted into 404 x 344 around (430, 180); centred at 320 while viewing.
constexpr double kFitW = 404, kFitH = 344, kImageY = 180, kViewImageX = 320;
constexpr double kViewX = 220, kViewW = 420, kScreenW = 640, kScreenH = 360;
constexpr double kZoomStep = 1.0 / 8;
constexpr int kFramesPerImageFrame = 5;

void play_bump() {
  rt::audio_play_sound(sfxBump, 5, false);
}

// A 22 x 22 mini button with an icon centred on it, pressed when lit.
void mini_button(double x, double y, int icon, bool lit) {
  rt::draw_sprite_stretched(sButtonMini, lit ? 1 : 0, x, y, extras::kButtonSize, extras::kButtonSize);
  rt::draw_sprite(sButtonMini_Icons, icon, x + extras::kButtonSize / 2, y + extras::kButtonSize / 2);
}

// All conditions must hold. A negative trophy or cleared_route means that condition isn't asked,
// while a number beyond the saved lists counts as not met.
bool rule_holds(const oExtras_ConceptArtGallery& page, const ConceptArtRule& rule) {
  if (!page.has(rule.needs)) return false;
  if (rule.trophy >= 0 && !(rule.trophy < static_cast<int>(global::UnlockedTrophies.size()) &&
                            global::UnlockedTrophies[static_cast<size_t>(rule.trophy)]))
    return false;
  if (rule.cleared_route >= 0) {
    const auto& rows = global::ClearedEndings;
    // A negative difficulty becomes a huge index here; the test below rejects it before it is
    // used.
    const auto d = static_cast<size_t>(rule.cleared_difficulty), r = static_cast<size_t>(rule.cleared_route);
    if (rule.cleared_difficulty < 0 || d >= rows.size() || r >= rows[d].size() || rows[d][r] <= 0)
      return false;
  }
  return true;
}

// The scale at which an image fits the box, never above its own size.
double fit_scale(int image) {
  const double w = rt::sprite_get_width(image), h = rt::sprite_get_height(image);
  // An image without a size would divide by zero below.
  if (w <= 0 || h <= 0) return 1;
  // An 808 x 344 image gives 0.5 from its width; a 200 x 100 one stays at 1.
  return std::min({kFitH / h, kFitW / w, 1.0});
}

// The added zoom kept so that the shown scale stays between the fitted scale and the image's own size.
double clamp_zoom(double offset, double size) {
  // With a size of 0.4 an offset of 0.9 becomes 0.6, so the sum stops at 1. The outer max gives 0
  // if the size is ever above 1.
  return std::max(0.0, std::min(offset, 1 - size));
}

}  // namespace

bool oExtras_ConceptArtGallery::has(int id) const {
  return id >= 0 && id < static_cast<int>(global::UnlockedAnimatronics.size()) &&
         global::UnlockedAnimatronics[static_cast<size_t>(id)];
}

bool oExtras_ConceptArtGallery::has(const std::vector<int>& ids) const {
  return std::all_of(ids.begin(), ids.end(), [this](int id) { return has(id); });
}

bool oExtras_ConceptArtGallery::badge(int index) {
  const auto& notifs = global::ExtrasNotifs.ConceptArtNotifs;
  return index >= 0 && index < static_cast<int>(notifs.size()) && notifs[static_cast<size_t>(index)];
}

void oExtras_ConceptArtGallery::on_create() {
  // The blank is never unlocked, so stepping with previous and next passes over it.
  ConceptArt.assign(1, ConceptArtEntry{sNOTHING, "", "", false});
  for (const ConceptArtPiece& p : concept_art_pieces())
    ConceptArt.push_back({rt::sprite_find(p.image), p.name, p.description, rule_holds(*this, p.rule)});
  Selected = 0;
  PreviousImage = sNOTHING;
  Active = true;
  Frame = 0;
  // A load that doesn't finish within the budget leaves loaded_ false, and on_draw carries on with
  // it.
  loaded_ = rt::texturegroup_load_within(kGroup, kLoadBudgetMs);
}

void oExtras_ConceptArtGallery::on_clean_up() {
  options_.free();
  rt::texturegroup_unload(kGroup);
}

void oExtras_ConceptArtGallery::switch_page(int index) {
  if (index < 0 || index >= static_cast<int>(ConceptArt.size())) return;
  // Taken before Selected changes, so the old image shrinks from the size it has now while the new
  // one grows from 0.
  PreviousImage = ConceptArt[static_cast<size_t>(Selected)].Image;
  PreviousImageSize = ImageSize;
  ImageSize = 0;
  Selected = index;
  auto& notifs = global::ExtrasNotifs.ConceptArtNotifs;
  if (index < static_cast<int>(notifs.size())) notifs[static_cast<size_t>(index)] = false;
  play_bump();
}

void oExtras_ConceptArtGallery::step_selection(int dir) {
  const int n = static_cast<int>(ConceptArt.size());
  int i = Selected;
  // Entries 1 to 5 are always unlocked, so the walk ends; the bound guards a table that says otherwise.
  for (int tries = 0; tries < n; ++tries) {
    // Adding n keeps the remainder from going negative: with 91 entries, one step back from 0
    // gives 90. One step on from 90 lands on the blank, which is locked, and the walk goes on to
    // 1.
    i = (i + dir + n) % n;
    if (ConceptArt[static_cast<size_t>(i)].Unlocked) {
      switch_page(i);
      return;
    }
  }
}

// Scrolls by whole rows until the selected row lies fully inside the list. Entry 1 is at the top
// of the list, hence the - 1; Selected must be at least 1, or the offset would go below zero.
void oExtras_ConceptArtGallery::follow_selection() {
  while ((Selected - 1) * kStep - OptionsOffset < 0) OptionsOffset -= kStep;
  while ((Selected - 1) * kStep - OptionsOffset > kListH - kStep) OptionsOffset += kStep;
}

void oExtras_ConceptArtGallery::on_draw() {
  if (!loaded_) loaded_ = rt::texturegroup_load_within(kGroup, kLoadBudgetMs);
  const int entries = static_cast<int>(ConceptArt.size()) - 1;

  // 1-3. The panel and the list.
  rt::draw_sprite(sConceptArtPanel, kPanelFrame, x, y);
  // Returns the number of the picked row, which is also its entry number; 0 or less means none.
  // switch_page takes any entry in range, so keeping locked rows out rests on this result.
  const int picked = options_.draw(x + kListX, y + kListY, OptionsOffset, entries, [this](int n) {
    const ConceptArtEntry& e = ConceptArt[static_cast<size_t>(n)];
    return extras::ListRow{e.Name, n == Selected, !e.Unlocked, badge(n)};
  });
  if (picked > 0) switch_page(picked);

  // 4. The scroll bar.
  const ScrollBar bar =
      scroll_bar(OptionsOffset, OptionsDragged, x + kListX, kListY, kListW, kListH, kStep * entries, kStep);
  // The list above is already drawn with the old offset, so a drag shows from the next draw.
  OptionsOffset = bar.offset;
  OptionsDragged = bar.dragging;

  // 5. The description.
  rt::draw_set_font(global::FontW97Black);
  rt::draw_set_colour(rt::c_white);
  rt::draw_set_halign(rt::fa_left);
  rt::draw_set_valign(rt::fa_top);
  rt::draw_text_ext(x + kDescX, y + kDescY, ConceptArt[static_cast<size_t>(Selected)].Description, kDescLine,
                    kDescW);

  // 6. The buttons and the title.
  const bool back = extras::back_button_clicked(x + kBackX, y + kButtonY) || input_check_pressed(slot::Back);
  // Kept in variables because they are used twice: to draw the button pressed, and to move the
  // selection further down.
  const bool previous = clicked(x + kPrevX, y + kButtonY, extras::kButtonSize, extras::kButtonSize) ||
                        input_check_pressed(slot::Left);
  const bool next = clicked(x + kNextX, y + kButtonY, extras::kButtonSize, extras::kButtonSize) ||
                    input_check_pressed(slot::Right);
  mini_button(x + kBackX, y + kButtonY, kBackIcon, false);
  mini_button(x + kPrevX, y + kButtonY, kPrevIcon, previous);
  mini_button(x + kNextX, y + kButtonY, kNextIcon, next);
  extras::draw_label(x + kTitleX, y + kTitleY, kTitle, true);

  // 7. Previous, then next from the new selection; the list follows.
  if (previous) step_selection(-1);
  if (next) step_selection(+1);
  // Only stepping can leave the visible rows; a row picked with the mouse is in view already.
  if (previous || next) follow_selection();

  // 8. Back.
  if (back && Active) {
    // move() returns early while viewing and would never reach the test that removes the page, so
    // the mode has to end here. Clearing Active makes a second press during the slide do nothing.
    ViewMode = false;
    Active = false;
    play_bump();
    set_extras_hub_active();
  }

  // 9. The viewing mode's switch.
  if (rt::mouse_check_button_pressed(rt::mb::left)) {
    // The else keeps one click from entering and leaving at once. After leaving, the panel must be
    // more than half in again before a click can re-enter, which takes four moves from -220.
    if (!ViewMode && Active && in_window(x + kViewX, y, kViewW, kScreenH) && x > kHalfIn)
      ViewMode = true;
    else if (ViewMode && in_window(0, 0, kScreenW, kScreenH))
      ViewMode = false;
  }

  // 10. Movement.
  move();
}

void oExtras_ConceptArtGallery::move() {
  if (ViewMode) {
    // Each call covers a fifth of the remaining distance, so movement is fast at first and slows
    // toward the target.
    x += (kHidden - x) / kEase;
    ImageX += (kViewImageX - ImageX) / kEase;
    const double before = ImageOffsetSize;
    if (rt::mouse_wheel_up()) ImageOffsetSize += kZoomStep;
    if (rt::mouse_wheel_down()) ImageOffsetSize -= kZoomStep;
    // The shown scale before the wheel and, as n, after it, both clamped: turning the wheel at a
    // limit gives n equal to s and leaves the pan alone. s can be 0 just after a change of
    // selection, hence the test before dividing.
    const double s = ImageSize + clamp_zoom(before, ImageSize);
    if (ImageOffsetSize != before && s > 0) {
      const double n = ImageSize + clamp_zoom(ImageOffsetSize, ImageSize);
      const double mx = global::MouseX, my = global::MouseY;
      // Keeps the image point under the pointer in place. With the image at 320, no pan, the
      // pointer at 420 and the scale going from 0.5 to 0.625, the offset becomes -125 + 100 = -25;
      // the point 200 pixels right of centre is then at 295 + 125 = 420, as before.
      ImageOffsetX = (ImageX + ImageOffsetX - mx) / s * n - (ImageX - mx);
      ImageOffsetY = (kImageY + ImageOffsetY - my) / s * n - (kImageY - my);
    }
    if (rt::mouse_check_button_pressed(rt::mb::right)) {
      // The press only records the pointer, so the image doesn't jump; later draws add the
      // distance moved since the last one.
      LastMouseX = global::MouseX;
      LastMouseY = global::MouseY;
    } else if (rt::mouse_check_button(rt::mb::right)) {
      ImageOffsetX += global::MouseX - LastMouseX;
      ImageOffsetY += global::MouseY - LastMouseY;
      LastMouseX = global::MouseX;
      LastMouseY = global::MouseY;
    }
    // Going on would ease the pan and zoom back to zero while the user is setting them.
    return;
  }
  if (Active) {
    x += (0 - x) / kEase;
  } else {
    x += (kHidden - x) / kEase;
    if (x < kGoneBelow) {
      rt::instance_destroy(this);
      // The page is on its way out, so nothing more is moved.
      return;
    }
  }
  ImageX += (DefaultImageX - ImageX) / kEase;
  // Out of the viewing mode, pan and added zoom fade by a fifth per draw: 0.5, 0.4, 0.32.
  ImageOffsetX -= ImageOffsetX / kEase;
  ImageOffsetY -= ImageOffsetY / kEase;
  ImageOffsetSize -= ImageOffsetSize / kEase;
}

void oExtras_ConceptArtGallery::on_gui() {
  const int image = ConceptArt[static_cast<size_t>(Selected)].Image;
  if (!rt::sprite_exists(image)) return;
  if (image != sNOTHING)
    rt::sprite_set_offset(image, rt::sprite_get_width(image) / 2.0, rt::sprite_get_height(image) / 2.0);
  const double fit = fit_scale(image);
  // Once the page is closing the target is 0, so the image shrinks away while the panel slides
  // out.
  ImageSize += ((Active ? fit : 0) - ImageSize) / kEase;
  PreviousImageSize -= PreviousImageSize / kEase;
  // Clamped again after ImageSize has moved, since a larger fitted size leaves less room for added
  // zoom.
  ImageOffsetSize = clamp_zoom(ImageOffsetSize, ImageSize);
  const double shown = ImageSize + ImageOffsetSize;
  // At exactly 1 the pixels need no smoothing. The filter is switched off again below so that it
  // doesn't reach later drawing.
  const bool filter = shown != 1;
  if (filter) rt::gpu_set_texfilter(true);
  if (rt::sprite_exists(PreviousImage))
    rt::draw_sprite_ext(PreviousImage, 0, DefaultImageX, kImageY, PreviousImageSize, PreviousImageSize, 0,
                        rt::c_white, 1);
  // Draws 0 to 4 show frame 0, draws 5 to 9 frame 1. The count isn't reset by a change of
  // selection.
  const double frame = std::floor(Frame / kFramesPerImageFrame);
  rt::draw_sprite_ext(image, frame, ImageX + ImageOffsetX, kImageY + ImageOffsetY, shown, shown, 0,
                      rt::c_white, 1);
  if (filter) rt::gpu_set_texfilter(false);
  Frame += 1;
}

void register_concept_art_gallery() {
  // Comes first because on_create builds its entries from this table.
  load_concept_art_table();
  rt::register_type<oExtras_ConceptArtGallery>();
}

}  // namespace game
