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
#include "runtime/assets.h"
#include "runtime/gfx/builtin_font.h"
#include "runtime/gfx/draw.h"
#include "runtime/gfx/placeholder.h"
#include "runtime/gfx/sprites.h"
#include "runtime/gfx/text.h"
#include "runtime/world.h"

namespace game {

namespace {

const rt::SpriteRef sFontNightOpening{"sFontNightOpening"};
const rt::SpriteRef sNightOpeningRenders{"sNightOpeningRenders"};

constexpr const char* kGlyphOrder = "NECimndlesghtuo1234567890 PaF";
constexpr int kGlyphSeparation = 4;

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
    out.resize(kTipCount);
    return out;
  }();
  return t;
}

long long floored_mod(long long a, long long m) {
  long long r = a % m;
  return r < 0 ? r + m : r;
}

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

// ---- art drawn in code while no art file replaces it ----

using rt::gfx::Image;
using rt::gfx::rgba;
namespace bf = rt::gfx::builtin_font;

constexpr int rgb(int r, int g, int b) {
  return r | g << 8 | b << 16;
}
int mix(int a, int b, double t) {
  auto ch = [&](int shift) {
    double v = ((a >> shift) & 255) * (1 - t) + ((b >> shift) & 255) * t;
    return std::clamp(static_cast<int>(std::lround(v)), 0, 255) << shift;
  };
  return ch(0) | ch(8) | ch(16);
}
uint32_t hash(uint32_t v) {
  v ^= v >> 16;
  v *= 0x7feb352dU;
  v ^= v >> 15;
  v *= 0x846ca68bU;
  v ^= v >> 16;
  return v;
}

// The title's glyphs: the built-in letters four times their size, white with a dark rim so that they
// read over any picture, each centred in its frame on one baseline.
std::vector<Image> make_title_glyphs(const rt::SpriteInfo& info) {
  constexpr int kScale = 4;
  std::vector<Image> frames;
  for (int f = 0; f < info.frames; ++f) {
    Image img(info.width, info.height, 0);
    if (f < static_cast<int>(std::char_traits<char>::length(kGlyphOrder)) && kGlyphOrder[f] != ' ') {
      std::string c(1, kGlyphOrder[f]);
      int x = (info.width - bf::text_width(c, kScale)) / 2;
      bf::draw_text_outlined(img, x, kScale, c, rgba(0xFFFFFF), rgba(rgb(14, 16, 34)), kScale);
    }
    frames.push_back(std::move(img));
  }
  return frames;
}

