// The title and pause menu: its step (navigation, back, confirm, the transition), its actions and its
// drawing onto the UI surface.
#include "frontend/menu/title_menu.h"

#include <algorithm>
#include <cmath>

#include "bosses/grumwald/grumwald_manager.h"
#include "dialogue/addons/import_media.h"
#include "foundation/compositing.h"
#include "foundation/fonts.h"
#include "foundation/guard_folders.h"
#include "foundation/input_slots.h"
#include "foundation/pause.h"
#include "foundation/run_ids.h"
#include "foundation/run_predicates.h"
#include "foundation/save_data.h"
#include "frontend/menu/menu_pages.h"
#include "frontend/menu/options/options_menu.h"
#include "office/night/office_actions.h"
#include "runtime/assets.h"
#include "runtime/audio/audio.h"
#include "runtime/gfx/draw.h"
#include "runtime/gfx/shader.h"
#include "runtime/gfx/sprite_registry.h"
#include "runtime/gfx/sprites.h"
#include "runtime/gfx/surface.h"
#include "runtime/gfx/text.h"
#include "runtime/math.h"
#include "runtime/room.h"
#include "runtime/world.h"

namespace game {

namespace {

constexpr const char* kTitleRoom = "TitleScreenMap";
// Rows 0 to 3 of "New Game" act by their own label, and the same four guards have a difficulty
// picture and text in draw_guards.
constexpr int kBuiltInGuards = 4;
constexpr int kTransitionFrames = 60;
constexpr double kSoundPriority = 5;
constexpr double kUiW = 640, kUiH = 360;
// The list: its right edge, first row and row height; the selected entry stands out by this much and is
// scrolled to this height.
constexpr double kListRight = 624, kListTop = 16, kRowHeight = 40, kSelectedIndent = 28, kSelectedY = 168;
// The lines under the list and the descriptions beside the guards.
constexpr double kLineX = 16, kLineBottom = 344, kLineSep = 14, kLineWidth = 400;
constexpr double kDescSep = 32, kDescWidth = 612;
const int kGrey = rt::hex_colour(0x808080);

const rt::SoundRef sfxCamSwitch{"sfxCamSwitch"};
const rt::SoundRef sfxBump{"sfxBump"};
const rt::SoundRef sfxClick{"sfxClick"};
const rt::SoundRef musTitleScreen{"musTitleScreen"};
const rt::SoundRef musTitleScreen_Evil{"musTitleScreen_Evil"};
const rt::SpriteRef sDifficulty{"sDifficulty"};
const rt::ShaderRef shDiscardBlack{"shDiscardBlack"};

// Black texels are left out, so the lit part of a picture lies over the grey one.
constexpr const char* kDiscardBlackFragment = R"(
in vec2 v_TexCoord;
in vec4 v_Colour;
out vec4 out_Colour;
uniform sampler2D u_BaseTexture;
void main() {
  vec4 texel = texture(u_BaseTexture, v_TexCoord);
  if (texel.a == 0.0 || texel.rgb == vec3(0.0)) discard;
  out_Colour = texel * v_Colour;
}
)";

// A negative id means there is no such sound, and the call then does nothing.
void play(rt::SoundId sound) {
  if (sound >= 0) rt::audio_play_sound(sound, kSoundPriority, false);
}

// Moves a value a fifth of the way toward a target.
double ease(double value, double target) {
  // Each call covers a fifth of what is left, so the motion starts fast and slows down: from -32
  // toward 0 it gives -25.6, then -20.48.
  return value + (target - value) / 5;
}

bool in_title_room() {
  return rt::room_name() == kTitleRoom;
}

}  // namespace

void oTitleMenu::on_create() {
  if (in_title_room()) {
    // The import reads the guard folders again: the list is the folders present as the menu opens.
    FaceSprites = import_guard_sprites("Selection");
    // Every picture starts one screen width to the left, out of sight. The max keeps a negative
    // guard count from turning into a huge size.
    GuardOffset.assign(static_cast<size_t>(std::max(global::GuardAmount, 0)), -kUiW);
  }
  goto_menu("Title", 0);
}

void oTitleMenu::on_clean_up() {
  // The menu owns the imported sprite. Setting the field to -1 afterwards keeps a second call from
  // deleting it twice.
  if (FaceSprites >= 0) rt::sprite_delete(FaceSprites);
  FaceSprites = -1;
}

