// What the office visitors of this family share: the spot on the front wall where the three flat visitors
// appear, the office parts they own (made, found, faded, dropped), the one roll each lowering of the
// monitor gets, and the rigs of body parts read from data/rigs.json.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "office/view/office_box.h"
#include "runtime/instance.h"

namespace game {

// The flat wall point of the suit spot, where Golden Tobbin, Shadow Tobbin and Klonkle show their images.
constexpr double kSuitSpotX = 1120, kSuitSpotY = 448;
// One frame of a seconds counter stepped by 1/60, and half of it (the tolerance of a counter's test).
constexpr double kFrameSeconds = 1.0 / 60, kHalfFrame = 1.0 / 120;

// A still office sprite at the flat point on a wall layer, with its sprite and DrawDepth.
oOfficeSprite* make_office_part(double x, double y, const char* layer, int sprite, double draw_depth = 0);
// The office sprite of an id, or null once it is gone.
oOfficeSprite* office_part(rt::InstanceId id);
// Destroys the part when it still exists.
void drop_part(rt::InstanceId id);
// Lowers the part's alpha by step; true (and the part destroyed) once it is at or below 0, or gone.
bool fade_part(rt::InstanceId id, double step);
// Sets the sprite of the part when it still exists.
void show_sprite(rt::InstanceId id, int sprite);

// The lowering roll of a suit-spot visitor: Mode "WaitForCam" turns "Wait" while the monitor is up; true
// on the lowering that follows (the caller rolls once and leaves "Wait").
bool lowered_after_raise(std::string& mode);

// One body part of a rig: its sprite, the part it hangs from ("" for the rig's root), the offset from that
// part's point (for the root, its flat position) and its DrawDepth.
struct RigPart {
  std::string sprite;
  std::string parent;
  double dx = 0, dy = 0;
  double depth = 0;
};
// Where a part of a rig stands and how far it is turned (degrees, clockwise as seen on the wall).
struct PartPose {
  double x = 0, y = 0, angle = 0;
};
// A part hanging from its parent: the parent's point plus the part's offset turned by the parent's angle.
PartPose hang(const PartPose& parent, const RigPart& part, double angle);
// Puts the office part (when it still exists) at the pose; an image turns the other way round.
void place_part(rt::InstanceId id, const PartPose& pose);

// The part of a rig by its key, "Rig/Part" ("WitheredZibbet/Torso"); an empty part for an unknown key.
const RigPart& rig_part(std::string_view key);
// The keys of the rigs' parts, in file order.
std::vector<std::string> rig_keys();
// Reads data/rigs.json (once; start-up calls it).
void load_rigs();

}  // namespace game
