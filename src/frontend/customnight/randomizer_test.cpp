// The faces' test screen: its shuffle and its rows.
#include "frontend/customnight/randomizer_test.h"

#include <algorithm>
#include <numeric>

#include "foundation/animatronic_ids.h"
#include "frontend/customnight/custom_night_layout.h"
#include "runtime/assets.h"
#include "runtime/gfx/draw.h"
#include "runtime/gfx/sprite_registry.h"
#include "runtime/math.h"

namespace game {

namespace {

// Builds a random line-up once, on creation, and draws it from Order afterwards. on_create()
// repeats its shuffle until wanted_up_front() accepts the order, and on_draw() only reads the
// result.
const rt::SpriteRef sCustomNightFaces{"sCustomNightFaces"};
const rt::SpriteRef sVentButton{"sVentButton"};

constexpr int kWanted[] = {anim::Dazuvodezo, anim::Coilwick, anim::JollockTobbin,
                           anim::Junkabelle, anim::Rufflin,  anim::Fizzlewick};
constexpr int kUpFront = 5;
constexpr double kCell = 48;

}  // namespace

bool randomizer_test::wanted_up_front(const std::vector<int>& order) {
  // Stops at the list's end when it holds fewer than five IDs; an empty list gives false.
  const auto end = order.begin() + std::min<long>(kUpFront, static_cast<long>(order.size()));
  return std::any_of(order.begin(), end, [](int id) {
    return std::find(std::begin(kWanted), std::end(kWanted), id) != std::end(kWanted);
  });
}

void oRandomizerTest::on_create() {
  Order.resize(custom_night::kTileCount);
  std::iota(Order.begin(), Order.end(), 0);
  // The loop can end only if a wanted ID is among those filled in above; a rejected order is
  // shuffled again.
  do {
    rt::shuffle(Order);
  } while (!randomizer_test::wanted_up_front(Order));
}

void oRandomizerTest::on_draw() {
  // The vent button is drawn about its centre, the face from its corner.
  const double half = kCell / 2;
  const double scale = kCell / std::max(1, rt::sprite_get_width(sVentButton));
  // Runs on across the rows: the first shows Order[0] to Order[5], the second starts at Order[6],
  // and the 6 + 4 * 7 + 6 + 7 cells make 47.
  size_t next = 0;
  for (int row = 0; row < static_cast<int>(std::size(randomizer_test::kRowCells)); ++row) {
    const int tint = rt::hex_colour(randomizer_test::kRowTints[row]);
    for (int cell = 0; cell < randomizer_test::kRowCells[row] && next < Order.size(); ++cell, ++next) {
      const double cx = x + kCell * cell, cy = y + kCell * row;
      rt::draw_sprite_ext(sVentButton, 0, cx + half, cy + half, scale, scale, 0, tint, 1);
      rt::draw_sprite(sCustomNightFaces, Order[next], cx, cy);
    }
  }
}

}  // namespace game
