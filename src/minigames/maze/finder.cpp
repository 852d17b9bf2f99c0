// FIND ME!'s portraits, grid and keys.
#include "minigames/maze/finder.h"

#include "freeroam/interaction/animatronic_spot.h"
#include "minigames/maze/boss_talk.h"
#include "runtime/math.h"
#include "runtime/world.h"

namespace game {

namespace {

// Level 0's figures beside the boss.
const std::vector<int> kStrangers = {10, 6, 32, 38, 27, 4, 22};
constexpr int kMascots = 4;  // portraits 0 to 3
// Place 5 is column 1, row 1, so it stands at (240, 240).
constexpr double kGridX = 144, kGridY = 80, kColumnStep = 96, kRowStep = 160;

int random_mascot() {
  return static_cast<int>(rt::irandom_range(0, kMascots - 1));
}

}  // namespace

// Every case must leave seven portraits before the boss is added, since on_create reads
// kBillboards entries without checking the size.
std::vector<int> oMicrogame_3DFinder::portraits_for(int level) {
  std::vector<int> p;
  switch (level) {
    case 0:
      p = kStrangers;
      break;
    case 1:
      // One draw fills all seven places, so the boss stands among copies of a single mascot.
      p.assign(kBillboards - 1, random_mascot());
      break;
    default:
      for (int m = 0; m < kMascots; ++m) p.push_back(m);
      // Each of these is its own draw, so repeats are possible: 0, 1, 2, 3 may be followed by 1,
      // 1, 3.
      for (int i = 0; i < 3; ++i) p.push_back(random_mascot());
      break;
  }
  p.push_back(kBossPortrait);
  return p;
}

std::string oMicrogame_3DFinder::key_for(int portrait) {
  if (portrait == kBossPortrait) return "Microgame_Found";
  // Portrait 2 gives "Microgame_Fail_2", while stranger 4 is just out of range and gets the plain
  // key.
  if (portrait >= 0 && portrait < kMascots) return "Microgame_Fail_" + std::to_string(portrait);
  return "Microgame_Fail";
}

void oMicrogame_3DFinder::on_create() {
  turn_.begin(object_name());
  Portraits = portraits_for(turn_.level());
  // The boss is always added last, so unshuffled he would stand at (432, 240) every time.
  rt::shuffle(Portraits);
  for (int i = 0; i < kBillboards; ++i) {
    const int portrait = Portraits[static_cast<size_t>(i)];
    // The spot takes its portrait's height as it is created.
    rt::instance_create_depth<oInteraction_Animatronic>(
        kGridX + kColumnStep * (i % kGridColumns), kGridY + kRowStep * (i / kGridColumns), 0,
        [&](oInteraction_Animatronic* b) {
          b->AnimatronicID = portrait;
          b->Text = key_for(portrait);
        });
  }
}

void register_finder() {
  rt::register_type<oMicrogame_3DFinder>();
}

}  // namespace game
