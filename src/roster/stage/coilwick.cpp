// Coilwick's route, his freeze under watch, the flashlight's push back and the wait at the left door.
#include "roster/stage/coilwick.h"

#include <algorithm>

#include "foundation/sound_helpers.h"
#include "office/night/night_controller.h"
#include "office/night/night_state.h"
#include "office/night/office_actions.h"
#include "roster/stage/stage_data.h"
#include "runtime/audio/audio.h"
#include "runtime/world.h"

namespace rt {

Value ValueTraits<game::CoilwickStage>::to(const game::CoilwickStage& v) {
  if (v == game::CoilwickStage::Kill) return Value(std::string("Kill"));
  return Value(static_cast<double>(v));
}

bool ValueTraits<game::CoilwickStage>::from(const Value& v, game::CoilwickStage& out, std::string& err) {
  if (v.is_string() && v.str() == "Kill") {
    out = game::CoilwickStage::Kill;
    return true;
  }
  int n = -1;
  if (v.is_number() && whole_number(v.number(), n, err) && n >= 0 && n <= 4) {
    out = static_cast<game::CoilwickStage>(n);
    return true;
  }
  err = "expected a stage 0 to 4 or \"Kill\"";
  return false;
}

}  // namespace rt

namespace game {

namespace {

constexpr int kLastStop = 4;
constexpr double kRestart = 300;    // the counter after every move
constexpr double kMostLit = 600;    // the flashlight never leaves the counter higher than this
constexpr double kKillFrames = 60;  // from the doorway's static to the attack

double flashlight_power() {
  oCamera* c = rt::instance_first<oCamera>();
  return c ? c->FlashlightPower : 1;
}

}  // namespace

int oCoilwick::stop() const {
  return Stage == CoilwickStage::Kill ? -1 : static_cast<int>(Stage);
}

void oCoilwick::reset() {
  Side = -1;
}

void oCoilwick::tick() {
  if (AI == 0) {
    Stage = CoilwickStage::PartsAndService;
    Frame = 0;
    CurrentCam = coilwick_route()[0].camera;
  }
  WaitTime = 60 * RandomValue * by_level(42, 12) + kRestart;

  if (Stage == CoilwickStage::Kill) {
    // The door is no longer looked at.
    Frame += 1;
    if (Frame > kKillFrames) {
      attack(-1);
      return;
    }
  } else if (stop() == kLastStop) {
    // Watching and the flashlight do nothing here; only the shut left door holds him.
    if (Frame > WaitTime) {
      fuzz_up(CurrentCam, CurrentCam);
      Frame = 0;
      Stage = CoilwickStage::Kill;
    } else if (!door_closed(-1)) {
      Frame += WaitTime / kRestart;
    }
  } else {
    const bool watched = global::CamUp != 0 && global::Cam == CurrentCam;
    if (!watched)
      Frame += 1;
    else if (global::Flashlight)
      Frame = std::min(Frame - by_level(10, 8) * flashlight_power(), kMostLit);
    if (Frame > WaitTime) {
      Frame = kRestart;
      move_to(stop() + 1);
    } else if (Frame < 0) {
      if (stop() == 0) {
        Frame = 0;
      } else {
        Frame = kRestart;
        move_to(stop() - 1);
      }
    }
  }
}

void oCoilwick::move_to(int next) {
  fuzz_up(CurrentCam, CurrentCam);
  Stage = static_cast<CoilwickStage>(next);
  const RouteStop& s = coilwick_route()[static_cast<size_t>(next)];
  simple_sound(rt::audio_get_index(s.sound), s.dx, s.dy, false, s.gain);
  CurrentCam = s.camera;
  draw_random_value();
  fuzz_up(CurrentCam, CurrentCam);
}

void oCoilwick::draw_art() {
  if (stop() < 0 || !character_active(ID)) return;
  const RouteStop& s = coilwick_route()[static_cast<size_t>(stop())];
  draw_on_cam(s.frame, s.camera);
}

void oCoilwick::on_end_step() {
  if (stop() >= 0) depth = coilwick_route()[static_cast<size_t>(stop())].depth;
}

}  // namespace game