// "Resume" destroys the menu and returns before any page field is touched, so a caller that goes
// on afterwards has to test alive() first.
void oTitleMenu::goto_menu(const std::string& name, int cursor) {
  if (name == "Resume") {
    unpause_all();
    rt::instance_destroy(this);
    return;
  }
  MenuPage page = build_menu_page(name);
  CurMenu = name == "Title" && !in_title_room() ? "Pause" : name;
  // The cursor belongs to the page that was asked for; when "Title" has turned into "Pause" the
  // list is a different one and starts at its first row.
  SelectedOption = CurMenu == name ? cursor : 0;
  CurrentOptions = std::move(page.entries);
  CurrentDesc = std::move(page.desc);
  DescriptionList = std::move(page.texts);
  // The inner max keeps the upper bound at 0 for an empty page, since clamp needs its bounds in
  // order. The cursor is then 0 with no entry behind it, so code that indexes CurrentOptions
  // checks for an empty list first.
  SelectedOption = std::clamp(SelectedOption, 0, std::max(0, static_cast<int>(CurrentOptions.size()) - 1));
  // The indents follow the page's size: an entry that stays keeps its place in the slide.
  XOffset.resize(CurrentOptions.size(), 0);
  if (CurMenu == "Options") OptionsMenu = -1;
  if (is_option_page(CurMenu)) OptionsMenu = option_page_number(CurMenu);
}

void oTitleMenu::on_step() {
  // The cursor moves before values, back and confirm are handled, so they act on the row just
  // reached in this same step.
  navigate();
  if (!alive()) return;
  take_option_value(*this);
  // A key the remap wait judges is spent on it.
  if (!take_remap_key(*this)) {
    take_back();
    if (!alive()) return;
    take_confirm();
    if (!alive()) return;
  }
  // Tested before the count goes up: the step that confirms leaves the counter at 1, the 59th step
  // after it leaves 60, and the 60th changes the room.
  if (TransitionFrame >= kTransitionFrames) rt::room_goto(RoomDestination);
  if (Transitioning) ++TransitionFrame;
}

void oTitleMenu::navigate() {
  if (Transitioning || Lock || CurrentOptions.size() <= 1) return;
  const int move = (input_check_pressed(slot::Down) ? 1 : 0) - (input_check_pressed(slot::Up) ? 1 : 0);
  if (move == 0) return;
  const int n = static_cast<int>(CurrentOptions.size());
  // In C++ the remainder of a negative number is negative, so n is added before the second
  // remainder. With five entries, up from row 0 gives -1, then 4, the last row.
  SelectedOption = ((SelectedOption + move) % n + n) % n;
  play(sfxCamSwitch);
}

// The new page starts 120 to the right and slides in, while the old one starts from its resting
// place and slides out.
void oTitleMenu::restart_slide() {
  SetXOffset = 120;
  PreviousSetXOffset = 0;
}

void oTitleMenu::take_back() {
  if (Transitioning || CurMenu == "Remap In Progress" || CurMenu == "Title") return;
  // The key that opened the pause is still down in the frame the menu opens: only a new press counts.
  if (!input_check_pressed(slot::Back)) return;
  play(sfxBump);
  // Saved before goto_menu replaces them, because draw_entries still paints the old page while it
  // slides away.
  PreviousOptions = CurrentOptions;
  PreviousDesc = CurrentDesc;
  restart_slide();
  if (CurMenu == "Pause") {
    goto_menu("Resume");
  } else if (CurMenu == "New Game" || CurMenu == "Options" || is_review_page(CurMenu)) {
    goto_menu("Title", 0);
  } else if (CurMenu == "Difficulty") {
    // The guard's index is also its row on "New Game", so the cursor returns to the guard that was
    // chosen.
    goto_menu("New Game", global::Guard);
  } else if (is_option_page(CurMenu)) {
    leave_option_page(*this);
  }
}

void oTitleMenu::take_confirm() {
  if (Transitioning || Lock || CurrentOptions.empty()) return;
  if (!input_check_pressed(slot::Confirm)) return;
  const std::string& selected = CurrentOptions[static_cast<size_t>(SelectedOption)];
  const bool plain_page = OptionsMenu == -1 && !is_review_page(CurMenu);
  if (!plain_page && !option_entry_takes_confirm(*this)) return;
  play(sfxClick);
  PreviousOptions = CurrentOptions;
  PreviousDesc = CurrentDesc;
  // This is a copy because selected refers into CurrentOptions, which goto_menu replaces while
  // run_action is still using its argument. Guards from row 4 on share one key whatever their
  // label says.
  const std::string action =
      CurMenu == "New Game" && SelectedOption >= kBuiltInGuards ? "CUSTOM GUARD" : selected;
  run_action(action);
  if (!alive()) return;
  // Music stops only when the action leads to another room; a change of page keeps it playing and
  // starts the slide instead.
  if (Transitioning) {
    if (musTitleScreen >= 0) rt::audio_stop_sound(musTitleScreen);
    if (musTitleScreen_Evil >= 0) rt::audio_stop_sound(musTitleScreen_Evil);
  } else {
    restart_slide();
  }
}

