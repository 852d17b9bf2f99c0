// Every upgrade of a run by name. The run's owned upgrades (global::Upgrades) hold these IDs; code asks
// owns_upgrade(Upgrade::...), never for a bare number.
#pragma once

namespace game {

// The list in ID order: X(name, id). The upgrade table's rows carry the same names as their keys.
// clang-format off
#define NG_UPGRADE_IDS(X)                 \
  X(Overcharge, 0)               \
  X(OverchargePlus, 1)           \
  X(PowerHour, 2)                \
  X(MiniMultiplier, 3)           \
  X(MiniMultiplierPlus, 4)       \
  X(MiniMultiplierPlusPlus, 5)   \
  X(EmployeeDiscount, 6)         \
  X(EmployeeDiscountPlus, 7)     \
  X(BackdoorTrading, 8)          \
  X(BackdoorTradingPlus, 9)      \
  X(BackdoorTradingPlusPlus, 10) \
  X(CamRadar, 11)                \
  X(CamRadarPlus, 12)            \
  X(Superfan, 13)                \
  X(SuperfanPlus, 14)            \
  X(HeadStart, 15)               \
  X(HeadStartPlus, 16)           \
  X(LateStart, 17)               \
  X(Overstock, 18)               \
  X(OverstockPlus, 19)           \
  X(EarlyInvestment, 20)         \
  X(EarlyInvestmentPlus, 21)     \
  X(EarlyInvestmentPlusPlus, 22) \
  X(TastyInvestment, 23)         \
  X(GillicksLoan, 24)            \
  X(GillicksLoanPlus, 25)        \
  X(GillicksLoanPlusPlus, 26)    \
  X(SkrindleCartridge, 27)       \
  X(CupcakeCartridge, 28)        \
  X(PixbratCartridge, 29)        \
  X(FuzzyDice, 30)               \
  X(UpgradeCommander, 31)        \
  X(PowerAC, 32)                 \
  X(PowerACPlus, 33)             \
  X(BearChange, 34)              \
  X(BearChangePlus, 35)          \
  X(AllEars, 36)                 \
  X(CoolGlasses, 37)             \
  X(RetinaBurner, 38)            \
  X(RetinaBurnerPlus, 39)        \
  X(Spawnkiller, 40)             \
  X(TillwicksFiles, 41)
// clang-format on

#define NG_UPGRADE_ENUMERATOR(name, id) name = id,
enum class Upgrade : int { NG_UPGRADE_IDS(NG_UPGRADE_ENUMERATOR) };
#undef NG_UPGRADE_ENUMERATOR

constexpr int kUpgradeCount = 42;

// The upgrades and their names in ID order, for the table check.
struct UpgradeName {
  Upgrade upgrade;
  const char* name;
};
#define NG_UPGRADE_NAME(name, id) UpgradeName{Upgrade::name, #name},
inline constexpr UpgradeName kUpgradeNames[] = {NG_UPGRADE_IDS(NG_UPGRADE_NAME)};
#undef NG_UPGRADE_NAME
static_assert(sizeof(kUpgradeNames) / sizeof(kUpgradeNames[0]) == kUpgradeCount, "one name for every ID");

// True when the run owns the upgrade (it is in global::Upgrades).
bool owns_upgrade(Upgrade u);

}  // namespace game
