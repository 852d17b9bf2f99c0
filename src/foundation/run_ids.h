// The run's values by name: the story routes (global::Route), the difficulties (global::Difficulty), the
// run's last night and the rows of the boss records (global::BossHiScores).
#pragma once

namespace game {

// The story route a run is on, and the ending it leads to.
namespace route {
constexpr int kSlacker = 0;
constexpr int kMoney = 1;
constexpr int kGood = 2;      // night 6 is the handheld platformer boss
constexpr int kEvil = 3;      // night 6 is the salvage boss
constexpr int kUltimate = 4;  // night 6 is the final boss
}  // namespace route

namespace difficulty {
constexpr int kEasy = 0;
constexpr int kNormal = 1;
constexpr int kHard = 2;
constexpr int kLunatic = 3;
constexpr int kPeaceful = 4;  // boss rematches only: the platformer boss without its attacks
}  // namespace difficulty

// The run's last night: a boss fight on the good, evil and ultimate routes.
constexpr int kLastNight = 6;

// The rows of global::BossHiScores, one a boss.
namespace boss_record {
constexpr int kSalvageBoss = 0;
constexpr int kPlatformerBoss = 1;
constexpr int kFinalBoss = 2;
}  // namespace boss_record

}  // namespace game
