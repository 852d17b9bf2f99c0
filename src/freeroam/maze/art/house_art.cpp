// The house in the woods' pictures, in the four base colours (the location's palette recolours them) on a
// see-through ground, each a plain pictogram of what it shows: a fir tree, a table lamp, a ceiling light,
// a wash basin (shut and with the tap running), a toilet, a mirror, a window at night, a sun clock, a
// grandfather clock, a closet door as a wall texture, the children's toys (a frame each) and the family
// photos (a frame each: one to four people, a house, a tree, a baby, a dog, a car, a portrait).
#include "freeroam/maze/art/house_art.h"

#include <cmath>
#include <string>

#include "freeroam/art/location_painter.h"
#include "runtime/gfx/canvas.h"
#include "runtime/gfx/sprite_registry.h"

namespace game {

namespace {

using namespace rt::gfx::paint;

using namespace location_art;

// A fir of three tiers on a trunk, rimmed darkest so it stands out against the night.
void tree(Canvas& c, int w, int h, int) {
  c.clear(0, 0, w - 1, h - 1);
  const double mid = w / 2.0;
  c.fill(static_cast<int>(mid) - 3, h - 20, static_cast<int>(mid) + 3, h - 1, kL3);
  for (int tier = 0; tier < 3; ++tier) {
    const double top = 4 + tier * (h - 24) / 3.5, bottom = top + (h - 24) / 2.2;
    const double half = (w / 2.0 - 2) * (0.55 + 0.22 * tier);
    c.triangle(mid, top - 1, mid - half - 1, bottom + 1, mid + half + 1, bottom + 1, kL3);
    c.triangle(mid, top, mid - half, bottom, mid + half, bottom, tier % 2 ? kL2 : kL1);
  }
}

// A lamp: a bright shade over a stem and a foot.
void lamp(Canvas& c, int w, int h, int) {
  c.clear(0, 0, w - 1, h - 1);
  const int mid = w / 2;
  c.poly({{{mid - 4.0, 1.0}, {mid + 4.0, 1.0}, {w - 2.0, h / 2.0}, {1.0, h / 2.0}}}, kL3);
  c.poly({{{mid - 3.0, 2.0}, {mid + 3.0, 2.0}, {w - 3.0, h / 2.0 - 1}, {2.0, h / 2.0 - 1}}}, kL0);
  c.fill(mid - 1, h / 2, mid, h - 4, kL3);
  c.fill(mid - 5, h - 3, mid + 4, h - 1, kL2);
}

// A round ceiling light with a bright bulb in the middle.
void ceiling_light(Canvas& c, int w, int h, int) {
  c.clear(0, 0, w - 1, h - 1);
  c.ellipse(w / 2.0, h / 2.0, w / 2.0 - 1, h / 2.0 - 1, kL3);
  c.ellipse(w / 2.0, h / 2.0, w / 2.0 - 2, h / 2.0 - 2, kL1);
  c.disc(w / 2.0, h / 2.0 + 1, h / 4.0, kL0);
}

// A basin on a pedestal with its tap; frame 1 has the water running.
void sink(Canvas& c, int w, int h, int frame) {
  c.clear(0, 0, w - 1, h - 1);
  c.fill(w / 2 - 3, h / 2, w / 2 + 2, h - 1, kL2);
  c.ellipse(w / 2.0, h / 3.0, w / 2.0 - 1, h / 6.0 + 1, kL3);
  c.ellipse(w / 2.0, h / 3.0, w / 2.0 - 3, h / 6.0 - 1, kL0);
  c.fill(w / 2 - 1, 1, w / 2 + 1, h / 5, kL3);  // the tap
  if (frame == 1) c.fill(w / 2, h / 5, w / 2, h / 3, kL1);
}

void toilet(Canvas& c, int w, int h, int) {
  c.clear(0, 0, w - 1, h - 1);
  c.fill(4, 2, w - 5, h / 3, kL3);  // the cistern
  c.fill(5, 3, w - 6, h / 3 - 1, kL0);
  c.ellipse(w / 2.0, h / 2.0 + 2, w / 2.0 - 2, h / 7.0, kL3);
  c.ellipse(w / 2.0, h / 2.0 + 2, w / 2.0 - 4, h / 7.0 - 2, kL1);
  c.fill(w / 2 - 6, h / 2 + 6, w / 2 + 5, h - 1, kL2);
}

void mirror(Canvas& c, int w, int h, int) {
  c.clear(0, 0, w - 1, h - 1);
  c.ellipse(w / 2.0, h / 2.0, w / 2.0 - 1, h / 2.0 - 1, kL3);
  c.ellipse(w / 2.0, h / 2.0, w / 2.0 - 3, h / 2.0 - 3, kL1);
  c.line(w / 3.0, h / 3.0, w / 2.0, h / 5.0, kL0, 2);  // a glint
}

// A window pane at night: four panes of dark sky, a moon in one, the cross bars light.
void window_pane(Canvas& c, int w, int h, int) {
  c.fill(0, 0, w - 1, h - 1, kL1);
  c.fill(3, 3, w - 4, h - 4, kL3);
  c.disc(w * 0.7, h * 0.3, 4, kL0);
  c.fill(w / 2 - 1, 3, w / 2, h - 4, kL1);
  c.fill(3, h / 2 - 1, w - 4, h / 2, kL1);
}

// A clock with rays around its face.
void sun_clock(Canvas& c, int w, int h, int) {
  c.clear(0, 0, w - 1, h - 1);
  for (int k = 0; k < 12; ++k) {
    const double a = k * 3.14159265 / 6;
    c.line(w / 2.0, h / 2.0, w / 2.0 + (w / 2.0 - 1) * std::cos(a), h / 2.0 + (h / 2.0 - 1) * std::sin(a), kL2, 2);
  }
  c.disc(w / 2.0, h / 2.0, w / 3.0, kL3);
  c.disc(w / 2.0, h / 2.0, w / 3.0 - 1.5, kL0);
  c.line(w / 2.0, h / 2.0, w / 2.0, h / 4.0, kL3, 1.5);
  c.line(w / 2.0, h / 2.0, w * 0.65, h / 2.0, kL3, 1.5);
}

// A tall clock: the hood and dial, the trunk with its pendulum window, the plinth.
void grandfather_clock(Canvas& c, int w, int h, int) {
  c.clear(0, 0, w - 1, h - 1);
  c.fill(2, 0, w - 3, h - 1, kL3);
  c.fill(4, 2, w - 5, h - 3, kL2);
  c.disc(w / 2.0, w / 2.0 + 2, w / 2.0 - 5, kL0);
  c.line(w / 2.0, w / 2.0 + 2, w / 2.0, 6, kL3);
  c.fill(w / 2 - 4, w + 6, w / 2 + 3, h - 20, kL3);
  c.line(w / 2.0, w + 8, w / 2.0 + 2, h - 28, kL1, 1.5);
  c.disc(w / 2.0 + 2, h - 27, 3, kL1);
}

// A closet's double door as a wall texture: two panelled leaves, their knobs by the gap.
void closet_door(Canvas& c, int w, int h, int) {
  c.fill(0, 0, w - 1, h - 1, kL2);
  for (int leaf = 0; leaf < 2; ++leaf) {
    const int x0 = leaf * w / 2 + 3, x1 = (leaf + 1) * w / 2 - 3;
    c.fill(x0, 6, x1, h - 12, kL1);
    c.outline(x0 + 3, 10, x1 - 3, h / 2 - 4, kL3);
    c.outline(x0 + 3, h / 2 + 2, x1 - 3, h - 16, kL3);
  }
  c.disc(w / 2.0 - 5, h / 2.0, 1.5, kL3);
  c.disc(w / 2.0 + 4, h / 2.0, 1.5, kL3);
  c.fill(0, h - h / 10, w - 1, h - 1, kL3);
}

// The children's toys, one to a frame: blocks, a ball, a rocking horse, a top hanging on a shelf, a train.
void toys(Canvas& c, int w, int h, int frame) {
  c.clear(0, 0, w - 1, h - 1);
  switch (frame) {
    case 0:
      for (int k = 0; k < 3; ++k) {
        c.fill(4 + k * 13, h - 12, 14 + k * 13, h - 2, kL3);
        c.fill(5 + k * 13, h - 11, 13 + k * 13, h - 3, k % 2 ? kL1 : kL0);
      }
      c.fill(11, h - 23, 21, h - 13, kL3);
      c.fill(12, h - 22, 20, h - 14, kL1);
      break;
    case 1:
      c.disc(w / 2.0, h / 2.0 + 2, h / 2.0 - 3, kL3);
      c.disc(w / 2.0, h / 2.0 + 2, h / 2.0 - 4.5, kL0);
      c.fill(w / 2 - h / 2 + 5, h / 2 + 1, w / 2 + h / 2 - 5, h / 2 + 3, kL2);
      break;
    case 2:
      c.line(6, h - 3, w - 7, h - 3, kL3, 2);  // the rocker
      c.fill(12, h / 2 - 2, w - 16, h / 2 + 6, kL2);
      c.fill(w - 18, 5, w - 10, h / 2 + 2, kL2);  // head
      c.fill(14, h / 2 + 6, 16, h - 4, kL3);
      c.fill(w - 20, h / 2 + 6, w - 18, h - 4, kL3);
      break;
    case 3:
      c.fill(0, h - 4, w - 1, h - 1, kL3);  // the shelf
      c.triangle(w / 2.0 - 10, 6, w / 2.0 + 10, 6, w / 2.0, h - 6, kL1);
      c.fill(w / 2 - 1, 1, w / 2, 6, kL3);
      break;
    default:
      for (int k = 0; k < 3; ++k) {
        c.fill(2 + k * 15, h - 16, 13 + k * 15, h - 6, k == 0 ? kL2 : kL1);
        c.disc(5 + k * 15, h - 4, 2.5, kL3);
        c.disc(11 + k * 15, h - 4, 2.5, kL3);
      }
      c.fill(4, h - 24, 8, h - 16, kL3);  // the funnel
      break;
  }
}

// The photos: a frame, a mount and what the photo shows, which differs from frame to frame.
void photos(Canvas& c, int w, int h, int frame) {
  c.fill(0, 0, w - 1, h - 1, kL3);
  c.fill(2, 2, w - 3, h - 3, kL1);
  c.fill(4, 4, w - 5, h - 5, kL0);
  auto person = [&](double x, double size) {
    c.disc(x, h - 5 - size * 1.7, size * 0.55, kL2);
    c.ellipse(x, h - 5 - size * 0.5, size * 0.7, size * 0.7, kL2);
  };
  if (frame >= 0 && frame <= 3) {
    const int people = frame + 1;
    for (int k = 0; k < people; ++k) person(w * (k + 1.0) / (people + 1), 7 - (k % 2));
  } else if (frame == 4) {  // the house
    c.fill(w / 2 - 9, h / 2, w / 2 + 9, h - 6, kL2);
    c.triangle(w / 2.0 - 12, h / 2.0, w / 2.0 + 12, h / 2.0, w / 2.0, 6, kL3);
  } else if (frame == 5) {  // a tree
    c.triangle(w / 2.0, 5, w / 2.0 - 9, h - 9, w / 2.0 + 9, h - 9, kL2);
    c.fill(w / 2 - 1, h - 9, w / 2 + 1, h - 5, kL3);
  } else if (frame == 6) {  // a baby
    person(w / 2.0, 5);
  } else if (frame == 7) {  // a dog
    c.ellipse(w / 2.0, h - 11, 9, 4, kL2);
    c.disc(w / 2.0 + 9, h - 15, 3.5, kL2);
  } else if (frame == 8) {  // a car
    c.fill(w / 2 - 12, h - 13, w / 2 + 12, h - 8, kL2);
    c.fill(w / 2 - 6, h - 18, w / 2 + 6, h - 13, kL2);
    c.disc(w / 2.0 - 7, h - 7, 2.5, kL3);
    c.disc(w / 2.0 + 7, h - 7, 2.5, kL3);
  } else {  // a portrait
    person(w / 2.0, 10);
  }
}

const ArtBook& makers() {
  static const ArtBook m = {
      {"sMazeDecor_Tree", painted(tree)},
      {"sMazeDecor_Lamp", painted(lamp)},
      {"sMazeDecor_BoobLight", painted(ceiling_light)},
      {"sMazeDecor_Sink", painted(sink)},
      {"sMazeDecor_Toilet", painted(toilet)},
      {"sMazeDecor_Mirror", painted(mirror)},
      {"sMazeTex_Window", painted(window_pane)},
      {"sMazeDecor_SunClock", painted(sun_clock)},
      {"sMazeDecor_GrandfatherClcok", painted(grandfather_clock)},
      {"sMazeTex_ClosetDoor", painted(closet_door)},
      {"sMazeDecor_BedroomToys", painted(toys)},
      {"sMazeDecor_Photos", painted(photos)},
  };
  return m;
}

}  // namespace

void register_house_art() {
  static bool done = false;
  if (done) return;
  done = true;
  use_as_generated_art(makers());
}

}  // namespace game
