// The night title card.
#include "office/screens/night_opening.h"

#include "foundation/fonts.h"
#include "foundation/run_predicates.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "foundation/input_slots.h"
#include "foundation/run_ids.h"
#include "foundation/save_data.h"
#include "foundation/tables.h"
#include "frontend/custom_night_ids.h"
#include "office/night/night_pictures.h"
#include "office/screens/art/night_opening_art.h"
#include "runtime/assets.h"
#include "runtime/gfx/draw.h"
#include "runtime/gfx/sprites.h"
#include "runtime/gfx/text.h"
#include "runtime/world.h"

namespace game {

namespace {

// Builds, animates and leaves the card shown before a night. Creation picks the title, picture
// frame and tip from the global night and route, and resets the globals a night starts from. Each
// step moves one height and pushes it into a history; each draw reads that history at growing
// delays, so one simulated fall serves the whole title. Frame, counted up in the step, times the
// fades and the exit, which the draw requests itself.
const rt::SpriteRef sFontNightOpening{"sFontNightOpening"};
const rt::SpriteRef sNightOpeningRenders{"sNightOpeningRenders"};

constexpr int kGlyphSeparation = 4;
// Of each frame's time, what the card may spend putting the night's pictures on the GPU.
constexpr double kPictureBudgetMs = 4;

constexpr const char* kTipsPath = "src/office/screens/data/night_tips.json";

// The tips in their order; a table of another length is a problem, and a missing tip shows nothing.
const std::vector<std::string>& tips() {
  static const std::vector<std::string> t = [] {
    auto rows = tables::load_shipped<std::string>(
        kTipsPath,
        [](tables::File& file, tables::Registry<std::string>& into) -> const std::vector<std::string>& {
          file.expect_rows(kTipCount, "tips");
          return into.fill(file, [](tables::Row& row) { return row.text("text"); });
        });
    std::vector<std::string> out = rows.records();
    // Pads a short table with empty strings and cuts a long one, so the reduced index in night_tip
    // is valid whatever the file held.
    out.resize(kTipCount);
    return out;
  }();
  return t;
}

// Takes a positive m. C++ remainders keep the sign of a, so -3 % 16 is -3 and becomes 13 here.
long long floored_mod(long long a, long long m) {
  long long r = a % m;
  return r < 0 ? r + m : r;
}

// The search resumes after the inserted text, so a replacement that contains the searched string
// is not replaced again. The searched string must not be empty, as that matches at every position.
void replace_all(std::string& text, const std::string& from, const std::string& to) {
  for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
    text.replace(at, from.size(), to);
}

// The night-6 tip of a route with its own boss, or null.
const char* route_tip(int route) {
  switch (route) {
    case route::kGood:
      return "Press space to jump!";
    case route::kEvil:
      return "Don't follow the white rabbit.";
    case route::kUltimate:
      return "Give up.";
    default:
      return nullptr;
  }
}

double clamp01(double a) {
  return std::clamp(a, 0.0, 1.0);
}

}  // namespace

void load_night_tips() {
  tips();
}

std::string night_tip(int index) {
  std::string tip = tips()[static_cast<size_t>(floored_mod(index, kTipCount))];
  static const char* const kHoles[4] = {"{0}", "{1}", "{2}", "{3}"};
  // Works on a copy, so the shared table keeps its holes and the key names are looked up on each
  // call. The four slots from CameraSystem on must stay consecutive and in hole order.
  for (int k = 0; k < 4; ++k) replace_all(tip, kHoles[k], cur_key_name(slot::CameraSystem + k));
  return tip;
}

int tip_index(long long tip_num, const std::vector<int>& fun) {
  // Reduced before multiplying, so no stored value can overflow: (a x b) mod m = ((a mod m)(b mod m)) mod m.
  long long offset = fun.size() > 0 ? fun[0] : 0;
  long long step = fun.size() > 1 ? fun[1] : 1;
  long long a = floored_mod(floored_mod(tip_num, kTipCount) + floored_mod(offset, kTipCount), kTipCount);
  // With tip_num 5 and fun {3, 7}: 5 + 3 = 8, 8 x 7 = 56, and 56 mod 16 = 8. An odd step reaches
  // all 16 tips over 16 consecutive numbers; an even one repeats some and misses others.
  return static_cast<int>(floored_mod(a * floored_mod(step, kTipCount), kTipCount));
}

const char* oNightOpening::next_room() {
  return global::Route == route::kUltimate && boss_fight_night() ? "GrumwaldHome" : "Office";
}

void oNightOpening::on_create() {
  rt::texturegroup_load("NightOpening");
  y = kStartY;
  PositionY.fill(kStartY);

  // Other nights keep the cheats already set.
  if (numbered_night()) global::Cheats.assign(kCheatCount, false);
  global::CallMuted = false;
  // Read before the counter moves on. The counter advances even when a route's own tip replaces
  // this one below.
  int tip = tip_index(global::TipNum, global::FunValue);
  // A records file edited up to the largest count starts counting again rather than overflowing.
  global::TipNum = global::TipNum == INT_MAX ? 0 : global::TipNum + 1;
  global::BossPhase = !numbered_night() && boss_fight_night() ? 1 : 0;
  global::SavedBossTime = 0;

  if (global::Night.is_custom()) {
    Text = "Custom Night";
    Background = 6;
  } else if (global::Night == kLastNight && global::Route == route::kUltimate) {
    Text = "Night F";
    Background = 7;
  } else {
    Text = "Night " + std::to_string(global::Night.number);
    // Picture frames count from 0, so night 1 shows frame 0; 6 and 7 are taken by the two special
    // titles above.
    Background = global::Night.number - 1;
  }

  const char* special = global::Night == kLastNight ? route_tip(global::Route) : nullptr;
  Tip = special ? special : night_tip(tip);

  FontNightOpening =
      rt::font_add_sprite_ext(sFontNightOpening, night_opening_art::kGlyphOrder, true, kGlyphSeparation);
}

void oNightOpening::on_step() {
  // Tests the coming position, so the title turns at the floor before sinking past it. Landing at
  // speed 10 gives -4, and the gravity below makes it -3.5.
  if (y + YSpeed >= kFloor) {
    y = kFloor;
    YSpeed = -0.4 * YSpeed;
  }
  // Frame starts at -30, so the title waits above the screen for 31 steps before falling.
  if (Frame > 0) {
    YSpeed += 0.5;
    y += YSpeed;
  }
  if (std::fabs(YSpeed) < 0.1) YSpeed = 0;
  // Shifts every height one place older before the newest goes in front. The ranges overlap, so
  // copying must run from the back.
  std::copy_backward(PositionY.begin(), PositionY.end() - 1, PositionY.end());
  PositionY[0] = y;
  ++Frame;
  upload_night_pictures(kPictureBudgetMs);
}

void oNightOpening::on_draw() {
  double shown = clamp01((Frame - 120) / 60.0);
  if (shown > 0) {
    rt::draw_set_alpha(shown);
    rt::draw_sprite(sNightOpeningRenders, Background, 0, 0);
  }

  rt::draw_set_alpha(1);
  rt::draw_set_colour(0xFFFFFF);
  rt::draw_set_font(FontNightOpening);
  rt::draw_set_halign(rt::fa_left);
  rt::draw_set_valign(rt::fa_top);
  double x = 16;
  for (size_t k = 0; k < Text.size(); ++k) {
    std::string letter(1, Text[k]);
    // Letter 3 reads the height from 15 frames ago. The cap keeps letters from the 41st on inside
    // the history.
    size_t back = std::min(k * kLetterDelay, static_cast<size_t>(kHistory - 1));
    rt::draw_text(x, PositionY[back], letter);
    x += rt::string_width(letter) + kGlyphSeparation;
  }

  rt::draw_set_font(global::FontW97White);
  if (shown > 0) {
    rt::draw_set_alpha(shown);
    // The title text doubles as the test for the final night, so renaming it in on_create means
    // changing it here too.
    rt::draw_text(16, 204, Text == "Night F" ? "Survive." : "Survive to 6 A.M.");
  }

  rt::draw_set_alpha(1);
  rt::draw_set_halign(rt::fa_right);
  rt::draw_set_valign(rt::fa_bottom);
  rt::draw_text_ext(624, 344 + TipOffset, "BRUMBLE-TIP: " + Tip, 15, 612);
  // Shrinks per draw, not per step: 32, 28.8, 25.92 and so on.
  TipOffset *= 0.9;
  rt::draw_set_halign(rt::fa_left);
  rt::draw_set_valign(rt::fa_top);

  // Drawn last to cover title, picture and tip alike: half black at Frame 270, fully black at 300,
  // just before the room changes.
  double black = clamp01((Frame - 240) / 60.0);
  if (black > 0) {
    rt::draw_set_colour(0x000000);
    rt::draw_set_alpha(black);
    rt::draw_rectangle(0, 0, 640, 360, false);
    rt::draw_set_colour(0xFFFFFF);
  }
  rt::draw_set_alpha(1);

  // The pending check stops later draws from asking for the room again while the change is under
  // way.
  if ((Frame > 300 || input_check_pressed(slot::Confirm)) && !rt::World::get().room_change_pending())
    rt::room_goto(next_room());
}

void oNightOpening::on_clean_up() {
  rt::texturegroup_unload("NightOpening");  // the card's renders are not seen again this night
  if (rt::font_exists(FontNightOpening)) rt::font_delete(FontNightOpening);
  // Back to the initial value, so no stale font id is left to delete twice.
  FontNightOpening = -1;
}

void register_night_opening() {
  register_night_opening_art();
  rt::register_type<oNightOpening>();
}

}  // namespace game
