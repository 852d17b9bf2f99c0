// Mossby's run past the window, its peek at a door, the light and the anger that end it, and its head and
// ears behind the wall.
#include "roster/intruders/mossby.h"

#include <cmath>
#include <tuple>

#include "foundation/block_script.h"
#include "foundation/sound_helpers.h"
#include "foundation/tables.h"
#include "office/night/night_state.h"
#include "office/props/doors.h"
#include "office/view/office_box.h"
#include "office/view/office_pointer.h"
#include "roster/intruders/gnarlfang.h"
#include "roster/suitspot/suit_spot.h"
#include "runtime/gfx/sprite_registry.h"
#include "runtime/math.h"
#include "runtime/world.h"

namespace game {

namespace {

constexpr const char* kPartsPath = "src/roster/intruders/data/mossby_parts.json";

const rt::SoundRef sfxMossbyScrape{"sfxMossbyScrape"};
const rt::SoundRef voc_Mossby_ACK{"voc_Mossby_ACK"};

// The middle of the front wall, and the heights of the head's base: at the window (right side), at the
// window on the left side and at a door.
constexpr double kWallMiddleX = 1344;
constexpr double kBaseY = 640, kLowBaseY = 720;

struct MossbyPart {
  std::string sprite;
  double dx = 0, dy = 0;
  double xscale = 1;
  double ear_turn = 0;
  double depth = 0;
};

const tables::Registry<MossbyPart>& parts() {
  static const tables::Registry<MossbyPart> table =
      tables::load_keyed<MossbyPart>(kPartsPath, [](tables::Row& row) {
        MossbyPart p;
        p.sprite = row.text("sprite");
        std::tie(p.dx, p.dy) = row.pair("offset", {p.dx, p.dy});
        p.xscale = row.number("xscale", 1);
        p.ear_turn = row.number("ear_turn");
        p.depth = row.number("depth");
        return p;
      });
  return table;
}

const MossbyPart& part(const char* key) {
  static const MossbyPart none;
  const MossbyPart* p = parts().find(key);
  return p ? *p : none;
}

// The pointer's offset from the middle of the front wall (0 without a pointer).
double pointer_offset() {
  const o3DMouse* mouse = rt::instance_first<o3DMouse>();
  return mouse ? mouse->x - kWallMiddleX : 0;
}

}  // namespace

void load_mossby_parts() {
  parts();
}

double oMossby::anger_limit(int level) {
  return 5 - 3 * level / 20.0;
}

void oMossby::reset() {
  // Out of sight until its first run.
  Side = 1;
  for (auto [key, slot] : {std::pair{"Head", &Head}, std::pair{"EarL", &EarL}, std::pair{"EarR", &EarR}}) {
    const MossbyPart& p = part(key);
    oOfficeSprite* made =
        make_office_part(kWallMiddleX, kBaseY, kLayerBehindWall, rt::sprite_find(p.sprite), p.depth);
    made->image_xscale = p.xscale;
    *slot = own_part(made)->id();
  }
  draw_art();
}

void oMossby::tick() {
  const bool lasers = rt::instance_exists<oLaserDoor>();
  if (Mode == "Wait" && global::CamUp && AI > 0) {
    Mode = "WaitForFlip";
  } else if (Mode == "WaitForFlip" && !global::CamUp) {
    if (lasers)
      Mode = "Wait";
    else
      go_to_window();
  } else if (Mode == "Window") {
    Move = true;
    if (oGnarlfang::in_office()) {
      Side = 1;
      Door = 1;
    }
  } else if (Mode == "Door" && !Move) {
    const double f = std::abs(pointer_offset());
    if ((global::Flashlight && f > kLightNear && f < kLightFar) || lasers) at_door(lasers);
  } else if (Mode == "KILL") {
    Timer += 1;
    if (Timer > kKillFrames) {
      attack(-Side);
      return;
    }
  }
  if (!angry_at_door()) return;
  if (Move) move();
}

void oMossby::go_to_window() {
  Mode = "Window";
  _x = 160;
  _y = 0;
  _angle = 30;
  XSpeed = -4;
  EarAngle = 30;
  Side = rt::irandom_range(0, 1) == 0 ? 1 : -1;
  Door = Side > 0 ? 1 : 0;
  simple_sound(sfxMossbyScrape, 500 * Side, -100, false, 0.8);
}

void oMossby::at_door(bool lasers) {
  const bool open = global::Doors[static_cast<size_t>(Door)] == 0;
  if (lasers) {
    squeal();
  } else if (open) {
    // The door's side is -Side: light down the other hall is the wrong one.
    const double f = pointer_offset();
    if ((f > 0 ? 1 : -1) != -Side) {
      Mode = "KILL";
      Timer = 0;
    } else {
      squeal();
    }
  } else {
    return;  // the light on a shut door does nothing
  }
  Move = true;
  _x = -400;
  Anger = 0;
}

void oMossby::squeal() {
  reverb_sound(voc_Mossby_ACK, -256 * Side, 0, false, 1);
}

bool oMossby::angry_at_door() {
  if (Mode != "Door" || Move) return true;
  if (global::Doors[static_cast<size_t>(Door)] == 0) Anger += kFrameSeconds;
  // Strictly more than the limit: a counter stepped by 1/60 meets it within half a step.
  if (Anger > anger_limit(AI) + kHalfFrame) {
    attack(-Side);
    return false;
  }
  return true;
}

void oMossby::move() {
  _x += XSpeed;
  if (XSpeed < 0) {
    _y += -XSpeed / 2;
    if (Mode == "Door")
      _angle = 90 + static_cast<double>(rt::irandom_range(-2, 2)) * XSpeed;
    else
      _angle += XSpeed / 2;
    EarAngle += XSpeed;
  } else {
    _y += (0 - _y) / 15;
    _angle += (90 - _angle) / 20;
    EarAngle += (15 - _angle - EarAngle) / 20;
  }
  XSpeed += 0.75;
  if (Mode == "Window") XSpeed += AI / 20.0 - 0.25;
  if (Mode == "Window" && _x > 320) {
    // It now peeks in at its door.
    Mode = "Door";
    _x = -301;
    _y = 0;
    _angle = 75;
    EarAngle = 60;
    Side = -Side;
    XSpeed = -8;
    Move = false;
  } else if (Mode == "Door" && _x > -300) {
    // Jerked back out of the door, it has crept back up to its peek distance.
    Mode = "Wait";
    Move = false;
  }
}

void oMossby::draw_art() {
  const double base_y = Mode == "Door" || Side == -1 ? kLowBaseY : kBaseY;
  const double turn = _angle * Side;
  const PartPose head{kWallMiddleX + _x * Side, base_y + _y * Side, turn};
  place_part(Head, head);
  if (oOfficeSprite* h = office_part(Head)) h->image_index = Mode == "Door" ? 1 : 0;
  for (auto [key, slot] : {std::pair{"EarL", EarL}, std::pair{"EarR", EarR}}) {
    const MossbyPart& p = part(key);
    RigPart offset;
    offset.dx = p.dx;
    offset.dy = p.dy;
    place_part(slot, hang(head, offset, turn + p.ear_turn * EarAngle));
  }
}

}  // namespace game
