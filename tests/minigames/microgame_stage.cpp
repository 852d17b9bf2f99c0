// The stand-in manager and the turn rig.
#include "microgame_stage.h"

#include "foundation/compositing.h"
#include "foundation/run_predicates.h"
#include "foundation/ui_functions.h"
#include "minigames/micro/microgame.h"
#include "runtime/assets.h"
#include "runtime/gfx/draw.h"
#include "runtime/gfx/surface.h"

namespace minitest {

namespace {

const rt::SpriteRef sMicrogameBorder{"sMicrogameBorder"};
// Taking 1/60 away again and again leaves rounding error. Without this margin, a tiny remainder
// above 0 would cost the turn one more frame.
constexpr double kTolerance = 1e-9;

}  // namespace

// The first step only makes the object, so neither the timer nor Frames moves in it. From then on,
// 5 seconds at speed 1 take 300 frames, and at speed 2 take 150.
void oGrumwaldManager::on_step() {
  if (!Started) {
    Started = true;
    if (rt::TypeInfo* t = rt::find_type(Object)) rt::World::get().create(*t, 0, 0, 0, -1, nullptr, nullptr);
    return;
  }
  if (Over) return;
  MicrogameTimer -= global::MicrogameSpeed / 60;
  ++Frames;
  if (MicrogameTimer > kTolerance) return;
  Over = true;
  // Read before the object is destroyed, so nothing its removal does can change the recorded
  // result.
  Result = global::MicrogameWin;
  if (rt::TypeInfo* t = rt::find_type(Object)) rt::instance_destroy(*t);
}

void oGrumwaldManager::on_gui() {
  if (rt::room_name() == "Grumwald_3DMaze") {
    game::oGrumwaldManager::on_gui();  // the real manager's picture of the room, in its greys
    return;
  }
  // The same position and scale are repeated in the draw below and in gui_x() and gui_y(), so they
  // must change together.
  global::MinigameWindowX = 160;
  global::MinigameWindowY = 36;
  global::MinigameWindowScale = 2;
  if (rt::surface_exists(global::MinigameSurface))
    rt::draw_surface_ext(global::MinigameSurface, 160, 36, 2, 2, 0, rt::c_white, 1);
  rt::draw_sprite(sMicrogameBorder, 0, 0, 0);
}

void MicrogameTest::start_stage() {
  rt::register_type<oGrumwaldManager>();
  start("Grumwald_MonitorMinigame");
}

// An object absent from the microgame table gets 5 seconds.
oGrumwaldManager* MicrogameTest::turn(const std::string& object, int level, double speed) {
  global::MicrogameLevel = level;
  global::MicrogameSpeed = speed;
  const game::MicrogameEntry* e = game::find_microgame(object);
  manager = rt::instance_create_depth<oGrumwaldManager>(0, 0, 0, [&](oGrumwaldManager* m) {
    m->Object = object;
    m->MicrogameTimer = e ? e->seconds_at(level) : 5;
  });
  h->run(1);
  return manager;
}

// Needs a turn() first. The count leaves out the frame that made the object, and reaching the
// limit returns with Over still false.
int MicrogameTest::run_out(int limit) {
  for (int i = 0; i < limit && !manager->Over; ++i) h->run(1);
  return manager->Frames;
}

}  // namespace minitest
