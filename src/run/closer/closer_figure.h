// What both closing figures share: the flickering darkness over the screen, the face's opacity while
// the figure fades, and the squash spring that bounces the figure at each change of face.
#pragma once

namespace game {

// The closer's places: its pictures' origin on the screen, and the fade clock's ends.
constexpr double kCloserX = 320, kCloserY = 223;
constexpr double kCloserFadeFrames = 30;  // the arrival's clock runs 0 to 31; the fade-out's from 30 down
constexpr double kCloserGoneTimer = -240;  // below it the figure hands over to the endings count
constexpr double kCloserBounce = 1.1;      // the squash a change of face gives

// The darkness: while timer is at most 30 or the figure fades out, a black rectangle over (0, 0) to
// (640, 320) at r x (1 - timer / 30), r a new random number from 0.5 to 2.5 each frame (clamped to 0
// to 1); then the clock moves, down while fading out, else up.
void closer_darkness(double& timer, bool fadeout);
// The face's opacity on that clock: 1 + (timer + 30) / 120, clamped to 0 to 1.
double closer_face_alpha(double timer);
// One frame of the spring: the speed moves a quarter of the way toward (1 - squeeze) / 4, then the
// squeeze grows by the speed.
void closer_spring(double& squeeze, double& speed);
// One of the figure's pictures at the closer's place (plus dx), squashed: horizontal scale squeeze,
// vertical 1 / squeeze.
void draw_closer_picture(int sprite, int picture, double squeeze, double alpha = 1, double dx = 0);

}  // namespace game
