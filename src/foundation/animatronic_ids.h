// Every animatronic ID by name. An ID indexes every per-character table (AI levels, descriptions, unlock
// flags, the death record, the jumpscare art); code names an ID through anim::, never by its number.
#pragma once

namespace game::anim {

// The list in ID order: X(name, id). The ID table's rows (roster/data/animatronics.json) carry the same
// names as their keys, and start-up checks that both agree.
// clang-format off
#define NG_ANIMATRONIC_IDS(X)                 \
  X(Tobbin, 0)                 \
  X(Zibbet, 1)                 \
  X(Vimsy, 2)                  \
  X(Skarvo, 3)                 \
  X(GoldenTobbin, 4)           \
  X(Endoskeleton, 5)           \
  X(ToyTobbin, 6)              \
  X(ToyZibbet, 7)              \
  X(ToyVimsy, 8)               \
  X(Skrindle, 9)               \
  X(WitheredTobbin, 10)        \
  X(WitheredZibbet, 11)        \
  X(WitheredVimsy, 12)         \
  X(WitheredSkarvo, 13)        \
  X(BB, 14)                    \
  X(JJ, 15)                    \
  X(Dazuvodezo, 16)            \
  X(ShadowTobbin, 17)          \
  X(PLKMOIJNBU, 18)            \
  X(Phantoms, 19)              \
  X(Coilwick, 20)              \
  X(Mossby, 21)                \
  X(NightmareGrumwald, 22)     \
  X(NightmareBB, 23)           \
  X(Vespereen, 24)             \
  X(Snerkle, 25)               \
  X(Carnivelle, 26)            \
  X(JollockTobbin, 27)         \
  X(JollockSkarvo, 28)         \
  X(Doravel, 29)               \
  X(Pippit, 30)                \
  X(RaderAvo, 31)              \
  X(MrGorrum, 32)              \
  X(Sinnet, 33)                \
  X(MoltenTobbin, 34)          \
  X(Junkabelle, 35)            \
  X(Gnarlfang, 36)             \
  X(Vexhop, 37)                \
  X(Grislow, 38)               \
  X(Hexlark, 39)               \
  X(Coffee, 40)                \
  X(Pixbrat, 41)               \
  X(Gnawley, 42)               \
  X(Rufflin, 43)               \
  X(Zidav, 44)                 \
  X(Fizzlewick, 45)            \
  X(Quillon, 46)               \
  X(JollockVimsy, 47)          \
  X(Gillick, 48)               \
  X(Salvage, 49)               \
  X(Nightmare, 50)             \
  X(NightmareTobbin, 51)       \
  X(NightmareZibbet, 52)       \
  X(NightmareVimsy, 53)        \
  X(NightmareSkarvo, 54)       \
  X(PsychoFoeGrumwald, 55)     \
  X(ZeduzAdis, 56)             \
  X(Cogwell, 57)               \
  X(VeridezAvovo, 58)          \
  X(EndoChaser, 59)            \
  X(PsychicFriendGrumwald, 60) \
  X(TheBoss, 61)               \
  X(Marrit, 62)                \
  X(BrevinCrowle, 63)          \
  X(MissingChildren, 64)       \
  X(CorabelTessaly, 65)        \
  X(JorvelPennock, 66)         \
  X(TavikBrannel, 67)          \
  X(OdalieQuenby, 68)          \
  X(KasimoDobbler, 69)
// clang-format on

#define NG_ANIMATRONIC_ENUMERATOR(name, id) name = id,
enum Id : int {
  // The office reaching 40 degrees: a scare of its own, counted in the death record under Phantoms.
  HeatDeath = -1,
  NG_ANIMATRONIC_IDS(NG_ANIMATRONIC_ENUMERATOR)
};
#undef NG_ANIMATRONIC_ENUMERATOR

constexpr int kCount = 70;        // IDs 0 to 69
constexpr int kRosterCount = 48;  // IDs 0 to 47 have an AI level and a roster object
constexpr Id kHeatDeathRecord = Phantoms;

// The IDs and their names in ID order, for the table check.
struct IdName {
  int id;
  const char* name;
};
#define NG_ANIMATRONIC_ID_NAME(name, id) IdName{id, #name},
inline constexpr IdName kIdNames[] = {NG_ANIMATRONIC_IDS(NG_ANIMATRONIC_ID_NAME)};
#undef NG_ANIMATRONIC_ID_NAME
static_assert(sizeof(kIdNames) / sizeof(kIdNames[0]) == kCount, "one name for every ID");

}  // namespace game::anim
