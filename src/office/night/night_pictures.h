// The pictures a night draws: made on the picture worker and uploaded in the spare time of the night's
// title card, and all on the GPU before the office's first frame, so that nothing in the middle of a
// night stops to make a picture.
#pragma once

namespace game {

// Uploads what is made of the night's pictures for about budget_ms: true once they are all on the GPU.
bool upload_night_pictures(double budget_ms);
// Leaves out of the night's pictures those of animatronics that cannot act tonight (made when summoned).
void register_night_pictures();
// Puts every picture of the night on the GPU now (the office's start: what the title card left).
void load_night_pictures();

}  // namespace game
