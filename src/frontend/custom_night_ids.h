// The custom-night menu's choices that the night reads by name: its cheats (slots of global::Cheats) and
// the challenges the game names (indexes of global::ClearedChallenges).
#pragma once

namespace game {

// The cheats of the menu, by slot.
enum class Cheat : int {
  ExtraCharacters = 0,
  SPCharacters = 1,
  InfinitePower = 2,
  UnlimitedItems = 3,
  FreezeTemperature = 4,
  JumpscareImmunity = 5,
  CamRadar = 6,
};

constexpr int kCheatCount = 10;  // slots of global::Cheats; the three after CamRadar have no toggle

// True when the cheat is on (its slot of global::Cheats is set).
bool cheat_on(Cheat c);

namespace challenge {
constexpr int kRegularCount =
    20;  // challenges 0 to 19, always listed: the star trophies and stickers count them
constexpr int kGamingHard = 11;      // locked until the golden mine-sweeping game is unlocked
constexpr int kHexlarkShuffle = 16;  // locked until every roster animatronic is unlocked
constexpr int kBrumblebyForty = 20;  // hidden until cleared: IDs 0 to 39 at 20, found by the start
constexpr int kInfernal47 = 21;      // the hardest challenge, whose clear earns a trophy of its own
}  // namespace challenge

}  // namespace game
