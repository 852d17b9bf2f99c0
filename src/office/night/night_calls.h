// What the night controller and other subsystems' objects ask of each other: the night's boss modes, and
// the call the controller makes on the animatronics that strike at 6 AM. The objects implement it; this
// header is all they need of the controller.
#pragma once

namespace game {

// Boss modes of a night.
namespace boss_mode {
constexpr int kNone = 0;        // an ordinary night (also an ordinary custom night)
constexpr int kPlatformer = 1;  // the handheld platformer boss
constexpr int kSalvage = 2;     // the salvage boss
constexpr int kFinalStage = 3;  // the last stage of the final boss
}  // namespace boss_mode

// What the controller asks, at 6 AM, of the animatronics that strike then; the roster objects implement
// it. True when the object struck (blocked by a beartrap or not).
class SixAMStriker {
 public:
  virtual ~SixAMStriker() = default;
  virtual bool jumpscare_at_6AM() = 0;
};

}  // namespace game