void oTitleMenu::start_transition(const std::string& room) {
  Transitioning = true;
  RoomDestination = room;
}

// The option pages get the first chance at a label, and only what they turn down reaches the chain
// below.
void oTitleMenu::run_action(const std::string& action) {
  if (run_option_action(*this, action)) return;
  if (action == "Resume") {
    goto_menu("Resume");
  } else if (action == "Restart Night") {
    // The menu is destroyed from here on, so the rest of this branch reads none of its fields.
    goto_menu("Resume");
    rt::audio_stop_all();
    if (rt::room_name() == "Office" && !(boss_fight_night() && global::Route == route::kUltimate)) {
      clear_summons();
      rt::room_restart();
    } else {
      rt::instance_destroy_all<oGrumwaldManager>();
      rt::instance_destroy_all<oPersistentPauser>();
      rt::room_goto("GrumwaldHome");
    }
  } else if (action == "Quit to Menu") {
    start_transition(quit_destination());
    rt::instance_destroy_all<oGrumwaldManager>();
    rt::instance_destroy_all<oPersistentPauser>();
  } else if (action == "Quit Game") {
    start_transition("GameEnd");
  } else if (action == "Continue") {
    // The save has to be loaded first, since it decides StartRoom. An index without a room falls
    // back to the title room.
    load_save();
    const rt::RoomDef* room = rt::rooms::by_index(global::StartRoom);
    start_transition(room ? room->name : std::string(kTitleRoom));
  } else if (action == "Custom Night") {
    start_transition("CustomNightMenu");
  } else if (action == "Extras") {
    start_transition("Extras");
  } else if (action == "New Game" || action == "Options" || is_review_page(action) ||
             is_option_page(action)) {
    goto_menu(action, 0);
  } else if (action == "Back") {
    // Only four of the five option sub-pages have a number, so OptionsMenu can be -1 on an option
    // page too. The second test sends that page back to "Options" as well.
    goto_menu(OptionsMenu == -1 && !is_option_page(CurMenu) ? "Title" : "Options", 0);
  } else {
    take_new_game_entry(action);
  }
}

std::string oTitleMenu::bottom_line() const {
  if (CurrentOptions.empty()) return "";
  const size_t i = static_cast<size_t>(SelectedOption);
  if (CurrentOptions[i] == "Continue") return continue_line();
  if (is_review_page(CurMenu) && i < DescriptionList.size()) return DescriptionList[i];
  return "";
}

// Guard i uses frame 2i for the grey layer and 2i + 1 for the lit one, so guard 3 takes 6 and 7. A
// sprite with only six frames wraps these to 0 and 1. Without a sprite the list is empty, which
// also keeps the remainder from dividing by zero.
std::vector<oTitleMenu::GuardPicture> oTitleMenu::guard_pictures() const {
  std::vector<GuardPicture> out;
  const int frames = FaceSprites >= 0 ? rt::sprite_get_number(FaceSprites) : 0;
  if (frames <= 0) return out;
  for (int i = 0; i < static_cast<int>(GuardOffset.size()); ++i)
    for (int layer = 0; layer < 2; ++layer) out.push_back({i, (2 * i + layer) % frames, layer});
  return out;
}

void oTitleMenu::on_post_draw() {
  // Everything up to surface_reset_target at the end goes to the UI surface; an early return in
  // between would leave that target set.
  set_target_to_ui();
  draw_guards();
  rt::draw_set_font(global::FontW97White);
  rt::draw_set_colour(rt::c_white);
  rt::draw_set_halign(rt::fa_left);
  rt::draw_set_valign(rt::fa_bottom);
  const bool line_shown =
      (!CurrentOptions.empty() && CurrentOptions[static_cast<size_t>(SelectedOption)] == "Continue") ||
      is_review_page(CurMenu);
  // At -32 the text's bottom edge lies at 376, below the 360 high screen; at 0 it rests at 344.
  ContDescOffset = ease(ContDescOffset, line_shown ? 0 : -32);
  rt::draw_text_ext(kLineX, kLineBottom - ContDescOffset, bottom_line(), kLineSep, kLineWidth);
  rt::draw_set_valign(rt::fa_top);
  draw_entries();
  draw_option_column(*this);
  animate();
  draw_bars();
  rt::draw_set_alpha(1);
  rt::draw_set_colour(rt::c_white);
  rt::draw_set_halign(rt::fa_left);
  rt::surface_reset_target();
}

