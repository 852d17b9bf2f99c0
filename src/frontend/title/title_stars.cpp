// The star row's count, its beat and its painting.
#include "frontend/title/title_stars.h"

#include <cmath>

#include "foundation/compositing.h"
#include "foundation/save_data.h"
#include "foundation/trophy_ids.h"
#include "foundation/ui_functions.h"
#include "frontend/menu/title_menu.h"
#include "frontend/title/title_special_character.h"
#include "runtime/assets.h"
#include "runtime/gfx/draw.h"
#include "runtime/gfx/surface.h"
#include "runtime/math.h"
#include "runtime/world.h"

namespace game {

namespace {

const rt::SpriteRef sTitleStars{"sTitleStars"};

// The endings of the five routes, slacker to ultimate; the first four make the row of five.
constexpr Trophy kEndings[] = {Trophy::SlackerEnding, Trophy::MoneyEnding, Trophy::GoodEnding,
                               Trophy::EvilEnding, Trophy::UltimateEnding};
constexpr int kRouteEndings = 4;
// Beyond the endings: every challenge cleared, and total completion.
constexpr Trophy kExtras[] = {Trophy::EveryChallenge, Trophy::HundredPercent};

constexpr double kRowX = 27, kRowY = 28, kStarGap = 40, kBob = 4;
constexpr int kWhiteStars = 5;
const int kPink = rt::hex_colour(0xFFB6C6);
constexpr double kBeatsPerFrame = 95.0 / 3600;  // 95 beats a minute at 60 frames a second
constexpr double kSquishHigh = 1.03, kSquishLow = 0.97;

bool held(Trophy t) {
  const size_t i = static_cast<size_t>(t);
  return i < global::UnlockedTrophies.size() && global::UnlockedTrophies[i];
}

}  // namespace

StarCounts title_star_counts() {
  StarCounts c;
  for (Trophy t : kEndings)
    if (held(t)) ++c.filled;
  // The fifth slot shows only once the four route endings are held.
  c.empty = c.filled < kRouteEndings ? kRouteEndings - c.filled : c.filled == kRouteEndings ? 1 : 0;
  for (Trophy t : kExtras)
    if (held(t)) ++c.filled;
  return c;
}

void oTitleStars::on_create() {
  depth = 5;
  const StarCounts c = title_star_counts();
  StarAmount = c.filled;
  StarEmptyAmount = c.empty;
}

bool oTitleStars::hidden() const {
  const oTitleMenu* menu = rt::instance_first<oTitleMenu>();
  return StarAmount == 0 || !menu || menu->CurMenu != "Title";
}

void oTitleStars::on_post_draw() {
  const int target =
      static_cast<int>(rt::imod_floor(static_cast<long long>(std::floor(DanceFrame * kBeatsPerFrame)), 2));
  DanceOffset += (binary_to_sign(target) - DanceOffset) / 4;
  rt::with<oTitle_SpecialCharacter>([target](oTitle_SpecialCharacter* c) {
    // The evil-route character bobs against the other two.
    const int t = c->ImageIndex == 0 ? 1 - target : target;
    c->Squish += ((t == 0 ? kSquishHigh : kSquishLow) - c->Squish) / 5;
  });
  DanceFrame += 1;
  Alpha += ((Show && !hidden() ? 1.0 : 0.0) - Alpha) / 10;

  set_target_to_ui();
  for (int i = 0; i < StarAmount + StarEmptyAmount; ++i) {
    const bool filled = i < StarAmount;
    const double b = i % 2 == 0 ? -1 : 1;
    rt::draw_sprite_ext(sTitleStars, filled ? 0 : 1, kRowX + kStarGap * i, kRowY + kBob * DanceOffset * b, 1,
                        1, 0, i < kWhiteStars ? rt::c_white : kPink, filled ? Alpha : Alpha / 4);
  }
  rt::surface_reset_target();
}

}  // namespace game
