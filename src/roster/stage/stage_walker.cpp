// The stage walkers' shared tick, doorway limits and camera pictures.
#include "roster/stage/stage_walker.h"

#include "foundation/sound_helpers.h"
#include "office/night/night_state.h"
#include "office/night/office_actions.h"

namespace game {

// Each tick recomputes the wait, lets the subclass's walk change stage through go, then counts the
// frame and calls settle; an attack skips those last two. Stage and Side together select the
// camera picture and the depth.
void StageWalker::reset() {
  Side = params().side;
}

void StageWalker::tick() {
  if (AI == 0) Frame = 0;  // no timed stage ends
  // With a factor of 1, level 10 waits 1200 frames and level 20 waits 400.
  WaitTime = (50 - 2 * AI) * RandomValue * 40;
  if (Frame == 1) draw_random_value();
  if (walk()) return;
  // Counted after walk, so a stage entered at 0 is first stepped at 1.
  Frame += 1;
  settle();
}

void StageWalker::go(const char* stage, double frame) {
  Stage = stage;
  Frame = frame;
}

bool StageWalker::doorway_over() const {
  return waited() || (global::CamUp != 0 && Frame > params().doorway_watched);
}

void StageWalker::sound_at(int sound, double dx, double dy, double gain) {
  simple_sound(sound, dx, dy, false, gain);
}

void StageWalker::static_on(int cam_a, int cam_b) {
  fuzz_up(cam_a, cam_b);
}

void StageWalker::draw_art() {
  const WalkerArt* art = walker_art(ID, Stage, Side);
  if (art && global::Cam == art->camera) draw_picture(*art);
}

void StageWalker::on_end_step() {
  if (const WalkerArt* art = walker_art(ID, Stage, Side)) depth = art->depth;
}

}  // namespace game
