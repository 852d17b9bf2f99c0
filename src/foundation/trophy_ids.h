// Every trophy by name, after what earns it. get_trophy takes a Trophy, never a bare number; the number is
// the trophy's index in the records file's earned flags.
#pragma once

namespace game {

// The list in ID order: X(name, id). The trophy table's rows carry the same names as their keys.
// clang-format off
#define NG_TROPHY_IDS(X)                 \
  X(BeatEasy, 0)                         \
  X(QuickZuravuvazed, 1)                 \
  X(AirAdventureScore, 2)                \
  X(ChompingCombo, 3)                    \
  X(PuppetPatrolScore, 4)                \
  X(QuickHarePairs, 5)                   \
  X(DiziruZiredivScore, 6)               \
  X(CircusSorterScore, 7)                \
  X(SkrindleTangleScore, 8)              \
  X(DestroyTheCupcake, 9)                \
  X(SlotsJackpot, 10)                    \
  X(BeatGoldenZuravuvazed, 11)           \
  X(EndNightMidJumpscare, 12)            \
  X(SalvageAGuest, 13)                   \
  X(BeatNormal, 14)                      \
  X(SlackerEnding, 15)                   \
  X(FiveChallengesWithoutPowerups, 16)   \
  X(ThreeTimedItemsAtOnce, 17)           \
  X(CupcakeProfit, 18)                   \
  X(BuyThePickles, 19)                   \
  X(DeathcoinOnJollockVimsy, 20)         \
  X(UnlockEveryMinigame, 21)             \
  X(RunEarnings, 22)                     \
  X(HardRunWithoutUpgrades, 23)          \
  X(QuickRun, 24)                        \
  X(SalvageAllRegulars, 25)              \
  X(TenDeathsToOne, 26)                  \
  X(AllOfAvovosStories, 27)              \
  X(BeatHard, 28)                        \
  X(EvilEnding, 29)                      \
  X(GoodEnding, 30)                      \
  X(MoneyEnding, 31)                     \
  X(TenChallengesWithoutDeathcoin, 32)   \
  X(UnlockAllAnimatronics, 33)           \
  X(DieToEveryKiller, 34)                \
  X(BeatLunatic, 35)                     \
  X(UltimateEnding, 36)                  \
  X(EveryChallenge, 37)                  \
  X(EveryChallengeWithoutDeathcoin, 38)  \
  X(MostSalvagedRun, 39)                 \
  X(CompleteGallery, 40)                 \
  X(EveryEndingOnLunatic, 41)            \
  X(HundredPercent, 42)                  \
  X(BeatMaxmode, 43)                     \
  X(TwentyChallengesWithoutPowerups, 44) \
  X(ManySalvagesWithoutUpgrades, 45)     \
  X(LunaticWithoutDying, 46)
// clang-format on

#define NG_TROPHY_ENUMERATOR(name, id) name = id,
enum class Trophy : int { NG_TROPHY_IDS(NG_TROPHY_ENUMERATOR) };
#undef NG_TROPHY_ENUMERATOR

constexpr int kTrophyCount = 47;

// The trophies and their names in ID order, for the table check.
struct TrophyName {
  Trophy trophy;
  const char* name;
};
#define NG_TROPHY_NAME(name, id) TrophyName{Trophy::name, #name},
inline constexpr TrophyName kTrophyNames[] = {NG_TROPHY_IDS(NG_TROPHY_NAME)};
#undef NG_TROPHY_NAME
static_assert(sizeof(kTrophyNames) / sizeof(kTrophyNames[0]) == kTrophyCount, "one name for every ID");

}  // namespace game