void oTitleMenu::draw_guards() {
  // Only the selected guard on "New Game" is drawn toward 0. The others head back left, so the old
  // and new pictures cross, and leaving the page sends them all out.
  for (size_t i = 0; i < GuardOffset.size(); ++i)
    GuardOffset[i] =
        ease(GuardOffset[i], CurMenu == "New Game" && static_cast<int>(i) == SelectedOption ? 0 : -kUiW);
  const int discard = shDiscardBlack;
  for (const GuardPicture& p : guard_pictures()) {
    const double x = GuardOffset[static_cast<size_t>(p.guard)];
    if (p.layer == 0) {
      rt::draw_sprite_ext(FaceSprites, p.frame, x, 0, 1, 1, 0, kGrey, 1);
    } else {
      rt::shader_set(discard);
      rt::draw_sprite_ext(FaceSprites, p.frame, x, 0, 1, 1, 0, rt::c_white, 1);
      rt::shader_reset();
    }
  }
  rt::draw_set_font(global::FontW97White);
  rt::draw_set_colour(rt::c_white);
  rt::draw_set_halign(rt::fa_left);
  rt::draw_set_valign(rt::fa_bottom);
  // Fewer than four guards present means fewer slots, and the min keeps the loop inside them.
  const int builtin = std::min<int>(kBuiltInGuards, GuardOffset.size());
  for (int i = 0; i < builtin; ++i) {
    const double x = GuardOffset[static_cast<size_t>(i)];
    if (sDifficulty >= 0)
      rt::draw_sprite(sDifficulty, i % std::max(1, rt::sprite_get_number(sDifficulty)), x + kUiW, kUiH);
    // The text moves vertically at half the picture's pace: with x at -640 its bottom is at 664,
    // off the screen, and with x at 0 it is at 344.
    rt::draw_text_ext(kLineX, kLineBottom - x / 2, difficulty_description(i), kLineSep, kLineWidth);
  }
  rt::draw_set_valign(rt::fa_top);
}

void oTitleMenu::draw_entries() {
  rt::draw_set_font(global::FontHanddrawn);
  rt::draw_set_colour(rt::c_white);
  rt::draw_set_halign(rt::fa_right);
  // Lock hides the current entries, but the previous page below still finishes its slide.
  if (!Lock) {
    for (size_t i = 0; i < CurrentOptions.size(); ++i) {
      const bool selected = static_cast<int>(i) == SelectedOption;
      XOffset[i] = ease(XOffset[i], selected ? kSelectedIndent : 0);
      rt::draw_set_alpha(selected ? 1 : 0.5);
      rt::draw_text(kListRight - XOffset[i] + SetXOffset, kListTop + kRowHeight * i - YOffset,
                    CurrentOptions[i]);
    }
  }
  rt::draw_set_alpha(0.5);
  for (size_t i = 0; i < PreviousOptions.size(); ++i)
    rt::draw_text(kListRight + PreviousSetXOffset, kListTop + kRowHeight * i - YOffset, PreviousOptions[i]);
  rt::draw_set_alpha(1);
  rt::draw_set_halign(rt::fa_left);
  // Descriptions leave through the top while the lists move sideways: an offset of 120 puts the
  // text at 16 - 60 = -44.
  rt::draw_text_ext(kLineX, kListTop - SetXOffset / 2, CurrentDesc, kDescSep, kDescWidth);
  rt::draw_text_ext(kLineX, kListTop - PreviousSetXOffset / 2, PreviousDesc, kDescSep, kDescWidth);
}

// Runs after the entries are drawn, so a new slide is seen at its starting values. The old page
// speeds up as the new one settles: the first call takes 120 to 96 and moves the old page by 4.8,
// and later steps approach 24.
void oTitleMenu::animate() {
  SetXOffset -= SetXOffset / 5;
  PreviousSetXOffset += (120 - SetXOffset) / 5;
  // For row 0 the target is 16 - 168 = -152, the field's initial value, so a menu opened there
  // does not scroll. Any selected row settles at height 168.
  YOffset = ease(YOffset, kListTop + kRowHeight * SelectedOption - kSelectedY);
}

void oTitleMenu::draw_bars() {
  if (!Transitioning) return;
  // Each bar covers up to half the height, so at a closure of 1 they meet at 180. An eighth of the
  // gap closes per draw, and after 60 draws less than a tenth of a pixel is open.
  const double h = kUiH * TransitionDegree / 2;
  rt::draw_set_alpha(1);
  rt::draw_set_colour(rt::c_black);
  rt::draw_rectangle(0, 0, kUiW, h, false);
  rt::draw_rectangle(0, kUiH - h, kUiW, kUiH, false);
  TransitionDegree += (1 - TransitionDegree) / 8;
}

void register_title_menu() {
  load_menu_tables();
  rt::shader_register("shDiscardBlack", "", kDiscardBlackFragment);
  rt::register_type<oTitleMenu>();
  // The pause code creates the menu through this function, at the depth it passes in.
  set_pause_menu_opener(
      [](double depth) -> rt::Instance* { return rt::instance_create_depth<oTitleMenu>(0, 0, depth); });
}

}  // namespace game
