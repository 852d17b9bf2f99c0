// The credits' scenery pictures.
#include "run/credits/credits_scenery.h"

namespace game {

void oCreditsScenery::on_create() {
  image_speed = 0;
}

void register_credits_scenery() {
  rt::register_type<oCreditsScenery>();
}

}  // namespace game