// The night pictures: the pizzeria under the night sky, the sky darker and redder as the week goes on,
// teal for a custom night and blood red for the final night. Small name label as on every placeholder.
std::vector<Image> make_night_renders(const rt::SpriteInfo& info) {
  struct Sky {
    int top, horizon, window;
  };
  static const Sky skies[8] = {
      {rgb(8, 12, 38), rgb(44, 56, 104), rgb(250, 214, 120)},
      {rgb(10, 10, 42), rgb(56, 48, 108), rgb(250, 206, 112)},
      {rgb(12, 8, 44), rgb(72, 42, 106), rgb(248, 196, 104)},
      {rgb(16, 6, 40), rgb(90, 36, 92), rgb(246, 184, 96)},
      {rgb(20, 4, 32), rgb(108, 30, 70), rgb(244, 170, 90)},
      {rgb(22, 2, 22), rgb(122, 24, 44), rgb(240, 150, 80)},
      {rgb(4, 22, 28), rgb(26, 84, 86), rgb(190, 250, 220)},
      {rgb(26, 0, 0), rgb(150, 8, 8), rgb(255, 60, 40)},
  };
  const int w = info.width, h = info.height, ground = h * 5 / 6;
  std::vector<Image> frames;
  for (int f = 0; f < info.frames; ++f) {
    const Sky& sky = skies[f % 8];
    Image img(w, h, 0);
    for (int y = 0; y < h; ++y) {
      uint32_t row =
          rgba(y < ground ? mix(sky.top, sky.horizon, static_cast<double>(y) / ground) : rgb(10, 10, 14));
      for (int x = 0; x < w; ++x) img.at(x, y) = row;
    }
    // Stars, fewer towards the horizon; none on the final night.
    if (f % 8 != 7)
      for (uint32_t k = 0; k < 140; ++k) {
        int x = static_cast<int>(hash(k * 2 + 1) % static_cast<uint32_t>(w));
        int y = static_cast<int>(hash(k * 2 + 2) % static_cast<uint32_t>(ground * 2 / 3));
        img.set(x, y, rgba(mix(rgb(255, 255, 240), sky.top, static_cast<double>(y) / ground)));
      }
    // The moon, waxing through the week.
    const double mx = w * 0.82, my = h * 0.18, r = h * 0.07;
    int moon = f % 8 == 7 ? rgb(210, 30, 20) : rgb(236, 232, 206);
    for (int y = static_cast<int>(my - r); y <= static_cast<int>(my + r); ++y)
      for (int x = static_cast<int>(mx - r); x <= static_cast<int>(mx + r); ++x) {
        double dx = x - mx, dy = y - my;
        if (dx * dx + dy * dy > r * r) continue;
        // A shadow disc slides off the moon night by night; the custom and final nights have it full.
        double off = f % 8 >= 6 ? 1e9 : r * (0.45 + 0.25 * (f % 8)), sx = dx + off;
        bool lit = sx * sx + dy * dy > r * r;
        if (lit) img.set(x, y, rgba(moon));
      }
    // The building: a long hall with a tower and a sign board, on the right so the title stays clear.
    const int hall_l = w * 9 / 16, hall_r = w * 15 / 16, hall_t = h * 9 / 16;
    const int wall = rgb(18, 16, 24), rim = rgb(34, 30, 44);
    img.fill_rect(hall_l, hall_t, hall_r - hall_l, ground - hall_t, rgba(wall));
    img.fill_rect(hall_l + 20, hall_t - 50, 70, 50, rgba(wall));
    img.fill_rect(hall_l - 4, hall_t - 4, hall_r - hall_l + 8, 4, rgba(rim));
    img.fill_rect(hall_l + 110, hall_t - 34, 120, 26, rgba(mix(sky.window, wall, 0.55)));
    img.fill_rect(hall_l + 112, hall_t - 32, 116, 22, rgba(mix(sky.window, wall, 0.25)));
    img.fill_rect(hall_l + 150, hall_t - 8, 4, 8, rgba(rim));
    img.fill_rect(hall_l + 186, hall_t - 8, 4, 8, rgba(rim));
    // Windows, some lit: the guard is not alone in there.
    for (int row = 0; row < 3; ++row)
      for (int col = 0; col < 9; ++col) {
        int x = hall_l + 14 + col * 26, y = hall_t + 12 + row * 22;
        bool lit = hash(static_cast<uint32_t>(f * 97 + row * 13 + col)) % 3 != 0;
        img.fill_rect(x, y, 14, 12, rgba(lit ? sky.window : rgb(28, 26, 38)));
      }
    img.fill_rect(hall_l + 112, ground - 36, 28, 36, rgba(rgb(6, 6, 10)));
    // The lot in front, with a lamp.
    img.fill_rect(0, ground, w, 2, rgba(rgb(30, 30, 38)));
    img.fill_rect(w / 2 - 2, ground - 90, 4, 90, rgba(rgb(40, 40, 48)));
    img.fill_rect(w / 2 - 14, ground - 94, 28, 6, rgba(mix(sky.window, rgb(40, 40, 48), 0.3)));
    std::string label =
        rt::gfx::short_name(info.name) + " #" + std::to_string(f) + "/" + std::to_string(info.frames);
    bf::draw_text(img, 6, 6, label, rgba(mix(sky.horizon, rgb(255, 255, 255), 0.35)));
    frames.push_back(std::move(img));
  }
  return frames;
}

}  // namespace

void load_night_tips() {
  tips();
}

