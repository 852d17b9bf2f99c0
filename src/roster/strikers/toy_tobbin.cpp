// Toy Tobbin: the targets, their beating, the satisfaction and the sobbing on camera 7.
#include "roster/strikers/toy_tobbin.h"

#include <algorithm>
#include <string>

#include "foundation/animatronic_ids.h"
#include "foundation/run_predicates.h"
#include "foundation/sound_helpers.h"
#include "foundation/tables.h"
#include "foundation/trophies.h"
#include "foundation/ui_functions.h"
#include "office/night/night_state.h"
#include "office/night/office_actions.h"
#include "runtime/assets.h"
#include "runtime/gfx/draw.h"
#include "runtime/math.h"
#include "runtime/world.h"

namespace game {

namespace {

constexpr const char* kTablePath = "src/roster/strikers/data/score_targets.json";
constexpr int kLevel21 = 21;
constexpr int kTargetsAtLevel21 = 8;
constexpr int kSobCamera = 7;
constexpr double kLastCreateTime = 348;  // 5:48 AM: created later, it leaves at once
constexpr double kEarlyEnd = 358;        // 5:58 AM

const rt::SpriteRef sCameras_ToyTobbin{"sCameras_ToyTobbin"};
const rt::SoundRef sfxChildrenCheering{"sfxChildrenCheering"};
const rt::SoundRef voc_ToyTobbin_AwMan{"voc_ToyTobbin_AwMan"};
const rt::SoundRef voc_ToyTobbin_Sobbing{"voc_ToyTobbin_Sobbing"};

// One game's row of the table: the target at level 0, the target at level 20, and which side of it
// a best must land on.
struct ScoreTarget {
  double at0 = 0, at20 = 0;
  bool below = false;  // a time: beaten by a smaller best
};

// The table is read on the first call and kept for the rest of the run. Its row order is the game
// index, so row i must describe the game whose best sits in global::HiScores[i].
const tables::Registry<ScoreTarget>& targets() {
  static const tables::Registry<ScoreTarget> table = tables::load_shipped<ScoreTarget>(
      kTablePath, [](tables::File & f, tables::Registry<ScoreTarget> & r) -> const auto& {
        f.expect_rows(kMinigameCount, "games");
        return r.fill(f, [](tables::Row& row) {
          row.text("game");
          ScoreTarget t;
          t.at0 = row.number("at0");
          t.at20 = row.number("at20");
          // "below" stands second in the list, so index 1 marks a game won by a smaller best.
          t.below = row.one_of("beaten", {"above", "below"}, 0) == 1;
          return t;
        });
      });
  return table;
}

}  // namespace

bool beats_target(int game, double best, double target) {
  // An index without a row counts as not beaten. Equalling the target is not enough either, as
  // both comparisons are strict.
  if (game < 0 || game >= targets().size()) return false;
  return targets().at(game).below ? best < target : best > target;
}

void load_score_targets() {
  targets();
}

oToyTobbin::oToyTobbin() : RosterObject(anim::ToyTobbin) {}

// Runs in a straight line from a at level 0 to b at level 20, after dividing the level by the
// night speed. With a = 100, b = 200, level 10 and speed 2, d is 5 and the target is 125. A speed
// of 0 leaves the level undivided.
double oToyTobbin::calc_high_score(double a, double b) const {
  double d = global::NightSpeedup != 0 ? AI / global::NightSpeedup : AI;
  if (d == kLevel21) d = 10;  // the challenge level sets the targets of level 10
  return rt::round_even(a + (b - a) * d / 20);
}

void oToyTobbin::reset() {
  sob_ = -1;
  // Silent until the sobbing is heard on its camera.
  if (voc_ToyTobbin_Sobbing >= 0) rt::audio_sound_gain(voc_ToyTobbin_Sobbing, 0, 0);
  if (global::Timer > kLastCreateTime) rt::instance_destroy(this);
}

void oToyTobbin::tick() {
  int n = std::min(targets().size(), kMinigameCount);
  // Worked out anew every frame, even at level 0 or once satisfied, so the targets follow a level
  // or speed that changes during the night.
  for (int i = 0; i < n; ++i)
    TyboScores[static_cast<size_t>(i)] = calc_high_score(targets().at(i).at0, targets().at(i).at20);

  if (Active && AI > 0) {
    for (int i = 0; i < n; ++i) {
      size_t k = static_cast<size_t>(i);
      // A beaten game is skipped from then on, so it is cheered and counted once however long its
      // best stands.
      if (BeatenScores[k] || k >= global::HiScores.size()) continue;
      if (!beats_target(i, global::HiScores[k], TyboScores[k])) continue;
      BeatenScores[k] = true;
      ++BeatenAmount;
      if (sfxChildrenCheering >= 0) rt::audio_play_sound(sfxChildrenCheering, 5, false);
      if (AI == kLevel21) {
        int left = kTargetsAtLevel21 - BeatenAmount;
        notification(left == 0 ? std::string("0 left! Good job!") : std::to_string(left) + " more to go!", 2);
      }
    }
    // One beaten target is enough below level 21. satisfy() clears Active, which closes this
    // block, so it runs once.
    if (BeatenAmount >= (AI == kLevel21 ? kTargetsAtLevel21 : 1)) satisfy();
  }

  bool heard = global::CamUp && global::Cam == kSobCamera && !Active && AI > 0;
  // The loop started by satisfy() keeps running, and only its volume moves as the player comes to
  // camera 7 or leaves it.
  if (sob_ >= 0) rt::audio_sound_gain(sob_, heard ? 0.25 : 0, 0);
}

void oToyTobbin::satisfy() {
  Active = false;
  reverb_sound(voc_ToyTobbin_AwMan, 0, -200, false, 1);
  fuzz_up(kSobCamera);
  // max() only moves the clock forward: a night already past 358 keeps its time.
  if (AI == kLevel21) global::Timer = std::max(global::Timer, kEarlyEnd);
  sob_ = own_sound(reverb_sound(voc_ToyTobbin_Sobbing, 0, 0, true, 0.75, 1, 0.4, 1));
}

void oToyTobbin::draw_art() {
  if (global::Cam != kSobCamera || AI <= 0) return;
  depth = 80;
  rt::draw_sprite(sCameras_ToyTobbin, Active ? 1 : 0, global::CamX, global::CamY);
}

// reset() turned down the sound itself, not one playing of it, so its gain is put back to 1 here.
void oToyTobbin::release() {
  if (voc_ToyTobbin_Sobbing >= 0) rt::audio_sound_gain(voc_ToyTobbin_Sobbing, 1, 0);
}

}  // namespace game
