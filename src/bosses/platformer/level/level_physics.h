// The platformer guard's physics, in pixels and frames (y grows downward), in one place.
#pragma once

namespace game::mtd_physics {

inline constexpr double kRunAcceleration = 0.5;  // times the input (-1, 0, 1) added to the speed each frame
inline constexpr double kRunDamping = 0.85;      // the speed kept each frame after moving: top speed ~2.83
inline constexpr double kJumpSpeed = -17;
inline constexpr double kGravity = 0.2;       // added each frame after moving; no top falling speed
inline constexpr double kEarlyRelease = 0.5;  // the rising speed kept each frame once the key is let go
inline constexpr double kStompHeld = -4, kStompLoose = -2;  // a stomp's bounce, jump key held or not
inline constexpr double kSpringLaunch = -6;                 // a spring pot's launch
inline constexpr int kDeathLock = 30;                       // frames without moving after a death
inline constexpr int kGoalWalk = 10;                        // the input while walking itself into a goal
inline constexpr double kGoalDepth = 32;        // how far right of a goal zone's position it walks
inline constexpr double kCheckpointCentre = 8;  // a checkpoint's respawn point from its position
inline constexpr double kWalkClock = 10;        // the walk clock gains |speed| / this each frame

}  // namespace game::mtd_physics