std::string night_tip(int index) {
  std::string tip = tips()[static_cast<size_t>(floored_mod(index, kTipCount))];
  static const char* const kHoles[4] = {"{0}", "{1}", "{2}", "{3}"};
  for (int k = 0; k < 4; ++k) replace_all(tip, kHoles[k], cur_key_name(slot::CameraSystem + k));
  return tip;
}

int tip_index(long long tip_num, const std::vector<int>& fun) {
  // Reduced before multiplying, so no stored value can overflow: (a x b) mod m = ((a mod m)(b mod m)) mod m.
  long long offset = fun.size() > 0 ? fun[0] : 0;
  long long step = fun.size() > 1 ? fun[1] : 1;
  long long a = floored_mod(floored_mod(tip_num, kTipCount) + floored_mod(offset, kTipCount), kTipCount);
  return static_cast<int>(floored_mod(a * floored_mod(step, kTipCount), kTipCount));
}

const char* oNightOpening::next_room() {
  return global::Route == route::kUltimate && boss_fight_night() ? "GrumwaldHome" : "Office";
}

void oNightOpening::on_create() {
  y = kStartY;
  PositionY.fill(kStartY);

  if (numbered_night()) global::Cheats.assign(kCheatCount, false);
  global::CallMuted = false;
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
    Background = global::Night.number - 1;
  }

  const char* special = global::Night == kLastNight ? route_tip(global::Route) : nullptr;
  Tip = special ? special : night_tip(tip);

  FontNightOpening = rt::font_add_sprite_ext(sFontNightOpening, kGlyphOrder, true, kGlyphSeparation);
}

void oNightOpening::on_step() {
  if (y + YSpeed >= kFloor) {
    y = kFloor;
    YSpeed = -0.4 * YSpeed;
  }
  if (Frame > 0) {
    YSpeed += 0.5;
    y += YSpeed;
  }
  if (std::fabs(YSpeed) < 0.1) YSpeed = 0;
  std::copy_backward(PositionY.begin(), PositionY.end() - 1, PositionY.end());
  PositionY[0] = y;
  ++Frame;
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
    size_t back = std::min(k * kLetterDelay, static_cast<size_t>(kHistory - 1));
    rt::draw_text(x, PositionY[back], letter);
    x += rt::string_width(letter) + kGlyphSeparation;
  }

  rt::draw_set_font(global::FontW97White);
  if (shown > 0) {
    rt::draw_set_alpha(shown);
    rt::draw_text(16, 204, Text == "Night F" ? "Survive." : "Survive to 6 A.M.");
  }

  rt::draw_set_alpha(1);
  rt::draw_set_halign(rt::fa_right);
  rt::draw_set_valign(rt::fa_bottom);
  rt::draw_text_ext(624, 344 + TipOffset, "BRUMBLE-TIP: " + Tip, 15, 612);
  TipOffset *= 0.9;
  rt::draw_set_halign(rt::fa_left);
  rt::draw_set_valign(rt::fa_top);

  double black = clamp01((Frame - 240) / 60.0);
  if (black > 0) {
    rt::draw_set_colour(0x000000);
    rt::draw_set_alpha(black);
    rt::draw_rectangle(0, 0, 640, 360, false);
    rt::draw_set_colour(0xFFFFFF);
  }
  rt::draw_set_alpha(1);

  if ((Frame > 300 || input_check_pressed(slot::Confirm)) && !rt::World::get().room_change_pending())
    rt::room_goto(next_room());
}

void oNightOpening::on_clean_up() {
  if (rt::font_exists(FontNightOpening)) rt::font_delete(FontNightOpening);
  FontNightOpening = -1;
}

void register_night_opening() {
  rt::sprite_set_generated_art("sFontNightOpening", make_title_glyphs);
  rt::sprite_set_generated_art("sNightOpeningRenders", make_night_renders);
  rt::register_type<oNightOpening>()
      .field("Text", &oNightOpening::Text)
      .field("Background", &oNightOpening::Background)
      .field("Tip", &oNightOpening::Tip)
      .field("Frame", &oNightOpening::Frame)
      .field("YSpeed", &oNightOpening::YSpeed)
      .field("TipOffset", &oNightOpening::TipOffset);
}

}  // namespace game
